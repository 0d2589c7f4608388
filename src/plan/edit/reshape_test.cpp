// Reshaping drawn rooms on the plan editor: corners added and deleted, typed wall lengths, wall
// drags and corner drags, with the doors, windows, starts and open walls that follow, the
// refusals that leave everything as it was, and the canvas's previews. On the program's sample
// jobs.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "plan/edit/editor.hpp"
#include "plan/edit/editor_test_util.hpp"
#include "plan/edit/reshape.hpp"
#include "solve/solve.hpp"

namespace plan {
namespace {

using testing::open;
using testing::sample;

// Drawn rooms Living (16'0 x 13'6 from the origin, three doors), Dining, Den (an L with a hole,
// one door, wall 3 open to the closet) and Coat closet.
const char* const kReshapeMainFloor = "2026-10-02_main-floor";
const char* const kReshapeWholeHouse = "2026-06-22_whole-house";  // measured rooms only

// The main floor with these start corners.
Editor reshape_main_floor(std::vector<job::Start> starts = {}) {
  job::Job j = sample(kReshapeMainFloor);
  // An empty list leaves the sample's own starts in place, so this helper can't give a job without
  // any.
  if (!starts.empty()) j.starts = std::move(starts);
  return open(std::move(j));
}

// Needs a job with drawn rooms and an `id` among them, since both optionals are dereferenced. The
// reference points into the editor's job, so take it after the command whose result is checked.
const job::DrawnRoom& reshape_drawn(const Editor& e, std::string_view id) {
  return (*e.job.drawn)[*e.job.drawn_index(id)];
}

std::string last_step(const Editor& e) {
  return e.undo_steps.empty() ? std::string{} : e.undo_steps.back().name;
}

using Corners = std::vector<job::CornerText>;

// Wall 3 runs from corner 3 at (9'0, 18'0) to corner 4 at (9'0, 24'0), so the new corner lands
// halfway, at (9'0, 21'0). Both halves stay open to the closet, as walls 3 and 4. The start at
// corner 3 keeps its index, the one at 4 follows its corner to 5, and the door on wall 0 comes
// before the split and doesn't change.
TEST(CornerEdits, AddingACornerSplitsTheWallAndRenumbersStartsAndOpenWalls) {
  Editor e = reshape_main_floor({{"Den", 3, {}}, {"Den", 4, {}}});
  EXPECT_EQ(e.add_point("Den", 3), std::nullopt);
  const job::DrawnRoom& den = reshape_drawn(e, "Den");
  EXPECT_EQ(den.corners, (Corners{{"0'0", "13'10"},
                                  {"12'0", "13'10"},
                                  {"12'0", "18'0"},
                                  {"9'0", "18'0"},
                                  {"9'0", "21'0"},
                                  {"9'0", "24'0"},
                                  {"0'0", "24'0"}}));
  EXPECT_EQ(den.open, (std::vector<job::OpenWall>{{3, "Coat"}, {4, "Coat"}}));
  EXPECT_EQ(e.job.starts, (std::vector<job::Start>{{"Den", 3, {}}, {"Den", 5, {}}}));
  EXPECT_EQ(den.doors, (std::vector<job::DrawnDoor>{{0, "1'0", "2'8"}}));
  EXPECT_TRUE(den.holes);
  EXPECT_EQ(last_step(e), "add a corner to Den");
  // The undone job is compared with a freshly opened sample, not with the bare file, so anything
  // that opening does to a job is on both sides.
  const job::Job before = open(sample(kReshapeMainFloor)).job;
  EXPECT_TRUE(e.undo());
  EXPECT_EQ(e.job.drawn, before.drawn);
}

// Without corner 0, walls 3 and 0 give way to one diagonal from (0'0, 13'6) to (16'0, 0'0), and
// the doors on both are dropped. Old walls 1 and 2 become walls 0 and 1 with their door offsets
// unchanged. The start at corner 3 moves to 2; the start at corner 0 keeps index 0, which is now
// the old corner 1.
TEST(CornerEdits, DeletingACornerDropsTheDoorsItLeavesOffAndSaysSo) {
  job::Job j = sample(kReshapeMainFloor);
  j.starts = std::vector<job::Start>{{"Living", 0, {}}, {"Living", 3, {}}};
  // A door on the last wall, which the triangle no longer has.
  (*j.drawn)[*j.drawn_index("Living")].doors->push_back({3, "1'0", "3'0"});
  Editor e = open(std::move(j));
  const std::vector<job::DrawnDoor> before = *reshape_drawn(e, "Living").doors;
  EXPECT_EQ(e.delete_point("Living", 0), std::nullopt);
  const job::DrawnRoom& living = reshape_drawn(e, "Living");
  EXPECT_EQ(living.corners, (Corners{{"16'0", "0'0"}, {"16'0", "13'6"}, {"0'0", "13'6"}}));
  job::DrawnDoor side = before[1], top = before[2];
  side.wall = 0;
  top.wall = 1;
  EXPECT_EQ(living.doors, (std::vector<job::DrawnDoor>{side, top}));
  EXPECT_EQ(e.note, "2 doors dropped: they no longer sit on a wall.");
  EXPECT_EQ(e.job.starts, (std::vector<job::Start>{{"Living", 0, {}}, {"Living", 2, {}}}));
  EXPECT_EQ(last_step(e), "delete a corner of Living");
  // A triangle keeps its three corners.
  EXPECT_EQ(e.delete_point("Living", 0), Refused::WallsWouldCross);
}

// Lengths count 192 to the foot, so 3840 is 20'0. Corners 1 and 2 move together by 4'0, which
// keeps the box's right angles.
TEST(WallLength, TheBoxStaysABoxAndTheStepTakesAnOuterName) {
  Editor e = reshape_main_floor();
  EXPECT_EQ(e.set_wall("Living", 0, units::Length{3840}, true), std::nullopt);
  EXPECT_EQ(reshape_drawn(e, "Living").corners,
            (Corners{{"0'0", "0'0"}, {"20'0", "0'0"}, {"20'0", "13'6"}, {"0'0", "13'6"}}));
  EXPECT_EQ(last_step(e), "wall length on Living");

  // Inside `step_named` the undo step is called "size" rather than "wall length on Living". 192000
  // is exactly 1000'0, the longest wall accepted; the refusals below try one unit more.
  EXPECT_EQ(
      e.step_named(
          "size", [](Editor& ed) { return ed.set_wall("Living", 1, units::Length{192000}, true); }),
      std::nullopt);
  EXPECT_EQ(reshape_drawn(e, "Living").corners[2], (job::CornerText{"20'0", "1000'0"}));
  EXPECT_EQ(last_step(e), "size");
}

// Wall 1 is vertical, so only the sideways part of the move counts: 384 is 2'0 and takes x from
// 16'0 to 18'0, while the 100 along the wall changes nothing. The whole drag is one undo step.
TEST(WallDrag, AWallKeepingItsCornersGoesThroughSetCorners) {
  Editor e = reshape_main_floor();
  EXPECT_EQ(e.drag_wall("Living", 1, {384, 100}), std::nullopt);
  EXPECT_EQ(reshape_drawn(e, "Living").corners,
            (Corners{{"0'0", "0'0"}, {"18'0", "0'0"}, {"18'0", "13'6"}, {"0'0", "13'6"}}));
  EXPECT_EQ(last_step(e), "reshape Living");
  EXPECT_EQ(e.undo_steps.size(), 1U);
}

// 576 is 3'0, which brings wall 3 from x 9'0 to 12'0. Corner 3 then meets corner 2, wall 2 shrinks
// to nothing and goes, and later indexes drop by one: wall 3 becomes 2 and the start at corner 4
// becomes 3. The window on old wall 4 gets offset 4'0 instead of 1'0, because that wall now begins
// 3'0 further out and the window holds its place.
TEST(WallDrag, AVanishedWallTakesItsCornerOpenWallAndWindowsAlong) {
  job::Job j = sample(kReshapeMainFloor);
  j.starts = std::vector<job::Start>{{"Den", 4, {}}, {"Den", 2, {}}};
  // One window on the wall the drag makes vanish, one on the wall after the dragged one.
  (*j.drawn)[*j.drawn_index("Den")].windows =
      std::vector<job::Window>{{2, "0'6", "1'0"}, {4, "1'0", "3'0"}};
  // An open wall on the wall that vanishes goes with it.
  (*j.drawn)[*j.drawn_index("Den")].open->push_back({2, "Coat"});
  Editor e = open(std::move(j));
  const auto drag = e.wall_drag("Den", 3, 576, 0);
  ASSERT_TRUE(drag);
  EXPECT_EQ(drag->corners.size(), 5U);
  EXPECT_EQ(drag->wall_to(3), 2U);
  // The refusals below take the same road: corners merge, so the room is rebuilt by the drag.
  EXPECT_FALSE(e.wall_drag("Den", 3, -1728, 0)->same_walls());

  // The canvas's preview shows what the command then stores.
  const std::size_t g = *e.drawn_room("Den");
  const std::optional<Plan> preview = edit::reshaped_wall(e.job, e.plan, g, *drag);
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->groups[g].rooms[0].outline, drag->corners);
  EXPECT_EQ(preview->groups[g].rooms[0].open,
            (std::vector<std::pair<std::size_t, std::string>>{{2, "Coat"}}));
  EXPECT_EQ(edit::reshaped_wall(e.job, e.plan, e.plan.groups.size(), *drag), std::nullopt);

