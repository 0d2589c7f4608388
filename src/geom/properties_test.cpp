// Properties of the booleans and the cuts on random small-grid polygons (fixed seed). Polygons
// with only horizontal and vertical edges cross on the grid, so their areas add up exactly;
// slanted ones test the shape of the results and the rounding of off-grid crossings.
#include <random>

#include <gtest/gtest.h>

#include "geom/booleans.hpp"
#include "geom/cuts.hpp"
#include "geom/test_util.hpp"

namespace geom {
namespace {

class Random {
public:
  explicit Random(unsigned seed) : engine_(seed) {}
  std::int64_t coord(std::int64_t hi = 12) {
    return std::uniform_int_distribution<std::int64_t>(0, hi)(engine_);
  }
  int count(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }

  // A ring of alternately horizontal and vertical edges; it may cross itself.
  Ring square_ring() {
    const int k = count(2, 4);
    std::vector<std::int64_t> xs, ys;
    for (int i = 0; i < k; ++i) {
      xs.push_back(coord());
      ys.push_back(coord());
    }
    Ring ring;
    for (int i = 0; i < k; ++i) {
      ring.push_back({xs[i], ys[i]});
      ring.push_back({xs[(i + 1) % k], ys[i]});
    }
    return ring;
  }
  Ring slanted_ring() {
    Ring ring(static_cast<std::size_t>(count(3, 6)));
    for (Point& p : ring) p = {coord(), coord()};
    return ring;
  }
  std::vector<Shape> shapes(bool slanted) {
    std::vector<Shape> out;
    for (int i = count(1, 2); i > 0; --i)
      out.push_back(Shape::simple(slanted ? slanted_ring() : square_ring()));
    return out;
  }

private:
  std::mt19937 engine_;
};

__int128 area(const std::vector<Shape>& shapes) {
  __int128 sum = 0;
  for (const Shape& s : shapes) sum += s.twice_area();
  return sum;
}

// The area a list stands for under the positive fill rule.
__int128 region_area(const std::vector<Shape>& shapes) { return area(union_(shapes).value()); }

void expect_clean_ring(const Ring& ring, bool outer) {
  ASSERT_GE(ring.size(), 3u);
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Point a = ring[(i + ring.size() - 1) % ring.size()], b = ring[i],
                c = ring[(i + 1) % ring.size()];
    const __int128 turn = (static_cast<__int128>(b.x) - a.x) * (c.y - b.y) -
                          (static_cast<__int128>(b.y) - a.y) * (c.x - b.x);
    EXPECT_NE(turn, 0) << "collinear vertex";
  }
  EXPECT_FALSE(pinched(ring));
  if (outer) {
    EXPECT_GT(shoelace(ring), 0);
  } else {
    EXPECT_LT(shoelace(ring), 0);
  }
}

void expect_clean(const std::vector<Shape>& shapes) {
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    expect_clean_ring(shapes[i].outer, true);
    for (const Ring& hole : shapes[i].holes) expect_clean_ring(hole, false);
    if (i > 0) {
      const Point prev = *std::min_element(shapes[i - 1].outer.begin(), shapes[i - 1].outer.end());
      const Point here = *std::min_element(shapes[i].outer.begin(), shapes[i].outer.end());
      EXPECT_LE(prev, here) << "shapes out of order";
    }
  }
}

