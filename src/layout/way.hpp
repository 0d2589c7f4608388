// Coordinates measured along and across the strips of a way, the non-negative remainder that
// places a shift within the roll width or a spot within a pattern repeat, and the rounding to
// whole inches that butts, cuts and spots share.
#pragma once

#include <cstdint>

#include "geom/exact.hpp"
#include "geom/shape.hpp"
#include "job/section.hpp"

namespace layout {

inline std::int64_t along_of(geom::Point p, job::Axis way) {
  return way == job::Axis::x ? p.x : p.y;
}
inline std::int64_t across_of(geom::Point p, job::Axis way) {
  return way == job::Axis::x ? p.y : p.x;
}

// In [0, r) for r > 0: -1 mod 16 is 15.
inline std::int64_t mod(std::int64_t a, std::int64_t r) {
  return static_cast<std::int64_t>(geom::exact::rem_euclid(a, r));
}

// Down to a whole inch (a multiple of 16), toward minus infinity: -1 goes to -16.
inline std::int64_t down16(std::int64_t v) { return v & ~std::int64_t{15}; }
// Up to a whole inch, held at the greatest multiple of 16 that fits.
inline std::int64_t up16(std::int64_t v) { return down16(geom::exact::sat_add(v, 15)); }

}  // namespace layout
