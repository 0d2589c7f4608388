// The box tool (a box drawn, then sized in the same step), start points on corners and box
// corners (what a start mark stands on, and where a start lands on a changed outline), and the
// grips of the picked room.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "plan/box_start.hpp"
#include "plan/draw/handles.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/editor_test_util.hpp"
#include "plan/merge.hpp"
#include "plan/shape.hpp"
#include "plan/stairs.hpp"
#include "plan/test_util.hpp"
#include "solve/solve.hpp"

namespace plan {
namespace {

using Box = job::box_corner::BoxCorner;
using V = std::vector<View>;

constexpr std::uint8_t code(Box b) { return static_cast<std::uint8_t>(b); }

using testing::open;
using testing::sample;

// Drawn rooms Living, Dining, Den (an L) and Coat closet; no measured rooms.
const char* const kEditorBoxMainFloor = "2026-10-02_main-floor";

// A plan of one group: a box room "B" from (0, 0) to (192, 96) with its start mark at `at`.
Plan one_box(View at) {
  Plan plan;
  plan.groups.resize(1);
  plan.groups[0].rooms.push_back(testing::rect("B", 0, 0, 192, 96));
  StartMark mark;
  mark.frame.at = at;
  plan.groups[0].starts = {mark};
  return plan;
}

TEST(StartPoints, ACornerThatIsAlsoABoxCornerCountsAsABoxCornerOnlyWhenAskedFirst) {
  const Plan plan = one_box({192, 0});  // corner 1, which is also the upper right box corner
  EXPECT_EQ(box_start::start_outside(plan, {0, 0}), box_start::on_corner);
  EXPECT_EQ(box_start::start_here(plan, "B", false),
            (std::pair<View, std::uint8_t>{{192, 0}, box_start::on_corner}));
  EXPECT_EQ(box_start::start_here(plan, "B", true),
            (std::pair<View, std::uint8_t>{{192, 0}, code(Box::upper_right)}));
  EXPECT_EQ(box_start::start_here(plan, "X", true).second, box_start::no_start);
  Plan unmarked = plan;
  unmarked.groups[0].starts.clear();
  EXPECT_EQ(box_start::start_here(unmarked, "B", false).second, box_start::no_start);
  // A mark off every corner and off the box stands on nothing.
  EXPECT_EQ(box_start::start_here(one_box({50, 50}), "B", true).second, box_start::on_corner);
  EXPECT_EQ(box_start::start_outside(one_box({50, 50}), {0, 0}), box_start::on_corner);
  // On a box of no height the lower left wins.
  Plan flat = one_box({0, 0});
  flat.groups[0].rooms[0].outline = {{0, 0}, {192, 0}, {96, 0}};
  EXPECT_EQ(box_start::start_here(flat, "B", true).second, code(Box::lower_left));
}

TEST(StartPoints, PlacedLandsOnACornerOrKeepsTheBoxCornerOnTheNearest) {
  // An L whose notch cuts away the upper right box corner (192, 0); corners 1 (96, 0) and 3
  // (192, 96) are both 96 from it.
  const V ell{{0, 0}, {96, 0}, {96, 96}, {192, 96}, {192, 192}, {0, 192}};
  const struct {
    const char* what;
    View point;
    std::uint8_t code;
    std::pair<std::size_t, std::uint8_t> want;
  } cases[] = {
      {"the point is a corner", {96, 96}, box_start::on_corner, {2, box_start::on_corner}},
      {"a box corner the outline reaches",
       {7, 7},
       code(Box::lower_right),
       {4, box_start::on_corner}},
      {"an unreached box corner: the lower of two nearest",
       {7, 7},
       code(Box::upper_right),
       {1, code(Box::upper_right)}},
      {"no box corner: the corner nearest the point",
       {180, 110},
       box_start::on_corner,
       {3, box_start::on_corner}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(box_start::placed(ell, c.point, c.code), c.want) << c.what;
  }
  EXPECT_EQ(box_start::placed({}, {1, 1}, code(Box::upper_left)),
            (std::pair<std::size_t, std::uint8_t>{0, box_start::on_corner}));
  EXPECT_EQ(box_start::box_point({}, Box::upper_left), std::nullopt);
  EXPECT_EQ(box_start::box_point(ell, Box::lower_left), (View{0, 192}));
}

TEST(StartPoints, BoxCornersFollowMirrorsAndTurnsBackToWhereTheyStarted) {
  for (const Box b : {Box::lower_left, Box::lower_right, Box::upper_right, Box::upper_left}) {
    EXPECT_NE(box_start::mirrored_left_right(b), b);
    EXPECT_EQ(box_start::mirrored_left_right(box_start::mirrored_left_right(b)), b);
    EXPECT_EQ(box_start::mirrored_up_down(box_start::mirrored_up_down(b)), b);
    Box turned = b;
    for (int k = 0; k < 4; ++k) turned = job::box_corner::turned(turned);
    EXPECT_EQ(turned, b);
  }
  EXPECT_EQ(box_start::mirrored_left_right(Box::lower_left), Box::lower_right);
  EXPECT_EQ(box_start::mirrored_left_right(Box::upper_left), Box::upper_right);
  EXPECT_EQ(box_start::mirrored_up_down(Box::lower_left), Box::upper_left);
  EXPECT_EQ(box_start::mirrored_up_down(Box::lower_right), Box::upper_right);
}

TEST(DrawRect, EitherDragGivesTheSameBoxFromWhereTheDragBegan) {
  Editor e = open(sample(kEditorBoxMainFloor));
  const auto forward = e.draw_rect(0, 3072, 960, 3840);
  ASSERT_TRUE(forward.has_value());
  EXPECT_EQ(*forward, "D1");
  EXPECT_EQ(e.undo_steps.back().name, "draw Room 1");
  const auto back = e.draw_rect(960 + 1920, 3840, 1920, 3072);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, "D2");
  const V a = *e.drawn_corners("D1");
  const V b = *e.drawn_corners("D2");
  EXPECT_EQ(a.front(), (View{0, 3072}));
  EXPECT_EQ(b.front(), (View{2880, 3840}));
  EXPECT_GT(twice_area(a), 0);
  EXPECT_GT(twice_area(b), 0);
  // The same four corners, shifted by 1920.
  V shifted = b;
  for (View& p : shifted) p.x -= 1920;
  std::sort(shifted.begin(), shifted.end(), [](View l, View r) {
    return std::pair{l.x, l.y} < std::pair{r.x, r.y};
  });
  V sorted = a;
  std::sort(sorted.begin(), sorted.end(), [](View l, View r) {
    return std::pair{l.x, l.y} < std::pair{r.x, r.y};
  });
  EXPECT_EQ(shifted, sorted);
  // Stored from the plan's origin with y upward, in sheet form; nothing else on the record.
  const job::DrawnRoom& stored = e.job.drawn->back();
  EXPECT_EQ(stored.name, "Room 2");
  EXPECT_EQ(stored.measured_by, "");
  EXPECT_FALSE(stored.holes || stored.doors || stored.open || stored.flight);
}

TEST(DrawRect, ABoxOfNoAreaIsRefusedAndLeavesItsNumberFree) {
  Editor e = open(sample(kEditorBoxMainFloor));
  const job::Job job = e.job;
  const std::uint64_t revision = e.revision;
  EXPECT_EQ(e.draw_rect(0, 3072, 0, 3840), std::unexpected(Refused::WallsWouldCross));
  EXPECT_EQ(e.job, job);
  EXPECT_TRUE(e.undo_steps.empty());
  EXPECT_EQ(e.revision, revision);
  e.new_rooms_no_product = true;
  EXPECT_EQ(e.draw_rect(0, 3072, 960, 3840), "D1");
  ASSERT_TRUE(e.job.layout.has_value());
  ASSERT_NE(e.job.layout->room("D1"), nullptr);
}

TEST(SizeNew, GrowsTowardTheDragAndOneUndoTakesBackTheBoxWithItsSize) {
  Editor e = open(sample(kEditorBoxMainFloor));
  const job::Job before = e.job;
  // Drawn right to left and upward: corner 0 stays, the size grows the same way.
  ASSERT_EQ(e.draw_rect(960, 3840, 0, 3072), "D1");
  EXPECT_EQ(e.size_new("D1", units::Length{2304}, units::Length{2016}), std::nullopt);
  const V sized = *e.drawn_corners("D1");
  EXPECT_EQ(sized.front(), (View{960, 3840}));
  EXPECT_EQ(sized[2], (View{960 - 2304, 3840 - 2016}));
  EXPECT_GT(twice_area(sized), 0);
  ASSERT_EQ(e.undo_steps.size(), 1u);
  EXPECT_EQ(e.undo_steps.back().name, "draw Room 1");
  ASSERT_TRUE(e.undo());
  EXPECT_EQ(e.job, before);

  // Refusals change nothing.
  const job::Job job = e.job;
  const std::uint64_t revision = e.revision;
  EXPECT_EQ(e.size_new("Den", units::Length{192}, units::Length{192}), Refused::WallsWouldCross);
  EXPECT_EQ(e.size_new("Nowhere", units::Length{192}, units::Length{192}), Refused::NotMovable);
  EXPECT_EQ(e.size_new("Coat", units::Length{0}, units::Length{192}), Refused::WallsWouldCross);
  EXPECT_EQ(e.job, job);
  EXPECT_EQ(e.revision, revision);
  EXPECT_TRUE(e.undo_steps.empty());
}

TEST(SizeNew, WithNothingToUndoItIsAStepOfItsOwnAndCarriesTheDoors) {
  Editor e = open(sample(kEditorBoxMainFloor));
  // The Coat closet, 2'8 x 5'8, has a 2'0 door 1'0 along its left wall: at 2'0 x 2'0 the door
  // would run past that wall's end, so it is seated back onto it, its width kept.
  EXPECT_EQ(e.size_new("Coat", units::Length{384}, units::Length{384}), std::nullopt);
  const V sized = *e.drawn_corners("Coat");
  EXPECT_EQ(sized[2].x - sized[0].x, 384);
  EXPECT_EQ(sized[0].y - sized[2].y, 384);
  ASSERT_EQ(e.undo_steps.size(), 1u);
  const job::DrawnRoom& coat = (*e.job.drawn)[*e.job.drawn_index("Coat")];
  ASSERT_TRUE(coat.doors.has_value());
  ASSERT_EQ(coat.doors->size(), 1u);
  EXPECT_EQ(coat.doors->front().wall, 3u);
  EXPECT_EQ(coat.doors->front().from_corner, "0'0");
  EXPECT_EQ(coat.doors->front().width, "2'0");
}

TEST(SetBoxStart, TheNotchedCornerOfAnLIsStoredOnTheNearestCornerWithTheBoxCorner) {
  Editor e = open(sample(kEditorBoxMainFloor));
  // The Den's notch cuts away its upper right box corner (12'0, 24'0 stored, y up): corner 4
  // (9'0, 24'0) is 3'0 from it, corner 2 (12'0, 18'0) 6'0.
  const auto unreached = box_start::box_corners_not_reached(*e.drawn_corners("Den"));
  ASSERT_EQ(unreached.size(), 1u);
  ASSERT_EQ(unreached[0].first, Box::upper_right);
  EXPECT_EQ(e.set_box_start("Den", unreached[0].first), std::nullopt);
  ASSERT_TRUE(e.job.starts.has_value());
  EXPECT_EQ(e.job.starts->back(), (job::Start{"Den", 4, Box::upper_right}));
  EXPECT_EQ(box_start::start_outside(e.plan, {e.drawn_room("Den").value(), 0}),
            code(unreached[0].first));
}

// A drawn room "R" (a box from (0, 0) to `side` square, or an L when `ell`) with its start mark
// on `at`, arms toward the box's middle (+1 when level with it).
Plan grip_plan(std::int64_t side, View at, bool ell = false) {
  Plan plan;
  plan.groups.resize(1);
  RoomShape room = testing::rect("R", 0, 0, side, side);
  room.measured_by = "";
  if (ell) {
    const std::int64_t h = side / 2;
    room.outline = {{0, 0}, {h, 0}, {h, h}, {side, h}, {side, side}, {0, side}};
  }
  plan.groups[0].rooms.push_back(room);
  StartMark mark;
  mark.frame = {at, {at.x <= side / 2 ? 1 : -1, 0}, {0, at.y <= side / 2 ? 1 : -1}};
  plan.groups[0].starts = {mark};
  return plan;
}

TEST(Handles, AStartOnACornerHasAGripOnlyWhenTheRoomIsAtLeast110PixelsAcross) {
  const Scale scale{1, 10};  // ten sixteenths a pixel
  const struct {
    const char* what;
    std::int64_t side;
    View at;
    bool ell;
    std::optional<View> grip;
  } cases[] = {
      {"109 pixels", 1090, {0, 0}, false, std::nullopt},
      {"110 pixels: 24 pixels in along both arms", 1100, {0, 0}, false, View{240, 240}},
      {"from the far corner, arms pointing back", 1100, {1100, 1100}, false, View{860, 860}},
      {"a box corner of a small room keeps its grip on it", 200, {200, 0}, true, View{200, 0}},
      {"moved in onto the notch, off the floor: none", 1100, {550, 0}, true, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto grips = handles::start_grips(grip_plan(c.side, c.at, c.ell), scale);
    if (!c.grip) {
      EXPECT_TRUE(grips.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(grips.size(), 1u) << c.what;
    EXPECT_EQ(grips[0].at, *c.grip) << c.what;
  }
  const handles::StartGrip grip{{1, 0}, {0, 1}, 0, 0, {240, 240}};
  EXPECT_EQ(handles::start_grip_boxes(grip, scale),
            (std::array<handles::Box, 3>{handles::Box{140, 140, 340, 340},
                                         handles::Box{270, 190, 520, 290},
                                         handles::Box{190, 270, 290, 520}}));
}

TEST(Handles, LockedAndMergedRoomsHaveNoGripsStairsNoGhostsOrStart) {
  const Scale scale{1, 1};
  Plan plan = grip_plan(1100, {0, 0}, true);
  const handles::HandleBoxes all = handles::handles_of(plan, {0, 0}, scale);
  // Six corners with their walls' middles, one ghost, one start grip of three boxes.
  ASSERT_EQ(all.boxes.size(), 6u * 2 + 1 + 3);
  EXPECT_EQ(all.boxes[0], (handles::Box{-6, -6, 6, 6}));
  EXPECT_EQ(all.boxes[1], (handles::Box{275 - 5, -5, 275 + 5, 5}));
  EXPECT_EQ(all.boxes[12], (handles::Box{1100 - 6, -6, 1100 + 6, 6}));  // upper right ghost
  EXPECT_EQ(handles::ghost_spots(plan.groups[0].rooms[0]), (std::vector<View>{{1100, 0}}));
  EXPECT_EQ(handles::room_handle_spots(plan.groups[0].rooms[0]).size(), 6u * 2 + 1);

  plan.groups[0].rooms[0].flight = stairs::FlightShape{};
  EXPECT_EQ(handles::handles_of(plan, {0, 0}, scale).boxes.size(), 6u * 2);
  EXPECT_EQ(handles::room_handle_spots(plan.groups[0].rooms[0]).size(), 6u * 2);
  plan.groups[0].rooms[0].flight.reset();

  plan.groups[0].rooms[0].locked = true;
  const handles::HandleBoxes locked = handles::handles_of(plan, {0, 0}, scale);
  EXPECT_TRUE(locked.boxes.empty());
  EXPECT_EQ(locked.margin, 1);
  EXPECT_TRUE(handles::start_grips(plan, scale).empty());
  EXPECT_TRUE(handles::room_handle_spots(plan.groups[0].rooms[0]).empty());
  plan.groups[0].rooms[0].locked = false;
  plan.groups[0].rooms[0].merged = merge::Merged{};
  EXPECT_TRUE(handles::handles_of(plan, {0, 0}, scale).boxes.empty());
  EXPECT_TRUE(handles::room_handle_spots(plan.groups[0].rooms[0]).empty());
  EXPECT_TRUE(handles::handles_of(plan, {1, 0}, scale).boxes.empty());
  EXPECT_TRUE(handles::handles_of(plan, {0, 1}, scale).boxes.empty());
  // A box room reaches all four box corners.
  EXPECT_TRUE(handles::ghost_spots(testing::rect("B", 0, 0, 9, 9)).empty());
}

TEST(Handles, ALabelExactlyTheMarginAwayDoesNotCrowdAndAScaleOfZeroCountsAsOne) {
  handles::HandleBoxes grips;
  grips.boxes = {{0, 0, 10, 10}};
  grips.margin = 2;
  EXPECT_FALSE(grips.crowd({12, 0, 20, 10}));  // its left edge 2 right of the grip's
  EXPECT_TRUE(grips.crowd({11, 0, 20, 10}));
  EXPECT_FALSE(grips.crowd({-20, 0, -2, 10}));
  EXPECT_TRUE(grips.crowd({-20, 0, -1, 10}));
  EXPECT_FALSE(grips.crowd({0, 12, 10, 20}));
  EXPECT_FALSE(handles::HandleBoxes{}.crowd({0, 0, 1, 1}));
  const Plan plan = grip_plan(192, {0, 0});
  EXPECT_EQ(handles::handles_of(plan, {0, 0}, Scale{0, 0}),
            handles::handles_of(plan, {0, 0}, Scale{1, 1}));
  EXPECT_EQ(handles::handles_of(plan, {0, 0}, Scale{0, 0}).margin, 1);
}

}  // namespace
}  // namespace plan
