// The solver's exact geometry of its points, each step checked: a cross or dot product and the
// shoelace sum give none instead of wrapping, so that a caller can turn an overflow into "too big
// to work out." The arithmetic under them is geom/exact.hpp's. Internal to the solver.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "geom/exact.hpp"
#include "solve/records.hpp"

namespace solve::checked {

using geom::exact::i128;
using geom::exact::u128;

// (b - a) x (c - a), the differences taken in 128 bits; none when the products or their
// difference leave 128 bits (possible only with coordinates near the 64-bit ends).
inline std::optional<i128> cross(i128 ax, i128 ay, i128 bx, i128 by, i128 cx, i128 cy) {
  return geom::exact::cross_checked(bx - ax, by - ay, cx - ax, cy - ay);
}
inline std::optional<i128> cross(Point a, Point b, Point c) {
  return cross(a.x, a.y, b.x, b.y, c.x, c.y);
}

// (b - a) . (c - a), as `cross`.
inline std::optional<i128> dot(i128 ax, i128 ay, i128 bx, i128 by, i128 cx, i128 cy) {
  return geom::exact::dot_checked(bx - ax, by - ay, cx - ax, cy - ay);
}

// The doubled signed area (shoelace sum) of a ring; none when it leaves 128 bits.
inline std::optional<i128> shoelace(const std::vector<Point>& ring) {
  i128 sum = 0;
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Point& p = ring[i];
    const Point& q = ring[(i + 1) % n];
    const auto term =
        geom::exact::sub_checked(static_cast<i128>(p.x) * q.y, static_cast<i128>(q.x) * p.y);
    if (!term) return std::nullopt;
    const auto next = geom::exact::add_checked(sum, *term);
    if (!next) return std::nullopt;
    sum = *next;
  }
  return sum;
}

// Half the magnitude of a shoelace sum, rounded down, as an area; none at 2^64 or more.
inline std::optional<std::int64_t> half_area(i128 twice) {
  const u128 mag = geom::exact::magnitude_of(twice);
  if (mag >> 64 != 0) return std::nullopt;
  return static_cast<std::int64_t>(mag / 2);
}

}  // namespace solve::checked
