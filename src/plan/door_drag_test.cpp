/*
 * Builds small plans by hand and checks where a dragged door lands, what writing it into the plan
 * changes and which band highlights it. The plans start from one room with a single door on a
 * level top wall whose start corner is the origin, so an offset along that wall equals an x
 * coordinate. Each test then adds the closets, facing doors or other openings it needs to its own
 * plan. Lengths are in sixteenths of an inch: 16 is one inch and 576 is three feet.
 */
#include "plan/door_drag.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plan/plan.hpp"
#include "plan/test_util.hpp"

namespace {

using plan::SnapKind;
using plan::View;

using plan::testing::rect;

// A door of `width` at `at` on the top wall, (0, 0) to (1920, 0), of a room below it.
plan::OpeningShape top_door(std::int64_t width, std::int64_t at) {
  plan::OpeningShape o;
  o.wall_start = {0, 0};
  o.wall_end = {1920, 0};
  o.wall_length = units::Length{1920};
  o.width = units::Length{width};
  // The room lies at y 0 to 1536, so positive y points into it; the door built by facing points
  // the other way.
  o.inward = {0, 1024};
  // from_corner stays unset, so the offset has to be read from these ends.
  o.ends = std::pair{View{at, 0}, View{at + width, 0}};
  o.middle = View{at + width / 2, 0};
  return o;
}

// A 10'0 by 8'0 room with a 3'0 door on its top wall and 4 1/2 inch walls.
plan::Plan door_drag_one_room(std::int64_t width = 576) {
  plan::Plan p;
  p.wall = units::Length{72};
  plan::Group g;
  g.rooms.push_back(rect("A", 0, 0, 1920, 1536));
  g.rooms[0].openings.push_back(top_door(width, 640));
  p.groups.push_back(g);
  return p;
}

// One room of its own group above the top wall, its door's ends `beyond` past A's wall line.
plan::Group facing(std::int64_t beyond, std::int64_t from, std::int64_t to) {
  plan::Group g;
  // The room's lower edge lies on the door's line, y = -beyond, so a `beyond` equal to the wall's
  // thickness puts the door on the far face of A's top wall.
  g.rooms.push_back(rect("B", 0, -1000, 1920, -beyond));
  plan::OpeningShape o;
  o.ends = std::pair{View{from, -beyond}, View{to, -beyond}};
  o.inward = {0, -1024};
  g.rooms[0].openings.push_back(o);
  return g;
}

constexpr plan::RoomRef door_drag_door{0, 0};

TEST(DragDoor, ThreeFootDoorOnATenFootWall) {
  struct Case {
    std::int64_t width, pointer, reach, offset;
    std::optional<SnapKind> kind;
  };
  // The last offset is 1920 - 576 = 1344, and the wall-end snaps are 64 and 1344 - 64 = 1280.
  // Pointer 70 is 6 from 64 and snaps, with a negative reach as well; 120 is 56 away, so it goes
  // to the nearest inch, 7.5 rounding up to 8, or 128. Pointer 113 is one past the reach and
  // becomes 112. A 570 door can start no later than 1350, which is not a whole inch, so it ends at
  // 1344, the last inch that fits.
  const Case cases[] = {
      {576, 70, 48, 64, SnapKind::OffWallEnd}, {576, 70, -48, 64, SnapKind::OffWallEnd},
      {576, 120, 48, 128, std::nullopt},       {576, 1300, 48, 1280, SnapKind::OffWallEnd},
      {576, -40, 48, 0, std::nullopt},         {576, 2000, 48, 1344, std::nullopt},
      {570, 2000, 48, 1344, std::nullopt},     {570, 1352, 0, 1344, std::nullopt},
      {576, 64 + 49, 48, 112, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto got =
        plan::drag_door(door_drag_one_room(c.width), door_drag_door, 0, c.pointer, 640, c.reach);
    ASSERT_TRUE(got) << c.pointer;
    EXPECT_EQ(got->offset, c.offset) << c.width << " " << c.pointer;
    EXPECT_EQ(got->kind, c.kind) << c.width << " " << c.pointer;
    EXPECT_EQ(got->guide.has_value(), c.kind.has_value()) << c.pointer;
  }
  // The guide crosses the wall at the spot: 3T into the room, 4T out past its far face.
  const auto snap = plan::drag_door(door_drag_one_room(), door_drag_door, 0, 1300, 640, 48);
  // The guide stands at the door's far end, 1280 + 576 = 1856, which is the point 64 short of the
  // corner, not at its start.
  EXPECT_EQ(snap->guide, (std::pair{View{1856, 216}, View{1856, -288}}));
}

TEST(DragDoor, NearestThenLowerKindThenFirstGathered) {
  plan::Plan p = door_drag_one_room();
  // Closet corners on the wall at 600 and 900 offer 600, 24, 900 and 324 in that order; the
  // corners 300 out are off the wall.
  p.groups[0].rooms[0].closets = {{{600, 0}, {900, 0}, {900, -300}, {600, -300}}};
  // A door across the wall from 620 to 1196: its middle 908 less half a door is 620.
  p.groups.push_back(facing(72, 620, 1196));
  struct Case {
    std::int64_t pointer, reach, offset;
    SnapKind kind;
    // The x where the guide crosses the wall: the closet corner or the facing door's middle, which
    // need not be the door's offset. At offset 324 the door's far end meets the corner at 900.
    std::int64_t spot;
  };
  // The first three pointers lie exactly halfway between two spots: 610 is 10 from both 600 and
  // 620, 44 is 20 from both 24 and 64, and 462 is 138 from both 324 and 600. The first two are
  // settled by kind, the third by gathering order because both spots are closet corners.
  const Case cases[] = {
      {610, 48, 620, SnapKind::DoorFacingDoor, 908},  // ties the closet corner at 600
      {44, 48, 24, SnapKind::ClosetCorner, 600},      // ties the wall end at 64
      {462, 200, 600, SnapKind::ClosetCorner, 600},   // ties 324: gathered first
      {330, 48, 324, SnapKind::ClosetCorner, 900},
  };
  for (const Case& c : cases) {
    const auto got = plan::drag_door(p, door_drag_door, 0, c.pointer, 640, c.reach);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->offset, c.offset) << c.pointer;
    EXPECT_EQ(got->kind, c.kind) << c.pointer;
    ASSERT_TRUE(got->guide) << c.pointer;
    EXPECT_EQ(got->guide->first, (View{c.spot, 216})) << c.pointer;
  }
}

TEST(DragDoor, ADoorOnTheWallsFarFaceWithinOneOfItsThickness) {
  const std::pair<std::int64_t, bool> cases[] = {
      {70, false}, {71, true}, {72, true}, {73, true}, {74, false}};
  for (auto [beyond, snaps] : cases) {
    plan::Plan p = door_drag_one_room();
    p.groups.push_back(facing(beyond, 1000, 1576));
    // With no reach the pointer must equal the spot, and it does: middle 1288 less 288 is 1000.
    // Without a snap, 1000 is 62.5 inches and rounds up to 1008, so the offset also tells the two
    // outcomes apart.
    const auto got = plan::drag_door(p, door_drag_door, 0, 1000, 640, 0);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->kind, snaps ? std::optional{SnapKind::DoorFacingDoor} : std::nullopt) << beyond;
    EXPECT_EQ(got->offset, snaps ? 1000 : 1008) << beyond;
  }
}

