/*
 * Checks wishes, corner choice and placing order, mostly through tables of cases whose text is
 * printed when one fails. The room tests share rooms(), one square room with a hole, a closet and
 * two openings, and mark() builds a mark pinned to that room. The expected values are plain
 * numbers worked out from those coordinates, so changing the room means going through the tables
 * again.
 */
#include "plan/marks/place_wants.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plan/plan.hpp"
#include "plan/test_util.hpp"

namespace {

using job::Axis;
using plan::PinKind;
using plan::View;
using plan::marks::Side;
using plan::marks::Want;
using plan::marks::What;
using Seg = std::pair<View, View>;

constexpr std::int64_t place_wants_most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t place_wants_least = std::numeric_limits<std::int64_t>::min();

// A 1'0 square, corners clockwise on the plan from the top left; a hole in the middle, a door
// on the top wall from 64 to 128 and a closet on the right.
std::vector<plan::RoomShape> rooms() {
  plan::RoomShape room = plan::testing::walled_rect("A", 0, 0, 192, 192);
  room.holes = {{{80, 80}, {112, 80}, {112, 112}, {80, 112}}};
  room.closets = {{{192, 64}, {256, 64}, {256, 128}, {192, 128}}};
  // Opening 0 has ends, opening 1 has none and index 5 does not exist, which gives the three ways
  // an opening pin can find its slide.
  room.openings.resize(2);
  room.openings[0].ends = Seg{{64, 0}, {128, 0}};
  return {room};
}

// A mark pinned to room 0, with the pin's opening left at its default; a test that needs an
// opening or another room sets it afterwards.
plan::RunMark mark(PinKind kind, View a, View b, View spot, std::pair<std::int64_t, std::int64_t> d,
                   std::int64_t line, Axis axis) {
  plan::RunMark m;
  m.value.v = line;
  m.plan_axis = axis;
  m.pin.room = 0;
  m.pin.a = a;
  m.pin.b = b;
  m.pin.spot = spot;
  m.pin.toward = d;
  m.pin.kind = kind;
  return m;
}

TEST(PlaceWant, ByPinKind) {
  const auto rs = rooms();
  // These directions are 1024 long, while the normals expected from the room's walls are 65536
  // long, so an expected value shows whether a direction came from the pin or from a wall.
  const auto down = std::pair<std::int64_t, std::int64_t>{0, 1024};
  const auto up = std::pair<std::int64_t, std::int64_t>{0, -1024};
  const View top_a{0, 0}, top_b{192, 0};
  const struct {
    const char* what;
    plan::RunMark mark;
    // Written into the pin by the loop below.
    std::optional<std::size_t> opening;
    View spot;
    // Empty where there is no wall to slide along: a corner that is on no ring, and the group's
    // box.
    std::optional<Seg> along;
    // Kept apart because a corner changes only `out`. At (0, 0) on x the left wall scores 0 and
    // the top wall 1000, so the left one wins, and its outward (-65536, 0) is turned to (65536,
    // 0). At the closet's (256, 64) the wall after the corner wins instead, and `out` becomes
    // (-65536, 0). On a hole's side both directions turn, from `down` to `up`.
    std::pair<std::int64_t, std::int64_t> normal, out;
    bool flip, toward_hole;
  } cases[] = {
      {"opening: where the line crosses the pin, sliding on the opening",
       mark(PinKind::Opening, top_a, top_b, {96, 0}, down, 50, Axis::x),
       0,
       {50, 0},
       Seg{{64, 0}, {128, 0}},
       down,
       down,
       false,
       false},
      {"opening out of range: the pin's own ends",
       mark(PinKind::Opening, top_a, top_b, {96, 0}, down, 50, Axis::x),
       5,
       {50, 0},
       Seg{top_a, top_b},
       down,
       down,
       false,
       false},
      {"opening without ends: the pin's own ends",
       mark(PinKind::Opening, top_a, top_b, {96, 0}, down, 50, Axis::x),
       1,
       {50, 0},
       Seg{top_a, top_b},
       down,
       down,
       false,
       false},
      {"opening, line past the ends: at the pin's point",
       mark(PinKind::Opening, top_a, top_b, {96, 0}, down, 300, Axis::x),
       0,
       {96, 0},
       Seg{{64, 0}, {128, 0}},
       down,
       down,
       false,
       false},
      {"opening, ends level on the axis, line behind: flipped",
       mark(PinKind::Opening, top_a, top_b, {96, 0}, down, -50, Axis::y),
       0,
       {96, 0},
       Seg{{64, 0}, {128, 0}},
       down,
       down,
       true,
       false},
      {"opening, ends level on the axis, line ahead",
       mark(PinKind::Opening, top_a, top_b, {96, 0}, down, 50, Axis::y),
       0,
       {96, 0},
       Seg{{64, 0}, {128, 0}},
       down,
       down,
       false,
       false},
      {"wall along the line",
       mark(PinKind::Wall, top_a, top_b, {96, 0}, down, 0, Axis::y),
       std::nullopt,
       {96, 0},
       Seg{top_a, top_b},
       down,
       down,
       false,
       false},
      {"crossing a hole's side: turned toward the hole",
       mark(PinKind::Crossing, {80, 80}, {112, 80}, {96, 80}, down, 96, Axis::x),
       std::nullopt,
       {96, 80},
       Seg{{80, 80}, {112, 80}},
       up,
       up,
       false,
       true},
      {"a segment of no length never turns",
       mark(PinKind::Wall, {80, 80}, {80, 80}, {80, 80}, down, 80, Axis::x),
       std::nullopt,
       {80, 80},
       Seg{{80, 80}, {80, 80}},
       down,
       down,
       false,
       false},
      {"corner on x: the left wall, pushed into the room",
       mark(PinKind::Corner, {0, 0}, {0, 0}, {0, 0}, down, 0, Axis::x),
       std::nullopt,
       {0, 0},
       Seg{{0, 192}, {0, 0}},
       down,
       {65536, 0},
       false,
       false},
      {"corner on y: the top wall",
       mark(PinKind::Corner, {0, 0}, {0, 0}, {0, 0}, down, 0, Axis::y),
       std::nullopt,
       {0, 0},
       Seg{{0, 0}, {192, 0}},
       down,
       {0, 65536},
       false,
       false},
      {"corner of the closet",
       mark(PinKind::Corner, {256, 64}, {256, 64}, {256, 64}, down, 256, Axis::x),
       std::nullopt,
       {256, 64},
       Seg{{256, 64}, {256, 128}},
       down,
       {-65536, 0},
       false,
       false},
      {"corner on no ring: no slide",
       mark(PinKind::Corner, {5, 5}, {5, 5}, {5, 5}, down, 5, Axis::x),
       std::nullopt,
       {5, 5},
       std::nullopt,
       down,
       down,
       false,
       false},
      {"the group's box: pushed off the floor",
       mark(PinKind::Loose, {0, -10}, {192, -10}, {96, -10}, down, 96, Axis::x),
       std::nullopt,
       {96, -10},
       std::nullopt,
       down,
       down,
       true,
       false},
  };
  for (const auto& c : cases) {
    plan::RunMark m = c.mark;
    m.pin.opening = c.opening;
    // What::run(0, 3) is only carried into the wish; `want` takes the mark itself and looks
    // nothing up by these numbers.
    const Want w = plan::marks::want(rs, m, What::run(0, 3), "12'0", 0);
    EXPECT_EQ(w.spot, c.spot) << c.what;
    EXPECT_EQ(w.along, c.along) << c.what;
    EXPECT_EQ(w.normal, c.normal) << c.what;
    EXPECT_EQ(w.out, c.out) << c.what;
    EXPECT_EQ(w.flip, c.flip) << c.what;
    EXPECT_EQ(w.toward_hole, c.toward_hole) << c.what;
    EXPECT_EQ(w.kind, static_cast<std::uint8_t>(m.pin.kind)) << c.what;
    EXPECT_EQ(w.ends, (Seg{m.pin.a, m.pin.b})) << c.what;
    EXPECT_EQ(w.point, m.pin.spot) << c.what;
    EXPECT_EQ(w.opening, c.opening) << c.what;
    // A gap is set for wall lengths, not for running numbers.
    EXPECT_FALSE(w.gap) << c.what;
  }

  // A room out of range: a corner has no slide, an opening slides on the pin.
  plan::RunMark stray = mark(PinKind::Corner, {0, 0}, {0, 0}, {0, 0}, down, 0, Axis::x);
  stray.pin.room = 7;
  EXPECT_FALSE(plan::marks::want(rs, stray, What::run(0, 0), "", 0).along);
  // Opening 0 does exist in room 0, but the pin names room 7, so the door's ends must not be used.
  // Moving b to (0, 192) gives the pin a segment that cannot be mistaken for the door.
  stray.pin.kind = PinKind::Opening;
  stray.pin.opening = 0;
  stray.pin.b = {0, 192};
  EXPECT_EQ(plan::marks::want(rs, stray, What::run(0, 0), "", 0).along, (Seg{{0, 0}, {0, 192}}));
}

// One mark is asked for four wishes, with one thing changed at a time from the first: kind byte 4
// sets italic, a zero on y is not turned, and neither is a number on x.
TEST(PlaceWant, TextLookAndTurning) {
  const auto rs = rooms();
  plan::RunMark m = mark(PinKind::Wall, {0, 0}, {192, 0}, {96, 0}, {0, 1024}, 0, Axis::y);
  const Want run = plan::marks::want(rs, m, What::run(0, 2), "3'4", 0);
  EXPECT_TRUE(run.turned);
  EXPECT_EQ(run.text, "3'4");
  EXPECT_EQ(run.what, What::run(0, 2));
  EXPECT_EQ(run.room, std::optional<std::size_t>{0});
  EXPECT_EQ(run.look,
            (plan::draw::TextLook{std::nullopt, true, false, plan::draw::TextStyle::Dimension}));
  EXPECT_TRUE(plan::marks::want(rs, m, What::run(0, 2), "3'4", 4).look.italic);
  EXPECT_FALSE(plan::marks::want(rs, m, What::zero(0), "0", 0).turned);
  m.plan_axis = Axis::x;
  EXPECT_FALSE(plan::marks::want(rs, m, What::run(0, 2), "3'4", 0).turned);
}

// The keys behind the cases: on x the vertical wall scores 0 and the flat one 1000, and on y the
// other way round. At 45 degrees both score 1000 * 10 / 20 = 500, and the tie keeps the wall
// before. The longest diagonal has a sum past 64 bits, which is held at 2^64 - 1, so it scores
// 1000 rather than 500, ties with the flat wall and is kept as the wall before.
TEST(PlaceCornerWall, KeysAndTies) {
  const Side vertical{{0, 192}, {0, 0}, {-1, 0}};
  const Side flat{{0, 0}, {192, 0}, {0, -1}};
  // Its key would be 0, the best there is. In both cases that pair it with a real wall that wall
  // scores 1000, so they fail unless lengths are checked before keys.
  const Side none{{0, 0}, {0, 0}, {0, 0}};
  const struct {
    const char* what;
    Axis axis;
    Side before, after;
    std::optional<Side> want;
  } cases[] = {
      {"on x the wall along y", Axis::x, vertical, flat, vertical},
      {"on y the wall along x", Axis::y, vertical, flat, flat},
      {"45 degrees both sides: the wall before", Axis::x, Side{{-10, -10}, {0, 0}, {}},
       Side{{0, 0}, {10, -10}, {}}, Side{{-10, -10}, {0, 0}, {}}},
      {"750 against 666: the wall after", Axis::x, Side{{0, 0}, {3, 1}, {}},
       Side{{0, 0}, {2, 1}, {}}, Side{{0, 0}, {2, 1}, {}}},
      {"a wall of no length is never taken", Axis::y, none, vertical, vertical},
      {"nor after", Axis::x, flat, none, flat},
      {"both of no length", Axis::x, none, none, std::nullopt},
      {"the longest walls", Axis::x,
       Side{{place_wants_least, place_wants_least}, {place_wants_most, place_wants_most}, {}},
       Side{{0, 0}, {place_wants_most, 0}, {}},
       Side{{place_wants_least, place_wants_least}, {place_wants_most, place_wants_most}, {}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(plan::marks::corner_wall(c.axis, c.before, c.after), c.want) << c.what;
}

TEST(PlaceLengthWant, FieldsAndHoleSides) {
  const auto rs = rooms();
  const plan::RoomShape& room = rs[0];
  // {2, 0} is group 2 and room 0; the different numbers show that the group goes into the what and
  // the room into the wish's room.
  const Want w = plan::marks::length_want({2, 0}, room, room.walls[0], 7);
  EXPECT_EQ(w.what, What::length(2));
  EXPECT_EQ(w.room, std::optional<std::size_t>{0});
  EXPECT_EQ(w.gap, std::optional<std::int64_t>{7});
  EXPECT_EQ(w.along, (Seg{{0, 0}, {192, 0}}));
  EXPECT_EQ(w.spot, (View{96, 0}));
  EXPECT_EQ(w.point, (View{96, 0}));
  EXPECT_EQ(w.normal, room.walls[0].normal);
  EXPECT_EQ(w.out, room.walls[0].normal);
  EXPECT_EQ(w.kind, 1);
  EXPECT_FALSE(w.toward_hole || w.flip || w.turned || w.opening);
  EXPECT_EQ(w.look,
            (plan::draw::TextLook{std::nullopt, false, false, plan::draw::TextStyle::Dimension}));

  // This wall is not one of the room's walls; its ends alone match the hole's top side. Its normal
  // of 32 comes back as -32, so the direction is taken from the wall passed in.
  const plan::Wall hole_top{"2'0", {80, 80}, {112, 80}, {0, 32}, false};
  const Want h = plan::marks::length_want({0, 0}, room, hole_top, 3);
  EXPECT_TRUE(h.toward_hole);
  EXPECT_EQ(h.out, (std::pair<std::int64_t, std::int64_t>{0, -32}));
  EXPECT_EQ(h.text, "2'0");
  // Its middle rounds toward zero.
  const plan::Wall odd{"", {-3, 0}, {0, 0}, {0, 1}, false};
  // Half of -3 is -1.5, which gives -1; rounding down would give -2.
  EXPECT_EQ(plan::marks::length_want({0, 0}, room, odd, 3).spot, (View{-1, 0}));
}

TEST(PlaceRank, ClassesLengthsAndStableOrder) {
  // Sets the fields that `rank` reads, plus a text that names the wish in the order check below.
  const auto wish = [](What what, std::uint8_t kind, View a, View b, std::string text) {
    Want w;
    w.what = what;
    w.kind = kind;
    w.ends = {a, b};
    w.text = std::move(text);
    return w;
  };
  // A zero of kind 1 gets class 0 where a run of kind 1 gets 2, so the tag comes before the kind.
  // Ends (0, 0) and (-3, 4) give 3 + 4 = 7, whatever the signs. Kind 9 lies past the table and
  // gets class 0, and the longest segment is held at the largest 64-bit value.
  const struct {
    Want w;
    std::pair<std::uint8_t, std::int64_t> rank;
  } cases[] = {
      {wish(What::zero(0), 1, {0, 0}, {3, 4}, ""), {0, 7}},
      {wish(What::run(0, 0), 0, {0, 0}, {-3, 4}, ""), {0, 7}},
      {wish(What::run(0, 0), 1, {0, 0}, {0, 0}, ""), {2, 0}},
      {wish(What::run(0, 0), 2, {0, 0}, {0, 0}, ""), {0, 0}},
      {wish(What::run(0, 0), 3, {0, 0}, {0, 0}, ""), {1, 0}},
      {wish(What::run(0, 0), 4, {0, 0}, {0, 0}, ""), {3, 0}},
      {wish(What::run(0, 0), 9, {0, 0}, {0, 0}, ""), {0, 0}},
      {wish(What::length(0), 1, {0, 0}, {0, 5}, ""), {2, 5}},
      {wish(What::run(0, 0), 1, {place_wants_least, place_wants_least},
            {place_wants_most, place_wants_most}, ""),
       {2, place_wants_most}},
  };
  for (const auto& c : cases) EXPECT_EQ(plan::marks::rank(c.w), c.rank) << c.w.what.group;

  // The class decides before the length: the crossing at (1, 50) goes ahead of the short length at
  // (2, 2), and the box at (3, 1) comes last although it is the shortest.
  std::vector<Want> list = {
      wish(What::run(0, 0), 4, {0, 0}, {1, 0}, "box"),
      wish(What::length(0), 1, {0, 0}, {9, 0}, "long length"),
      wish(What::run(0, 1), 1, {0, 0}, {0, 9}, "long wall"),
      wish(What::run(0, 2), 3, {0, 0}, {50, 0}, "crossing"),
      wish(What::length(0), 1, {0, 0}, {2, 0}, "short length"),
      wish(What::zero(0), 1, {0, 0}, {80, 0}, "zero"),
      wish(What::run(0, 3), 0, {0, 0}, {80, 0}, "opening"),
  };
  // Two pairs tie, zero with opening at (0, 80) and long length with long wall at (2, 9). The
  // expected order keeps each pair as listed, which an unstable sort would not promise.
  std::stable_sort(list.begin(), list.end(), [](const Want& a, const Want& b) {
    return plan::marks::rank(a) < plan::marks::rank(b);
  });
  std::vector<std::string> order;
  for (const Want& w : list) order.push_back(w.text);
  EXPECT_EQ(order, (std::vector<std::string>{"zero", "opening", "crossing", "short length",
                                             "long length", "long wall", "box"}));
}

}  // namespace
