// Checked and saturating steps of the exact geometry: 128-bit sums that can't wrap, the
// rounded-up division of the half-plane, and the integer square root that the solver's and the
// plan's exact directions share.
#pragma once

#include <cstdint>
#include <limits>

namespace geom::wide {

inline constexpr __int128 max128 = std::numeric_limits<__int128>::max();
inline constexpr __int128 min128 = std::numeric_limits<__int128>::min();

inline __int128 sat_add(__int128 a, __int128 b) {
  __int128 r;
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? max128 : min128;
  return r;
}

inline __int128 sat_sub(__int128 a, __int128 b) {
  __int128 r;
  if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? max128 : min128;
  return r;
}

// |a|, with the one value that has no positive twin saturating.
inline __int128 sat_abs(__int128 a) { return a == min128 ? max128 : (a < 0 ? -a : a); }

// |a| as unsigned: every signed 64-bit value has one.
inline std::uint64_t magnitude(std::int64_t a) {
  return a < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(a) : static_cast<std::uint64_t>(a);
}

// n / d rounded up, for d > 0; never overflows.
inline std::uint64_t ceil_div(std::uint64_t n, std::uint64_t d) {
  return n / d + (n % d != 0 ? 1 : 0);
}

// Cross product of (b - a) and (c - b), exact while every coordinate stays within +-2^62.
inline __int128 turn(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by,
                     std::int64_t cx, std::int64_t cy) {
  const __int128 ux = static_cast<__int128>(bx) - ax, uy = static_cast<__int128>(by) - ay;
  const __int128 vx = static_cast<__int128>(cx) - bx, vy = static_cast<__int128>(cy) - by;
  return ux * vy - uy * vx;
}

// The largest r with r * r <= n, by Newton's iteration from a power of two above the root.
inline unsigned __int128 isqrt(unsigned __int128 n) {
  if (n < 2) return n;
  int bits = 0;
  for (unsigned __int128 m = n; m != 0; m >>= 1) ++bits;
  unsigned __int128 x = static_cast<unsigned __int128>(1) << ((bits + 1) / 2);
  while (true) {
    const unsigned __int128 y = (x + n / x) / 2;
    if (y >= x) return x;
    x = y;
  }
}

}  // namespace geom::wide
