/*
 * Checks the typed-length reader through both of its entry points, in fields where a bare number
 * means feet and in fields where it means inches. Tables pair each text with an expected count or
 * a refusal kind, and check turns the kind into the full sentence for that field. Further tests
 * call decimal_feet, normal and unit_word_begun directly, and the last one reads back lengths
 * written by the program itself. Counts are sixteenths of an inch: 16 to the inch and 192 to the
 * foot.
 */
#include "units/typed.hpp"

#include "units/text.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace units {
namespace {

// Both hints are spelled out again here, so a changed wording in the reader fails these tests
// until it is changed here too.
const std::string feet_hint = "Type feet and inches: 12'6, 12-6, 12 6, 12.5' or 150\".";
const std::string inch_hint = "Type inches (18, 18 1/2, 18.5) or feet and inches (1'6).";

// What a case expects: a count, or a message kind for the message table.
enum class Want {
  Value,
  NotALength,
  Negative,
  TooBig,
  BadFraction,
  TooManyDecimals,
  OverEleven,
  Empty
};

// The value matters only with Want::Value; the refusal constants below leave it at 0.
struct Expect {
  Want want;
  std::int64_t value = 0;
};

Expect v(std::int64_t value) { return {Want::Value, value}; }
constexpr Expect not_a_length{Want::NotALength};
constexpr Expect typed_negative{Want::Negative};
constexpr Expect too_big{Want::TooBig};
constexpr Expect bad_fraction{Want::BadFraction};
constexpr Expect decimals{Want::TooManyDecimals};
constexpr Expect over_eleven{Want::OverEleven};
constexpr Expect empty_text{Want::Empty};

// One text with its outcome in each kind of field. The two differ only where the unit of a bare
// number decides, as for "12" or "18 1/2".
struct TypedCase {
  std::string text;
  Expect feet;    // bare numbers are feet
  Expect inches;  // bare numbers are inches
};

// Builds the sentence expected for a refusal. Only NotALength uses the trimmed text, and the
// negative and too-big sentences carry no hint. Value has no sentence and yields an empty string;
// check does not ask for it.
std::string message_for(Want w, const std::string& trimmed, const std::string& hint) {
  switch (w) {
  case Want::Negative: return "A length can't be less than 0.";
  case Want::TooBig: return "Too long to be a length.";
  case Want::BadFraction: return "Fractions are halves to sixteenths: 1/2, 3/4, 5/8, 7/16. " + hint;
  case Want::TooManyDecimals: return "Two decimal places at most. " + hint;
  case Want::OverEleven: return "Inches after the feet go up to 11 (5'12 is 6'0). " + hint;
  case Want::Empty: return "Type a length. " + hint;
  case Want::NotALength: return "Can't read \"" + trimmed + "\". " + hint;
  case Want::Value: break;
  }
  return {};
}

// Runs one text in one mode. A failed ASSERT returns from this function only, so the calling test
// still goes on to its remaining cases.
void check(const std::string& text, const std::string& trimmed, bool bare_inches, Expect e) {
  auto got = Length::parse_typed(text, bare_inches);
  // The member and the free function must agree on the whole result, whether count or message.
  EXPECT_EQ(typed::parse_typed(text, bare_inches), got);
  if (e.want == Want::Value) {
    ASSERT_TRUE(got.has_value()) << text << " (inches " << bare_inches << "): " << got.error();
    EXPECT_EQ(got->v, e.value) << text << " (inches " << bare_inches << ")";
  } else {
    ASSERT_FALSE(got.has_value()) << text << " read as " << got->v;
    EXPECT_EQ(got.error(), message_for(e.want, trimmed, bare_inches ? inch_hint : feet_hint))
        << text << " (inches " << bare_inches << ")";
  }
}

TEST(TypedLength, ReadsJobSiteFormsInBothModes) {
  // 12'6 is 12 * 192 + 6 * 16 = 2'400, however it is spelled. Bare decimals follow the field:
  // "0.97" is 186.24 as feet and 15.52 as inches, giving 186 and 16. "5 1/3" is turned down as a
  // form where bare numbers are feet, but reaches the fraction check where they are inches. The
  // two long numbers straddle the largest whole feet that fit in 64 bits; as inches both still
  // fit.
  const TypedCase cases[] = {
      {"12'6", v(2'400), v(2'400)},
      {"12-6", v(2'400), v(2'400)},
      {"12 6", v(2'400), v(2'400)},
      {"12.5'", v(2'400), v(2'400)},
      {"150\"", v(2'400), v(2'400)},
      {"12 ft 6 in", v(2'400), v(2'400)},
      {"3 FEET 4 INCHES", v(640), v(640)},
      {"12\u2032 6\u2033", v(2'400), v(2'400)},
      {"12\u2019 6\u201D", v(2'400), v(2'400)},
      {"12` 6\u201C", v(2'400), v(2'400)},
      {"12\u00B46", v(2'400), v(2'400)},
      {"12'-6", v(2'400), v(2'400)},
      {"5'6''", v(1'056), v(1'056)},
      {"6''", v(96), v(96)},
      {"6in", v(96), v(96)},
      {"6 Inch", v(96), v(96)},
      {"4 1/2 in", v(72), v(72)},
      {"1 foot", v(192), v(192)},
      {"2.5 ft", v(480), v(480)},
      {"10.25 ft", v(1'968), v(1'968)},
      {"12", v(2'304), v(192)},
      {"18.5", v(3'552), v(296)},
      {".5", v(96), v(8)},
      {"0.97", v(186), v(16)},
      {"3/4", not_a_length, v(12)},
      {"2-1/4", not_a_length, v(36)},
      {"18 1/2", not_a_length, v(296)},
      {"12 6 1/2", v(2'408), v(2'408)},
      {"12\u00A06", v(2'400), v(2'400)},  // a no-break space is a blank too
      {"  12'6\t", v(2'400), v(2'400)},
      {"12 6 5", not_a_length, not_a_length},
      {"1 2 3 4", not_a_length, not_a_length},
      {"2.5 ft 3", not_a_length, not_a_length},
      {"6 - 2", not_a_length, not_a_length},
      {"12 - 6", not_a_length, not_a_length},
      {"abc", not_a_length, not_a_length},
      {"-6", typed_negative, typed_negative},
      {" -12'6", typed_negative, typed_negative},
      {"5'13", over_eleven, over_eleven},
      {"5 1/3", not_a_length, bad_fraction},
      {"12 6 1/3", bad_fraction, bad_fraction},
      {"5.125", decimals, decimals},
      {"1..5", decimals, decimals},
      {"99999999999999999999", too_big, too_big},
      {"48038396025285290.5", v(48038396025285290LL * 192 + 96), v(48038396025285290LL * 16 + 8)},
      {"48038396025285291.5", too_big, v(48038396025285291LL * 16 + 8)},
      {"", empty_text, empty_text},
      {" \t\u3000", empty_text, empty_text},
  };
  for (const auto& c : cases) {
    // The message quotes the text without its outer blanks, so the expected quote is cut with the
    // same trim the reader uses.
    std::string trimmed(text::trim(c.text));
    check(c.text, trimmed, false, c.feet);
    check(c.text, trimmed, true, c.inches);
  }
}

TEST(TypedLength, CantReadQuotesTheTextAsTypedButTrimmed) {
  check("  ABC ", "ABC", false, not_a_length);
  // The leading no-break space is dropped from the quote but the capitals stay, although the
  // reading itself works on lower-cased text.
  check("\u00A0Six Feet?", "Six Feet?", true, not_a_length);
  check("5 1/3", "5 1/3", false, not_a_length);
  check("12 6 5", "12 6 5", true, not_a_length);
  check(" 12\xff ", "12\xff", false, not_a_length);  // ill-formed bytes are quoted as they came
  check("12 FT 6 \u0130N", "12 FT 6 \u0130N", false, not_a_length);  // lower-cases to i and a dot
}

TEST(TypedLength, DecimalFeet) {
  // Called directly, decimal_feet gets none of the cleaning: ".5" is refused here, while
  // parse_typed reads it because a zero is put in front first.
  EXPECT_EQ(typed::decimal_feet("12.5"), Length{2'400});
  EXPECT_EQ(typed::decimal_feet("10.25"), Length{1'968});
  EXPECT_EQ(typed::decimal_feet("0.97"), Length{186});
  EXPECT_EQ(typed::decimal_feet("0.01"), Length{2});  // 1.92 rounds to 2
  EXPECT_EQ(typed::decimal_feet("12"), std::unexpected(parse::ParseError::NotALength));
  EXPECT_EQ(typed::decimal_feet(".5"), std::unexpected(parse::ParseError::NotALength));
  EXPECT_EQ(typed::decimal_feet("1."), std::unexpected(parse::ParseError::NotALength));
  EXPECT_EQ(typed::decimal_feet("1.abc"), std::unexpected(parse::ParseError::TooManyDecimals));
  // 48038396025285291 * 192 is 65 above the largest 64-bit value, so it is the multiplication that
  // overflows, not the reading of the digits.
  EXPECT_EQ(typed::decimal_feet("48038396025285291.0"), std::unexpected(parse::ParseError::TooBig));
  EXPECT_EQ(typed::normal(U'\u2032'), U'\'');
  EXPECT_EQ(typed::normal(U'\u2033'), U'"');
  EXPECT_EQ(typed::normal(U'x'), U'x');
}

// Each word the reader takes, and each of its beginnings, in any case; nothing else, and the
// doubled apostrophe it reads as an inch mark is no word.
TEST(TypedLength, AUnitWordIsBegunByEachOfItsBeginningsOnly) {
  for (const std::string_view word : {"in", "inch", "inches", "ft", "foot", "feet"}) {
    // Starts at one letter because the empty beginning is not accepted; it has its own row among
    // the refused texts below.
    for (std::size_t n = 1; n <= word.size(); ++n) {
      EXPECT_TRUE(typed::unit_word_begun(word.substr(0, n))) << word.substr(0, n);
      std::string upper(word.substr(0, n));
      // Plain letter arithmetic is enough because the words above are all lower-case ASCII.
      for (char& c : upper) c = static_cast<char>(c - 'a' + 'A');
      EXPECT_TRUE(typed::unit_word_begun(upper)) << upper;
    }
    // One letter too many must fail, which shows that the typed letters have to begin a word and
    // not merely contain one.
    EXPECT_FALSE(typed::unit_word_begun(std::string(word) + "s")) << word;
  }
  // "inchs" agrees with "inches" for four letters and then departs, so a match on the first
  // letters alone is not enough.
  for (const char* other : {"", "n", "q", "x", "t", "fe et", "inchs", "yd", "'", "''", "mm"})
    EXPECT_FALSE(typed::unit_word_begun(other)) << other;
  // Ties the two functions together: full words that unit_word_begun accepts must also be read by
  // parse_typed, in mixed case.
  for (const char* read : {"12 ft 6 in", "12 FEET", "8 Foot", "96 Inches", "7 inch"})
    EXPECT_TRUE(typed::parse_typed(read, false)) << read << ": a word begun is one it reads";
}

TEST(TypedLength, ReadsBackEveryWrittenForm) {
  // The fixed seed gives the same lengths on every run, so a failure can be repeated.
  std::mt19937_64 rng(7);
  for (int i = 0; i < 20'000; ++i) {
    // Picks a width of 1 to 63 bits first, so small lengths turn up as often as huge ones; plain
    // 64-bit draws would nearly all be enormous.
    int bits = 1 + static_cast<int>(rng() % 63);
    // Shifting by 64 - bits, which is 1 to 63, keeps the value non-negative and the shift in
    // range: a width of 1 gives 0 or 1, a width of 63 anything up to the maximum.
    Length l{static_cast<std::int64_t>(rng() >> (64 - bits))};
    // Written forms must read the same in both kinds of field, so neither may depend on what a
    // bare number means.
    for (bool bare_inches : {false, true}) {
      ASSERT_EQ(Length::parse_typed(l.fmt_sheet(), bare_inches), l) << l.fmt_sheet();
      ASSERT_EQ(Length::parse_typed(l.fmt(), bare_inches), l) << l.fmt();
    }
  }
}

}  // namespace
}  // namespace units
