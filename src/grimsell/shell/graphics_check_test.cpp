// The graphics check over real child processes: small system programs stand in for a child that
// fails, stays silent or never ends, and the program itself is the real child.
#include "grimsell/shell/graphics.hpp"

#include "app/start_env.hpp"
#include "app/test_dir_test.hpp"

#include <gtest/gtest.h>

namespace grimsell::graphics {
namespace {

using Strings = std::vector<std::string>;

Strings environment_with(const std::filesystem::path& home, bool display) {
  Strings env{"HOME=" + home.string(), "PATH=/usr/bin:/bin"};
  if (display)
    for (const char* name : {"DISPLAY", "XAUTHORITY"})
      if (const auto v = app::start::env(name)) env.push_back(std::string(name) + "=" + *v);
  return env;
}

TEST(GraphicsCheck, WhatAChildsEndingMeans) {
  app::test::TempDir t;
  const std::string long_name(3000, 'x');
  struct Case {
    const char* name;
    std::filesystem::path exe;
    Strings args;
    std::optional<std::string> card;  // passed with this adapter
    std::string error;                // else failed with this
  };
  const Case cases[] = {
      {"names its adapter", "/bin/echo", {"  llvmpipe (LLVM 15)  "}, "llvmpipe (LLVM 15)", ""},
      {"passes without a name", "/bin/true", {}, std::nullopt, ""},
      {"fails without a word", "/bin/false", {}, {}, "it stopped (exit code 1) without a word"},
      {"fails with words",
       GRIMSELL_EXE,
       {"--probe-one", "metal"},
       {},
       "not a renderer: metal (exit code 2)"},
      {"only the last 1,500 characters",
       GRIMSELL_EXE,
       {"--probe-one", long_name},
       {},
       std::string(1500, 'x') + " (exit code 2)"},
      {"can't start",
       t.path / "missing",
       {},
       {},
       "the check couldn't start: No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Checked got = check_child(c.exe, c.args, environment_with(t.path, false));
    if (c.error.empty()) {
      ASSERT_TRUE(got.ran.has_value()) << got.ran.error();
      EXPECT_EQ(got.card, c.card);
    } else {
      ASSERT_FALSE(got.ran.has_value());
      EXPECT_EQ(got.ran.error(), c.error);
    }
  }
}

TEST(GraphicsCheck, AChildThatNeverEndsIsKilled) {
  app::test::TempDir t;
  const Checked got = check_child("/bin/sleep", {"60"}, environment_with(t.path, false));
  ASSERT_FALSE(got.ran.has_value());
  EXPECT_EQ(got.ran.error(), "it didn't open a window and paint within 5 s");
}

TEST(GraphicsCheck, TheOutcomeIsRecorded) {
  app::test::TempDir t;
  const auto graphics = t.path / "graphics.txt";
  const auto log = t.path / "start.log";
  EXPECT_EQ(record_check(Checked{{}, "llvmpipe"}, graphics, log), 0);
  EXPECT_EQ(app::test::get_file(graphics).substr(0, 5), "glow\n");
  EXPECT_NE(app::test::get_file(log).find(
                ": Graphics check: glow starts\n   Graphics: OpenGL on llvmpipe.\n\n"),
            std::string::npos);
  std::filesystem::remove(log);
  EXPECT_EQ(record_check(Checked{std::unexpected(std::string("no OpenGL 3")), {}}, graphics, log),
            4);
  EXPECT_FALSE(std::filesystem::exists(graphics));
  const std::string text = app::test::get_file(log);
  EXPECT_NE(text.find(": Graphics check: none started\n   OpenGL (glow): no OpenGL 3\n   System: "),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(": Graphics cards the kernel lists\n"), std::string::npos);
}

// The whole check as the program runs it, on the test display when there is one.
TEST(GraphicsCheck, TheProgramChecksItsOwnGraphics) {
  if (!app::start::env("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  app::test::TempDir t;
  const auto graphics = t.path / "Documents" / "Vandrel Pro" / "graphics.txt";
  const Checked child =
      check_child(GRIMSELL_EXE, {"--probe-one", "glow"}, environment_with(t.path, true));
  ASSERT_TRUE(child.ran.has_value()) << child.ran.error();
  EXPECT_TRUE(child.card.has_value());

  const Checked passed =
      check_child(GRIMSELL_EXE, {"--probe-graphics"}, environment_with(t.path, true));
  ASSERT_TRUE(passed.ran.has_value()) << passed.ran.error();
  EXPECT_EQ(app::test::get_file(graphics).substr(0, 5), "glow\n");

  const Checked failed =
      check_child(GRIMSELL_EXE, {"--probe-graphics"}, environment_with(t.path, false));
  ASSERT_FALSE(failed.ran.has_value());
  EXPECT_EQ(failed.ran.error(), "it stopped (exit code 4) without a word");
  EXPECT_FALSE(std::filesystem::exists(graphics));
}

}  // namespace
}  // namespace grimsell::graphics
