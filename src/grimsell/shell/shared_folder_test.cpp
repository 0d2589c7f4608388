// The shared shop folder: choosing one (with the copy question when it lacks the shop's files),
// going back to this computer's own files, and the shop's data handed on to the job windows.
#include "app/folders.hpp"
#include "app/image.hpp"
#include "grimsell/shell/folders_fixture.hpp"
#include "plan/edit/editor.hpp"

namespace grimsell::shell {
namespace {

// Runs the shell's shared-folder calls on real files under the fixture's root, then checks the
// shell's own record, the sentence it said and what was written to disk. Each test starts with
// this computer's products and settings in place and an empty shared folder, which it fills as its
// case needs. `use_shared_folder` ends in a store in use, a question left in `folders.seed`, or a
// refusal that leaves both empty; `share_from` does the copying that the question offers. The
// later tests also follow the data into the job window, shown or parked. The two product names
// differ, so a check can tell which list was read.
constexpr std::string_view own_products = R"({"products":[{"name":"Own berber"}]})";
constexpr std::string_view shared_products = R"({"products":[{"name":"Shared plush"}]})";

// Two pixels side by side at four bytes each, hence the eight values. Only the red level varies,
// so 10 and 250 give pictures that differ in content but not in size.
std::string png_of(std::uint8_t red) {
  app::image::Image image{2, 1, {red, 0, 0, 255, red, 0, 0, 255}};
  return app::image::png(image).value();
}

struct SharedTest : FoldersTest {
  fs::path shared() const { return root / "shared"; }
  SharedTest() {
    write(own() / "products.json", own_products);
    write(own() / "settings.json", R"({"shop_name":"Own shop"})");
    fs::create_directories(shared());
  }
};

TEST_F(SharedTest, AFolderWithBothFilesIsUsedAtOnce) {
  write(shared() / "products.json", shared_products);
  write(shared() / "settings.json", R"({"shop_name":"Shared shop"})");
  shell->use_shared_folder(shared());
  EXPECT_EQ(shell->folders.seed, std::nullopt);
  ASSERT_TRUE(shell->store);
  EXPECT_EQ(shell->store->folder, shared());
  ASSERT_EQ(shell->products.size(), 1u);
  EXPECT_EQ(shell->products[0].name, "Shared plush");
  EXPECT_EQ(shell->details.shop_name, "Shared shop");
  EXPECT_EQ(said(), fmt::format("Products and shop settings: from {}. This computer's own are kept "
                                "as they were.",
                                shared().string()));
  // Read from the file again rather than from the shell, which proves that the choice was written,
  // along with the own folder.
  const auto kept = app::folders::load_choice(local() / "folders.json");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->shared_folder, shared());
  EXPECT_EQ(kept->own_folder, own());
}

TEST_F(SharedTest, AFolderLackingTheShopsFilesAsksFirst) {
  struct Case {
    const char* name;
    std::vector<const char*> has;
    // When set, this computer's product list is broken JSON. The empty folder then lacks both
    // files, yet the question names only the shop settings, as there are no products to offer.
    bool own_products_unreadable;
    const char* lacks;
  };
  const Case cases[] = {
      {"empty", {}, false, "products or shop settings"},
      {"products only", {"products.json"}, false, "shop settings"},
      {"settings only", {"settings.json"}, false, "products"},
      {"no settings, and no products of this computer's to give", {}, true, "shop settings"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder for each case, so that files written for one case can't count as present in the
    // next.
    const fs::path folder = root / "shared" / c.name;
    fs::create_directories(folder);
    for (const char* name : c.has) write(folder / name, "{}");
    write(own() / "products.json", c.own_products_unreadable ? "{not json" : own_products);
    // Cleared so that a question left by the case before can't pass for this one's.
    shell->folders.seed.reset();
    shell->use_shared_folder(folder);
    EXPECT_EQ(shell->folders.seed, std::pair(folder, std::string(c.lacks)));
    EXPECT_EQ(shell->store, std::nullopt);
    // Has force only where the folder began empty: asking alone must not have written the settings
    // there.
    EXPECT_FALSE(fs::exists(folder / "settings.json") && c.has.empty());
  }
}

TEST_F(SharedTest, APickedSharedFolderIsRefused) {
  struct Case {
    const char* name;
    fs::path picked;
    std::string sentence;
  };
  // The folder has to exist, or the last case would be refused as unreachable instead of for where
  // it lies.
  fs::create_directories(local() / "inner");
  const Case cases[] = {
      {"missing", root / "missing",
       fmt::format("That folder can't be reached ({}). Nothing changed.",
                   (root / "missing").string())},
      {"the local app folder", local(),
       "That folder is Vandrel Pro's own. Pick another. Nothing changed."},
      {"inside it", local() / "inner",
       "That folder is Vandrel Pro's own. Pick another. Nothing changed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shell->use_shared_folder(c.picked);
    EXPECT_EQ(said(), c.sentence);
    EXPECT_EQ(shell->store, std::nullopt);
    EXPECT_EQ(shell->folders.seed, std::nullopt);
  }
}

TEST_F(SharedTest, CopyingFillsTheEmptyFolderThenUsesIt) {
  write(own() / "logo.png", png_of(200));
  shell->share_from(shared());
  EXPECT_TRUE(fs::exists(shared() / "products.json"));
  EXPECT_TRUE(fs::exists(shared() / "settings.json"));
  EXPECT_EQ(read(shared() / "logo.png"), read(own() / "logo.png"));
  ASSERT_TRUE(shell->store);
  ASSERT_EQ(shell->products.size(), 1u);
  EXPECT_EQ(shell->products[0].name, "Own berber");  // read back from the shared folder
  EXPECT_EQ(shell->details.shop_name, "Own shop");
  EXPECT_TRUE(shell->logo);
  EXPECT_EQ(said(), fmt::format("This computer's products and shop settings were copied to {}: it "
                                "had none.",
                                shared().string()));
}

TEST_F(SharedTest, BackToOwnFilesWithAJobOpenThatDoesntSolveWithThem) {
  write(shared() / "products.json", shared_products);
  write(shared() / "settings.json", R"({"shop_name":"Shared shop"})");
  shell->use_shared_folder(shared());
  const fs::path job = put_job(jobs(), "2026-11-02_house", "2026-06-22_whole-house");
  open(job);
  ASSERT_TRUE(shell->viewer->editor);
  // A copy taken before the switch, to compare with the outlines the editor holds after it.
  const auto before = shell->viewer->editor->solved.rooms;
  // Without walls, a carpet edge measured past a wall falls inside its room.
  write(own() / "settings.json", R"({"shop_name":"Own shop","wall":"0'0"})");

  shell->use_shared_folder(std::nullopt);
  EXPECT_EQ(shell->store, std::nullopt);
  Viewer& v = *shell->viewer;
  EXPECT_EQ(v.store, std::nullopt);
  ASSERT_EQ(v.products.size(), 1u);
  EXPECT_EQ(v.products[0].name, "Own berber");
  EXPECT_EQ(v.shop.shop_name, "Own shop");
  // The new defaults reach the window even though its plan couldn't be solved with them.
  EXPECT_EQ(v.shop_settings, shell->shop_settings);
  EXPECT_EQ(v.editor->solved.rooms, before);  // the last outlines kept
  // The window says why it keeps its plan, and the switch after it.
  ASSERT_TRUE(v.message);
  EXPECT_TRUE(v.message_failed);
  EXPECT_TRUE(v.message->starts_with(
      "This job's rooms don't solve with the shop's defaults, so it keeps the last plan: "))
      << *v.message;
  EXPECT_TRUE(v.message->ends_with(" Products and shop settings: this computer's own."));
  EXPECT_EQ(app::folders::load_choice(local() / "folders.json")->shared_folder, std::nullopt);
}

TEST_F(SharedTest, AStoreReadAgainKeepsAnUnchangedLogo) {
  write(shared() / "products.json", shared_products);
  write(shared() / "settings.json", "{}");
  write(shared() / "logo.png", png_of(10));
  shell->open_shared(shared());
  open(put_job(jobs(), "2026-11-02_smith"));
  // Holding this pointer keeps the first picture alive, so a later one can't reuse its address and
  // compare equal by chance.
  const auto first = shell->logo;
  ASSERT_TRUE(first);
  EXPECT_EQ(shell->viewer->logo, first);

  shell->store->refresh();
  shell->take_shared();
  EXPECT_EQ(shell->logo, first);  // the same picture, not a copy of it

  // Read again while the job window is parked behind the library page: it receives the new one.
  write(shared() / "logo.png", png_of(250));
  // The move leaves `viewer` null, so the new logo can arrive only through `parked`.
  shell->parked = std::move(shell->viewer);
  shell->store->refresh();
  shell->take_shared();
  ASSERT_TRUE(shell->logo);
  EXPECT_NE(shell->logo, first);
  EXPECT_EQ(shell->parked->logo, shell->logo);
}

}  // namespace
}  // namespace grimsell::shell
