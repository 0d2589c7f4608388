// The settings pane's hard-surface waste and update-check rows on a sample job: what a typed
// waste or a toggle does to the shop's defaults, the shop's settings file and the message line,
// and what a refusal or a file that can't be written leaves.
#include "app/look.hpp"
#include "app/shop.hpp"
#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/value_field.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace grimsell {
namespace {

namespace fs = std::filesystem;

// A folder of its own for one test, removed after it.
struct ShopRowsFolder {
  // The running test's name in the path keeps two tests of one run apart, so the folder can only
  // be made while a test is running.
  fs::path path =
      fs::temp_directory_path() /
      ("grimsell-shop-rows-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
       "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  ShopRowsFolder() {
    // Cleared before as well as after: a run that stopped before the destructor would otherwise
    // leave its files for the next one to read.
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~ShopRowsFolder() { fs::remove_all(path); }
};

// Draws the two rows on a bare `Viewer` and carries out their results itself, each frame handing
// what a row returns to the matching `apply_` method. `look` has to stay declared before `kit`,
// which is built from it.
struct ShopRows : ::testing::Test, ui::testing::Harness {
  app::theme::Look look = app::theme::Look::load().value();
  controls::Kit kit{look, look.light};
  std::unique_ptr<Viewer> v = std::make_unique<Viewer>();
  std::optional<std::string> why;  // the waste field's refusal in the last frame

