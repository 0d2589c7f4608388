// The readers of the panels' typed value fields: north's degrees with their trailing signs and
// words and the 64-bit edge, and the rows that keep their text as typed.
#include "grimsell/panels/parsers.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace grimsell {
namespace {

constexpr std::string_view parsers_no_degrees = "Type whole degrees, like 20 or -15.";

TEST(Degrees, ReadWholeDegreesIntoNorthsRangeWithTheirCanonicalText) {
  struct Case {
    std::string_view typed;
    int degrees;
    std::string_view text;
  };
  const Case cases[] = {
      {"370", 10, "10"},
      {"-180", 180, "180"},
      {"181", -179, "-179"},
      {"360", 0, "0"},
      {"+5", 5, "5"},
      {"-0", 0, "0"},
      {"-15", -15, "-15"},
      {"-725", -5, "-5"},
      {"20\u00B0", 20, "20"},
      {"20 \u00B0", 20, "20"},
      {" 20 deg ", 20, "20"},
      {"20deg\u00B0", 20, "20"},
      {"20 deg \u00B0 \u00B0", 20, "20"},
      {"20degdeg", 20, "20"},
      {"9223372036854775807", 7, "7"},
      {"-9223372036854775808", -8, "-8"},
      {"00045", 45, "45"},
  };
  for (const Case& c : cases) {
    const auto read = openings::degrees(c.typed);
    ASSERT_TRUE(read.has_value()) << c.typed << ": " << read.error();
    EXPECT_EQ(read->value.degrees, c.degrees) << c.typed;
    EXPECT_EQ(read->text, c.text) << c.typed;
  }
}

TEST(Degrees, RefuseAnythingButASignedWholeNumberWithOneSentence) {
  const std::string_view refused[] = {
      "",
      "   ",
      "+",
      "-",
      "\u00B0",
      "deg",
      "1.5",
      "- 5",
      "+-5",
      "--5",
      "20\u00B0deg",
      "20 DEG",
      "20 Deg",
      "twenty",
      "20x",
      "0x14",
      "1e3",
      "12345678901234567890",  // twenty digits, past the 64-bit range
      "-9223372036854775809",  // one past the most negative
      "20\u00BA",              // the ordinal sign, not the degree sign
      "20\u00B0\t\u00B0",      // only spaces go between the signs
  };
  for (const std::string_view text : refused) {
    const auto read = openings::degrees(text);
    ASSERT_FALSE(read.has_value()) << text;
    EXPECT_EQ(read.error(), parsers_no_degrees) << text;
  }
}

TEST(WordsRows, TrimNeverRefuseAndKeepTheirTextAsTheCanonicalOne) {
  EXPECT_EQ(openings::words("  oak strip  ")->value, "oak strip");
  EXPECT_EQ(openings::words("  oak strip  ")->text, "oak strip");
  EXPECT_EQ(openings::words(" \t ")->value, std::nullopt);
  EXPECT_EQ(openings::words(" \t ")->text, "");
  EXPECT_EQ(field::plain_words(" \t ")->value, "");
  EXPECT_EQ(field::plain_words(" Acme Quotes ")->text, "Acme Quotes");

  EXPECT_EQ(openings::thickness("   ")->value, std::nullopt);
  const auto thick = openings::thickness("  3/4  ");
  ASSERT_TRUE(thick.has_value()) << thick.error();
  ASSERT_TRUE(thick->value.has_value());
  EXPECT_EQ(thick->text, "3/4");
  EXPECT_EQ(thick->value->text, "3/4");
  const auto too_thick = openings::thickness("7");
  ASSERT_FALSE(too_thick.has_value());
  EXPECT_EQ(too_thick.error(), job::Thick::parse("7").error());

  EXPECT_EQ(furnish::name("  Sofa ")->text, "Sofa");
  EXPECT_EQ(furnish::name("   ").error(), "Type what it is: Sofa, Piano.");
  EXPECT_EQ(furnish::size(" 6 ")->text, "6");
  EXPECT_EQ(furnish::size("0").error(), "A piece of furniture can't be 0 wide or deep.");
  EXPECT_EQ(furnish::size("101").error(), "A piece of furniture is at most 100'0 wide or deep.");
  EXPECT_EQ(noted::vent_size(" 4x10 ")->text, "4x10");
  EXPECT_FALSE(noted::vent_size("big").has_value());

  // The window's lengths read a bare number in feet and show the sheet form.
  EXPECT_EQ(openings::window_length("3")->text, "3'0");
  EXPECT_EQ(openings::window_length("36\"")->text, "3'0");
  EXPECT_EQ(furnish::from_wall("2'6")->value, units::Length{480});
}

}  // namespace
}  // namespace grimsell
