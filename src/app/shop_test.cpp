/*
 * Runs the shop file functions on real files in temporary folders and on plain texts, and compares
 * whole outputs, so key order, indentation and the last newline all count. Tables of cases cover
 * what a load and save keeps, drops or refuses, and which values unset a key. The other tests
 * follow options through several saves in a row, and the part that is written over an earlier
 * text.
 */
#include "app/shop.hpp"

#include "app/test_dir_test.hpp"

#include "report/page.hpp"

#include <gtest/gtest.h>

namespace {

namespace shop = app::shop;
namespace st = job::settings;
using app::test::get_file;
using app::test::put_file;
using app::test::TempDir;

// Has to match the refusal in shop.cpp word for word, since whole error texts are compared.
std::string refusal(const std::filesystem::path& file) {
  return file.string() + " couldn't be read, so it wasn't changed: fix it or take it away.";
}

// Each file text: what loads from it, and the exact bytes a save of the loaded settings writes
// (none when every save refuses and the file stays as it was).
TEST(ShopFile, LoadExtrasAndTheBytesASaveWrites) {
  struct Case {
    const char* name;
    const char* file;
    bool note;
    const char* shop_name;
    bool updates;
    std::optional<std::uint32_t> width;
    const char* saved;  // nullptr: refused
  };
  // In the first row the file's order is zeta, wall, omega, shop_name, door. The save puts the
  // settings first, then the trimmed name, then zeta and omega, so the order of the known keys
  // isn't kept.
  const Case cases[] = {
      {"unknown keys, nested, go after the program's keys in the order they were set aside",
       R"({"zeta":{"a":[1,2]},"wall":"0'4","omega":1,"shop_name":"  Acme  ","door":"3'6"})", false,
       "Acme", true, std::nullopt,
       "{\n  \"wall\": \"0'4\",\n  \"door\": \"3'6\",\n  \"shop_name\": \"Acme\",\n  \"zeta\": "
       "{\n    \"a\": [\n      1,\n      2\n    ]\n  },\n  \"omega\": 1\n}\n"},
      {"an update choice held as a string reads as on and is dropped",
       R"({"check_for_updates":"no"})", false, "", true, std::nullopt, "{}\n"},
      {"an update choice turned off is kept", R"({"check_for_updates":false})", false, "", false,
       std::nullopt, "{\n  \"check_for_updates\": false\n}\n"},
      {"a whole width survives", R"({"trace_sheet_width":640,"x":null})", false, "", true, 640,
       "{\n  \"trace_sheet_width\": 640,\n  \"x\": null\n}\n"},
      {"a width with a fraction is dropped", R"({"trace_sheet_width":640.5})", false, "", true,
       std::nullopt, "{}\n"},
      {"a negative width is dropped", R"({"trace_sheet_width":-640})", false, "", true,
       std::nullopt, "{}\n"},
      {"a width past 32 bits is dropped", R"({"trace_sheet_width":4294967296})", false, "", true,
       std::nullopt, "{}\n"},
      {"a top-level list", R"(["wall","0'4"])", true, "", true, std::nullopt, nullptr},
      {"text that isn't JSON", R"({"wall": )", true, "", true, std::nullopt, nullptr},
      {"a wrong-typed setting still gives the details",
       R"({"shop_name":"Acme","wall":4,"later":1})", true, "Acme", true, std::nullopt, nullptr},
      {"all unset", R"({"wall":null})", false, "", true, std::nullopt, "{}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    auto file = dir / "settings.json";
    put_file(file, c.file);
    shop::Loaded loaded = shop::load(file);
    EXPECT_EQ(loaded.note.has_value(), c.note);
    if (c.note) {
      EXPECT_EQ(*loaded.note,
                "The shop settings file couldn't be read: using the defaults. Shop settings "
                "changed now aren't saved until it's fixed or taken away (" +
                    file.string() + ").");
      EXPECT_EQ(loaded.settings, st::Settings{});
    }
    // Checked for noted files too: the row with a "wall" of 4 still expects "Acme", because extras
    // don't need the settings to read.
    shop::Extras e = shop::extras(file);
    EXPECT_EQ(e.details.shop_name, c.shop_name);
    EXPECT_EQ(shop::load_details(file).shop_name, c.shop_name);
    EXPECT_EQ(e.check_for_updates, c.updates);
    EXPECT_EQ(e.trace_sheet_width, c.width);
    // Saves exactly what was loaded, so the expected bytes show what a round trip alone keeps and
    // drops.
    auto saved = shop::save(file, loaded.settings);
    if (c.saved) {
      ASSERT_TRUE(saved) << saved.error();
      EXPECT_EQ(get_file(file), c.saved);
    } else {
      EXPECT_EQ(saved, std::unexpected(refusal(file)));
      EXPECT_EQ(shop::save_details(file, {"B", "", "", ""}), std::unexpected(refusal(file)));
      EXPECT_EQ(shop::save_program(file, "Q"), std::unexpected(refusal(file)));
      EXPECT_EQ(shop::save_updates(file, false), std::unexpected(refusal(file)));
      EXPECT_EQ(shop::save_guide_seen(file), std::unexpected(refusal(file)));
      // Compared after all five saving functions have been refused, so a write by any of them
      // would show.
      EXPECT_EQ(get_file(file), c.file);
    }
  }
}

TEST(ShopFile, NotUtf8ReadsAsUnreadable) {
  TempDir dir;
  auto file = dir / "settings.json";
  // The byte e9 opens a longer UTF-8 sequence, but a quote follows it, so the text fails before
  // any JSON is parsed. The escape ends at the backslash; a hex digit there would be taken into
  // it.
  put_file(file, "{\"shop_name\": \"Caf\xe9\"}");
  EXPECT_TRUE(shop::load(file).note);
  EXPECT_EQ(shop::save_guide_seen(file), std::unexpected(refusal(file)));
}

TEST(ShopFile, OptionsSavedOneAtATimeFromNoFile) {
  TempDir dir;
  // Two folders of this path have still to be made, so the first save covers that step as well.
  auto file = dir / "shop/own/settings.json";
  EXPECT_EQ(shop::load(file).settings, st::Settings{});
  EXPECT_FALSE(shop::load(file).note);
  EXPECT_TRUE(shop::load_updates(file));
  EXPECT_FALSE(shop::load_guide_seen(file));
  ASSERT_TRUE(shop::save_guide_seen(file));
  EXPECT_EQ(get_file(file), "{\n  \"getting_started_seen\": true\n}\n");
  EXPECT_TRUE(shop::load_guide_seen(file));

  // Each of these saves must carry the earlier changes through its own rewrite. The blank phone
  // and web get no key.
  ASSERT_TRUE(shop::save_updates(file, false));
  ASSERT_TRUE(shop::save_program(file, "  Quoter 2  "));
  ASSERT_TRUE(shop::save_details(file, {"  Acme ", "", " 1 Main St", "   "}));
  // The keys stand in the order file_text adds them, not in the order they were saved.
  EXPECT_EQ(get_file(file),
            "{\n  \"quoting_program\": \"Quoter 2\",\n  \"check_for_updates\": false,\n  "
            "\"getting_started_seen\": true,\n  \"shop_name\": \"Acme\",\n  \"shop_address\": "
            "\"1 Main St\"\n}\n");
  EXPECT_EQ(shop::load_program(file), "Quoter 2");
  EXPECT_FALSE(shop::load_updates(file));

  // Putting each option back to its default or to blank takes its key out again; only the guide
  // flag stays.
  ASSERT_TRUE(shop::save_updates(file, true));
  ASSERT_TRUE(shop::save_program(file, "   "));
  ASSERT_TRUE(shop::save_details(file, {" ", "", "", ""}));
  EXPECT_EQ(get_file(file), "{\n  \"getting_started_seen\": true\n}\n");
  EXPECT_EQ(shop::load_program(file), std::nullopt);
  EXPECT_TRUE(shop::load_details(file).is_empty());
}

TEST(ShopFile, UnknownKeysStopAtAValueTheRecordCannotTake) {
  // A bad value ends the scan, so the keys after it stay for the strict read to refuse.
  auto parts = shop::split(R"({"wall":4,"x":1})");
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->extras.unknown.size(), 0u);
  // Had the scan gone on past "wall", "x" would be among the unknown keys and only one key would
  // be left here.
  EXPECT_EQ(parts->rest.size(), 2u);
  EXPECT_FALSE(shop::split("[1]"));
}

TEST(ShopFile, ADefaultOrAValueTheKeyDoesNotHoldUnsetsIt) {
  // All three keys start away from their defaults, so a case that expects none proves that an old
  // value was removed.
  shop::Shop set;
  set.settings.stair_steps = 20;
  set.settings.seam_pay_tenths = 80;
  // Lengths count 16 to the inch: 3'0 is 36 inches, or 576, and 600 is an inch and a half more.
  set.settings.door = units::Length{600};
  struct Case {
    const char* name;
    st::Key key;
    std::optional<st::Value> value;
    std::optional<st::Value> after;
  };
  const Case cases[] = {
      {"steps at the default", st::Key::stair_steps, st::Value::count(13), std::nullopt},
      {"seam pay at the default", st::Key::seam_pay_tenths, st::Value::tenths(60), std::nullopt},
      {"door at 3'0", st::Key::door, st::Value::length(units::Length{576}), std::nullopt},
      {"no value", st::Key::door, std::nullopt, std::nullopt},
      {"out of range", st::Key::stair_steps, st::Value::count(0), std::nullopt},
      {"another kind", st::Key::stair_steps, st::Value::flag(true), std::nullopt},
      {"a value it holds", st::Key::stair_steps, st::Value::count(15), st::Value::count(15)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case runs on a shop with values and on an empty one, and both must end alike: the
    // earlier value has no say.
    EXPECT_EQ(set.with(c.key, c.value).settings.get(c.key), c.after);
    EXPECT_EQ(shop::Shop{}.with(c.key, c.value).settings.get(c.key), c.after);
  }
  // The steps are still 20 after every case, because with() changes a copy.
  EXPECT_EQ(set.values().stair_steps, 20u);
  EXPECT_EQ(shop::Shop{}.values(), st::Values::builtin());
}

TEST(ShopFile, ThePartTheStoreWrites) {
  shop::Part part;
  part.settings.stair_steps = 14;
  // The spaces here and the blank program below are for with_part to deal with: the name comes out
  // trimmed and the program gets no key.
  part.details = {" Acme ", "", "", ""};
  part.quoting_program = " ";
  EXPECT_EQ(shop::with_part(std::nullopt, part),
            "{\n  \"stair_steps\": 14,\n  \"shop_name\": \"Acme\"\n}\n");
  // This text doesn't parse, while the next one parses but holds a wrong-typed setting; both must
  // give none.
  EXPECT_EQ(shop::with_part(std::string_view("not json"), part), std::nullopt);
  EXPECT_EQ(shop::with_part(std::string_view(R"({"wall":4})"), part), std::nullopt);

  // The web address, program and wall belong to the part, so they are replaced or dropped. The
  // width, the guide flag and "z" must pass through.
  auto earlier = R"({"z":[true],"shop_web":"w","quoting_program":"Old","trace_sheet_width":9,
                     "getting_started_seen":true,"wall":"0'4"})";
  part.quoting_program = "New";
  EXPECT_EQ(shop::with_part(std::string_view(earlier), part),
            "{\n  \"stair_steps\": 14,\n  \"quoting_program\": \"New\",\n  "
            "\"trace_sheet_width\": 9,\n  \"getting_started_seen\": true,\n  \"shop_name\": "
            "\"Acme\",\n  \"z\": [\n    true\n  ]\n}\n");

  auto read = shop::part(earlier);
  ASSERT_TRUE(read);
  // 0'4 is four inches at 16 to the inch, so 64.
  EXPECT_EQ(read->settings.wall, units::Length{64});
  EXPECT_EQ(read->details.shop_web, "w");
  EXPECT_EQ(read->quoting_program, "Old");
  EXPECT_EQ(shop::part(R"({"wall":4})"), std::nullopt);
}

TEST(ShopFile, DetailsAndTheFileBesideAnother) {
  shop::Details d{" Acme ", "", " 1 Main ", ""};
  // keys() skips the two empty texts but keeps the spaces of the others, whereas head() below
  // trims them.
  EXPECT_EQ(d.keys().size(), 2u);
  EXPECT_EQ(d.keys()[0].second, " Acme ");
  EXPECT_EQ(d.head().name, "Acme");
  EXPECT_EQ(d.head().address, "1 Main");
  EXPECT_FALSE(d.is_empty());
  // The extra parentheses keep the macro from taking the commas in the braces as separators
  // between its arguments.
  EXPECT_TRUE((shop::Details{" ", "\t", "", ""}.is_empty()));
  EXPECT_EQ(shop::shop_file("a/b/products.json"), "a/b/settings.json");
  EXPECT_EQ(shop::shop_file("products.json"), "settings.json");
}

}  // namespace
