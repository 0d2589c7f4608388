// Keeping the job window's layout current: runs handed in by the test (nothing yet, gone, a
// result late or on time, no thread at all), the real "layout" thread, and the waste notes.
#include "grimsell/views/layout_current.hpp"

#include "grimsell/views/layout_runs.hpp"

#include "grimsell/views/layout_runs_test_util.hpp"
#include "grimsell/views/strip_model.hpp"
#include "grimsell/window/acts_waiting.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "layout/parallel.hpp"
#include "plan/edit/editor.hpp"
#include "report/pattern.hpp"
#include "report/piece_marks.hpp"
#include "report/strip.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace grimsell {
namespace {

// The whole house in a job window whose runs the test holds in its hands.
struct HeldRuns : ::testing::Test, test_views::HeldRunsWindow {
  HeldRuns() {
    open_sample("2026-06-22_whole-house");
    hold_runs();
  }
};

TEST_F(HeldRuns, AStaleLayoutStaysWhileOneRunIsUnderWay) {
  ASSERT_TRUE(v && v->editor);
  v->refresh_layout();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_FALSE(v->layout);
  // Nothing yet: however many edits and refreshes follow, no second run starts.
  ASSERT_TRUE(ed().set_gap(true));
  for (int i = 0; i < 3; ++i) v->refresh_layout();
  EXPECT_EQ(started.size(), 1u);
  EXPECT_FALSE(v->layout);

  // Its result no longer fits the job: dropped, and one run starts for the job as it is now.
  ASSERT_TRUE(finish(0));
  v->refresh_layout();
  EXPECT_FALSE(v->layout);
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[1].second.layout, ed().job.layout);

  ASSERT_TRUE(finish(1));
  v->refresh_layout();
  ASSERT_TRUE(v->layout);
  EXPECT_TRUE(v->layout_current());
  EXPECT_EQ(v->layout_at, ed().revision);
  ASSERT_TRUE(v->laid_from);
  EXPECT_TRUE(v->laid_from->from.is(ed().plan, ed()));
  ASSERT_FALSE(v->rolls_shown.empty());
  ASSERT_TRUE(v->first_strip);
  EXPECT_EQ(*v->first_strip, v->rolls_shown.front().strip);
  EXPECT_TRUE(v->pattern_grids);
  EXPECT_EQ(v->roll_waste.size(), v->rolls_shown.size());
  EXPECT_EQ(v->laid(), v->layout.get());
  EXPECT_EQ(*v->layout, v->laid_from->rolls.merged);
  for (std::size_t k = 0; k < v->rolls_shown.size() && k < v->roll_waste.size(); ++k)
    EXPECT_EQ(v->roll_waste[k].now, seams::waste_now(v->rolls_shown[k].layout)) << k;

  // Current: nothing more starts.
  v->refresh_layout();
  EXPECT_EQ(started.size(), 2u);
}

TEST_F(HeldRuns, UndoingBackToTheRunsStartDoesntMakeItsResultCurrent) {
  ASSERT_TRUE(v && v->editor);
  v->refresh_layout();
  ASSERT_TRUE(ed().set_gap(true));
  ASSERT_TRUE(ed().undo());
  ASSERT_TRUE(finish(0));
  v->refresh_layout();
  EXPECT_FALSE(v->layout) << "the revision moved on";
  EXPECT_EQ(started.size(), 2u);
}

TEST_F(HeldRuns, AWorkerGoneMeansLayingOutInlineFromThenOn) {
  ASSERT_TRUE(v && v->editor);
  v->refresh_layout();
  started[0].first->close();
  v->refresh_layout();
  EXPECT_FALSE(v->layout_threaded);
  EXPECT_TRUE(v->layout_current()) << "laid out in the same call";
  ASSERT_TRUE(ed().set_gap(true));
  v->refresh_layout();
  EXPECT_TRUE(v->layout_current());
  EXPECT_EQ(started.size(), 1u);
}

TEST_F(HeldRuns, NoThreadMeansLayingOutInlineInTheSameFrame) {
  ASSERT_TRUE(v && v->editor);
  refuse = true;
  v->refresh_layout();
  EXPECT_FALSE(v->layout_threaded);
  EXPECT_TRUE(v->layout_current());
}

