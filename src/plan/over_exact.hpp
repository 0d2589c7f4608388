// A wall's x at a height, exactly. Plan coordinates may sit anywhere in 64 bits, so differences
// reach 2^64 and their products 2^128: every product here is of two magnitudes below 2^64 and
// is taken unsigned, where it fits.
#pragma once

#include <compare>
#include <cstdint>
#include <utility>

#include "geom/exact.hpp"
#include "plan/view.hpp"

namespace plan::over {

// The x of a wall at a height as whole + rem / den, 0 <= rem < den.
struct At {
  geom::exact::i128 whole = 0;
  geom::exact::u128 rem = 0;
  geom::exact::u128 den = 1;

  friend std::strong_ordering operator<=>(const At& a, const At& b) {
    if (a.whole != b.whole) return a.whole <=> b.whole;
    return a.rem * b.den <=> b.rem * a.den;
  }
  friend bool operator==(const At& a, const At& b) { return (a <=> b) == 0; }
};

// The wall (not level) at height y, y within its height range.
inline At x_at(const std::pair<View, View>& wall, std::int64_t y) {
  View a = wall.first, b = wall.second;
  if (a.y > b.y) std::swap(a, b);
  const geom::exact::u128 t = geom::exact::magnitude_of(geom::exact::i128{y} - a.y);
  const geom::exact::u128 d = geom::exact::magnitude_of(geom::exact::i128{b.y} - a.y);
  const geom::exact::i128 w = geom::exact::i128{b.x} - a.x;
  const geom::exact::u128 n = t * geom::exact::magnitude_of(w);
  const geom::exact::u128 q = n / d, r = n % d;
  if (w >= 0) return {geom::exact::i128{a.x} + static_cast<geom::exact::i128>(q), r, d};
  if (r == 0) return {geom::exact::i128{a.x} - static_cast<geom::exact::i128>(q), 0, d};
  return {geom::exact::i128{a.x} - static_cast<geom::exact::i128>(q) - 1, d - r, d};
}

// The x at height y rounded down and up: it always lies between the wall's ends.
inline std::int64_t x_floor(const std::pair<View, View>& wall, std::int64_t y) {
  return static_cast<std::int64_t>(x_at(wall, y).whole);
}
inline std::int64_t x_ceil(const std::pair<View, View>& wall, std::int64_t y) {
  const At at = x_at(wall, y);
  return static_cast<std::int64_t>(at.whole + (at.rem != 0 ? 1 : 0));
}

// Whether x lies strictly left of the wall at height y.
inline bool left_of(std::int64_t x, const std::pair<View, View>& wall, std::int64_t y) {
  const At at = x_at(wall, y);
  return geom::exact::i128{x} < at.whole || (geom::exact::i128{x} == at.whole && at.rem != 0);
}
// Whether the wall at height y lies strictly left of x.
inline bool right_of(std::int64_t x, const std::pair<View, View>& wall, std::int64_t y) {
  return x_at(wall, y).whole < geom::exact::i128{x};
}

}  // namespace plan::over