TEST(DragDoor, FreeGroupsAndTheDoorsOwnRoomOfferNoFacingDoor) {
  plan::Plan free = door_drag_one_room();
  free.groups.push_back(facing(72, 1000, 1576));
  // The same facing door snaps in a group not tagged Free, so the tag alone makes the difference.
  free.groups[1].kind.tag = plan::GroupKind::Tag::Free;
  EXPECT_EQ(plan::drag_door(free, door_drag_door, 0, 1000, 640, 0)->kind, std::nullopt);

  plan::Plan own = door_drag_one_room();
  own.groups[0].rooms[0].openings.push_back(facing(72, 1000, 1576).rooms[0].openings[0]);
  EXPECT_EQ(plan::drag_door(own, door_drag_door, 0, 1000, 640, 0)->kind, std::nullopt);
}

TEST(DragDoor, ATakenSpanKeepsTheDoorWhereItWas) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::int64_t, std::int64_t>> closet_spans;
    std::optional<plan::OpeningShape> other;
    std::int64_t pointer, current, offset;
  };
  plan::OpeningShape same = top_door(200, 1400);
  plan::OpeningShape reversed = same;
  // Only the wall's direction changes; the ends stay at 1400 and 1600, so the taken span must come
  // out the same whichever corner the other door counts from.
  std::swap(reversed.wall_start, reversed.wall_end);
  plan::OpeningShape on_line = same;
  on_line.wall_end = {3000, 0};
  plan::OpeningShape far_wall = top_door(200, 1000);
  far_wall.wall_start = {1920, 1536};
  far_wall.wall_end = {0, 1536};
  // These x values would overlap the dragged door if the walls were not told apart.
  far_wall.ends = std::pair{View{1000, 1536}, View{1200, 1536}};
  plan::OpeningShape no_ends = same;
  no_ends.ends.reset();
  // Reach 0 keeps snaps out of the way. Pointer 120 becomes 128 and the door covers 128 to 704:
  // that overlaps 200 to 400, but only meets a doorway starting at 704, which is allowed. Pointer
  // 1000 becomes 1008 and ends at 1584, past the other door's start at 1400.
  const Case cases[] = {
      {"closet doorway", {{200, 400}}, std::nullopt, 120, 640, 640},
      {"current held to E", {{200, 400}}, std::nullopt, 120, 2000, 1344},
      {"touching a closet doorway", {{704, 800}}, std::nullopt, 120, 640, 128},
      {"another door on the wall", {}, same, 1000, 640, 640},
      {"the wall the other way round", {}, reversed, 1000, 640, 640},
      {"on the wall's line", {}, on_line, 1000, 640, 640},
      {"touching another door", {}, same, 816, 640, 816},
      {"a door on another wall", {}, far_wall, 1000, 640, 1008},
      {"a door without a spot", {}, no_ends, 1000, 640, 1008},
  };
  for (const Case& c : cases) {
    plan::Plan p = door_drag_one_room();
    // Must come before the insert below, while the dragged door is still opening 0; afterwards it
    // is opening 1.
    p.groups[0].rooms[0].openings[0].closet_spans = c.closet_spans;
    if (c.other)
      p.groups[0].rooms[0].openings.insert(p.groups[0].rooms[0].openings.begin(), *c.other);
    const std::size_t index = c.other ? 1 : 0;
    const auto got = plan::drag_door(p, door_drag_door, index, c.pointer, c.current, 0);
    ASSERT_TRUE(got) << c.what;
    EXPECT_EQ(got->offset, c.offset) << c.what;
    EXPECT_EQ(got->kind, std::nullopt) << c.what;
  }
}

