/*
 * Runs the plan geometry routines on hand-worked cases and compares the exact integer results.
 * Apart from the tests of `sides` and `span`, each test holds a table of rows with the expected
 * answer and one loop that reports a failing row by its name or inputs. The tests share only
 * constants and the `geometry_box` helper, so they can run in any order. Many tables end with rows
 * at the 64-bit limits, where wrapped arithmetic would change the answer. The row names take y as
 * growing downward: the "top" side of a square is at y = 0.
 */
#include "plan/geometry.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace {

using plan::Scale;
using plan::Taken;
using plan::View;
using Ring = std::vector<View>;

constexpr std::int64_t max64 = std::numeric_limits<std::int64_t>::max();
// Its negation does not fit in 64 bits, so rows using it also catch a routine that takes an
// absolute value or flips a sign without widening first.
constexpr std::int64_t min64 = std::numeric_limits<std::int64_t>::min();

// Near the limits every difference needs 65 bits and products reach 2^128: a routine that wraps
// there gives a wrong answer even without the sanitizer.
const Ring square_at_limits = {{min64, min64}, {max64, min64}, {max64, max64}, {min64, max64}};
// The points with x <= y: the diagonal from (min, min) to (max, max) is one side.
const Ring triangle_at_limits = {{min64, min64}, {max64, max64}, {min64, max64}};

// Each component is the difference times 1024 over the root, cut toward zero: for (3, 4) the root
// is 5, so 3072 / 5 gives 614 and 4096 / 5 gives 819. The root's rounding shows only on short
// vectors: (1, 1) gives 1024 on both axes, while (max64, max64) gives 724. A zero vector has no
// direction and must give (0, 0), not a division by zero.
TEST(Unit, FixedPointDirectionsWithTheRootRoundedDown) {
  const struct {
    std::int64_t dx, dy;
    View want;
  } cases[] = {
      {0, 0, {0, 0}},
      {3, 4, {614, 819}},
      {5, 0, {1024, 0}},
      {-7, 0, {-1024, 0}},
      {0, -5, {0, -1024}},
      {1, 1, {1024, 1024}},  // the root of 2 rounds down to 1
      {-3, -4, {-614, -819}},
      {max64, 0, {1024, 0}},
      {min64, 0, {-1024, 0}},
      {0, min64, {0, -1024}},
      // The sum of squares is 2^127 here: it fits only unsigned.
      {min64, min64, {-724, -724}},
      {min64, max64, {-724, 724}},
      {max64, max64, {724, 724}},
  };
  for (const auto& c : cases) EXPECT_EQ(plan::unit(c.dx, c.dy), c.want) << c.dx << ", " << c.dy;
}

