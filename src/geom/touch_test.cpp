#include "geom/touch.hpp"

#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "geom/test_util.hpp"

namespace geom {
namespace {

constexpr std::int64_t lo = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t hi = std::numeric_limits<std::int64_t>::max();

TEST(Pinched, VertexInsideAnotherEdge) {
  struct Case {
    const char* name;
    Ring ring;
    bool expected;
  };
  const Case cases[] = {
      // As the clipper gave the diamond less the bar: (1,4) lies on the edge (3,6)-(0,3).
      {"diamond less a bar", {{1, 4}, {5, 4}, {3, 6}, {0, 3}, {1, 2}}, true},
      {"on a slanted edge", {{0, 0}, {12, 6}, {12, 12}, {6, 3}}, true},
      {"beside a slanted edge", {{0, 0}, {12, 6}, {12, 12}, {6, 4}}, false},
      {"a spike back along an edge", {{0, 0}, {10, 0}, {5, 0}, {5, 5}}, true},
      {"on an edge's end only", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false},
      {"at the 64-bit limits", {{lo, lo}, {hi, lo}, {hi, hi}, {0, lo}}, true},
      {"the long diagonal at the limits", {{lo, lo}, {hi, hi}, {lo, hi}, {0, 0}}, true},
      {"beside the long diagonal", {{lo, lo}, {hi, hi}, {lo, hi}, {0, 1}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(pinched(c.ring), c.expected) << c.name;
}

// Large rings, most of them simple (points in order of their angle around a centre), against a
// plain test of every vertex with every edge. Half get one vertex moved onto the middle of
// another edge, or onto another vertex.
TEST(Pinched, AgreesWithTestingEveryPairOnLargeRings) {
  std::mt19937 engine(515);
  std::uniform_int_distribution<std::int64_t> coord(-500, 500);
  int touching = 0, apart = 0;
  for (int round = 0; round < 200; ++round) {
    std::vector<Point> points(std::uniform_int_distribution<std::size_t>(33, 400)(engine));
    for (Point& p : points)
      p = {2 * coord(engine), 2 * coord(engine)};  // even: midpoints on the grid
    std::sort(points.begin(), points.end(), [](Point a, Point b) {
      return std::atan2(double(a.y), double(a.x)) < std::atan2(double(b.y), double(b.x));
    });
    Ring ring(points.begin(), points.end());
    std::uniform_int_distribution<std::size_t> index(0, ring.size() - 1);
    const std::size_t e = index(engine),
                      moved = (e + 2 + index(engine) % (ring.size() - 3)) % ring.size();
    switch (round % 4) {
    case 0: {
      const Point p = ring[e], q = ring[(e + 1) % ring.size()];
      ring[moved] = {(p.x + q.x) / 2, (p.y + q.y) / 2};
      break;
    }
    case 1: ring[moved] = ring[e]; break;
    default: break;
    }
    bool expected = false;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const Point p = ring[i], q = ring[(i + 1) % ring.size()];
      for (std::size_t j = 0; j < ring.size(); ++j) {
        const Point v = ring[j];
        const bool between = std::min(p.x, q.x) <= v.x && v.x <= std::max(p.x, q.x) &&
                             std::min(p.y, q.y) <= v.y && v.y <= std::max(p.y, q.y);
        const bool on_line = (q.x - p.x) * (v.y - p.y) == (q.y - p.y) * (v.x - p.x);
        expected = expected || (v != p && v != q && between && on_line) || (j > i && v == p);
      }
    }
    (expected ? touching : apart) += 1;
    ASSERT_EQ(pinched(ring), expected) << "round " << round;
  }
  EXPECT_GT(touching, 50);
  EXPECT_GT(apart, 50);
}

TEST(Loops, CutWhereTheRingTouchesItself) {
  // Met twice: a figure of eight.
  const std::vector<Ring> eight =
      touch::loops({{0, 0}, {2, 0}, {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}, {0, 2}});
  ASSERT_EQ(eight.size(), 2u);
  EXPECT_TRUE(same_ring(eight[0], {{2, 2}, {4, 2}, {4, 4}, {2, 4}}));
  EXPECT_TRUE(same_ring(eight[1], {{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
  // Inside an edge: (1,4) becomes a vertex of the edge from (3,6) to (0,3).
  const std::vector<Ring> tip = touch::loops({{1, 4}, {5, 4}, {3, 6}, {0, 3}, {1, 2}});
  ASSERT_EQ(tip.size(), 2u);
  EXPECT_TRUE(same_ring(tip[0], {{1, 4}, {5, 4}, {3, 6}}));
  EXPECT_TRUE(same_ring(tip[1], {{1, 4}, {0, 3}, {1, 2}}));
  // A ring that doesn't touch itself comes back whole.
  const Ring square = rect(0, 0, 4, 4);
  EXPECT_EQ(touch::loops(square), std::vector<Ring>{square});
}

}  // namespace
}  // namespace geom
