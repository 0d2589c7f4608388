/*
 * Checks the wall pieces and the searches over them on small hand-built plans. The helpers make
 * single walls, groups and doors, and walled_rect supplies whole rooms; standing() is the two-room
 * plan shared by the shared, facing and span tests. The remaining tests build their own input,
 * with coordinates at the 64-bit limits where saturation or wide arithmetic decides the answer.
 */
#include "plan/line_up.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "plan/plan.hpp"
#include "plan/test_util.hpp"

namespace {

using plan::View;
using plan::line_up::horizontal;
using plan::line_up::Square;
using plan::line_up::vertical;
using plan::testing::walled_rect;

constexpr std::int64_t line_up_most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t line_up_least = std::numeric_limits<std::int64_t>::min();

// The normal is passed as given, with no scaling to unit length, since squares reads only its
// sign.
plan::Wall line_up_wall(View a, View b, std::pair<std::int64_t, std::int64_t> normal) {
  return plan::Wall{"", a, b, normal, false};
}

plan::Group line_up_group(std::vector<plan::RoomShape> rooms) {
  plan::Group g;
  g.rooms = std::move(rooms);
  return g;
}

// Pairs drawn in opposite directions must give the same sorted extent, while the side follows the
// normal alone: -50 across a vertical wall gives side 1, and 50 gives -1. The last three cases
// each break one condition and must give an empty list.
TEST(LineUpSquares, OnlyStraightWallsWithANormalAcrossThemGiveASquare) {
  struct Case {
    const char* what;
    plan::Wall w;
    std::vector<Square> want;
  };
  const Case cases[] = {
      {"drawn down", line_up_wall({10, 0}, {10, 50}, {-50, 0}), {{10, 0, 50, 1, vertical}}},
      {"drawn up", line_up_wall({10, 50}, {10, 0}, {50, 0}), {{10, 0, 50, -1, vertical}}},
      {"across", line_up_wall({0, 7}, {40, 7}, {0, 40}), {{7, 0, 40, -1, horizontal}}},
      {"across the other way",
       line_up_wall({40, 7}, {0, 7}, {0, -40}),
       {{7, 0, 40, 1, horizontal}}},
      {"angled", line_up_wall({0, 0}, {40, 30}, {-30, 40}), {}},
      {"normal along the wall", line_up_wall({10, 0}, {10, 50}, {0, 50}), {}},
      {"no length", line_up_wall({10, 10}, {10, 10}, {5, 0}), {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(plan::line_up::squares(std::vector{c.w}, {0, 0}), c.want) << c.what;
}

TEST(LineUpSquares, OffsetSaturatesAndCanCollapseAWall) {
  // Moved past the limit both ends meet at the largest x: the wall has no length left.
  const std::vector walls{line_up_wall({10, 0}, {20, 0}, {0, 10}),
                          line_up_wall({0, 0}, {0, 10}, {10, 0})};
  // Only the second wall survives: its x becomes the limit and its y runs from 0 + 5 to 10 + 5.
  // The first has both x values stopped at the limit, so its ends coincide.
  EXPECT_EQ(plan::line_up::squares(walls, {line_up_most, 5}),
            (std::vector<Square>{{line_up_most, 5, 15, -1, vertical}}));
}

// Index 7 is past the two groups and is skipped, leaving two rectangles of four walls each. B
// comes first because it is listed first, not because of its place in the plan.
TEST(LineUpSquares, MovingSquaresFollowTheListedGroupsAndSkipBadIndexes) {
  plan::Plan p;
  p.groups = {line_up_group({walled_rect("A", 0, 0, 100, 100)}),
              line_up_group({walled_rect("B", 0, 0, 10, 20)})};
  const auto got = plan::line_up::moving_squares(p, {1, 7, 0}, {5, 0});
  ASSERT_EQ(got.size(), 8u);
  // B's top wall, x 0 to 10, moved by 5. A's top wall follows at index 4, after B's four.
  EXPECT_EQ(got.front(), (Square{0, 5, 15, -1, horizontal}));
  EXPECT_EQ(got[4], (Square{0, 5, 105, -1, horizontal}));
}

// Room A stands in group 0 from x 0 to 320; the moved group 1 is not looked at.
plan::Plan standing() {
  // M's left wall at x 400 matters to the facing test: it would match there if moving groups were
  // searched.
  plan::Plan p;
  p.groups = {line_up_group({walled_rect("A", 0, 0, 320, 320)}),
              line_up_group({walled_rect("M", 400, 0, 720, 320)})};
  return p;
}

// Each false case changes one thing from a true one. In the end-to-end case both extents meet at
// 320, so the strict comparison fails. The other-line case leaves q.at at 320 and passes 321
// separately, which shows that the separate argument decides.
TEST(LineUpShared, FacingSquaresMustShareLength) {
  const plan::Plan p = standing();
  struct Case {
    const char* what;
    Square q;
    std::int64_t at;
    bool want;
  };
  // A's right wall is x 320, y 0..320, facing +x; a moved left wall faces -x.
  const Case cases[] = {
      {"overlapping, facing", {320, 100, 500, -1, vertical}, 320, true},
      {"end to end", {320, 320, 500, -1, vertical}, 320, false},
      {"same side", {320, 100, 500, 1, vertical}, 320, false},
      {"other line", {320, 100, 500, -1, vertical}, 321, false},
      {"across, facing the bottom wall", {320, 100, 500, -1, horizontal}, 320, true},
      {"across, facing the same way", {320, 100, 500, 1, horizontal}, 320, false},
  };
  for (const Case& c : cases) EXPECT_EQ(plan::line_up::shared(p, {1}, c.q, c.at), c.want) << c.what;
  // The moving group's own walls never count.
  EXPECT_FALSE(plan::line_up::shared(p, {0}, {320, 100, 500, -1, vertical}, 320));
}

// The side passed in is the asker's, so -1 finds A's right wall, whose side is 1, and asking with
// 1 on the same line finds nothing.
TEST(LineUpFacing, FirstStandingSquareOnTheLineFacingBackWhateverItsExtent) {
  const plan::Plan p = standing();
  EXPECT_EQ(plan::line_up::facing(p, {1}, vertical, 320, -1), (Square{320, 0, 320, 1, vertical}));
  EXPECT_EQ(plan::line_up::facing(p, {1}, vertical, 320, 1), std::nullopt);
  // M's left wall lies on this line with side -1 and would answer, but group 1 is moving.
  EXPECT_EQ(plan::line_up::facing(p, {1}, vertical, 400, 1), std::nullopt);
}

// The sign of the gap is ignored, each switch alone is enough to limit the result to the line
// itself, and a horizontal piece at the same coordinate stays out of a vertical search. In the
// last check the true distance is 2^64 - 1; 64-bit subtraction would wrap it to 1, exactly the gap
// asked for.
TEST(LineUpOnLine, GapCountsEitherWayUnlessASwitchIsOn) {
  const std::vector<Square> list{{96, 0, 10, 1, vertical},
                                 {100, 0, 10, 1, vertical},
                                 {104, 0, 10, -1, vertical},
                                 {100, 0, 10, 1, horizontal}};
  using L = std::vector<Square>;
  const L all_three{list[0], list[1], list[2]};
  EXPECT_EQ(plan::line_up::on_line(list, vertical, 100, -4, false, false), all_three);
  EXPECT_EQ(plan::line_up::on_line(list, vertical, 100, 4, false, false), all_three);
  EXPECT_EQ(plan::line_up::on_line(list, vertical, 100, 4, true, false), L{list[1]});
  EXPECT_EQ(plan::line_up::on_line(list, vertical, 100, 4, false, true), L{list[1]});
  EXPECT_EQ(plan::line_up::on_line(list, horizontal, 100, 0, false, false), L{list[3]});
  // Lines at opposite ends of the range are not a wrapped gap apart.
  EXPECT_EQ(plan::line_up::on_line({{line_up_most, 0, 1, 1, vertical}}, vertical, line_up_least, 1,
                                   false, false),
            L{});
}

TEST(LineUpSpan, WidenedByTheNamedRoomsSquaresOnTheLine) {
  const plan::Plan p = standing();
  using S = std::pair<std::int64_t, std::int64_t>;
  // A's right wall covers 0 to 320, so it pulls the start down to 0 while the end stays at 500.
  // The bottom wall, on y 320, does the same for the horizontal case below.
  EXPECT_EQ(plan::line_up::span_on_line(p, std::pair{0uz, 0uz}, vertical, 320, {200, 500}),
            (S{0, 500}));
  EXPECT_EQ(plan::line_up::span_on_line(p, std::pair{0uz, 0uz}, horizontal, 320, {200, 500}),
            (S{0, 500}));
  EXPECT_EQ(plan::line_up::span_on_line(p, std::pair{0uz, 0uz}, vertical, 321, {200, 500}),
            (S{200, 500}));
  EXPECT_EQ(plan::line_up::span_on_line(p, std::nullopt, vertical, 320, {200, 500}), (S{200, 500}));
  // Group 0 exists but has no room 9, so the span comes back as given.
  EXPECT_EQ(plan::line_up::span_on_line(p, std::pair{0uz, 9uz}, vertical, 320, {200, 500}),
            (S{200, 500}));
}

// Only the ends are set, as door_room reads nothing else of an opening.
plan::OpeningShape line_up_door(View a, View b) {
  plan::OpeningShape o;
  o.ends = std::pair{a, b};
  return o;
}

// M, A and B carry the same door, so only plan order and the moving list decide which room
// answers.
TEST(LineUpDoorRoom, FirstStandingRoomWithADoorMiddleOnTheSegment) {
  plan::Plan p;
  plan::RoomShape a = walled_rect("A", 0, 0, 320, 320);
  a.openings = {line_up_door({320, 100}, {320, 131})};  // middle (320, 115.5)
  plan::RoomShape b = walled_rect("B", 320, 0, 640, 320);
  b.openings = {line_up_door({320, 100}, {320, 131})};
  plan::RoomShape m = walled_rect("M", 0, 400, 320, 720);
  m.openings = {line_up_door({320, 100}, {320, 131})};
  plan::RoomShape none = walled_rect("N", 0, 0, 10, 10);
  none.openings.emplace_back();  // no ends: never a match
  // N stands before A in group 1, so the expected answer is room 1, and an opening without ends
  // must be passed over to reach it.
  p.groups = {line_up_group({m}), line_up_group({none, a}), line_up_group({b})};
  using R = std::optional<std::pair<std::size_t, std::size_t>>;
  EXPECT_EQ(plan::line_up::door_room(p, {0}, {320, 0}, {320, 320}), (R{{1, 1}}));
  // With group 1 moving as well, the search goes on to B in group 2.
  EXPECT_EQ(plan::line_up::door_room(p, {0, 1}, {320, 0}, {320, 320}), (R{{2, 0}}));
  EXPECT_EQ(plan::line_up::door_room(p, {0}, {321, 0}, {321, 320}), R{});
  // A half-sixteenth middle counts only where the segment reaches it.
  EXPECT_EQ(plan::line_up::door_room(p, {0}, {320, 116}, {320, 320}), R{});
  // Doubled, the middle is 231 and the segment ends at 230, just short; starting at 116 in the
  // check above gives 232, just past it.
  EXPECT_EQ(plan::line_up::door_room(p, {0}, {320, 0}, {320, 115}), R{});
}

// The same middle is tried as the first end and then as the last end of a segment. For the far
// door the ends add up to -1 on each axis, so the doubled middle is a whole number although the
// middle is not.
TEST(LineUpDoorRoom, MiddleOnASegmentEndCountsAndHugeSlantsStayExact) {
  plan::Plan p;
  plan::RoomShape a = walled_rect("A", 0, 0, 10, 10);
  a.openings = {line_up_door({0, 0}, {20, 10})};  // middle (10, 5)
  plan::RoomShape far = walled_rect("F", 0, 0, 10, 10);
  far.openings = {line_up_door({line_up_least, line_up_least},
                               {line_up_most, line_up_most})};  // middle (-1/2, -1/2)
  p.groups = {line_up_group({a}), line_up_group({far})};
  using R = std::optional<std::pair<std::size_t, std::size_t>>;
  EXPECT_EQ(plan::line_up::door_room(p, {}, {10, 5}, {30, 15}), (R{{0, 0}}));
  EXPECT_EQ(plan::line_up::door_room(p, {}, {-10, -5}, {10, 5}), (R{{0, 0}}));
  EXPECT_EQ(plan::line_up::door_room(p, {}, {10, 6}, {30, 16}), R{});
  // The full diagonal holds (-1/2, -1/2): its products pass the signed 128-bit range.
  EXPECT_EQ(plan::line_up::door_room(p, {0}, {line_up_least, line_up_least},
                                     {line_up_most, line_up_most}),
            (R{{1, 0}}));
  // Raising one end by a single unit tilts the diagonal off the middle. The products become (2^64
  // - 1)(2^64 - 3) and (2^64 - 2)(2^64 - 1), which rounded arithmetic could take as equal.
  EXPECT_EQ(plan::line_up::door_room(p, {0}, {line_up_least, line_up_least + 1},
                                     {line_up_most, line_up_most}),
            R{});
}

}  // namespace
