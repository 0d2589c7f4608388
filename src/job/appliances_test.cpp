/*
 * Checks the appliance and fixture records from both ends. The first tests build records in code
 * and compare totals, word lists and emptiness. The read tables give JSON text to the shared
 * `run`: a row marked true holds the JSON expected back, one marked false the error sentence.
 */
#include "job/appliances.hpp"

#include <gtest/gtest.h>

#include <string>

#include "job/sheet_testing.hpp"

namespace job::details {
namespace {

// Dereferences without a check, so v has to be a number `Count::of` accepts; the read table's
// error gives 1 to 99.
Count n(std::uint32_t v) { return *Count::of(v); }

TEST(DetailsAppliances, TotalAndWordsInTableOrderThenOthers) {
  Appliances a;
  a.washer = n(1);
  a.oven = n(2);
  a.dishwasher = true;
  // A name of blanks is worded as "Other", and its 3 still joins the total: 2 + 1 + 1 + 3 = 7.
  a.other = {Named{"Freezer", n(1)}, Named{"  ", n(3)}};
  EXPECT_EQ(a.total(), 7u);
  EXPECT_EQ(a.words(), "2 Oven (range), 1 Washer, 1 Freezer, 3 Other");

  Fixtures f;
  // Set in reverse to show that the words follow the fixed order, not the order of assignment.
  f.floor_drain = n(1);
  f.toilet = n(2);
  EXPECT_EQ(f.words(), "2 Toilet, 1 Floor drain");
  f.other = {Named{"", n(3)}};
  EXPECT_EQ(f.total(), 6u);
}

TEST(DetailsAppliances, DishwasherAloneIsNeitherCountedNorListed) {
  Appliances a;
  a.dishwasher = true;
  EXPECT_EQ(a.total(), 0u);
  EXPECT_FALSE(a.words().has_value());
  // The mark is left out of the total and the words, yet it alone keeps the record from being
  // empty.
  EXPECT_FALSE(a.holds_nothing());
  EXPECT_EQ(json::write_compact(json::to_value(a)), R"({"dishwasher":true})");
  EXPECT_TRUE(Appliances{}.holds_nothing());
  EXPECT_FALSE(Fixtures{}.words().has_value());
}

TEST(DetailsAppliances, LargestTotalIsThePlainSum) {
  Appliances a;
  a.oven = a.refrigerator = a.washer = a.dryer = n(99);
  for (int i = 0; i < 50; ++i) a.other.push_back(Named{"x", n(99)});
  // 54 entries of 99 make 5,346: the limit of 99 binds one count, not the sum.
  EXPECT_EQ(a.total(), 54u * 99u);
}

using testing::Case;
using testing::run;

TEST(DetailsAppliances, ReadTable) {
  // An array fills the fields by position, so in "[1, null, null, 2, true]" the 2 is the dryer.
  // Null clears a count but is refused for `dishwasher` and `other`.
  const Case cases[] = {
      {"{}", "{}", true},
      {R"({"oven": null, "washer": 2})", R"({"washer":2})", true},
      {R"({"dishwasher": false})", "{}", true},
      {R"({"other": [{"count": 3}], "dryer": 1})", R"({"dryer":1,"other":[{"count":3}]})", true},
      {"[]", "{}", true},
      {"[1, null, null, 2, true]", R"({"oven":1,"dryer":2,"dishwasher":true})", true},
      {R"({"dishwasher": null})", "invalid type: null, expected a boolean", false},
      {R"({"other": {"count": 1}})", "invalid type: map, expected a sequence", false},
      {R"({"other": null})", "invalid type: null, expected a sequence", false},
      {R"({"freezer": 1})",
       "unknown field `freezer`, expected one of `oven`, `refrigerator`, `washer`, `dryer`, "
       "`dishwasher`, `other`",
       false},
      {R"({"oven": 0})", "a count is a whole number from 1 to 99, not 0", false},
      {R"({"oven": 2.0})", "invalid type: floating point `2.0`, expected i64", false},
      {"true", "invalid type: boolean `true`, expected struct Appliances", false},
  };
  for (const Case& c : cases) run<Appliances>(c, testing::Reread::yes);
}

TEST(DetailsFixtures, ReadTable) {
  // An `other` entry may lack its name, but not its count.
  const Case cases[] = {
      {R"({"floor_drain": 1, "toilet": 2})", R"({"toilet":2,"floor_drain":1})", true},
      {R"({"pedestal_sink": null, "laundry_tub": 1})", R"({"laundry_tub":1})", true},
      {R"({"dishwasher": true})",
       "unknown field `dishwasher`, expected one of `toilet`, `pedestal_sink`, `laundry_tub`, "
       "`floor_drain`, `other`",
       false},
      {R"({"other": [{"name": "Bidet"}]})", "missing field `count`", false},
  };
  for (const Case& c : cases) run<Fixtures>(c, testing::Reread::yes);
}

}  // namespace
}  // namespace job::details