  EXPECT_EQ(e.drag_wall("Den", 3, {576, 0}), std::nullopt);
  const job::DrawnRoom& den = reshape_drawn(e, "Den");
  EXPECT_EQ(den.corners, (Corners{{"0'0", "13'10"},
                                  {"12'0", "13'10"},
                                  {"12'0", "18'0"},
                                  {"12'0", "24'0"},
                                  {"0'0", "24'0"}}));
  EXPECT_EQ(den.open, (std::vector<job::OpenWall>{{2, "Coat"}}));
  EXPECT_EQ(e.job.starts, (std::vector<job::Start>{{"Den", 3, {}}, {"Den", 2, {}}}));
  EXPECT_EQ(den.doors, (std::vector<job::DrawnDoor>{{0, "1'0", "2'8"}}));
  EXPECT_EQ(den.windows, (std::vector<job::Window>{{3, "4'0", "3'0"}}));
  EXPECT_EQ(last_step(e), "reshape Den");
  EXPECT_EQ(e.plan.groups[*e.drawn_room("Den")].rooms[0].outline,
            preview->groups[g].rooms[0].outline);
}

// Corners 1 and 2 are the right-hand ones, so walls 0 and 2 shrink to 2'0 while wall 1 keeps its
// 13'6 and its door.
TEST(CornerDrag, DoorsLeftOffEveryWallAreDroppedAndSaidFirst) {
  Editor e = reshape_main_floor();
  std::vector<View> narrow = *e.drawn_corners("Living");
  narrow[1].x = narrow[0].x + 384;  // 2'0 wide: too short for the 3'0 and 6'0 doors across it
  narrow[2].x = narrow[0].x + 384;
  EXPECT_EQ(e.set_corners("Living", narrow), std::nullopt);
  ASSERT_TRUE(e.note);
  EXPECT_TRUE(e.note->starts_with("2 doors dropped: they no longer sit on a wall.")) << *e.note;
  EXPECT_EQ(reshape_drawn(e, "Living").doors->size(), 1U);
  EXPECT_EQ(last_step(e), "reshape Living");

  // The preview of moved corners carries the doors the same way.
  Editor f = reshape_main_floor();
  const std::optional<Plan> preview =
      edit::reshaped(f.job, f.plan, *f.drawn_room("Living"), narrow);
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->groups[*f.drawn_room("Living")].rooms[0].openings.size(), 1U);
}

