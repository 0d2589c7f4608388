// Float to integer the one safe way: a value that is not a number becomes 0 and one beyond the
// 64-bit range saturates, where a bare cast would be undefined.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace report {

// The whole number of an already integral float (or any float, truncated), saturating.
inline std::int64_t saturate_i64(float v) {
  if (std::isnan(v)) return 0;
  // 2^63 is exact in float; every float below it converts without overflow.
  if (v >= 9223372036854775808.0f) return std::numeric_limits<std::int64_t>::max();
  if (v <= -9223372036854775808.0f) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);
}

inline std::int64_t floor_i64(float v) { return saturate_i64(std::floor(v)); }
inline std::int64_t ceil_i64(float v) { return saturate_i64(std::ceil(v)); }
// A half rounds away from zero.
inline std::int64_t round_i64(float v) { return saturate_i64(std::round(v)); }

// The same for a double, which holds every integer up to 2^53 where a float stops at 2^24.
inline std::int64_t saturate_i64(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
  if (v <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);
}
inline std::int64_t floor_i64(double v) { return saturate_i64(std::floor(v)); }
inline std::int64_t ceil_i64(double v) { return saturate_i64(std::ceil(v)); }
inline std::int64_t round_i64(double v) { return saturate_i64(std::round(v)); }

}  // namespace report
