/*
 * Checks how a failed graphics start is logged, retried with another renderer or given up, with no
 * window opened and no process started. In LaunchTest, start() builds the launch and go() runs it
 * through launch() with hooks that answer from the fixture's fields; the spawn hook writes back
 * into spawned, and err takes what was printed. The log and the saved choice live in a temporary
 * folder, so a test that loops over cases has to clear or rewrite them itself. The last test calls
 * run() directly, with a lambda as the window.
 */
#include "grimsell/shell/graphics.hpp"

#include "app/crash.hpp"
#include "app/test_dir_test.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace grimsell::graphics {
namespace {

using app::start::Attempt;
using app::start::Renderer;
using Strings = std::vector<std::string>;

constexpr Renderer glow{Renderer::glow}, wgpu{Renderer::wgpu};
// A build whose first choice this machine can't paint, with OpenGL after it.
const app::start::Build two_build{{wgpu, glow}, {wgpu, glow}, {glow}, wgpu};

// The launch over a fake window run and a fake spawner.
struct LaunchTest : ::testing::Test {
  app::test::TempDir t;
  Ran result;
  bool painted = false;
  // The arguments and environment of a relaunch. It stays empty when nothing was spawned and also
  // when spawn_refusal is set, as the hook returns the refusal first.
  std::optional<std::pair<Strings, Strings>> spawned;
  std::optional<std::string> spawn_refusal;
  std::string err;

