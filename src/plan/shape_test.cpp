/*
 * Checks the room-shape helpers with small polygons whose answers can be worked out by hand, plus
 * corners at the 64-bit limits, where the arithmetic has to saturate. Lengths are in units of 16
 * to the inch, so 2304 is 12 feet and 1920 is 10 feet. The tests share no state: each builds its
 * own rooms and polygons, and the table-driven ones print the failing row's name or values.
 */
#include "plan/shape.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using plan::View;
using plan::Wall;

// The outermost coordinates: the difference between them is 2^64 - 1, which a signed 64-bit number
// can't hold.
constexpr std::int64_t shape_most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t shape_least = std::numeric_limits<std::int64_t>::min();

TEST(HoleBox, OnlyADrawnBoxNamedHoleByteForByte) {
  const struct {
    const char* name;
    bool drawn;
    bool stairs;
    bool merged;
    bool hole_box;
  } cases[] = {
      {"Hole", true, false, false, true},  {"Hole 2", true, false, false, true},
      {"Hole ", true, false, false, true}, {"Holes", true, false, false, false},
      {"hole", true, false, false, false}, {" Hole", true, false, false, false},
      {"Hol", true, false, false, false},  {"Hole", false, false, false, false},  // a measured room
      {"Hole", true, true, false, false},                                         // drawn stairs
      {"Hole", false, false, true, false},                                        // a merged room
  };
  for (const auto& c : cases) {
    // A fresh room for each row, so that a record set by one case can't leak into the next.
    plan::RoomShape room;
    room.name = c.name;
    if (c.drawn) room.measured_by = "";
    // An empty record is enough, since the check asks only whether `flight` and `merged` are
    // present.
    if (c.stairs) room.flight = plan::stairs::FlightShape{};
    if (c.merged) room.merged = plan::merge::Merged{};
    EXPECT_EQ(room.is_hole_box(), c.hole_box) << '"' << c.name << '"';
  }
}

// `overridden` stays false, and `walls` has to match that too, because the comparison covers every
// field.
Wall shape_wall(std::string text, View a, View b, std::int64_t nx, std::int64_t ny) {
  Wall w;
  w.text = std::move(text);
  w.a = a;
  w.b = b;
  w.normal = {nx, ny};
  return w;
}

// The 15'7 wall is the closing diagonal from (2304, 1920) back to (0, 0): about 2999 units, or
// 187.4 inches. Its normal is (-dy, dx) = (1920, -2304). The two-corner polygon has area 0, so it
// counts as inside on the right, and its differences stop at the 64-bit limits.
TEST(Walls, OneWallPerSideWithDistinctEndsEachNormalPointingIn) {
  const View a{0, 0}, b{2304, 0}, c{2304, 1920}, d{0, 1920};
  const struct {
    const char* what;
    std::vector<View> polygon;
    std::vector<Wall> walls;
  } cases[] = {
      {"12'0 by 10'0, inside on the left",
       {a, b, c, d},
       {shape_wall("12'0", a, b, 0, 2304), shape_wall("10'0", b, c, -1920, 0),
        shape_wall("12'0", c, d, 0, -2304), shape_wall("10'0", d, a, 1920, 0)}},
      {"the same the other way round",
       {d, c, b, a},
       {shape_wall("12'0", d, c, 0, -2304), shape_wall("10'0", c, b, -1920, 0),
        shape_wall("12'0", b, a, 0, 2304), shape_wall("10'0", a, d, 1920, 0)}},
      {"two equal neighbouring corners",
       {a, a, b, c},
       {shape_wall("12'0", a, b, 0, 2304), shape_wall("10'0", b, c, -1920, 0),
        shape_wall("15'7", c, a, 1920, -2304)}},
      {"every corner the same point", {b, b, b}, {}},
      {"one corner", {b}, {}},
      {"no corners", {}, {}},
      {"too long to measure: ?, and the difference saturates",
       {View{shape_least, 0}, View{shape_most, 0}},
       {shape_wall("?", View{shape_least, 0}, View{shape_most, 0}, 0, -shape_most),
        shape_wall("?", View{shape_most, 0}, View{shape_least, 0}, 0, shape_most)}},
  };
  for (const auto& c : cases) {
    // The flag comes from the polygon's own area: reversing the corners flips both the sides and
    // the flag, so the normals still point in.
    EXPECT_EQ(plan::walls(c.polygon, plan::twice_area(c.polygon) > 0), c.walls) << c.what;
  }
}

