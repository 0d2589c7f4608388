// Outline checks: an outline is a room only when its walls don't run into each other and it
// encloses some floor. The segment test, the scan of an outline's wall pairs and the check that
// turns their findings into problems (or gives the floor area); also the overlap test between
// two outlines used for closets. All exact: 128-bit products, overflow reported, never wrapped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <utility>
#include <vector>

#include "solve/problem.hpp"
#include "solve/records.hpp"
#include "solve/resolve.hpp"
#include "units/area.hpp"

namespace solve {

// Whether segments p-q and r-s share a point: 0 no, 1 yes (crossing, touching or overlapping
// along one line), 2 a 128-bit product overflowed.
int meet(std::int64_t px, std::int64_t py, std::int64_t qx, std::int64_t qy, std::int64_t rx,
         std::int64_t ry, std::int64_t sx, std::int64_t sy);
inline int meet(Point p, Point q, Point r, Point s) {
  return meet(p.x, p.y, q.x, q.y, r.x, r.y, s.x, s.y);
}

// Two walls of one outline, each by its corner indexes: [[i, i + 1], [j, (j + 1) mod n]].
using Crossing =
    std::pair<std::pair<std::size_t, std::size_t>, std::pair<std::size_t, std::size_t>>;

// The pairs of walls that meet where they shouldn't, i then j; none on overflow. Neighbouring
// walls count only when they fold back onto each other.
std::optional<std::vector<Crossing>> crossings(const std::vector<Point>& outline);

// The outline's floor area, or its problems (walls crossing, no floor area, too big), wrapped
// for the closet when one is given.
std::expected<units::area::Area, std::vector<Problem>> check_outline(
    const Ctx& ctx, std::optional<std::size_t> closet, const std::vector<Point>& outline);

// Whether two outlines overlap: 0 no, 1 yes, 2 a 128-bit product overflowed. Touching along
// edges or at corners is no overlap; two outlines that coincide overlap.
int overlap(const std::vector<Point>& a, const std::vector<Point>& b);

}  // namespace solve
