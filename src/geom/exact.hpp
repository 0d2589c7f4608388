// The exact integer steps every library shares, written once: coordinates saturate at the 64-bit
// limits instead of wrapping (crafted files and saturated points reach them), mid-points round
// toward zero, and a product of two coordinate differences, which can pass the signed 128-bit
// range, is held as a sign and a magnitude so that comparing two of them is exact. It sits at the
// bottom of the libraries so that the geometry, the solver, the plan, the layout, the report and
// the canvas all round and saturate alike; it needs nothing but the standard library.
//
// Sections:
//   64-bit values: held at the limits (sat_*) or none when they leave 64 bits (*_checked64)
//   division rules by name (floor_div, ceil_div, rem_euclid, the two quotient rules)
//   128-bit values: held at the limits (*_sat128) or none (*_checked, cross_checked, dot_checked)
//   products of differences (Product, compare), magnitudes, the turn and the integer root
//   float to integer, for painting and the PDF (saturate_i64, floor_i64, ceil_i64, round_i64)
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace geom::exact {

using i128 = __int128;
using u128 = unsigned __int128;

inline constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
inline constexpr i128 most128 = std::numeric_limits<i128>::max();
inline constexpr i128 least128 = std::numeric_limits<i128>::min();

inline std::int64_t clamp64(i128 v) {
  return v > most ? most : (v < least ? least : static_cast<std::int64_t>(v));
}

// The value when it fits in 64 bits.
inline std::optional<std::int64_t> fit64(i128 v) {
  if (v > most || v < least) return std::nullopt;
  return static_cast<std::int64_t>(v);
}

// The 64-bit sum, difference or product held at the limit its exact value passes: an overflow
// tells the side by the operands' signs, so the label searches' many sums stay single steps.
inline std::int64_t sat_add(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? most : least;
  return r;
}
inline std::int64_t sat_sub(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? most : least;
  return r;
}
inline std::int64_t sat_neg(std::int64_t a) { return a == least ? most : -a; }
inline std::int64_t sat_abs(std::int64_t a) { return a < 0 ? sat_neg(a) : a; }
inline std::int64_t sat_mul(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_mul_overflow(a, b, &r)) return (a < 0) == (b < 0) ? most : least;
  return r;
}
inline std::int64_t sign(std::int64_t v) { return (v > 0) - (v < 0); }

// a + b, a - b and a * b when they fit in 64 bits, none otherwise, so that a caller can turn an
// overflow into a sentence ("too big to work out") rather than a wrapped number.
inline std::optional<std::int64_t> add_checked64(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_add_overflow(a, b, &r)) return std::nullopt;
  return r;
}
inline std::optional<std::int64_t> sub_checked64(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_sub_overflow(a, b, &r)) return std::nullopt;
  return r;
}
inline std::optional<std::int64_t> mul_checked64(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_mul_overflow(a, b, &r)) return std::nullopt;
  return r;
}

// (a + b) / 2 rounded toward zero: the sum can't overflow in 128 bits and the half fits in 64.
inline std::int64_t mid(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>((i128{a} + b) / 2);
}

// Division rules by name, since C++'s `/` and `%` truncate and the drawing needs all of these.
// Each takes d != 0; a quotient past 128 bits (the least i128 over -1) is held at the limit.
inline i128 div_trunc(i128 n, i128 d) {
  if (d == -1) return n == least128 ? most128 : -n;
  return n / d;
}
// n / d rounded toward minus infinity: -129 / 128 is -2.
inline i128 floor_div(i128 n, i128 d) {
  const i128 q = div_trunc(n, d);
  return (d != -1 && n % d != 0 && ((n < 0) != (d < 0))) ? q - 1 : q;
}
// n / d rounded toward plus infinity: 129 / 128 is 2, -129 / 128 is -1.
inline i128 ceil_div(i128 n, i128 d) {
  const i128 q = div_trunc(n, d);
  return (d != -1 && n % d != 0 && ((n < 0) == (d < 0))) ? q + 1 : q;
}
// The remainder in [0, |d|): -1 mod 16 is 15.
inline i128 rem_euclid(i128 n, i128 d) {
  if (d == -1 || d == 1) return 0;
  const i128 r = n % d;
  return r < 0 ? (d < 0 ? r - d : r + d) : r;
}

// The two rules for a quotient that leaves 64 bits: where a step "moves nothing" the quotient
// counts as none (the caller keeps what it had), elsewhere it is held at the 64-bit limits.
inline std::optional<std::int64_t> quotient_or_none(i128 n, i128 d) {
  return fit64(div_trunc(n, d));
}
inline std::int64_t quotient_clamped(i128 n, i128 d) { return clamp64(div_trunc(n, d)); }
// n / d rounded up, for d > 0, held at the largest 64-bit value: a length worked out from
// magnitudes, which can pass 64 bits only upward.
inline std::int64_t ceil_clamped(u128 n, u128 d) {
  const u128 q = n / d + (n % d != 0 ? 1 : 0);
  return q > static_cast<u128>(most) ? most : static_cast<std::int64_t>(q);
}

