// The graphics check over real child processes: small system programs stand in for a child that
// fails, stays silent or never ends, and the program itself is the real child.
#include "grimsell/shell/graphics.hpp"

#include "app/start_env.hpp"
#include "app/test_dir_test.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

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

// How a program run to its end ended: its exit code (-1 when it didn't exit) and its error output.
struct Ended {
  int code = -1;
  std::string err;
};

// Runs the program until it ends, however long a busy machine takes: unlike `check_child`, whose
// 5 s belong to the check being tested, a test waits for its child and leaves a hang to its own
// time limit.
Ended run_to_end(const std::filesystem::path& exe, const Strings& args, const Strings& env,
                 const std::filesystem::path& folder) {
  const std::filesystem::path err = folder / "err.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  const int rc = spawn_program(exe, args, env, &actions, pid);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return {};
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, app::test::get_file(err)};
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

  // The check as the user starts it, which runs its own child within its 5 s.
  const Ended passed =
      run_to_end(GRIMSELL_EXE, {"--probe-graphics"}, environment_with(t.path, true), t.path);
  EXPECT_EQ(passed.code, 0) << passed.err;
  EXPECT_EQ(app::test::get_file(graphics).substr(0, 5), "glow\n");

  const Ended failed =
      run_to_end(GRIMSELL_EXE, {"--probe-graphics"}, environment_with(t.path, false), t.path);
  EXPECT_EQ(failed.code, 4);
  EXPECT_EQ(failed.err, "");
  EXPECT_FALSE(std::filesystem::exists(graphics));
}

}  // namespace
}  // namespace grimsell::graphics
