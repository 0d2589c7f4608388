// Helpers shared by the geom tests: ring comparison up to the starting vertex, 128-bit printing
// and a small random polygon maker on a fixed seed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "geom/shape.hpp"

namespace geom {

inline std::string wide_text(__int128 v) {
  if (v == 0) return "0";
  const bool negative = v < 0;
  unsigned __int128 u = negative
                            ? static_cast<unsigned __int128>(0) - static_cast<unsigned __int128>(v)
                            : static_cast<unsigned __int128>(v);
  std::string digits;
  while (u != 0) {
    digits.push_back(static_cast<char>('0' + static_cast<int>(u % 10)));
    u /= 10;
  }
  if (negative) digits.push_back('-');
  std::reverse(digits.begin(), digits.end());
  return digits;
}

inline void PrintTo(Point p, std::ostream* os) { *os << "(" << p.x << "," << p.y << ")"; }

inline void PrintTo(const Shape& s, std::ostream* os) {
  *os << "outer[";
  for (Point p : s.outer) PrintTo(p, os);
  *os << "]";
  for (const Ring& h : s.holes) {
    *os << " hole[";
    for (Point p : h) PrintTo(p, os);
    *os << "]";
  }
}

// The same cyclic sequence of points, whichever point comes first.
inline bool same_ring(const Ring& a, const Ring& b) {
  if (a.size() != b.size()) return false;
  if (a.empty()) return true;
  for (std::size_t shift = 0; shift < b.size(); ++shift) {
    const auto split = static_cast<std::ptrdiff_t>(b.size() - shift);
    if (std::equal(a.begin(), a.begin() + split, b.begin() + static_cast<std::ptrdiff_t>(shift)) &&
        std::equal(a.begin() + split, a.end(), b.begin())) {
      return true;
    }
  }
  return false;
}

// The same outer ring and the same holes, each ring up to its first vertex, holes in any order.
inline bool same_shape(const Shape& a, const Shape& b) {
  if (!same_ring(a.outer, b.outer) || a.holes.size() != b.holes.size()) return false;
  return std::all_of(a.holes.begin(), a.holes.end(), [&](const Ring& h) {
    return std::any_of(b.holes.begin(), b.holes.end(),
                       [&](const Ring& g) { return same_ring(h, g); });
  });
}

inline Ring rect(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

}  // namespace geom
