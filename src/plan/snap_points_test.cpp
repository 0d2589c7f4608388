#include "plan/snap_points.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "geom/exact.hpp"
#include "plan/sheet.hpp"
#include "plan/test_util.hpp"

namespace {

using plan::SnapKind;
using plan::View;
using plan::edit::LineSnap;
using plan::edit::PointSnap;
using plan::edit::Skip;
using plan::edit::WallTarget;
using Tag = plan::GroupKind::Tag;

plan::Group snap_points_group(Tag tag, std::vector<plan::RoomShape> rooms) {
  plan::Group g;
  g.kind.tag = tag;
  g.rooms = std::move(rooms);
  return g;
}

// Room A, the box (0, 0)-(320, 320), alone in a placed group; the origin at (0, 0).
plan::Plan snap_points_one_room() {
  plan::Plan p;
  p.groups.push_back(snap_points_group(Tag::Frame, {plan::testing::rect("A", 0, 0, 320, 320)}));
  return p;
}

TEST(Round16, HalvesGoAwayFromZeroAndTheLimitsHold) {
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {8, 16},
      {7, 0},
      {-8, -16},
      {-7, 0},
      {24, 32},
      {geom::exact::most, geom::exact::most & ~std::int64_t{15}},
      {geom::exact::least, -(geom::exact::most & ~std::int64_t{15})},
  };
  for (const auto& [v, want] : cases) EXPECT_EQ(plan::edit::round16(v), want) << v;
}

TEST(FrameInch, RoundsTheAskedAxesFromTheOriginWithYCountedUpward) {
  plan::Plan p;
  p.origin = {100, 100};
  // x: origin + 8 goes to origin + 16, origin + 7 to the origin, origin - 8 to origin - 16.
  EXPECT_EQ(plan::edit::frame_inch(p, 108, 50, true, false),
            (std::pair<std::int64_t, std::int64_t>{116, 50}));
  EXPECT_EQ(plan::edit::frame_inch(p, 107, 50, true, false),
            (std::pair<std::int64_t, std::int64_t>{100, 50}));
  EXPECT_EQ(plan::edit::frame_inch(p, 92, 50, true, false),
            (std::pair<std::int64_t, std::int64_t>{84, 50}));
  // y: 8 above the origin (y = 92) goes 16 above; 8 below (y = 108) goes 16 below.
  EXPECT_EQ(plan::edit::frame_inch(p, 3, 92, false, true),
            (std::pair<std::int64_t, std::int64_t>{3, 84}));
  EXPECT_EQ(plan::edit::frame_inch(p, 3, 108, false, true),
            (std::pair<std::int64_t, std::int64_t>{3, 116}));
  EXPECT_EQ(plan::edit::frame_inch(p, 3, 93, false, true),
            (std::pair<std::int64_t, std::int64_t>{3, 100}));
}

TEST(TargetsTo, OutlineAndFurtherPolygonsGiveTargetsHolesAndSkippedRoomsDoNot) {
  plan::RoomShape a = plan::testing::rect("A", 0, 0, 320, 320);
  a.holes = {{{10, 10}, {20, 10}, {20, 20}}};
  a.closets = {{{320, 0}, {400, 0}, {400, 80}}};  // one slanted wall, gives no target
  a.connectors = {{{0, 0}, {0, 0}, {0, 50}}};     // a zero-length wall gives none
  plan::Plan p;
  p.groups.push_back(
      snap_points_group(Tag::Frame, {a, plan::testing::rect("B", 500, 0, 600, 100)}));
  p.groups.push_back(
      snap_points_group(Tag::Free, {plan::testing::rect("F", 900, 900, 1000, 1000)}));

  const plan::edit::Targets t = plan::edit::targets_to(p, Skip{true, 0, 1}, plan::placed_target);
  const std::vector<View> corners{{0, 0},   {320, 0},  {320, 320}, {0, 320}, {320, 0},
                                  {400, 0}, {400, 80}, {0, 0},     {0, 0},   {0, 50}};
  EXPECT_EQ(t.corners, corners);
  const std::vector<WallTarget> vertical{{320, {320, 0}, {320, 320}},
                                         {0, {0, 320}, {0, 0}},
                                         {400, {400, 0}, {400, 80}},
                                         {0, {0, 0}, {0, 50}},
                                         {0, {0, 50}, {0, 0}}};
  EXPECT_EQ(t.vertical, vertical);
  const std::vector<WallTarget> horizontal{
      {0, {0, 0}, {320, 0}}, {320, {320, 320}, {0, 320}}, {0, {320, 0}, {400, 0}}};
  EXPECT_EQ(t.horizontal, horizontal);
}

TEST(Nearest, TheNearestWithinReachAndTheEarliestOnTies) {
  const std::vector<WallTarget> ts{{10, {}, {}}, {30, {}, {}}, {-10, {}, {}}};
  EXPECT_EQ(plan::edit::nearest(ts, 0, 10), ts[0]);
  EXPECT_EQ(plan::edit::nearest(ts, 25, -10), ts[1]);  // the reach counts by its size
  EXPECT_EQ(plan::edit::nearest(ts, 0, 9), std::nullopt);
  EXPECT_EQ(plan::edit::nearest(ts, geom::exact::least, geom::exact::most), ts[2]);
}

struct PointCase {
  const char* name;
  View pointer;
  std::int64_t reach;
  std::vector<View> anchors;
  PointSnap want;
};

