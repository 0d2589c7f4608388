// A 256-bit integer for the few formulas of the wall geometry whose 128-bit products can pass
// the 128-bit range with coordinates near the 64-bit limits (a squared wall length times a
// squared normal part, a projection times a length). Working them out exactly here keeps the
// rounding the formulas state instead of letting a product wrap. Two's complement in four 64-bit
// limbs, least significant first; only the handful of steps those formulas need.
#pragma once

#include <array>
#include <cstdint>

namespace plan::wide {

using i128 = __int128;
using u128 = unsigned __int128;

struct W256 {
  std::array<std::uint64_t, 4> limb{};
  friend bool operator==(const W256&, const W256&) = default;
};

inline W256 from_i128(i128 v) {
  const u128 u = static_cast<u128>(v);
  const std::uint64_t fill = v < 0 ? ~std::uint64_t{0} : 0;
  return W256{{static_cast<std::uint64_t>(u), static_cast<std::uint64_t>(u >> 64), fill, fill}};
}

inline W256 from_u128(u128 v) {
  return W256{{static_cast<std::uint64_t>(v), static_cast<std::uint64_t>(v >> 64), 0, 0}};
}

inline bool negative(const W256& a) { return (a.limb[3] >> 63) != 0; }

inline W256 add(const W256& a, const W256& b) {
  W256 r;
  u128 carry = 0;
  for (int i = 0; i < 4; ++i) {
    const u128 s = u128{a.limb[i]} + b.limb[i] + carry;
    r.limb[i] = static_cast<std::uint64_t>(s);
    carry = s >> 64;
  }
  return r;
}

inline W256 neg(const W256& a) {
  W256 r;
  for (int i = 0; i < 4; ++i) r.limb[i] = ~a.limb[i];
  return add(r, from_u128(1));
}

inline W256 sub(const W256& a, const W256& b) { return add(a, neg(b)); }

// The product of two values read as unsigned; `overflow` (when given) is set when the true
// product needs more than 256 bits.
inline W256 mul(const W256& a, const W256& b, bool* overflow = nullptr) {
  std::array<std::uint64_t, 8> r{};
  for (int i = 0; i < 4; ++i) {
    u128 carry = 0;
    for (int j = 0; j < 4; ++j) {
      const u128 t = u128{a.limb[i]} * b.limb[j] + r[i + j] + carry;
      r[i + j] = static_cast<std::uint64_t>(t);
      carry = t >> 64;
    }
    r[i + 4] = static_cast<std::uint64_t>(carry);
  }
  if (overflow) *overflow = (r[4] | r[5] | r[6] | r[7]) != 0;
  return W256{{r[0], r[1], r[2], r[3]}};
}

// Signed product, exact while it fits 256 bits (every use here stays well inside).
inline W256 smul(const W256& a, const W256& b) {
  const bool na = negative(a), nb = negative(b);
  const W256 m = mul(na ? neg(a) : a, nb ? neg(b) : b);
  return na != nb ? neg(m) : m;
}

// The sign of a - b, both read as unsigned.
inline int ucompare(const W256& a, const W256& b) {
  for (int i = 3; i >= 0; --i)
    if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
  return 0;
}

// The sign of a - b, both signed.
inline int compare(const W256& a, const W256& b) {
  const bool na = negative(a), nb = negative(b);
  if (na != nb) return na ? -1 : 1;
  return ucompare(a, b);
}

inline int sign(const W256& a) { return negative(a) ? -1 : (a == W256{} ? 0 : 1); }

inline W256 shl1(const W256& a) {
  W256 r;
  for (int i = 3; i > 0; --i) r.limb[i] = (a.limb[i] << 1) | (a.limb[i - 1] >> 63);
  r.limb[0] = a.limb[0] << 1;
  return r;
}

// n / d rounded down, both read as unsigned, d != 0.
inline W256 udiv(const W256& n, const W256& d) {
  // Nearly every division on a real plan fits 128 bits, where the machine's own is exact and
  // far quicker than a bit at a time.
  if (n.limb[2] == 0 && n.limb[3] == 0 && d.limb[2] == 0 && d.limb[3] == 0)
    return from_u128(((u128{n.limb[1]} << 64) | n.limb[0]) / ((u128{d.limb[1]} << 64) | d.limb[0]));
  W256 q, r;
  for (int bit = 255; bit >= 0; --bit) {
    r = shl1(r);
    r.limb[0] |= (n.limb[bit / 64] >> (bit % 64)) & 1;
    if (ucompare(r, d) >= 0) {
      r = sub(r, d);
      q.limb[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }
  }
  return q;
}

// The value when it fits an unsigned 128-bit number (read as unsigned).
inline bool fits_u128(const W256& a) { return a.limb[2] == 0 && a.limb[3] == 0; }
inline u128 low_u128(const W256& a) { return (u128{a.limb[1]} << 64) | a.limb[0]; }

// The value when it fits a signed 64-bit number.
inline bool fits_i64(const W256& a) {
  const std::uint64_t fill = (a.limb[0] >> 63) ? ~std::uint64_t{0} : 0;
  return a.limb[1] == fill && a.limb[2] == fill && a.limb[3] == fill;
}
inline std::int64_t low_i64(const W256& a) { return static_cast<std::int64_t>(a.limb[0]); }

}  // namespace plan::wide
