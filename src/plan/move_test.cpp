/*
 * Pins down the rounding, turning, shifting and delta rules of plan groups with hand-worked
 * numbers and one repeated property. `everything` supplies a group with lopsided contents, so a
 * part that is missed or turned the wrong way shows up when whole groups are compared. The turn
 * tests compare equivalent routes to the same placement as well as single coordinates. The later
 * tests build small plans to check pins, totals and the choice of reference point.
 */
#include "plan/move.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "plan/plan.hpp"
#include "plan/test_util.hpp"

namespace {

using plan::View;

constexpr std::int64_t move_most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t move_least = std::numeric_limits<std::int64_t>::min();

using plan::testing::rect;

// A group that carries one of everything a turn reaches, none of it symmetric.
plan::Group everything() {
  plan::Group g;
  // After one quarter turn this point is at (48, 32), which makes it the right edge in the bounds
  // test.
  g.zero.at = {32, -48};
  g.starts.push_back({{{5, 7}, {1, 0}, {0, -1}}, 0, 1});
  plan::RoomShape room = rect("A", 0, 0, 1920, 1536);
  room.label_at = {900, 700};
  // Reaches x 2300, past the outline's 1920, so bounds taken from the outline alone would come out
  // too small.
  room.closets = {{{1920, 0}, {2300, 0}, {2300, 300}}};
  room.connectors = {{{1920, 10}, {1930, 10}, {1930, 20}}};
  room.holes = {{{100, 100}, {200, 100}, {200, 250}}};
  room.walls.push_back({"10'0", {0, 0}, {1920, 0}, {0, 1920}, false});
  room.noses = {{{3, 4}, {5, 9}}};
  plan::OpeningShape o;
  o.wall_start = {0, 0};
  o.wall_end = {1920, 0};
  o.inward = {0, 1024};
  o.middle = View{400, 0};
  o.ends = std::pair{View{112, 0}, View{688, 0}};
  room.openings.push_back(o);
  plan::windows::WindowShape w;
  w.wall = {{0, 1536}, {0, 0}};
  w.ends = {{0, 900}, {0, 300}};
  w.inward = {1024, 0};
  room.windows.push_back(w);
  plan::furniture::FurnitureShape f;
  // The two sides differ, 290 by 70, so a turn that fails to swap them cannot pass.
  f.min = {10, 20};
  f.max = {300, 90};
  room.furniture.push_back(f);
  plan::stairs::FlightShape s;
  s.lines = {{{1, 2}, {3, 4}}, {{5, 6}, {7, 8}}};
  s.arrow = {{10, 11}, {12, 13}};
  s.head = {{{12, 13}, {14, 15}}, {{12, 13}, {16, 17}}};
  room.flight = s;
  g.rooms.push_back(room);
  // One mark for each axis, with values of opposite sign, so both branches of the mark's turn are
  // used.
  plan::RunMark mx;
  mx.value = units::Length{100};
  mx.plan_axis = job::Axis::x;
  mx.pin.a = {1, 1};
  plan::RunMark my;
  my.value = units::Length{-37};
  my.plan_axis = job::Axis::y;
  g.marks = {mx, my};
  return g;
}

TEST(Inch, RoundsHalvesAwayFromZeroAndStopsAtTheLimits) {
  // The last four pairs sit at the limits. The greatest value minus 23 is a half that rounds up
  // onto the last multiple of 16 that fits, 15 below the greatest; the least value is itself a
  // multiple of 16 and stays.
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {0, 0},
      {7, 0},
      {8, 16},
      {-8, -16},
      {-7, 0},
      {24, 32},
      {-24, -32},
      {23, 16},
      {-9, -16},
      {move_most, move_most - 15},
      {move_most - 23, move_most - 15},
      {move_least, move_least},
      {move_least + 7, move_least},
  };
  for (auto [v, want] : cases) EXPECT_EQ(plan::inch(v), want) << v;
}

// With y growing downward on screen, going from (16, 0) to (0, 16) is from right to bottom, which
// is clockwise.
TEST(TurnGroup, OneQuarterTurnGoesClockwiseOnScreen) {
  plan::Group g;
  g.rooms.push_back(rect("A", 0, 0, 0, 0));
  g.rooms[0].outline = {{16, 0}, {0, 16}};
  plan::turn_group(g, 1, 0, 0);
  EXPECT_EQ(g.rooms[0].outline, (std::vector<View>{{0, 16}, {-16, 0}}));
}