TEST(DragDoor, NothingForAMissingDoorOrOneWiderThanItsWall) {
  const plan::Plan p = door_drag_one_room();
  EXPECT_FALSE(plan::drag_door(p, {1, 0}, 0, 100, 640, 48));
  EXPECT_FALSE(plan::drag_door(p, {0, 1}, 0, 100, 640, 48));
  EXPECT_FALSE(plan::drag_door(p, door_drag_door, 1, 100, 640, 48));
  EXPECT_FALSE(plan::drag_door(door_drag_one_room(1921), door_drag_door, 0, 100, 640, 48));
  // A door as wide as its wall still fits, with 0 as its one possible offset.
  const auto fits = plan::drag_door(door_drag_one_room(1920), door_drag_door, 0, 100, 640, 48);
  ASSERT_TRUE(fits);
  EXPECT_EQ(fits->offset, 0);
}

TEST(DoorFromCorner, PlacedSpotElseTheNearerEnd) {
  plan::OpeningShape o = top_door(576, 640);
  // With the ends swapped the first is the farther one, so 640 shows that the nearer end is chosen
  // rather than the first.
  std::swap(o.ends->first, o.ends->second);
  EXPECT_EQ(plan::door_from_corner(o), 640);
  o.from_corner = units::Length{100};
  EXPECT_EQ(plan::door_from_corner(o), 100);
  o.from_corner.reset();
  o.ends.reset();
  EXPECT_EQ(plan::door_from_corner(o), std::nullopt);
}

TEST(SetDoor, WritesTheSpotAndTheTotalOrNothing) {
  plan::Plan p = door_drag_one_room();
  p.groups[0].rooms[0].less_doors = units::Length{576};
  const plan::Plan before = p;
  plan::set_door(p, {0, 1}, 0, 100);
  plan::set_door(p, door_drag_door, 1, 100);
  plan::set_door(p, {1, 0}, 0, 100);
  EXPECT_EQ(p, before);

  // 101 is not a whole inch and is kept as given: rounding belongs to drag_door. The middle is 101
  // + 288 = 389 and the far end 101 + 576 = 677.
  plan::set_door(p, door_drag_door, 0, 101);
  const plan::OpeningShape& o = p.groups[0].rooms[0].openings[0];
  EXPECT_EQ(o.from_corner, units::Length{101});
  EXPECT_EQ(o.middle, (View{389, 0}));
  EXPECT_EQ(o.ends, (std::pair{View{101, 0}, View{677, 0}}));
  EXPECT_EQ(p.less_doors_total, units::Length{576}.fmt_inch());
}

TEST(LitDoor, ABandFromAFootInsideToTheWallsFarFace) {
  plan::Plan p = door_drag_one_room();
  p.groups.push_back(facing(72, 0, 100));
  p.groups[1].rooms[0].id = "A";  // a second room called A: the first decides
  const auto band = plan::lit_door(p, "A", 0);
  ASSERT_TRUE(band);
  // The corners run round the band: along the inner side at 12 * 16 = 192, then back along the far
  // face at -72.
  EXPECT_EQ(*band, (std::array{View{640, 192}, View{1216, 192}, View{1216, -72}, View{640, -72}}));
  EXPECT_FALSE(plan::lit_door(p, "A", 1));
  EXPECT_FALSE(plan::lit_door(p, "Z", 0));
  // The second room called A still has a door with ends, yet the result is none: the search does
  // not move on to it.
  p.groups[0].rooms[0].openings[0].ends.reset();
  EXPECT_FALSE(plan::lit_door(p, "A", 0));
}

}  // namespace
