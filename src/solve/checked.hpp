// Checked steps of the solver's exact arithmetic: each gives none instead of wrapping, so that a
// caller can turn an overflow into "too big to work out." Internal to the solver.
#pragma once

#include <cstdint>
#include <optional>

#include "solve/records.hpp"

namespace solve::checked {

using i128 = __int128;
using u128 = unsigned __int128;

inline std::optional<std::int64_t> add(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_add_overflow(a, b, &r)) return std::nullopt;
  return r;
}
inline std::optional<std::int64_t> sub(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_sub_overflow(a, b, &r)) return std::nullopt;
  return r;
}
inline std::optional<std::int64_t> mul(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_mul_overflow(a, b, &r)) return std::nullopt;
  return r;
}
inline std::optional<i128> add128(i128 a, i128 b) {
  i128 r;
  if (__builtin_add_overflow(a, b, &r)) return std::nullopt;
  return r;
}
inline std::optional<i128> sub128(i128 a, i128 b) {
  i128 r;
  if (__builtin_sub_overflow(a, b, &r)) return std::nullopt;
  return r;
}
inline std::optional<i128> mul128(i128 a, i128 b) {
  i128 r;
  if (__builtin_mul_overflow(a, b, &r)) return std::nullopt;
  return r;
}

// a + b held at the ends of the 64-bit range.
inline std::int64_t sat_add(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
  return r;
}

// (b - a) x (c - a), the differences taken in 128 bits; none when the products or their
// difference leave 128 bits (possible only with coordinates near the 64-bit ends).
inline std::optional<i128> cross(i128 ax, i128 ay, i128 bx, i128 by, i128 cx, i128 cy) {
  const auto l = mul128(bx - ax, cy - ay);
  const auto r = mul128(by - ay, cx - ax);
  if (!l || !r) return std::nullopt;
  return sub128(*l, *r);
}
inline std::optional<i128> cross(Point a, Point b, Point c) {
  return cross(a.x, a.y, b.x, b.y, c.x, c.y);
}

// (b - a) . (c - a), as `cross`.
inline std::optional<i128> dot(i128 ax, i128 ay, i128 bx, i128 by, i128 cx, i128 cy) {
  const auto l = mul128(bx - ax, cx - ax);
  const auto r = mul128(by - ay, cy - ay);
  if (!l || !r) return std::nullopt;
  return add128(*l, *r);
}

inline int sign(i128 v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The doubled signed area (shoelace sum) of a ring; none when it leaves 128 bits.
inline std::optional<i128> shoelace(const std::vector<Point>& ring) {
  i128 sum = 0;
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Point& p = ring[i];
    const Point& q = ring[(i + 1) % n];
    const auto term = sub128(static_cast<i128>(p.x) * q.y, static_cast<i128>(q.x) * p.y);
    if (!term) return std::nullopt;
    const auto next = add128(sum, *term);
    if (!next) return std::nullopt;
    sum = *next;
  }
  return sum;
}

// Half the magnitude of a shoelace sum, rounded down, as an area; none at 2^64 or more.
inline std::optional<std::int64_t> half_area(i128 twice) {
  const u128 mag = twice < 0 ? u128{0} - static_cast<u128>(twice) : static_cast<u128>(twice);
  if (mag >> 64 != 0) return std::nullopt;
  return static_cast<std::int64_t>(mag / 2);
}

}  // namespace solve::checked
