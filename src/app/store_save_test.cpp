/*
 * Tests the saving side of the shop data store, from the pure list functions up to real files in
 * temporary folders. The table tests run `change_of` and `apply` on short lists in which a star
 * marks a product with a colour. The desk tests open two stores on one share before either saves,
 * so that one works from an old list, and use a disk that lets another desk save in the middle of
 * a write. Others cover settings, the logo, seeding and the names kept at a folder's top.
 */
#include "app/store.hpp"

#include "app/paths.hpp"
#include "app/test_dir_test.hpp"

#include "json/parse.hpp"
#include "json/record.hpp"
#include "json/write.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace store = app::store;
namespace lib = app::library;
namespace shop = app::shop;
namespace fs = std::filesystem;
using app::test::get_file;
using app::test::put_file;
using app::test::TempDir;
using job::Product;
using store::Products;

// Leaves the colour unset unless one is given, so two products of the same name can still be
// unequal.
Product product_named(const std::string& name, const char* color = nullptr) {
  Product p;
  p.name = name;
  if (color) p.color = color;
  return p;
}

Products L(std::initializer_list<const char*> names) {
  Products out;
  for (const char* n : names) out.push_back(product_named(n));
  return out;
}

// Has the same name as the plain product but a colour as well: unequal to it, yet recognised by
// name as its changed version.
Product edited(const char* name) { return product_named(name, "#102030"); }

// Shows a product as its name, or "-" without one, and adds "*" if it has a colour, so an edit can
// be seen in the expected lists.
std::vector<std::string> names_in(const Products& products) {
  std::vector<std::string> out;
  for (const auto& p : products) out.push_back(p.name.value_or("-") + (p.color ? "*" : ""));
  return out;
}

// A file that doesn't read gives the single word "unreadable", so the comparison fails with a
// clear message and no empty optional is used.
std::vector<std::string> names_on_disk(const fs::path& file) {
  auto library = lib::from_text(get_file(file));
  return library ? names_in(library->products) : std::vector<std::string>{"unreadable"};
}

// These sentences must match those in `gone_how` and `apply` word for word, since the tests
// compare the whole note.
const char* const CHANGED = "It was changed at another desk meanwhile, so it wasn't deleted.";
const char* const ALREADY = "Another desk already deleted it.";
const char* const KEPT_APART =
    "It was changed or deleted at another desk meanwhile, so yours was kept as a product of its "
    "own.";