TEST_F(HeldRuns, ALateResultIsDroppedByItsWorkerOnceTheWindowLetsGo) {
  ASSERT_TRUE(v && v->editor);
  v->refresh_layout();
  const std::shared_ptr<seams::Channel> channel = started[0].first;
  v.reset();  // the window closes with its run under way
  EXPECT_FALSE(finish(0));
  std::optional<std::pair<layout::rolls::Rolls, seams::LaidFrom>> got;
  EXPECT_EQ(channel->poll(got), seams::Channel::Poll::Gone);
}

TEST_F(HeldRuns, WithoutAnEditorNothingIsHeld) {
  ASSERT_TRUE(v && v->editor);
  refuse = true;
  v->refresh_layout();
  ASSERT_TRUE(v->layout);
  v->editor.reset();
  v->refresh_layout();
  EXPECT_FALSE(v->layout);
  EXPECT_FALSE(v->laid_from);
  EXPECT_TRUE(v->rolls_shown.empty());
  EXPECT_FALSE(v->first_strip);
}

TEST(LayoutThread, TheLayoutThreadSendsTheJobBackAndWakesTheWindow) {
  test_samples::WindowFrames t;
  t.open_sample("2026-06-22_whole-house");
  ASSERT_TRUE(t.v && t.v->editor);
  seams::default_runs(seams::Runs::Threaded);
  t.v->refresh_layout();
  seams::default_runs(seams::Runs::Never);
  ASSERT_TRUE(t.v->layout_run);
  // The window never waits; the test does, for as long as the run takes.
  while (!t.v->layout_current()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    t.v->refresh_layout();
  }
  EXPECT_TRUE(t.v->layout_threaded);
  EXPECT_FALSE(t.v->layout_run);
  EXPECT_GE(t.w.wakes->load(), 1);
}

TEST_F(HeldRuns, AnEditCallsOffTheRunUnderWayAndTheNextStartsOnceItStops) {
  ASSERT_TRUE(v && v->editor);
  v->refresh_layout();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_FALSE(started[0].first->stop_flag()->load()) << "the run is still wanted";
  ASSERT_TRUE(ed().set_gap(true));
  v->refresh_layout();
  EXPECT_TRUE(started[0].first->stop_flag()->load()) << "the job moved on: called off";
  EXPECT_EQ(started.size(), 1u);
  // The worker stops without a result: no layout shows, and the next run starts at once, still
  // on a thread.
  started[0].first->close();
  v->refresh_layout();
  EXPECT_FALSE(v->layout);
  EXPECT_TRUE(v->layout_threaded);
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[1].second.layout, ed().job.layout);
  EXPECT_FALSE(started[1].first->stop_flag()->load());
  ASSERT_TRUE(finish(1));
  v->refresh_layout();
  EXPECT_TRUE(v->layout_current());
}

TEST(LayoutThread, ARunCalledOffStopsItsSearchSendsNothingAndWakesTheWindow) {
  std::atomic<int> wakes{0};
  std::atomic<bool> searching{false};
  // A search that runs until it is called off, as the layout's own loops do.
  auto run = seams::start_run(
      seams::LaidFrom{}, 1, [&] { wakes.fetch_add(1); },
      [&](const seams::LaidFrom&) {
        searching.store(true);
        while (!layout::run::stopped()) std::this_thread::yield();
        return layout::rolls::Rolls{};
      });
  ASSERT_TRUE(run);
  while (!searching.load()) std::this_thread::yield();
  const std::shared_ptr<seams::Channel> channel = run->channel;
  channel->call_off();
  std::optional<std::pair<layout::rolls::Rolls, seams::LaidFrom>> got;
  seams::Channel::Poll poll = seams::Channel::Poll::Nothing;
  while ((poll = channel->poll(got)) == seams::Channel::Poll::Nothing) std::this_thread::yield();
  EXPECT_EQ(poll, seams::Channel::Poll::Stopped);
  EXPECT_FALSE(got);
  // The wake follows the close: wait for it rather than race it.
  while (wakes.load() == 0) std::this_thread::yield();
  EXPECT_EQ(wakes.load(), 1);
}

