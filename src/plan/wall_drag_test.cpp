/*
 * Checks the wall-drag functions of plan::edit against fixed outlines, from the test for a corner
 * on a straight run up to the settled drag, which may be refused. Most cases sit in tables: a loop
 * runs the function on a row's input and compares the result, naming the row on failure. The
 * outlines below are shared between tests and const, so a drag has to hand back a new WallDrag
 * instead of editing its input. Coordinates are sixteenths of an inch, and wall i runs from corner
 * i to the next one, the last wall closing the ring.
 */
#include "plan/wall_drag.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace plan::edit {

// Failures show the drag, not its bytes.
void PrintTo(const WallDrag& d, std::ostream* os) {
  *os << "corners";
  for (const View& p : d.corners) *os << " (" << p.x << "," << p.y << ")";
  *os << " walls";
  // A dash stands for a wall with no old index, such as the jog a drag inserts.
  for (const auto& w : d.walls) *os << " " << (w ? std::to_string(*w) : std::string{"-"});
  *os << " corner_to";
  for (const std::size_t c : d.corner_to) *os << " " << c;
  *os << " wall " << d.wall;
}

}  // namespace plan::edit

namespace {

using plan::View;
using plan::edit::WallDrag;

using Walls = std::vector<std::optional<std::size_t>>;
using Corners = std::vector<std::size_t>;

// The two ends of the 64-bit range. Their difference doesn't fit 64 bits, which is what the
// overflow rows rely on.
constexpr std::int64_t wall_drag_big = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t low = std::numeric_limits<std::int64_t>::min();

const std::vector<View> wall_drag_rect{{0, 0}, {1920, 0}, {1920, 1536}, {0, 1536}};
// A rectangle whose top wall has a corner half-way along it.
const std::vector<View> wall_drag_run{{0, 0}, {960, 0}, {1920, 0}, {1920, 1152}, {0, 1152}};
// An L: the notch is the lower right quarter.
const std::vector<View> wall_drag_ell{{0, 0},     {1920, 0},   {1920, 960},
                                      {960, 960}, {960, 1920}, {0, 1920}};
// A box with a 2-inch step in its bottom wall.
const std::vector<View> step{{0, 0},       {1920, 0},    {1920, 1536},
                             {1000, 1536}, {1000, 1568}, {0, 1568}};

TEST(StraightThrough, WithinASixteenthOfTheLineAndTwoInsideBothEnds) {
  struct Case {
    const char* name;
    View a, b, c;
    // 1 when the line runs straight through b, 0 when it doesn't, 2 when the sums don't fit.
    std::uint8_t want;
  };
  const Case cases[] = {
      {"in line, going on", {0, 0}, {10, 0}, {20, 0}, 1},
      {"in line, turning back", {0, 0}, {10, 0}, {5, 0}, 0},
      {"a sixteenth off the line", {0, 0}, {100, 1}, {200, 0}, 1},
      {"two sixteenths off", {0, 0}, {100, 2}, {200, 0}, 0},
      {"foot one sixteenth from the end", {0, 0}, {1, 1}, {200, 0}, 0},
      {"a real corner", {0, 0}, {100, 0}, {100, 100}, 0},
      {"overflow", {low, low}, {wall_drag_big, wall_drag_big}, {low, wall_drag_big}, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plan::edit::straight_through(c.a, c.b, c.c), c.want) << c.name;
  }
}

TEST(DragWall, MovesAlongTheNormalLeavesJogsAndDropsVanishedWalls) {
  struct Case {
    const char* name;
    std::vector<View> corners;
    std::size_t wall;
    std::int64_t dx, dy;
    // In order: the new corners, the old wall behind each new wall, the new index of each old
    // corner, and the dragged wall's new index. `walls` is as long as the new outline and
    // `corner_to` as long as the old one, so their lengths differ once a corner is added or
    // dropped.
    WallDrag want;
  };
  // Halves round away from zero: a travel of (3,0) against the 45-degree wall has the normal part
  // (1.5,-1.5), expected as (2,-2). In the row where the wall before vanishes, the moved corners
  // are (0,0), (0,0), (0,1536), (0,1536): the first pair merges, and the second stays doubled
  // because three corners are the least an outline keeps.
  const Case cases[] = {
      {"the right wall moves only sideways",
       wall_drag_rect,
       1,
       384,
       192,
       {{{0, 0}, {2304, 0}, {2304, 1536}, {0, 1536}}, {0, 1, 2, 3}, {0, 1, 2, 3}, 1}},
      {"a slanted wall dragged along itself stays",
       {{0, 0}, {1000, 1000}, {0, 1000}},
       0,
       10,
       10,
       WallDrag::still(std::vector<View>{{0, 0}, {1000, 1000}, {0, 1000}}, 0)},
      {"a slanted wall moves by the rounded normal part",
       {{0, 0}, {1000, 1000}, {0, 1000}},
       0,
       3,
       0,
       {{{2, -2}, {1002, 998}, {0, 1000}}, {0, 1, 2}, {0, 1, 2}, 0}},
      {"a corner on a straight run stays behind with a jog",
       wall_drag_run,
       1,
       0,
       -192,
       {{{0, 0}, {960, 0}, {960, -192}, {1920, -192}, {1920, 1152}, {0, 1152}},
        Walls{0, std::nullopt, 1, 2, 3, 4},
        Corners{0, 1, 3, 4, 5},
        2}},
      {"the notch wall dragged until the next wall is gone",
       wall_drag_ell,
       3,
       -960,
       0,
       {{{0, 0}, {1920, 0}, {1920, 960}, {0, 960}, {0, 1920}},
        Walls{0, 1, 2, 3, 5},
        Corners{0, 1, 2, 3, 4, 4},
        3}},
      {"the wall before vanishes, corner 0 among them; three corners stay",
       wall_drag_rect,
       1,
       -1920,
       0,
       {{{0, 0}, {0, 1536}, {0, 1536}}, Walls{1, 2, 3}, Corners{0, 0, 1, 2}, 0}},
      {"a triangle keeps its three corners",
       {{0, 0}, {1920, 0}, {0, 1920}},
       0,
       0,
       1920,
       {{{0, 1920}, {1920, 1920}, {0, 1920}}, {0, 1, 2}, {0, 1, 2}, 0}},
      {"a wall past the outline", wall_drag_rect, 4, 10, 10, WallDrag::still(wall_drag_rect, 4)},
      {"overflow",
       {{0, 0}, {wall_drag_big, 0}, {wall_drag_big, 10}},
       1,
       5,
       0,
       WallDrag::still(std::vector<View>{{0, 0}, {wall_drag_big, 0}, {wall_drag_big, 10}}, 1)},
  };
  for (const Case& c : cases) {
    const WallDrag got = plan::edit::drag_wall(c.corners, c.wall, c.dx, c.dy);
    EXPECT_EQ(got, c.want) << c.name;
  }
  // The jog takes index 1 of the new outline, so old wall 1 is found at 2. Old wall 4 of the L
  // shrank to nothing and has no new index.
  EXPECT_TRUE(plan::edit::drag_wall(wall_drag_rect, 1, 384, 192).same_walls());
  EXPECT_FALSE(plan::edit::drag_wall(wall_drag_run, 1, 0, -192).same_walls());
  EXPECT_EQ(plan::edit::drag_wall(wall_drag_run, 1, 0, -192).wall_to(1), 2U);
  EXPECT_EQ(plan::edit::drag_wall(wall_drag_ell, 3, -960, 0).wall_to(4), std::nullopt);
}

// Unlike with drag_wall, a wall shrunk to no length stays: corners 4 and 5 both end at (0,1920)
// and the outline still has six. The 7 along the upright wall is dropped, because the wall moves
// by its normal part here too.
TEST(ShiftWall, MovesJustTheTwoCornersOfAnyWall) {
  EXPECT_EQ(plan::edit::shift_wall(wall_drag_ell, 3, -960, 7),
            (WallDrag{{{0, 0}, {1920, 0}, {1920, 960}, {0, 960}, {0, 1920}, {0, 1920}},
                      {0, 1, 2, 3, 4, 5},
                      {0, 1, 2, 3, 4, 5},
                      3}));
  EXPECT_EQ(plan::edit::shift_wall(wall_drag_rect, 9, 5, 5), WallDrag::still(wall_drag_rect, 9));
}

// The second row's neighbours are 2^63 long, one more than a signed 64-bit number holds. Both rows
// leave 20 units, under the reach of 48, and expect the further travel (-20,0) that would close
// them.
TEST(Sliver, AWallTooLongToMeasureThatADragLeftShortShrank) {
  struct Case {
    const char* name;
    std::vector<View> corners;
    std::int64_t dx;
    std::optional<View> want;
  };
  const Case cases[] = {
      {"from a measured length", {{-1920, 0}, {0, 0}, {0, 10}, {-1920, 10}}, -1900, View{-20, 0}},
      {"from a length past measuring",
       {{low, 0}, {0, 0}, {0, 10}, {low, 10}},
       low + 20,
       View{-20, 0}},
  };
  for (const Case& c : cases) {
    const WallDrag drag = plan::edit::drag_wall(c.corners, 1, c.dx, 0);
    EXPECT_EQ(plan::edit::sliver(c.corners, drag, 48), c.want) << c.name;
  }
}

TEST(SettledWallDrag, ClosesShortNeighboursNudgesAndRefusesFoldedOutlines) {
  struct Case {
    const char* name;
    std::vector<View> corners;
    std::size_t wall;
    std::int64_t dx, dy, reach;
    std::optional<std::pair<std::int64_t, std::int64_t>> want;  // the travel used
    // Left at 0 in the refused rows, where the loop moves on before reading it.
    std::size_t count = 0;                                      // corners after it
  };
  // In the first row the 32-unit riser is left 2 long, so the travel goes on from -30 to -32 and a
  // corner goes with it. In the last row -928 leaves 32 units, within the reach of 48; closing
  // them makes the travel -960, the folded outline of the row above.
  const Case cases[] = {
      {"a neighbour left 2 in long and shorter closes", step, 4, 0, -30, 100, std::pair{0, -32}, 5},
      {"with Alt held it stays", step, 4, 0, -30, 0, std::pair{0, -30}, 6},
      {"a neighbour that grew stays however short", step, 4, 0, 2, 48, std::pair{0, 2}, 6},
      {"a jog under 3 in snaps back to nothing", wall_drag_run, 1, 0, -20, 48, std::pair{0, 0}, 5},
      {"with Alt held the jog is made", wall_drag_run, 1, 0, -20, 0, std::pair{0, -20}, 6},
      {"an outline running back on itself", wall_drag_ell, 3, -960, 0, 48, std::nullopt},
      {"still folded after closing, no nudge helps", wall_drag_ell, 3, -928, 0, 48, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto got = plan::edit::settled_wall_drag(c.corners, c.wall, c.dx, c.dy, c.reach);
    if (!c.want) {
      EXPECT_EQ(got, std::nullopt) << c.name;
      continue;
    }
    // Ends the test on an empty result, since the lines below dereference it.
    ASSERT_TRUE(got) << c.name;
    EXPECT_EQ(std::pair(got->dx, got->dy), *c.want) << c.name;
    // The drag must equal a plain drag by the reported travel, so settling may change the travel
    // but not the corners separately.
    EXPECT_EQ(got->drag, plan::edit::drag_wall(c.corners, c.wall, got->dx, got->dy)) << c.name;
    EXPECT_EQ(got->drag.corners.size(), c.count) << c.name;
  }
}

}  // namespace
