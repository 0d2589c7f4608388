/*
 * Runs the loads and saves on real files and compares the exact bytes left behind, so key order,
 * indent and the closing line feed are all fixed by these tests. Each test passes the path of a
 * settings.json that it never creates, since only the folder of that path matters. The cases run
 * from no file, through files with other keys, to files that must be refused and a folder that
 * can't be made.
 */
#include "app/view.hpp"

#include "app/test_dir_test.hpp"

#include <gtest/gtest.h>

namespace {

using app::shop::TextSize;
using app::test::get_file;
using app::test::put_file;
using app::test::TempDir;

// Repeats the sentence from view_refused in view.cpp, so a change of wording there has to be made
// here too.
std::string view_refusal(const std::filesystem::path& view) {
  return view.string() + " couldn't be read, so it wasn't changed: fix it or take it away.";
}

TEST(View, NoFileGivesDefaultsAndASaveMakesFolderAndFile) {
  TempDir dir;
  // Neither "shop" nor "own" exists yet, so the save has to make both levels.
  auto settings = dir / "shop/own/settings.json";
  EXPECT_EQ(app::shop::load_ribbon(settings), std::nullopt);
  EXPECT_EQ(app::shop::load_text_size(settings), TextSize::Normal);
  ASSERT_TRUE(app::shop::save_ribbon(settings, true));
  EXPECT_EQ(get_file(dir / "shop/own/view.json"), "{\n  \"ribbon\": \"folded\"\n}\n");
  EXPECT_EQ(app::shop::load_ribbon(settings), true);
  EXPECT_FALSE(std::filesystem::exists(settings));
}

// What each file text loads as, and the exact bytes each save writes over it.
TEST(View, LoadsAndSavesKeepOtherKeysInTheirPlaces) {
  // ribbon and size are what the untouched file loads as; for the ribbon, false means open and
  // none means nothing usable. after_ribbon is the file after the first save, after_size the file
  // after all three.
  struct Case {
    const char* name;
    const char* file;
    std::optional<bool> ribbon;
    TextSize size;
    bool folded;  // the ribbon saved
    const char* after_ribbon;
    TextSize saved;  // the text size saved
    const char* after_size;
  };
  // In the third row "Large" outlives both ribbon saves, which touch only their own key. Saving
  // Normal then takes text_size out of first place and "ribbon", the last key, moves there, giving
  // ribbon, a.
  const Case cases[] = {
      {"others kept through both saves", R"({"theme":{"dark":true},"ribbon":"open"})", false,
       TextSize::Normal, true,
       "{\n  \"theme\": {\n    \"dark\": true\n  },\n  \"ribbon\": \"folded\"\n}\n",
       TextSize::Larger,
       "{\n  \"theme\": {\n    \"dark\": true\n  },\n  \"ribbon\": \"open\",\n  \"text_size\": "
       "\"larger\"\n}\n"},
      {"a boolean ribbon is replaced in place", R"({"ribbon":true,"x":1})", std::nullopt,
       TextSize::Normal, false, "{\n  \"ribbon\": \"open\",\n  \"x\": 1\n}\n", TextSize::Large,
       "{\n  \"ribbon\": \"open\",\n  \"x\": 1,\n  \"text_size\": \"large\"\n}\n"},
      {"capitals read as normal; normal takes the key out, the last key moving into its place",
       R"({"text_size":"Large","a":1,"ribbon":"sideways"})", std::nullopt, TextSize::Normal, true,
       "{\n  \"text_size\": \"Large\",\n  \"a\": 1,\n  \"ribbon\": \"folded\"\n}\n",
       TextSize::Normal, "{\n  \"ribbon\": \"open\",\n  \"a\": 1\n}\n"},
      {"normal without the key rewrites the others unchanged",
       R"({"a":[1,2],"text_size":"larger"})", std::nullopt, TextSize::Larger, true,
       "{\n  \"a\": [\n    1,\n    2\n  ],\n  \"text_size\": \"larger\",\n  \"ribbon\": "
       "\"folded\"\n}\n",
       TextSize::Large,
       "{\n  \"a\": [\n    1,\n    2\n  ],\n  \"text_size\": \"large\",\n  \"ribbon\": "
       "\"open\"\n}\n"},
      {"normal read from its word", R"({"text_size":"normal","ribbon":"folded"})", true,
       TextSize::Normal, true, "{\n  \"text_size\": \"normal\",\n  \"ribbon\": \"folded\"\n}\n",
       TextSize::Normal, "{\n  \"ribbon\": \"open\"\n}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, so no case starts from another's view.json.
    TempDir dir;
    auto settings = dir / "settings.json";
    put_file(dir / "view.json", c.file);
    EXPECT_EQ(app::shop::load_ribbon(settings), c.ribbon);
    EXPECT_EQ(app::shop::load_text_size(settings), c.size);
    ASSERT_TRUE(app::shop::save_ribbon(settings, c.folded));
    EXPECT_EQ(get_file(dir / "view.json"), c.after_ribbon);
    // The second save starts from what the first wrote, with the ribbon open again.
    ASSERT_TRUE(app::shop::save_ribbon(settings, false));
    // The ribbon was just saved as open, so after_size shows "open" in each row, whatever folded
    // says.
    ASSERT_TRUE(app::shop::save_text_size(settings, c.saved));
    EXPECT_EQ(get_file(dir / "view.json"), c.after_size);
    // Normal has no key left to read, so here it comes back as the default.
    EXPECT_EQ(app::shop::load_text_size(settings), c.saved);
  }
}

TEST(View, AnUnreadableFileRefusesBothSavesAndLoadsDefaults) {
  // An array where an object is needed, an object cut short, and a byte, 0xFF, that never occurs
  // in UTF-8. A hex escape takes in every hex digit that follows, so the character after \xff
  // mustn't be one.
  const char* texts[] = {"[\"ribbon\", \"folded\"]", "{\"ribbon\": ", "{\"ribbon\": \"fold\xff\"}"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    TempDir dir;
    auto settings = dir / "settings.json";
    auto view = dir / "view.json";
    put_file(view, text);
    EXPECT_EQ(app::shop::load_ribbon(settings), std::nullopt);
    EXPECT_EQ(app::shop::load_text_size(settings), TextSize::Normal);
    EXPECT_EQ(app::shop::save_ribbon(settings, true), std::unexpected(view_refusal(view)));
    EXPECT_EQ(app::shop::save_text_size(settings, TextSize::Large),
              std::unexpected(view_refusal(view)));
    // Compared after both refused saves: the file must still hold its first bytes.
    EXPECT_EQ(get_file(view), text);
  }
}

TEST(View, AFolderThatCannotBeMadeIsNamed) {
  TempDir dir;
  // With a file named "taken", the folder "taken/own" can't be made. Reading view.json below it
  // counts as no file yet, so the save goes on and fails in write_view, which names the folder.
  put_file(dir / "taken", "a file where the folder would go");
  auto settings = dir / "taken/own/settings.json";
  auto saved = app::shop::save_ribbon(settings, true);
  ASSERT_FALSE(saved);
  // rfind from position 0 tests only the start of the text, which leaves the system's own error
  // words free to vary.
  EXPECT_EQ(saved.error().rfind((dir / "taken/own").string() + ": ", 0), 0u) << saved.error();
}

}  // namespace
