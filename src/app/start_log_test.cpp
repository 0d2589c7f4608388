/*
 * Pins the exact wording and layout of the log's texts, then the append rules on real files in
 * temporary folders and the take-once crash text. The expected strings are spelled out in full, so
 * a change of wording in the log functions has to be made here too.
 */
#include "app/start_log.hpp"

#include "app/test_dir_test.hpp"

#include <gtest/gtest.h>

#include <regex>

namespace app::start {
namespace {

using Lines = std::vector<std::string>;

TEST(Renderer, ParsesTrimmedCodesInAnyAsciiCase) {
  struct Case {
    std::string_view text;
    std::optional<Renderer> want;
  };
  // "opengl" is a display name without its capitals, not a code, and trimming doesn't remove the
  // blank inside "gl ow".
  const Case cases[] = {
      {" WGPU ", Renderer{Renderer::wgpu}},
      {"glow", Renderer{Renderer::glow}},
      {"Dx12", Renderer{Renderer::dx12}},
      {"warp\n", Renderer{Renderer::warp}},
      {"", std::nullopt},
      {"opengl", std::nullopt},
      {"gl ow", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Renderer::parse(c.text), c.want) << c.text;
  EXPECT_EQ(Renderer{Renderer::warp}.display_name(), "Software (WARP)");
  EXPECT_EQ(Renderer{Renderer::dx12}.display_name(), "Direct3D 12");
}

TEST(StartLog, StampsOnTheGregorianCalendar) {
  EXPECT_EQ(stamp(0), "1970-01-01 00:00:00 UTC");
  // 2000 is a leap year because 400 divides it, while 2100 isn't: the last stamp is one second
  // before 1 March 2100.
  EXPECT_EQ(stamp(951'782'400), "2000-02-29 00:00:00 UTC");
  EXPECT_EQ(stamp(1'772'719'651), "2026-03-05 14:07:31 UTC");
  EXPECT_EQ(stamp(4'107'542'399), "2100-02-28 23:59:59 UTC");
}

TEST(StartLog, EntryLayout) {
  EXPECT_TRUE(
      std::regex_match(std::string(long_version()), std::regex("1\\.0\\.0 \\([0-9a-f]{7}\\)")));
  // The revision differs from build to build, so the heading is made from long_version, whose
  // shape the pattern above has checked.
  const std::string head =
      "== 1970-01-01 00:00:00 UTC, Vandrel Pro " + std::string(long_version()) + ": Started\n";
  EXPECT_EQ(entry(0, "Started", {}), head + "\n");
  // Blanks at the end of a line go, the inner newline gets its own indent, and one empty line
  // closes the entry.
  EXPECT_EQ(entry(0, "Started", {"a\nb  ", "c\t"}), head + "   a\n   b\n   c\n\n");
}

TEST(StartLog, AppendsUntilTheLimitThenStartsAfresh) {
  struct Case {
    const char* name;
    std::size_t before, added;
    bool kept;
  };
  // The sums are 262,200, 262,144 and 300,010 against a limit of 262,144. Only a sum above the
  // limit drops the old content, and the new text is never cut.
  const Case cases[] = {
      {"past the limit: afresh", 262'100, 100, false},
      {"exactly the limit: appended", 262'000, 144, true},
      {"one entry longer than the limit: written whole", 10, 300'000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir t;
    const auto log = t.path / "Vandrel Pro" / "start.log";
    test::put_file(log, std::string(c.before, 'x'));
    const std::string text(c.added, 'y');
    ASSERT_TRUE(append_log(log, text).has_value());
    // Old and new content use different letters, so a file that was wrongly kept or wrongly
    // emptied shows at once.
    EXPECT_EQ(test::get_file(log), c.kept ? std::string(c.before, 'x') + text : text);
  }
}

TEST(StartLog, FirstAppendMakesTheFolder) {
  test::TempDir t;
  const auto log = t.path / "home" / "Vandrel Pro" / "start.log";
  ASSERT_TRUE(append_log(log, "one\n").has_value());
  // The second call finds the folder already there, which must not count as an error.
  ASSERT_TRUE(append_log(log, "two\n").has_value());
  EXPECT_EQ(test::get_file(log), "one\ntwo\n");
  // A file where the folder should be: the error comes back, nothing is thrown.
  test::put_file(t.path / "file", "");
  EXPECT_FALSE(append_log(t.path / "file" / "start.log", "x").has_value());
}

TEST(StartLog, CrashLines) {
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(panic_lines("(no words)", std::nullopt, "unnamed", false, std::nullopt),
            (Lines{"Panic: (no words)", "At: not known", "Thread: unnamed",
                   "Window: not open yet (it was starting)", "Graphics: not chosen yet"}));
  EXPECT_EQ(panic_lines("boom", "a.cpp:3:7", "main", true, Renderer{Renderer::glow}),
            (Lines{"Panic: boom", "At: a.cpp:3:7", "Thread: main", "Window: open (it was running)",
                   "Graphics: OpenGL (glow)"}));
}

TEST(StartLog, FailedStartTexts) {
  // The first error carries blanks and a newline to show that they are trimmed.
  const std::vector<Attempt> attempts{{Renderer{Renderer::glow}, "  no OpenGL 3\n"},
                                      {Renderer{Renderer::wgpu}, "isn't in this build"}};
  EXPECT_EQ(attempt_line(attempts[0]), "OpenGL (glow): no OpenGL 3");
  EXPECT_EQ(card_lines({}), Lines{"Graphics cards: none listed"});
  EXPECT_EQ(card_lines({"llvmpipe", "i915"}),
            (Lines{"Graphics card: llvmpipe", "Graphics card: i915"}));
  EXPECT_EQ(failure_lines(attempts, {"Graphics card: x"}, std::nullopt),
            (Lines{"OpenGL (glow): no OpenGL 3", "wgpu (wgpu): isn't in this build",
                   "Graphics card: x", "System: not known"}));
  // Without attempts or extra lines the system line still stands.
  EXPECT_EQ(failure_lines({}, {}, "Debian GNU/Linux 12 (bookworm)"),
            Lines{"System: Debian GNU/Linux 12 (bookworm)"});
}

TEST(StartLog, BoxTexts) {
  EXPECT_EQ(box_text("/h/Vandrel Pro/start.log", true, {}),
            "Vandrel Pro couldn't start its graphics on this PC.\n\nThe details are in:\n"
            "/h/Vandrel Pro/start.log\n\nSend that file to whoever set Vandrel Pro up.");
  // Two lines of 499 characters, each ending in a two-byte "é", and the newline between: the cut
  // keeps 800 characters, which are 801 bytes.
  const std::string long_error = std::string(483, 'e') + "\xc3\xa9";
  const std::vector<Attempt> attempts{{Renderer{Renderer::glow}, long_error},
                                      {Renderer{Renderer::glow}, long_error}};
  const std::string line = "OpenGL (glow): " + long_error;
  // The first line is 499 characters in 500 bytes and the newline adds one of each, so 300 plain
  // characters of the second line remain: 800 characters in 801 bytes.
  const std::string details = (line + "\n" + line).substr(0, 801);
  EXPECT_EQ(box_text("start.log", false, attempts),
            "Vandrel Pro couldn't start its graphics on this PC, and couldn't write the details "
            "to start.log.\n\n" +
                details + "\n\nTell whoever set Vandrel Pro up.");
}

TEST(StartState, TakePanicClearsIt) {
  set_panic("panicked: one");
  EXPECT_EQ(take_panic(), "panicked: one");
  // The first take must leave nothing behind, or one crash could be reported twice.
  EXPECT_EQ(take_panic(), std::nullopt);
}

}  // namespace
}  // namespace app::start