// Every case gets its own editor, so no refusal can affect the next. After the command the job,
// plan, undo count and revision must equal what was copied just before it, and the note must match
// exactly: a refusal with no sentence must leave none.
TEST(ReshapeRefusals, LeaveTheJobStepsPlanAndRevisionAsTheyWere) {
  struct Case {
    const char* name;
    std::function<std::optional<Refused>(Editor&)> command;
    Refused want;
    std::optional<std::string> note;  // the sentence left, when the refusal has one
  };
  const std::string too_long = "Not done: a wall can't be over 1000'0.";
  const Case cases[] = {
      {"a locked room's wall",
       [](Editor& e) {
         return e.drag_wall("Dining", 1, {100, 0});
       },
       Refused::Locked, std::nullopt},
      {"a locked room's corners",
       [](Editor& e) { return e.set_corners("Dining", *e.drawn_corners("Dining")); },
       Refused::Locked, std::nullopt},
      {"no such room", [](Editor& e) { return e.add_point("Nowhere", 0); }, Refused::NotMovable,
       std::nullopt},
      {"a wall past the outline", [](Editor& e) { return e.add_point("Living", 4); },
       Refused::NotMovable, std::nullopt},
      {"a dragged wall past the outline",
       [](Editor& e) {
         return e.drag_wall("Living", 4, {100, 0});
       },
       Refused::NotMovable, std::nullopt},
      {"a corner past the outline", [](Editor& e) { return e.delete_point("Living", 4); },
       Refused::WallsWouldCross, std::nullopt},
      {"a wall over 1000'0",
       [](Editor& e) { return e.set_wall("Living", 0, units::Length{192001}, true); },
       Refused::WallsWouldCross, too_long},
      {"a wall of no length",
       [](Editor& e) { return e.set_wall("Living", 0, units::Length{0}, false); },
       Refused::WallsWouldCross, std::nullopt},
      {"crossing walls",
       [](Editor& e) {
         // With corners 1 and 2 swapped, wall 0 runs from (0'0, 0'0) to (16'0, 13'6) and wall 2
         // from (16'0, 0'0) to (0'0, 13'6), so they cross in the middle.
         std::vector<View> bow = *e.drawn_corners("Living");
         std::swap(bow[1], bow[2]);
         return e.set_corners("Living", bow);
       },
       Refused::WallsWouldCross, std::nullopt},
      {"a wall dragged onto the far wall, leaving the hole outside",
       [](Editor& e) {
         // 1728 is 9'0, the whole distance from wall 3 to x 0'0, so nothing is left of the part of
         // the L above 18'0.
         return e.drag_wall("Den", 3, {-1728, 0});
       },
       Refused::WallsWouldCross, std::nullopt},
  };
  for (const Case& c : cases) {
    Editor e = reshape_main_floor();
    // Locking is a change of its own, so it comes before the copies below are taken; otherwise the
    // lock itself would show up as a difference.
    e.change([](job::Job& j) { j.locked = std::vector<std::string>{"Dining"}; });
    const job::Job job = e.job;
    const Plan plan = e.plan;
    const std::size_t steps = e.undo_steps.size();
    const std::uint64_t revision = e.revision;
    EXPECT_EQ(c.command(e), c.want) << c.name;
    EXPECT_EQ(e.job, job) << c.name;
    EXPECT_EQ(e.plan, plan) << c.name;
    EXPECT_EQ(e.undo_steps.size(), steps) << c.name;
    EXPECT_EQ(e.revision, revision) << c.name;
    EXPECT_EQ(e.note, c.note) << c.name;
  }
}

TEST(ReshapeRefusals, AMeasuredRoomGetsNoCornersAddedOrTakenAway) {
  Editor e = open(sample(kReshapeWholeHouse));
  const std::string id = e.plan.groups.front().rooms.front().id;
  const job::Job job = e.job;
  const std::string sentence =
      "A measured room's corners come from its measured numbers: corners can't be added or "
      "taken away.";
  EXPECT_EQ(e.add_point(id, 0), Refused::NumbersRefuse);
  EXPECT_EQ(e.note, sentence);
  // Cleared so that the second refusal has to write the sentence itself.
  e.note.reset();
  EXPECT_EQ(e.delete_point(id, 0), Refused::NumbersRefuse);
  EXPECT_EQ(e.note, sentence);
  EXPECT_EQ(e.job, job);
  EXPECT_TRUE(e.undo_steps.empty());
  // Its walls shift instead: the corners keep their number.
  const auto drag = e.wall_drag(id, 0, 0, 16);
  ASSERT_TRUE(drag);
  EXPECT_TRUE(drag->same_walls());
}

}  // namespace
}  // namespace plan
