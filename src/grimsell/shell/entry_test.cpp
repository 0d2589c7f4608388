/*
 * Drives `run` and `applies` through fake callbacks that note their own names and keep the Launch,
 * so start-up decisions are checked without a window. The fixture points the home and jobs folders
 * into a temporary folder; each test then looks at the exit code, the callbacks' order, the error
 * text or the launched data. Several starts within one test share that folder, so what one start
 * or the test itself leaves on disk is seen by the next.
 */
#include "grimsell/shell/entry.hpp"

#include "app/shop.hpp"
#include "app/start_env.hpp"
#include "app/test_dir_test.hpp"
#include "app/view.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include <fmt/core.h>

namespace grimsell::entry {
namespace {

// The entry over fake calls, in a home and a jobs folder of its own.
struct EntryTest : ::testing::Test {
  app::test::TempDir t;
  // `start` only appends to this, so a test that compares it over several starts has to clear it
  // in between.
  std::vector<std::string> called;
  // Keeps the previous launch when a start ends before launching, so check the exit code before
  // reading it.
  std::optional<Launch> launched;
  std::string err;

  // Both are read while the fixture is constructed, which comes before SetUp replaces them.
  std::optional<std::string> home = app::start::env("HOME");
  std::optional<std::string> state = app::start::env("XDG_STATE_HOME");

  // With XDG_STATE_HOME unset, the state folder falls back to .local/state under the temporary
  // home, and the tests spell out paths that rely on it.
  void SetUp() override {
    ::setenv("HOME", t.path.c_str(), 1);
    ::unsetenv("XDG_STATE_HOME");
    ::setenv("VANDREL_JOBS", (t.path / "jobs").c_str(), 1);
  }
  // A variable that was absent before is unset again and not set to an empty string, as the two
  // can mean different things to whoever reads it next. VANDREL_RENDERER is dropped after every
  // test, so it can't steer the plan of a later one.
  void TearDown() override {
    for (const auto& [name, value] :
         {std::pair{"HOME", home}, std::pair{"XDG_STATE_HOME", state}}) {
      if (value) {
        ::setenv(name, value->c_str(), 1);
      } else {
        ::unsetenv(name);
      }
    }
    ::unsetenv("VANDREL_JOBS");
    ::unsetenv("VANDREL_RENDERER");
  }

