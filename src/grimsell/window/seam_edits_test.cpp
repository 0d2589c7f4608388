// Turning a room's carpet, moving its seams and cutting its fills, on the real editor over the
// whole house: each edit one named undo step, the words it says, the commands that wait for a
// layout still being made, and the Seams view's keys.
#include "grimsell/views/seam_edits.hpp"

#include "grimsell/views/layout_current.hpp"
#include "grimsell/views/layout_runs_test_util.hpp"
#include "grimsell/views/strip_model.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "layout/edits.hpp"
#include "layout/records.hpp"
#include "plan/edit/editor.hpp"
#include "report/piece_marks.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grimsell {
namespace {

job::Axis other(job::Axis a) { return a == job::Axis::x ? job::Axis::y : job::Axis::x; }

// The whole house in a job window whose layout runs the test holds; `refuse` lays out inline.
struct SeamEdits : ::testing::Test, test_views::HeldRunsWindow {
  SeamEdits() {
    open_sample("2026-06-22_whole-house");
    hold_runs();
  }
  // Laid out at once, with `room` picked.
  void laid_with(const std::string& room) {
    refuse = true;
    v->refresh_layout();
    ASSERT_TRUE(v->layout_current());
    v->selection.set(std::vector<std::string>{room});
  }
  // In the Seams view with `room` picked, its first layout run finished and stored by a frame.
  void shown_with(const std::string& room) {
    ASSERT_TRUE(v && v->editor);
    v->selection.set(std::vector<std::string>{room});
    v->view.plan = window::PlanView::Seams;
    frame();
    ASSERT_EQ(started.size(), 1u);
    ASSERT_TRUE(finish(0));
    frame();
  }
  const job::RoomLayout* entry(const std::string& room) {
    return ed().job.layout ? ed().job.layout->room(room) : nullptr;
  }
  std::string last_step() { return ed().undo_steps.empty() ? "" : ed().undo_steps.back().name; }
  // The whole-inch usable width the room's seams wrap by.
  std::int64_t width(const std::string& room) {
    const layout::Layout* roll = v->seam_roll(room);
    return roll ? roll->settings.usable().v / 16 * 16 : 192;
  }
  // Holds an explicit zero shift, so that shifts start from 0 rather than the drawn start.
  void zero_held(const std::string& room) {
    ed().shift_seams(room, units::Length{0}, v->layout->room(room)->way, true, false);
    ASSERT_EQ(v->shift_from(room), (std::pair<std::int64_t, bool>{0, false}));
  }
};

TEST_F(SeamEdits, FlippingTwiceGoesBackToTheLayoutsOwnWayAndDropsTheEntry) {
  ASSERT_TRUE(v && v->editor);
  laid_with("BR1");
  const job::Axis best = v->layout->room("BR1")->best;
  v->seams_act(SeamsAsk{SeamsAsk::Flip{}});
  ASSERT_EQ(ed().undo_steps.size(), 1u);
  EXPECT_EQ(last_step(), "flip lay on " + ed().room_word("BR1"));
  ASSERT_TRUE(entry("BR1"));
  EXPECT_EQ(entry("BR1")->lay, other(best));
  v->refresh_layout();
  v->flip_lay();
  EXPECT_EQ(ed().undo_steps.size(), 2u);
  EXPECT_FALSE(entry("BR1")) << "nothing else held: the entry goes";
}

TEST_F(SeamEdits, ResetAndFlipSayWhatTheyNeed) {
  ASSERT_TRUE(v && v->editor);
  laid_with("BR1");
  v->seams_act(SeamsAsk{SeamsAsk::Reset{}});
  EXPECT_TRUE(ed().undo_steps.empty()) << "nothing held: no step";

  v->seams_act(SeamsAsk{SeamsAsk::Fill{0, 2}});
  v->seams_act(SeamsAsk{SeamsAsk::Flip{}});
  ASSERT_EQ(ed().undo_steps.size(), 2u);
  v->seams_act(SeamsAsk{SeamsAsk::Reset{}});
  ASSERT_EQ(ed().undo_steps.size(), 3u);
  EXPECT_EQ(last_step(), "reset lay on " + ed().room_word("BR1"));
  EXPECT_FALSE(entry("BR1"));

  v->selection.clear();
  v->message.reset();
  v->seams_act(SeamsAsk{SeamsAsk::Flip{}});
  EXPECT_EQ(v->message, "Pick a room first, to turn its carpet.");
  v->seams_act(SeamsAsk{SeamsAsk::Shift{16}});
  v->seams_act(SeamsAsk{SeamsAsk::Fill{0, 2}});
  EXPECT_EQ(ed().undo_steps.size(), 3u) << "no room: nothing happens";
  EXPECT_TRUE(v->seam_waits.empty()) << "the layout is current: nothing to wait for";
}

TEST_F(SeamEdits, ShiftsWrapByTheUsableWidthKeepingTheSumsSign) {
  ASSERT_TRUE(v && v->editor);
  laid_with("BR1");
  const std::int64_t w = width("BR1");
  ASSERT_GT(w, 208);
  zero_held("BR1");
  const std::size_t steps = ed().undo_steps.size();
  struct Case {
    std::int64_t by;
    std::optional<std::string> shift;  // held after the step, from a held 0
  };
  const Case cases[] = {
      {-16, units::Length{-16}.fmt_sheet()},  // negative, not the width less an inch
      {208, units::Length{208}.fmt_sheet()},
      {w + 32, units::Length{32}.fmt_sheet()},
      {-w - 16, units::Length{-16}.fmt_sheet()},
  };
  for (const Case& c : cases) {
    zero_held("BR1");
    v->seams_act(SeamsAsk{SeamsAsk::Shift{c.by}});
    ASSERT_TRUE(entry("BR1")) << c.by;
    EXPECT_EQ(entry("BR1")->shift, c.shift) << c.by;
    EXPECT_EQ(last_step(), "shift seams in " + ed().room_word("BR1")) << c.by;
  }
  EXPECT_GT(ed().undo_steps.size(), steps);

  // A whole width from a held 0 holds no shift; the way it was laid stays held.
  zero_held("BR1");
  v->shift_room("BR1", w);
  ASSERT_TRUE(entry("BR1"));
  EXPECT_FALSE(entry("BR1")->shift);
  EXPECT_EQ(entry("BR1")->lay, v->layout->room("BR1")->way);

  // With no roll shown the seams wrap at a foot.
  zero_held("BR1");
  v->rolls_shown.clear();
  v->shift_room("BR1", 208);
  EXPECT_EQ(entry("BR1")->shift, units::Length{16}.fmt_sheet());
}

TEST_F(SeamEdits, BackToZeroFromANonZeroDrawnStartHoldsAnExplicitZero) {
  ASSERT_TRUE(v && v->editor);
  laid_with("BR1");
  // BR1 laid with its seams 3 inches over, then its hold taken away: the layout on show still
  // draws them there.
  ed().shift_seams("BR1", units::Length{48}, v->layout->room("BR1")->way, false, false);
  v->refresh_layout();
  ASSERT_TRUE(ed().reset_lay("BR1"));
  ASSERT_FALSE(entry("BR1"));
  ASSERT_EQ(v->shift_from("BR1"), (std::pair<std::int64_t, bool>{48, true}));
  v->seams_act(SeamsAsk{SeamsAsk::Shift{-48}});
  EXPECT_EQ(last_step(), "shift seams in " + ed().room_word("BR1"));
  ASSERT_TRUE(entry("BR1"));
  EXPECT_EQ(entry("BR1")->shift, "0'0") << "an absent shift would lay it from its drawn start";
  ASSERT_EQ(v->seam_moves.size(), 1u);
  EXPECT_EQ(v->seam_moves[0], (std::pair<std::string, std::int64_t>{"BR1", 48}));
}

TEST_F(SeamEdits, StairsAreNeitherTurnedNorShifted) {
  ASSERT_TRUE(v && v->editor);
  laid_with("BR1");
  std::string flight;
  for (const layout::RoomLay& r : v->layout->rooms)
    if (r.why == layout::Why::Stairs) flight = r.room;
  ASSERT_FALSE(flight.empty()) << "the whole house has stairs";
  const char* says =
      "Stairs are cut down the steps: no turning, no seams to move. Split them between steps "
      "below.";
  v->flip_room(flight);
  EXPECT_EQ(v->message, says);
  v->message.reset();
  v->shift_room(flight, 16);
  EXPECT_EQ(v->message, says);
  EXPECT_TRUE(ed().undo_steps.empty());
  v->flip_room("no such room");
  v->shift_room("no such room", 16);
  EXPECT_TRUE(ed().undo_steps.empty());
}

TEST_F(SeamEdits, FillEditsReplaceTheirPieceAndStayInPieceOrder) {
  ASSERT_TRUE(v && v->editor);
  laid_with("BR1");
  v->set_fill("BR1", 3, 2, {units::Length{480}});
  v->seams_act(SeamsAsk{SeamsAsk::Fill{1, 2}});
  v->set_fill("BR1", 3, 3, {});
  ASSERT_EQ(ed().undo_steps.size(), 3u);
  EXPECT_EQ(last_step(), "fill pieces in " + ed().room_word("BR1"));
  ASSERT_TRUE(entry("BR1"));
  const std::vector<job::FillEdit> want = {{1, 2, {}}, {3, 3, {}}};
  EXPECT_EQ(entry("BR1")->fills, want);
  EXPECT_EQ(entry("BR1")->lay, v->layout->room("BR1")->way) << "held with the way it was made on";
}

TEST_F(SeamEdits, AKeyAlongTheStripWayMovesNothing) {
  ASSERT_TRUE(v && v->editor);
  laid_with("BR1");
  zero_held("BR1");
  const std::size_t steps = ed().undo_steps.size();
  const job::Axis way = v->layout->room("BR1")->way;
  v->seam_nudge({{16, way}, {192, way}});
  EXPECT_EQ(ed().undo_steps.size(), steps);
  v->seam_nudge({{-16, other(way)}, {16, way}, {192, other(way)}});
  ASSERT_EQ(ed().undo_steps.size(), steps + 1) << "the keys across the way, summed: one step";
  EXPECT_EQ(entry("BR1")->shift, units::Length{176}.fmt_sheet());
}

TEST_F(SeamEdits, CommandsAskedWhileTheRoomIsBeingLaidRunOnceItIsStored) {
  ASSERT_TRUE(v && v->editor);
  v->selection.set(std::vector<std::string>{"BR1"});
  v->refresh_layout();
  ASSERT_EQ(started.size(), 1u);
  ASSERT_FALSE(v->layout);
  v->flip_lay();
  v->seam_nudge({{16, job::Axis::x}, {32, job::Axis::y}});
  ASSERT_EQ(v->seam_waits.size(), 3u);
  EXPECT_TRUE(ed().undo_steps.empty());
  EXPECT_FALSE(v->message);

  ASSERT_TRUE(finish(0));
  const job::Axis best = [&] {
    v->refresh_layout();
    return v->layout->room("BR1")->best;
  }();
  EXPECT_TRUE(v->seam_waits.empty());
  // The flip, then the one key across the new way.
  ASSERT_EQ(ed().undo_steps.size(), 2u);
  EXPECT_EQ(ed().undo_steps[0].name, "flip lay on " + ed().room_word("BR1"));
  EXPECT_EQ(ed().undo_steps[1].name, "shift seams in " + ed().room_word("BR1"));
  ASSERT_TRUE(entry("BR1"));
  EXPECT_EQ(entry("BR1")->lay, other(best));
  v->refresh_layout();
  ASSERT_EQ(started.size(), 2u) << "the steps start the next run";
  ASSERT_TRUE(finish(1));
  v->refresh_layout();
  EXPECT_EQ(ed().undo_steps.size(), 2u) << "carried out once";
}

TEST_F(SeamEdits, SeamKeysInTheSeamsView) {
  ASSERT_TRUE(v && v->editor);
  laid_with("BR1");
  zero_held("BR1");
  v->view.plan = window::PlanView::Seams;
  frame();
  const std::size_t steps = ed().undo_steps.size();
  const job::Axis way = v->layout->room("BR1")->way;
  // Along the way nothing moves; across it an inch, with Shift a foot.
  const ui::Key along = way == job::Axis::x ? ui::Key::Right : ui::Key::Down;
  const ui::Key back = way == job::Axis::x ? ui::Key::Up : ui::Key::Left;
  const ui::Key on = way == job::Axis::x ? ui::Key::Down : ui::Key::Right;
  press(along, ui::alt);
  EXPECT_EQ(ed().undo_steps.size(), steps);
  press(back, ui::alt);
  ASSERT_EQ(ed().undo_steps.size(), steps + 1);
  EXPECT_EQ(entry("BR1")->shift, units::Length{-16}.fmt_sheet());
  press(on, ui::alt | ui::shift);
  EXPECT_EQ(entry("BR1")->shift, units::Length{176}.fmt_sheet());
  // L turns the carpet.
  v->refresh_layout();
  press(ui::Key::L);
  EXPECT_EQ(last_step(), "flip lay on " + ed().room_word("BR1"));
  EXPECT_EQ(entry("BR1")->lay, other(way));
}

// A seam moved leaves the plan as it was: its drawing stays, and so do the pieces' labels until
// the layout made with the move is in; a change to the plan draws it again.
TEST_F(SeamEdits, ASeamShiftDrawsNothingOfThePlanAgainAndPlacesThePiecesForItsLayout) {
  shown_with("BR1");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(v->layout_current());
  ASSERT_TRUE(v->canvas_caches.base && v->canvas_caches.pieces);
  const BaseKey drawn = v->canvas_caches.base->key;
  const auto placed = v->canvas_caches.pieces->value;

  v->seams_act(SeamsAsk{SeamsAsk::Shift{16}});
  ASSERT_EQ(last_step(), "shift seams in " + ed().room_word("BR1"));
  frame();
  ASSERT_FALSE(v->layout_current());
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(v->canvas_caches.base->key, drawn);
  EXPECT_EQ(v->canvas_caches.pieces->value, placed) << "the faded layout's pieces are the same";

  ASSERT_TRUE(finish(1));
  frame();
  ASSERT_TRUE(v->layout_current());
  EXPECT_EQ(v->canvas_caches.base->key, drawn);
  EXPECT_NE(v->canvas_caches.pieces->value, placed) << "the new layout's pieces are placed";

  ASSERT_TRUE(ed().set_room_carpet("BR2", false));
  frame();
  EXPECT_NE(v->canvas_caches.base->key, drawn);
}

// The run that makes the layout after a seam shift also places its pieces' labels, off the
// window's thread: the frame that stores the layout takes them, and they are the very labels the
// canvas places itself.
TEST_F(SeamEdits, TheLabelsPlacedWithTheLayoutAreTheOnesTheCanvasPlaces) {
  shown_with("BR1");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(v->layout_current() && v->canvas_caches.pieces);

  v->seams_act(SeamsAsk{SeamsAsk::Shift{16}});
  frame();
  ASSERT_EQ(started.size(), 2u);
  const auto ahead = finish_placed(1);
  ASSERT_TRUE(ahead) << "the run was asked to place the labels";
  frame();
  ASSERT_TRUE(v->layout_current());
  EXPECT_EQ(v->canvas_caches.pieces->value, ahead) << "the labels placed ahead are taken";
  EXPECT_FALSE(v->canvas_caches.pieces_ahead);

  v->canvas_caches.pieces.reset();
  frame();
  ASSERT_TRUE(v->canvas_caches.pieces);
  EXPECT_NE(v->canvas_caches.pieces->value, ahead);
  EXPECT_EQ(*v->canvas_caches.pieces->value, *ahead) << "placed again, the same labels";
}

// Labels placed ahead are never shown for anything but their own layout at their own zoom: a run
// gone stale sends its labels with its layout and both are dropped, and labels for a layout
// that arrives after the user zoomed are placed again.
TEST_F(SeamEdits, LabelsPlacedAheadShowOnlyWithTheirLayoutAndZoom) {
  ASSERT_TRUE(v && v->editor);
  v->selection.set(std::vector<std::string>{"BR1"});
  v->view.plan = window::PlanView::Seams;
  frame();
  ASSERT_TRUE(finish(0));
  frame();
  ASSERT_TRUE(v->layout_current());
  const auto none = std::make_shared<const report::seams::PieceMarks>();

  v->seams_act(SeamsAsk{SeamsAsk::Shift{16}});
  frame();
  v->seams_act(SeamsAsk{SeamsAsk::Shift{16}});
  frame();
  ASSERT_EQ(started.size(), 2u);
  ASSERT_TRUE(finish_placed(1, none));
  frame();
  ASSERT_FALSE(v->layout_current()) << "the stale run's layout is dropped";
  ASSERT_EQ(started.size(), 3u);
  ASSERT_TRUE(finish_placed(2));
  frame();
  ASSERT_TRUE(v->layout_current());
  EXPECT_NE(v->canvas_caches.pieces->value, none);
  EXPECT_NE(*v->canvas_caches.pieces->value, *none);

  v->seams_act(SeamsAsk{SeamsAsk::Shift{16}});
  frame();
  ASSERT_EQ(started.size(), 4u);
  const auto faded = v->canvas_caches.pieces->key;
  v->camera.scale *= 2;  // zoomed in by the user
  v->camera.fit.reset();
  v->camera.moved = true;
  frame();
  ASSERT_NE(v->canvas_caches.pieces->key.zoom, faded.zoom);
  ASSERT_TRUE(finish_placed(3, none));
  frame();
  ASSERT_TRUE(v->layout_current());
  EXPECT_NE(v->canvas_caches.pieces->value, none) << "placed again at the zoom now";
  EXPECT_FALSE(v->canvas_caches.pieces->value->labels.empty());
}

TEST_F(SeamEdits, ThePickedRoomsWayIsTheOneHeldBeforeTheLayoutCatchesUp) {
  // BR1 under a name of the user's: the job holds its choices under its id.
  std::optional<job::Job> job = test_samples::sample_job("2026-06-22_whole-house");
  ASSERT_TRUE(job);
  for (job::Section& section : job->sections)
    for (job::Room& room : section.rooms)
      if (room.id == "BR1") room.named = "Big bedroom";
  Top top;
  top.path = "/jobs/2026-06-22_whole-house.json";
  top.sync(*job);
  v = Viewer::new_in(w, look, std::move(top),
                     std::make_unique<plan::Editor>(test_samples::editor_of(*std::move(job))),
                     std::nullopt, job::Turn{});
  ASSERT_TRUE(v && v->editor);
  v->installed = &installed;
  hold_runs();
  laid_with("BR1");
  ASSERT_EQ(v->layout->room("BR1")->name, "Big bedroom");
  v->view.plan = window::PlanView::Seams;
  const job::Axis way = v->layout->room("BR1")->way;
  EXPECT_EQ(v->picked_lay(), way);
  v->flip_lay();
  ASSERT_FALSE(v->layout_current());
  EXPECT_EQ(v->picked_lay(), other(way)) << "the ribbon's seam moves go across the held way";
}

}  // namespace
}  // namespace grimsell