// A small generator, so the property runs over many placements the same way every time.
std::int64_t next(std::uint64_t& s) {
  // Unsigned arithmetic wraps by definition, so the sequence is the same on each run and platform.
  s = s * 6364136223846793005u + 1442695040888963407u;
  // Keeps the top 24 bits and centres them, giving -8388608 to 8388607. That is far from the
  // 64-bit limits, so saturation cannot break the equalities tested with these values.
  return static_cast<std::int64_t>(s >> 40) - (std::int64_t{1} << 23);
}

TEST(TurnGroup, FourQuarterTurnsAreAPlainMove) {
  std::uint64_t seed = 7;
  for (int i = 0; i < 50; ++i) {
    plan::Group start = everything();
    const View shift{next(seed), next(seed)};
    start.zero.at = {next(seed), next(seed)};
    // Moving one corner makes the outline irregular, so a wrong turn cannot hide behind the
    // rectangle's symmetry.
    start.rooms[0].outline[2] = {next(seed), next(seed)};
    start.marks[1].value = units::Length{next(seed)};
    plan::Group moved = start;
    plan::turn_group(moved, 0, shift.x, shift.y);
    plan::Group four = start;
    for (int q = 0; q < 3; ++q) plan::turn_group(four, 1, 0, 0);
    // Only the last turn carries the shift. Given to an earlier one, the shift would itself be
    // turned by the calls that follow.
    plan::turn_group(four, 1, shift.x, shift.y);
    plan::Group once = start;
    // Four turns mask to none, so this must equal the plain move without any turning.
    plan::turn_group(once, 4, shift.x, shift.y);
    ASSERT_EQ(four, moved) << i;
    ASSERT_EQ(once, moved) << i;
    ASSERT_NE(moved, start) << i;
  }
}

TEST(TurnGroup, TwoTurnsAreTwoQuarterTurnsAndOnlyTheLowBitsCount) {
  plan::Group a = everything();
  plan::Group b = a;
  plan::turn_group(a, 2, 40, -8);
  plan::turn_group(b, 1, 0, 0);
  // 1 + 4 * 5 is 21, whose low two bits are 1, so this is one more quarter turn. It also carries
  // the whole move, matching the single call on `a`.
  plan::turn_group(b, 1 + 4 * 5, 40, -8);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.rooms[0].holes[0][2], (View{-200 + 40, -250 - 8}));
  // The direction is reversed but not shifted by (40, -8), unlike the hole's corner above.
  EXPECT_EQ(a.rooms[0].openings[0].inward, (std::pair<std::int64_t, std::int64_t>{0, -1024}));
}

TEST(TurnGroup, RunMarksFollowTheirLines) {
  struct Case {
    job::Axis axis;
    std::int64_t value;
    std::uint8_t turns;
    std::int64_t dx, dy;
    job::Axis want_axis;
    std::int64_t want;
  };
  // With y 100, one turn and a move of (5, 9), the point (0, 100) goes to (-100, 0); the mark is
  // now on x and takes dx, giving -95. The last row negates the least value, which has no positive
  // counterpart and stops at the greatest.
  const Case cases[] = {
      {job::Axis::x, 100, 1, 0, 0, job::Axis::y, 100},
      {job::Axis::x, 100, 2, 0, 0, job::Axis::x, -100},
      {job::Axis::x, 100, 3, 0, 0, job::Axis::y, -100},
      {job::Axis::x, 100, 0, 5, 9, job::Axis::x, 105},
      {job::Axis::y, 100, 0, 5, 9, job::Axis::y, 109},
      {job::Axis::y, 100, 1, 5, 9, job::Axis::x, -95},
      {job::Axis::x, 100, 1, 5, 9, job::Axis::y, 109},
      {job::Axis::x, move_least, 2, 0, 0, job::Axis::x, move_most},
  };
  for (const Case& c : cases) {
    plan::Group g;
    plan::RunMark m;
    m.plan_axis = c.axis;
    m.value = units::Length{c.value};
    // A pin away from (0, 0) would show any turn or move applied to it by mistake.
    m.pin.spot = {3, 3};
    g.marks.push_back(m);
    plan::turn_group(g, c.turns, c.dx, c.dy);
    EXPECT_EQ(g.marks[0].plan_axis, c.want_axis) << c.value << " " << int{c.turns};
    EXPECT_EQ(g.marks[0].value.v, c.want) << c.value << " " << int{c.turns};
    EXPECT_EQ(g.marks[0].pin.spot, (View{3, 3}));  // re-pinned by the caller
  }
}