// Every vertex of a result is a vertex of the input or lies less than one unit (in each
// coordinate) from a true crossing of two input edges.
void expect_vertices_near_input(const std::vector<Shape>& result, const std::vector<Shape>& a,
                                const std::vector<Shape>& b) {
  std::vector<std::pair<Point, Point>> edges;
  std::vector<Point> points;
  for (const auto* list : {&a, &b}) {
    for (const Shape& s : *list) {
      for (std::span<const Point> ring : s.rings()) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
          edges.push_back({ring[i], ring[(i + 1) % ring.size()]});
          points.push_back(ring[i]);
        }
      }
    }
  }
  const auto near_crossing = [&](Point v) {
    for (const auto& [p1, p2] : edges) {
      for (const auto& [q1, q2] : edges) {
        const __int128 rx = p2.x - p1.x, ry = p2.y - p1.y, sx = q2.x - q1.x, sy = q2.y - q1.y;
        __int128 den = rx * sy - ry * sx;
        if (den == 0) continue;
        __int128 tn = (q1.x - p1.x) * sy - (q1.y - p1.y) * sx;
        __int128 un = (q1.x - p1.x) * ry - (q1.y - p1.y) * rx;
        if (den < 0) {
          den = -den;
          tn = -tn;
          un = -un;
        }
        if (tn < 0 || tn > den || un < 0 || un > den) continue;
        // crossing = p1 + r * tn / den; compare v * den with it.
        const __int128 ex = v.x * den - (p1.x * den + rx * tn);
        const __int128 ey = v.y * den - (p1.y * den + ry * tn);
        if ((ex < 0 ? -ex : ex) < den && (ey < 0 ? -ey : ey) < den) return true;
      }
    }
    return false;
  };
  // Distance from v to the segment pq, squared, in double (the coordinates here are small).
  const auto near_edge = [](Point v, Point p, Point q) {
    const double dx = double(q.x - p.x), dy = double(q.y - p.y);
    const double len = dx * dx + dy * dy;
    double t = len == 0 ? 0 : ((double(v.x - p.x)) * dx + (double(v.y - p.y)) * dy) / len;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = double(v.x) - (double(p.x) + t * dx),
                 ey = double(v.y) - (double(p.y) + t * dy);
    return ex * ex + ey * ey < 2.0;
  };
  for (const Shape& s : result) {
    for (std::span<const Point> ring : s.rings()) {
      for (Point v : ring) {
        if (std::find(points.begin(), points.end(), v) != points.end()) continue;
        if (near_crossing(v)) continue;
        // Clipper rounds the edges to the grid at every scan line, so two edges less than a
        // unit apart may meet where they don't quite cross; the vertex then still lies
        // within a unit and a half of both.
        int close = 0;
        for (const auto& [p, q] : edges) close += near_edge(v, p, q) ? 1 : 0;
        EXPECT_GE(close, 2) << "vertex (" << v.x << "," << v.y << ") is far from any crossing";
      }
    }
  }
}

TEST(BooleanProperties, SquareGridAreasAddUpAndPiecesTile) {
  Random random(20261216);
  for (int round = 0; round < 400; ++round) {
    const std::vector<Shape> a = random.shapes(false), b = random.shapes(false);
    const std::vector<Shape> both = intersection(a, b).value(),
                             either = run(a, b, Op::Union).value();
    const std::vector<Shape> less = difference(a, b).value();
    expect_clean(both);
    expect_clean(either);
    expect_clean(less);
    const __int128 area_a = region_area(a), area_b = region_area(b);
    EXPECT_EQ(wide_text(area(either) + area(both)), wide_text(area_a + area_b))
        << "round " << round;
    // A less B and A and B tile A: their areas add up to A's and they don't overlap.
    EXPECT_EQ(wide_text(area(less) + area(both)), wide_text(area_a)) << "round " << round;
    EXPECT_EQ(wide_text(area(intersection(less, both).value())), "0") << "round " << round;
    if (HasFailure()) return;
  }
}

TEST(BooleanProperties, SlantedResultsAreCleanAndNearTheTrueRegion) {
  Random random(7);
  for (int round = 0; round < 300; ++round) {
    const std::vector<Shape> a = random.shapes(true), b = random.shapes(true);
    for (Op op : {Op::Intersect, Op::Union, Op::Difference}) {
      const std::vector<Shape> got = run(a, b, op).value();
      expect_clean(got);
      expect_vertices_near_input(got, a, b);
      if (HasFailure()) return;
    }
    // Rounded crossings move the boundary by less than a unit: the area identity holds up
    // to a small slack per result vertex.
    const std::vector<Shape> both = intersection(a, b).value(),
                             either = run(a, b, Op::Union).value();
    __int128 vertices = 0;
    for (const auto* list : {&both, &either}) {
      for (const Shape& s : *list) {
        for (std::span<const Point> ring : s.rings())
          vertices += static_cast<__int128>(ring.size());
      }
    }
    const __int128 gap = area(either) + area(both) - region_area(a) - region_area(b);
    EXPECT_LE(gap < 0 ? -gap : gap, 40 * vertices) << "round " << round;
    if (HasFailure()) return;
  }
}