  // In the plans passed here the second member holds the notes to log, the third says the renderer
  // was forced and the fourth is the renderer to run.
  entry::Launch start(app::start::Plan plan, std::optional<Renderer> saved = std::nullopt) {
    entry::Launch l;
    l.plan = std::move(plan);
    l.paths = {"a.json"};
    l.files =
        graphics::Files{t.path / "graphics.txt", t.path / "start.log", {{"EXTRA", "1"}}, saved};
    return l;
  }
  int go(entry::Launch l, const app::start::Build& build) {
    Launcher launcher;
    launcher.build = &build;
    launcher.run = [&](const entry::Launch&) { return result; };
    launcher.spawn = [&](const Strings& args,
                         const Strings& env) -> std::expected<void, std::string> {
      if (spawn_refusal) return std::unexpected(*spawn_refusal);
      spawned = {args, env};
      return {};
    };
    // Of these only HOME=/h is expected to reach a relaunched program: the old renderer and tried
    // variables are dropped under both prefixes.
    launcher.environment = [] {
      return Strings{"HOME=/h", "VANDREL_RENDERER=wgpu", "GRIMSELL_RENDERER=x", "GRIMSELL_TRIED=[]",
                     "VANDREL_TRIED=old"};
    };
    launcher.system = [] { return std::optional<std::string>("Debian GNU/Linux 12 (bookworm)"); };
    launcher.cards = [] { return Strings{"card0 (i915)"}; };
    launcher.started = [&] { return painted; };
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* stream = ::open_memstream(&text, &size);
    const int code = launch(std::move(l), launcher, stream);
    // The stream is closed before text and size are read, because open_memstream settles them only
    // on a flush or close. The buffer is then this function's to free.
    std::fclose(stream);
    err.assign(text, size);
    std::free(text);
    return code;
  }
  // The messages of the log's entries, in order.
  Strings messages() const {
    Strings out;
    std::istringstream in(app::test::get_file(t.path / "start.log"));
    std::string line;
    // An entry's head line ends in "): " and its message, so the 3 skips that mark and "...):
    // Stopped" gives "Stopped".
    while (std::getline(in, line))
      if (line.starts_with("== ")) out.push_back(line.substr(line.find("): ") + 3));
    return out;
  }
  std::string log_text() const { return app::test::get_file(t.path / "start.log"); }
};

TEST_F(LaunchTest, ANormalCloseLogsNothing) {
  EXPECT_EQ(go(start({{}, {}, false, glow}), app::start::this_build()), 0);
  EXPECT_FALSE(std::filesystem::exists(t.path / "start.log"));
}

TEST_F(LaunchTest, NotesAreLoggedBeforeTheWindowRuns) {
  EXPECT_EQ(go(start({{}, {"--renderer wgpu: not in this build of Vandrel Pro."}, false, glow}),
               app::start::this_build()),
            0);
  EXPECT_EQ(messages(), Strings{"Graphics asked for that it can't use"});
  EXPECT_NE(log_text().find("\n   --renderer wgpu: not in this build of Vandrel Pro.\n"),
            std::string::npos);
}

TEST_F(LaunchTest, AFailureAfterPaintingIsNotRetried) {
  struct Case {
    std::string error;
    Strings messages;
  };
  const Case cases[] = {
      {"the context was lost", {"Stopped"}},
      {"panicked at a.cpp:1:2: boom", {}},  // the crash path logged it already
  };
  for (const Case& c : cases) {
    // Each case starts with no log, or messages() would also return the entries of the case
    // before.
    std::filesystem::remove(t.path / "start.log");
    painted = true;
    result = std::unexpected(c.error);
    // two_build still has wgpu to try after glow, so painted is what holds the relaunch back here.
    EXPECT_EQ(go(start({{}, {}, false, glow}), two_build), 1);
    EXPECT_EQ(err, c.error + "\n");
    EXPECT_EQ(messages(), c.messages);
    EXPECT_FALSE(spawned);
  }
}

TEST_F(LaunchTest, AFailureBeforePaintingStartsTheNextRenderer) {
  result = std::unexpected(std::string("no adapter"));
  // The result is 0 although the window failed, since the relaunched program carries on from here.
  EXPECT_EQ(go(start({{}, {}, false, wgpu}), two_build), 0);
  ASSERT_TRUE(spawned);
  EXPECT_EQ(spawned->first, (Strings{"--renderer", "glow", "a.json"}));
  EXPECT_EQ(spawned->second,
            (Strings{"HOME=/h", "VANDREL_TRIED=[{\"renderer\":\"wgpu\",\"error\":\"no adapter\"}]",
                     "EXTRA=1"}));
  EXPECT_EQ(messages(), Strings{"wgpu didn't start"});
  EXPECT_NE(log_text().find("   wgpu (wgpu): no adapter\n   Trying OpenGL (glow) next.\n"),
            std::string::npos);
}

TEST_F(LaunchTest, GivingUp) {
  struct Case {
    const char* name;
    const app::start::Build* build;
    bool forced;
    std::optional<std::string> spawn_refusal;
    std::optional<Renderer> saved;
    bool forgotten;
    std::string lines;
  };
  // The saved choice is forgotten in the first case, where it is the glow that failed. It stays in
  // the second, where wgpu was saved and glow was forced, and in the third, where nothing was
  // passed as saved.
  const Case cases[] = {
      {"nothing left",
       &app::start::this_build(),
       false,
       {},
       glow,
       true,
       "   OpenGL (glow): no OpenGL 3\n   System: Debian GNU/Linux 12 (bookworm)\n"},
      {"forced",
       &two_build,
       true,
       {},
       wgpu,
       false,
       "   OpenGL (glow): no OpenGL 3\n   System: Debian GNU/Linux 12 (bookworm)\n"},
      {"the relaunch couldn't start",
       &two_build,
       false,
       "No such file or directory",
       {},
       false,
       "   OpenGL (glow): no OpenGL 3\n   Vandrel Pro couldn't start itself again with wgpu: No "
       "such file or directory\n   System: Debian GNU/Linux 12 (bookworm)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(t.path / "start.log");
    // Written again for each case, since the first one ends with the file removed.
    app::test::put_file(t.path / "graphics.txt", "glow\n");
    spawn_refusal = c.spawn_refusal;
    result = std::unexpected(std::string("no OpenGL 3"));
    EXPECT_EQ(go(start({{}, {}, c.forced, glow}, c.saved), *c.build), 1);
    EXPECT_FALSE(spawned);
    EXPECT_EQ(messages(),
              (Strings{"Couldn't start its graphics", "Graphics cards the kernel lists"}));
    EXPECT_NE(log_text().find(c.lines), std::string::npos) << log_text();
    EXPECT_NE(log_text().find("   Graphics card: card0 (i915)\n"), std::string::npos);
    EXPECT_EQ(std::filesystem::exists(t.path / "graphics.txt"), !c.forgotten);
  }
}

TEST(GraphicsRun, RefusesWhatThisBuildDoesntPaint) {
  bool opened = false;
  const auto window = [&]() -> Ran {
    opened = true;
    return {};
  };
  EXPECT_EQ(run(wgpu, window),
            Ran(std::unexpected(std::string("wgpu isn't in this build of Vandrel Pro."))));
  EXPECT_EQ(run(Renderer{Renderer::dx12}, window).error(),
            "Direct3D 12 isn't in this build of Vandrel Pro.");
  EXPECT_FALSE(opened);
  EXPECT_TRUE(run(glow, window).has_value());
  EXPECT_TRUE(opened);
  // A failed check inside the window comes back as its crash text.
  const Ran crashed = run(glow, []() -> Ran { app::start::fail("lost the frame"); });
  ASSERT_FALSE(crashed);
  EXPECT_TRUE(crashed.error().starts_with("panicked at ")) << crashed.error();
  EXPECT_TRUE(crashed.error().ends_with(": lost the frame"));
}

}  // namespace
}  // namespace grimsell::graphics