TEST(TurnGroup, FurnitureKeepsItsSmallerCornerFirstAndFlipsItsFlag) {
  plan::Group g = everything();
  plan::turn_group(g, 1, 0, 0);
  const plan::furniture::FurnitureShape& f = g.rooms[0].furniture[0];
  // The corners (10, 20) and (300, 90) turn to (-20, 10) and (-90, 300), so the smaller x now
  // comes from the old far corner.
  EXPECT_EQ(f.min, (View{-90, 10}));
  EXPECT_EQ(f.max, (View{-20, 300}));
  EXPECT_TRUE(f.turned);
  EXPECT_TRUE(g.rooms[0].flight->vertical);
  // A half turn leaves width and height as they were, so the flag must keep the value the quarter
  // turn gave it.
  plan::turn_group(g, 2, 0, 0);
  EXPECT_TRUE(g.rooms[0].furniture[0].turned);
}

TEST(TurnGroup, BoundsCoverTheFloorAndTheShownZeroPoint) {
  plan::Group g;
  g.zero.at = {50, 60};
  // With no rooms, the shown zero point is the only thing to bound, so both corners of the box
  // fall on it.
  plan::turn_group(g, 0, 10, 20);
  EXPECT_EQ(g.bounds, (std::pair{View{60, 80}, View{60, 80}}));
  g.zero_hidden = true;
  // This call moves nothing but still works out the bounds. With the zero point hidden no point is
  // left, and the box falls back to (0, 0) twice.
  plan::turn_group(g, 0, 0, 0);
  EXPECT_EQ(g.bounds, (std::pair{View{}, View{}}));

  plan::Group r = everything();
  plan::turn_group(r, 1, 0, 0);
  // The closet reaches x 2300 before the turn, y 2300 after; holes are no floor.
  EXPECT_EQ(r.bounds, (std::pair{View{-1536, 0}, View{48, 2300}}));
}

TEST(TurnGroup, PointsSaturateInsteadOfWrapping) {
  plan::Group g;
  // One step short of the greatest x and already at the least y, so the move by (5, -5) overruns
  // both limits at once.
  g.zero.at = {move_most - 1, move_least};
  plan::turn_group(g, 0, 5, -5);
  EXPECT_EQ(g.zero.at, (View{move_most, move_least}));
  plan::turn_group(g, 1, 0, 0);  // (x, y) to (-y, x): -least stops at most
  EXPECT_EQ(g.zero.at, (View{move_most, move_most}));
}

TEST(ShiftGroup, MovesPinsAndRebuildsTheTotalEvenOutOfRange) {
  plan::Plan p;
  p.wall = units::Length{72};
  plan::Group g;
  g.rooms.push_back(rect("A", 0, 0, 1920, 1536));
  g.rooms[0].less_doors = units::Length{1920};
  g.rooms.push_back(rect("S", 0, 0, 10, 10));
  // The stairs carry a large figure of their own and no `measured_by`, so counting them by mistake
  // would change the total plainly.
  g.rooms[1].less_doors = units::Length{9999};
  g.rooms[1].flight = plan::stairs::FlightShape{};
  g.rooms.push_back(rect("D", 0, 0, 10, 10));
  g.rooms[2].less_doors = units::Length{160};
  g.rooms[2].flight = plan::stairs::FlightShape{};
  // Being measured brings this flight's room back into the sum, so its 160 is part of the expected
  // total.
  g.rooms[2].measured_by = "D";
  plan::RunMark m;
  m.pin.a = {1, 2};
  m.pin.b = {3, 4};
  m.pin.spot = {5, 6};
  m.pin.toward = {0, 1};
  g.marks.push_back(m);
  p.groups.push_back(g);

  const std::string want = units::Length{1920 + 160}.fmt_inch();
  // The plan has one group, so index 1 is out of range: the corner must stay put while the total,
  // not yet filled in, is still built.
  plan::shift_group(p, 1, 16, 16);
  EXPECT_EQ(p.groups[0].rooms[0].outline[0], (View{0, 0}));
  EXPECT_EQ(p.less_doors_total, want);

  plan::shift_group(p, 0, 16, -32);
  const plan::Pin& pin = p.groups[0].marks[0].pin;
  EXPECT_EQ(pin.a, (View{17, -30}));
  EXPECT_EQ(pin.b, (View{19, -28}));
  EXPECT_EQ(pin.spot, (View{21, -26}));
  // The pin's points moved by (16, -32), but `toward` is a direction and must stay as it was.
  EXPECT_EQ(pin.toward, (std::pair<std::int64_t, std::int64_t>{0, 1}));
  EXPECT_EQ(p.groups[0].rooms[0].outline[2], (View{1936, 1504}));
}

