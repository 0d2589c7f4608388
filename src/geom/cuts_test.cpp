/*
 * Runs `fill_pieces`, `half_plane` and `split_chord` on small shapes whose answers can be worked
 * out by hand, and again at the edge of the coordinate range. Results are compared in two ways:
 * exactly, where the stored points are part of the promise, and through `same_ring` where the
 * first vertex is left open. Successful splits go through `expect_sides`, which looks at outer
 * rings and not at holes, so a test that cares about a hole has to check it separately. Refusals
 * sit in one table that pairs a chord with its `SplitFail`.
 */
#include "geom/cuts.hpp"

#include <limits>

#include <gtest/gtest.h>

#include "geom/booleans.hpp"
#include "geom/test_util.hpp"

namespace geom {
namespace {

Shape cut_box(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return Shape::simple(rect(x0, y0, x1, y1));
}

TEST(FillPieces, ShapeWithoutHolesGivesItsOuterRingAsStored) {
  const Ring ring{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}};  // (5,0) on a straight run
  const std::vector<Ring> pieces = fill_pieces(Shape{ring, {}}).value();
  ASSERT_EQ(pieces.size(), 1u);
  // Plain equality rather than `same_ring`: dropping (5,0) or starting at another vertex must fail
  // here.
  EXPECT_EQ(pieces[0], ring);
}

TEST(FillPieces, SquareWithAHoleGivesFourStripsLeftToRight) {
  const std::vector<Ring> pieces =
      fill_pieces(Shape::with_holes(rect(0, 0, 10, 10), {rect(4, 4, 6, 6)})).value();
  // The hole's points have x = 4 and x = 6, so the strips are 0..4, 4..6 and 6..10. The hole
  // splits the middle strip into a lower and an upper piece, which makes four pieces from three
  // strips.
  const std::vector<Ring> expected{rect(0, 0, 4, 10), rect(4, 0, 6, 4), rect(4, 6, 6, 10),
                                   rect(6, 0, 10, 10)};
  ASSERT_EQ(pieces.size(), expected.size());
  __int128 sum = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_TRUE(same_ring(pieces[i], expected[i])) << "piece " << i;
    sum += shoelace(pieces[i]);
  }
  // `shoelace` gives twice the area: 40 + 8 + 8 + 40 = 96, which is also 10*10 less the 2*2 hole.
  EXPECT_TRUE(sum == 2 * 96);
}

TEST(FillPieces, HolesWithoutPointsGiveNothing) {
  // The hole list holds one empty ring, so this isn't the copy path of a shape without holes, yet
  // there is no x to cut at. The answer is a success with no pieces, not an error and not one
  // empty ring.
  EXPECT_TRUE(fill_pieces(Shape{{}, {{}}}).value().empty());
}

// A shape reaching the edge of the booleans' range is still cut (its strips stop at the edge); one
// beyond it is too big, not a shape of no pieces.
TEST(FillPieces, AtAndBeyondTheBooleansRange) {
  const std::int64_t l = coord_limit;
  for (const Shape& s :
       {Shape::with_holes(rect(l - 10, l - 10, l, l), {rect(l - 6, l - 6, l - 4, l - 4)}),
        Shape::with_holes(rect(-l, -l, -l + 10, -l + 10),
                          {rect(-l + 4, -l + 4, -l + 6, -l + 6)})}) {
    const std::vector<Ring> pieces = fill_pieces(s).value();
    ASSERT_EQ(pieces.size(), 4u);
    __int128 sum = 0;
    for (const Ring& piece : pieces) sum += shoelace(piece);
    EXPECT_EQ(wide_text(sum), wide_text(s.twice_area()));
  }
  // Just the outer ring's right side passes the limit, by one unit; the hole is still in range.
  const auto beyond = fill_pieces(
      Shape::with_holes(rect(l - 10, l - 10, l + 1, l), {rect(l - 6, l - 6, l - 4, l - 4)}));
  ASSERT_FALSE(beyond.has_value());
  EXPECT_EQ(beyond.error(), BooleanFail::TooBig);
}

TEST(HalfPlane, Table) {
  constexpr std::int64_t hi = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t lo = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(half_plane({3, 3}, {3, 3}, {0, 0}, {10, 10}), std::nullopt);
  // The direction is (10, 0), so the positive side is y > 0 and one side of the rectangle lies on
  // the line. It reaches well past the box, to 60 where the box ends at 20; the exact corners and
  // their order are pinned.
  EXPECT_EQ(half_plane({0, 0}, {10, 0}, {-5, -5}, {20, 20}),
            (Shape{{{-60, 0}, {60, 0}, {60, 60}, {-60, 60}}, {}}));
  EXPECT_GT(shoelace(half_plane({0, 0}, {10, 0}, {-5, -5}, {20, 20})->outer), 0);
  // v * d overflows.
  EXPECT_EQ(half_plane({0, 0}, {1, 0}, {-(hi / 2), 0}, {hi / 2, 1}), std::nullopt);
  // b - a overflows.
  EXPECT_EQ(half_plane({lo, 0}, {hi, 0}, {0, 0}, {1, 1}), std::nullopt);
  // The box is too far away for r + 1.
  EXPECT_EQ(half_plane({lo, 0}, {lo + 1, 0}, {lo, 0}, {hi, 0}), std::nullopt);
}

// The chord's sides, each compared as one shape up to the first vertex.
void expect_sides(const std::expected<Sides, SplitFail>& got, const Ring& positive,
                  const Ring& negative, const char* name) {
  // An ASSERT returns from this helper alone, so the calling test carries on after a failure here.
  // A caller that goes on to use the result must check it again.
  ASSERT_TRUE(got.has_value()) << name << " failed with " << static_cast<int>(got.error());
  ASSERT_EQ(got->positive.size(), 1u) << name;
  ASSERT_EQ(got->negative.size(), 1u) << name;
  EXPECT_TRUE(same_ring(got->positive[0].outer, Shape::simple(positive).outer)) << name;
  EXPECT_TRUE(same_ring(got->negative[0].outer, Shape::simple(negative).outer)) << name;
}

