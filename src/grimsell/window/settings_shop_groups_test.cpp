// The settings pane's "Folders" and "Your shop" groups on a sample job, drawn headless and driven
// by clicks and keys: the folder requests left for the shell, the shop's details saved where the
// shop keeps them, and the logo taken away without ever touching a folder that isn't the shop's.
#include "app/image.hpp"
#include "app/logo.hpp"
#include "app/paths.hpp"
#include "app/shop.hpp"
#include "app/store.hpp"
#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/window/settings_find.hpp"
#include "grimsell/window/settings_test_util.hpp"
#include "grimsell/window/settings_your_shop.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "report/picture.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace grimsell {
namespace {

namespace fs = std::filesystem;

// A folder of its own for one test, removed after it.
struct SettingsShopGroupsFolder {
  fs::path path =
      fs::temp_directory_path() /
      ("grimsell-shop-groups-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
       "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  SettingsShopGroupsFolder() {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~SettingsShopGroupsFolder() { fs::remove_all(path); }
};

std::shared_ptr<const report::Picture> settings_shop_groups_picture() {
  return std::make_shared<const report::Picture>(
      report::Picture::rgb({3, 1}, std::vector<std::uint8_t>(9, 200)).value());
}

struct SettingsShopGroups : ::testing::Test, test_settings::PaneHarness {
  // Tall enough that every group of the shop's side is on screen without scrolling.
  SettingsShopGroups() : PaneHarness(true, false, 4000) {
    v->jobs_folder = "/home/desk/Jobs";
    frame();
  }
  // Types into the field and leaves it with Enter: the field commits in the next frame.
  void enter(std::string_view name, std::string_view text) {
    // Where the field is now, after whatever the test changed.
    frame();
    ASSERT_TRUE(type_over(name, text)) << name;
    press(ui::Key::Enter);
    frame();
  }
};

TEST_F(SettingsShopGroups, EachFolderControlLeavesItsRequestForTheShell) {
  SettingsShopGroupsFolder shared;
  const struct {
    bool shared;
    const char* click;
    std::optional<services::FolderAsk> wants;
  } cases[] = {
      {false, "Change folder...", services::FolderAsk{services::FolderAsk::Which::Jobs}},
      {false, "Shared folder", services::FolderAsk{services::FolderAsk::Which::Shared}},
      {false, "This computer", std::nullopt},
      {true, "Change folder...", services::FolderAsk{services::FolderAsk::Which::Jobs}},
      {true, "This computer", services::FolderAsk{services::FolderAsk::Which::StopSharing}},
      {true, "Shared folder", std::nullopt},
      {true, "Pick another...", services::FolderAsk{services::FolderAsk::Which::Shared}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.shared << " " << c.click);
    if (c.shared)
      v->store = app::store::Store::open(shared.path, std::nullopt);
    else
      v->store.reset();
    v->requests.clear();
    frame();
    EXPECT_EQ(find(ui::Role::Button, "Pick another...") != nullptr, c.shared);
    click(c.click);
    EXPECT_EQ(services::asked<services::FolderAsk>(v->requests), c.wants);
    // The shell carries the request out after the frame: the window's store is as it was.
    EXPECT_EQ(v->store.has_value(), c.shared);
  }
}

TEST_F(SettingsShopGroups, PickingASharedFolderEndsOnlyTheFoldersGroupForThatFrame) {
  click("Shared folder");
  ASSERT_EQ(services::asked<services::FolderAsk>(v->requests),
            services::FolderAsk{services::FolderAsk::Which::Shared});
  // The rest of the pane is still drawn in the frame of the pick.
  EXPECT_TRUE(find(ui::Role::Heading, "Your shop"));
  EXPECT_TRUE(find(ui::Role::Field, "Shop name"));
  EXPECT_FALSE(find(ui::Role::Button, "Pick another..."));
  EXPECT_FALSE(v->settings.typed);
}

TEST_F(SettingsShopGroups, TheFoldersShowTheirPathsAndTheSharedFoldersLine) {
  SettingsShopGroupsFolder shared;
  EXPECT_TRUE(says("/home/desk/Jobs"));
  EXPECT_TRUE(says(settings::shop_folder_help));
  EXPECT_TRUE(find(ui::Role::Button, "This computer")->state.selected);
  EXPECT_FALSE(says(shared.path.string()));

  v->store = app::store::Store::open(shared.path, std::nullopt);
  // A shared folder that went away while the desk worked on.
  v->store->away = "gone";
  const std::optional<std::string> line = v->store->line();
  ASSERT_TRUE(line);
  frame();
  EXPECT_TRUE(find(ui::Role::Button, "Shared folder")->state.selected);
  EXPECT_TRUE(says(shared.path.string()));
  EXPECT_TRUE(says(*line));

  v->jobs_folder.clear();
  v->store->away.reset();
  frame();
  EXPECT_FALSE(says("/home/desk/Jobs"));
  if (const std::optional<std::string> now = v->store->line()) {
    EXPECT_TRUE(says(*now));
  }
  EXPECT_FALSE(says(*line));
}

TEST_F(SettingsShopGroups, TypedDetailsAreSavedTrimmedInTheShopsOwnFile) {
  SettingsShopGroupsFolder own;
  v->own_folder = own.path;
  const fs::path file = own.path / "settings.json";
  const struct {
    const char* field;
    const char* typed;
    app::shop::Details shop;  // the window's and the file's after the commit
    bool written;
  } cases[] = {
      {"Shop name", "  Acme Floors  ", {"Acme Floors", "", "", ""}, true},
      {"Phone", "555 0100", {"Acme Floors", "555 0100", "", ""}, true},
      // Spaces round the same words save nothing.
      {"Shop name", "Acme Floors   ", {"Acme Floors", "555 0100", "", ""}, false},
      {"Address", "1 Mill Lane", {"Acme Floors", "555 0100", "1 Mill Lane", ""}, true},
      {"Email or website",
       "acme.example",
       {"Acme Floors", "555 0100", "1 Mill Lane", "acme.example"},
       true},
      {"Phone", "   ", {"Acme Floors", "", "1 Mill Lane", "acme.example"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.field << " '" << c.typed << "'");
    fs::remove(file);
    enter(c.field, c.typed);
    EXPECT_EQ(v->shop, c.shop);
    EXPECT_EQ(fs::exists(file), c.written);
    if (c.written) {
      EXPECT_EQ(app::shop::load_details(file), c.shop);
    }
    // No message follows a save that worked.
    EXPECT_FALSE(v->message);
  }
}

TEST_F(SettingsShopGroups, DetailsThatCantBeSavedStayAsTheyWereAndSayWhy) {
  SettingsShopGroupsFolder folder;
  v->shop.shop_name = "Acme Floors";
  const struct { bool shared; } cases[] = {{false}, {true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shared);
    v->message.reset();
    if (c.shared) {
      v->store = app::store::Store::open(folder.path, std::nullopt);
      // The shared folder can't be reached any more.
      fs::remove_all(folder.path);
    } else {
      // The shop's folder is a file: its settings file can't be written.
      v->own_folder = folder.path / "a-file";
      std::ofstream(*v->own_folder) << "x";
    }
    enter("Shop name", "Best Floors");
    EXPECT_EQ(v->shop.shop_name, "Acme Floors");
    ASSERT_TRUE(v->message);
    EXPECT_FALSE(v->message->empty());
  }
}

TEST_F(SettingsShopGroups, DetailsTypedIntoASharedFolderGoThroughItsStore) {
  SettingsShopGroupsFolder shared;
  v->store = app::store::Store::open(shared.path, std::nullopt);
  enter("Shop name", " Acme Floors ");
  EXPECT_EQ(v->store->details.shop_name, "Acme Floors");
  EXPECT_EQ(v->shop, v->store->details);
  EXPECT_EQ(app::shop::load_details(shared.path / "settings.json").shop_name, "Acme Floors");
  EXPECT_FALSE(v->message);
}

TEST_F(SettingsShopGroups, RemoveLogoTakesAwayOnlyTheShopsLogo) {
  SettingsShopGroupsFolder folder;
  const fs::path start = fs::current_path();
  enum class Where { Own, Dot, Blocked, Shared, Nowhere };
  const struct {
    Where where;
    bool removed;  // the window drops its picture and logo.png is gone
  } cases[] = {
      {Where::Own, true},
      // A settings file with no folder of its own: the working directory's logo.png stays.
      {Where::Dot, false},
      // logo.png is a folder with a file in it: it can't be removed.
      {Where::Blocked, false},
      {Where::Shared, true},
      {Where::Nowhere, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.where));
    fs::remove_all(folder.path);
    fs::create_directories(folder.path);
    const fs::path logo = folder.path / "logo.png";
    if (c.where == Where::Blocked) {
      fs::create_directories(logo);
      std::ofstream(logo / "keep") << "x";
    } else {
      std::ofstream(logo) << "png";
    }
    v->store.reset();
    v->own_folder.reset();
    v->message.reset();
    switch (c.where) {
    case Where::Own:
    case Where::Blocked: v->own_folder = folder.path; break;
    case Where::Dot:
      fs::current_path(folder.path);
      v->own_folder = ".";
      break;
    case Where::Shared:
      v->store = app::store::Store::open(folder.path, std::nullopt);
      ASSERT_TRUE(v->store->logo);
      break;
    case Where::Nowhere: break;
    }
    v->logo = settings_shop_groups_picture();
    frame();
    const ui::Drawn* preview = find(ui::Role::Box, "Logo");
    ASSERT_TRUE(preview);
    EXPECT_FLOAT_EQ(preview->rect.size.y, 48.0f);
    EXPECT_FLOAT_EQ(preview->rect.size.x, 160.0f);
    click("Remove logo");
    fs::current_path(start);
    EXPECT_EQ(v->logo == nullptr, c.removed);
    EXPECT_EQ(v->message.has_value(), !c.removed);
    if (c.where != Where::Nowhere) {
      EXPECT_EQ(fs::exists(logo), !c.removed);
    }
    if (c.where == Where::Dot) {
      EXPECT_EQ(v->message, "The logo wasn't removed: the shop's folder isn't known.");
    }
    if (c.where == Where::Shared) {
      EXPECT_FALSE(v->store->logo);
    }
    frame();
    // Without a picture there is nothing to preview or remove.
    EXPECT_EQ(find(ui::Role::Button, "Remove logo") == nullptr, c.removed);
    EXPECT_EQ(find(ui::Role::Box, "Logo") == nullptr, c.removed);
  }
}

TEST_F(SettingsShopGroups, PickAPictureAsksTheShellForOne) {
  EXPECT_FALSE(find(ui::Role::Button, "Remove logo"));
  click("Pick a picture...");
  EXPECT_TRUE(services::asked<services::LogoAsk>(v->requests));
}

TEST_F(SettingsShopGroups, FindAndChangedShowTheShopSideGroups) {
  const struct {
    bool shop;
    const char* find;
    bool changed_only;
    bool details;  // the shop has a name
    bool logo;
    bool your_shop, folders;
  } cases[] = {
      {true, "", false, false, false, true, true},
      {true, "PHONE", false, false, false, true, false},
      {true, "logo", false, false, false, true, false},
      {true, "jobs folder", false, false, false, false, true},
      {true, "every desk", false, false, false, false, true},
      {false, "phone", false, true, true, false, false},
      // "Changed" keeps "Your shop" only with details or a logo, and never the folders.
      {true, "", true, false, false, false, false},
      {true, "", true, true, false, true, false},
      {true, "", true, false, true, true, false},
      {true, "folder", true, true, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.shop << " '" << c.find << "' " << c.changed_only << " "
                                      << c.details << " " << c.logo);
    v->settings.shop = c.shop;
    v->settings.find = c.find;
    v->settings.changed_only = c.changed_only;
    v->shop.shop_name = c.details ? "Acme Floors" : "";
    v->logo = c.logo ? settings_shop_groups_picture() : nullptr;
    frame();
    EXPECT_EQ(find(ui::Role::Heading, "Your shop") != nullptr, c.your_shop);
    EXPECT_EQ(find(ui::Role::Field, "Shop name") != nullptr, c.your_shop);
    EXPECT_EQ(find(ui::Role::Heading, "Folders") != nullptr, c.folders);
    EXPECT_EQ(find(ui::Role::Button, "Change folder...") != nullptr, c.folders);
    // A dropped picture is the logo only while the group shows.
    EXPECT_EQ(v->logo_place(), c.your_shop);
  }
}

TEST_F(SettingsShopGroups, TheLogoIsScaledToFitInsideItsBoxAndCentred) {
  const struct {
    std::uint32_t w, h;
    settings::LogoPlace place;
  } cases[] = {
      // The inside is 152 by 40 points: the height decides.
      {300, 100, {20, 4, 120, 40}},
      {10, 100, {78, 4, 4, 40}},
      // The width decides.
      {1520, 40, {4, 22, 152, 4}},
      // Small pictures grow; a side of no pixels counts as one.
      {0, 0, {60, 4, 40, 40}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
    const settings::LogoPlace p = settings::logo_place(160, 48, c.w, c.h);
    EXPECT_FLOAT_EQ(p.x, c.place.x);
    EXPECT_FLOAT_EQ(p.y, c.place.y);
    EXPECT_FLOAT_EQ(p.w, c.place.w);
    EXPECT_FLOAT_EQ(p.h, c.place.h);
  }
}

// A picture file of one colour: a PNG, or a JPEG of RGB.
fs::path settings_shop_groups_photo(const fs::path& to, std::uint32_t w, std::uint32_t h,
                                    app::image::Format format) {
  std::expected<std::string, std::string> bytes;
  if (format == app::image::Format::Png) {
    bytes = app::image::png(app::image::Image{w, h, std::vector<std::uint8_t>(4ull * w * h, 90)});
  } else {
    bytes = app::image::jpeg(std::vector<std::uint8_t>(3ull * w * h, 90), w, h, 90);
  }
  std::ofstream(to, std::ios::binary) << bytes.value();
  return to;
}

TEST_F(SettingsShopGroups, APictureBecomesTheLogoShrunkToFitAndKeptWhereTheShopKeepsIt) {
  SettingsShopGroupsFolder folder;
  const struct {
    const char* name;
    std::uint32_t w, h;
    app::image::Format format;
    bool shared;
    app::image::Size stored;
  } cases[] = {
      {"too wide", 3000, 600, app::image::Format::Png, false, {1500, 300}},
      {"fits", 800, 400, app::image::Format::Png, false, {800, 400}},
      {"a JPEG too tall", 300, 1200, app::image::Format::Jpeg, false, {150, 600}},
      {"shared", 3000, 600, app::image::Format::Png, true, {1500, 300}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder.path);
    fs::create_directories(folder.path / "shop");
    v->store.reset();
    v->own_folder = folder.path / "shop";
    if (c.shared) v->store = app::store::Store::open(folder.path / "shop", std::nullopt);
    v->logo.reset();
    v->message.reset();
    frame();
    EXPECT_FALSE(find(ui::Role::Button, "Remove logo"));
    const fs::path picked = settings_shop_groups_photo(
        folder.path / (c.format == app::image::Format::Png ? "picked.png" : "picked.jpg"), c.w, c.h,
        c.format);
    v->logo_from(picked);
    EXPECT_FALSE(v->message) << *v->message;
    ASSERT_TRUE(v->logo);
    EXPECT_EQ(v->logo->size.width, c.stored.width);
    EXPECT_EQ(v->logo->size.height, c.stored.height);
    const std::string kept = app::paths::read_file(folder.path / "shop" / "logo.png").value();
    EXPECT_EQ(app::image::size_of(kept, app::image::Format::Png), c.stored);
    if (c.shared) {
      EXPECT_EQ(v->store->logo, kept);
    }
    frame();
    EXPECT_TRUE(find(ui::Role::Button, "Remove logo"));
  }
}

TEST_F(SettingsShopGroups, EveryFailureToTakeAPictureKeepsTheOldLogo) {
  SettingsShopGroupsFolder folder;
  const fs::path start = fs::current_path();
  const std::string not_opened(app::logo::not_opened);
  enum class Where { Own, SharedAway, Blocked, Dot };
  const struct {
    const char* name;
    Where where;
    const char* file;  // "text": words in a file named .png; "none": no file at all
    std::string says;  // the start of the failure
  } cases[] = {
      {"no such file", Where::Own, "none", not_opened},
      {"text named .png", Where::Own, "text", not_opened},
      {"the shared folder away", Where::SharedAway, "photo",
       "Not saved: the shared folder can't be reached"},
      {"logo.png can't be written", Where::Blocked, "photo", ""},
      {"no folder of its own", Where::Dot, "photo",
       "The logo wasn't saved: the shop's folder isn't known."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder.path);
    const fs::path shop = folder.path / "shop";
    fs::create_directories(shop);
    const fs::path logo = shop / "logo.png";
    if (c.where == Where::Blocked) {
      fs::create_directories(logo);
    } else {
      std::ofstream(logo) << "old";
    }
    fs::path picked = folder.path / "picked.png";
    if (std::string_view(c.file) == "text") std::ofstream(picked) << "not a picture";
    if (std::string_view(c.file) == "photo")
      settings_shop_groups_photo(picked, 40, 20, app::image::Format::Png);
    v->store.reset();
    v->own_folder = shop;
    if (c.where == Where::SharedAway) {
      v->store = app::store::Store::open(shop, std::nullopt);
      ASSERT_TRUE(v->store);
      fs::remove_all(shop);
    }
    if (c.where == Where::Dot) {
      fs::current_path(shop);
      v->own_folder = ".";
    }
    const std::shared_ptr<const report::Picture> old = settings_shop_groups_picture();
    v->logo = old;
    v->message.reset();
    v->message_failed = false;
    v->logo_from(picked);
    fs::current_path(start);
    EXPECT_EQ(v->logo, old);
    ASSERT_TRUE(v->message);
    EXPECT_TRUE(v->message_failed);
    EXPECT_TRUE(v->message->starts_with(c.where == Where::Blocked ? logo.string() : c.says))
        << *v->message;
    if (c.where == Where::Own || c.where == Where::Dot) {
      EXPECT_EQ(app::paths::read_file(logo).value_or(""), "old");
    }
  }
}

}  // namespace
}  // namespace grimsell
