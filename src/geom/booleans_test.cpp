#include "geom/booleans.hpp"

#include <gtest/gtest.h>

#include "geom/test_util.hpp"

namespace geom {
namespace {

Shape box(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return Shape::simple(rect(x0, y0, x1, y1));
}

TEST(Booleans, EmptyInputsGiveEmptyLists) {
  EXPECT_TRUE(union_({}).value().empty());
  EXPECT_TRUE(intersection({}, {}).value().empty());
  EXPECT_TRUE(difference({}, {}).value().empty());
  EXPECT_TRUE(intersection({box(0, 0, 10, 10)}, {}).value().empty());
  EXPECT_TRUE(intersection({}, {box(0, 0, 10, 10)}).value().empty());
  EXPECT_TRUE(difference({}, {box(0, 0, 10, 10)}).value().empty());
}

TEST(Booleans, DifferenceWithNoClipIsTheUnion) {
  const std::vector<Shape> shapes{box(0, 0, 10, 10), box(5, 5, 15, 15), box(30, 0, 40, 10)};
  EXPECT_EQ(difference(shapes, {}).value(), union_(shapes).value());
  EXPECT_EQ(union_(shapes).value().size(), 2u);
}

// Exact results, rings compared up to their first vertex.
TEST(Booleans, ExactCases) {
  struct Case {
    const char* name;
    std::vector<Shape> subject, clip;
    Op op;
    std::vector<Shape> expected;
  };
  const Shape with_hole = Shape::with_holes(rect(0, 0, 4, 4), {rect(1, 1, 3, 3)});
  const Case cases[] = {
      {"one square is itself", {box(0, 0, 10, 10)}, {}, Op::Union, {box(0, 0, 10, 10)}},
      {"side by side squares become one rectangle",
       {box(0, 0, 10, 10), box(10, 0, 20, 10)},
       {},
       Op::Union,
       {box(0, 0, 20, 10)}},
      // The clipper alone gives the L as two shapes sharing the stretch from (1,1) to (2,1).
      {"three rooms unite into one L",
       {box(0, 0, 1, 1), box(1, 1, 2, 2), box(0, 0, 2, 1)},
       {},
       Op::Union,
       {Shape::simple({{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {0, 1}})}},
      {"a cover fills the hole", {with_hole, box(1, 1, 3, 3)}, {}, Op::Union, {box(0, 0, 4, 4)}},
      {"the hole stays", {with_hole}, {}, Op::Union, {with_hole}},
      {"sharing an edge intersects in nothing",
       {box(0, 0, 10, 10)},
       {box(10, 0, 20, 10)},
       Op::Intersect,
       {}},
      {"touching at a corner intersects in nothing",
       {box(0, 0, 10, 10)},
       {box(10, 10, 20, 20)},
       Op::Intersect,
       {}},
      {"overlap", {box(0, 0, 10, 10)}, {box(5, 5, 20, 20)}, Op::Intersect, {box(5, 5, 10, 10)}},
      {"minus an inner square leaves a hole",
       {box(0, 0, 10, 10)},
       {box(3, 3, 6, 6)},
       Op::Difference,
       {Shape::with_holes(rect(0, 0, 10, 10), {rect(3, 3, 6, 6)})}},
      {"minus a cover leaves nothing", {box(2, 2, 8, 8)}, {box(0, 0, 10, 10)}, Op::Difference, {}},
      {"a negative outer ring counts minus one",
       {Shape{wound(rect(0, 0, 10, 10), false), {}}},
       {},
       Op::Union,
       {}},
      {"an overlap of two shapes counts once",
       {box(0, 0, 10, 10), box(0, 0, 10, 10)},
       {},
       Op::Union,
       {box(0, 0, 10, 10)}},
      {"an island in a hole is a shape of its own",
       {with_hole, box(4, 4, 4, 4)},
       {},
       Op::Union,
       {with_hole}},
      {"points on straight runs go",
       {Shape::simple({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}})},
       {},
       Op::Union,
       {box(0, 0, 10, 10)}},
  };
  for (const Case& c : cases) {
    const std::vector<Shape> got = run(c.subject, c.clip, c.op).value();
    ASSERT_EQ(got.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_TRUE(same_ring(got[i].outer, c.expected[i].outer)) << c.name << " shape " << i;
      ASSERT_EQ(got[i].holes.size(), c.expected[i].holes.size()) << c.name;
      for (std::size_t h = 0; h < got[i].holes.size(); ++h) {
        EXPECT_TRUE(same_ring(got[i].holes[h], c.expected[i].holes[h])) << c.name << " hole " << h;
        EXPECT_LT(shoelace(got[i].holes[h]), 0) << c.name;
      }
      EXPECT_GT(shoelace(got[i].outer), 0) << c.name;
    }
  }
}

TEST(Booleans, IslandInAHoleComesAsASecondShape) {
  const Shape with_hole = Shape::with_holes(rect(0, 0, 30, 30), {rect(10, 10, 20, 20)});
  const std::vector<Shape> got = union_({box(14, 14, 16, 16), with_hole}).value();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_TRUE(same_ring(got[0].outer, with_hole.outer));
  EXPECT_EQ(got[0].holes.size(), 1u);
  EXPECT_TRUE(same_ring(got[1].outer, rect(14, 14, 16, 16)));
}

TEST(Booleans, AFloorOfAdjacentRoomsUnitesIntoItsOutline) {
  std::vector<Shape> rooms;
  for (std::int64_t row = 0; row < 10; ++row) {
    for (std::int64_t col = 0; col < 20; ++col)
      rooms.push_back(box(col * 144, row * 120, col * 144 + 144, row * 120 + 120));
  }
  const std::vector<Shape> got = union_(rooms).value();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(got[0].holes.empty());
  EXPECT_TRUE(same_ring(got[0].outer, rect(0, 0, 20 * 144, 10 * 120)));
}

// Separate regions come in order of their least vertex: least x, then least y.
TEST(Booleans, ShapesOrderedByLeastVertex) {
  const std::vector<Shape> by_x = union_({box(20, 0, 30, 10), box(0, 5, 10, 15)}).value();
  ASSERT_EQ(by_x.size(), 2u);
  EXPECT_EQ(by_x[0].outer.size(), 4u);
  EXPECT_TRUE(same_ring(by_x[0].outer, rect(0, 5, 10, 15)));
  const std::vector<Shape> by_y = union_({box(0, 20, 5, 25), box(0, 0, 5, 5)}).value();
  ASSERT_EQ(by_y.size(), 2u);
  EXPECT_TRUE(same_ring(by_y[0].outer, rect(0, 0, 5, 5)));
}

// Rooms that meet only at a corner are not one floor: the union keeps them apart, and no ring
// passes through the shared corner twice.
TEST(Booleans, SquaresTouchingAtACornerStayTwoShapes) {
  for (const auto& pair : {std::vector<Shape>{box(0, 0, 10, 10), box(10, 10, 20, 20)},
                           std::vector<Shape>{box(10, 0, 20, 10), box(0, 10, 10, 20)}}) {
    const std::vector<Shape> got = union_(pair).value();
    ASSERT_EQ(got.size(), 2u);
    for (const Shape& s : got) {
      EXPECT_EQ(s.outer.size(), 4u);
      EXPECT_TRUE(s.holes.empty());
      EXPECT_FALSE(pinched(s.outer));
    }
  }
}

// Four rooms around a closed-off square whose corner touches the outside at one point: one
// region, whose enclosed square is a hole sharing that one point with the outline.
TEST(Booleans, EnclosedSquareTouchingTheOutlineIsAHole) {
  const std::vector<Shape> got =
      union_({box(0, 0, 30, 10), box(0, 10, 10, 30), box(20, 10, 30, 20), box(10, 20, 20, 30)})
          .value();
  ASSERT_EQ(got.size(), 1u);
  ASSERT_EQ(got[0].holes.size(), 1u);
  EXPECT_TRUE(same_ring(got[0].holes[0], wound(rect(10, 10, 20, 20), false)));
  EXPECT_FALSE(pinched(got[0].outer));
  EXPECT_EQ(wide_text(got[0].twice_area()), wide_text(2 * 700));
}

// The slanted edges (0,0)-(4,1) and (0,1)-(3,0) cross at (12/7, 3/7), off the grid.
TEST(Booleans, OffGridCrossingLandsOnANearGridPoint) {
  const std::vector<Shape> got = intersection({Shape::simple({{0, 0}, {4, 1}, {0, 1}})},
                                              {Shape::simple({{0, 1}, {3, 0}, {3, 1}})})
                                     .value();
  ASSERT_EQ(got.size(), 1u);
  bool near = false;
  for (Point p : got[0].outer) {
    // |p - (12/7, 3/7)| < 1 in each coordinate, in sevenths.
    if (std::abs(p.x * 7 - 12) < 7 && std::abs(p.y * 7 - 3) < 7) near = true;
  }
  EXPECT_TRUE(near);
}

// Beyond +-coord_limit the clipper's crossings can land far from the true point: near 2^53 the
// triangle below met the square at (8000000000000000, 1), outside both. Such input is refused as
// too big, never answered with a region or with an empty list that reads as "nothing there".
TEST(Booleans, CoordinatesBeyondTheRangeAreTooBig) {
  const Shape edge = box(coord_limit - 10, coord_limit - 10, coord_limit, coord_limit);
  EXPECT_EQ(union_({edge}).value().size(), 1u);
  EXPECT_EQ(union_({box(-coord_limit, -coord_limit, -coord_limit + 10, -coord_limit + 10)})
                .value()
                .size(),
            1u);

  const Shape beyond = box(coord_limit - 10, coord_limit - 10, coord_limit + 1, coord_limit);
  const std::int64_t far = 8'000'000'000'000'000;
  const Shape triangle = Shape::simple({{0, 0}, {far, 0}, {0, far}});
  const Shape square = box(1, 1, far, far);
  const Shape lowest =
      Shape::simple({{std::numeric_limits<std::int64_t>::min(), 0}, {0, 0}, {0, 1}});
  const Region got[] = {
      union_({beyond}),
      intersection({box(0, 0, 10, 10)}, {beyond}),
      difference({box(0, 0, 10, 10)}, {beyond}),
      intersection({triangle}, {square}),
      difference({box(0, 0, 10, 10), lowest}, {}),
      union_({Shape::with_holes(rect(0, 0, 10, 10), {rect(2, 2, 4, -coord_limit - 1)})}),
  };
  for (std::size_t i = 0; i < std::size(got); ++i) {
    ASSERT_FALSE(got[i].has_value()) << "case " << i;
    EXPECT_EQ(got[i].error(), BooleanFail::TooBig) << "case " << i;
  }
}

// Regions whose boundary passes through one point twice. The region comes back with no ring
// touching itself: regions meeting at a point are separate shapes, a hole meeting its outer ring
// at a point stays a hole, a piece meeting a hole's ring at a point is a shape of its own. The
// result is stable: uniting it again gives the same shapes.
TEST(Booleans, RegionsTouchingAtAPointComeApart) {
  struct Case {
    const char* name;
    std::vector<Shape> subject, clip;
    Op op;
    std::vector<std::size_t> holes;  // the number of holes of each shape, in order
    __int128 twice_area;
  };
  const Shape diamond = Shape::simple({{3, 0}, {6, 3}, {3, 6}, {0, 3}});
  const Shape courtyard_wall = Shape::with_holes(rect(0, 0, 30, 30), {rect(10, 10, 20, 20)});
  const Case cases[] = {
      // The left tip meets the top and the bottom piece at (1,2) and (1,4); the clipper's ring
      // ran through (1,4) in the middle of its edge from (3,6) to (0,3).
      {"diamond less a bar", {diamond}, {box(1, 2, 6, 4)}, Op::Difference, {0, 0, 0}, 2 * 9},
      {"two squares at a corner",
       {box(0, 0, 10, 10), box(10, 10, 20, 20)},
       {},
       Op::Union,
       {0, 0},
       2 * 200},
      {"two squares at the other corner",
       {box(10, 0, 20, 10), box(0, 10, 10, 20)},
       {},
       Op::Union,
       {0, 0},
       2 * 200},
      {"a triangle's tip on a square's side",
       {box(0, 0, 10, 10), Shape::simple({{5, 10}, {8, 14}, {2, 14}})},
       {},
       Op::Union,
       {0, 0},
       2 * 100 + 24},
      {"a hole touching its outer ring",
       {box(0, 0, 10, 10)},
       {Shape::simple({{5, 0}, {8, 3}, {5, 6}, {2, 3}})},
       Op::Difference,
       {1},
       2 * 100 - 36},
      {"a hole touching its outer ring at a corner",
       {box(0, 0, 10, 10)},
       {box(0, 0, 4, 4), box(4, 4, 6, 6)},
       Op::Difference,
       {1},
       2 * (100 - 16 - 4)},
      {"two holes touching",
       {box(0, 0, 10, 10)},
       {box(2, 2, 5, 5), box(5, 5, 8, 8)},
       Op::Difference,
       {2},
       2 * (100 - 9 - 9)},
      {"a courtyard closed by four rooms",
       {box(0, 0, 30, 10), box(0, 10, 10, 30), box(20, 10, 30, 20), box(10, 20, 20, 30)},
       {},
       Op::Union,
       {1},
       2 * 700},
      {"a courtyard closed by four rooms meeting at corners",
       {box(10, 0, 20, 10), box(20, 10, 30, 20), box(10, 20, 20, 30), box(0, 10, 10, 20)},
       {},
       Op::Union,
       {0, 0, 0, 0},
       2 * 400},
      {"a piece in a hole touching the hole",
       {courtyard_wall, Shape::simple({{15, 10}, {18, 13}, {15, 16}, {12, 13}})},
       {},
       Op::Union,
       {1, 0},
       2 * (800 + 18)},
  };
  for (const Case& c : cases) {
    const std::vector<Shape> got = run(c.subject, c.clip, c.op).value();
    ASSERT_EQ(got.size(), c.holes.size()) << c.name;
    __int128 area = 0;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].holes.size(), c.holes[i]) << c.name << " shape " << i;
      for (std::span<const Point> ring : got[i].rings()) {
        EXPECT_FALSE(pinched(Ring(ring.begin(), ring.end()))) << c.name << " shape " << i;
      }
      area += got[i].twice_area();
    }
    EXPECT_EQ(wide_text(area), wide_text(c.twice_area)) << c.name;
    const std::vector<Shape> again = union_(got).value();
    ASSERT_EQ(again.size(), got.size()) << c.name;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_TRUE(same_shape(again[i], got[i])) << c.name << " shape " << i;
    }
  }
}

// The left tip of the diamond less the bar is a triangle of its own.
TEST(Booleans, DiamondLessABarKeepsItsTipApart) {
  const std::vector<Shape> got =
      difference({Shape::simple({{3, 0}, {6, 3}, {3, 6}, {0, 3}})}, {box(1, 2, 6, 4)}).value();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_TRUE(same_ring(got[0].outer, Shape::simple({{0, 3}, {1, 2}, {1, 4}}).outer));
  EXPECT_TRUE(same_ring(got[1].outer, Shape::simple({{1, 2}, {3, 0}, {5, 2}}).outer));
  EXPECT_TRUE(same_ring(got[2].outer, Shape::simple({{1, 4}, {5, 4}, {3, 6}}).outer));
}

}  // namespace
}  // namespace geom
