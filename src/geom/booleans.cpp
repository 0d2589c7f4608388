// The one adapter between our shapes and Clipper. Clipper throws, works in `long long` and
// returns its own tree of contours; nothing of that leaves this file.
#include "geom/booleans.hpp"

#include <algorithm>
#include <numeric>
#include <tuple>

#include <polyclipping/clipper.hpp>

#include "geom/exact.hpp"
#include "geom/touch.hpp"

namespace geom {
namespace {

bool in_range(const std::vector<Shape>& shapes) {
  const auto fits = [](std::int64_t c) { return c <= coord_limit && c >= -coord_limit; };
  bool all = true;
  for (const Shape& shape : shapes) {
    each_ring(shape, [&](const Ring& ring) {
      all = all &&
            std::all_of(ring.begin(), ring.end(), [&](Point p) { return fits(p.x) && fits(p.y); });
    });
  }
  return all;
}

// Each shape's outer ring, then its holes, shapes in order; points unchanged (no rewinding).
// Copied point by point: Clipper's coordinate type is `long long`, ours `std::int64_t`.
ClipperLib::Paths paths(const std::vector<Shape>& shapes) {
  ClipperLib::Paths out;
  std::size_t count = 0;
  for (const Shape& shape : shapes) count += 1 + shape.holes.size();
  out.reserve(count);
  const auto add = [&](const Ring& ring) {
    ClipperLib::Path& path = out.emplace_back();
    path.reserve(ring.size());
    for (Point p : ring) path.emplace_back(p.x, p.y);
  };
  for (const Shape& shape : shapes) each_ring(shape, add);
  return out;
}

// Removes every vertex whose incoming and outgoing edges are collinear (a point on a straight
// run, a point repeated next to itself, the tip of a spike), testing the neighbours again after
// each removal. Gives an empty ring when fewer than three points are left.
Ring simplified(const Ring& path) {
  const std::size_t n = path.size();
  if (n < 3) return {};
  std::vector<std::size_t> prev(n), next(n);
  std::vector<bool> alive(n, true);
  for (std::size_t i = 0; i < n; ++i) {
    prev[i] = (i + n - 1) % n;
    next[i] = (i + 1) % n;
  }
  std::vector<std::size_t> work(n);
  for (std::size_t i = 0; i < n; ++i) work[i] = n - 1 - i;  // popped from the back: 0 first
  std::size_t left = n;
  while (!work.empty() && left >= 3) {
    const std::size_t i = work.back();
    work.pop_back();
    if (!alive[i]) continue;
    const Point a = path[prev[i]], b = path[i], c = path[next[i]];
    if (exact::turn(a.x, a.y, b.x, b.y, c.x, c.y) != 0) continue;
    alive[i] = false;
    --left;
    next[prev[i]] = next[i];
    prev[next[i]] = prev[i];
    work.push_back(next[i]);
    work.push_back(prev[i]);
  }
  if (left < 3) return {};
  Ring ring;
  ring.reserve(left);
  for (std::size_t i = 0; i < n; ++i) {
    if (alive[i]) ring.push_back(path[i]);
  }
  return ring;
}

// Copied point by point: Clipper's coordinate type is `long long`, ours `std::int64_t`.
Ring ring_of(const ClipperLib::Path& path) {
  Ring ring;
  ring.reserve(path.size());
  for (const ClipperLib::IntPoint& p : path) ring.push_back(Point{p.X, p.Y});
  return ring;
}

// The rings of one outer contour of the clipper's tree and of its holes, cut where they touch
// themselves: positive loops are outer rings, negative ones holes.
struct Loops {
  std::vector<Ring> positive;
  std::vector<Ring> negative;
};

// Adds the loops of one contour. The contour is first turned the way its part asks (Clipper
// judges the direction in double, which can fail on slivers far from the origin): outer contours
// positive, holes negative. A loop that comes out the other way is then the other kind: a hole
// meeting its outer ring at a point, or a piece inside a hole meeting the hole's ring.
// Clipper's rounding of crossings to the grid can fold a sliver thinner than a unit into a contour
// that encloses nothing (a bow tie of sum 0). Such a contour is no part of the region and is
// dropped; exact crossings would never make one. Answers whether the contour was kept.
bool add_loops(const ClipperLib::Path& path, bool outer, Loops& out) {
  Ring ring = simplified(ring_of(path));
  const __int128 sum = shoelace(ring);
  if (ring.empty() || sum == 0) return false;
  if ((sum > 0) != outer) std::reverse(ring.begin(), ring.end());
  std::vector<Ring> cut = touch::loops(ring);
  if (cut.size() == 1) {
    (outer ? out.positive : out.negative).push_back(std::move(ring));
    return true;
  }
  for (const Ring& loop : cut) {
    // A cut point where the ring ran straight on is a collinear vertex of its loop.
    Ring clean = simplified(loop);
    const __int128 s = shoelace(clean);
    if (clean.empty() || s == 0) continue;
    (s > 0 ? out.positive : out.negative).push_back(std::move(clean));
  }
  return true;
}

// Where a point (in doubled coordinates) lies against a ring: 1 inside, 0 on it, -1 outside.
// Exact: coordinates are within the booleans' range, so every product fits 128 bits.
int locate(Point twice, const Ring& ring) {
  int winding = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Point a{2 * ring[i].x, 2 * ring[i].y};
    const Point b{2 * ring[(i + 1) % ring.size()].x, 2 * ring[(i + 1) % ring.size()].y};
    const __int128 side =
        (static_cast<__int128>(b.x) - a.x) * (static_cast<__int128>(twice.y) - a.y) -
        (static_cast<__int128>(twice.x) - a.x) * (static_cast<__int128>(b.y) - a.y);
    if (side == 0 && twice.x >= std::min(a.x, b.x) && twice.x <= std::max(a.x, b.x) &&
        twice.y >= std::min(a.y, b.y) && twice.y <= std::max(a.y, b.y)) {
      return 0;
    }
    if (a.y <= twice.y && b.y > twice.y && side > 0) ++winding;
    if (a.y > twice.y && b.y <= twice.y && side < 0) --winding;
  }
  return winding != 0 ? 1 : -1;
}

// Is the loop `inner` inside `outer`? The two don't cross and share at most single points, so
// the first vertex or edge midpoint of `inner` off `outer` decides.
bool inside(const Ring& inner, const Ring& outer) {
  for (std::size_t i = 0; i < inner.size(); ++i) {
    const Point p = inner[i], q = inner[(i + 1) % inner.size()];
    for (Point twice : {Point{2 * p.x, 2 * p.y}, Point{p.x + q.x, p.y + q.y}}) {
      const int where = locate(twice, outer);
      if (where != 0) return where > 0;
    }
  }
  return false;
}

// An outer contour becomes a shape with the holes directly inside it; islands inside those
// holes are shapes of their own. Where a contour was cut at points it touches itself, each hole
// goes to the innermost outer loop around it, and a hole inside none (only from a contour that
// rounding has folded) is left out.
void collect(const ClipperLib::PolyNode& outer, std::vector<Shape>& out) {
  Loops loops;
  const bool kept = add_loops(outer.Contour, true, loops);
  for (const ClipperLib::PolyNode* hole : outer.Childs) {
    add_loops(hole->Contour, false, loops);
    for (const ClipperLib::PolyNode* island : hole->Childs) collect(*island, out);
  }
  // An outer contour that simplified away takes its holes with it.
  if (!kept || loops.positive.empty()) return;
  if (loops.positive.size() == 1) {
    out.push_back(Shape::with_holes(loops.positive[0], loops.negative));
    return;
  }
  // Boxes first: most outer loops lie nowhere near a given hole.
  std::vector<Box> boxes;
  for (const Ring& ring : loops.positive) boxes.push_back(*bounds_of(Shape{ring, {}}));
  const auto within = [](const Box& in, const Box& around) {
    return in.least.x >= around.least.x && in.least.y >= around.least.y &&
           in.greatest.x <= around.greatest.x && in.greatest.y <= around.greatest.y;
  };
  std::vector<std::vector<Ring>> holes(loops.positive.size());
  for (Ring& hole : loops.negative) {
    const Box box = *bounds_of(Shape{hole, {}});
    std::size_t best = loops.positive.size();
    for (std::size_t i = 0; i < loops.positive.size(); ++i) {
      if (!within(box, boxes[i]) || !inside(hole, loops.positive[i])) continue;
      if (best == loops.positive.size() ||
          shoelace(loops.positive[i]) < shoelace(loops.positive[best]))
        best = i;
    }
    if (best < loops.positive.size()) holes[best].push_back(std::move(hole));
  }
  for (std::size_t i = 0; i < loops.positive.size(); ++i) {
    out.push_back(Shape::with_holes(loops.positive[i], holes[i]));
  }
}

Point least_vertex(const Shape& shape) {
  return *std::min_element(shape.outer.begin(), shape.outer.end());
}

// Clipper sometimes leaves a boundary that isn't one: two result contours running along the same
// stretch in opposite directions, so that one region comes back as two shapes sharing an edge, or
// a notch comes back as a hole lying against its outer contour. (Three rectangles, (0,0)-(1,1),
// (1,1)-(2,2) and (0,0)-(2,1), unite into two shapes that way.) Such a stretch shows as two
// contour edges on one line that overlap for more than a point; edges are grouped by their line
// and compared along it, so the test costs a sort.
bool has_false_boundary(const std::vector<Shape>& shapes) {
  struct OnLine {
    std::int64_t dx, dy;  // the line's direction, reduced and pointing one fixed way
    __int128 offset;      // which of the parallel lines
    __int128 lo, hi;      // the edge's extent along the line
  };
  std::vector<OnLine> edges;
  for (const Shape& shape : shapes) {
    for (std::span<const Point> ring : shape.rings()) {
      for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point p = ring[i], q = ring[(i + 1) % ring.size()];
        if (p == q) continue;
        // Result points lie within +-coord_limit, so the differences fit 64 bits.
        std::int64_t dx = q.x - p.x, dy = q.y - p.y;
        const auto g =
            static_cast<std::int64_t>(std::gcd(exact::magnitude64(dx), exact::magnitude64(dy)));
        dx /= g;
        dy /= g;
        if (dx < 0 || (dx == 0 && dy < 0)) {
          dx = -dx;
          dy = -dy;
        }
        const __int128 at_p = static_cast<__int128>(dx) * p.x + static_cast<__int128>(dy) * p.y;
        const __int128 at_q = static_cast<__int128>(dx) * q.x + static_cast<__int128>(dy) * q.y;
        edges.push_back({dx, dy, static_cast<__int128>(dy) * p.x - static_cast<__int128>(dx) * p.y,
                         std::min(at_p, at_q), std::max(at_p, at_q)});
      }
    }
  }
  const auto line = [](const OnLine& e) { return std::tie(e.dx, e.dy, e.offset); };
  std::sort(edges.begin(), edges.end(), [&](const OnLine& a, const OnLine& b) {
    return line(a) != line(b) ? line(a) < line(b) : a.lo < b.lo;
  });
  for (std::size_t i = 0, j = 0; i < edges.size(); i = j) {
    __int128 reach = edges[i].hi;
    for (j = i + 1; j < edges.size() && line(edges[j]) == line(edges[i]); ++j) {
      if (edges[j].lo < reach) return true;
      reach = std::max(reach, edges[j].hi);
    }
  }
  return false;
}

