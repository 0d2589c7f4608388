/*
 * Checks the ring and shape measures against small figures worked out by hand, and at the 64-bit
 * coordinate limits where the sums saturate. The rings below are shared by the tests, which wind
 * copies and never change them. Rings are compared point by point, starting vertex included, so a
 * needless reversal shows up as a failure.
 */
#include "geom/shape.hpp"

#include <limits>

#include <gtest/gtest.h>

#include "geom/test_util.hpp"

namespace geom {
namespace {

// Side 16, so the area is 256 and the shoelace sum 512; the backwards ring gives -512.
const Ring square{{0, 0}, {16, 0}, {16, 16}, {0, 16}};
const Ring square_backwards{{0, 0}, {0, 16}, {16, 16}, {16, 0}};
// Side 192 gives a sum of 2 * 192 * 192 = 73,728; the hole, side 96, gives 18,432.
const Ring foot{{0, 0}, {192, 0}, {192, 192}, {0, 192}};
const Ring foot_hole{{48, 48}, {144, 48}, {144, 144}, {48, 144}};

TEST(Shoelace, SignFollowsDirection) {
  EXPECT_TRUE(shoelace(square) == 512);
  EXPECT_TRUE(shoelace(square_backwards) == -512);
  EXPECT_TRUE(shoelace(Ring{{5, 5}}) == 0);
  EXPECT_TRUE(shoelace(Ring{}) == 0);
}

TEST(Shoelace, SaturatesBeyondThe128BitRange) {
  constexpr std::int64_t lo = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int64_t>::max();
  // Each of the four terms is just under 2^127. The running sum wraps at the second and the
  // fourth, so the carry ends at 2 and the result saturates.
  const Ring huge{{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}};  // true sum about 2^129
  EXPECT_TRUE(shoelace(huge) == std::numeric_limits<__int128>::max());
  EXPECT_TRUE(shoelace(wound(huge, false)) == std::numeric_limits<__int128>::min());
  EXPECT_TRUE(Shape::simple(huge).twice_area() == std::numeric_limits<__int128>::max());
}

TEST(Wound, Table) {
  struct Case {
    const char* name;
    Ring ring;
    bool positive;
    // A reversed ring starts with the old last point, so (0,0) moves from the front to the back.
    Ring expected;
  };
  const Case cases[] = {
      {"positive outer kept", square, true, square},
      {"negative outer reversed", square_backwards, true, {{16, 0}, {16, 16}, {0, 16}, {0, 0}}},
      {"negative hole kept", square_backwards, false, square_backwards},
      {"positive hole reversed", foot_hole, false, {{48, 144}, {144, 144}, {144, 48}, {48, 48}}},
      {"zero-sum outer reversed", {{0, 0}, {16, 0}}, true, {{16, 0}, {0, 0}}},
      {"zero-sum hole kept", {{0, 0}, {16, 0}}, false, {{0, 0}, {16, 0}}},
      {"one point outer kept", {{3, 4}}, true, {{3, 4}}},
      {"empty kept", {}, true, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(wound(c.ring, c.positive), c.expected) << c.name;
}

TEST(ShapeConstructors, WindOuterPositiveAndHolesNegative) {
  // The first hole runs positive and must be turned, the second is already negative and must stay.
  // Neither lies properly inside the outer ring, which the constructor doesn't check.
  const Shape s = Shape::with_holes(square_backwards, {foot_hole, square_backwards});
  EXPECT_GT(shoelace(s.outer), 0);
  ASSERT_EQ(s.holes.size(), 2u);
  EXPECT_EQ(s.holes[0], (Ring{{48, 144}, {144, 144}, {144, 48}, {48, 48}}));
  EXPECT_EQ(s.holes[1], square_backwards);
  EXPECT_TRUE(Shape::simple(square).holes.empty());
}

TEST(TwiceArea, Table) {
  struct Case {
    const char* name;
    Shape shape;
    __int128 expected;
  };
  // With the hole, 73,728 - 18,432 = 55,296. The third case fills the members directly, so its
  // rings stay wound the wrong way and only the magnitudes make the figure come out the same. An
  // empty outer ring counts 0, which leaves minus the hole.
  const Case cases[] = {
      {"one square inch", Shape::simple(square), 512},
      {"foot with a hole", Shape::with_holes(foot, {foot_hole}), 55'296},
      {"rings running any way", Shape{wound(foot, false), {wound(foot_hole, true)}}, 55'296},
      {"empty outer", Shape{{}, {foot_hole}}, -18'432},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wide_text(c.shape.twice_area()), wide_text(c.expected)) << c.name;
  }
}

// Winding and the area in one go are `wind` then `twice_area`, rings and figure alike, out to the
// 64-bit limits where the sums saturate and whichever way the rings ran.
TEST(WindAndTwiceArea, AreWindThenTwiceArea) {
  constexpr std::int64_t lo = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int64_t>::max();
  const Ring huge{{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}};
  // Its sum, about 2^128, saturates too. In huge with two such holes the first brings the area
  // from 2^127 - 1 to 0 and the second to -(2^127 - 1).
  const Ring wide_hole{{lo, 0}, {hi, 0}, {hi, hi}, {lo, hi}};
  // The sum is 2 * (2^63 - 1)^2, just under 2^127, so it's still exact. The point (0,2) lies on
  // the left side and adds nothing. Used as both outer ring and hole, it cancels to 0.
  const Ring least_sum{{0, 0}, {hi, 0}, {hi, hi}, {0, hi}, {0, 2}};
  const Shape shapes[] = {
      Shape{square, {}},
      Shape{square_backwards, {}},
      Shape{foot, {foot_hole}},
      Shape{wound(foot, false), {wound(foot_hole, true), square_backwards}},
      Shape{{}, {foot_hole}},
      Shape{{{3, 4}}, {{{0, 0}, {16, 0}}}},
      Shape{huge, {}},
      Shape{wound(huge, false), {}},
      Shape{huge, {wide_hole, wound(wide_hole, false)}},
      Shape{wound(least_sum, false), {least_sum}},
      Shape{foot, {wound(huge, true)}},
  };
  for (std::size_t i = 0; i < std::size(shapes); ++i) {
    // Two copies of the same start, because both ways of winding work in place.
    Shape plain = shapes[i];
    plain.wind();
    Shape both = shapes[i];
    const __int128 twice = both.wind_and_twice_area();
    EXPECT_EQ(both, plain) << i;
    EXPECT_EQ(wide_text(twice), wide_text(plain.twice_area())) << i;
  }
}

TEST(Rings, OuterFirstThenHolesInOrder) {
  const Shape s = Shape::with_holes(foot, {foot_hole, {{60, 60}, {70, 60}, {70, 70}}});
  const auto rings = s.rings();
  ASSERT_EQ(rings.size(), 3u);
  // Equal addresses show that the views look into the shape's own points and aren't copies.
  EXPECT_EQ(rings[0].data(), s.outer.data());
  EXPECT_EQ(rings[1].data(), s.holes[0].data());
  EXPECT_EQ(rings[2].data(), s.holes[1].data());
}

TEST(Bounds, Table) {
  EXPECT_EQ(bounds({}), std::nullopt);
  // A shape without points gives no box, just like an empty list.
  EXPECT_EQ(bounds({Shape{}}), std::nullopt);
  // The least corner takes x from the second shape and y from the first, so it's a vertex of
  // neither.
  EXPECT_EQ(bounds({Shape::simple(square), Shape::simple(rect(-3, 20, 5, 40))}),
            (Box{{-3, 0}, {16, 40}}));
  // A hole poking out of its outer ring widens the box.
  EXPECT_EQ(bounds({Shape{square, {rect(4, 4, 30, 8)}}}), (Box{{0, 0}, {30, 16}}));
}

TEST(Pinched, Table) {
  // (16,16) occurs twice with three points between; sorting brings the two together. In the next
  // ring they are neighbours from the start.
  EXPECT_TRUE(pinched({{0, 0}, {32, 0}, {16, 16}, {32, 32}, {0, 32}, {16, 16}}));
  EXPECT_TRUE(pinched({{0, 0}, {0, 0}, {5, 5}}));
  EXPECT_FALSE(pinched(square));
  EXPECT_FALSE(pinched({{1, 1}}));
  EXPECT_FALSE(pinched({}));
}

}  // namespace
}  // namespace geom