// The rows level with a corner matter because two sides meet there: counting that corner for both
// sides, or for neither, would flip the even-odd answer. In the ell, (200, 300) lies on the side
// from (100, 300) to (300, 300) and so is inside, while (200, 150) is in the notch and (301, 300)
// is one past the corner.
TEST(Holds, EvenOddWithSidesAndCornersInside) {
  const Ring square = {{0, 0}, {160, 0}, {160, 160}, {0, 160}};
  const Ring ell = {{0, 0}, {100, 0}, {100, 300}, {300, 300}, {300, 400}, {0, 400}};
  const struct {
    const char* name;
    Ring ring;
    View p;
    bool want;
  } cases[] = {
      {"empty ring", {}, {0, 0}, false},
      {"one point, that point", {{5, 5}}, {5, 5}, true},
      {"one point, another", {{5, 5}}, {5, 6}, false},
      {"square middle", square, {80, 80}, true},
      {"square corner", square, {160, 160}, true},
      {"square top side", square, {80, 0}, true},
      {"square left side", square, {0, 80}, true},
      {"beyond a side", square, {161, 80}, false},
      {"left, level with a corner", square, {-1, 0}, false},
      {"right, level with a corner", square, {161, 160}, false},
      {"ell upper arm", ell, {50, 150}, true},
      {"ell notch", ell, {200, 150}, false},
      {"ell lower arm", ell, {250, 350}, true},
      {"ell inner corner", ell, {100, 300}, true},
      {"ell notch level with inner corner", ell, {200, 300}, true},
      {"ell beyond, level with inner corner", ell, {301, 300}, false},
      {"huge square, middle", square_at_limits, {0, 0}, true},
      {"huge square, corner", square_at_limits, {max64, min64}, true},
      {"triangle, on the diagonal", triangle_at_limits, {0, 0}, true},
      {"triangle, just inside", triangle_at_limits, {-1, 0}, true},
      {"triangle, just outside", triangle_at_limits, {1, 0}, false},
      {"triangle, far corner", triangle_at_limits, {max64, min64}, false},
      {"triangle, corner", triangle_at_limits, {min64, max64}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(plan::holds(c.ring, c.p), c.want) << c.name;
}

// A line runs midway between neighbouring corner heights, and each inside run on it scores the
// lesser of its width and the gap between those heights. Ties go to the wider run, then the upper
// line, then the left run. With the central hole, the line at y = 50 has a run 300 wide in a gap
// of 100 and scores 100; the line at 250 equals it, so the upper one gives (150, 50). When no run
// qualifies, the answer is the centre of the bounding box.
TEST(InsidePoint, MiddleOfTheBestRunOnLinesBetweenHeights) {
  const struct {
    const char* name;
    Ring outline;
    std::vector<Ring> holes;
    View want;
  } cases[] = {
      {"square", {{0, 0}, {160, 0}, {160, 160}, {0, 160}}, {}, {80, 80}},
      {"flat ring: the box centre", {{0, 5}, {10, 5}, {40, 5}}, {}, {20, 5}},
      {"empty outline", {}, {}, {0, 0}},
      {"gap of 1: the box centre", {{0, 0}, {10, 0}, {10, 1}, {0, 1}}, {}, {5, 0}},
      {"width of 1: the box centre", {{0, 0}, {1, 0}, {1, 10}, {0, 10}}, {}, {0, 5}},
      {"mid-points round toward zero", {{-3, -3}, {0, -3}, {0, 0}, {-3, 0}}, {}, {-1, -1}},
      // Arm scores: upper min(300, 200) = 200, lower min(100, 300) = 100.
      {"ell, the better score",
       {{0, 0}, {200, 0}, {200, 300}, {300, 300}, {300, 400}, {0, 400}},
       {},
       {100, 150}},
      // Both arms score 100; the lower run is wider.
      {"ell, equal scores, wider run",
       {{0, 0}, {100, 0}, {100, 300}, {300, 300}, {300, 400}, {0, 400}},
       {},
       {150, 350}},
      {"hole in the middle",
       {{0, 0}, {300, 0}, {300, 300}, {0, 300}},
       {{{100, 100}, {200, 100}, {200, 200}, {100, 200}}},
       {150, 50}},
      // Both lines score 100 at width 100: the upper one wins.
      {"hole across the middle, full tie",
       {{0, 0}, {100, 0}, {100, 300}, {0, 300}},
       {{{0, 100}, {100, 100}, {100, 200}, {0, 200}}},
       {50, 50}},
      {"hole splitting a line: the left run",
       {{0, 0}, {500, 0}, {500, 100}, {0, 100}},
       {{{200, 0}, {300, 0}, {300, 100}, {200, 100}}},
       {100, 50}},
      // The sides' differences leave 64 bits, so no run: the box centre, without overflow.
      {"square at the limits", square_at_limits, {}, {0, 0}},
      {"wide band at the limits",
       {{min64, 0}, {max64, 0}, {max64, 100}, {min64, 100}},
       {},
       {0, 50}},
      {"small square at the far corner",
       {{max64 - 160, max64 - 160}, {max64, max64 - 160}, {max64, max64}, {max64 - 160, max64}},
       {},
       {max64 - 80, max64 - 80}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(plan::inside_point_holed(c.outline, c.holes), c.want) << c.name;
  // Index 7 is the "equal scores, wider run" row, so a row inserted above it must move this index
  // too. The form without holes has to agree with the one given an empty list.
  EXPECT_EQ(plan::inside_point(cases[7].outline), (View{150, 350}));
}

// Corners go round in order from (x0, y0), along x first; the rows pass x0 < x1 and y0 < y1.
geom::Shape geometry_box(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return geom::Shape::simple({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

TEST(Overlaps, SharedAreaOnlyAndTooBigReported) {
  const geom::Shape framed = geom::Shape::with_holes(
      {{0, 0}, {300, 0}, {300, 300}, {0, 300}}, {{{100, 100}, {200, 100}, {200, 200}, {100, 200}}});
  // Well past the coordinate limit, yet with room left in 64 bits for the small offsets added
  // below. Shapes this far out must still get a plain false when they are apart or only touch;
  // `TooBig` is expected only where the areas really meet and the answer cannot come from the
  // extents alone.
  const std::int64_t huge = geom::coord_limit * 4;
  const struct {
    const char* name;
    std::vector<geom::Shape> a, b;
    std::expected<bool, geom::BooleanFail> want;
  } cases[] = {
      {"empty list", {}, {geometry_box(0, 0, 10, 10)}, false},
      {"sharing a side", {geometry_box(0, 0, 10, 10)}, {geometry_box(10, 0, 20, 10)}, false},
      {"sharing a corner", {geometry_box(0, 0, 10, 10)}, {geometry_box(10, 10, 20, 20)}, false},
      {"sharing area", {geometry_box(0, 0, 10, 10)}, {geometry_box(9, 9, 20, 20)}, true},
      {"one inside the other", {geometry_box(0, 0, 10, 10)}, {geometry_box(2, 2, 3, 3)}, true},
      {"inside the hole", {framed}, {geometry_box(120, 120, 180, 180)}, false},
      {"filling the hole", {framed}, {geometry_box(100, 100, 200, 200)}, false},
      {"over the hole's edge", {framed}, {geometry_box(90, 120, 180, 180)}, true},
      {"huge and far apart",
       {geometry_box(-huge, 0, -huge + 10, 10)},
       {geometry_box(huge, 0, huge + 10, 10)},
       false},
      {"huge, touching",
       {geometry_box(0, 0, huge, 10)},
       {geometry_box(huge, 0, huge + 1, 10)},
       false},
      {"huge and sharing area",
       {geometry_box(0, 0, huge, 10)},
       {geometry_box(5, 5, 6, 6)},
       std::unexpected(geom::BooleanFail::TooBig)},
  };
  for (const auto& c : cases) EXPECT_EQ(plan::overlaps(c.a, c.b), c.want) << c.name;
}

TEST(SegmentsMeet, ClosedSegmentsTouchingCounts) {
  const struct {
    const char* name;
    View a1, a2, b1, b2;
    bool want;
  } cases[] = {
      {"shared end", {0, 0}, {10, 0}, {10, 0}, {20, 0}, true},
      {"gap of one", {0, 0}, {10, 0}, {11, 0}, {20, 0}, false},
      {"crossing", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true},
      {"parallel, one apart", {0, 0}, {10, 0}, {0, 1}, {10, 1}, false},
      {"parallel diagonals, one apart", {0, 0}, {10, 10}, {1, 0}, {11, 10}, false},
      {"T", {0, 0}, {10, 0}, {5, 0}, {5, 7}, true},
      {"T short of the bar", {0, 0}, {10, 0}, {5, 1}, {5, 7}, false},
      {"overlapping along a line", {0, 0}, {10, 0}, {5, 0}, {15, 0}, true},
      {"collinear, apart", {0, 0}, {4, 4}, {5, 5}, {9, 9}, false},
      {"point on a segment", {0, 0}, {10, 10}, {3, 3}, {3, 3}, true},
      {"point beside a segment", {0, 0}, {10, 10}, {3, 4}, {3, 4}, false},
      {"two equal points", {3, 3}, {3, 3}, {3, 3}, {3, 3}, true},
      {"huge crossing", {min64, min64}, {max64, max64}, {min64, max64}, {max64, min64}, true},
      {"point on the huge diagonal", {min64, min64}, {max64, max64}, {0, 0}, {0, 0}, true},
      {"point beside the huge diagonal", {min64, min64}, {max64, max64}, {1, 0}, {1, 0}, false},
      // One cross product here is near 2^128: wrapped, it would change sign and read as a crossing.
      {"huge, beside the diagonal", {min64, min64}, {max64, max64}, {min64, max64}, {0, 1}, false},
      {"huge parallel, one apart",
       {min64, min64},
       {max64, max64},
       {min64 + 1, min64},
       {max64, max64 - 1},
       false},
      {"huge, touching at the corner",
       {min64, min64},
       {max64, min64},
       {max64, min64},
       {max64, max64},
       true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plan::segments_meet(c.a1, c.a2, c.b1, c.b2), c.want) << c.name;
    // Swapping the two segments and reversing both must not change the answer, which catches a
    // test that checks only one segment's ends against the other, or depends on direction.
    EXPECT_EQ(plan::segments_meet(c.b2, c.b1, c.a2, c.a1), c.want) << c.name << ", swapped";
  }
}

// The margins take 180 from the width and 100 from the height, so a 1000 by 700 canvas leaves 820
// by 600. For an extent of 4000 by 2000, 820/4000 is less than 600/2000, so the width decides and
// the pair stays unreduced. Room left over and extent are both raised to at least 1, which keeps a
// narrow canvas or a reversed extent from giving a zero or negative scale.
TEST(ScaleFit, TheLimitingSideAfterTheMargins) {
  const struct {
    const char* name;
    View min, max;
    std::int64_t width, height;
    Scale want;
  } cases[] = {
      {"width limits", {0, 0}, {4000, 2000}, 1000, 700, {820, 4000}},
      {"height limits", {0, 0}, {1000, 2000}, 1000, 700, {600, 2000}},
      {"a tie goes to the width", {0, 0}, {820, 600}, 1000, 700, {820, 820}},
      {"narrow canvas", {0, 0}, {4000, 2000}, 180, 700, {1, 4000}},
      {"empty extent", {5, 5}, {5, 5}, 1000, 700, {600, 1}},
      {"reversed extent", {10, 10}, {0, 0}, 1000, 700, {600, 1}},
      {"extent at the limits", {min64, min64}, {max64, max64}, max64, max64, {max64 - 180, max64}},
      {"canvas at the limits", {0, 0}, {4000, 2000}, min64, min64, {1, 4000}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Scale::fit(c.min, c.max, c.width, c.height), c.want) << c.name;
}

// The result is d * units / pixels: -3 at 2 pixels per unit is -1.5 and becomes -2. Scale parts
// below 1 count as 1, so {0, 0} returns 5 for 5. Results that do not fit stop at max64 or -max64,
// which keeps the two signs symmetric; min64 itself is never returned here.
TEST(ScaleWorld, PixelsToSixteenthsRoundedAwayFromZero) {
  const struct {
    Scale scale;
    std::int64_t d, want;
  } cases[] = {
      {{1, 16}, 3, 48},       {{1, 16}, -3, -48},      {{3, 1}, 1, 1},
      {{2, 1}, -3, -2},       {{0, 0}, 5, 5},          {{-4, -4}, -5, -5},
      {{1, 16}, 0, 0},        {{1, 1}, min64, -max64}, {{1, 1}, max64, max64},
      {{1, max64}, 2, max64}, {{max64, 1}, min64, -2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.scale.world(c.d), c.want) << c.scale.pixels << "/" << c.scale.units << ", " << c.d;
}

TEST(SnapReach, EightPixelsButAtLeastThreeInches) {
  const struct {
    Scale scale;
    std::int64_t want;
  } cases[] = {
      {{2, 1}, 48}, {{1, 16}, 128}, {{3, 20}, 54}, {{0, 0}, 48}, {{1, max64}, max64},
  };
  for (const auto& c : cases)
    EXPECT_EQ(plan::snap_reach(c.scale), c.want) << c.scale.pixels << "/" << c.scale.units;
}

TEST(Sides, EachPointWithTheNextAndTheLastWithTheFirst) {
  using Sides = std::vector<std::pair<View, View>>;
  EXPECT_EQ(plan::sides(Ring{}), Sides{});
  // A single point still has one side, from itself to itself; only an empty ring has none.
  EXPECT_EQ(plan::sides(Ring{{1, 2}}), (Sides{{{1, 2}, {1, 2}}}));
  EXPECT_EQ(plan::sides(Ring{{0, 0}, {5, 0}, {0, 5}}),
            (Sides{{{0, 0}, {5, 0}}, {{5, 0}, {0, 5}}, {{0, 5}, {0, 0}}}));
}

// Offsets are kept 64 from both ends: on a wall of 1000, a width of 100 may start from 64 to 836.
// If the wall is too short for both insets, the item is centred, as (200 - 100) / 2 = 50. A taken
// span pushes it to start at the span's end or to finish at its start: wanted at 320 against 300
// to 400, the choices are 200 and 400, and 400 is nearer. A negative width has no spot, even
// though it is less than the wall.
TEST(FreeSpot, NearestAllowedOffsetClearOfTakenSpans) {
  const struct {
    const char* name;
    std::int64_t wanted, width, wall;
    std::vector<Taken> taken;
    std::optional<std::int64_t> want;
  } cases[] = {
      {"short wall: centred", 0, 100, 200, {}, 50},
      {"short wall, wanted far off", 1000, 100, 200, {}, 50},
      {"as wide as the wall", 7, 100, 100, {}, 0},
      {"wider than the wall", 0, 101, 100, {}, std::nullopt},
      {"inset from the start", 0, 100, 1000, {}, 64},
      {"inset from the end", 900, 100, 1000, {}, 836},
      {"where wanted", 500, 100, 1000, {}, 500},
      {"after a span, nearer", 320, 100, 1000, {{300, 400}}, 400},
      {"a tie goes to the smaller offset", 300, 100, 1000, {{300, 400}}, 200},
      {"touching a span is allowed", 64, 100, 1000, {{0, 164}}, 164},
      {"wall all taken", 500, 100, 1000, {{0, 1000}}, std::nullopt},
      {"between two spans", 500, 100, 1000, {{0, 400}, {500, 1000}}, 400},
      {"gap too narrow", 500, 100, 1000, {{0, 401}, {500, 1000}}, std::nullopt},
      // Distances and ends near the limits are taken without wrapping.
      {"wanted at the lowest", min64, 100, max64, {}, 64},
      {"wanted at the highest", max64, 100, max64, {}, max64 - 164},
      {"span from the lowest", 0, 100, 1000, {{min64, 10}}, 64},
      {"span over everything", 0, 100, max64, {{min64, max64}}, std::nullopt},
      {"width at the lowest", 0, min64, 0, {}, std::nullopt},
      {"wall at the lowest", 0, 0, min64, {}, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(plan::free_spot(c.wanted, c.width, c.wall, c.taken), c.want) << c.name;
}

TEST(Span, LeastAndGreatestTakenSeparately) {
  using Corners = std::pair<View, View>;
  EXPECT_EQ(plan::span(Ring{}), std::nullopt);
  EXPECT_EQ(plan::span(Ring{{3, -4}}), (Corners{{3, -4}, {3, -4}}));
  // The two results need not be points of the ring: the last point supplies the least x and the
  // greatest y, the others the least y of 2 and the greatest x of 5.
  EXPECT_EQ(plan::span(Ring{{3, 9}, {-1, 2}, {5, 4}, {min64, max64}}),
            (Corners{{min64, 2}, {5, max64}}));
}

}  // namespace
