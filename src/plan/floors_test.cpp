/*
 * Checks the floor questions of `plan::merge` on small boxes whose areas can be worked out by
 * hand. Rooms are built by the helpers at the top, and `united` runs them through the real union,
 * so several cases depend on the booleans as well as on the code under test. Most tests walk a
 * table of cases and print the case's name or reference on failure. Rings that come out of the
 * booleans are compared through `keys`, while rings from `straightened` are compared point for
 * point.
 */
#include "plan/floors.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geom/booleans.hpp"
#include "plan/test_util.hpp"

namespace plan::merge {
namespace {

using geom::Point;
using geom::Ring;
using geom::Shape;
using testing::rect;

// The corner order matters: expected rings are compared exactly in places, starting at (x0, y0)
// and going along x first.
Ring floors_box(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

std::vector<View> view_box(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

RoomShape floors_named(std::string name, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                       std::int64_t y1) {
  // The name is passed on here before the next line moves it away; the other order would hand over
  // a moved-from string.
  RoomShape r = rect(name, x0, y0, x1, y1);
  r.name = std::move(name);
  return r;
}

// Pools the floor shapes of all rooms before one union, so touching rooms fuse into a single
// shape. It takes the union's value unchecked, so it suits only boxes the booleans can handle.
std::vector<Shape> united(const std::vector<RoomShape>& rooms) {
  std::vector<Shape> all;
  for (const auto& r : rooms) {
    for (auto& s : room_geom(r)) all.push_back(std::move(s));
  }
  return geom::union_(all).value();
}

// Each shape's outer ring as its sorted points: the booleans choose where a ring starts.
std::vector<Ring> keys(const std::vector<Shape>& shapes) {
  std::vector<Ring> out;
  for (const auto& s : shapes) {
    // Only outer rings go into the keys, so a shape with holes must fail here or its holes would
    // be ignored without notice.
    EXPECT_TRUE(s.holes.empty());
    Ring k = s.outer;
    std::sort(k.begin(), k.end());
    out.push_back(std::move(k));
  }
  return out;
}

// A room of 100 square with a hearth, a closet beside it and a connector that lies half in the
// room and half in the closet.
RoomShape with_closet() {
  RoomShape r = floors_named("Den", 0, 0, 100, 100);
  r.holes = {view_box(10, 10, 20, 20)};
  r.closets = {view_box(100, 0, 150, 50)};
  // Ten units of its length lie in the room and ten in the closet, and it stays clear of the
  // hearth, so it adds nothing to the united area.
  r.connectors = {view_box(90, 0, 110, 10)};
  return r;
}

TEST(RoomGeom, GivesTheOutlineWithItsHolesThenClosetsThenConnectors) {
  const std::vector<Shape> floor = room_geom(with_closet());
  ASSERT_EQ(floor.size(), 3u);
  EXPECT_EQ(floor[0], Shape::with_holes(floors_box(0, 0, 100, 100), {floors_box(10, 10, 20, 20)}));
  EXPECT_EQ(floor[1], Shape::simple(floors_box(100, 0, 150, 50)));
  EXPECT_EQ(floor[2], Shape::simple(floors_box(90, 0, 110, 10)));
  // A room without an outline has no floor at all, not one empty shape.
  EXPECT_TRUE(room_geom(RoomShape{}).empty());
}

TEST(TwiceSize, CountsOverlapsOnceAndTakesHolesOff) {
  // 2 * (10000 - 100 + 2500): the connector adds nothing the room and closet don't cover.
  EXPECT_EQ(twice_size(with_closet()), 24800);
  // Picking measures its polygons one by one; the floor measure is not that.
  EXPECT_NE(pick::twice_size(with_closet()), twice_size(with_closet()));
}

TEST(Larger, AnswersTheStrictlyLargerElseTheFirst) {
  // A and B are equal at 20000 each and C is 5000, all in doubled area. The cases cover a tie, the
  // larger room in either position, a missing room index and a missing group index.
  Plan p =
      testing::one_group({floors_named("A", 0, 0, 100, 100), floors_named("B", 200, 0, 300, 100),
                          floors_named("C", 0, 200, 50, 250)});
  using Ref = std::pair<std::size_t, std::size_t>;
  struct Case {
    Ref a, b, answer;
  };
  const Case cases[] = {
      {{0, 0}, {0, 1}, {0, 0}},  // a tie answers the first
      {{0, 1}, {0, 0}, {0, 1}}, {{0, 2}, {0, 0}, {0, 0}},
      {{0, 0}, {0, 2}, {0, 0}}, {{0, 2}, {0, 7}, {0, 2}},  // no such room
      {{3, 0}, {0, 0}, {3, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(larger(p.groups, c.a, c.b), c.answer) << c.a.first << "," << c.a.second;
  }
  // A hole in the second makes the first larger; a closet on the third makes it larger.
  p.groups[0].rooms[1].holes = {view_box(210, 10, 220, 20)};
  // B is down to 20000 - 200 = 19800, so A wins from second place, where a tie would have lost.
  EXPECT_EQ(larger(p.groups, {0, 1}, {0, 0}), Ref(0, 0));
  p.groups[0].rooms[2].closets = {view_box(50, 200, 150, 300)};
  // The closet only touches C along x = 50, so C now measures 5000 + 20000 = 25000 against A's
  // 20000.
  EXPECT_EQ(larger(p.groups, {0, 0}, {0, 2}), Ref(0, 2));
}

TEST(Shared, IsTwiceTheAreaInBoth) {
  const Shape s = Shape::simple(floors_box(0, 0, 100, 100));
  // The first box overlaps in a 50 by 50 corner and the second lies wholly inside as 10 by 10.
  // They don't meet each other, so the areas simply add.
  EXPECT_EQ(shared(s, {Shape::simple(floors_box(50, 50, 150, 150)),
                       Shape::simple(floors_box(0, 90, 10, 100))}),
            2 * (2500 + 100));
  EXPECT_EQ(shared(s, {Shape::simple(floors_box(100, 0, 200, 100))}), 0);  // a wall's touch
  EXPECT_EQ(shared(s, {}), 0);
}

TEST(OnePiece, OnlyOneUnpinchedShape) {
  // The ring passes through (10,10) twice, so it is one shape by count and only the pinch test can
  // turn it down.
  const Shape figure_eight =
      Shape::simple({{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {0, 10}});
  struct Case {
    const char* what;
    std::vector<Shape> shapes;
    bool one;
  };
  const Case cases[] = {
      {"corner-only contact",
       united({floors_named("A", 0, 0, 100, 100), floors_named("B", 100, 100, 200, 200)}), false},
      {"shared wall",
       united({floors_named("A", 0, 0, 100, 100), floors_named("B", 100, 0, 200, 100)}), true},
      {"empty", {}, false},
      {"an outline through one point twice", {figure_eight}, false},
  };
  for (const Case& c : cases) {
    const auto got = one_piece(c.shapes);
    EXPECT_EQ(got.has_value(), c.one) << c.what;
    if (got) {
      EXPECT_EQ(*got, c.shapes.front()) << c.what;
    }
  }
}

TEST(HolesKept, TellsWhichHoleAMergeBreaksOrMakes) {
  RoomShape hearth = floors_named("Hall", 0, 0, 100, 100);
  hearth.holes = {view_box(40, 40, 60, 60)};
  // The same hole stored from another corner, the other way round, with a point along a side.
  RoomShape odd_key = hearth;
  // The point (50,40) lies midway along a side and is dropped by the key, leaving the same four
  // corners as the plain hearth.
  odd_key.holes = {{{60, 60}, {60, 40}, {50, 40}, {40, 40}, {40, 60}}};
  const RoomShape beside = floors_named("Study", 100, 0, 200, 100);
  // A strip of Study's floor reaching into Hall's hearth.
  RoomShape into = floors_named("Study", 100, 45, 200, 55);
  // The strip covers the hearth from x = 50 to 60, so the united floor's hole has other corners
  // and the hearth's key finds no match.
  into.closets = {view_box(50, 45, 100, 55)};
  // The outline notched down to the hearth's corner.
  const Shape notched{{{0, 0}, {100, 0}, {100, 100}, {70, 100}, {60, 60}, {50, 100}, {0, 100}},
                      {{{40, 40}, {40, 60}, {60, 60}, {60, 40}}}};
  // Four rooms without holes enclose the square from (40,40) to (60,60), so the hole in their
  // union belongs to none of them.
  const std::vector<RoomShape> ring_of_rooms = {
      floors_named("N", 0, 0, 100, 40), floors_named("S", 0, 60, 100, 100),
      floors_named("W", 0, 40, 40, 60), floors_named("E", 60, 40, 100, 60)};
  const Shape courtyard = Shape::simple(floors_box(40, 40, 60, 60));
  const Shape walled = united(ring_of_rooms).front();

  using K = HolesKept::Kind;
  struct Case {
    const char* what;
    Shape floor;
    std::vector<RoomShape> parts;
    std::vector<Shape> others;
    HolesKept outcome;
  };
  const Case cases[] = {
      {"hearth kept", united({hearth, beside}).front(), {hearth, beside}, {}, {}},
      {"hole keys ignore start, way round and straight points",
       united({hearth, beside}).front(),
       {odd_key, beside},
       {},
       {}},
      {"hearth touched by another part",
       united({hearth, into}).front(),
       {hearth, into},
       {},
       {K::PartHole, "Hall", {}}},
      {"hearth reached by the outline", notched, {hearth}, {}, {K::PartHole, "Hall", {}}},
      {"courtyard", walled, ring_of_rooms, {}, {K::NewHoles, "", {courtyard}}},
      {"courtyard filled by the wall gaps", walled, ring_of_rooms, {courtyard}, {}},
      {"every piece the gaps leave",
       walled,
       ring_of_rooms,
       {Shape::simple(floors_box(40, 45, 60, 55))},
       {K::NewHoles,
        "",
        {Shape::simple(floors_box(40, 40, 60, 45)), Shape::simple(floors_box(40, 55, 60, 60))}}},
  };
  for (const Case& c : cases) {
    const HolesKept got = holes_kept(c.floor, c.parts, c.others);
    EXPECT_EQ(got.kind, c.outcome.kind) << c.what;
    EXPECT_EQ(got.part, c.outcome.part) << c.what;
    // The keys make the points' order within a ring irrelevant, but the pieces themselves must
    // come in the listed order.
    EXPECT_EQ(keys(got.holes), keys(c.outcome.holes)) << c.what;
  }
}

TEST(Straightened, DropsStraightThroughCornersInOnePass) {
  struct Case {
    const char* what;
    Ring ring;
    std::vector<Point> keep;
    Ring answer;
  };
  // The cases take the limits one at a time: rings under four points come back as they are, a kept
  // point stays while its neighbour goes, and the first point is judged against the last. In
  // "stops at three", (10,0) goes, and (20,0) stays only because three points are left.
  const Case cases[] = {
      {"three points", {{0, 0}, {5, 0}, {10, 0}}, {}, {{0, 0}, {5, 0}, {10, 0}}},
      {"square", floors_box(0, 0, 20, 20), {}, floors_box(0, 0, 20, 20)},
      {"two in a row",
       {{0, 0}, {5, 0}, {10, 0}, {20, 0}, {20, 20}, {0, 20}},
       {},
       floors_box(0, 0, 20, 20)},
      {"one kept",
       {{0, 0}, {5, 0}, {10, 0}, {20, 0}, {20, 20}, {0, 20}},
       {{10, 0}},
       {{0, 0}, {10, 0}, {20, 0}, {20, 20}, {0, 20}}},
      {"the first point",
       {{10, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}},
       {},
       {{20, 0}, {20, 20}, {0, 20}, {0, 0}}},
      {"a spike stays",
       {{0, 0}, {20, 0}, {10, 0}, {10, 20}},
       {},
       {{0, 0}, {20, 0}, {10, 0}, {10, 20}}},
      {"stops at three", {{0, 0}, {10, 0}, {20, 0}, {30, 0}}, {}, {{0, 0}, {20, 0}, {30, 0}}},
  };
  for (const Case& c : cases) EXPECT_EQ(straightened(c.ring, c.keep), c.answer) << c.what;
}

}  // namespace
}  // namespace plan::merge
