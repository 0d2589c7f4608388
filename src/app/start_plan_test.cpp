/*
 * Pins the renderer plan's rules with small tables of input and wanted result. The tests go from
 * the pure choices (first renderer, next one after a failure, adapter) through the text forms
 * (attempts record, graphics.txt, wording) to a session that joins them on its first painted
 * frame. Builds are passed in as data, so rules about renderers the machine may lack are checked
 * without starting one. The graphics.txt and session tests work on disk, in temporary folders.
 */
#include "app/start_plan.hpp"

#include "app/test_dir_test.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

namespace app::start {
namespace {

constexpr Renderer dx12{Renderer::dx12}, glow{Renderer::glow}, warp{Renderer::warp},
    wgpu{Renderer::wgpu};
// A build that tries wgpu alone and paints through the GPU back end: every rule of the plan
// shows with it, where this build's single OpenGL renderer leaves most of them unused.
const Build gpu_build{{wgpu}, {dx12, warp, wgpu}, {glow, warp}, wgpu};
// Two renderers on the list and no fallbacks, so "take the next one" can be told from "nothing is
// left", which gpu_build's single entry can't show.
const Build two_build{{dx12, wgpu}, {dx12, wgpu}, {}, wgpu};

using Attempts = std::vector<Attempt>;
using Notes = std::vector<std::string>;

TEST(RendererPlan, PlanNamed) {
  struct Case {
    const char* name;
    const Build* build;
    std::optional<std::string> named;
    std::optional<NamedText> env;
    // No record means a fresh start, a record means a relaunch. A record that comes without a
    // named renderer is ignored, and the plan's own list then stays empty.
    std::optional<Attempts> tried;
    std::optional<Renderer> saved;
    Plan want;
  };
  const Attempts dx12_failed{{dx12, "no adapter"}};
  const Attempts wgpu_failed{{wgpu, "lost device"}};
  // A usable name given on a fresh start sets `forced`; a saved choice, or a relaunch's name still
  // left to try, doesn't. It is set as well when a relaunch has nothing left: gpu_build with wgpu
  // already failed gives wgpu, forced. A refused name leaves a note and the environment's name is
  // tried next. Notes quote the name untrimmed, hence the two spaces for " dx12".
  const Case cases[] = {
      {"fresh, nothing named", &gpu_build, {}, {}, {}, {}, Plan{{}, {}, false, wgpu}},
      {"named GLOW isn't in the build",
       &gpu_build,
       "GLOW",
       {},
       {},
       {},
       Plan{{}, {"--renderer GLOW: not in this build of Vandrel Pro."}, false, wgpu}},
      {"not a renderer, then the environment",
       &gpu_build,
       "opengl",
       NamedText{"wgpu", "VANDREL_RENDERER"},
       {},
       {},
       Plan{{}, {"--renderer opengl: not a renderer (dx12, glow, warp or wgpu)."}, true, wgpu}},
      {"a named dx12 is taken on a fresh start",
       &gpu_build,
       "dx12",
       {},
       {},
       wgpu,
       Plan{{}, {}, true, dx12}},
      {"blank names go to the saved renderer",
       &two_build,
       "  ",
       NamedText{"", "GRIMSELL_RENDERER"},
       {},
       wgpu,
       Plan{{}, {}, false, wgpu}},
      {"a saved renderer off the list is ignored",
       &gpu_build,
       {},
       {},
       {},
       dx12,
       Plan{{}, {}, false, wgpu}},
      {"attempts without a name are dropped",
       &gpu_build,
       {},
       {},
       dx12_failed,
       {},
       Plan{{}, {}, false, wgpu}},
      {"relaunch to an untried renderer",
       &gpu_build,
       "wgpu",
       {},
       dx12_failed,
       {},
       Plan{dx12_failed, {}, false, wgpu}},
      {"relaunch with nothing left",
       &gpu_build,
       "wgpu",
       {},
       wgpu_failed,
       {},
       Plan{wgpu_failed,
            {"--renderer wgpu came with the start's earlier tries, but isn't one left to try."},
            true,
            wgpu}},
      {"relaunch naming a tried one takes the next",
       &two_build,
       " dx12",
       {},
       dx12_failed,
       {},
       Plan{dx12_failed,
            {"--renderer  dx12 came with the start's earlier tries, but isn't one left to try."},
            false,
            wgpu}},
      // This build: the three others are named but not held.
      {"this build refuses wgpu",
       &this_build(),
       "wgpu",
       NamedText{"glow", "GRIMSELL_RENDERER"},
       {},
       {},
       Plan{{}, {"--renderer wgpu: not in this build of Vandrel Pro."}, true, glow}},
      {"this build, fresh", &this_build(), {}, {}, {}, {}, Plan{{}, {}, false, glow}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Whole plans are compared, so the wording and order of the notes count as much as the
    // renderer.
    EXPECT_EQ(plan_named(*c.build, c.named, c.env, c.tried, c.saved), c.want);
  }
}

TEST(RendererPlan, AfterAFailure) {
  // Both renderers are untried here, yet `stop` alone ends the search.
  EXPECT_EQ(after_failure(two_build, true, {}), std::nullopt);
  EXPECT_EQ(after_failure(two_build, false, {{dx12, "x"}}), wgpu);
  EXPECT_EQ(after_failure(two_build, false, {{dx12, "x"}, {wgpu, "y"}}), std::nullopt);
  EXPECT_EQ(after_failure(this_build(), false, {{glow, "x"}}), std::nullopt);
  // The saved wgpu is among the failed attempts, so it is to be forgotten; with nothing saved
  // there is nothing to forget.
  EXPECT_TRUE(forget_after(wgpu, {{dx12, "x"}, {wgpu, "y"}}));
  EXPECT_FALSE(forget_after(std::nullopt, {{wgpu, "y"}}));
  EXPECT_EQ(relaunch_args({"a.json"}, wgpu),
            (std::vector<std::string>{"--renderer", "wgpu", "a.json"}));
}

TEST(RendererPlan, AttemptsRecord) {
  EXPECT_EQ(encode_tried({{wgpu, "lost device"}}),
            "[{\"renderer\":\"wgpu\",\"error\":\"lost device\"}]");
  const Attempts two{{dx12, "no \"adapter\""}, {glow, "é"}};
  EXPECT_EQ(decode_tried(encode_tried(two)), two);
  struct Case {
    const char* text;
    std::optional<Attempts> want;
  };
  // An attempt may be a pair or an object, with its keys in either order and unknown ones ignored.
  // A name in capitals, a missing or repeated error or a short pair refuses the record. An empty
  // array is still a record, unlike no record at all.
  const Case cases[] = {
      {"[]", Attempts{}},
      {R"([["warp","slow"],{"error":"e","renderer":"glow","x":1}])",
       Attempts{{warp, "slow"}, {glow, "e"}}},
      {R"([{"renderer":"WGPU","error":"e"}])", std::nullopt},
      {R"([{"renderer":"wgpu"}])", std::nullopt},
      {R"([{"renderer":"wgpu","error":"a","error":"b"}])", std::nullopt},
      {R"([["wgpu"]])", std::nullopt},
      {R"({"renderer":"wgpu","error":"e"})", std::nullopt},
      {"not json", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(decode_tried(c.text), c.want) << c.text;
}

TEST(RendererPlan, GraphicsFile) {
  EXPECT_EQ(graphics_file("/own/jobs"), "/own/graphics.txt");
  EXPECT_EQ(graphics_file("jobs"), "graphics.txt");
  test::TempDir t;
  // Nothing here makes the folder "own", so save has to.
  const auto file = graphics_file(t.path / "own" / "jobs");
  ASSERT_TRUE(save(file, glow).has_value());
  EXPECT_EQ(test::get_file(file).substr(0, 5), "glow\n");
  EXPECT_EQ(load_saved(file), glow);
  struct Case {
    const char* text;
    std::optional<Renderer> want;
  };
  // The first line that is neither blank nor a comment decides, trimmed and whatever its case.
  // "metal" on that line ends the search, so the wgpu below it doesn't count. Bytes that aren't
  // UTF-8 read as nothing saved.
  const Case cases[] = {
      {"\n  \r\n# a comment\n  WGPU  \r\n", wgpu},
      {"# only\nmetal\nwgpu\n", std::nullopt},
      {"\xff\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    test::put_file(file, c.text);
    EXPECT_EQ(load_saved(file), c.want) << c.text;
  }
  ASSERT_TRUE(forget(file).has_value());
  EXPECT_TRUE(forget(file).has_value());  // already gone
  EXPECT_EQ(load_saved(file), std::nullopt);
}

TEST(RendererPlan, Pick) {
  // The fields are dx12, fits and rank: vulkan and no_surface each fail one condition despite the
  // best rank.
  const Candidate discrete{true, true, 0}, integrated{true, true, 1}, software{true, true, 4},
      vulkan{false, true, 0}, no_surface{true, false, 0};
  // The result is an index into the list. warp takes the software adapter even behind a discrete
  // one; dx12 takes the lowest rank, the first on a tie, and refuses software.
  EXPECT_EQ(pick(warp, {discrete, software}), 1u);
  EXPECT_EQ(pick(dx12, {integrated, discrete}), 1u);
  EXPECT_EQ(pick(dx12, {discrete, discrete}), 0u);
  EXPECT_EQ(pick(dx12, {vulkan, no_surface, software}), std::nullopt);
  EXPECT_EQ(pick(warp, {discrete}), std::nullopt);
}

TEST(RendererPlan, InUseWords) {
  // The card's name is trimmed, a blank one drops the "on" part, and warp's line leaves the card
  // out.
  EXPECT_EQ((InUse{" llvmpipe ", {}, glow}).line(), "Graphics: OpenGL on llvmpipe.");
  EXPECT_EQ((InUse{"  ", {}, glow}).line(), "Graphics: OpenGL.");
  EXPECT_EQ((InUse{"x", {}, warp}).line(),
            "Graphics: Software (WARP), Windows' own. Slower than a graphics card.");
  EXPECT_TRUE((InUse{{}, {}, glow}).shown());
  EXPECT_FALSE((InUse{{}, {}, wgpu}).shown());
  EXPECT_TRUE((InUse{{}, {}, glow}).fell_back(gpu_build));
  EXPECT_FALSE((InUse{{}, {}, glow}).fell_back(this_build()));
}

TEST(RendererPlan, SessionSettlesOnTheFirstPaintedFrame) {
  struct Case {
    const char* name;
    bool forced;
    std::optional<Renderer> saved;
    Attempts tried;
    // Written unless the start was forced or the saved renderer is already the one in use, glow.
    // Logged only after failed attempts.
    bool written, logged;
  };
  const Case cases[] = {
      {"nothing saved", false, {}, {}, true, false},
      {"saved the same", false, glow, {}, false, false},
      {"saved another", false, wgpu, {}, true, false},
      {"forced", true, {}, {}, false, false},
      {"after failures", false, wgpu, {{wgpu, " lost device\n"}}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir t;
    const auto file = t.path / "graphics.txt";
    const auto log = t.path / "start.log";
    Session s{c.tried, log, InUse{"llvmpipe", file, glow}, c.forced, false, c.saved};
    EXPECT_TRUE(s.frame(0));
    // Frame 0 is only beginning, so a start that dies while painting it leaves no renderer
    // remembered.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(s.frame(1));
    EXPECT_TRUE(started());
    EXPECT_EQ(std::filesystem::exists(file), c.written);
    EXPECT_EQ(std::filesystem::exists(log), c.logged);
    if (c.logged) {
      const std::string text = test::get_file(log);
      // Searched for, not compared whole, because other text comes before the colon. The attempt's
      // error loses its outer space and line break, which keeps it on one line.
      EXPECT_NE(text.find(": Started with OpenGL\n   wgpu (wgpu): lost device\n   Graphics: "
                          "OpenGL on llvmpipe.\n   Process: " +
                          std::to_string(::getpid()) + "\n\n"),
                std::string::npos)
          << text;
    }
    // Settled once: later frames change nothing.
    std::filesystem::remove(file);
    // The file was removed just above so that a second write would show.
    EXPECT_FALSE(s.frame(2));
    EXPECT_FALSE(std::filesystem::exists(file));
  }
}

}  // namespace
}  // namespace app::start
