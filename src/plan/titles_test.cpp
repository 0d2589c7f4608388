/*
 * Checks the title and name texts against literal strings, mostly through tables whose rows run in
 * one loop and print their input when they fail. job_of builds the small jobs for the title tests,
 * while the room tests fill in their rooms by hand. The number tests also take 64-bit limits,
 * where rounding or negating could overflow.
 */
#include "plan/titles.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using plan::JobTitle;

// Without `last` the job has no customer at all; with a blank `last` it has a customer whose name
// is blank. The tests use both, since name_and_area gives up at a different step for each.
job::Job job_of(std::string case_name, std::optional<std::string> last, bool by_last = false,
                std::optional<std::uint32_t> day = std::nullopt) {
  job::Job j;
  j.case_ = std::move(case_name);
  if (last) {
    job::Customer c;
    c.last_name = std::move(last);
    j.customer = c;
  }
  j.named_by_last_name = by_last;
  j.day_number = day;
  return j;
}

// The ill-formed case is written as two adjacent literals because a hex escape takes in every hex
// digit after it, and "a" and "b" are hex digits.
TEST(AreaTitle, CapitalsShortLetterTagsAndOtherwiseTheFirstCharacter) {
  const struct {
    const char* tag;
    const char* title;
  } cases[] = {
      {"ne", "NE"},
      {"den", "DEN"},
      {"attic", "Attic"},
      {"main-floor", "Main floor"},
      {"2nd_floor", "2nd floor"},
      {"\u00E9-room", "\u00C9 room"},
      {"\u00DFen", "SSen"},                // full mapping: one character may become two
      {"\u00E9t\u00E9", "\u00C9t\u00E9"},  // short but not ASCII letters
      {"a-b", "A b"},                      // a space is not a letter
      {"", ""},
      {"\xFF"
       "ab",
       "\xFF"
       "ab"},  // an ill-formed first byte stays as it is
  };
  for (const auto& c : cases) EXPECT_EQ(plan::area_title(c.tag), c.title) << c.tag;
}

TEST(CaseTitle, DateMonthFirstAndAreaTitledOrTheCaseUnchanged) {
  EXPECT_EQ(plan::case_title("2026-10-02_main-floor"), "10-02-2026 \u00B7 Main floor");
  EXPECT_EQ(plan::case_title("kitchen"), "kitchen");
  // The second underscore belongs to the area and turns into a space; that space keeps "a b" from
  // being treated as a short all-letter tag.
  EXPECT_EQ(plan::case_title("2026-10-02_a_b"), "10-02-2026 \u00B7 A b");
}

TEST(AreaBeside, DropsTheWordsOfTheName) {
  const struct {
    const char* name;
    const char* tag;
    // Empty when no area words are left, whether the tag only repeated the name or had no words to
    // begin with.
    std::optional<std::string> area;
  } cases[] = {
      {"Smith", "smith-kitchen", "kitchen"},
      {"Smith", "main-floor", "main-floor"},
      {"Smith", "smith", std::nullopt},
      {"Mary Smith", "2nd-floor-smith", "2nd-floor"},
      {"Smith", "main_floor", "main_floor"},    // nothing dropped: separators kept as written
      {"\u00C9mile", "\u00E9mile-den", "den"},  // compared by lower-case forms, any script
      {"Smith", "", std::nullopt},
      {"Smith", "\xFFsmith-den", "den"},  // an ill-formed byte only separates words
  };
  for (const auto& c : cases) EXPECT_EQ(plan::area_beside(c.name, c.tag), c.area) << c.tag;
}

