#include "plan/snap.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plan/snap_points.hpp"

namespace {

using plan::Face;
using plan::GapFace;
using plan::SnapKind;
using plan::View;
using Tag = plan::GroupKind::Tag;

constexpr std::int64_t T = 72;  // 4 1/2 inches of wall
const plan::GroupFilter all = [](std::size_t, const plan::Group&) { return true; };

// A box room, clockwise on the plan, its walls worked out as the room builder does.
plan::RoomShape snap_box(std::string id, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                         std::int64_t y1) {
  plan::RoomShape r;
  r.id = std::move(id);
  r.outline = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  r.walls = plan::walls(r.outline, plan::twice_area(r.outline) > 0);
  return r;
}

// A doorway on a vertical wall at x from y0 to y1, `inward` pointing along x by `in`.
plan::OpeningShape door_x(std::int64_t x, std::int64_t y0, std::int64_t y1, std::int64_t in) {
  plan::OpeningShape o;
  o.ends = std::pair{View{x, y0}, View{x, y1}};
  o.middle = View{x, (y0 + y1) / 2};
  o.inward = {in, 0};
  return o;
}

plan::Group snap_group(Tag tag, std::vector<plan::RoomShape> rooms) {
  plan::Group g;
  g.kind.tag = tag;
  g.rooms = std::move(rooms);
  return g;
}

// A measured room A at [0, 320] in group 0 and the group that moves in group 1.
plan::Plan two(plan::Group moved, Tag a = Tag::Frame) {
  plan::Plan p;
  p.wall = units::Length{T};
  p.groups.push_back(snap_group(a, {snap_box("A", 0, 0, 320, 320)}));
  p.groups.push_back(std::move(moved));
  return p;
}

TEST(Faces, AxisAlignedWallsGiveFacesOutOfTheRoomMovedByTheOffset) {
  plan::RoomShape r = snap_box("R", 0, 0, 32, 16);
  EXPECT_EQ(plan::room_faces(r, {100, 200}), (std::vector<Face>{{200, 100, 132, -1, 0, 0, false},
                                                                {132, 200, 216, 1, 0, 1, true},
                                                                {216, 100, 132, 1, 0, 2, false},
                                                                {100, 200, 216, -1, 0, 3, true}}));
  // A slanted wall gives none; the wall index still counts it.
  plan::RoomShape tri;
  tri.outline = {{0, 0}, {32, 0}, {0, 32}};
  tri.walls = plan::walls(tri.outline, plan::twice_area(tri.outline) > 0);
  EXPECT_EQ(plan::room_faces(tri, {0, 0}),
            (std::vector<Face>{{0, 0, 32, -1, 0, 0, false}, {0, 0, 32, -1, 0, 2, true}}));
  const std::vector<Face> both = plan::faces({tri, r}, {0, 0});
  ASSERT_EQ(both.size(), 6u);
  EXPECT_EQ(both[1].room, 0u);
  EXPECT_EQ(both[2].room, 1u);
}

TEST(Faces, DoorwaysOnAxisAlignedWallsKeepTheirMiddleDoubled) {
  plan::RoomShape r = snap_box("R", 0, 0, 320, 320);
  r.openings = {door_x(0, 100, 131, 1024), door_x(320, 10, 20, 0)};
  plan::OpeningShape slanted = door_x(0, 10, 20, 1024);
  slanted.inward = {724, 724};
  plan::OpeningShape endless = door_x(0, 10, 20, 1024);
  endless.ends.reset();
  r.openings.push_back(slanted);
  r.openings.push_back(endless);
  EXPECT_EQ(plan::room_gap_faces(r, {5, 1}), (std::vector<GapFace>{{5, 233, -1, true}}));
  EXPECT_EQ(plan::gap_faces({r, r}, {0, 0}),
            (std::vector<GapFace>{{0, 231, -1, true}, {0, 231, -1, true}}));
}

TEST(SnapGroup, AnIndexOutOfRangeAnswersTheDeltaUnchanged) {
  const plan::Plan p = two(snap_group(Tag::Drawn, {snap_box("B", 400, 0, 720, 320)}));
  plan::Tried want;
  want.dx = 5;
  want.dy = -3;
  EXPECT_EQ(plan::snap_group_to(p, 2, 5, -3, 48, all, {}), want);
}

TEST(SnapGroup, DrawnStairsKeepTheDrawnShapeSnapUnrounded) {
  plan::RoomShape stairs = snap_box("S", 400, 0, 720, 320);
  stairs.flight.emplace();
  const plan::Plan p = two(snap_group(Tag::Drawn, {stairs}));
  // The stairs' left side at 325 and top at 5 snap onto A's wall at x = 320 and top at y = 0.
  const plan::Snap drawn{{{{320, 0}, {320, 320}}, {{0, 0}, {325, 0}}}, -80, 0, SnapKind::OnWall};
  EXPECT_EQ(plan::edit::snap_drawn_to(p, {1, 0}, stairs.outline, -75, 5, 48, all), drawn);
  plan::Tried want;
  want.guides = drawn.guides;
  want.dx = -80;
  want.dy = 0;
  want.kind = want.kind_x = want.kind_y = SnapKind::OnWall;
  EXPECT_EQ(plan::snap_group_to(p, 1, -75, 5, 48, all, {}), want);
  // Out of reach in x, that axis only puts the first corner on whole inches: 403 goes to 400.
  EXPECT_EQ(plan::edit::snap_drawn_to(p, {1, 0}, stairs.outline, 3, 4, 48, all),
            (plan::Snap{{{{0, 0}, {403, 0}}}, 0, 0, SnapKind::OnWall}));
}

// B's left face at x = 320 + `gap` beside A's right face at 320, the rooms side by side; A
// measured, B drawn and not linked, so B stops a wall away at x = 392.
struct FaceCase {
  const char* name;
  std::int64_t left;  // where B's left face starts
  std::int64_t dx;    // the proposed move
  std::int64_t reach;
  std::optional<std::int64_t> snapped_dx;  // none: not snapped (then rounded)
};

TEST(SnapGroup, AFaceStopsOneWallAwayWithinReach) {
  const FaceCase cases[] = {
      {"exactly at the reach", 402, 0, 10, -10},
      {"a sixteenth beyond the reach", 403, 0, 10, std::nullopt},
      {"2 inches past the target, inside the wall", 360, 0, 1, 32},
      {"6 inches past: 1 1/2 inches from the far face", 296, 0, 24, 96},
      {"6 inches past, reach a sixteenth short", 296, 0, 23, std::nullopt},
      {"the proposed move counts", 500, -98, 10, -108},
  };
  for (const FaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const plan::Plan p = two(snap_group(Tag::Drawn, {snap_box("B", c.left, 0, c.left + 320, 320)}));
    const plan::Tried t = plan::snap_group_to(p, 1, c.dx, 0, c.reach, all, {});
    EXPECT_EQ(t.snapped_x, c.snapped_dx.has_value());
    EXPECT_FALSE(t.snapped_y);
    EXPECT_EQ(t.dy, 0);
    if (c.snapped_dx) {
      EXPECT_EQ(t.dx, *c.snapped_dx);
      EXPECT_EQ(t.kind, SnapKind::SharedWall);
      EXPECT_EQ(t.kind_x, SnapKind::SharedWall);
      EXPECT_EQ(t.kind_y, std::nullopt);
      EXPECT_EQ(t.guides, (std::vector<std::pair<View, View>>{{{320, 0}, {320, 320}}}));
    } else {
      // Unsnapped, B's first corner lands on a whole inch from the origin.
      EXPECT_EQ((c.left + t.dx) % 16, 0);
      EXPECT_EQ(t.kind, std::nullopt);
      EXPECT_TRUE(t.guides.empty());
    }
  }
}

TEST(SnapGroup, FacesThatOnlyMeetEndToEndDoNotSnap) {
  // B sits below and right of A: its left face runs from y 320 down, touching A's at one end.
  plan::Plan p = two(snap_group(Tag::Drawn, {snap_box("B", 400, 320, 720, 640)}));
  EXPECT_FALSE(plan::snap_group_to(p, 1, 0, 0, 16, all, {}).snapped_x);
  // Overlapping by one sixteenth, it snaps.
  EXPECT_TRUE(plan::snap_group_to(p, 1, 0, -1, 16, all, {}).snapped_x);
}

TEST(SnapGroup, AJoinedRoomIsSnappedFaceOnFace) {
  // B stands against A and is open to it on another wall (joining doesn't compare walls): moved
  // 10 to the right, B goes back onto A's face.
  plan::RoomShape b = snap_box("B", 320, 0, 640, 320);
  b.open = {{0, "A"}};
  plan::Plan p = two(snap_group(Tag::Drawn, {b}), Tag::Drawn);
  plan::Tried t = plan::snap_group_to(p, 1, 10, 0, 16, all, {});
  EXPECT_EQ(t.dx, 0);
  EXPECT_EQ(t.kind, SnapKind::OnWall);
  EXPECT_EQ(t.kind_x, SnapKind::OnWall);

  // With C below B one wall away on y, not linked: SharedWall overall.
  p.groups.push_back(snap_group(Tag::Drawn, {snap_box("C", 320, 400, 640, 720)}));
  t = plan::snap_group_to(p, 1, 10, 0, 16, all, {});
  EXPECT_EQ(t.dx, 0);
  EXPECT_EQ(t.dy, 8);
  EXPECT_EQ(t.kind_x, SnapKind::OnWall);
  EXPECT_EQ(t.kind_y, SnapKind::SharedWall);
  EXPECT_EQ(t.kind, SnapKind::SharedWall);
  EXPECT_EQ(t.guides.size(), 2u);
  EXPECT_EQ(t.guides[1], (std::pair{View{320, 400}, View{650, 400}}));

  // A measured group never joins: it stops a wall away from A.
  p.groups[1].kind.tag = Tag::Placed;
  t = plan::snap_group_to(p, 1, 10, 0, 100, all, {});
  EXPECT_EQ(t.dx, T);
  EXPECT_EQ(t.kind_x, SnapKind::SharedWall);

  // Nor does a group the predicate leaves out get snapped to.
  p.groups[1].kind.tag = Tag::Drawn;
  t = plan::snap_group_to(p, 1, 10, 0, 16, [](std::size_t g, const plan::Group&) { return g == 2; },
                          {});
  EXPECT_FALSE(t.snapped_x);
  EXPECT_EQ(t.dx, 16);
}

TEST(SnapGroup, AnOpenWallIsFlushWithoutJoining) {
  // A measured group open on its wall 3 (the left face) to A goes face on face.
  plan::RoomShape b = snap_box("B", 330, 0, 650, 320);
  b.open = {{3, "A"}};
  const plan::Plan p = two(snap_group(Tag::Placed, {b}));
  const plan::Tried t = plan::snap_group_to(p, 1, 0, 0, 16, all, {});
  EXPECT_EQ(t.dx, -10);
  EXPECT_EQ(t.kind, SnapKind::OnWall);
}

// B's doorway faces A's across the wall; the doorway snap lines their middles up, unrounded.
TEST(SnapGroup, ADoorwaySnapLinesUpTheMiddlesHalvingTowardMinusInfinity) {
  plan::RoomShape b = snap_box("B", 402, 0, 722, 320);
  b.openings = {door_x(402, 110, 161, 1024)};  // middle2 271
  plan::Plan p = two(snap_group(Tag::Drawn, {b}));
  p.groups[0].rooms[0].openings = {door_x(320, 100, 150, -1024)};  // middle2 250

  plan::Tried t = plan::snap_group_to(p, 1, 0, 0, 48, all, {});
  EXPECT_EQ(t.dx, -10);
  EXPECT_EQ(t.dy, -11);  // (250 - 271) >> 1; truncating would give -10
  EXPECT_EQ(t.kind, SnapKind::DoorFacingDoor);
  EXPECT_EQ(t.kind_x, SnapKind::DoorFacingDoor);
  EXPECT_EQ(t.kind_y, SnapKind::DoorFacingDoor);
  EXPECT_FALSE(t.snapped_x);
  EXPECT_FALSE(t.snapped_y);
  EXPECT_EQ(t.guides, (std::vector<std::pair<View, View>>{{{648, 125}, {64, 125}}}));

  // A pull along the wall beyond the reach finds no doorway: the face snap takes over.
  t = plan::snap_group_to(p, 1, 0, 0, 10, all, {});
  EXPECT_EQ(t.kind, SnapKind::SharedWall);

  // Mode 2 has no doorway snap.
  t = plan::snap_group_to(p, 1, 0, 0, 48, all, {2, {0, 0}});
  EXPECT_EQ(t.kind, SnapKind::SharedWall);
  EXPECT_EQ(t.dx, -10);
  EXPECT_EQ(t.dy, 0);

  // Rooms linked by an open entry don't snap door to door.
  p.groups[1].rooms[0].open = {{0, "A"}};
  t = plan::snap_group_to(p, 1, 0, 0, 48, all, {});
  EXPECT_NE(t.kind, SnapKind::DoorFacingDoor);
}

TEST(SnapGroup, OfEqualDoorwayPullsTheFirstMetWins) {
  for (const bool above_first : {true, false}) {
    SCOPED_TRACE(above_first);
    plan::RoomShape b = snap_box("B", 402, 0, 722, 320);
    b.openings = {door_x(402, 110, 161, 1024)};  // middle2 271
    plan::Plan p = two(snap_group(Tag::Drawn, {b}));
    plan::OpeningShape above = door_x(320, 100, 131, -1024);  // middle2 231: h -20
    plan::OpeningShape below = door_x(320, 140, 171, -1024);  // middle2 311: h 20
    p.groups[0].rooms[0].openings =
        above_first ? std::vector{above, below} : std::vector{below, above};
    EXPECT_EQ(plan::snap_group_to(p, 1, 0, 0, 48, all, {}).dy, above_first ? -20 : 20);
  }
}

TEST(SnapGroup, ModeTwoRecordsAWallShiftWithoutMovingByIt) {
  struct Case {
    const char* name;
    std::int64_t left;
    std::int64_t drag;
    std::int64_t flush;
  };
  const Case cases[] = {
      {"a wall away lands back on the face", 320, 0, -T},
      {"dragged outward by more than a quarter of the reach", 402, -19, -T},
      {"dragged outward by a quarter of the reach or less", 402, -18, 0},
      {"dragged inward", 402, 19, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const plan::Plan p = two(snap_group(Tag::Drawn, {snap_box("B", c.left, 0, c.left + 320, 320)}));
    const plan::Tried t = plan::snap_group_to(p, 1, 0, 0, 72, all, {2, {c.drag, 0}});
    EXPECT_TRUE(t.snapped_x);
    EXPECT_EQ(t.dx, 392 - c.left);
    EXPECT_EQ(t.flush_x, c.flush);
    EXPECT_EQ(t.flush_y, 0);
    // Mode 1 records none.
    EXPECT_EQ(plan::snap_group_to(p, 1, 0, 0, 72, all, {1, {c.drag, 0}}).flush_x, 0);
  }
}

TEST(SnapGroup, UnsnappedAxesOfMeasuredGroupsRoundTheirZeroPoint) {
  plan::Plan p = two(snap_group(Tag::Placed, {snap_box("B", 2000, 2000, 2320, 2320)}));
  p.origin = {3, 5};
  p.groups[1].zero.at = {3, 5};  // on whole inches from the origin
  plan::Tried t = plan::snap_group_to(p, 1, 7, 8, 16, all, {});
  EXPECT_EQ(t.dx, 0);
  EXPECT_EQ(t.dy, 16);
  // With an alone record its spot rounds from 0 instead, y counted upward.
  p.groups[1].alone = plan::Alone{"B", {}, {1, -8}, {}, 0};
  t = plan::snap_group_to(p, 1, 7, 0, 16, all, {});
  EXPECT_EQ(t.dx, 15);
  EXPECT_EQ(t.dy, -8);
}

TEST(SnapGroup, StairsJoinADrawnGroupAtOnce) {
  plan::RoomShape a = snap_box("A", 0, 0, 320, 320);
  a.flight.emplace();
  for (const Tag tag : {Tag::Drawn, Tag::Placed}) {
    plan::Plan p = two(snap_group(tag, {snap_box("B", 330, 0, 650, 320)}));
    p.groups[0].rooms[0] = a;
    const plan::Tried t = plan::snap_group_to(p, 1, 0, 0, 100, all, {});
    EXPECT_EQ(t.dx, tag == Tag::Drawn ? -10 : 62);
    EXPECT_EQ(t.kind, tag == Tag::Drawn ? SnapKind::OnWall : SnapKind::SharedWall);
  }
}

TEST(SnapGroup, OfEqualFacePullsOneThatRecordsAWallShiftWins) {
  // B's right face (first in wall order) and its left face both pull by -10; dragged left in
  // mode 2 only the left face records a shift, and it takes the axis.
  plan::Plan p = two(snap_group(Tag::Drawn, {snap_box("B", 402, 0, 722, 320)}));
  p.groups.push_back(snap_group(Tag::Frame, {snap_box("C", 784, 0, 1100, 320)}));
  const plan::Tried t = plan::snap_group_to(p, 1, 0, 0, 72, all, {2, {-19, 0}});
  EXPECT_EQ(t.dx, -10);
  EXPECT_EQ(t.flush_x, -T);
  EXPECT_EQ(t.guides, (std::vector<std::pair<View, View>>{{{320, 0}, {320, 320}}}));
}

}  // namespace
