/*
 * Compares whole Pin values, so one wrong field fails a case. Helpers build rooms, groups, marks
 * and expected pins by hand; tables then run pin and pin_of over named cases, and one test records
 * the filter's calls to fix the number and order of passes. The last test takes the rooms and
 * marks of a solved grid, adds some lines, and holds PinsAmongAll to what pin answers for the same
 * marks.
 */
#include "plan/pins.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "job/grid_testing.hpp"
#include "plan/build.hpp"
#include "solve/solve.hpp"

namespace plan {
// Failures show the pin's fields rather than its bytes.
void PrintTo(const Pin& p, std::ostream* os) {
  auto at = [os](View v) { *os << '(' << v.x << ", " << v.y << ')'; };
  *os << "{kind " << static_cast<int>(p.kind) << ", room ";
  if (p.room)
    *os << *p.room;
  else
    *os << "none";
  *os << ", opening ";
  if (p.opening)
    *os << *p.opening;
  else
    *os << "none";
  *os << ", a ";
  at(p.a);
  *os << ", b ";
  at(p.b);
  *os << ", spot ";
  at(p.spot);
  *os << ", toward (" << p.toward.first << ", " << p.toward.second << ")}";
}
}  // namespace plan

namespace {

using job::Axis;
using plan::Pin;
using plan::PinKind;
using plan::View;

constexpr std::int64_t pins_most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t pins_least = std::numeric_limits<std::int64_t>::min();
constexpr auto pins_none = std::nullopt;

// A room of the outline; its walls worked out the way the room builder does unless left out.
plan::RoomShape pins_room(std::vector<View> outline, bool with_walls = true,
                          std::optional<std::size_t> start = pins_none) {
  plan::RoomShape r;
  // The walls must be worked out before the outline is moved from on the next line. The sign of
  // the area tells which side is the inside, so a ring may run either way. Leaving the walls out
  // keeps the room from the wall and crossing passes, so that a corner pin can be tested alone.
  if (with_walls) r.walls = plan::walls(outline, plan::twice_area(outline) > 0);
  r.outline = std::move(outline);
  r.start = start;
  return r;
}

// The bounds default to a zero box because only a loose pin reads them.
plan::Group pins_group(std::vector<plan::RoomShape> rooms, std::pair<View, View> bounds = {}) {
  plan::Group g;
  g.rooms = std::move(rooms);
  g.bounds = bounds;
  return g;
}

// The default id names none of the openings built by hand here, so such a mark goes past the
// opening pass.
plan::RunMark pins_line(Axis axis, std::int64_t c, std::string id = "A") {
  plan::RunMark m;
  m.mark = std::move(id);
  m.plan_axis = axis;
  m.value = units::Length{c};
  return m;
}

// `toward` is compared exactly, scale included: a wall's pin carries the wall's normal, 192 long
// for a wall of 192, while a corner's is the sum of two directions scaled to about 1024.
Pin expect(PinKind kind, std::optional<std::size_t> pins_room, std::optional<std::size_t> opening,
           View a, View b, View spot, std::pair<std::int64_t, std::int64_t> toward) {
  Pin p;
  p.kind = kind;
  p.room = pins_room;
  p.opening = opening;
  p.a = a;
  p.b = b;
  p.spot = spot;
  p.toward = toward;
  return p;
}

// 400 by 200 with a door on the top wall naming the mark "E1", and a cased opening on the right
// wall, without ends, naming "E2".
plan::RoomShape with_openings() {
  plan::RoomShape r = pins_room({{0, 0}, {400, 0}, {400, 200}, {0, 200}});
  plan::OpeningShape door;
  door.edge = "E1";
  door.wall_start = {0, 0};
  door.wall_end = {400, 0};
  door.ends = std::pair{View{100, 0}, View{160, 0}};
  door.inward = {0, 1024};
  plan::OpeningShape open;
  open.edge = "E2";
  open.wall_start = {400, 0};
  open.wall_end = {400, 200};
  open.inward = {-1024, 0};
  // The blank opening in front names no mark and must be skipped; it also puts the door at index
  // 1, the number the E1 case expects.
  r.openings = {plan::OpeningShape{}, door, open};
  return r;
}

TEST(Pin, EachPassInTurnWithItsTiesAndRounding) {
  const auto small = pins_room({{0, 0}, {96, 0}, {96, 96}, {0, 96}});
  const auto tall = pins_room({{0, 200}, {192, 200}, {192, 392}, {0, 392}});
  const auto twin = pins_room({{0, 200}, {96, 200}, {96, 296}, {0, 296}});
  // Every side is slanted, so no line finds a wall here: x = 100 only touches a corner and x = 25
  // only crosses. At (100, 50) the outward directions of the two sides mirror each other, so their
  // y parts cancel and their x parts, 731 each, add to 1462, negated to point inward.
  const auto diamond = pins_room({{50, 0}, {100, 50}, {50, 100}, {0, 50}});
  // Its top side falls to the right: the line x = 1 crosses it at y = -1/3.
  const auto sloped = pins_room({{0, 0}, {3, -1}, {3, 5}, {0, 5}});
  const struct {
    const char* what;
    plan::Group group;
    plan::RunMark mark;
    Pin pin;
  } cases[] = {
      {"of two walls on the line the longer, 192 over 96", pins_group({small, tall}),
       pins_line(Axis::x, 0),
       expect(PinKind::Wall, 1, pins_none, {0, 392}, {0, 200}, {0, 296}, {192, 0})},
      {"of two walls of equal length the first", pins_group({small, twin}), pins_line(Axis::x, 0),
       expect(PinKind::Wall, 0, pins_none, {0, 96}, {0, 0}, {0, 48}, {96, 0})},
      {"a wall along y = c", pins_group({small, tall}), pins_line(Axis::y, 392),
       expect(PinKind::Wall, 1, pins_none, {192, 392}, {0, 392}, {96, 392}, {0, -192})},
      {"the mid-point of a wall rounds toward zero",
       pins_group({pins_room({{0, -3}, {5, -3}, {5, 0}, {0, 0}})}), pins_line(Axis::x, 0),
       expect(PinKind::Wall, 0, pins_none, {0, 0}, {0, -3}, {0, -1}, {3, 0})},
      {"a wall from the least to the greatest y: its length saturates, its middle is 0",
       [] {
         auto r = pins_room({}, false);
         // The wall is 2^64 - 1 long, more than a signed 64-bit number holds, and its exact
         // middle, -1/2, rounds to 0.
         r.walls = {plan::Wall{"?", {0, pins_least}, {0, pins_most}, {1, 0}, false}};
         return pins_group({r});
       }(),
       pins_line(Axis::x, 0),
       expect(PinKind::Wall, 0, pins_none, {0, pins_least}, {0, pins_most}, {0, 0}, {1, 0})},
      {"a corner of the outline off every wall", pins_group({diamond}), pins_line(Axis::x, 100),
       expect(PinKind::Corner, 0, pins_none, {100, 50}, {100, 50}, {100, 50}, {-1462, 0})},
      {"the top-left corner of a room without walls, by x",
       pins_group({pins_room({{0, 0}, {100, 0}, {100, 50}, {0, 50}}, false)}),
       pins_line(Axis::x, 0),
       expect(PinKind::Corner, 0, pins_none, {0, 0}, {0, 0}, {0, 0}, {1024, 1024})},
      {"the same corner by y",
       pins_group({pins_room({{0, 0}, {100, 0}, {100, 50}, {0, 50}}, false)}),
       pins_line(Axis::y, 0),
       expect(PinKind::Corner, 0, pins_none, {0, 0}, {0, 0}, {0, 0}, {1024, 1024})},
      {"the same corner of the ring run the other way",
       pins_group({pins_room({{0, 0}, {0, 50}, {100, 50}, {100, 0}}, false)}),
       pins_line(Axis::x, 0),
       expect(PinKind::Corner, 0, pins_none, {0, 0}, {0, 0}, {0, 0}, {1024, 1024})},
      {"a one-point ring points down", pins_group({pins_room({{7, 9}}, false)}),
       pins_line(Axis::y, 9),
       expect(PinKind::Corner, 0, pins_none, {7, 9}, {7, 9}, {7, 9}, {0, 1})},
      {"a closet's corner after the outline's",
       [&] {
         auto r = pins_room({{0, 0}, {100, 0}, {100, 50}, {0, 50}}, false);
         r.closets = {{{200, 0}, {300, 0}, {300, 50}, {200, 50}}};
         return pins_group({r});
       }(),
       pins_line(Axis::x, 300),
       expect(PinKind::Corner, 0, pins_none, {300, 0}, {300, 0}, {300, 0}, {-1024, 1024})},
      {"only slanted walls: the crossing with the least y", pins_group({diamond}),
       pins_line(Axis::x, 25),
       expect(PinKind::Crossing, 0, pins_none, {0, 50}, {50, 0}, {25, 25}, {50, 50})},
      {"a crossing truncates toward zero", pins_group({sloped}), pins_line(Axis::x, 1),
       expect(PinKind::Crossing, 0, pins_none, {0, 0}, {3, -1}, {1, 0}, {1, 3})},
      {"a wall whose run leaves 64 bits is no crossing",
       [] {
         auto r = pins_room({}, false);
         // The run of this wall overflows, so it must be skipped. Were it counted, it would cross
         // at about y = 5 and beat the second wall, which crosses at 100 + 20 * 10 / 20 = 110.
         r.walls = {plan::Wall{"?", {pins_least, 0}, {pins_most, 10}, {0, 1}, false},
                    plan::Wall{"?", {-10, 100}, {10, 120}, {1, -1}, false}};
         return pins_group({r});
       }(),
       pins_line(Axis::x, 0),
       expect(PinKind::Crossing, 0, pins_none, {-10, 100}, {10, 120}, {0, 110}, {1, -1})},
      {"a line x = c off every room stands loose at the top of the bounds",
       pins_group({small}, {{-20, -30}, {96, 96}}), pins_line(Axis::x, 500),
       expect(PinKind::Loose, pins_none, pins_none, {500, -30}, {500, -30}, {500, -30}, {0, 1})},
      {"a line y = c off every room stands loose at the left of the bounds",
       pins_group({small}, {{-20, -30}, {96, 96}}), pins_line(Axis::y, -7),
       expect(PinKind::Loose, pins_none, pins_none, {-20, -7}, {-20, -7}, {-20, -7}, {1, 0})},
      {"an opening naming the mark beats a longer wall on the line", pins_group({with_openings()}),
       pins_line(Axis::x, 0, "E1"),
       expect(PinKind::Opening, 0, 1, {100, 0}, {160, 0}, {130, 0}, {0, 1024})},
      {"an opening without ends pins to its wall", pins_group({with_openings()}),
       pins_line(Axis::x, 0, "E2"),
       expect(PinKind::Opening, 0, pins_none, {400, 0}, {400, 200}, {400, 100}, {-1024, 0})},
      {"the mark's id matches byte for byte", pins_group({with_openings()}),
       pins_line(Axis::x, 0, "e1"),
       expect(PinKind::Wall, 0, pins_none, {0, 200}, {0, 0}, {0, 100}, {200, 0})},
  };
  for (const auto& c : cases) {
    Pin p;
    p.kind = PinKind::Wall;  // stale: every field is written
    // No case expects an opening of 9, so a value left over from before the call would fail the
    // comparison.
    p.opening = 9;
    plan::pin(p, c.group, c.mark, [](std::size_t) { return true; });
    EXPECT_EQ(p, c.pin) << c.what;
  }
}

TEST(Pin, AsksTheFilterOncePerRoomPerPassInRoomOrder) {
  const auto g = pins_group(
      {pins_room({{0, 0}, {10, 0}, {10, 10}}), pins_room({{0, 20}, {10, 20}, {10, 30}})});
  std::vector<std::size_t> asked;
  Pin p;
  plan::pin(p, g, pins_line(Axis::x, 500), [&asked](std::size_t r) {
    asked.push_back(r);
    return true;
  });
  // Four passes over two rooms: opening, wall, corner and crossing. The loose pin asks nothing.
  EXPECT_EQ(asked, (std::vector<std::size_t>{0, 1, 0, 1, 0, 1, 0, 1}));
  EXPECT_EQ(p.kind, PinKind::Loose);

  // A rejected room is not searched: the line along room 0's wall finds room 1's corner.
  asked.clear();
  plan::pin(p, g, pins_line(Axis::x, 0), [&asked](std::size_t r) {
    asked.push_back(r);
    return r == 1;
  });
  // At (0, 20) the incoming side (-10, -10) has the outward direction (-731, 731) and the outgoing
  // side (10, 0) has (0, -1024). They add to (-731, -293), which is then negated.
  EXPECT_EQ(p, expect(PinKind::Corner, 1, pins_none, {0, 20}, {0, 20}, {0, 20}, {731, 293}));
  // The corner pass answers, so the crossing pass never asks.
  EXPECT_EQ(asked, (std::vector<std::size_t>{0, 1, 0, 1, 0, 1}));
}

TEST(PinOf, PrefersRoomsWithoutAStartCorner) {
  // This square and the next both have a side of 96 on y = 0, so there the order of the rooms
  // breaks the tie, while x = 96 touches this one alone.
  const std::vector<View> left{{0, 0}, {96, 0}, {96, 96}, {0, 96}};
  const std::vector<View> right{{200, 0}, {296, 0}, {296, 96}, {200, 96}};
  // A room whose top side falls from (0, 200) to (300, 300): x = 96 only crosses it.
  const std::vector<View> slant{{0, 200}, {300, 300}, {300, 400}, {0, 400}};
  const auto owned = [](plan::RunMark m, std::size_t r) {
    m.room = r;
    return m;
  };
  const auto carried = [](plan::RunMark m) {
    m.carried = true;
    return m;
  };
  // The right side of the left square, its normal pointing back into the room. A free mark at x =
  // 96 rests here unflagged when the room has no start corner, and flagged when it has one and no
  // better room is found.
  const auto left_wall = expect(PinKind::Wall, 0, pins_none, {96, 0}, {96, 96}, {96, 48}, {-96, 0});
  // Crossings of the slanted room at x = 96 come out at y = 200 + 100 * 96 / 300 = 232, and its
  // top side (300, 100) has the inward normal (-100, 300).
  const struct {
    const char* what;
    plan::Group group;
    plan::RunMark mark;
    Pin pin;
    // True for a carried mark that only crosses or misses the rooms it may use, and for a free
    // mark left on a room with a start corner.
    bool flag;
  } cases[] = {
      {"a room's own mark pins in that room only", pins_group({pins_room(left), pins_room(slant)}),
       owned(pins_line(Axis::x, 96), 1),
       expect(PinKind::Crossing, 1, pins_none, {0, 200}, {300, 300}, {96, 232}, {-100, 300}),
       false},
      {"a room's own mark of a room that isn't there stands loose",
       pins_group({pins_room(left)}, {{0, 0}, {96, 96}}), owned(pins_line(Axis::x, 96), 4),
       expect(PinKind::Loose, pins_none, pins_none, {96, 0}, {96, 0}, {96, 0}, {0, 1}), false},
      {"a carried mark skips rooms with a start corner and flags a crossing",
       pins_group({pins_room(left, true, 0), pins_room(slant)}), carried(pins_line(Axis::x, 96)),
       expect(PinKind::Crossing, 1, pins_none, {0, 200}, {300, 300}, {96, 232}, {-100, 300}), true},
      {"a carried mark on a wall of a room without a start corner is not flagged",
       pins_group({pins_room(slant, true, 0), pins_room(left)}), carried(pins_line(Axis::x, 96)),
       expect(PinKind::Wall, 1, pins_none, {96, 0}, {96, 96}, {96, 48}, {-96, 0}), false},
      {"a carried mark meeting no room without a start corner stands loose, flagged",
       pins_group({pins_room(left, true, 0)}, {{0, 0}, {96, 96}}), carried(pins_line(Axis::x, 96)),
       expect(PinKind::Loose, pins_none, pins_none, {96, 0}, {96, 0}, {96, 0}, {0, 1}), true},
      {"a free mark on a room without a start corner keeps it",
       pins_group({pins_room(left), pins_room(right, true, 0)}), pins_line(Axis::x, 96), left_wall,
       false},
      {"a free mark off every room stays loose",
       pins_group({pins_room(left, true, 0)}, {{0, 0}, {96, 96}}), pins_line(Axis::x, 500),
       expect(PinKind::Loose, pins_none, pins_none, {500, 0}, {500, 0}, {500, 0}, {0, 1}), false},
      {"a free mark moves to a wall of a room without a start corner",
       pins_group({pins_room(right, true, 0), pins_room(left)}), pins_line(Axis::y, 0),
       expect(PinKind::Wall, 1, pins_none, {0, 0}, {96, 0}, {48, 0}, {0, 96}), false},
      {"a free mark that only crosses a room without a start corner stays, flagged",
       pins_group({pins_room(left, true, 0), pins_room(slant)}), pins_line(Axis::x, 96),
       expect(PinKind::Wall, 0, pins_none, {96, 0}, {96, 96}, {96, 48}, {-96, 0}), true},
      {"a free mark where every room has a start corner stays, flagged",
       pins_group({pins_room(left, true, 0), pins_room(right, true, 2)}), pins_line(Axis::x, 96),
       left_wall, true},
  };
  for (const auto& c : cases) {
    const auto [p, flag] = plan::pin_of(c.group, c.mark);
    EXPECT_EQ(p, c.pin) << c.what;
    EXPECT_EQ(flag, c.flag) << c.what;
  }
}

}  // namespace