TEST(FreeMove, LandsTheReferencePointOnWholeInches) {
  struct Case {
    const char* what;
    plan::GroupKind::Tag tag;
    bool alone;
    View zero;
    std::int64_t dx, dy;
    std::pair<std::int64_t, std::int64_t> want;
  };
  // The origin sits at (1000, 2000); zero points 16 apart from it sit on whole inches.
  const Case cases[] = {
      {"7 rounds to nothing", plan::GroupKind::Tag::Frame, false, {1000, 2000}, 7, 7, {0, 0}},
      {"8 rounds up", plan::GroupKind::Tag::Placed, false, {1000, 2000}, 8, 8, {16, 16}},
      {"-8 rounds down", plan::GroupKind::Tag::Free, false, {1000, 2000}, -8, -8, {-16, -16}},
      // y counts up from the origin: a zero point 1 inch right and 2 up, moved half an inch
      // back toward the origin on each axis, rounds away from the origin again.
      {"halves away from the origin",
       plan::GroupKind::Tag::Placed,
       false,
       {1016, 1968},
       -8,
       8,
       {0, 0}},
      {"off-inch zero", plan::GroupKind::Tag::Free, false, {1019, 1995}, 0, 0, {-3, 5}},
      {"alone spot, not zero", plan::GroupKind::Tag::Free, true, {1019, 1995}, 0, 0, {-5, 3}},
      {"drawn: first corner", plan::GroupKind::Tag::Drawn, false, {1016, 1968}, 0, 0, {-3, 0}},
      {"merged: first corner", plan::GroupKind::Tag::Merged, false, {1016, 1968}, 8, 6, {13, 0}},
  };
  for (const Case& c : cases) {
    plan::Plan p;
    p.origin = {1000, 2000};
    plan::Group g;
    g.kind.tag = c.tag;
    g.zero.at = c.zero;
    // The zero point is the same as in the off-inch row, so the different result shows that the
    // `alone` spot is used instead, counted from 0: 37 goes to 32 and -35 to -32.
    if (c.alone) g.alone = plan::Alone{"A", {}, {37, -35}, {}, 0};
    // The corner (1019, 1984) differs from the zero points above, so the drawn and merged rows
    // fail if the zero point is used. Merged with (8, 6) puts x at 27 from the origin, rounded to
    // 32, and y at 10, rounded to 16: delta (13, 0).
    g.rooms.push_back(rect("A", 1019, 1984, 1100, 2100));
    p.groups.push_back(g);
    EXPECT_EQ(plan::free_move(p, 0, c.dx, c.dy), c.want) << c.what;
  }
}

TEST(FreeMove, KeepsTheDeltaOutOfRangeOrWithoutACorner) {
  plan::Plan p;
  p.origin = {1000, 2000};
  // The three checks take the early exits in turn: no such group, a group without rooms, and a
  // room whose outline is empty. Rounding would have changed (7, -3), so an unchanged delta proves
  // the exit was taken.
  EXPECT_EQ(plan::free_move(p, 0, 7, -3), (std::pair<std::int64_t, std::int64_t>{7, -3}));
  plan::Group g;
  g.kind.tag = plan::GroupKind::Tag::Drawn;
  p.groups.push_back(g);
  EXPECT_EQ(plan::free_move(p, 0, 7, -3), (std::pair<std::int64_t, std::int64_t>{7, -3}));
  p.groups[0].rooms.push_back(plan::RoomShape{});
  EXPECT_EQ(plan::free_move(p, 0, 7, -3), (std::pair<std::int64_t, std::int64_t>{7, -3}));
}

TEST(OnInch, RoundsOnlyTheFlaggedAxes) {
  plan::Group g;
  // Neither coordinate is on a whole inch, so the 0 returned for the unflagged axis shows it was
  // left alone and not rounded to nothing.
  g.zero.at = {3, 5};
  EXPECT_EQ(plan::on_inch({}, g, 0, 0, true, false),
            (std::pair<std::int64_t, std::int64_t>{-3, 0}));
  EXPECT_EQ(plan::on_inch({}, g, 0, 0, false, true),
            (std::pair<std::int64_t, std::int64_t>{0, -5}));
}

}  // namespace
