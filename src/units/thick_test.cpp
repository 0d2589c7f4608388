/*
 * Pins down how a thickness is read from typed text, refused, shown and added. One count is 1/8000
 * mm, so an inch is 203'200 counts and 1/64" is 3'175, and both units land on whole numbers. The
 * parse tests compare exact counts and whole refusal sentences, which makes wording part of what
 * is checked. The later tests cover the helpers beneath parse, rounding for display, the round
 * trip from shown text back to a count, and addition at the integer limits.
 */
#include "units/thick.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace units::thick {
namespace {

// Serves alone as the answer to blank input and also as the tail of the sentence built by
// cant_read.
const std::string hint = "Type a thickness like 3/4\" or 12mm.";
const std::string negative = "A thickness can't be less than 0.";
const std::string over_six = "A thickness is at most 6\" (152.4mm).";
// Expected when the text is readable and within range but does not come to a whole count: 1/128"
// would be 1'587.5.
const std::string too_fine =
    "Too fine to keep exactly. Type a fraction like 3/16\", or millimetres like 4.5mm.";

// The argument must be the input without its outer blanks but otherwise as typed, case included,
// because the quoted part is compared literally.
std::string cant_read(const std::string& trimmed) {
  return "Can't read \"" + trimmed + "\". " + hint;
}

TEST(Thickness, ReadsInchesAndMillimetresExactly) {
  // Expected counts follow from the unit sizes: 1 1/8" is 203'200 + 25'400 = 228'600, and 4.5mm is
  // 4.5 * 8'000 = 36'000. Bare numbers are inches. A fraction on its own may exceed one (5/4"),
  // and the last row sits at the limit of twelve digits, leading zeros included.
  const std::pair<std::string, std::int64_t> cases[] = {
      {"3/4", 152'400},
      {"3/4\"", 152'400},
      {"3/4 in", 152'400},
      {"3/4 INCHES", 152'400},
      {"1 1/8\"", 228'600},
      {"1-1/8\"", 228'600},
      {"1 1/8", 228'600},
      {"1 0/4\"", 203'200},
      {"5/4\"", 254'000},
      {"2 inches", 406'400},
      {"1/64\"", 3'175},
      {"0.125", 25'400},
      {"0.1\"", 20'320},
      {".5\"", 101'600},
      {"1/2-", 101'600},  // the dash after a digit becomes a blank and falls away
      {"0", 0},
      {"0mm", 0},
      {"12mm", 96'000},
      {"12 mm", 96'000},
      {"12 MM", 96'000},
      {"4.5mm", 36'000},
      {".5mm", 4'000},
      {"0.001mm", 8},
      {"6\"", 1'219'200},
      {"152.4mm", 1'219'200},
      {"1''", 203'200},
      {"1\u201D", 203'200},
      {"1\u2033", 203'200},
      {"1\"\"", 203'200},
      {"\u00A0 1/2\" \t", 101'600},
      {"000000000001", 203'200},
  };
  for (const auto& [text, count] : cases) {
    auto got = Thickness::parse(text);
    // ASSERT rather than EXPECT, since the next line dereferences the result. The streamed error()
    // is evaluated only on failure, when there is an error to fetch.
    ASSERT_TRUE(got.has_value()) << text << ": " << got.error();
    EXPECT_EQ(got->v, count) << text;
  }
}

TEST(Thickness, RefusesInTheOrderOfTheRules) {
  // Rows are grouped by the rule that wins: blank, leading minus, unreadable, over six inches, too
  // fine. "-abc" breaks two rules and gets the negative message because the sign is judged first.
  // Thirteen digits, seven decimals, a zero denominator or an improper fraction after a whole
  // number all count as unreadable.
  const std::pair<std::string, std::string> cases[] = {
      {"", hint},
      {" \t\u2029", hint},
      {"-1/2", negative},
      {"-abc", negative},
      {"abc", cant_read("abc")},
      {"  12cm ", cant_read("12cm")},
      {"3-4", cant_read("3-4")},
      {"mm", cant_read("mm")},
      {"5.mm", cant_read("5.mm")},
      {"5/0", cant_read("5/0")},
      {"1 3/0", cant_read("1 3/0")},
      {"1 5/4\"", cant_read("1 5/4\"")},
      {"1.\"", cant_read("1.\"")},
      {"1 2 3", cant_read("1 2 3")},
      {"1/2/3", cant_read("1/2/3")},
      {"1234567890123\"", cant_read("1234567890123\"")},
      {"0.1234567mm", cant_read("0.1234567mm")},
      {"1\u2019", cant_read("1\u2019")},  // single typographic quotes are not inch marks
      {"ABC", cant_read("ABC")},          // quoted as typed, not lower-cased
      {"1/2\xff", cant_read("1/2\xff")},
      {"6.01\"", over_six},
      {"7", over_six},
      {"152.41mm", over_six},
      {"999999999999", over_six},
      {"999999999999 1/2", over_six},
      {"999999999999/1", over_six},
      {"7/1000", too_fine},
      {"1/3", too_fine},
      {"1 1/3", too_fine},
      {"1/128\"", too_fine},
      {"0.001\"", too_fine},
      {"0.0001mm", too_fine},
      {"100/3", over_six},  // over six inches comes before too fine
  };
  for (const auto& [text, message] : cases) {
    auto got = Thickness::parse(text);
    ASSERT_FALSE(got.has_value()) << text << " read as " << got->v;
    EXPECT_EQ(got.error(), message) << text;
  }
}

TEST(Thickness, NumberRules) {
  EXPECT_EQ(decimal("4.5"), (Fraction{45, 10}));
  EXPECT_EQ(decimal(".5"), (Fraction{5, 10}));
  EXPECT_EQ(decimal("12"), (Fraction{12, 1}));
  // The largest decimal accepted, twelve digits and six decimals, gives an eighteen-digit
  // numerator that still fits in 64 bits.
  EXPECT_EQ(decimal("999999999999.999999"), (Fraction{999'999'999'999'999'999, 1'000'000}));
  EXPECT_EQ(decimal("1."), std::nullopt);
  EXPECT_EQ(decimal("."), std::nullopt);
  EXPECT_EQ(decimal(""), std::nullopt);
  EXPECT_EQ(decimal("1.1234567"), std::nullopt);
  EXPECT_EQ(decimal("1.-5"), std::nullopt);
  EXPECT_EQ(fraction("3/16"), (Fraction{3, 16}));
  EXPECT_EQ(fraction("6/4"), (Fraction{6, 4}));  // as written, not reduced
  // A zero denominator passes here, yet "5/0" is refused by parse, so a caller of fraction must
  // check for zero before dividing.
  EXPECT_EQ(fraction("3/0"), (Fraction{3, 0}));
  EXPECT_EQ(fraction("3"), std::nullopt);
  EXPECT_EQ(fraction("/3"), std::nullopt);
  EXPECT_EQ(fraction("1/1234567890123"), std::nullopt);
  EXPECT_EQ(normal(U'\u201C'), U'"');
  EXPECT_EQ(normal(U'\u2019'), U'\u2019');
}

TEST(Thickness, ShownToTheNearestStep) {
  // One count with both of its displays; each exact flag tells whether the text stands for the
  // count itself or for a rounded neighbour.
  struct Case {
    std::int64_t count;
    const char* inches;
    bool inches_exact;
    const char* mm;
    bool mm_exact;
  };
  // Inches round to 1/64" (3'175 counts) and millimetres to 0.01 mm (80 counts), halves upward:
  // 228'600 / 80 = 2'857.5 shows as 28.58. 1'587 and 1'588 lie on either side of half a 64th. A
  // negative count shows its magnitude without a sign, and the smallest integer is there because
  // its magnitude does not fit in the signed type.
  const Case cases[] = {
      {0, "0\"", true, "0.00 mm", true},
      {3'175, "1/64\"", true, "0.40 mm", false},
      {1'587, "0\"", false, "0.20 mm", false},
      {1'588, "1/64\"", false, "0.20 mm", false},
      {101'600, "1/2\"", true, "12.70 mm", true},
      {152'400, "3/4\"", true, "19.05 mm", true},
      {-152'400, "3/4\"", true, "19.05 mm", true},
      {228'600, "1 1/8\"", true, "28.58 mm", false},
      {96'000, "15/32\"", false, "12.00 mm", true},
      {1'219'200, "6\"", true, "152.40 mm", true},
      {40, "0\"", false, "0.01 mm", false},
      {203'199, "1\"", false, "25.40 mm", false},
      {std::numeric_limits<std::int64_t>::min(), "45390610417592 13/32\"", false,
       "1152921504606846.98 mm", false},
  };
  for (const auto& c : cases) {
    Thickness t{c.count};
    EXPECT_EQ(t.shown(false), (Shown{c.inches, c.inches_exact})) << c.count;
    EXPECT_EQ(t.shown(true), (Shown{c.mm, c.mm_exact})) << c.count;
  }
}

TEST(Thickness, ExactShownFormsReadBack) {
  // Steps of 1/64" make every inch text exact, so reading it back must return the same count; a
  // rounded text could not promise that.
  for (std::int64_t c = 0; c <= most; c += 3'175) {
    Thickness t{c};
    ASSERT_EQ(Thickness::parse(t.shown(false).text), t) << t.shown(false).text;
  }
  // The same for millimetres, in steps of 80 counts, which is 0.01 mm.
  for (std::int64_t c = 0; c <= most; c += 80) {
    Thickness t{c};
    ASSERT_EQ(Thickness::parse(t.shown(true).text), t) << t.shown(true).text;
  }
}

TEST(Thickness, LayersAddWithSaturation) {
  constexpr auto int_max = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(Thickness{3}.saturating_add(Thickness{4}), Thickness{7});
  // The true sum would pass the maximum by 4, so the result stays at the maximum instead of
  // wrapping; the next check does the same at the negative end.
  EXPECT_EQ(Thickness{int_max - 1}.saturating_add(Thickness{5}), Thickness{int_max});
  EXPECT_EQ(Thickness{-int_max}.saturating_add(Thickness{-5}),
            Thickness{std::numeric_limits<std::int64_t>::min()});
}

}  // namespace
}  // namespace units::thick