TEST(StoreChange, ChangeOf) {
  using store::Added;
  using store::Edited;
  using store::Removed;
  struct Case {
    const char* name;
    Products had;
    Products now;
    std::optional<store::Change> change;
  };
  // The last four cases must give none. In "added and moved" the lists differ at 0, and then N at
  // 1 isn't the A that a plain add would have shifted there; "two added" already fails on size.
  const Case cases[] = {
      {"added at the end", L({"A", "B"}), L({"A", "B", "N"}),
       Added{std::nullopt, product_named("N")}},
      {"added in the middle follows its neighbour", L({"A", "B"}), L({"A", "N", "B"}),
       Added{std::pair{std::size_t{0}, product_named("A")}, product_named("N")}},
      {"added first has nothing to follow", L({"A", "B"}), L({"N", "A", "B"}),
       Added{std::nullopt, product_named("N")}},
      {"removed", L({"A", "B", "C"}), L({"A", "C"}), Removed{1, product_named("B")}},
      {"removed last", L({"A", "B"}), L({"A"}), Removed{1, product_named("B")}},
      {"edited", L({"A", "B"}), Products{product_named("A"), edited("B")},
       Edited{1, product_named("B"), edited("B")}},
      {"no change", L({"A", "B"}), L({"A", "B"}), std::nullopt},
      {"two edits", L({"A", "B"}), L({"X", "Y"}), std::nullopt},
      {"added and moved", L({"A", "B"}), L({"B", "N", "A"}), std::nullopt},
      {"two added", L({"A"}), L({"A", "B", "C"}), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(store::change_of(c.had, c.now), c.change) << c.name;
}

// Another desk changed the shared list between this desk's read and its save.
TEST(StoreChange, ApplyToTheListRead) {
  // `had` and `now` give this desk's change, `read` is the list another desk left in the shared
  // file, and `result` and `saved` are what `apply` must make of them.
  struct Case {
    const char* name;
    Products had;
    Products now;
    Products read;
    std::vector<std::string> result;
    store::Saved saved;
  };
  // In the first case A moved from 0 to 2, so the copy lands at 3. In the deletes, X alone between
  // A and C stands for one missing product and counts as a change; X alone between A and D stands
  // for two, so B counts as deleted.
  const Case cases[] = {
      {"a copy lands after the nearest equal product",
       L({"A", "B"}),
       L({"A", "A (copy)", "B"}),
       L({"X", "Y", "A", "B"}),
       {"X", "Y", "A", "A (copy)", "B"},
       {3, std::nullopt}},
      {"an edit replaces the product where it now stands",
       L({"A", "B"}),
       Products{product_named("A"), edited("B")},
       L({"X", "A", "B"}),
       {"X", "A", "B*"},
       {2, std::nullopt}},
      {"an edit of a product deleted elsewhere is kept apart",
       L({"A", "B"}),
       Products{product_named("A"), edited("B")},
       L({"A"}),
       {"A", "B*"},
       {1, KEPT_APART}},
      {"a delete of a product edited elsewhere under its name",
       L({"A", "B", "C"}),
       L({"A", "C"}),
       Products{product_named("A"), edited("B"), product_named("C")},
       {"A", "B*", "C"},
       {std::nullopt, CHANGED}},
      {"a delete of a product deleted elsewhere",
       L({"A", "B", "C"}),
       L({"A", "C"}),
       L({"A", "C"}),
       {"A", "C"},
       {}},
      {"a delete where one new product stands for one gone",
       L({"A", "B", "C"}),
       L({"A", "C"}),
       L({"A", "X", "C"}),
       {"A", "X", "C"},
       {std::nullopt, CHANGED}},
      {"a delete where fewer new products stand than went",
       L({"A", "B", "C", "D"}),
       L({"A", "C", "D"}),
       L({"A", "X", "D"}),
       {"A", "X", "D"},
       {std::nullopt, ALREADY}},
      {"a delete of a product still there",
       L({"A", "B"}),
       L({"B"}),
       L({"X", "A", "B"}),
       {"X", "B"},
       {}},
  };
  for (const Case& c : cases) {
    auto change = store::change_of(c.had, c.now);
    // Stops the test here if there is no change, because the next lines use its value.
    ASSERT_TRUE(change) << c.name;
    // `apply` works in place and the cases are const, so it gets a copy.
    Products read = c.read;
    EXPECT_EQ(store::apply(read, *change, c.had), c.saved) << c.name;
    EXPECT_EQ(names_in(read), c.result) << c.name;
  }
}

// A disk on which another desk saves the shared file just before each of the first `times`
// writes of this desk.
struct StoreMeddling : app::safe::Disk {
  app::safe::Real real;
  int times = 0;
  std::function<void()> meddle;
  // The store has read the file by the time it creates its temporary one, so the other desk's save
  // lands between that read and the check against it. The remaining steps go straight to the real
  // disk.
  std::expected<std::unique_ptr<File>, std::error_code> create(const fs::path& p) override {
    if (times > 0) {
      // Counted down before the call, so `times` is the number of writes disturbed; after that the
      // disk behaves normally.
      --times;
      meddle();
    }
    return real.create(p);
  }
  app::safe::Result write(File& f, std::string_view bytes) override { return real.write(f, bytes); }
  app::safe::Result sync(File& f) override { return real.sync(f); }
  app::safe::Result rename(const fs::path& from, const fs::path& to) override {
    return real.rename(from, to);
  }
};

struct StoreTwoDesks : ::testing::Test {
  // Must stay the first member: the paths below are built from it, and members are initialised in
  // the order they are declared.
  TempDir dir;
  fs::path share = dir / "share";
  fs::path products = share / "products.json";
  void SetUp() override {
    // The `sku` on A stands for a key from another program, which a save has to keep.
    put_file(products, R"({"products":[{"name":"A","sku":1},{"name":"B"},{"name":"C"}]})");
  }
  // Each desk gets a last-copy folder of its own and shares only `share`, as two computers would.
  store::Store desk(const char* copy) { return store::Store::open(share, dir / copy); }
};

TEST_F(StoreTwoDesks, EditsOfDifferentProductsAreBothKept) {
  store::Store one = desk("one");
  // Opened before the first desk saves, so its list still has the plain A.
  store::Store two = desk("two");
  Products mine = one.products;
  mine[0] = edited("A");
  ASSERT_EQ(one.save_library(mine), (store::Saved{0, std::nullopt}));

  // The other desk still has the old list; a third desk saves just before its first write.
  StoreMeddling disk;
  // One disturbed write: the first try fails its check, and the second reads the list with Z and
  // succeeds.
  disk.times = 1;
  disk.meddle = [&] {
    // Puts Z in front of the last closing bracket, which ends the product list, and leaves the
    // rest of the text as it was.
    put_file(products,
             get_file(products).replace(get_file(products).rfind(']'), 0, R"(,{"name":"Z"})"));
  };
  Products theirs = two.products;
  theirs[2] = edited("C");
  auto change = store::change_of(two.products, theirs);
  ASSERT_TRUE(change);
  // C stands at 2 both in this desk's old list and in the one read, as Z was added behind it. The
  // save also brings in the A edited at the first desk.
  ASSERT_EQ(two.change_with(disk, *change), (store::Saved{2, std::nullopt}));
  const std::vector<std::string> both{"A*", "B", "C*", "Z"};
  EXPECT_EQ(names_in(two.products), both);
  EXPECT_EQ(names_on_disk(products), both);
  // The edited product kept the key another program gave it.
  EXPECT_NE(get_file(products).find("\"sku\": 1"), std::string::npos);
  // The last copy holds what was written.
  EXPECT_EQ(get_file(dir / "two" / "products.json"), get_file(products));
}

TEST_F(StoreTwoDesks, DeletingAnEditedProductAndEditingADeletedOne) {
  store::Store one = desk("one");
  store::Store two = desk("two");
  Products mine = one.products;
  mine[1] = edited("B");
  ASSERT_TRUE(one.save_library(mine));

  Products theirs = two.products;
  theirs.erase(theirs.begin() + 1);
  // The second desk deletes the plain B, but the file has the coloured one under the same name. It
  // is kept, and the second desk takes it over.
  EXPECT_EQ(two.save_library(theirs), (store::Saved{std::nullopt, CHANGED}));
  EXPECT_EQ(names_in(two.products), (std::vector<std::string>{"A", "B*", "C"}));

  // Now the first desk deletes B, and the second (which holds B as edited) edits it again.
  Products gone = one.products;
  // The first desk's own save left the coloured B in its list, so this delete finds an equal
  // product and goes through without a note.
  gone.erase(gone.begin() + 1);
  ASSERT_EQ(one.save_library(gone), store::Saved{});
  Products again = two.products;
  // The second desk still holds the B that was just deleted. Its edit finds nothing to replace in
  // A, C and is appended at index 2.
  again[1].color = "#FFFFFF";
  EXPECT_EQ(two.save_library(again), (store::Saved{2, KEPT_APART}));
  EXPECT_EQ(names_on_disk(products), (std::vector<std::string>{"A", "C", "B*"}));
}

TEST_F(StoreTwoDesks, OtherDesksSavingEveryTimeRefusesAfterFiveTries) {
  store::Store one = desk("one");
  // A full copy, so the comparison below covers every field, the sentences included.
  const store::Store before = one;
  StoreMeddling disk;
  // Far more than the number of tries, so no write goes undisturbed.
  disk.times = 100;
  int saves = 0;
  disk.meddle = [&] {
    ++saves;
    // Each save adds one more space at the end: the products stay the same but the bytes differ
    // every time, and the check goes by bytes.
    put_file(products, R"({"products":[{"name":"A"},{"name":"B"},{"name":"C"}]})" +
                           std::string(static_cast<std::size_t>(saves), ' '));
  };
  EXPECT_EQ(one.change_with(disk, store::Added{std::nullopt, product_named("N")}),
            std::unexpected(std::string("Not saved: other desks were saving the shared products at "
                                        "the same moment. Try again.")));
  // One disturbed write for each try, so this number must follow TRIES in store_save.cpp.
  EXPECT_EQ(saves, 5);
  EXPECT_EQ(one, before);
  EXPECT_EQ(names_on_disk(products), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(StoreTwoDesks, RefusalsLeaveTheStoreAsItWas) {
  store::Store one = desk("one");
  // Saving the unchanged list succeeds with an empty result.
  EXPECT_EQ(one.save_library(one.products), store::Saved{});
  EXPECT_EQ(
      one.save_library(L({"X", "Y", "Z"})),
      std::unexpected(std::string("Not saved: more than one change at once. Make it again.")));

  // A lone brace is not valid JSON, so the list can't be read and the save must refuse to write
  // over it.
  put_file(products, "{");
  Products more = one.products;
  more.push_back(product_named("N"));
  const std::string broken =
      "The shared file couldn't be read, so nothing is saved to it: fix it or take it away (" +
      products.string() + ").";
  EXPECT_EQ(one.save_library(more), std::unexpected("Not saved. " + broken));
  EXPECT_EQ(one.products_broken, broken);
  // The unreadable file is left as it was for someone to mend or take away.
  EXPECT_EQ(get_file(products), "{");

  // With the whole folder gone the probe fails, so the refusal speaks of the folder instead of the
  // file and `away` is set.
  fs::remove_all(share);
  EXPECT_EQ(one.save_library(more),
            std::unexpected("Not saved: the shared folder can't be reached (" + share.string() +
                            "). Nothing was changed. Make the change again when it's back."));
  EXPECT_TRUE(one.away);
}

TEST(StoreSettings, DesksChangeDifferentDetailsAndKeys) {
  TempDir dir;
  fs::path share = dir / "share";
  put_file(share / "settings.json", R"({"wall":"0'4","shop_name":"Old","quoting_program":"Q"})");
  store::Store one = store::Store::open(share, std::nullopt);
  // Both stores are open before any save, so each save has to pick up the other desk's change from
  // the file.
  store::Store two = store::Store::open(share, std::nullopt);

  shop::Details d = one.details;
  d.shop_name = "  New  ";
  ASSERT_TRUE(one.set_details(d));
  shop::Details e = two.details;
  e.shop_phone = "555";
  ASSERT_TRUE(two.set_details(e));
  // The second desk never typed this name; it came in with the part read during its own save,
  // already trimmed.
  EXPECT_EQ(two.details.shop_name, "New");
  EXPECT_EQ(two.details.shop_phone, "555");

  auto door =
      json::from_value<job::settings::Settings>(*json::parse(R"({"wall":"0'4","door":"3'0"})"));
  ASSERT_TRUE(door);
  // The wall is the same as this desk had before, so only the door is carried into the file.
  ASSERT_TRUE(one.set_shop(shop::Shop{*door}));
  ASSERT_TRUE(two.set_shop(shop::Shop{}));  // takes its own wall away, leaves the door alone
  // A name of spaces only counts as no program, so the key has to go from the file.
  ASSERT_TRUE(two.set_program("   "));
  EXPECT_EQ(get_file(share / "settings.json"),
            "{\n  \"door\": \"3'0\",\n  \"shop_name\": \"New\",\n  \"shop_phone\": \"555\"\n}\n");
  EXPECT_EQ(two.quoting_program, std::nullopt);
}

// With settings.json gone from the share, a save writes the store's own part with the change;
// another desk that makes the file meanwhile wins the race, and the save starts again from it.
TEST(StoreSettings, MissingFileWrittenFromTheStoresOwnPart) {
  TempDir dir;
  fs::path share = dir / "share";
  fs::path file = share / "settings.json";
  put_file(file, R"({"shop_name":"Mine"})");
  store::Store s = store::Store::open(share, std::nullopt);
  // Removed after the store has read it, so the store still holds "Mine" as a good part to write
  // from.
  fs::remove(file);
  StoreMeddling disk;
  disk.times = 1;
  // Stands for another desk that makes the file after this store found none.
  disk.meddle = [&] { put_file(file, R"({"shop_web":"theirs.example"})"); };
  shop::Shop wall{*json::from_value<job::settings::Settings>(*json::parse(R"({"wall":"0'5"})"))};
  ASSERT_TRUE(s.set_shop_with(disk, wall));
  EXPECT_EQ(get_file(file), "{\n  \"wall\": \"0'5\",\n  \"shop_web\": \"theirs.example\"\n}\n");
  // The first try would have written "Mine", but the second starts from the other desk's file,
  // which has no shop name, and the store follows it.
  EXPECT_EQ(s.details.shop_name, "");
  EXPECT_EQ(s.shop, wall);

  // This time nobody interferes: the file is built from the store's own part, with the wall and
  // web address from the save before.
  fs::remove(file);
  ASSERT_TRUE(s.set_program("Q"));
  EXPECT_EQ(get_file(file),
            "{\n  \"wall\": \"0'5\",\n  \"quoting_program\": \"Q\",\n  \"shop_web\": "
            "\"theirs.example\"\n}\n");
}

TEST(StoreSettings, HeldFileRefusesWithItsSentence) {
  TempDir dir;
  fs::path share = dir / "share";
  put_file(share / "settings.json", "{}");
  // The folder answers but every read reports busy, and the sleep does nothing, so the retries
  // cost the test no time.
  auto held = std::make_shared<const store::Io>(
      store::Io{[](const fs::path& f) { return app::paths::is_folder(f); },
                [](const fs::path&) -> std::expected<std::string, std::error_code> {
                  return std::unexpected(std::make_error_code(std::errc::device_or_resource_busy));
                },
                [](std::uint32_t) {}});
  // Opening succeeds even though settings.json can't be read; the refusal comes only with the
  // save.
  store::Store s = store::Store::open(share, std::nullopt, held);
  EXPECT_EQ(s.set_program("Q"),
            std::unexpected("Not saved: the shared settings file couldn't be read: another "
                            "program has the file open (" +
                            (share / "settings.json").string() +
                            "). Nothing was changed. It may be a virus scanner, a sync tool or "
                            "another desk. Wait a moment, then try again."));
}

TEST(StoreLogo, SetAndTakeAway) {
  TempDir dir;
  fs::path share = dir / "share";
  // The folder has to be there first, because `set_logo` refuses when the probe doesn't find it.
  fs::create_directories(share);
  store::Store s = store::Store::open(share, dir / "copy");
  ASSERT_TRUE(s.set_logo(std::string("PNG")));
  // The same bytes must stand in the shared file, the last copy and the store itself, and taking
  // the logo away must clear all three.
  EXPECT_EQ(get_file(share / "logo.png"), "PNG");
  EXPECT_EQ(get_file(dir / "copy" / "logo.png"), "PNG");
  EXPECT_EQ(s.logo, "PNG");
  ASSERT_TRUE(s.set_logo(std::nullopt));
  EXPECT_FALSE(fs::exists(share / "logo.png"));
  EXPECT_FALSE(fs::exists(dir / "copy" / "logo.png"));
  EXPECT_EQ(s.logo, std::nullopt);
}

TEST(StoreSeed, NeverReplacesAFile) {
  const lib::Library own{L({"Own"})};
  const shop::Part part{{}, shop::Details{"Own shop", "", "", ""}, std::nullopt};
  struct Case {
    const char* name;
    std::vector<const char*> there;  // files already in the share
    std::optional<std::string> said;
  };
  // The braces stand for the share's path, which is known only once each case has made its own
  // folder.
  const Case cases[] = {
      {"an empty folder gets both",
       {},
       "This computer's products and shop settings were copied to {}: it had none."},
      {"products there: only the settings and logo",
       {"products.json"},
       "This computer's shop settings were copied to {}: it had none."},
      {"settings there: only the products",
       {"settings.json", "logo.png"},
       "This computer's products were copied to {}: it had none."},
      {"both there: nothing", {"products.json", "settings.json"}, std::nullopt},
  };
  for (const Case& c : cases) {
    TempDir dir;
    fs::path share = dir / "share";
    fs::create_directories(share);
    // The text isn't valid JSON, and that doesn't matter: seeding asks only whether a file is
    // there.
    for (const char* f : c.there) put_file(share / f, "theirs");
    auto said = store::seed_part_if(share, own, part, std::string("PNG"));
    ASSERT_TRUE(said) << c.name;
    std::optional<std::string> want = c.said;
    if (want) want->replace(want->find("{}"), 2, share.string());
    EXPECT_EQ(*said, want) << c.name;
    for (const char* f : c.there) EXPECT_EQ(get_file(share / f), "theirs") << c.name << f;
    // Whichever files were there before, both must be there afterwards.
    for (const char* f : {"products.json", "settings.json"})
      EXPECT_TRUE(fs::exists(share / f)) << c.name << f;
  }
  TempDir dir;
  // A folder that doesn't exist is refused, not created.
  EXPECT_EQ(store::seed_part_if(dir / "none", own, part, std::nullopt),
            std::unexpected("That folder can't be reached (" + (dir / "none").string() +
                            "). Nothing changed."));
}

TEST(StoreTop, TheShopsFilesStayAtAFoldersTop) {
  struct Case {
    const char* name;
    bool kept;
  };
  // Spares and temporaries belong to the shop's files, also the temporary of a spare. Another
  // ending, a folder in front or a capital letter makes it a different name.
  const Case cases[] = {
      {"products.json", true},
      {"settings.json.bak", true},
      {"logo.png.1-a-0.saving", true},
      {"logo.png.bak.1-a-0.saving", true},
      {"view.json", false},
      {"products.json.old", false},
      {"sub/products.json", false},
      {"Logo.png", false},
  };
  for (const Case& c : cases) EXPECT_EQ(store::kept_at_top(c.name), c.kept) << c.name;
}

}  // namespace