// At the edge of the accepted range the clipper's crossings still land within a unit of the true
// point: polygons spread over the whole range, and small ones at its far corner.
TEST(BooleanProperties, CrossingsStayNearAtTheEdgeOfTheRange) {
  Random random(2040);
  const std::int64_t l = coord_limit;
  const auto spread = [&](std::vector<Shape> shapes, bool whole) {
    for (Shape& s : shapes) {
      for (Point& p : s.outer) {
        p = whole ? Point{p.x * (l / 6) - l, p.y * (l / 6) - l}
                  : Point{l - 100 + 7 * p.x, l - 100 + 7 * p.y};
      }
    }
    return shapes;
  };
  for (int round = 0; round < 200; ++round) {
    const bool whole = round % 2 == 0;
    const std::vector<Shape> a = spread(random.shapes(true), whole),
                             b = spread(random.shapes(true), whole);
    for (Op op : {Op::Intersect, Op::Union, Op::Difference}) {
      const std::vector<Shape> got = run(a, b, op).value();
      expect_clean(got);
      expect_vertices_near_input(got, a, b);
      if (HasFailure()) return;
    }
  }
}

TEST(CutProperties, FillPiecesAddUpToTheShape) {
  Random random(99);
  int with_holes = 0;
  for (int round = 0; round < 300; ++round) {
    const std::vector<Shape> shapes =
        difference(random.shapes(false), random.shapes(false)).value();
    for (const Shape& s : shapes) {
      with_holes += s.holes.empty() ? 0 : 1;
      const std::vector<Ring> pieces = fill_pieces(s).value();
      __int128 sum = 0;
      std::vector<Shape> as_shapes;
      for (const Ring& piece : pieces) {
        sum += shoelace(piece);
        as_shapes.push_back(Shape::simple(piece));
      }
      EXPECT_EQ(wide_text(sum), wide_text(s.twice_area())) << "round " << round;
      // No two pieces overlap.
      EXPECT_EQ(wide_text(area(union_(as_shapes).value())), wide_text(sum)) << "round " << round;
    }
    if (HasFailure()) return;
  }
  EXPECT_GT(with_holes, 10);
}

TEST(CutProperties, SplitSidesAddUpToTheWhole) {
  Random random(4242);
  int splits = 0;
  for (int round = 0; round < 600; ++round) {
    std::vector<Shape> shapes;
    for (int i = random.count(1, 3); i > 0; --i) {
      const std::int64_t x = random.coord(), y = random.coord();
      shapes.push_back(Shape::simple(rect(x, y, x + 1 + random.coord(8), y + 1 + random.coord(8))));
    }
    const std::int64_t at = random.coord(20);
    const bool across = random.count(0, 1) == 1;
    const Point a = across ? Point{-1, at} : Point{at, -1},
                b = across ? Point{30, at} : Point{at, 30};
    const auto sides = split_chord(shapes, a, b);
    if (!sides) continue;
    ++splits;
    expect_clean(sides->positive);
    expect_clean(sides->negative);
    EXPECT_FALSE(sides->positive.empty());
    EXPECT_FALSE(sides->negative.empty());
    EXPECT_EQ(wide_text(area(sides->positive) + area(sides->negative)),
              wide_text(region_area(shapes)))
        << "round " << round;
    EXPECT_EQ(wide_text(area(intersection(sides->positive, sides->negative).value())), "0")
        << "round " << round;
    if (HasFailure()) return;
  }
  EXPECT_GT(splits, 50);
}

}  // namespace
}  // namespace geom