namespace {

// Every room of a grid's plan in one group, with every mark of every group and lines that only
// meet a corner, cross the rooms or miss them: each mark's pin among all rooms is the one the
// walk of every room gives.
TEST(PinsAmongAll, EachMarkPinsAsTheWalkOfEveryRoomPinsIt) {
  const job::Job job = job::testing::grid(6, 4);
  const job::settings::Values values = job.values(job::settings::Settings{});
  const auto solved = solve::solve_with(job, values);
  ASSERT_TRUE(solved);
  const plan::Plan built = plan::plan_values(job, *solved, std::nullopt, values);
  plan::Group all;
  std::vector<plan::RunMark> marks;
  for (const plan::Group& g : built.groups) {
    // Pooling the rooms gives them new indices, so a mark's own room number may no longer fit.
    // That doesn't matter here, as neither search compared below reads mark.room.
    all.rooms.insert(all.rooms.end(), g.rooms.begin(), g.rooms.end());
    marks.insert(marks.end(), g.marks.begin(), g.marks.end());
  }
  // A floor with no walls whose corner alone stands on two lines.
  plan::RoomShape corner;
  // With its walls left empty this room can only give corner pins. x = -4000 and y = -4500 both go
  // through its second point, and y = -4000 through its third.
  corner.outline = {{-5000, -5000}, {-4000, -4500}, {-5000, -4000}};
  all.rooms.push_back(corner);
  all.bounds = {{-5000, -5000}, {100000, 100000}};
  // Keeps the comparison from passing on a grid that yielded hardly any marks.
  ASSERT_GT(marks.size(), 30u);
  const std::size_t sheet = marks.size();
  for (std::int64_t c : {5, 777, 2304 + 40, -3000, 200000, -4000, -4500}) {
    for (const Axis axis : {Axis::x, Axis::y}) {
      plan::RunMark m;
      m.mark = "extra";
      m.plan_axis = axis;
      m.value = units::Length{c};
      marks.push_back(m);
    }
  }
  // Built only once the last room is in place: it keeps pointers to the outlines, closets and
  // connectors, which growing all.rooms could leave dangling.
  const plan::PinsAmongAll among(all);
  // One count for each kind of pin, indexed by the enum's value; the remainder below keeps the
  // index inside the array.
  std::size_t kinds[5] = {};
  for (std::size_t i = 0; i < marks.size(); ++i) {
    Pin walked;
    plan::pin(walked, all, marks[i], [](std::size_t) { return true; });
    EXPECT_EQ(among.pin(marks[i]), walked) << marks[i].mark << (i < sheet ? "" : " (extra)");
    ++kinds[static_cast<std::size_t>(walked.kind) % 5];
  }
  // Every pass is taken by some mark.
  for (const std::size_t k : kinds) EXPECT_GT(k, 0u);
}

}  // namespace
