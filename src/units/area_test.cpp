/*
 * Checks the rounding of areas to hundredths of a square foot in two ways: a table of chosen
 * values, halves and both ends of the 64-bit range among them, and a long pseudo-random run
 * against the same rounding done in 128 bits.
 */
#include "units/area.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace units::area {
namespace {

constexpr std::int64_t int_max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t int_min = std::numeric_limits<std::int64_t>::min();

TEST(Area, SquareFeetRoundHalvesAwayFromZero) {
  struct Case {
    std::int64_t v;
    std::int64_t hundredths;
    const char* shown;
  };
  const Case cases[] = {
      {0, 0, "0.00 SF"},
      {36'864, 100, "1.00 SF"},
      {454'713, 1'233, "12.33 SF"},
      {4'608, 13, "0.13 SF"},  // exactly 0.125
      {-4'608, -13, "-0.13 SF"},
      {4'607, 12, "0.12 SF"},
      {184, 0, "0.00 SF"},
      {-184, 0, "0.00 SF"},  // rounds to zero: no sign
      {-185, -1, "-0.01 SF"},
      {185, 1, "0.01 SF"},
      {-36'864 * 12 - 4'608, -1'213, "-12.13 SF"},
      // 2^63 - 1 is about 250,199,979,298,360.89 square feet.
      {int_max, 25'019'997'929'836'089, "250199979298360.89 SF"},
      {int_min, -25'019'997'929'836'089, "-250199979298360.89 SF"},
  };
  for (const auto& c : cases) {
    Area a{c.v};
    EXPECT_EQ(a.sf_hundredths(), c.hundredths) << c.v;
    EXPECT_EQ(a.fmt(), c.shown) << c.v;
    EXPECT_EQ(fmt::format("{}", a), c.shown) << c.v;
  }
}

TEST(Area, MatchesWideArithmeticOverTheWholeRange) {
  // The exact rounding done in 128 bits, for comparison with the overflow-free steps.
  auto wide = [](std::int64_t v) {
    __int128 n = static_cast<__int128>(v) * 100;
    __int128 mag = n < 0 ? -n : n;
    // Adds half a divisor before dividing, with both sides doubled to stay whole. For 4,608 that
    // is (921,600 + 36,864) / 73,728 = 13 exactly, the half rounded up.
    __int128 q = (2 * mag + per_square_foot) / (2 * per_square_foot);
    return static_cast<std::int64_t>(n < 0 ? -q : q);
  };
  std::uint64_t x = 88172645463325252ULL;
  for (int i = 0; i < 200'000; ++i) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    // The changing shift covers every magnitude from 64 bits down to one. Odd rounds shift by at
    // least one, so v isn't negative there and negating it can't overflow.
    auto v = static_cast<std::int64_t>(x >> (i % 64));
    if (i % 2 != 0) v = -v;
    ASSERT_EQ(Area{v}.sf_hundredths(), wide(v)) << v;
  }
}

}  // namespace
}  // namespace units::area