TEST(SnapPoint, CornersThenWallsThenAnchorsThen45DegreesThenWholeInches) {
  const plan::Plan p = snap_points_one_room();
  const PointCase cases[] = {
      {"a corner within reach wins, though a wall is nearer on one axis",
       {330, 2},
       48,
       {{330, 2}},
       {{}, {320, 0}, SnapKind::Corner}},
      {"a wall snaps by its line alone, far beyond its end",
       {330, 2000},
       48,
       {},
       {{{{320, 0}, {320, 2000}}}, {320, 2000}, SnapKind::OnWall}},
      {"reach 0: only an exact match snaps, the rest is whole inches",
       {320, 1001},
       0,
       {},
       {{{{320, 0}, {320, 1008}}}, {320, 1008}, SnapKind::OnWall}},
      {"nothing within reach: whole inches, no kind",
       {1007, 1000},
       48,
       {},
       {{}, {1008, 1008}, std::nullopt}},
      {"an anchor snaps an axis no wall reaches",
       {1010, 1700},
       48,
       {{1000, 1600}, {2000, 3000}},
       {{{{1000, 1600}, {1000, 1696}}}, {1000, 1696}, SnapKind::Square}},
      {"no axis snaps: the 45-degree line through an anchor",
       {100, 97},
       48,
       {{0, 0}, {0, 400}},
       {{{{0, 0}, {96, 96}}}, {96, 96}, SnapKind::Square}},
      {"a wall snapped x, the 45-degree line decides y and the kind stays OnWall",
       {330, 1005},
       48,
       {{1300, 0}},
       {{{{320, 0}, {320, 980}}, {{1300, 0}, {320, 980}}}, {320, 980}, SnapKind::OnWall}},
  };
  for (const PointCase& c : cases) {
    EXPECT_EQ(plan::edit::snap_point(p, {}, c.pointer.x, c.pointer.y, c.reach, c.anchors), c.want)
        << c.name;
  }
}

TEST(SnapPoint, TheEditedRoomAndUnplacedGroupsNeverAttract) {
  plan::Plan p = snap_points_one_room();
  p.groups.push_back(
      snap_points_group(Tag::Free, {plan::testing::rect("F", 1000, 1000, 1100, 1100)}));
  const PointSnap far{{}, {0, 0}, std::nullopt};
  EXPECT_EQ(plan::edit::snap_point(p, Skip{true, 0, 0}, 2, 3, 48, {}), far);
  EXPECT_EQ(plan::edit::snap_point(p, {}, 1002, 1003, 48, {}).kind, std::nullopt);
  EXPECT_EQ(plan::edit::snap_point(p, {}, 2, 3, 48, {}).kind, SnapKind::Corner);
}

TEST(SnapLine, AWallBeatsACornerAtTheSameDistanceAndLosesToANearerOne) {
  plan::Plan p = snap_points_one_room();
  // Triangle B's top corner at x = 340 lies 10 right of a line at 330, as A's wall at 320 lies
  // 10 left; B has no up-down wall.
  plan::RoomShape b;
  b.outline = {{340, 2000}, {400, 2100}, {300, 2100}};
  p.groups.push_back(snap_points_group(Tag::Drawn, {b}));
  EXPECT_EQ(plan::edit::snap_line(p, {}, 330, 100, 330, 500, 330, 48),
            (LineSnap{{{{320, 0}, {320, 320}}}, 320, SnapKind::OnWall}));
  EXPECT_EQ(plan::edit::snap_line(p, {}, 331, 100, 331, 501, 331, 48),
            (LineSnap{{{{340, 300}, {340, 2000}}}, 340, SnapKind::Corner}));
  // A left-right line: its y snaps, the guide runs along x through the line's midpoint.
  EXPECT_EQ(plan::edit::snap_line(p, {}, 600, 330, 700, 330, 330, 48),
            (LineSnap{{{{0, 320}, {650, 320}}}, 320, SnapKind::OnWall}));
  // Skipping A and B leaves nothing: the value goes on whole inches.
  plan::Plan alone = snap_points_one_room();
  EXPECT_EQ(plan::edit::snap_line(alone, Skip{true, 0, 0}, 330, 0, 330, 9, 330, 48),
            (LineSnap{std::nullopt, 336, std::nullopt}));
}

TEST(SnapDrawnTo, TheSmallestCorrectionOverAllCornersWinsPerAxis) {
  const plan::Plan p = snap_points_one_room();
  // Corners at x 330 (10 from A's wall at 320) and 5 (5 from its wall at 0): the 5 wins; y
  // finds nothing, so the first corner's y of 1000 goes on whole inches, to 1008.
  const std::vector<View> shape{{330, 1000}, {5, 1000}, {5, 1100}};
  EXPECT_EQ(plan::edit::snap_drawn_to(p, {9, 9}, shape, 0, 0, 48, {}),
            (plan::Snap{{{{0, 0}, {0, 1000}}}, -5, 8, SnapKind::OnWall}));
  // A shape with no corners moves by the given delta unrounded.
  EXPECT_EQ(plan::edit::snap_drawn_to(p, {9, 9}, {}, 3, 5, 48, {}), (plan::Snap{{}, 3, 5, {}}));
  // The filter leaves A out: the first corner lands on whole inches from the origin.
  const plan::GroupFilter none = [](std::size_t, const plan::Group&) { return false; };
  EXPECT_EQ(plan::edit::snap_drawn_to(p, {9, 9}, shape, 0, 0, 48, none),
            (plan::Snap{{}, 6, 8, {}}));
}

}  // namespace
