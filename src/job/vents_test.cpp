/*
 * Checks the vent size reader, the default vent and the JSON form of a vent row. The tables pair
 * an input with either its expected result or the exact refusal sentence, so a change of wording
 * fails here too.
 */
#include "job/vents.hpp"

#include <gtest/gtest.h>

#include <string>

#include "job/sheet_testing.hpp"

namespace job::details {
namespace {

// Spelled out again instead of shared with the reader, whose own copy is local to its source file.
constexpr std::string_view advice =
    "Type the size in inches, across x long: 4x10, 4 x 12, 2 1/4 x 12.";

// Takes the text as the message quotes it, that is, already trimmed.
std::string cant_read(std::string_view text) {
  return "Can't read \"" + std::string(text) + "\". " + std::string(advice);
}

TEST(DetailsVentSize, AcceptedSizes) {
  struct Case {
    const char* typed;
    const char* text;
    std::int64_t across, long_;
  };
  // Lengths count sixteenths of an inch: 4 is 64, 2 1/4 is 36 and 10.5 is 168. The text column
  // keeps capitals, marks and inner blanks, and loses only the outer white space, which includes
  // the no-break and the ideographic space in the last row.
  const Case cases[] = {
      {"4x10", "4x10", 64, 160},
      {"4 x 12", "4 x 12", 64, 192},
      {"  4 x 10", "4 x 10", 64, 160},
      {"2 1/4 x 12", "2 1/4 x 12", 36, 192},
      {"2-1/4 x 12", "2-1/4 x 12", 36, 192},
      {"4X10", "4X10", 64, 160},
      {"4\u00D710", "4\u00D710", 64, 160},
      {"10.5 x 4", "10.5 x 4", 168, 64},
      {"4in x 10in", "4in x 10in", 64, 160},
      {"4\" x 10\u2033", "4\" x 10\u2033", 64, 160},
      {"4 inches x 10 inch", "4 inches x 10 inch", 64, 160},
      {"\u00A04x10\u3000", "4x10", 64, 160},
  };
  for (const Case& c : cases) {
    auto s = VentSize::parse(c.typed);
    // An assertion, not an expectation, because the lines after it dereference the result.
    ASSERT_TRUE(s.has_value()) << c.typed << ": " << s.error();
    EXPECT_EQ(s->text, c.text);
    EXPECT_EQ(s->across.v, c.across) << c.typed;
    EXPECT_EQ(s->long_.v, c.long_) << c.typed;
  }
}

TEST(DetailsVentSize, RefusedSizes) {
  struct Case {
    const char* typed;
    std::string message;
  };
  // Blank input gets the advice alone, other unreadable input gets the advice after the quoted
  // text, and a zero side gets its own sentence. "4 6" and "1 2 3" would be number groups without
  // a fraction, and "x10" has an empty across side.
  const Case cases[] = {
      {"", std::string(advice)},
      {" \t ", std::string(advice)},
      {"4", cant_read("4")},
      {"4x10x2", cant_read("4x10x2")},
      {"4 ft x 10", cant_read("4 ft x 10")},
      {"1' x 10", cant_read("1' x 10")},
      {"4 x 10 left", cant_read("4 x 10 left")},
      {"4\u2032 x 10", cant_read("4\u2032 x 10")},
      {"4 6 x 10", cant_read("4 6 x 10")},
      {"4 x 1 2 3", cant_read("4 x 1 2 3")},
      {"x10", cant_read("x10")},
      {"-4 x 10", cant_read("-4 x 10")},
      {"abc x 10", cant_read("abc x 10")},
      {" 0 x 10 ", "A vent's size can't be 0."},
      {"4 x 0", "A vent's size can't be 0."},
      // The across side decides first: a zero across beats an unreadable long side.
      {"0 x abc", "A vent's size can't be 0."},
      {"abc x 0", cant_read("abc x 0")},
  };
  for (const Case& c : cases) {
    auto s = VentSize::parse(c.typed);
    ASSERT_FALSE(s.has_value()) << c.typed;
    EXPECT_EQ(s.error(), c.message) << c.typed;
  }
}

// Also pins the count of a default Count at 1, since new_vent sets no number itself.
TEST(DetailsVent, NewVentIsOneFourByTen) {
  const Vent v = Vent::new_vent();
  EXPECT_EQ(v.count.value(), 1);
  EXPECT_EQ(v.size.text, "4x10");
  EXPECT_EQ(v.size.across.v, 64);
  EXPECT_EQ(v.size.long_.v, 160);
}

TEST(DetailsVent, ReadTable) {
  using testing::Case;
  // Where the flag is true, the second text is the JSON written back: fields in declared order,
  // the size trimmed. Where it is false, it is the refusal message. The size "0x4" is split at its
  // x like any other, giving a zero across side, not a hexadecimal number.
  const Case cases[] = {
      {R"({"count": 2, "size": "  4 x 12 "})", R"({"count":2,"size":"4 x 12"})", true},
      {R"({"size": "4x10", "count": 1})", R"({"count":1,"size":"4x10"})", true},
      {R"([3, "4x10"])", R"({"count":3,"size":"4x10"})", true},
      {R"({"count": 1})", "missing field `size`", false},
      {R"({"size": "4x10"})", "missing field `count`", false},
      {R"({"count": 1, "size": "4"})", cant_read("4"), false},
      {R"({"count": 1, "size": ""})", std::string(advice), false},
      {R"({"count": 1, "size": "0x4"})", "A vent's size can't be 0.", false},
      {R"({"count": 1, "size": 4})", "invalid type: integer `4`, expected a string", false},
      {R"({"count": 100, "size": "4x10"})", "a count is a whole number from 1 to 99, not 100",
       false},
      {R"({"count": 1, "size": "4x10", "kind": "floor"})",
       "unknown field `kind`, expected `count` or `size`", false},
      {R"([1])", "invalid length 1, expected struct Vent with 2 elements", false},
  };
  for (const Case& c : cases) testing::run<Vent>(c);
}

}  // namespace
}  // namespace job::details
