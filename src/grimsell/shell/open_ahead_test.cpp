// Opening a job from the home screen with the reading and solving on the opener's worker: the
// window it builds is the one the inline opening builds, the home screen keeps drawing while the
// worker runs, a file that won't open reads as before, and two asks open one window. The worker
// holds its requests, so a test runs them between frames itself: nothing hangs on a thread.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include "grimsell/shell/open_ahead.hpp"
#include "grimsell/shell/shell_test_util.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

namespace grimsell::shell {
namespace {

using testing::Line;
using testing::line_of;
using testing::missing_products;

// A measured room whose numbers don't add up: the job opens with the solver's sentences.
constexpr std::string_view unsolvable_job =
    R"({"format": 6, "case": "2026-01-01_bell", "turn": 0, "sections": [{"id": "A",)"
    R"( "origins": [{"id": "o"}], "marks": [{"id": "a", "value": "10'0", "origin": "o",)"
    R"( "axis": "x"}, {"id": "b", "value": "8'0", "origin": "o", "axis": "y"}],)"
    R"( "rooms": [{"name": "Den", "corners": [{"x": "o", "y": "o"}, {"x": "a", "y": "o"},)"
    R"( {"x": "a", "y": "b"}, {"x": "q", "y": "b"}]}]}]})";

// What a job window shows of the opening: the job, its plan, what it first says.
struct Shown {
  fs::path path;
  std::optional<std::string> bytes;
  std::optional<job::Job> job;
  std::optional<plan::Plan> plan;
  std::vector<std::string> problems;
  std::optional<Line> line;
  bool quote = false;
  std::optional<std::string> home_line;
  friend bool operator==(const Shown&, const Shown&) = default;
};

struct OpenAheadTest : testing::ShellFixture {
  OpenAheadTest() : ShellFixture("open-ahead") {
    map_keys();
    make_shell();
  }

  // The shell's opener from now on: held (the test runs each request) or inline.
  void opener(WorkRuns runs) { shell->open_ahead = std::make_unique<OpenAhead>(runs); }

  fs::path job(const std::string& name, std::string_view text) {
    const auto p = jobs() / name;
    write(p, text);
    return p;
  }

  Shown shown() const {
    Shown out;
    out.home_line = shell->message;
    if (!shell->viewer) return out;
    const Viewer& v = *shell->viewer;
    out.path = v.top.path;
    out.bytes = v.opened_bytes;
    if (v.editor) {
      out.job = v.editor->job;
      out.plan = v.editor->plan;
    }
    out.problems = v.problems;
    out.line = line_of(v);
    out.quote = v.quote_view();
    return out;
  }