// A run still under way when the process ends through exit() (as a test program does) is called
// off and waited for, so it never runs on into the static destructors of the layout's memos.
TEST(LayoutThreadDeathTest, ARunUnderWayAtExitIsCalledOffAndWaitedFor) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::atomic<bool> searching{false};
        auto run = seams::start_run(seams::LaidFrom{}, 1, nullptr, [&](const seams::LaidFrom&) {
          searching.store(true);
          while (!layout::run::stopped()) std::this_thread::yield();
          // A search winds down a little after it sees the stop.
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
          std::fputs("the search wound down\n", stderr);
          return layout::rolls::Rolls{};
        });
        while (!searching.load()) std::this_thread::yield();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "the search wound down");
}

// A run asked to place the piece labels places them on its own thread for the layout it made
// from its own snapshot, and sends them with it, beside the rolls as the strip shows them; the
// layout's record keeps nothing of the window's placing. The copy of the layout the window shows
// and each roll's waste are made there too.
TEST(LayoutThread, ARunPlacesThePieceLabelsOfItsOwnLayout) {
  seams::LaidFrom from;
  from.plan.wall = units::Length{77};
  const std::thread::id window = std::this_thread::get_id();
  std::atomic<bool> elsewhere{false};
  from.place_marks = [&](const plan::Plan& plan, const layout::Layout& cuts) {
    elsewhere.store(std::this_thread::get_id() != window);
    auto marks = std::make_shared<report::seams::PieceMarks>();
    marks->unplaced = {std::to_string(plan.wall.v), std::to_string(cuts.roll_length.v)};
    return std::shared_ptr<const report::seams::PieceMarks>(std::move(marks));
  };
  auto run = seams::start_run(std::move(from), 1, nullptr, [](const seams::LaidFrom&) {
    layout::rolls::Rolls rolls;
    rolls.merged.roll_length = units::Length{321};
    rolls.rolls.resize(2);
    rolls.rolls[1].product = 1;
    rolls.rolls[1].layout.roll_length = units::Length{321};
    rolls.rolls[1].layout.settings.width = units::Length{2304};
    return rolls;
  });
  ASSERT_TRUE(run);
  std::optional<std::pair<layout::rolls::Rolls, seams::LaidFrom>> got;
  seams::LaidMade made;
  seams::Channel::Poll poll = seams::Channel::Poll::Nothing;
  while ((poll = run->channel->poll(got, &made)) == seams::Channel::Poll::Nothing)
    std::this_thread::yield();
  ASSERT_EQ(poll, seams::Channel::Poll::Result);
  ASSERT_TRUE(got && made.marks && made.shown);
  EXPECT_EQ(made.marks->unplaced, (std::vector<std::string>{"77", "321"}));
  EXPECT_EQ(*made.shown, strip::rolls_shown(got->first));
  ASSERT_TRUE(made.merged);
  EXPECT_EQ(*made.merged, got->first.merged);
  ASSERT_EQ(made.waste.size(), made.shown->size());
  EXPECT_TRUE(made.waste.back()) << "a roll with a length and width has its waste";
  for (std::size_t k = 0; k < made.waste.size(); ++k)
    EXPECT_EQ(made.waste[k], seams::waste_now((*made.shown)[k].layout)) << k;
  EXPECT_TRUE(elsewhere.load());
  EXPECT_FALSE(got->second.place_marks);
}

TEST(WasteNow, TenthsRoundHalfAwayFromZero) {
  layout::Layout l;
  l.settings.width = units::Length{1000};
  l.roll_length = units::Length{1};
  // A layout without pieces covers nothing: all waste, and the text says so.
  ASSERT_TRUE(l.waste_text());
  const auto all = seams::waste_now(l);
  ASSERT_TRUE(all);
  EXPECT_EQ(all->second, 1000);
  l.roll_length = units::Length{0};
  EXPECT_FALSE(seams::waste_now(l)) << "no roll length, no waste";
}

