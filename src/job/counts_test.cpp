/*
 * Pins down the limits of a count, the sum that feeds it, and the JSON and text forms of a named
 * count. The JSON cases sit in tables that pair an input with either its accepted result or the
 * exact error message, so rewording a message means changing its row too.
 */
#include "job/counts.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "job/sheet_testing.hpp"

namespace job::details {
namespace {

using testing::compact;
using testing::read;

TEST(DetailsCount, OfCapsAt99AndZeroIsNone) {
  EXPECT_FALSE(Count::of(0).has_value());
  EXPECT_EQ(Count::of(1)->value(), 1);
  EXPECT_EQ(Count::of(99)->value(), 99);
  EXPECT_EQ(Count::of(100)->value(), 99);
  EXPECT_EQ(Count::of(std::numeric_limits<std::uint32_t>::max())->value(), 99);
  EXPECT_EQ(number(std::nullopt), 0u);
  EXPECT_EQ(number(Count::of(7)), 7u);
  // Plain unsigned addition would wrap here and give 4.
  EXPECT_EQ(saturating_sum(std::numeric_limits<std::uint32_t>::max(), 5),
            std::numeric_limits<std::uint32_t>::max());
}

TEST(DetailsCount, ReadTable) {
  struct Case {
    const char* text;
    // Zero is free to mark a refusal because a count that was read is never 0.
    int value;  // 0: refused
    const char* message;
  };
  // The messages come from two stages. Whole numbers that fit a signed 64-bit integer reach the
  // range check and get the count's own sentence; the rest fail earlier in the JSON reader. So 3.0
  // is refused as floating point although its value is whole, and 18446744073709551615 is refused
  // for its size before any range check.
  const Case cases[] = {
      {"1", 1, ""},
      {"99", 99, ""},
      {"0", 0, "a count is a whole number from 1 to 99, not 0"},
      {"100", 0, "a count is a whole number from 1 to 99, not 100"},
      {"-1", 0, "a count is a whole number from 1 to 99, not -1"},
      {"-2", 0, "a count is a whole number from 1 to 99, not -2"},
      {"3.0", 0, "invalid type: floating point `3.0`, expected i64"},
      {"2.5", 0, "invalid type: floating point `2.5`, expected i64"},
      {"\"3\"", 0, "invalid type: string \"3\", expected i64"},
      {"null", 0, "invalid type: null, expected i64"},
      {"true", 0, "invalid type: boolean `true`, expected i64"},
      {"18446744073709551615", 0, "invalid value: integer `18446744073709551615`, expected i64"},
  };
  for (const Case& c : cases) {
    auto r = read<Count>(c.text);
    if (c.value != 0) {
      // ASSERT leaves the test at once on failure, so the lines below never dereference a missing
      // result.
      ASSERT_TRUE(r.has_value()) << c.text;
      EXPECT_EQ(r->value(), c.value);
      // Writing the count back must give the very text that was read.
      EXPECT_EQ(compact(*r), c.text);
    } else {
      ASSERT_FALSE(r.has_value()) << c.text;
      EXPECT_EQ(r.error().message, c.message) << c.text;
    }
  }
}

TEST(DetailsNamed, ReadTable) {
  using testing::Case;
  // Rows ending in true give the JSON written back, the others the error message. An empty name is
  // left out on writing, while blanks around a name survive. A name may be missing but not null,
  // and the array form needs both values.
  const Case cases[] = {
      {R"({"count": 2})", R"({"count":2})", true},
      {R"({"name": "", "count": 2})", R"({"count":2})", true},
      {R"({"name": " Freezer ", "count": 1})", R"({"name":" Freezer ","count":1})", true},
      {R"(["Freezer", 3])", R"({"name":"Freezer","count":3})", true},
      {R"({"name": "Freezer"})", "missing field `count`", false},
      {R"({"name": null, "count": 1})", "invalid type: null, expected a string", false},
      {R"({"name": "a", "count": 1, "size": 2})",
       "unknown field `size`, expected `name` or `count`", false},
      {R"({"count": 0})", "a count is a whole number from 1 to 99, not 0", false},
      {R"(["Freezer"])", "invalid length 1, expected struct Named with 2 elements", false},
      {R"("Freezer")", "invalid type: string \"Freezer\", expected struct Named", false},
  };
  for (const Case& c : cases) testing::run<Named>(c);
}

// Trimming touches only the ends, so the blank inside "Chest freezer" stays.
TEST(DetailsNamed, WordTrimsTheNameAndFallsBackToOther) {
  EXPECT_EQ((Named{"Freezer", *Count::of(2)}.word()), "2 Freezer");
  EXPECT_EQ((Named{" Chest freezer  ", *Count::of(1)}.word()), "1 Chest freezer");
  EXPECT_EQ((Named{"", *Count::of(3)}.word()), "3 Other");
  // Unicode white space (no-break space, ideographic space) trims too.
  EXPECT_EQ((Named{"\u00A0\u3000", *Count::of(3)}.word()), "3 Other");
}

}  // namespace
}  // namespace job::details