// The region of one pass of the clipper. Its input must lie within +-coord_limit.
std::vector<Shape> clipped(const std::vector<Shape>& subject, const std::vector<Shape>& clip,
                           Op op) {
  ClipperLib::PolyTree tree;
  try {
    ClipperLib::Clipper clipper;  // one per call: no state shared between threads
    // Not the clipper's strictly simple mode: its pass compares every point of a ring with
    // every other (seconds on a ring of 40,000 points), and it still leaves rings that pass
    // through a point in the middle of their own edge once collinear points are gone. The
    // rings are cut where they touch themselves in `collect` instead.
    clipper.StrictlySimple(false);
    clipper.PreserveCollinear(false);
    clipper.AddPaths(paths(subject), ClipperLib::ptSubject, true);
    clipper.AddPaths(paths(clip), ClipperLib::ptClip, true);
    const ClipperLib::ClipType type = op == Op::Intersect ? ClipperLib::ctIntersection
                                      : op == Op::Union   ? ClipperLib::ctUnion
                                                          : ClipperLib::ctDifference;
    // Clipper's orientation agrees with ours: its positive area is our positive shoelace sum,
    // and under its positive fill rule such a ring adds one to the winding number.
    if (!clipper.Execute(type, tree, ClipperLib::pftPositive, ClipperLib::pftPositive)) return {};
  } catch (const ClipperLib::clipperException&) {
    return {};  // not reached within coord_limit; kept so that nothing escapes geom
  }

  std::vector<Shape> out;
  for (const ClipperLib::PolyNode* outer : tree.Childs) collect(*outer, out);
  std::stable_sort(out.begin(), out.end(), [](const Shape& a, const Shape& b) {
    return least_vertex(a) < least_vertex(b);
  });
  return out;
}

}  // namespace

Region run(const std::vector<Shape>& subject, const std::vector<Shape>& clip, Op op) {
  if (!in_range(subject) || !in_range(clip)) return std::unexpected(BooleanFail::TooBig);
  std::vector<Shape> out = clipped(subject, clip, op);
  // Uniting the result again covers the same region (its rings don't cross, so nothing new is
  // rounded) and joins what the clipper left apart. On random plans with grid crossings one
  // more round has nearly always been enough and two always; where off-grid crossings were
  // rounded, a sliver can keep such a stretch, and the bound keeps that case finite. The result's
  // points lie within a unit of the input's box, far inside what the clipper takes.
  for (int round = 0; round < 4 && has_false_boundary(out); ++round)
    out = clipped(out, {}, Op::Union);
  return out;
}

Region union_(const std::vector<Shape>& shapes) { return run(shapes, {}, Op::Union); }

Region intersection(const std::vector<Shape>& subject, const std::vector<Shape>& clip) {
  return run(subject, clip, Op::Intersect);
}

Region difference(const std::vector<Shape>& subject, const std::vector<Shape>& clip) {
  return run(subject, clip, Op::Difference);
}

}  // namespace geom
