// The layout begun before the job window: taken over, once, by the window that holds the job it
// lays out, without a run of the window's own; called off for a window whose job is another or
// was edited, and when another run is begun.
#include "grimsell/views/layout_ahead.hpp"

#include "grimsell/views/layout_runs_test_util.hpp"
#include "layout/parallel.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace grimsell {
namespace {

constexpr std::string_view house = "2026-06-22_whole-house";

// The snapshot a job window on the sample makes for its first run.
seams::LaidFrom snapshot_of(std::string_view stem) {
  const plan::Editor editor = test_samples::sample_editor(stem);
  return seams::LaidFrom{editor.plan, editor.solved.flights, editor.job.layout, editor.values()};
}

// What the run begun ahead and the test share, outliving either: the search waits for `go` or
// for being called off.
struct Gate {
  std::atomic<bool> go{false};
  std::atomic<bool> called_off{false};
  std::atomic<int> wakes{0};
};

// The whole house in a job window whose own runs the test holds.
struct Ahead : ::testing::Test, test_views::HeldRunsWindow {
  std::shared_ptr<Gate> gate = std::make_shared<Gate>();

  Ahead() {
    open_sample(house);
    hold_runs();
    v->ctx = [gate = gate] { gate->wakes.fetch_add(1); };
  }
  ~Ahead() override {
    gate->go.store(true);
    // Nothing is left for a later window of the same process.
    (void)seams::take_ahead(plan::Editor{}, 0, {});
  }
  // Begins the run, its search waiting for the gate or for being called off.
  void begin(seams::LaidFrom from, std::shared_ptr<Gate> on) {
    seams::lay_out_ahead(std::move(from), [on](const seams::LaidFrom& laid) {
      while (!on->go.load() && !layout::run::stopped()) std::this_thread::yield();
      if (layout::run::stopped()) on->called_off.store(true);
      return seams::job_rolls(laid);
    });
  }
  void begin(seams::LaidFrom from) { begin(std::move(from), gate); }
};

TEST_F(Ahead, TheWindowOnTheJobLaidOutTakesTheRunOnceAndShowsItsResult) {
  begin(snapshot_of(house));
  v->refresh_layout();
  EXPECT_TRUE(started.empty()) << "no run of the window's own";
  ASSERT_TRUE(v->layout_run);
  EXPECT_EQ(v->layout_run->revision, ed().revision);
  EXPECT_FALSE(v->layout);
  EXPECT_FALSE(seams::take_ahead(ed(), ed().revision, {})) << "taken once";

  gate->go.store(true);
  // The result, in after the window took the run, asks the window for its repaint.
  while (gate->wakes.load() == 0) std::this_thread::yield();
  v->refresh_layout();
  ASSERT_TRUE(v->layout);
  EXPECT_TRUE(v->layout_current());
  EXPECT_TRUE(v->laid_from->from.is(ed().plan, ed()));
  EXPECT_TRUE(started.empty());
  EXPECT_FALSE(gate->called_off.load());
}

TEST_F(Ahead, AWindowOnAnotherJobOrTheJobEditedCallsTheRunOffAndStartsItsOwn) {
  for (const bool edited : {false, true}) {
    SCOPED_TRACE(edited ? "the job edited" : "another job");
    gate = std::make_shared<Gate>();
    open_sample(house);
    hold_runs();
    started.clear();
    if (edited) {
      begin(snapshot_of(house));
      ASSERT_TRUE(ed().set_gap(true));
    } else {
      begin(snapshot_of("2026-11-09_two-floors"));
    }
    v->refresh_layout();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].second.plan, ed().plan);
    while (!gate->called_off.load()) std::this_thread::yield();
    EXPECT_FALSE(seams::take_ahead(ed(), ed().revision, {}));
  }
}

TEST_F(Ahead, BegunAgainTheFirstRunIsCalledOff) {
  const auto first = std::make_shared<Gate>();
  begin(snapshot_of("2026-11-09_two-floors"), first);
  begin(snapshot_of(house));
  while (!first->called_off.load()) std::this_thread::yield();
  v->refresh_layout();
  EXPECT_TRUE(started.empty()) << "the second is the window's job's";
  EXPECT_TRUE(v->layout_run);
  EXPECT_FALSE(gate->called_off.load());
}

}  // namespace
}  // namespace grimsell