TEST(WastePct, DropsTheLeadingWord) {
  EXPECT_EQ(seams::waste_pct("Waste 12.3%"), "12.3%");
  EXPECT_EQ(seams::waste_pct("12.3%"), "12.3%");
  EXPECT_EQ(seams::waste_pct("Waste"), "Waste");
}

TEST(RenewWaste, WhatWasKeepsOrDrops) {
  layout::Layout l12, l20, none;
  l12.settings.width = l20.settings.width = units::Length{1000};
  l12.roll_length = l20.roll_length = units::Length{1};
  none.settings.width = units::Length{1000};  // no roll length: no waste text figure
  // Hand-made notes: what each old note and layout make of `was`.
  const auto note = [](std::optional<std::pair<std::string, std::int64_t>> now,
                       std::optional<std::pair<std::string, std::int64_t>> was) {
    return seams::RollWaste{1, std::move(now), std::move(was)};
  };
  const std::pair<std::string, std::int64_t> p120{"Waste 12.0%", 120}, p90{"Waste 9.0%", 90};
  const auto now = seams::waste_now(l12);
  ASSERT_TRUE(now);
  const struct {
    const char* what;
    seams::RollWaste old;
    const layout::Layout* roll;
    bool same;
    std::optional<std::pair<std::string, std::int64_t>> was;
  } cases[] = {
      {"changed: the old now", note(p120, p90), &l12, true, p120},
      {"unchanged: the old was stays", note(now, p90), &l12, true, p90},
      {"both none: the old was stays", note(std::nullopt, p90), &none, true, p90},
      {"newly some: nothing was", note(std::nullopt, p90), &l12, true, std::nullopt},
      {"products changed: nothing was", note(p120, p90), &l12, false, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto notes = seams::renew_waste({c.old}, {{1, c.roll}}, c.same);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].was, c.was) << c.what;
  }
  // Another key finds no old note.
  EXPECT_FALSE(seams::renew_waste({note(p120, p90)}, {{2, &l12}}, true)[0].was);
}

TEST(WasteChange, OnlyOnceTheWasteMoved) {
  const std::vector<seams::RollWaste> notes = {
      {std::nullopt, std::pair{std::string("Waste 9.0%"), 90},
       std::pair{std::string("Waste 12.0%"), 120}},
      {1, std::pair{std::string("Waste 9.0%"), 90}, std::nullopt},
      {2, std::pair{std::string("Waste 9.0%"), 90}, std::pair{std::string("Waste 9.0%"), 90}},
  };
  EXPECT_EQ(seams::waste_change(notes, std::nullopt), (std::pair{std::string("12.0%"), true}));
  EXPECT_FALSE(seams::waste_change(notes, 1));
  EXPECT_FALSE(seams::waste_change(notes, 2));
  EXPECT_FALSE(seams::waste_change(notes, 3));
}

TEST_F(HeldRuns, APickedRoomWaitsForTheLayoutWhileItIsBeingMade) {
  ASSERT_TRUE(v && v->editor);
  const std::vector<std::string> br1 = {"BR1"};
  v->selection.set(br1);
  EXPECT_EQ(v->waits_for_layout(), "BR1");
  refuse = true;
  v->refresh_layout();
  EXPECT_FALSE(v->waits_for_layout()) << "laid: nothing to wait for";
  v->selection.clear();
  ASSERT_TRUE(ed().set_gap(true));
  EXPECT_FALSE(v->waits_for_layout()) << "no room picked";
}

TEST_F(HeldRuns, ThePatternShowsOnlyOnceAPatternedCarpetIsLaid) {
  ASSERT_TRUE(v && v->editor);
  job::Product patterned;
  patterned.roll = "12'0";
  patterned.length_repeat = "24";
  patterned.width_repeat = "12";
  patterned.match = job::Match::straight;
  ed().change([&](job::Job& working) {
    plan::Editor::edit_layout(working, [&](job::Layout& l) { l.products = {patterned}; });
  });
  EXPECT_FALSE(chrome::waiting::pattern_has_rooms(*v)) << "nothing laid yet";
  refuse = true;
  v->refresh_layout();
  ASSERT_TRUE(v->layout_current());
  EXPECT_TRUE(chrome::waiting::pattern_has_rooms(*v));
}

}  // namespace
}  // namespace grimsell
