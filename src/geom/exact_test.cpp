/*
 * Pins the exact integer steps at the places where they change behaviour: the ends of the 64-bit
 * and 128-bit ranges, negative and inexact divisions, and floats that no integer can hold. Most
 * tests walk a table whose row holds the inputs beside the expected result of several functions,
 * so the held, the checked and the rounded variants are seen to differ on the same input. One test
 * instead compares the 64-bit steps with the same sum worked out in 128 bits and then clamped.
 * Nothing is shared between tests but the four limits below.
 */
#include "geom/exact.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

using geom::exact::i128;
using geom::exact::u128;

// Taken from `numeric_limits` and not from the header's own `most` and `least`, so a wrong limit
// there can't shift the expected values along with the results.
constexpr std::int64_t exact_most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t exact_least = std::numeric_limits<std::int64_t>::min();
constexpr i128 exact_top = std::numeric_limits<i128>::max();
constexpr i128 exact_bottom = std::numeric_limits<i128>::min();

// Each 64-bit step at the edges of the range: held at the limit, or none, never wrapped.
TEST(ExactEdges, SixtyFourBitStepsHoldOrGiveNone) {
  using geom::exact::sat_add;
  using geom::exact::sat_mul;
  using geom::exact::sat_sub;
  // Left empty: the expected answer of a checked step whose exact result leaves 64 bits.
  const std::optional<std::int64_t> none;
  const struct {
    const char* what;
    // `add`, `sub` and `mul` are the held results, the `_checked` columns the same value or none.
    // For the least value and -1 the product is 2^63, one past the most, so it is held at the most
    // in one column and none in the other.
    std::int64_t a, b, add, sub, mul;
    std::optional<std::int64_t> add_checked, sub_checked, mul_checked;
  } cases[] = {
      {"small", 7, -3, 4, 10, -21, 4, 10, -21},
      {"most plus one", exact_most, 1, exact_most, exact_most - 1, exact_most, none, exact_most - 1,
       exact_most},
      {"least minus one", exact_least, -1, exact_least, exact_least + 1, exact_most, none,
       exact_least + 1, none},
      {"most and least", exact_most, exact_least, -1, exact_most, exact_least, -1, none, none},
      {"least and least", exact_least, exact_least, exact_least, 0, exact_most, none, 0, none},
      {"least times one", exact_least, 1, exact_least + 1, exact_least, exact_least,
       exact_least + 1, none, exact_least},
      {"zero less least", 0, exact_least, exact_least, exact_most, 0, exact_least, none, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(sat_add(c.a, c.b), c.add);
    EXPECT_EQ(sat_sub(c.a, c.b), c.sub);
    EXPECT_EQ(sat_mul(c.a, c.b), c.mul);
    EXPECT_EQ(geom::exact::add_checked64(c.a, c.b), c.add_checked);
    EXPECT_EQ(geom::exact::sub_checked64(c.a, c.b), c.sub_checked);
    EXPECT_EQ(geom::exact::mul_checked64(c.a, c.b), c.mul_checked);
  }
  EXPECT_EQ(geom::exact::sat_neg(exact_least), exact_most);
  EXPECT_EQ(geom::exact::sat_abs(exact_least), exact_most);
  // The most has a negative twin, so its negation is exact; the least is the one value that
  // saturates.
  EXPECT_EQ(geom::exact::sat_neg(exact_most), exact_least + 1);
  // The unsigned type has room for 2^63, so unlike `sat_abs` this loses nothing.
  EXPECT_EQ(geom::exact::magnitude64(exact_least), std::uint64_t{1} << 63);
  // The value is widened before 1 is added; in 64 bits the addition itself would overflow.
  EXPECT_EQ(geom::exact::clamp64(i128{exact_most} + 1), exact_most);
  EXPECT_EQ(geom::exact::fit64(i128{exact_least} - 1), std::nullopt);
  EXPECT_EQ(geom::exact::mid(exact_most, exact_most), exact_most);
  EXPECT_EQ(geom::exact::mid(exact_least, exact_most), 0);  // -1 / 2 toward zero
}

// The held sums, differences and products step by the overflow flags; the same as the exact
// 128-bit value held at the limits, for every pair of values at and around the edges.
TEST(ExactEdges, HeldStepsAsThe128BitValueHeld) {
  using geom::exact::clamp64;
  // Factors whose products land around the limits: 2^62 * 2 is 2^63, one past the most, while
  // -2^62 * 2 is exactly the least and must not be treated as an overflow. 2^32 squared is 2^64,
  // well outside.
  const std::int64_t edge = std::int64_t{1} << 62, word = std::int64_t{1} << 32;
  const std::int64_t values[] = {
      exact_least, exact_least + 1, -edge - 1, -edge,    -word - 1,      -word,     -3, -1, 0, 1, 2,
      word,        word + 1,        edge,      edge + 1, exact_most - 1, exact_most};
  for (const std::int64_t a : values) {
    // Widening comes before the minus sign, because negating the least value in 64 bits overflows.
    // The reference itself can't overflow: the largest product, the least squared, is 2^126.
    EXPECT_EQ(geom::exact::sat_neg(a), clamp64(-i128{a})) << a;
    EXPECT_EQ(geom::exact::sat_abs(a), clamp64(a < 0 ? -i128{a} : i128{a})) << a;
    for (const std::int64_t b : values) {
      EXPECT_EQ(geom::exact::sat_add(a, b), clamp64(i128{a} + b)) << a << " + " << b;
      EXPECT_EQ(geom::exact::sat_sub(a, b), clamp64(i128{a} - b)) << a << " - " << b;
      EXPECT_EQ(geom::exact::sat_mul(a, b), clamp64(i128{a} * b)) << a << " * " << b;
    }
  }
}

// The 128-bit steps at the edges: sums of areas and products of differences.
TEST(ExactEdges, OneTwentyEightBitStepsHoldAtTheLimits) {
  const struct {
    const char* what;
    // The side of the limit follows the exact result: bottom less top is far below the range and
    // gives the bottom, zero less bottom is 2^127 and gives the top.
    i128 a, b, add, sub, mul;
  } cases[] = {
      {"small", 6, -4, 2, 10, -24},
      {"top plus one", exact_top, 1, exact_top, exact_top - 1, exact_top},
      {"bottom minus one", exact_bottom, -1, exact_bottom, exact_bottom + 1, exact_top},
      {"top and bottom", exact_top, exact_bottom, -1, exact_top, exact_bottom},
      {"bottom less top", exact_bottom, exact_top, -1, exact_bottom, exact_bottom},
      {"zero less bottom", 0, exact_bottom, exact_bottom, exact_top, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Compared inside EXPECT_TRUE because the standard streams have no output for `__int128`.
    EXPECT_TRUE(geom::exact::add_sat128(c.a, c.b) == c.add);
    EXPECT_TRUE(geom::exact::sub_sat128(c.a, c.b) == c.sub);
    EXPECT_TRUE(geom::exact::mul_sat128(c.a, c.b) == c.mul);
  }
  EXPECT_TRUE(geom::exact::abs_sat128(exact_bottom) == exact_top);
  EXPECT_TRUE(geom::exact::abs_sat128(-5) == 5);
  // 2^127 fits the unsigned type, where `abs_sat128` above has to settle for one less.
  EXPECT_TRUE(geom::exact::magnitude_of(exact_bottom) == u128{1} << 127);
  EXPECT_EQ(geom::exact::sign128(exact_bottom), -1);
  // 2^64 squared is 2^128, one more than the argument, so the root is one below 2^64.
  EXPECT_TRUE(geom::exact::isqrt(~u128{0}) == (u128{1} << 64) - 1);
  // Newton's steps start at 2^63, whose square is one too big. The next estimate is 2^63 - 1, the
  // one after would rise to 2^63 again, and that rise ends the loop with the right root.
  EXPECT_TRUE(geom::exact::isqrt((u128{1} << 126) - 1) == (u128{1} << 63) - 1);
  // Half of 2^64 - 1 is 2^63 less a half, rounded up to 2^63: a quotient that no longer fits in
  // signed 64 bits.
  EXPECT_TRUE(geom::exact::ceil_div(i128{std::numeric_limits<std::uint64_t>::max()}, 2) ==
              i128{1} << 63);
}

// Floats to 64 bits: not-a-number is 0, the infinities and everything from 2^63 out saturate, and
// the largest float below 2^63 still converts exactly.
TEST(ExactEdges, FloatsSaturateAndNotANumberIsZero) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float two63 = 9223372036854775808.0f;
  // Floats just under 2^63 are 2^39 apart, so this is 2^63 - 2^39, a whole number that converts
  // unchanged under all four rules.
  const float below = std::nextafter(two63, 0.0f);
  const struct {
    float v;
    // `whole` truncates toward zero and `round` takes a half away from zero, so -0.5 gives 0 and
    // -1, and 2.5 gives 2 and 3.
    std::int64_t whole, round, floor, ceil;
  } cases[] = {
      {nan, 0, 0, 0, 0},
      {-nan, 0, 0, 0, 0},
      {inf, exact_most, exact_most, exact_most, exact_most},
      {-inf, exact_least, exact_least, exact_least, exact_least},
      {two63, exact_most, exact_most, exact_most, exact_most},
      {-two63, exact_least, exact_least, exact_least, exact_least},
      {below, static_cast<std::int64_t>(below), static_cast<std::int64_t>(below),
       static_cast<std::int64_t>(below), static_cast<std::int64_t>(below)},
      {-0.5f, 0, -1, -1, 0},
      {2.5f, 2, 3, 2, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(geom::exact::saturate_i64(c.v), c.whole);
    EXPECT_EQ(geom::exact::round_i64(c.v), c.round);
    EXPECT_EQ(geom::exact::floor_i64(c.v), c.floor);
    EXPECT_EQ(geom::exact::ceil_i64(c.v), c.ceil);
  }
  EXPECT_EQ(geom::exact::saturate_i64(9223372036854775808.0), exact_most);
  EXPECT_EQ(geom::exact::saturate_i64(-9223372036854775808.0), exact_least);
  // Doubles just under 2^63 are 1024 apart: 2^63 - 1024 is the most less 1023.
  EXPECT_EQ(geom::exact::saturate_i64(std::nextafter(9223372036854775808.0, 0.0)),
            exact_most - 1023);
}

TEST(WholePx, DoublesKeepEveryIntegerTheyHold) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr auto top = std::numeric_limits<std::int64_t>::max();
  constexpr auto bottom = std::numeric_limits<std::int64_t>::min();
  struct Case {
    double v;
    std::int64_t round, floor, ceil;
  };
  // 16777217 is 2^24 + 1, which a float would turn into 16777216, so a detour through float shows
  // up in the first row. 9007199254740992 is 2^53.
  const Case cases[] = {
      {16777217.0, 16777217, 16777217, 16777217},  // past what a float holds
      {16777216.5, 16777217, 16777216, 16777217},
      {-2.5, -3, -3, -2},
      {9007199254740992.0, 9007199254740992, 9007199254740992, 9007199254740992},
      {nan, 0, 0, 0},
      {inf, top, top, top},
      {-inf, bottom, bottom, bottom},
      {1e300, top, top, top},
      {-1e300, bottom, bottom, bottom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(geom::exact::round_i64(c.v), c.round);
    EXPECT_EQ(geom::exact::floor_i64(c.v), c.floor);
    EXPECT_EQ(geom::exact::ceil_i64(c.v), c.ceil);
  }
}

TEST(ExactSaturation, ProductsAndSumsPast128BitsHeldAtTheLimits) {
  const i128 top = geom::exact::mul_sat128(i128{1} << 100, i128{1} << 100);
  // Adding 1 and getting the same value back proves the product was held exactly at the limit, as
  // any smaller value would have grown. The exact product is 2^200.
  EXPECT_TRUE(top > 0 && geom::exact::add_sat128(top, 1) == top);
  const i128 bottom = geom::exact::mul_sat128(-(i128{1} << 100), i128{1} << 100);
  EXPECT_TRUE(bottom < 0 && geom::exact::add_sat128(bottom, -1) == bottom);
  // -2^120 is inside the range, so it must come back unheld.
  EXPECT_TRUE(geom::exact::mul_sat128(-(i128{1} << 60), i128{1} << 60) == -(i128{1} << 120));
}

TEST(ExactChecked, NoneOnceAnyStepLeaves128Bits) {
  using geom::exact::Checked;
  const i128 half = i128{1} << 63;         // from 0 to the least 64-bit coordinate
  const i128 span = i128{exact_most} * 2;  // from the least to the most, less one
  const i128 top = std::numeric_limits<i128>::max();
  const struct {
    const char* what;
    // The small row by hand: the cross is 3*5 - 4*(-2) = 23, the dot 3*(-2) + 4*5 = 14. In the
    // last row both products are 2^126 in size and fit, but together they make 2^127, one past the
    // top.
    Checked cross, dot, want_cross, want_dot;
  } cases[] = {
      {"small", geom::exact::cross_checked(3, 4, -2, 5), geom::exact::dot_checked(3, 4, -2, 5), 23,
       14},
      {"a 64-bit square", geom::exact::cross_checked(exact_most, 0, 0, exact_most),
       geom::exact::dot_checked(exact_most, 0, exact_most, 0), i128{exact_most} * exact_most,
       i128{exact_most} * exact_most},
      {"a product past 128 bits", geom::exact::cross_checked(span, 0, 0, span),
       geom::exact::dot_checked(span, 0, span, 0), std::nullopt, std::nullopt},
      {"two products that fit, their sum past 128 bits",
       geom::exact::cross_checked(half, half, -half, half),
       geom::exact::dot_checked(half, half, half, half), std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(c.cross == c.want_cross);
    EXPECT_TRUE(c.dot == c.want_dot);
  }
  EXPECT_TRUE(geom::exact::add_checked(top, 1) == std::nullopt);
  // -top is one above the least 128-bit value, so taking away 1 would still fit and 2 doesn't.
  EXPECT_TRUE(geom::exact::sub_checked(-top, 2) == std::nullopt);
  // None times zero stays none: an unknown factor isn't cancelled by the zero.
  EXPECT_TRUE(geom::exact::mul_checked(std::nullopt, 0) == std::nullopt);
  // A result of zero is a value and must not be confused with none.
  EXPECT_TRUE(geom::exact::sub_checked(top, top) == Checked{0});
}

TEST(DrawExact, NamedDivisionRules) {
  const i128 top = std::numeric_limits<i128>::max();
  const i128 bottom = std::numeric_limits<i128>::min();
  const struct {
    // `rem` is never negative, so it goes with the floor when d > 0 and with the ceiling when d <
    // 0: -7 = -4*2 + 1, and -7 = 4*(-2) + 1. The least value over -1 would be 2^127, so its
    // quotient is held at the top; the built-in `/` and `%` are undefined for that pair.
    i128 n, d, trunc, floor, ceil, rem;
  } cases[] = {
      {7, 2, 3, 3, 4, 1},
      {-7, 2, -3, -4, -3, 1},
      {7, -2, -3, -4, -3, 1},
      {-7, -2, 3, 3, 4, 1},
      {-128, 256, 0, -1, 0, 128},  // the plank row at y = -128
      {-1, 16, 0, -1, 0, 15},
      {0, 5, 0, 0, 0, 0},
      {bottom, -1, top, top, top, 0},
      {bottom, 1, bottom, bottom, bottom, 0},
  };
  for (const auto& c : cases) {
    // The casts keep just the low 64 bits, so the rows with the least value are labelled with n as
    // 0 in a failure message.
    SCOPED_TRACE(testing::Message()
                 << static_cast<long long>(c.n) << " / " << static_cast<long long>(c.d));
    EXPECT_TRUE(geom::exact::div_trunc(c.n, c.d) == c.trunc);
    EXPECT_TRUE(geom::exact::floor_div(c.n, c.d) == c.floor);
    EXPECT_TRUE(geom::exact::ceil_div(c.n, c.d) == c.ceil);
    EXPECT_TRUE(geom::exact::rem_euclid(c.n, c.d) == c.rem);
  }
  // 4 * (2^63 - 1): half of it is 2^64 - 2 and leaves 64 bits, a quarter is exactly the most and
  // still fits.
  const i128 big = i128{exact_most} * 4;
  EXPECT_EQ(geom::exact::quotient_or_none(big, 2), std::nullopt);
  EXPECT_EQ(geom::exact::quotient_or_none(big, 4), exact_most);
  EXPECT_EQ(geom::exact::quotient_clamped(big, 2), exact_most);
  EXPECT_EQ(geom::exact::quotient_clamped(-big, 2), exact_least);
}

}  // namespace