TEST(TwiceArea, SignFollowsTheCornerOrderAndTheSumStopsAtTheLimit) {
  // 2304 by 1920 covers 4,423,680 square units and twice that is 8,847,360; reversing the corners
  // changes only the sign.
  const View a{0, 0}, b{2304, 0}, c{2304, 1920}, d{0, 1920};
  EXPECT_TRUE(plan::twice_area({a, b, c, d}) == 8'847'360);
  EXPECT_TRUE(plan::twice_area({d, c, b, a}) == -8'847'360);
  EXPECT_TRUE(plan::twice_area({a, b}) == 0);
  // Twice this square's area is about 2^129, past the 2^127 limit, although each side's own term
  // still fits.
  const std::vector<View> huge{{shape_least, shape_least},
                               {shape_most, shape_least},
                               {shape_most, shape_most},
                               {shape_least, shape_most}};
  EXPECT_TRUE(plan::twice_area(huge) == std::numeric_limits<__int128>::max());
}

TEST(HoleSide, MatchesAHoleSideEitherWayRoundAndNothingElse) {
  plan::RoomShape room;
  room.outline = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  room.holes = {{{10, 10}, {20, 10}, {20, 20}, {10, 20}}};
  const struct {
    View a;
    View b;
    bool side;
  } cases[] = {
      {{10, 10}, {20, 10}, true},   // first side
      {{20, 10}, {10, 10}, true},   // the same side the other way
      {{10, 20}, {10, 10}, true},   // the closing side
      {{10, 10}, {10, 20}, true},   // the closing side the other way
      {{10, 10}, {15, 10}, false},  // only along a side
      {{10, 10}, {20, 20}, false},  // a diagonal of the hole
      {{0, 0}, {100, 0}, false},    // a side of the outline
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plan::hole_side(room, c.a, c.b), c.side)
        << c.a.x << "," << c.a.y << " to " << c.b.x << "," << c.b.y;
  }
}

TEST(InRoom, OutlineClosetsAndConnectorsLessTheInsideOfHoles) {
  plan::RoomShape room;
  room.outline = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  // The closet and the connector each share a side with the outline, but the points tested in them
  // lie beyond it, so only their own ring can hold them.
  room.closets = {{{100, 0}, {140, 0}, {140, 40}, {100, 40}}};
  room.connectors = {{{40, 100}, {60, 100}, {60, 130}, {40, 130}}};
  room.holes = {{{10, 10}, {30, 10}, {30, 30}, {10, 30}}};
  const struct {
    const char* name;
    View p;
    bool in;
  } cases[] = {
      {"inside the outline", {50, 50}, true},         {"on the outline's corner", {0, 0}, true},
      {"in the closet only", {120, 20}, true},        {"in the connector only", {50, 120}, true},
      {"strictly inside the hole", {20, 20}, false},  {"on a side of the hole", {20, 10}, true},
      {"on the hole's closing side", {10, 20}, true}, {"on a corner of the hole", {30, 30}, true},
      {"outside everything", {120, 80}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(plan::in_room(room, c.p), c.in) << c.name;
}

TEST(Points, OutlineThenClosetsThenConnectorsWithoutHoles) {
  plan::RoomShape room;
  // Every point is different, so a ring taken out of order, or the hole's corner (9, 9) slipping
  // in, would change the result.
  room.outline = {{0, 0}, {1, 0}};
  room.closets = {{{2, 0}}, {{3, 0}, {4, 0}}};
  room.connectors = {{{5, 0}}};
  room.holes = {{{9, 9}}};
  const std::vector<View> want{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
  EXPECT_EQ(plan::points(room), want);
}

TEST(RoomShapeEquality, ACopyIsEqualAndAChangeDeepInsideIsNot) {
  plan::RoomShape room;
  room.id.assign(1, 'K');  // not = "K": g++ 12 at -O3 warns falsely (-Wrestrict) on it
  room.outline = {{0, 0}, {10, 0}, {10, 10}};
  plan::OpeningShape opening;
  opening.door = plan::OpeningRef{"K", 1, 0, false, false};
  room.openings.push_back(opening);
  plan::RoomShape copy = room;
  EXPECT_EQ(copy, room);
  // The change is three levels down, in the door reference of an opening of the room, so the
  // comparison has to reach that far to see it.
  copy.openings[0].door->offset = 16;
  EXPECT_NE(copy, room);
  // Start again from an equal copy, so that the next difference comes from the outline alone.
  copy = room;
  // The same corners in another order make a different outline.
  std::swap(copy.outline[0], copy.outline[1]);
  EXPECT_NE(copy, room);
}

}  // namespace