// a * b, a + b and a - b held at the 128-bit limits when they don't fit: for the few products of
// the drawing that can pass 128 bits with coordinates near the 64-bit limits, and for sums of
// areas, which are 128-bit.
inline i128 mul_sat128(i128 a, i128 b) {
  i128 r = 0;
  if (!__builtin_mul_overflow(a, b, &r)) return r;
  return (a < 0) != (b < 0) ? least128 : most128;
}
inline i128 add_sat128(i128 a, i128 b) {
  i128 r = 0;
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return a < 0 ? least128 : most128;
}
inline i128 sub_sat128(i128 a, i128 b) {
  i128 r = 0;
  if (!__builtin_sub_overflow(a, b, &r)) return r;
  return b > 0 ? least128 : most128;
}
// |a|, with the one value that has no positive twin saturating.
inline i128 abs_sat128(i128 a) { return a == least128 ? most128 : (a < 0 ? -a : a); }
inline int sign128(i128 v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// a * b, a + b and a - b when they fit in 128 bits, none otherwise. A none passed in stays none,
// so a chain of them is none as soon as any step leaves 128 bits: for the tests that must answer
// exactly or say they can't tell.
using Checked = std::optional<i128>;
inline Checked mul_checked(Checked a, Checked b) {
  i128 r = 0;
  if (!a || !b || __builtin_mul_overflow(*a, *b, &r)) return std::nullopt;
  return r;
}
inline Checked add_checked(Checked a, Checked b) {
  i128 r = 0;
  if (!a || !b || __builtin_add_overflow(*a, *b, &r)) return std::nullopt;
  return r;
}
inline Checked sub_checked(Checked a, Checked b) {
  i128 r = 0;
  if (!a || !b || __builtin_sub_overflow(*a, *b, &r)) return std::nullopt;
  return r;
}

// u x v and u . v of two differences, or none when they leave 128 bits.
inline Checked cross_checked(i128 ux, i128 uy, i128 vx, i128 vy) {
  return sub_checked(mul_checked(ux, vy), mul_checked(uy, vx));
}
inline Checked dot_checked(i128 ux, i128 uy, i128 vx, i128 vy) {
  return add_checked(mul_checked(ux, vx), mul_checked(uy, vy));
}

// A product of two exact differences of 64-bit values: the magnitude can reach 2^128 - 2^65 + 1.
struct Product {
  bool negative = false;
  u128 magnitude = 0;
  friend bool operator==(const Product&, const Product&) = default;
};

inline u128 magnitude_of(i128 v) {
  return v < 0 ? u128{0} - static_cast<u128>(v) : static_cast<u128>(v);
}

// |a| as unsigned 64 bits: every signed 64-bit value has one.
inline std::uint64_t magnitude64(std::int64_t a) {
  return a < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(a) : static_cast<std::uint64_t>(a);
}

inline Product product(i128 a, i128 b) {
  const u128 m = magnitude_of(a) * magnitude_of(b);
  return {m != 0 && ((a < 0) != (b < 0)), m};
}

// The sign of l - r.
inline int compare(Product l, Product r) {
  if (l.negative != r.negative) return l.negative ? -1 : 1;
  if (l.magnitude == r.magnitude) return 0;
  const bool larger = l.magnitude > r.magnitude;
  return larger != l.negative ? 1 : -1;
}

// Cross product of (b - a) and (c - b), exact while every coordinate stays within +-2^62.
inline i128 turn(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by,
                 std::int64_t cx, std::int64_t cy) {
  const i128 ux = static_cast<i128>(bx) - ax, uy = static_cast<i128>(by) - ay;
  const i128 vx = static_cast<i128>(cx) - bx, vy = static_cast<i128>(cy) - by;
  return ux * vy - uy * vx;
}

// The largest r with r * r <= n, by Newton's iteration from a power of two above the root: the
// exact lengths and directions of the solver and the plan share it.
inline u128 isqrt(u128 n) {
  if (n < 2) return n;
  int bits = 0;
  for (u128 m = n; m != 0; m >>= 1) ++bits;
  u128 x = static_cast<u128>(1) << ((bits + 1) / 2);
  while (true) {
    const u128 y = (x + n / x) / 2;
    if (y >= x) return x;
    x = y;
  }
}

// Float to integer the one safe way: a value that is not a number becomes 0 and one beyond the
// 64-bit range saturates, where a bare cast would be undefined. The whole number of an already
// integral float (or any float, truncated).
inline std::int64_t saturate_i64(float v) {
  if (std::isnan(v)) return 0;
  // 2^63 is exact in float; every float below it converts without overflow.
  if (v >= 9223372036854775808.0f) return most;
  if (v <= -9223372036854775808.0f) return least;
  return static_cast<std::int64_t>(v);
}

inline std::int64_t floor_i64(float v) { return saturate_i64(std::floor(v)); }
inline std::int64_t ceil_i64(float v) { return saturate_i64(std::ceil(v)); }
// A half rounds away from zero.
inline std::int64_t round_i64(float v) { return saturate_i64(std::round(v)); }

// The same for a double, which holds every integer up to 2^53 where a float stops at 2^24.
inline std::int64_t saturate_i64(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9223372036854775808.0) return most;
  if (v <= -9223372036854775808.0) return least;
  return static_cast<std::int64_t>(v);
}
inline std::int64_t floor_i64(double v) { return saturate_i64(std::floor(v)); }
inline std::int64_t ceil_i64(double v) { return saturate_i64(std::ceil(v)); }
inline std::int64_t round_i64(double v) { return saturate_i64(std::round(v)); }

}  // namespace geom::exact