TEST(SplitChord, SuccessfulSplits) {
  const std::vector<Shape> square{cut_box(0, 0, 10, 10)};
  // With d = (10, 0), s is 10*(y - 5), positive above the chord. Swapping the ends in the next
  // case makes d = (-10, 0), which swaps the two sides.
  expect_sides(split_chord(square, {0, 5}, {10, 5}), rect(0, 5, 10, 10), rect(0, 0, 10, 5),
               "across");
  expect_sides(split_chord(square, {10, 5}, {0, 5}), rect(0, 0, 10, 5), rect(0, 5, 10, 10),
               "backwards");
  expect_sides(split_chord(square, {-5, 5}, {15, 5}), rect(0, 5, 10, 10), rect(0, 0, 10, 5),
               "running on");
  // Here d = (10, 1): the corner (10,10) gives 10*5 - 1*10 = 40 and is positive, (10,0) gives -60
  // and is negative.
  expect_sides(split_chord(square, {0, 5}, {10, 6}), {{0, 5}, {10, 6}, {10, 10}, {0, 10}},
               {{0, 0}, {10, 0}, {10, 6}, {0, 5}}, "slanted");
  // One unit short of the wall is within the tolerance.
  expect_sides(split_chord({cut_box(0, 0, 11, 10)}, {0, 5}, {10, 5}), rect(0, 5, 11, 10),
               rect(0, 0, 11, 5), "one unit short");
  // The half-plane cuts the U's right arm too; its two pieces meet outside the cut and stay one.
  const Ring u{{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
  // The chord spans the left arm, x 0..10. The right arm above y = 20 is also on the positive side
  // of the line, but it belongs to the negative result, whose ring therefore still goes up to
  // (30,30) and (20,30).
  expect_sides(split_chord({Shape::simple(u)}, {0, 20}, {10, 20}), rect(0, 20, 10, 30),
               {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, "U");
  // A chord beside a hole leaves the hole in its side.
  const auto beside =
      split_chord({Shape::with_holes(rect(0, 0, 30, 30), {rect(10, 10, 20, 20)})}, {0, 5}, {30, 5});
  expect_sides(beside, rect(0, 5, 30, 30), rect(0, 0, 30, 5), "beside a hole");
  // Stops before the result is dereferenced, since a failed check inside `expect_sides` doesn't
  // end this test.
  ASSERT_TRUE(beside.has_value());
  ASSERT_EQ(beside->positive[0].holes.size(), 1u);
  EXPECT_TRUE(same_ring(beside->positive[0].holes[0], wound(rect(10, 10, 20, 20), false)));
}

TEST(SplitChord, Failures) {
  const std::vector<Shape> square{cut_box(0, 0, 10, 10)};
  const std::vector<Shape> holed{Shape::with_holes(rect(0, 0, 30, 30), {rect(10, 10, 20, 20)})};
  struct Case {
    const char* name;
    std::vector<Shape> shapes;
    Point a, b;
    SplitFail expected;
  };
  // Some rows fix which refusal wins. Equal points give NoLine even without shapes. In "two
  // separate squares" the line also meets the second square, but beyond the chord's end, so the
  // answer is NotApart rather than NotAcross. "Two units short" is the counterpart of the accepted
  // "one unit short" above.
  const Case cases[] = {
      {"equal points", square, {5, 5}, {5, 5}, SplitFail::NoLine},
      {"equal points, no shapes", {}, {5, 5}, {5, 5}, SplitFail::NoLine},
      {"no shapes", {}, {0, 5}, {10, 5}, SplitFail::NoCut},
      {"stops inside", square, {0, 5}, {6, 5}, SplitFail::NotAcross},
      {"two units short", {cut_box(0, 0, 12, 10)}, {0, 5}, {10, 5}, SplitFail::NotAcross},
      {"along the bottom wall", square, {0, 0}, {10, 0}, SplitFail::NoCut},
      {"misses", square, {0, 20}, {10, 20}, SplitFail::NoCut},
      {"crosses a hole", holed, {0, 15}, {30, 15}, SplitFail::CrossesHole},
      {"ends on a hole's corner", holed, {0, 5}, {10, 10}, SplitFail::CrossesHole},
      {"ends on a hole's edge", holed, {0, 15}, {10, 15}, SplitFail::CrossesHole},
      {"a shape wholly on one side",
       {cut_box(0, 0, 10, 10), cut_box(20, 20, 30, 30)},
       {0, 5},
       {10, 5},
       SplitFail::NotApart},
      {"two separate squares",
       {cut_box(0, 0, 10, 10), cut_box(20, 0, 30, 10)},
       {0, 5},
       {10, 5},
       SplitFail::NotApart},
      {"beyond the working range",
       {cut_box(0, 0, (std::int64_t{1} << 60) + 1, 10)},
       {0, 5},
       {10, 5},
       SplitFail::NoLine},
      // Inside it the chord would stop short of the far wall (NotAcross).
      {"beyond the booleans' range",
       {cut_box(0, 0, coord_limit + 1, 10)},
       {0, 5},
       {10, 5},
       SplitFail::NoLine},
  };
  for (const Case& c : cases) {
    const auto got = split_chord(c.shapes, c.a, c.b);
    // Reading `error()` from a result that holds a value is undefined, so an unexpected success
    // has to end the test here.
    ASSERT_FALSE(got.has_value()) << c.name;
    EXPECT_EQ(got.error(), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace geom