// Take the first row: the date part becomes "10-02-2026", area_beside drops "smith" from
// "smith-kitchen", and area_title makes "Kitchen". Without a customer there is nothing to drop
// against, so the second row keeps "Smith kitchen" and the date moves into the title. Beside
// "Smith", the undated "kitchen" stays lower-case because only the area part of a split case is
// capitalised. "MAIN" comes from the rule for tags of up to four letters.
TEST(JobTitle, FollowsTheNamingOfTheJob) {
  const struct {
    job::Job job;
    JobTitle title;
  } cases[] = {
      {job_of("2026-10-02_smith-kitchen", "Smith"), {"Smith \u00B7 Kitchen", "10-02-2026"}},
      {job_of("2026-10-02_smith-kitchen", std::nullopt),
       {"10-02-2026 \u00B7 Smith kitchen", std::nullopt}},
      {job_of("2026-10-02_smith-kitchen", "Smith", true, 2),
       {"Smith (2) \u00B7 10-02-2026", std::nullopt}},
      {job_of("2026-10-02_smith", "Smith"), {"Smith", "10-02-2026"}},
      {job_of("kitchen", "Smith"), {"Smith \u00B7 kitchen", std::nullopt}},
      {job_of("kitchen", std::nullopt, true), {"kitchen", std::nullopt}},
      {job_of("kitchen", std::nullopt, false), {"kitchen", std::nullopt}},
      {job_of("2026-10-02_smith", std::nullopt, true, 3), {"10-02-2026 (3)", std::nullopt}},
      {job_of("2026-10-02_smith", std::nullopt, true), {"10-02-2026", std::nullopt}},
      {job_of("kitchen", "Smith", true), {"Smith", std::nullopt}},
      {job_of("kitchen", "Smith", true, 4), {"Smith (4)", std::nullopt}},
      // A day number counts only for a job named by last name.
      {job_of("2026-10-02_smith", "Smith", false, 4), {"Smith", "10-02-2026"}},
      // A blank last name is no name.
      {job_of("2026-10-02_main", "   "), {"10-02-2026 \u00B7 MAIN", std::nullopt}},
  };
  for (const auto& c : cases) EXPECT_EQ(plan::job_title(c.job), c.title) << c.job.case_;
}

TEST(NameAndArea, NoneForABlankLastName) {
  EXPECT_EQ(plan::name_and_area(job_of("2026-10-02_x", " \t")), std::nullopt);
  EXPECT_EQ(plan::name_and_area(job_of("2026-10-02_x", std::nullopt)), std::nullopt);
  // The name comes back trimmed and the one-letter area in capitals. The brackets around the
  // expected value are needed because the macro would otherwise split its arguments at the comma
  // inside the braces.
  EXPECT_EQ(plan::name_and_area(job_of("2026-10-02_x", " Smith ")), (plan::NameArea{"Smith", "X"}));
}

TEST(CustomerLine, JoinsTheGivenPartsTrimmed) {
  job::Job j = job_of("k", std::nullopt);
  EXPECT_EQ(plan::customer_line(j), std::nullopt);
  j.customer = job::Customer{};
  // A customer with no field filled in gives no line, the same as no customer.
  EXPECT_EQ(plan::customer_line(j), std::nullopt);
  // The city is set first but expected last below, which shows that the order of the parts is
  // fixed and not the order of filling in.
  j.customer->city = "  Ely  ";
  EXPECT_EQ(plan::customer_line(j), "Ely");
  j.customer->first_name = "Mary";
  j.customer->last_name = "Smith";
  j.customer->address = " 1 Elm St";
  EXPECT_EQ(plan::customer_line(j), "Mary Smith \u00B7 1 Elm St \u00B7 Ely");
}

TEST(NamesWord, NamesUpToThreeAndCountsMore) {
  EXPECT_EQ(plan::names_word({}), "rooms");
  EXPECT_EQ(plan::names_word({"A"}), "A");
  EXPECT_EQ(plan::names_word({"A", "B"}), "A and B");
  EXPECT_EQ(plan::names_word({"A", "B", "C"}), "A, B and C");
  // Past three names only the count is shown, and none of the names.
  EXPECT_EQ(plan::names_word({"A", "B", "C", "D", "E"}), "5 rooms");
}

// The rows step down the order of choice: a typed name, trimmed; then an id holding a capital
// letter; then the stored name.
TEST(RoomName, TypedNameElseCapitalIdElseName) {
  const struct {
    std::optional<std::string> id;
    std::optional<std::string> named;
    const char* shown;
  } cases[] = {
      {"B2", " Den ", "Den"},
      {"B2", "   ", "B2"},
      {"b2", std::nullopt, "Kitchen"},
      {"\u00C9t", std::nullopt, "\u00C9t"},  // a Unicode capital counts
      {"\u24C02", std::nullopt, "Kitchen"},  // a circled capital is not a letter
      {"\u2163", std::nullopt, "Kitchen"},   // nor is a Roman numeral
      {"2", std::nullopt, "Kitchen"},
      {std::nullopt, std::nullopt, "Kitchen"},
  };
  for (const auto& c : cases) {
    job::Room r;
    r.id = c.id;
    // The same in every row, so an expected "Kitchen" means that both the typed name and the id
    // were passed over.
    r.name = "Kitchen";
    r.named = c.named;
    EXPECT_EQ(plan::room_name(r), c.shown);
  }
}

