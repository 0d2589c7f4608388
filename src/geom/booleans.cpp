// The one adapter between our shapes and Clipper. Clipper throws, works in `long long` and
// returns its own tree of contours; nothing of that leaves this file.
#include "geom/booleans.hpp"

#include <algorithm>
#include <numeric>
#include <tuple>

#include <polyclipping/clipper.hpp>

#include "geom/wide.hpp"

namespace geom {
namespace {

bool in_range(const std::vector<Shape>& shapes) {
    const auto fits = [](std::int64_t c) { return c <= coord_limit && c >= -coord_limit; };
    for (const Shape& shape : shapes) {
        for (std::span<const Point> ring : shape.rings()) {
            for (Point p : ring) {
                if (!fits(p.x) || !fits(p.y)) return false;
            }
        }
    }
    return true;
}

// Each shape's outer ring, then its holes, shapes in order; points unchanged (no rewinding).
// Copied point by point: Clipper's coordinate type is `long long`, ours `std::int64_t`.
ClipperLib::Paths paths(const std::vector<Shape>& shapes) {
    ClipperLib::Paths out;
    for (const Shape& shape : shapes) {
        for (std::span<const Point> ring : shape.rings()) {
            ClipperLib::Path path;
            path.reserve(ring.size());
            for (Point p : ring) path.emplace_back(p.x, p.y);
            out.push_back(std::move(path));
        }
    }
    return out;
}

// Removes every vertex whose incoming and outgoing edges are collinear (a point on a straight
// run, a point repeated next to itself, the tip of a spike), testing the neighbours again after
// each removal. Gives an empty ring when fewer than three points are left.
Ring simplified(const ClipperLib::Path& path) {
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
        const ClipperLib::IntPoint& a = path[prev[i]];
        const ClipperLib::IntPoint& b = path[i];
        const ClipperLib::IntPoint& c = path[next[i]];
        if (wide::turn(a.X, a.Y, b.X, b.Y, c.X, c.Y) != 0) continue;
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
        if (alive[i]) ring.push_back(Point{path[i].X, path[i].Y});
    }
    return ring;
}

// An outer contour becomes a shape with the holes directly inside it; islands inside those
// holes are shapes of their own.
//
// Clipper's rounding of crossings to the grid can fold a sliver thinner than a unit into a contour
// that encloses nothing (a bow tie of sum 0). Such a contour is no part of the region and is
// dropped, an outer one with its holes; exact crossings would never make one. The direction of
// the others is set again here: Clipper judges it in double, which fails for coordinates near
// its limit.
void collect(const ClipperLib::PolyNode& outer, std::vector<Shape>& out) {
    Ring ring = simplified(outer.Contour);
    std::vector<Ring> holes;
    for (const ClipperLib::PolyNode* hole : outer.Childs) {
        Ring h = simplified(hole->Contour);
        if (!h.empty() && shoelace(h) != 0) holes.push_back(std::move(h));
        for (const ClipperLib::PolyNode* island : hole->Childs) collect(*island, out);
    }
    // An outer contour that simplified away takes its holes with it.
    if (!ring.empty() && shoelace(ring) != 0) out.push_back(Shape::with_holes(ring, holes));
}

Point least_vertex(const Shape& shape) { return *std::min_element(shape.outer.begin(), shape.outer.end()); }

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
                const auto g = static_cast<std::int64_t>(std::gcd(wide::magnitude(dx), wide::magnitude(dy)));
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

std::vector<Shape> clipped(const std::vector<Shape>& subject, const std::vector<Shape>& clip, Op op) {
    // Beyond +-coord_limit Clipper refuses to work (it throws). Such input is far outside any
    // plan; it gives an empty list, like every other input the clipper can't finish.
    if (!in_range(subject) || !in_range(clip)) return {};

    ClipperLib::PolyTree tree;
    try {
        ClipperLib::Clipper clipper;  // one per call: no state shared between threads
        // Strictly simple output: regions that touch only at a corner come out as separate rings
        // and no ring passes through one point twice.
        clipper.StrictlySimple(true);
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
        return {};  // not reached after the range check; kept so that nothing escapes geom
    }

    std::vector<Shape> out;
    for (const ClipperLib::PolyNode* outer : tree.Childs) collect(*outer, out);
    std::stable_sort(out.begin(), out.end(), [](const Shape& a, const Shape& b) {
        return least_vertex(a) < least_vertex(b);
    });
    return out;
}

}  // namespace

std::vector<Shape> run(const std::vector<Shape>& subject, const std::vector<Shape>& clip, Op op) {
    std::vector<Shape> out = clipped(subject, clip, op);
    // Uniting the result again covers the same region (its rings don't cross, so nothing new is
    // rounded) and joins what the clipper left apart. On random plans with grid crossings one
    // more round has nearly always been enough and two always; where off-grid crossings were
    // rounded, a sliver can keep such a stretch, and the bound keeps that case finite.
    for (int round = 0; round < 4 && has_false_boundary(out); ++round) out = clipped(out, {}, Op::Union);
    return out;
}

std::vector<Shape> union_(const std::vector<Shape>& shapes) { return run(shapes, {}, Op::Union); }

std::vector<Shape> intersection(const std::vector<Shape>& subject, const std::vector<Shape>& clip) {
    return run(subject, clip, Op::Intersect);
}

std::vector<Shape> difference(const std::vector<Shape>& subject, const std::vector<Shape>& clip) {
    return run(subject, clip, Op::Difference);
}

}  // namespace geom
