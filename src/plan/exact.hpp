// The exact integer steps every plan module shares. Plan coordinates saturate at the 64-bit
// limits instead of wrapping (crafted files and saturated points reach them), mid-points round
// toward zero, and a product of two coordinate differences, which can pass the signed 128-bit
// range, is held as a sign and a magnitude so that comparing two of them is exact.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace plan::exact {

using i128 = __int128;
using u128 = unsigned __int128;

inline constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();

inline std::int64_t clamp64(i128 v) {
  return v > most ? most : (v < least ? least : static_cast<std::int64_t>(v));
}

// The value when it fits in 64 bits.
inline std::optional<std::int64_t> fit64(i128 v) {
  if (v > most || v < least) return std::nullopt;
  return static_cast<std::int64_t>(v);
}

inline std::int64_t sat_add(std::int64_t a, std::int64_t b) { return clamp64(i128{a} + b); }
inline std::int64_t sat_sub(std::int64_t a, std::int64_t b) { return clamp64(i128{a} - b); }
inline std::int64_t sat_neg(std::int64_t a) { return clamp64(-i128{a}); }
inline std::int64_t sat_abs(std::int64_t a) { return a < 0 ? sat_neg(a) : a; }
inline std::int64_t sat_mul(std::int64_t a, std::int64_t b) { return clamp64(i128{a} * b); }
inline std::int64_t sign(std::int64_t v) { return (v > 0) - (v < 0); }

// (a + b) / 2 rounded toward zero: the sum can't overflow in 128 bits and the half fits in 64.
inline std::int64_t mid(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>((i128{a} + b) / 2);
}

// Division rules by name, since C++'s `/` and `%` truncate and the drawing needs all of these.
// Each takes d != 0; a quotient past 128 bits (the least i128 over -1) is held at the limit.
inline i128 div_trunc(i128 n, i128 d) {
  if (d == -1) return n == std::numeric_limits<i128>::min() ? std::numeric_limits<i128>::max() : -n;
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

// a * b, a + b and a - b held at the 128-bit limits when they don't fit: for the few products of
// the drawing that can pass 128 bits with coordinates near the 64-bit limits.
inline i128 mul_sat128(i128 a, i128 b) {
  i128 r = 0;
  if (!__builtin_mul_overflow(a, b, &r)) return r;
  return (a < 0) != (b < 0) ? std::numeric_limits<i128>::min() : std::numeric_limits<i128>::max();
}
inline i128 add_sat128(i128 a, i128 b) {
  i128 r = 0;
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return a < 0 ? std::numeric_limits<i128>::min() : std::numeric_limits<i128>::max();
}
inline i128 sub_sat128(i128 a, i128 b) {
  i128 r = 0;
  if (!__builtin_sub_overflow(a, b, &r)) return r;
  return b > 0 ? std::numeric_limits<i128>::min() : std::numeric_limits<i128>::max();
}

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

}  // namespace plan::exact