  // Back on the home screen with a home line, as a test case begins.
  void home_with(const std::optional<std::string>& note, bool keep) {
    shell->home_again();
    shell->message = note;
    shell->keep_note = keep;
  }
};

TEST_F(OpenAheadTest, TheWorkersOpeningBuildsTheWindowTheInlineOneBuilds) {
  const struct {
    std::string name;
    std::string text;
    std::optional<std::string> note;
    bool keep;
  } cases[] = {
      {"main.json", read(put_job(jobs(), "main")), std::nullopt, false},
      {"house.json", read(put_job(jobs(), "house", "2026-06-22_whole-house")), "A note.", false},
      {"cole.json", missing_products(4), "1 other file skipped: one at a time.", true},
      {"cole3.json", missing_products(3), "A note.", false},
      {"bell.json", std::string(unsolvable_job), std::nullopt, false},
      {"gone.json", {}, "Earlier note.", true},
      {"broken.json", "{\"format\": 6, ", std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path p = c.name == "gone.json" ? jobs() / c.name : job(c.name, c.text);
    // The inline opening, as the home screen's ask ran it before it had a worker.
    home_with(c.note, c.keep);
    if (auto opened = shell->open_as(p, std::nullopt, false); !opened) {
      shell->home_again();
      shell->message = fmt::format("{} won't open. {}", p.filename().string(), opened.error());
    }
    const Shown inline_shown = shown();
    const Screen inline_screen = shell->screen;

    opener(WorkRuns::Held);
    home_with(c.note, c.keep);
    shell->go(services::Go::open(p));
    EXPECT_EQ(shell->screen, Screen::Home);
    EXPECT_EQ(shell->viewer, nullptr);
    EXPECT_FALSE(shell->keep_note) << "taken when asked";
    ASSERT_TRUE(shell->open_ahead->work.run_held());
    frame();
    EXPECT_EQ(shell->screen, inline_screen);
    EXPECT_EQ(shown(), inline_shown);
  }
}

TEST_F(OpenAheadTest, TheHomeScreenDrawsAndAsksNoFramesWhileTheJobIsPrepared) {
  opener(WorkRuns::Held);
  const fs::path p = put_job(jobs(), "2026-01-05_main");
  shell->list();
  shell->selected = p;
  frame();
  feed_key(ui::Key::Enter);
  frame();
  ASSERT_TRUE(shell->open_ahead->work.held()) << "the Enter key asked for the opening";
  const auto idle_frames = [&] {
    window.repaints.clear();
    for (int i = 0; i < 3; ++i) {
      frame();
      EXPECT_EQ(shell->screen, Screen::Home);
      EXPECT_TRUE(find(ui::Role::MenuItem, "File") || find("File")) << "the home screen is drawn";
    }
    return window.repaints;
  };
  const std::vector<double> waiting = idle_frames();
  // The idle home screen's own asks (its folder poll), no more: the worker wakes the window.
  shell->open_ahead->drop();
  EXPECT_EQ(waiting, idle_frames()) << "no frames asked while the worker runs";
  shell->go(services::Go::open(p));
  EXPECT_EQ(*window.wakes, 0);
  ASSERT_TRUE(shell->open_ahead->work.run_held());
  EXPECT_EQ(*window.wakes, 1) << "the worker wakes the window once it is done";
  frame();
  ASSERT_EQ(shell->screen, Screen::Job);
  EXPECT_EQ(shell->viewer->top.path, p);
}

TEST_F(OpenAheadTest, AFileThatWontOpenSaysSoOnTheHomeLine) {
  opener(WorkRuns::Held);
  shell->message = "Earlier note.";
  shell->go(services::Go::open(jobs() / "gone.json"));
  EXPECT_EQ(shell->message, "Earlier note.");
  ASSERT_TRUE(shell->open_ahead->work.run_held());
  frame();
  EXPECT_EQ(shell->screen, Screen::Home);
  EXPECT_EQ(shell->viewer, nullptr);
  EXPECT_EQ(shell->message, "gone.json won't open. The file isn't there any more.");
}

TEST_F(OpenAheadTest, OfTwoAsksOnlyTheLastOpensAWindow) {
  const fs::path a = job("ames.json", missing_products(0));
  const fs::path b = job("cole.json", missing_products(1));
  const struct {
    const char* name;
    // What happens to the first ask before the second is asked.
    bool first_ran;
  } cases[] = {{"the first still waits", false}, {"the first is done, not taken", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    opener(WorkRuns::Held);
    shell->home_again();
    shell->go(services::Go::open(a));
    if (c.first_ran) {
      ASSERT_TRUE(shell->open_ahead->work.run_held());
    } else {
      frame();
      EXPECT_EQ(shell->screen, Screen::Home);
    }
    shell->go(services::Go::open(b));
    ASSERT_TRUE(shell->open_ahead->work.run_held());
    EXPECT_FALSE(shell->open_ahead->work.run_held()) << "one request left to run";
    frame();
    ASSERT_EQ(shell->screen, Screen::Job);
    EXPECT_EQ(shell->viewer->top.path, b);
    const Viewer* opened = shell->viewer.get();
    frame();
    EXPECT_EQ(shell->viewer.get(), opened) << "no later window replaces it";
  }
}

// The home screen's customer edit written into a job file while that job is read for its window:
// the window opens from the file as written, with the new customer, and saves with no "saved
// somewhere else". Before or after the worker read the file, the answer is the same.
TEST_F(OpenAheadTest, ACustomerSavedWhileTheJobIsReadOpensInItsWindow) {
  for (const bool read_first : {false, true}) {
    SCOPED_TRACE(read_first ? "the worker read the file first" : "the worker still waits");
    const fs::path p = job("jones.json", missing_products(0));
    const job::Customer was{};
    opener(WorkRuns::Held);
    shell->home_again();
    shell->go(services::Go::open(p));
    if (read_first) {
      ASSERT_TRUE(shell->open_ahead->work.run_held());
    }
    shell->customer_act(home::CustomerAction::Edit, p, was);
    ASSERT_TRUE(shell->customer_edit);
    shell->customer_edit->second.text(customer::Field::last) = "Brown";
    shell->customer_act(home::CustomerAction::Done, p, was);
    const std::string written = read(p);
    ASSERT_NE(written.find("Brown"), std::string::npos);
    while (shell->open_ahead->work.run_held()) {}
    frame();
    ASSERT_EQ(shell->screen, Screen::Job);
    Viewer& v = *shell->viewer;
    EXPECT_EQ(v.opened_bytes, written);
    ASSERT_TRUE(v.editor);
    ASSERT_TRUE(v.editor->job.customer);
    EXPECT_EQ(job::Customer::last(*v.editor->job.customer), "Brown");
    v.save_how(SaveHow::Save);
    EXPECT_FALSE(v.differs);
  }
}

TEST_F(OpenAheadTest, AnInlineOpeningDropsTheOneOnItsWay) {
  const fs::path a = job("ames.json", missing_products(0));
  const struct {
    fs::path later;
    bool opens;
  } cases[] = {{job("cole.json", missing_products(1)), true}, {jobs() / "gone.json", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.later.filename().string());
    opener(WorkRuns::Held);
    shell->home_again();
    shell->go(services::Go::open(a));
    ASSERT_TRUE(shell->open_ahead->work.run_held());
    EXPECT_EQ(shell->open_as(c.later, std::nullopt, false).has_value(), c.opens);
    frame();
    frame();
    EXPECT_EQ(shell->screen, c.opens ? Screen::Job : Screen::Home);
    EXPECT_EQ(shell->viewer ? std::optional(shell->viewer->top.path) : std::nullopt,
              c.opens ? std::optional(c.later) : std::nullopt);
  }
}

TEST_F(OpenAheadTest, TheBoxesADroppedJobClosesComeBackOnlyWhenItWontOpen) {
  const BinNote note{"Not every file is in the Trash", {"a line"}};
  const struct {
    const char* name;
    std::string text;
    bool deleting;
  } cases[] = {
      {"broken.json", "{ not a job", true},
      {"broken2.json", "{ not a job", false},
      {"cole.json", missing_products(0), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path p = job(c.name, c.text);
    opener(WorkRuns::Held);
    shell->home_again();
    shell->deleting.reset();
    shell->bin_note.reset();
    if (c.deleting) shell->deleting = home::Deleting{jobs() / "x.json"};
    if (!c.deleting) shell->bin_note = note;
    shell->take_files({p});
    frame();
    EXPECT_FALSE(shell->deleting || shell->bin_note) << "closed while the job is read";
    ASSERT_TRUE(shell->open_ahead->work.run_held());
    frame();
    const bool opens = c.text != "{ not a job";
    EXPECT_EQ(shell->screen, opens ? Screen::Job : Screen::Home);
    EXPECT_EQ(shell->deleting.has_value(), !opens && c.deleting);
    EXPECT_EQ(shell->bin_note.has_value(), !opens && !c.deleting);
  }
}

// A dropped file's boxes are the user's own unanswered questions: a later ask that replaces its
// reading takes them over, so they come back if neither file opens, whether the later one is read
// on the worker or inline.
TEST_F(OpenAheadTest, TheBoxesADroppedJobClosedComeBackWhenTheAskReplacingItWontOpenEither) {
  const fs::path broken = job("broken.json", "{ not a job");
  const fs::path good = job("cole.json", missing_products(0));
  const struct {
    const char* name;
    fs::path later;
    bool inline_open;
  } cases[] = {
      {"a later file that won't open", jobs() / "gone.json", false},
      {"a later file that opens", good, false},
      {"a later inline opening that fails", jobs() / "gone.json", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    opener(WorkRuns::Held);
    shell->home_again();
    shell->bin_note.reset();
    shell->deleting = home::Deleting{jobs() / "x.json"};
    shell->take_files({broken});
    frame();
    ASSERT_FALSE(shell->deleting) << "closed while the job is read";
    if (c.inline_open) {
      EXPECT_FALSE(shell->open_as(c.later, std::nullopt, false));
    } else {
      shell->go(services::Go::open(c.later));
      ASSERT_TRUE(shell->open_ahead->work.run_held());
    }
    frame();
    frame();
    const bool opens = c.later == good;
    EXPECT_EQ(shell->screen, opens ? Screen::Job : Screen::Home);
    EXPECT_EQ(shell->deleting.has_value(), !opens) << "the box back only when nothing opened";
  }
}

// The new-job form asked for while a clicked job is still being read is what the user wants now:
// the job's reading is dropped rather than opening a window over the form.
TEST_F(OpenAheadTest, TheNewJobFormAskedWhileAJobIsReadStaysOpen) {
  const fs::path a = job("ames.json", missing_products(0));
  for (const bool ran : {false, true}) {
    SCOPED_TRACE(ran ? "read before the form" : "read after the form");
    opener(WorkRuns::Held);
    shell->home_again();
    shell->form.reset();
    shell->go(services::Go::open(a));
    if (ran) {
      ASSERT_TRUE(shell->open_ahead->work.run_held());
    }
    shell->new_form();
    ASSERT_TRUE(shell->form);
    if (!ran) shell->open_ahead->work.run_held();
    frame();
    frame();
    EXPECT_EQ(shell->screen, Screen::Home);
    EXPECT_EQ(shell->viewer, nullptr);
    EXPECT_TRUE(shell->form) << "the form stays open";
  }
}

}  // namespace
}  // namespace grimsell::shell