  // Calls is filled by position: hook, single probe, check, launch; `build` keeps its default. The
  // check answers 4, a code `run` never makes itself, so seeing 4 proves the callback's result was
  // passed on.
  int start(const std::vector<std::string>& args) {
    const Calls calls{[&](const std::filesystem::path&, bool write_log) {
                        called.push_back(write_log ? "hook" : "hook without log");
                      },
                      [&](const std::string& name) {
                        called.push_back("probe one " + name);
                        return 2;
                      },
                      [&](const std::filesystem::path& graphics, const std::filesystem::path&) {
                        called.push_back("probe " + graphics.filename().string());
                        return 4;
                      },
                      [&](Launch l) {
                        called.push_back("launch");
                        launched = std::move(l);
                        return 0;
                      }};
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* stream = ::open_memstream(&text, &size);
    const int code = run(args, calls, stream);
    // open_memstream settles `text` and `size` only at a flush or a close, so the stream is closed
    // before they are read. The buffer is then the caller's to free.
    std::fclose(stream);
    err.assign(text, size);
    std::free(text);
    return code;
  }
};

TEST_F(EntryTest, WhatEachCommandLineLeadsTo) {
  const std::string usage = "usage: grimsell [--renderer dx12|glow|warp|wgpu] [<job.json>]\n";
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int code;
    std::vector<std::string> called;
    std::string err;
  };
  // The recorded calls show how far a start got. A bad option fails in read_args, before the hook,
  // and leaves the list empty; too many paths or a path that isn't UTF-8 fail after it and leave
  // "hook". In the last case the byte E9 opens a multi-byte sequence that the dot after it can't
  // continue.
  const Case cases[] = {
      {"nothing", {}, 0, {"hook", "launch"}, ""},
      {"a name missing: before the hook",
       {"--renderer"},
       2,
       {},
       "--renderer takes a name: dx12, glow, warp or wgpu\n"},
      {"the check's child",
       {"--probe-one", "metal"},
       2,
       {"hook without log", "probe one metal"},
       ""},
      {"the check", {"--probe-graphics"}, 4, {"hook", "probe graphics.txt"}, ""},
      {"two job paths", {"a.json", "b.json"}, 2, {"hook"}, usage},
      {"a job path that isn't text", {"caf\xe9.json"}, 2, {"hook"}, usage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    called.clear();
    EXPECT_EQ(start(c.args), c.code);
    EXPECT_EQ(called, c.called);
    EXPECT_EQ(err, c.err);
  }
}

TEST_F(EntryTest, WhatTheLaunchIsGiven) {
  const auto job = t.path / "smith.json";
  // The source path is relative, so the test has to run from a folder two levels below the one
  // that holds `job`.
  std::filesystem::copy_file("../../job/testdata/jobs/format4_smith_day3.json", job);
  ::setenv("VANDREL_RENDERER", "wgpu", 1);
  // The environment asks for wgpu and the command line for glow; glow coming first in the plan
  // shows that the command line wins.
  ASSERT_EQ(start({"--renderer=glow", job.string()}), 0);
  ASSERT_TRUE(launched);
  EXPECT_EQ(launched->options.title, "Vandrel Pro 2019-04-02_smith-3");
  EXPECT_EQ(launched->paths, std::vector<std::string>{job.string()});
  EXPECT_EQ(launched->plan.first, app::start::Renderer{app::start::Renderer::glow});
  EXPECT_TRUE(launched->plan.forced);
  EXPECT_EQ(launched->files.log, t.path / ".local/state/Vandrel Pro/start.log");
  EXPECT_EQ(launched->start.jobs, t.path / "jobs");
  EXPECT_TRUE(launched->start.named_by_env);
  EXPECT_EQ(launched->files.graphics, launched->start.own / "graphics.txt");
  ASSERT_TRUE(launched->start.job);
  EXPECT_EQ(launched->start.job->first, job.string());
  // No window file exists yet, so the size is the default and the position is left open.
  EXPECT_EQ(launched->options.inner, (ui::Vec{1500, 920}));
  EXPECT_FALSE(launched->options.position);

  // The shop's settings file is read before the window: nothing there yet, the defaults.
  ASSERT_TRUE(launched->start.shop);
  EXPECT_EQ(launched->start.shop->text_size, app::shop::TextSize::Normal);
  const std::filesystem::path settings = app::shop::shop_file(launched->start.own_jobs);
  // Written where `run` will look for it, so the second start has to pick up Large where the first
  // found no file and took Normal.
  ASSERT_TRUE(app::shop::save_text_size(settings, app::shop::TextSize::Large));
  ASSERT_EQ(start({job.string()}), 0);
  ASSERT_TRUE(launched->start.shop);
  EXPECT_EQ(launched->start.shop->text_size, app::shop::TextSize::Large);

  // A job that doesn't read keeps the plain title; the launch callback reports it.
  ASSERT_EQ(start({(t.path / "missing.json").string()}), 0);
  EXPECT_EQ(launched->options.title, "Vandrel Pro");
}

TEST_F(EntryTest, ASavedPlacementIsAppliedOnlyWhenItFits) {
  struct Case {
    std::uint32_t width, height, screen_width, screen_height;
    bool applied;
  };
  // The refused cases each break something different: 740 is under the least width of 760, 500 is
  // under the least height of 520, and 1600x1000 is larger than its screen. The last case fills
  // its screen exactly and is still applied.
  const Case cases[] = {
      {800, 600, 1440, 900, true},    {740, 600, 1440, 900, false}, {800, 500, 1440, 900, false},
      {1600, 1000, 1440, 900, false}, {1440, 900, 1440, 900, true},
  };
  for (const Case& c : cases) {
    const winplace::Place p{-5, 7, c.width, c.height, c.screen_width, c.screen_height, true};
    EXPECT_EQ(applies(p), c.applied) << c.width << "x" << c.height;
    // Made from the same state and jobs folders that `run` arrives at, so the file written here is
    // the one it loads. Each round overwrites the one before.
    const auto wf = winplace::window_file(t.path / ".local/state/Vandrel Pro", t.path / "jobs");
    app::test::put_file(
        wf.file, fmt::format("{{\"jobs_folder\": \"{}\", \"x\": -5, \"y\": 7, \"width\": {}, "
                             "\"height\": {}, \"maximized\": true, \"screen_width\": {}, "
                             "\"screen_height\": {}}}",
                             wf.jobs_folder, c.width, c.height, c.screen_width, c.screen_height));
    ASSERT_EQ(start({}), 0);
    // The saved placement is handed on even when it is refused; only the window options ignore it.
    EXPECT_EQ(launched->start.saved_place, p);
    EXPECT_EQ(launched->start.refused, !c.applied);
    EXPECT_EQ(launched->options.position.has_value(), c.applied);
    EXPECT_EQ(launched->options.maximized, c.applied);
    if (c.applied) {
      EXPECT_EQ(*launched->options.position, (ui::Vec{-5, 7}));
      EXPECT_EQ(launched->options.inner,
                (ui::Vec{static_cast<float>(c.width), static_cast<float>(c.height)}));
    }
  }
}

// An earlier build kept this computer's files in the home folder's "Vandrel Pro": they move to
// the state folder before the start reads them, so the window comes back where it was; a file
// that can't move is named in the start's note and still read from nowhere else.
TEST_F(EntryTest, TheEarlierLocalFolderIsCarriedOverBeforeItIsRead) {
  // The old file is named for the same jobs folder, so once moved it is the very file the start
  // looks up.
  const auto old_file = winplace::window_file(t.path / "Vandrel Pro", t.path / "jobs");
  const winplace::Place p{30, 40, 1000, 700, 1440, 900, false};
  app::test::put_file(old_file.file,
                      fmt::format("{{\"jobs_folder\": \"{}\", \"x\": 30, \"y\": 40, "
                                  "\"width\": 1000, \"height\": 700, \"maximized\": false, "
                                  "\"screen_width\": 1440, \"screen_height\": 900}}",
                                  old_file.jobs_folder));
  // A file the carry leaves where it is: it must still be there afterwards, and it must not bring
  // up a note.
  app::test::put_file(t.path / "Vandrel Pro/settings.json", "{}");
  ASSERT_EQ(start({}), 0);
  EXPECT_EQ(launched->start.saved_place, p);
  EXPECT_EQ(launched->start.window_file.file.parent_path(), t.path / ".local/state/Vandrel Pro");
  EXPECT_FALSE(std::filesystem::exists(old_file.file));
  EXPECT_TRUE(std::filesystem::exists(t.path / "Vandrel Pro/settings.json"));
  EXPECT_EQ(launched->start.note, std::nullopt);

  // A state folder that can't be made: the old files stay, and the start says where.
  std::filesystem::remove_all(t.path / ".local");
  // A plain file named .local stops any folder from being made beneath it. Unlike a permission
  // change, this also fails for a user who may write everywhere.
  app::test::put_file(t.path / ".local", "");
  app::test::put_file(t.path / "Vandrel Pro/desk.txt", "0123456789");
  ASSERT_EQ(start({}), 0);
  EXPECT_EQ(launched->start.note,
            fmt::format("This computer's Vandrel Pro files are still in {}: {} couldn't be made "
                        "(a file is where a folder goes).",
                        (t.path / "Vandrel Pro").string(),
                        (t.path / ".local/state/Vandrel Pro").string()));
  // A failed move must leave the old file whole, so its contents are compared and not just its
  // presence.
  EXPECT_EQ(app::test::get_file(t.path / "Vandrel Pro/desk.txt"), "0123456789");
}

}  // namespace
}  // namespace grimsell::entry
