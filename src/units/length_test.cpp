/*
 * Checks how lengths are read and written by running tables of texts and counts through `Length`
 * and comparing the results with listed answers or with a second formula. The strict reader is
 * checked first, for its value or its error kind. The written forms are then compared with listed
 * texts and fed back through that reader over counts of many magnitudes, so reader and writers
 * have to agree with each other. The tests share no changing state, so they can run in any order.
 */
#include "units/length.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <unordered_set>

namespace units {
namespace {

using parse::ParseError;
using E = ParseError;

// 2^63 - 1 sixteenths is 48038396025285290 feet with 127 sixteenths left over, hence the 7 15/16
// inches at the end of its written forms: 7 x 16 + 15 = 127.
constexpr std::int64_t length_int_max = std::numeric_limits<std::int64_t>::max();
// Its magnitude, 2^63, is one more than the largest count, so it can't be negated in 64 bits. The
// rows that use it check that writing a length copes with this.
constexpr std::int64_t length_int_min = std::numeric_limits<std::int64_t>::min();

// One row of the strict reader's table. `ok` chooses whether `value` or `error` is compared; the
// other one is filler.
struct StrictCase {
  std::string text;
  std::int64_t value;  // used when ok
  bool ok;
  ParseError error;
};

StrictCase ok(std::string t, std::int64_t v) { return {std::move(t), v, true, E::Empty}; }
StrictCase bad(std::string t, ParseError e) { return {std::move(t), 0, false, e}; }

// Where a text breaks several rules, the expected kind shows which rule is tested first. Decimals
// go to the nearest sixteenth: 4.05 inches is 64 + 0.8, so 65, while 4.03 is 64 + 0.48, so 64.
TEST(StrictForm, ReadsValuesAndRefusesWithTheFirstFailingStep) {
  // The biggest rows sit on the edge of the range: 576460752303423487 inches is 2^59 - 1, and 16
  // times that is 2^63 - 16, which fits. One inch more makes 2^63, which doesn't.
  const StrictCase cases[] = {
      ok("3'4", 640),
      ok("3'4 1/2", 648),
      ok("3' 4\"", 640),
      ok("3 '4", 640),
      ok("03'4", 640),
      ok("5'", 960),
      ok("3'1/2", 584),
      ok("40\"", 640),
      ok("3 1/2\"", 56),
      ok("1/2\"", 8),
      ok("4.05\"", 65),
      ok("4.03\"", 64),
      ok("5.97\"", 96),
      ok("4.5\"", 72),
      ok("0.33\"", 5),
      ok("0.35\"", 6),
      ok("3'11.97", 768),  // the 11 as written passes; .97 rounds up to a whole inch
      ok("3'4 2/4", 648),
      ok("0'0 1/16", 1),
      ok("3'4\t 1/2\"", 648),
      ok("\u00A0 3'4 \u3000", 640),  // Unicode white space trims at both ends
      ok("3\u2003'\u20034", 640),    // ... and around feet and inches
      ok("48038396025285290'7 15/16", length_int_max),
      ok("576460752303423487\"", 576460752303423487LL * 16),
      bad("", E::Empty),
      bad(" \t\u00A0\u2028", E::Empty),
      bad("-3'4", E::Negative),
      bad("3'-4", E::Negative),
      bad("abc-", E::Negative),  // the sign test comes before any other reading
      bad("40", E::NotALength),
      bad("3'\"", E::NotALength),
      bad(".5\"", E::NotALength),
      bad("5.\"", E::NotALength),
      bad("1 2'3", E::NotALength),
      bad("3'4'", E::NotALength),
      bad("3'4''", E::NotALength),
      bad("1 / 2\"", E::NotALength),
      bad("4 1/2 3\"", E::NotALength),
      bad("+3'4", E::NotALength),
      bad("3'4\v1/2", E::NotALength),      // vertical tab doesn't split inches
      bad("3'4\u00A01/2", E::NotALength),  // nor does a no-break space inside
      bad("1/2 3\"", E::NotALength),
      bad("4.5 1/2\"", E::NotALength),
      bad("1//2\"", E::NotALength),
      bad("5.ab\"", E::NotALength),
      bad("5.\u00E9\"", E::NotALength),  // one character, though two bytes
      bad("\xff", E::NotALength),        // ill-formed bytes are neither blank nor digits
      bad("3'4\xe2\x80", E::NotALength),
      bad("\xe2\x80 3'4", E::NotALength),
      bad("3'4 1/3", E::BadFraction),
      bad("3'4 0/2", E::BadFraction),
      bad("3'4 16/16", E::BadFraction),
      bad("3'4 3/32", E::BadFraction),
      bad("5.123\"", E::TooManyDecimals),
      bad("5.abc\"", E::TooManyDecimals),  // counted before the characters are looked at
      bad("3'12", E::InchesOverEleven),
      bad("0'12", E::InchesOverEleven),
      bad("3'12 1/2", E::InchesOverEleven),
      bad("99999999999999999'12", E::InchesOverEleven),  // feet x 192 comes after the limit
      bad("99999999999999999999'", E::TooBig),
      bad("576460752303423488\"", E::TooBig),
      bad("3'576460752303423488", E::TooBig),  // too big before over eleven
      bad("48038396025285290'8", E::TooBig),
      bad("48038396025285291'", E::TooBig),
      bad("1/99999999999999999999\"", E::TooBig),
  };
  for (const auto& c : cases) {
    auto got = Length::from_str(c.text);
    if (c.ok) {
      // ASSERT rather than EXPECT, because the next line dereferences `got`, which is undefined
      // when it holds an error. The streamed message is evaluated only on failure, so
      // `got.error()` isn't touched when a value is there.
      ASSERT_TRUE(got.has_value()) << c.text << ": " << parse::words(got.error());
      EXPECT_EQ(got->v, c.value) << c.text;
    } else {
      ASSERT_FALSE(got.has_value()) << c.text << " read as " << got->v;
      EXPECT_EQ(got.error(), c.error) << c.text << ": " << parse::words(got.error());
    }
    // Whole results are compared, so the two entry points must agree on the error kind as well as
    // on the value.
    EXPECT_EQ(Length::parse(c.text), got) << c.text;
  }
}

TEST(StrictForm, EachKindShowsItsMessageAlone) {
  EXPECT_EQ(parse::words(E::Empty), "empty length");
  EXPECT_EQ(parse::words(E::Negative), "negative length");
  EXPECT_EQ(parse::words(E::NotALength), "not a length");
  EXPECT_EQ(parse::words(E::BadFraction),
            "fraction must be halves, quarters, eighths or sixteenths, less than 1");
  EXPECT_EQ(parse::words(E::TooManyDecimals), "more than 2 decimal places");
  EXPECT_EQ(parse::words(E::InchesOverEleven), "inches must be under 12 when feet are given");
  EXPECT_EQ(parse::words(E::TooBig), "length too big");
  // Goes through the fmt::formatter specialisation, whose output must match `words`.
  EXPECT_EQ(fmt::format("{}", E::TooBig), "length too big");
  EXPECT_EQ(static_cast<int>(E::TooBig), 6);
}

TEST(StrictForm, InchesRuleReportsTheWholeInchesAsWritten) {
  // 0.97 x 16 is 15.52, which rounds to 16, so the value is 11 x 16 + 16 = 192, a full foot, while
  // `whole` stays 11. A limit on the inches as written therefore still passes.
  EXPECT_EQ(parse::inches("11.97"), (parse::Inches{11, 192}));
  EXPECT_EQ(parse::inches("4 1/2"), (parse::Inches{4, 72}));
  EXPECT_EQ(parse::inches("3/4"), (parse::Inches{0, 12}));
  // Blank text is NotALength under this rule, whereas the full reader answers Empty.
  EXPECT_EQ(parse::inches(" \t"), std::unexpected(E::NotALength));
  // The result is in sixteenths whatever the denominator: 2/4 is 2 x 16 / 4 = 8.
  EXPECT_EQ(parse::fraction("2/4"), 8);
  EXPECT_EQ(parse::fraction("15/16"), 15);
  EXPECT_EQ(parse::fraction("1/2/4"), std::unexpected(E::NotALength));
  EXPECT_EQ(parse::fraction("x/2"), std::unexpected(E::NotALength));
}

struct Written {
  std::int64_t count;
  const char* sheet;
  const char* inch;
  const char* display;
};

// The inch column shows the rounding rules: 191 carries into the next foot, and the minus goes
// when nothing is left to carry it, so -7 gives 0'0 while -8 gives -0'1.
TEST(WrittenForms, SheetInchAndDisplay) {
  // At the top, 7 15/16 inches would round to 8 and make 2^63, past the range, so the inch form
  // stays at 7. The lowest count is held at 7 as well, although it is already a whole number of
  // inches.
  const Written cases[] = {
      {0, "0'0", "0'0", "0'"},
      {8, "0'0 1/2", "0'1", "1/2\""},
      {-8, "-0'0 1/2", "-0'1", "-1/2\""},
      {-7, "-0'0 7/16", "0'0", "-7/16\""},
      {7, "0'0 7/16", "0'0", "7/16\""},
      {64, "0'4", "0'4", "4\""},
      {72, "0'4 1/2", "0'5", "4 1/2\""},
      {191, "0'11 15/16", "1'0", "11 15/16\""},
      {192, "1'0", "1'0", "1'"},
      {200, "1'0 1/2", "1'1", "1' 0 1/2\""},
      {640, "3'4", "3'4", "3' 4\""},
      {648, "3'4 1/2", "3'5", "3' 4 1/2\""},
      {1'080, "5'7 1/2", "5'8", "5' 7 1/2\""},
      {-1'080, "-5'7 1/2", "-5'8", "-5' 7 1/2\""},
      {-192, "-1'0", "-1'0", "-1'"},
      {19'200, "100'0", "100'0", "100'"},
      {length_int_max, "48038396025285290'7 15/16", "48038396025285290'7",
       "48038396025285290' 7 15/16\""},
      {length_int_max - 8, "48038396025285290'7 7/16", "48038396025285290'7",
       "48038396025285290' 7 7/16\""},
      {length_int_min, "-48038396025285290'8", "-48038396025285290'7", "-48038396025285290' 8\""},
  };
  for (const auto& c : cases) {
    Length l{c.count};
    EXPECT_EQ(l.fmt_sheet(), c.sheet) << c.count;
    EXPECT_EQ(l.fmt_inch(), c.inch) << c.count;
    EXPECT_EQ(l.fmt(), c.display) << c.count;
    EXPECT_EQ(fmt::format("{}", l), c.display) << c.count;
  }
}

// 191 and 192 lie on either side of one foot, where the style changes. Zero goes with the sheet
// side, giving 0'0 where the display form gives 0'.
TEST(WrittenForms, ShortFormDisplayUnderAFootElseSheet) {
  const struct {
    std::int64_t count;
    const char* text;
  } cases[] = {
      {0, "0'0"},
      {1, "1/16\""},
      {-8, "-1/2\""},
      {72, "4 1/2\""},
      {191, "11 15/16\""},
      {-191, "-11 15/16\""},
      {192, "1'0"},
      {-192, "-1'0"},
      {648, "3'4 1/2"},
      {length_int_max, "48038396025285290'7 15/16"},
      {length_int_min, "-48038396025285290'8"},
  };
  for (const auto& c : cases) EXPECT_EQ(Length{c.count}.fmt_short(), c.text) << c.count;
}

// Counts spread over every magnitude: small ones, every bit width, and the ends of the range.
std::vector<std::int64_t> spread_counts() {
  // None of the counts is negative, since the strict form refuses a minus sign and couldn't read
  // them back.
  std::vector<std::int64_t> out;
  for (std::int64_t v = 0; v < 5'000; ++v) out.push_back(v);
  // The fixed seed gives the same counts on every run, so a failure can be repeated.
  std::mt19937_64 rng(20261216);
  for (int bits = 1; bits <= 63; ++bits) {
    for (int i = 0; i < 400; ++i) {
      // Keeps the top `bits` bits of the draw, which gives a number below 2^bits. With `bits` at
      // most 63 the result fits the signed type.
      std::uint64_t r = rng() >> (64 - bits);
      out.push_back(static_cast<std::int64_t>(r));
    }
  }
  for (std::int64_t d = 0; d < 300; ++d) out.push_back(length_int_max - d);
  return out;
}

TEST(WrittenForms, SheetAndDisplayFormsReadBackExactly) {
  for (std::int64_t v : spread_counts()) {
    Length l{v};
    ASSERT_EQ(Length::from_str(l.fmt_sheet()), l) << l.fmt_sheet();
    ASSERT_EQ(Length::from_str(l.fmt()), l) << l.fmt();
    // The inch form drops the fraction, so it is compared with a computed count instead of with
    // `l`.
    auto inch = Length::from_str(l.fmt_inch());
    ASSERT_TRUE(inch.has_value()) << l.fmt_inch();
    ASSERT_EQ(inch->v % 16, 0) << v;
    // Rounded to the nearest inch, halves up, saturating just below the top.
    std::int64_t want = v > length_int_max - 8 ? length_int_max - 15 : (v + 8) / 16 * 16;
    // `want` tests for the top first because v + 8 would overflow above max - 8. At max - 8 itself
    // both branches agree: the sum is 2^63 - 1, and dividing by 16 and multiplying back leaves
    // 2^63 - 16, which is max - 15.
    ASSERT_EQ(inch->v, want) << v;
    if (v > 0) {
      std::string negative = "-";
      negative += l.fmt_sheet();
      ASSERT_EQ(Length::from_str(negative), std::unexpected(E::Negative));
    }
  }
}

TEST(WrittenForms, InchFormRoundsHalvesAwayFromZero) {
  for (std::int64_t v = -400; v <= 400; ++v) {
    std::int64_t mag = v < 0 ? -v : v;
    // Works on the magnitude because integer division cuts toward zero: (-8 + 8) / 16 would give
    // 0, whereas 8 becomes 16 and the sign is then put back, giving minus one inch.
    std::int64_t rounded = (mag + 8) / 16 * 16;
    std::int64_t want = v < 0 ? -rounded : rounded;
    EXPECT_EQ(Length{v}.fmt_inch(), Length{want}.fmt_sheet()) << v;
  }
  // The magnitude here is 2^63 - 1, and it is held at 7 inches just like the positive count of
  // that size.
  EXPECT_EQ(Length{length_int_min + 1}.fmt_inch(), "-48038396025285290'7");
}

// The reach is 1000'0 either way, both ends inside: a position may be negative, a length the
// same distance long.
TEST(LengthValue, ReachIsAThousandFeetEitherWay) {
  EXPECT_EQ(Length{reach}.fmt_sheet(), "1000'0");
  // The lowest count is included because a check built on an absolute value would overflow on it;
  // comparing with both ends does not.
  const struct {
    std::int64_t v;
    bool in;
  } cases[] = {
      {0, true},           {reach, true},           {-reach, true},         {reach + 1, false},
      {-reach - 1, false}, {length_int_max, false}, {length_int_min, false}};
  for (const auto& c : cases) EXPECT_EQ(in_reach(Length{c.v}), c.in) << c.v;
}

TEST(LengthValue, OrdersAndHashesByCount) {
  EXPECT_LT(Length{-1}, Length{0});
  EXPECT_EQ(Length{5}, Length{5});
  // Equal lengths must fall into one entry, which needs the std::hash specialisation and
  // operator== to agree.
  std::unordered_set<Length> set{Length{1}, Length{1}, Length{2}};
  EXPECT_EQ(set.size(), 2U);
}

}  // namespace
}  // namespace units