// The same job is changed partway through: giving the room a capital in its id swaps the name it
// is shown by, which frees "Kitchen" and takes "K1".
TEST(NameShown, ExactNamesOfMeasuredDrawnAndMergedRooms) {
  job::Job j;
  job::Section s;
  job::Room r;
  r.name = "Kitchen";
  r.id = "k1";
  s.rooms.push_back(r);
  j.sections.push_back(s);
  job::DrawnRoom d;
  d.name = "Den";
  j.drawn = std::vector<job::DrawnRoom>{d};
  job::Merge m;
  m.name = "Great room";
  j.merges = std::vector<job::Merge>{m};
  EXPECT_TRUE(plan::name_shown(j, "Kitchen"));
  EXPECT_TRUE(plan::name_shown(j, "Den"));
  EXPECT_TRUE(plan::name_shown(j, "Great room"));
  // Letter case matters here, unlike in area_beside.
  EXPECT_FALSE(plan::name_shown(j, "kitchen"));
  // An id without a capital is not shown, so it doesn't count as a name in use.
  EXPECT_FALSE(plan::name_shown(j, "k1"));
  j.sections[0].rooms[0].id = "K1";  // now shown by its id
  EXPECT_TRUE(plan::name_shown(j, "K1"));
  EXPECT_FALSE(plan::name_shown(j, "Kitchen"));
}

TEST(SfText, HundredthsZeroPadded) {
  EXPECT_EQ(plan::sf_text(1205), "12.05 SF");
  EXPECT_EQ(plan::sf_text(5), "0.05 SF");
  EXPECT_EQ(plan::sf_text(0), "0.00 SF");
  EXPECT_EQ(plan::sf_text(12345), "123.45 SF");
  // The sign must survive although the whole part is zero.
  EXPECT_EQ(plan::sf_text(-5), "-0.05 SF");
  // This value has no positive counterpart in 64 bits, so the text can't be made by simply
  // negating it first.
  EXPECT_EQ(plan::sf_text(std::numeric_limits<std::int64_t>::min()), "-92233720368547758.08 SF");
}

// Lengths are in sixteenths of an inch and halves round away from zero: 200 is 12.5 inches, which
// becomes 13 and reads "1'1", and -200 mirrors it. 183 is just under 11.5 and stays at 11 inches,
// while 184 reaches it and becomes a full foot.
TEST(FtIn, NearestInchSheetFromAFootDisplayBelow) {
  const struct {
    std::int64_t v;
    const char* text;
  } cases[] = {
      {7, "0'0"},   {-7, "0'0"},   {8, "1\""},   {-8, "-1\""},   {200, "1'1"},
      {192, "1'0"}, {183, "11\""}, {184, "1'0"}, {-200, "-1'1"}, {0, "0'0"},
  };
  for (const auto& c : cases) EXPECT_EQ(plan::ft_in(units::Length{c.v}), c.text) << c.v;
  // Saturates instead of overflowing at the limits: 2^63 - 16 sixteenths either way.
  EXPECT_EQ(plan::ft_in(units::Length{std::numeric_limits<std::int64_t>::max()}),
            "48038396025285290'7");
  // The lowest value is itself a whole number of inches, yet it is expected to stop at the same
  // size as the upper limit: 2^59 - 1 inches, or 48038396025285290 feet and 7 inches.
  EXPECT_EQ(plan::ft_in(units::Length{std::numeric_limits<std::int64_t>::min()}),
            "-48038396025285290'7");
}

TEST(RefIds, FlattenedInOrderThroughStepsByTheirInnerReference) {
  // The inner list checks that nested references are flattened in place, with no level of their
  // own in the result.
  const job::Ref list = job::Ref::List{job::Ref("a"), job::Ref::List{job::Ref("b"), job::Ref("c")}};
  EXPECT_EQ(plan::ref_ids(list), (std::vector<std::string>{"a", "b", "c"}));
  // Only the mark that the step starts from is listed; its direction and distance add no id.
  EXPECT_EQ(plan::ref_ids(job::through(job::Ref("m"), job::Toward::up, "4\"")),
            (std::vector<std::string>{"m"}));
  EXPECT_EQ(plan::ref_ids(job::Ref("x")), (std::vector<std::string>{"x"}));
}

}  // namespace
