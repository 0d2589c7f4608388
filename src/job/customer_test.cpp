/*
 * Checks how customer fields turn into display words, and how north degrees and quarter turns are
 * reduced, refused and worded. Larger groups of cases sit in tables, with the input beside the
 * results it must give. An expected value of none means there is nothing to show. No state passes
 * from one test to the next.
 */
#include "job/customer.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "job/north.hpp"

namespace job {
namespace {

using Opt = std::optional<std::string>;

TEST(CustomerWords, TrimBlankFieldsAndPickTheRightForm) {
  const struct {
    Customer c;
    Opt who, filed, place, first;
    bool empty;
  } cases[] = {
      {{.last_name = "  Smith ", .first_name = " Ann  "},
       "Ann Smith",
       "Smith, Ann",
       {},
       "Ann",
       false},
      {{.last_name = "Smith", .first_name = " \t"}, "Smith", "Smith", {}, {}, false},
      {{.last_name = " ", .first_name = "Ann"}, "Ann", "Ann", {}, "Ann", false},
      {{.name = "  Ann and Bob  "}, "Ann and Bob", "Ann and Bob", {}, {}, false},
      {{.last_name = "", .first_name = " ", .city = "\u3000"}, {}, {}, {}, {}, true},
      {{.city = " Dayton "}, {}, {}, "Dayton", {}, false},
      {{.address = "1 Elm St", .city = "Dayton"}, {}, {}, "1 Elm St, Dayton", {}, false},
  };
  // Blank fields count as missing: a first name of a space and a tab leaves "Smith" alone, with no
  // comma in the filed form.
  for (const auto& k : cases) {
    EXPECT_EQ(Customer::who(k.c), k.who);
    EXPECT_EQ(Customer::filed(k.c), k.filed);
    EXPECT_EQ(Customer::place(k.c), k.place);
    EXPECT_EQ(Customer::first(k.c), k.first);
    EXPECT_EQ(Customer::is_empty(k.c), k.empty);
  }
  EXPECT_EQ(Customer::entry({.entry_code = " 4711 "}), "4711");
  EXPECT_EQ(Customer::entry({.entry_code = "   "}), std::nullopt);
}

TEST(CustomerWords, EqualityIsExact) {
  EXPECT_NE(Customer{.last_name = "Smith"}, Customer{.last_name = " Smith"});
  // An empty last name and an absent one differ, although both give no words.
  EXPECT_NE(Customer{.last_name = ""}, Customer{});
}

// The range is -179 to 180, so half a turn has one form: -180 becomes 180, and 181 becomes 181 -
// 360 = -179.
TEST(NorthOf, BringsAnyDegreesIntoRange) {
  const struct {
    std::int64_t in;
    std::int16_t out;
  } cases[] = {{360, 0},
               {540, 180},
               {-180, 180},
               {-181, 179},
               {181, -179},
               {725, 5},
               {-725, -5},
               {359, -1},
               {0, 0},
               {std::numeric_limits<std::int64_t>::min(), -8},
               {std::numeric_limits<std::int64_t>::max(), 7}};
  // The 64-bit limits must be reduced before narrowing to 16 bits.
  for (const auto& c : cases) EXPECT_EQ(North::of(c.in).degrees, c.out) << c.in;
}

TEST(NorthWords, FixedAndSidedSentences) {
  EXPECT_EQ(North::words({0}), "North is up");
  EXPECT_EQ(North::words({180}), "North is down");
  EXPECT_EQ(North::words({-90}), "North 90 deg left of up");
  EXPECT_EQ(North::words({-179}), "North 179 deg left of up");
  EXPECT_EQ(North::words({1}), "North 1 deg right of up");
}

TEST(NorthAndTurn, ReadingRules) {
  EXPECT_FALSE(North::refusal(180));
  EXPECT_FALSE(North::refusal(-179));
  EXPECT_EQ(North::refusal(-180), "north must be whole degrees from -179 to 180, not -180");
  EXPECT_EQ(North::refusal(181), "north must be whole degrees from -179 to 180, not 181");
  // Turns count quarters: 270 / 90 = 3. A full 360 is refused, not wrapped to 0.
  EXPECT_EQ(Turn::from_degrees(270), Turn{3});
  EXPECT_EQ(Turn::from_degrees(270)->degrees(), 270);
  EXPECT_FALSE(Turn::from_degrees(360));
  EXPECT_FALSE(Turn::from_degrees(45));
}

}  // namespace
}  // namespace job