  ShopRows() {
    v->editor =
        std::make_unique<plan::Editor>(test_samples::sample_editor("2026-06-22_whole-house"));
    v->shop_settings = v->editor->shop;
    draw = [this] {
      ui::begin_screen("shop rows");
      const auto waste = v->hard_waste_row(kit, v->shop_settings.hard_waste_tenths);
      // Two optionals deep: the outer one says the field took an entry, the inner one is empty
      // when that entry was blank. Emptying a field at 5% so reaches `apply_hard_waste` as nullopt
      // and isn't mistaken for no entry.
      if (waste.value) v->apply_hard_waste(*waste.value);
      why = waste.why;
      if (v->updates_row(kit, v->updates_allowed)) v->apply_updates(!v->updates_allowed);
      ImGui::End();
      // Both `apply_` methods return without their sentence while the failure mark is set, so it
      // is lowered after each frame. The message's words stay for the test to read.
      v->message_failed = false;
    };
    frame();
  }
  void type_waste(std::string_view text) {
    click("Hard surface waste");
    // Everything in the field is selected so that the entry replaces it. Typing nothing would
    // leave the old text there, hence Delete for an empty entry.
    press(ui::Key::A, ui::ctrl);
    if (text.empty())
      press(ui::Key::Delete);
    else
      type(text);
    press(ui::Key::Enter);
    frame();
  }
  // Sets the viewer's copy and the editor's alike without going through `apply_hard_waste`, so a
  // case's starting waste brings no sentence of its own.
  void shop_waste(std::optional<std::uint16_t> tenths) {
    v->shop_settings.hard_waste_tenths = tenths;
    v->editor->set_shop(v->shop_settings);
    frame();
  }
};

TEST_F(ShopRows, ATypedWasteBecomesTheShopsDefaultWithItsSentence) {
  struct Case {
    std::optional<std::uint16_t> before;
    std::string_view typed;
    std::optional<std::uint16_t> after;
    std::optional<std::string> message;
    std::optional<std::string> refusal;
  };
  const std::string refused = "Type a percent from 0 to 100, like 10 or 7.5.";
  // Wastes are kept in tenths of a percent: "7.5" becomes 75. From 70, "7" gives 70 again, so
  // `apply_hard_waste` stops at its comparison and says nothing, as it does for a blank entry
  // where no waste is set.
  const Case cases[] = {
      {std::nullopt, "7.5", 75, "Shop default: hard surface waste 7.5%", std::nullopt},
      {std::nullopt, " 10 ", 100, "Shop default: hard surface waste 10%", std::nullopt},
      {70, "7", 70, std::nullopt, std::nullopt},
      {std::nullopt, "100.5", std::nullopt, std::nullopt, refused},
      {50, "-1", 50, std::nullopt, refused},
      {50, "", std::nullopt, "Shop default: hard surface waste taken off", std::nullopt},
      {std::nullopt, "", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "'" << c.typed << "'");
    shop_waste(c.before);
    // Cases that expect silence compare with nullopt, so the sentence of the case before has to
    // go.
    v->message.reset();
    type_waste(c.typed);
    EXPECT_EQ(v->shop_settings.hard_waste_tenths, c.after);
    EXPECT_EQ(v->editor->shop.hard_waste_tenths, c.after);
    EXPECT_EQ(v->message, c.message);
    EXPECT_EQ(why, c.refusal);
    // A refused entry is dropped by the same three-part id `hard_waste_row` builds, so the next
    // case starts from the shop's waste and not from the refused text.
    if (c.refusal) {
      field::forget(field::FieldId::of("shop-row", "hard-waste", "Hard surface waste"));
      frame();
    }
  }
}

TEST_F(ShopRows, TheWasteFieldShowsTheShopsWasteAndPreviewsWhatIsTyped) {
  EXPECT_TRUE(
      find(ui::Role::Text,
           "For LVP, laminate, wood and tile. Empty unless you set it: nothing is guessed."));
  EXPECT_EQ(tip_of("Hard surface waste"),
            "Type the extra to order for hard floors, as a percent, like 10");
  click("Hard surface waste");
  press(ui::Key::A, ui::ctrl);
  type("7.5");
  frame();
  // The row's note is either the preview or the standing hint, so the hint has to be gone while
  // "7.5" is being typed.
  EXPECT_TRUE(find(ui::Role::Text, "= 7.5%"));
  EXPECT_FALSE(
      find(ui::Role::Text,
           "For LVP, laminate, wood and tile. Empty unless you set it: nothing is guessed."));
  press(ui::Key::Enter);
  frame();
  const std::optional<field::Typing> left =
      field::read_typing(field::FieldId::of("shop-row", "hard-waste", "Hard surface waste"));
  EXPECT_FALSE(left) << "the field shows the stored 7.5% again";
  EXPECT_EQ(v->shop_settings.hard_waste_tenths, 75);
}

TEST_F(ShopRows, AShopFileThatCantBeWrittenKeepsItsFailureOnTheLine) {
  ShopRowsFolder folder;
  // A plain file stands where the folder should be: no settings.json can be made beneath it,
  // whatever rights the test runs with.
  const fs::path not_a_folder = folder.path / "settings-file";
  std::ofstream(not_a_folder) << "x";
  v->own_folder = not_a_folder;
  type_waste("10");
  ASSERT_TRUE(v->message);
  EXPECT_NE(v->message->find("wasn't saved"), std::string::npos) << *v->message;
  EXPECT_EQ(v->shop_settings.hard_waste_tenths, 100) << "it holds for this run";
}

TEST_F(ShopRows, TheUpdateCheckTogglesForThisRunAndIntoTheShopsFile) {
  // No settings file known: the sentence all the same.
  ASSERT_TRUE(v->updates_allowed);
  EXPECT_TRUE(find(ui::Role::Text, "Asks the download page at launch. Nothing is installed."));
  click("On");
  EXPECT_FALSE(v->updates_allowed);
  EXPECT_EQ(v->message, "Update check off.");
  // The tick box is named by the state it was drawn with, so it is still "On" in the frame that
  // takes the click. Another frame draws it as "Off" before it is looked for by that name.
  frame();
  click("Off");
  EXPECT_TRUE(v->updates_allowed);
  EXPECT_EQ(v->message, "Update check on: Vandrel Pro asks for a newer version at launch.");

  // A known file takes it.
  ShopRowsFolder folder;
  v->own_folder = folder.path;
  frame();
  click("On");
  EXPECT_FALSE(app::shop::load_updates(folder.path / "settings.json"));
  EXPECT_EQ(v->message, "Update check off.");

  // One that can't be written: the state holds for this run, and the failure says so.
  const fs::path not_a_folder = folder.path / "settings-file";
  std::ofstream(not_a_folder) << "x";
  v->own_folder = not_a_folder;
  frame();
  click("Off");
  // `apply_updates` changes the state before it writes the file, so a failed write doesn't undo
  // it.
  EXPECT_TRUE(v->updates_allowed);
  EXPECT_EQ(v->message,
            "The update check setting wasn't saved: it holds until Vandrel Pro closes. Check the "
            "disk has room, then set it again.");
}

}  // namespace
}  // namespace grimsell
