/*
 * Checks picking on small hand-built plans: which room or part a point hits, the cursor a grab
 * shows, how clicks and boxes change the selection, and what is kept or totalled for the picked
 * rooms. The builders wrap rooms into groups and groups into a plan, so an expected RoomRef reads
 * as group index, then room index. Many tests run a table of cases. The selection tests instead
 * send one Selection through a row of calls, where each expectation rests on the calls before it,
 * so their order matters.
 */
#include "plan/edit/pick.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "plan/floors.hpp"
#include "plan/geometry.hpp"
#include "plan/test_util.hpp"

namespace plan::pick {
namespace {

using plan::testing::rect;
using Tag = Grab::Tag;

// The two ends of the coordinate range. Their difference doesn't fit in 64 bits, which is what the
// far-end cases below are built on.
constexpr std::int64_t pick_most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t pick_least = std::numeric_limits<std::int64_t>::min();

Group pick_group_of(std::vector<RoomShape> rooms, GroupKind::Tag kind = GroupKind::Tag::Drawn) {
  Group g;
  // The first room's id has to be read before the list is moved into the group two lines down.
  g.id = rooms.empty() ? std::string{} : rooms.front().id;
  g.kind.tag = kind;
  g.rooms = std::move(rooms);
  return g;
}

Plan pick_plan_of(std::vector<Group> groups) {
  Plan p;
  p.groups = std::move(groups);
  return p;
}

// Goes through set, which drops repeated ids and leaves no click cycle, so the first click of a
// test is not taken for a repeat.
Selection picked(std::vector<std::string> ids) {
  Selection s;
  s.set(ids);
  return s;
}

// The opening fills its whole wall: wall and ends are the same two points, so a and b alone give
// the wall's direction.
OpeningShape pick_opening(View a, View b) {
  OpeningShape o;
  o.wall_start = a;
  o.wall_end = b;
  o.ends = std::pair{a, b};
  return o;
}

furniture::FurnitureShape piece(View min, View max) {
  furniture::FurnitureShape f;
  f.min = min;
  f.max = max;
  return f;
}

// A 100 by 100 room "Big" holding a 20 by 20 room "Small" at (10, 10), and "Side" of the same size
// as Big sharing Big's right wall.
Plan nested() {
  // Each room sits in a group of its own, so the group index tells them apart: Big is (0, 0),
  // Small (1, 0) and Side (2, 0).
  return pick_plan_of({pick_group_of({rect("Big", 0, 0, 100, 100)}),
                       pick_group_of({rect("Small", 10, 10, 30, 30)}),
                       pick_group_of({rect("Side", 100, 0, 200, 100)})});
}

TEST(RoomsAt, SmallestFirstThenPlanOrder) {
  const Plan p = nested();
  // Small covers 400 against Big's 10000, so it comes first although its group is later in the
  // plan.
  EXPECT_EQ(rooms_at(p, {20, 20}), (std::vector<RoomRef>{{1, 0}, {0, 0}}));
  // On the shared wall both hold the point; equal sizes keep plan order.
  EXPECT_EQ(rooms_at(p, {100, 50}), (std::vector<RoomRef>{{0, 0}, {2, 0}}));
  EXPECT_TRUE(rooms_at(p, {500, 500}).empty());
}

TEST(RoomsAt, HolesAndClosets) {
  RoomShape holed = rect("Holed", 0, 0, 100, 100);
  holed.holes = {{{40, 40}, {60, 40}, {60, 60}, {40, 60}}};
  // A closet makes the smaller outline the larger floor.
  RoomShape closet = rect("Closet", 0, 0, 90, 90);
  // The outline alone covers 8100, less than Holed even without its 400 hole (9600). The 100 by 90
  // closet adds 9000, and 17100 puts this room after Holed.
  closet.closets = {{{90, 0}, {190, 0}, {190, 90}, {90, 90}}};
  const Plan p = pick_plan_of({pick_group_of({holed}), pick_group_of({closet})});
  // Twice the area is a whole number for a polygon with whole-number corners, so sizes compare
  // without rounding.
  EXPECT_EQ(twice_size(p.groups[1].rooms[0]), 2 * (8100 + 9000));
  // Inside the hole only the other room holds the point; on the hole's edge both do.
  EXPECT_EQ(rooms_at(p, {50, 50}), (std::vector<RoomRef>{{1, 0}}));
  EXPECT_EQ(rooms_at(p, {40, 50}), (std::vector<RoomRef>{{0, 0}, {1, 0}}));
  EXPECT_EQ(rooms_at(p, {10, 10}), (std::vector<RoomRef>{{0, 0}, {1, 0}}));
}

TEST(RoomUnder, PickedRoomWinsOverSmallerOne) {
  const Plan p = nested();
  // rooms_at would list Small first here; being picked is what brings Big to the front.
  EXPECT_EQ(room_under(p, picked({"Big"}), {20, 20}), (RoomRef{0, 0}));
  // Side is picked but doesn't hold the point, so the pick has no say and the smallest room there
  // answers.
  EXPECT_EQ(room_under(p, picked({"Side"}), {20, 20}), (RoomRef{1, 0}));
  EXPECT_EQ(room_under(p, picked({}), {500, 0}), std::nullopt);
}

TEST(Touches, BoxAgainstPolygon) {
  const std::vector<View> square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  // A diamond whose upper left side is the line x + y = 50. The box from (0, 0) to (20, 20)
  // reaches only x + y = 40, so it lies within the diamond's bounding box and still misses the
  // diamond.
  const std::vector<View> slanted{{0, 50}, {50, 0}, {100, 50}, {50, 100}};
  struct Case {
    const char* name;
    const std::vector<View>* polygon;
    View min, max;
    bool touch;
  } cases[] = {
      {"box inside the room", &square, {10, 10}, {20, 20}, true},
      {"box touching the outline's edge", &square, {100, 40}, {150, 60}, true},
      {"box crossing a side with no corner inside", &slanted, {-10, 45}, {110, 55}, true},
      {"box apart", &square, {101, 0}, {150, 60}, false},
      {"box in the slanted square's cut corner", &slanted, {0, 0}, {20, 20}, false},
      {"a point on a corner", &square, {100, 100}, {100, 100}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(touches(*c.polygon, c.min, c.max), c.touch) << c.name;
  // With no corners there is nothing to touch, even for a box that covers the whole plane.
  EXPECT_FALSE(touches(std::vector<View>{}, {pick_least, pick_least}, {pick_most, pick_most}));
}

// A point exactly on the radius is a hit. Past an end the distance is to that end point: (-3, -4)
// is 5 from (0, 0). On the slanted segment (52, 48) lies 4/√2, about 2.83, away and (53, 47) lies
// 6/√2, about 4.24, so a radius of 3 takes the first and not the second.
TEST(NearSegment, ExactDistances) {
  struct Case {
    const char* name;
    View a, b, p;
    std::int64_t r;
    bool hit;
  } cases[] = {
      {"across the middle, on the radius", {0, 0}, {100, 0}, {50, 8}, 8, true},
      {"across the middle, past the radius", {0, 0}, {100, 0}, {50, 8}, 7, false},
      {"before the start, 3-4-5", {0, 0}, {100, 0}, {-3, -4}, 5, true},
      {"before the start, just short", {0, 0}, {100, 0}, {-3, -4}, 4, false},
      {"past the end", {0, 0}, {100, 0}, {103, 4}, 5, true},
      {"past the end, just short", {0, 0}, {100, 0}, {103, 4}, 4, false},
      {"both ends on one point", {7, 7}, {7, 7}, {10, 11}, 5, true},
      {"slanted, within", {0, 0}, {100, 100}, {52, 48}, 3, true},
      {"slanted, outside", {0, 0}, {100, 100}, {53, 47}, 3, false},
      // Points 2^64 apart: their squared distance leaves 128 bits and must not wrap into a hit.
      {"far end of the plane",
       {pick_least, pick_least},
       {pick_least, pick_least},
       {pick_most, pick_most},
       1,
       false},
      {"far end, widest radius",
       {pick_least, 0},
       {pick_least, 0},
       {pick_most, 0},
       pick_most,
       false},
      {"widest radius reaches", {0, 0}, {0, 0}, {pick_most, 0}, pick_most, true},
      // The cross product across the widest segment is held at the 128-bit limit.
      {"widest segment, one off", {pick_least, 0}, {pick_most, 0}, {-2, 1}, 1, true},
      {"widest segment, two off", {pick_least, 0}, {pick_most, 0}, {-2, 2}, 1, false},
  };
  for (const Case& c : cases) EXPECT_EQ(near_segment(c.a, c.b, c.p, c.r), c.hit) << c.name;
}

// The fixture for grabbing: a picked room "A" with a door on its top wall, a window on its left
// wall and two pieces of furniture; a locked room "L" beside it with a door and a piece; a drawn
// group last with one piece over A's floor.
Plan grab_plan() {
  // In the first group A is room 0, the locked room 1 and M room 2; Z is room 0 of the second
  // group. The expected grabs use these indices.
  RoomShape a = rect("A", 0, 0, 160, 160);
  a.openings = {pick_opening({40, 0}, {80, 0})};
  a.windows.resize(1);
  // The window takes up only y 100 to 140 of A's left wall, so the click at (3, 120) lies 3 from
  // it and clear of the wall's midpoint at y 80.
  a.windows[0].wall = {{0, 0}, {0, 160}};
  a.windows[0].ends = {{0, 100}, {0, 140}};
  // The two pieces overlap from (60, 60) to (80, 80). The click at (70, 70) lies in both, and the
  // later piece wins.
  a.furniture = {piece({40, 40}, {80, 80}), piece({60, 60}, {100, 100})};
  RoomShape locked = rect("L", 160, 0, 320, 160);
  // The lock keeps the room's door and corners from being grabbed, while its furniture can still
  // be taken.
  locked.locked = true;
  locked.openings = {pick_opening({200, 0}, {240, 0})};
  locked.furniture = {piece({200, 100}, {220, 120})};
  RoomShape measured = rect("M", 0, 160, 160, 320);
  measured.openings = {pick_opening({40, 320}, {80, 320})};
  // A door whose spot was measured is passed over, so a click on it reaches the floor of the room
  // behind.
  measured.openings[0].spot_measured = true;
  RoomShape last = rect("Z", 1000, 1000, 1100, 1100);
  // This piece lies far from Z's own floor and inside A's second piece. The click at (92, 92) is
  // in both, so it shows that a later group's furniture is tried before an earlier group's.
  last.furniture = {piece({90, 90}, {95, 95})};
  return pick_plan_of({pick_group_of({a, locked, measured}), pick_group_of({last})});
}

// Corners and wall midpoints are offered only while a single room is picked. The point (80, 2)
// gives wall 0 when A is picked alone, and the door once Z is picked as well.
TEST(GrabAt, FirstHitInOrder) {
  const Plan p = grab_plan();
  struct Case {
    const char* name;
    std::vector<std::string> picked;
    View point;
    // After the tag come the end or corner number of a door, window or piece, the index of the
    // part within its room, the group and the room. A room's own corner or wall goes by the second
    // number.
    Grab grab;
  } cases[] = {
      {"corner of the picked room", {"A"}, {2, 3}, {Tag::Corner, 0, 0, 0, 0}},
      // (80, 0) is both a wall midpoint and a door's end: the midpoint comes first.
      {"wall midpoint", {"A"}, {80, 2}, {Tag::Side, 0, 0, 0, 0}},
      {"corner before midpoint", {"A"}, {160, 2}, {Tag::Corner, 0, 1, 0, 0}},
      {"two picked: the door", {"A", "Z"}, {80, 2}, {Tag::Opening, 0, 0, 0, 0}},
      {"unpicked: the door", {}, {60, 5}, {Tag::Opening, 0, 0, 0, 0}},
      {"window", {}, {3, 120}, {Tag::Window, 0, 0, 0, 0}},
      {"later piece over earlier one", {}, {70, 70}, {Tag::Furniture, 0, 1, 0, 0}},
      {"later group's piece first", {}, {92, 92}, {Tag::Furniture, 0, 0, 1, 0}},
      {"bare floor", {}, {120, 20}, {Tag::Room, 0, 0, 0, 0}},
      {"locked room's door is not grabbed", {}, {220, 2}, {Tag::LockedRoom, 0, 0, 0, 1}},
      {"locked room's furniture is", {}, {210, 110}, {Tag::Furniture, 0, 0, 0, 1}},
      {"locked picked room offers no corner", {"L"}, {319, 159}, {Tag::LockedRoom, 0, 0, 0, 1}},
      {"measured door spot falls through", {}, {60, 318}, {Tag::Room, 0, 0, 0, 2}},
      {"outside everything", {}, {5000, 5000}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(grab_at(p, picked(c.picked), c.point, 5, 5), c.grab) << c.name;
}

// Both clicks lie 1 unit from a corner on each axis, well within the reach of 5, so the answer
// Room means that the corner wasn't offered.
TEST(GrabAt, OnlyAPlainPickedRoomOffersCorners) {
  RoomShape merged = rect("M", 0, 0, 100, 100);
  merged.merged.emplace();
  RoomShape stairs = rect("S", 200, 0, 300, 100);
  stairs.flight.emplace();
  const Plan p =
      pick_plan_of({pick_group_of({merged}, GroupKind::Tag::Merged), pick_group_of({stairs})});
  EXPECT_EQ(grab_at(p, picked({"M"}), {1, 1}, 5, 5), (Grab{Tag::Room, 0, 0, 0, 0}));
  EXPECT_EQ(grab_at(p, picked({"S"}), {201, 1}, 5, 5), (Grab{Tag::Room, 0, 0, 1, 0}));
}

TEST(GrabAt, MergedRoomOnlyOffersItsPartsDoors) {
  RoomShape merged = rect("M", 0, 0, 100, 100);
  merged.merged.emplace();
  merged.openings = {pick_opening({10, 0}, {30, 0}), pick_opening({60, 0}, {90, 0})};
  // Only the second opening refers to a door of a part. A click on the first falls through to the
  // floor, and the second is grabbed under its own index, 1.
  merged.openings[1].door = OpeningRef{"part", 0, 0, true, false};
  const Plan p = pick_plan_of({pick_group_of({merged}, GroupKind::Tag::Merged)});
  EXPECT_EQ(grab_at(p, {}, {20, 1}, 3, 3).tag, Tag::Room);
  EXPECT_EQ(grab_at(p, {}, {75, 1}, 3, 3), (Grab{Tag::Opening, 0, 1, 0, 0}));
}

// A corner at the far end of the plane from the pointer: the squared distance of 2^128 must not
// wrap into a hit.
TEST(GrabAt, FarCornerIsNotGrabbed) {
  RoomShape far = rect("F", pick_least, pick_least, pick_most, pick_most);
  const Plan p = pick_plan_of({pick_group_of({far})});
  // The pointer is one unit below corner 1, so a reach of 1 just takes it. The other corners lie
  // about 2^64 away on at least one axis.
  const Grab g = grab_at(p, picked({"F"}), {pick_most, pick_least + 1}, 1, 1);
  EXPECT_EQ(g, (Grab{Tag::Corner, 0, 1, 0, 0}));
  // From the middle of the plane each side of the room is about 2^63 away, so no corner or wall
  // midpoint is within 4 and the floor answers.
  EXPECT_EQ(grab_at(p, picked({"F"}), {0, 0}, 4, 4).tag, Tag::Room);
}

TEST(CursorFor, EveryGrab) {
  RoomShape room = rect("R", 0, 0, 100, 50);
  room.outline.push_back({0, 50});  // a zero-length last wall
  // Doors 0 to 4 are level, upright, down to the right, up to the right, and a single point. A
  // door slides along its wall, so its cursor follows the wall's direction.
  room.openings = {pick_opening({0, 0}, {100, 0}), pick_opening({100, 0}, {100, 50}),
                   pick_opening({0, 0}, {10, 10}), pick_opening({0, 10}, {10, 0}),
                   pick_opening({5, 5}, {5, 5})};
  room.windows.resize(1);
  room.windows[0].wall = {{0, 50}, {0, 0}};
  RoomShape slanted = rect("T", 0, 0, 0, 0);
  // A wall is dragged across its length, so its cursor is at right angles to it. Wall 0 runs down
  // to the right and shows NeSw, where a door on such a wall shows NwSe.
  slanted.outline = {{0, 0}, {10, 10}, {0, 20}};
  Group frame = pick_group_of({rect("F", 0, 0, 1, 1)}, GroupKind::Tag::Frame);
  Group placed = pick_group_of({rect("P", 0, 0, 1, 1)}, GroupKind::Tag::Frame);
  // This is the only difference between the two frame groups: with `alone` set the room shows
  // Move, without it Default.
  placed.alone = Alone{};
  const Plan p = pick_plan_of({pick_group_of({room, slanted}), frame, placed});
  struct Case {
    const char* name;
    Grab grab;
    Cursor cursor;
  } cases[] = {
      {"nothing", {}, Cursor::Grab},
      {"a drawn room", {Tag::Room, 0, 0, 0, 0}, Cursor::Move},
      {"the frame's group", {Tag::Room, 0, 0, 1, 0}, Cursor::Default},
      {"the frame's placed room", {Tag::Room, 0, 0, 2, 0}, Cursor::Move},
      {"locked room", {Tag::LockedRoom, 0, 0, 0, 0}, Cursor::Default},
      {"door on a level wall", {Tag::Opening, 0, 0, 0, 0}, Cursor::ResizeHorizontal},
      {"door on an upright wall", {Tag::Opening, 0, 1, 0, 0}, Cursor::ResizeVertical},
      {"door down to the right", {Tag::Opening, 0, 2, 0, 0}, Cursor::ResizeNwSe},
      {"door up to the right", {Tag::Opening, 0, 3, 0, 0}, Cursor::ResizeNeSw},
      {"door on a point", {Tag::Opening, 0, 4, 0, 0}, Cursor::ResizeHorizontal},
      {"door end", {Tag::OpeningEnd, 1, 1, 0, 0}, Cursor::ResizeVertical},
      {"window", {Tag::Window, 0, 0, 0, 0}, Cursor::ResizeVertical},
      {"window end", {Tag::WindowEnd, 0, 0, 0, 0}, Cursor::ResizeVertical},
      {"no such door", {Tag::Opening, 0, 9, 0, 0}, Cursor::Default},
      {"corner", {Tag::Corner, 0, 0, 0, 0}, Cursor::Crosshair},
      {"level wall", {Tag::Side, 0, 0, 0, 0}, Cursor::ResizeVertical},
      {"upright wall", {Tag::Side, 0, 1, 0, 0}, Cursor::ResizeHorizontal},
      {"zero-length wall", {Tag::Side, 0, 3, 0, 0}, Cursor::ResizeHorizontal},
      {"wall down to the right", {Tag::Side, 0, 0, 0, 1}, Cursor::ResizeNeSw},
      {"wall down to the left", {Tag::Side, 0, 1, 0, 1}, Cursor::ResizeNwSe},
      {"measured corner", {Tag::MeasuredCorner, 0, 0, 0, 0}, Cursor::NotAllowed},
      {"measured wall", {Tag::MeasuredSide, 0, 0, 0, 0}, Cursor::NotAllowed},
      {"furniture", {Tag::Furniture, 0, 0, 0, 0}, Cursor::Move},
      {"furniture corner 0", {Tag::FurnitureCorner, 0, 0, 0, 0}, Cursor::ResizeNwSe},
      {"furniture corner 1", {Tag::FurnitureCorner, 1, 0, 0, 0}, Cursor::ResizeNeSw},
      {"furniture corner 2", {Tag::FurnitureCorner, 2, 0, 0, 0}, Cursor::ResizeNwSe},
      {"furniture corner 3", {Tag::FurnitureCorner, 3, 0, 0, 0}, Cursor::ResizeNeSw},
      {"start mark", {Tag::StartMark, 0, 0, 0, 0}, Cursor::PointingHand},
      {"box corner", {Tag::BoxCorner, 2, 0, 0, 0}, Cursor::PointingHand},
      {"leftover wall", {Tag::Leftover, 0, 0, 0, 0}, Cursor::PointingHand},
  };
  // The grabs are handed over as they are, with no hit test first. That lets a case name door 9 of
  // a room with five doors, which has to give Default rather than read past the list.
  for (const Case& c : cases) EXPECT_EQ(cursor_for(p, c.grab), c.cursor) << c.name;
}

TEST(MeasuredCorner, FirstCornerOnTheGroupZero) {
  RoomShape measured = rect("M", 0, 0, 100, 100);
  RoomShape drawn = measured;
  // Same outline as the first room, so `measured_by` alone decides that it has no measured corner.
  drawn.measured_by = "D";
  Group g = pick_group_of({measured, drawn, RoomShape{}}, GroupKind::Tag::Frame);
  g.zero.at = {100, 100};
  const Plan p = pick_plan_of({g});
  // The zero at (100, 100) is the rectangle's corner 2. The other three answers are none: a room
  // with `measured_by` set, a room without corners, and a group the plan doesn't have.
  EXPECT_EQ(measured_corner(p, {0, 0}), 2u);
  EXPECT_EQ(measured_corner(p, {0, 1}), std::nullopt);
  EXPECT_EQ(measured_corner(p, {0, 2}), std::nullopt);
  EXPECT_EQ(measured_corner(p, {1, 0}), std::nullopt);
}

// Clicks on Small inside Big; `apart` moves each click 4 screen points from the last.
TEST(SelectionClick, CyclesThroughStackedRooms) {
  const Plan p = nested();
  struct Case {
    const char* name;
    std::vector<std::string> before;
    int clicks;
    bool apart;
    // The picks expected after each click in turn. In the last case Small joins and leaves, but
    // Big was picked before the cycle began, so it stays both at its own stop and at the stop for
    // no room.
    std::vector<std::vector<std::string>> after;
  } cases[] = {
      {"small, big, none, small", {}, 4, false, {{"Small"}, {"Big"}, {}, {"Small"}}},
      {"4 points apart each toggles", {}, 3, true, {{"Small"}, {}, {"Small"}}},
      {"a room picked before stays",
       {"Big"},
       4,
       false,
       {{"Big", "Small"}, {"Big"}, {"Big"}, {"Big", "Small"}}},
  };
  for (const Case& c : cases) {
    Selection s = picked(c.before);
    for (int i = 0; i < c.clicks; ++i) {
      // The point on the plan stays the same and only the screen position changes. Clicks close
      // together swing between 0 and 1 on both axes, within the 3 points a repeat allows; 4 * i
      // steps just past that, so each click starts a new cycle.
      const std::int64_t x = c.apart ? 4 * i : i % 2;
      s.click(p, x, 3 * i % 2, {20, 20});
      EXPECT_EQ(s.ids(), c.after[i]) << c.name << ", click " << i;
    }
  }
}

// One room makes a cycle of two stops, the room and none. When Side was picked before, the first
// click takes it out but stands at the room's stop, the second moves to none, and only the third
// brings Side back.
TEST(SelectionClick, OneRoomAlone) {
  const Plan p = nested();
  for (const bool before : {false, true}) {
    Selection s = picked(before ? std::vector<std::string>{"Side"} : std::vector<std::string>{});
    std::vector<bool> seen;
    for (int i = 0; i < 4; ++i) {
      s.click(p, 0, 0, {150, 50});
      seen.push_back(s.contains("Side"));
    }
    const std::vector<bool> want =
        before ? std::vector{false, false, true, false} : std::vector{true, false, true, false};
    EXPECT_EQ(seen, want) << (before ? "picked before" : "not picked");
  }
}

TEST(SelectionClick, JoinKeepsTheCycleAddForgetsIt) {
  const Plan p = nested();
  Selection s;
  s.click(p, 0, 0, {20, 20});
  // The cycle lives on through join, so the next click takes Small out again and moves on to Big,
  // behind Side.
  s.join("Side");
  s.click(p, 0, 0, {20, 20});
  EXPECT_EQ(s.ids(), (std::vector<std::string>{"Side", "Big"}));
  // With the cycle forgotten, the next click starts over at Small. Big is no longer tied to a
  // cycle and stays.
  s.add("Other");
  s.click(p, 0, 0, {20, 20});
  EXPECT_EQ(s.ids(), (std::vector<std::string>{"Side", "Big", "Other", "Small"}));
  // A click that hits no room clears the picks and the cycle together.
  s.click(p, 0, 0, {500, 500});
  EXPECT_TRUE(s.ids().empty());
  EXPECT_FALSE(s.cycle());
}

TEST(Selection, BoxPruneOneAndGroups) {
  RoomShape closet = rect("C", 300, 0, 400, 100);
  closet.closets = {{{400, 40}, {450, 40}, {450, 60}, {400, 60}}};
  RoomShape merged = rect("M", 600, 0, 700, 100);
  merged.merged.emplace();
  // Home 3 is listed twice and out of order. The room's own group is 4, so groups must give 0, 3,
  // 4, sorted and each once.
  merged.merged->homes = {3, 0, 3};
  Plan p = nested();
  p.groups.push_back(pick_group_of({closet}));
  p.groups.push_back(pick_group_of({merged}, GroupKind::Tag::Merged));

  Selection s;
  // A box of no size on the closet's outer edge, 50 past the room's outline: closets count as part
  // of the room.
  s.add_box(p, {450, 50}, {450, 50});
  EXPECT_EQ(s.ids(), (std::vector<std::string>{"C"}));
  // The box is given from its lower right corner to its upper left. The rooms it touches join
  // behind C, which stays picked.
  s.add_box(p, {150, 50}, {5, 5});
  EXPECT_EQ(s.ids(), (std::vector<std::string>{"C", "Big", "Small", "Side"}));

  const std::string twice[] = {"Gone", "M", "Gone"};
  s.set(twice);
  EXPECT_EQ(s.ids(), (std::vector<std::string>{"Gone", "M"}));
  // Gone has no room in this plan, so M counts as the only one although two ids are picked.
  EXPECT_EQ(s.one(p), (RoomRef{4, 0}));
  EXPECT_EQ(s.groups(p), (std::vector<std::size_t>{0, 3, 4}));
  s.join("Big");
  EXPECT_EQ(s.one(p), std::nullopt);
  // This click picks Small and starts a cycle; the prune then drops Gone, and the cycle goes with
  // it.
  s.click(p, 0, 0, {20, 20});
  s.prune(p);
  EXPECT_EQ(s.ids(), (std::vector<std::string>{"M", "Big", "Small"}));
  EXPECT_FALSE(s.cycle());
  // The cycle is gone, so this is a first click again: it takes Small out and leaves a new cycle
  // behind.
  s.click(p, 0, 0, {20, 20});
  s.prune(p);
  EXPECT_TRUE(s.cycle()) << "a prune that drops nothing keeps the last click";
  // Replaces the picks with the plan's rooms in plan order, so M now comes last.
  s.all(p);
  EXPECT_EQ(s.ids(), (std::vector<std::string>{"Big", "Small", "Side", "C", "M"}));
}

TEST(OnlyRooms, ListedRoomsAndTheirNeighbours) {
  // Listed: B. Across a 4-sixteenth wall: W. Touching: T. Farther: F.
  Plan p =
      pick_plan_of({pick_group_of({rect("A", -500, -500, -400, -400)}),
                    pick_group_of({rect("B", 0, 0, 100, 100), rect("W", 104, 0, 200, 100),
                                   rect("T", 0, 100, 100, 200), rect("F", 0, 205, 100, 300)})});
  // Filled only so that the checks below can see them emptied.
  p.groups[1].marks.resize(2);
  p.groups[1].starts.resize(1);
  p.wall = units::Length{4};
  p.area_total = "kept";
  const RoomRef b{1, 0};
  const auto names = [](const std::vector<RoomShape>& rooms) {
    std::vector<std::string> out;
    for (const auto& r : rooms) out.push_back(r.id);
    return out;
  };

  const Plan only = only_rooms(p, std::span{&b, 1});
  ASSERT_EQ(only.groups.size(), 2u);
  // The group without a listed room stays as an empty one, so B's group keeps its index 1.
  EXPECT_TRUE(only.groups[0].rooms.empty());
  EXPECT_EQ(names(only.groups[1].rooms), (std::vector<std::string>{"B"}));
  EXPECT_TRUE(only.groups[1].marks.empty());
  EXPECT_TRUE(only.groups[1].starts.empty());
  EXPECT_EQ(only.groups[1].id, "B");
  // W is exactly the wall's 4 away from B and counts, T shares B's lower side, and F starts 105
  // below B.
  EXPECT_EQ(names(only.neighbours), (std::vector<std::string>{"W", "T"}));
  EXPECT_EQ(only.area_total, "kept");

  // A negative wall leaves only rooms that touch: T at distance 0 is kept and W at 4 drops out.
  // The value itself is passed on unchanged.
  p.wall = units::Length{-4};
  const Plan tight = only_rooms(p, std::span{&b, 1});
  EXPECT_EQ(names(tight.neighbours), (std::vector<std::string>{"T"}));
  EXPECT_EQ(tight.wall.v, -4);
}

TEST(SelectionTotal, CountsAndArea) {
  RoomShape a = rect("a", 0, 0, 1, 1);
  a.sf_hundredths = 100;
  RoomShape small = a;
  small.sf_hundredths = 5;
  RoomShape flight = a;
  flight.flight.emplace();
  flight.sf_hundredths = 12200;
  RoomShape big = a;
  big.sf_hundredths = 12245;
  const Plan p = pick_plan_of({pick_group_of({a, small, flight, big})});
  struct Case {
    std::vector<RoomRef> rooms;
    const char* words;
  } cases[] = {
      {{{0, 0}}, "1 room \u00b7 1.00 SF"},
      {{{0, 1}}, "1 room \u00b7 0.05 SF"},
      {{{0, 2}}, "1 flight \u00b7 122.00 SF"},
      {{}, "0 rooms \u00b7 0.00 SF"},
      {{{0, 0}, {0, 1}, {0, 2}}, "2 rooms and 1 flight \u00b7 123.05 SF"},
      {{{0, 0}, {0, 1}, {0, 3}}, "3 rooms \u00b7 123.50 SF"},
      {{{0, 2}, {0, 2}}, "2 flights \u00b7 244.00 SF"},
      {{{0, 0}, {7, 0}, {0, 9}}, "1 room \u00b7 1.00 SF"},
  };
  // Sizes add up as whole hundredths before they are written out: 100 + 5 + 12200 is 12305, shown
  // as 123.05. References to no room, (7, 0) and (0, 9), add neither to the count nor to the sum,
  // while a flight listed twice counts twice, 24400 in all.
  for (const Case& c : cases) EXPECT_EQ(selection_total(p, c.rooms), c.words);
}

}  // namespace
}  // namespace plan::pick
