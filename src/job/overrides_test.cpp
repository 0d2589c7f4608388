/*
 * Checks the reading of signed lengths, the JSON forms of Override and OriginId, and the rule that
 * picks the override of a mark. The override tests work on the sections from `two_sections`, whose
 * repeated ids show which section and which mark a change reaches. Where it applies, `override_of`
 * is asked for the same mark, so the two functions are held to the same answer. The last test does
 * the same through a whole Job.
 */
#include "job/overrides.hpp"

#include <gtest/gtest.h>

#include "job/job.hpp"
#include "job/sheet_testing.hpp"

namespace job {
namespace {

using testing::read;
using testing::refusal;
using testing::rewritten;
using units::parse::ParseError;

// Lengths count sixteenths of an inch, so 3'4 is 40 * 16 = 640. One minus is taken at the start,
// with white space allowed before and after it, the no-break space included. A second minus, or
// one further in, is refused as negative, and a minus with nothing after it counts as empty.
TEST(ParseSigned, ReadsALeadingMinus) {
  struct Case {
    std::string_view text;
    std::expected<units::Length, ParseError> result;
  };
  const Case cases[] = {
      {"3'4", units::Length{640}},
      {"-3'4", units::Length{-640}},
      {"  -3'4", units::Length{-640}},
      {"- 3'4", units::Length{-640}},
      {"\u00a0-0'8", units::Length{-128}},
      {"-0'0", units::Length{0}},
      {"3'-4", std::unexpected(ParseError::Negative)},
      {"--3'4", std::unexpected(ParseError::Negative)},
      {"-", std::unexpected(ParseError::Empty)},
      {"", std::unexpected(ParseError::Empty)},
      {"   ", std::unexpected(ParseError::Empty)},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_signed(c.text), c.result) << c.text;
}

// The value is kept as plain text when read, so "not a length" passes here; it is judged when the
// override is applied.
TEST(Override, ReadsThreeStringsAndWritesThemBack) {
  EXPECT_EQ(rewritten<Override>(R"({"value": "not a length", "mark": "m", "section": "S"})"),
            R"({"section":"S","mark":"m","value":"not a length"})");
  EXPECT_EQ(rewritten<Override>(R"(["S", "m", "4' 2"])"),
            R"({"section":"S","mark":"m","value":"4' 2"})");
  EXPECT_EQ(rewritten<OriginId>(R"(["S", "A"])"), R"({"section":"S","origin":"A"})");
}

// None of the three strings may be left out or null, in the object form or in the array form, and
// extra keys or values are refused too.
TEST(Override, Refusals) {
  const testing::Refusal cases[] = {
      {R"({"section": "S", "mark": "m"})", "missing field `value`"},
      {R"({"section": "S", "mark": "m", "value": null})", "invalid type: null, expected a string"},
      {R"(["S", "m"])", "invalid length 2, expected struct Override with 3 elements"},
      {R"(["S", "m", "1'0", "x"])", "invalid length 4, expected fewer elements in array"},
      {R"({"section": "S", "mark": "m", "value": "1'0", "why": ""})",
       "unknown field `why`, expected one of `section`, `mark`, `value`"},
      {R"("S")", "invalid type: string \"S\", expected struct Override"},
  };
  for (const testing::Refusal& c : cases) EXPECT_EQ(refusal<Override>(c.text), c.message) << c.text;
  EXPECT_EQ(refusal<OriginId>(R"(["S"])"),
            "invalid length 1, expected struct OriginId with 2 elements");
  EXPECT_EQ(refusal<OriginId>(R"({"section": "S", "start": "A"})"),
            "unknown field `start`, expected `section` or `origin`");
  EXPECT_EQ(refusal<OriginId>("7"), "invalid type: integer `7`, expected struct OriginId");
}

// Two sections with the same id "S", each with a mark "m"; the second also has "n".
std::vector<Section> two_sections() {
  std::expected<std::vector<Section>, json::Error> s = read<std::vector<Section>>(R"([
    {"id": "S", "origins": [], "rooms": [],
     "marks": [{"id": "m", "value": "1'0", "origin": "A", "axis": "x"}]},
    {"id": "S", "origins": [], "rooms": [],
     "marks": [{"id": "m", "value": "2'0", "origin": "A", "axis": "x"},
               {"id": "n", "value": "3'0", "origin": "A", "axis": "y"}]}])");
  EXPECT_TRUE(s.has_value());
  // `EXPECT_TRUE` notes a failure and goes on, so a failed read must not be dereferenced; an empty
  // list is returned instead.
  return s ? *s : std::vector<Section>{};
}

TEST(WithOverrides, TheFirstOverrideOfAMarkCountsWhenItReads) {
  struct Case {
    std::vector<Override> overrides;
    // An empty text means that no override applies and each section keeps its own measured value.
    std::string_view m_value;  // in both sections
    std::optional<std::string_view> m_override;
  };
  // The second case is the telling one: "four" doesn't read as a length, and the good "4'3" after
  // it is not tried, so the marks stay as measured. The fourth shows that ids must match exactly,
  // as "s", "m " and "M" all miss.
  const Case cases[] = {
      {{{"S", "m", "4'2"}, {"S", "m", "4'3"}}, "4'2", "4'2"},
      {{{"S", "m", "four"}, {"S", "m", "4'3"}}, "", std::nullopt},
      {{{"S", "m", "4' 2"}}, "4' 2", "4' 2"},
      {{{"s", "m", "4'2"}, {"S", "m ", "4'2"}, {"S", "M", "4'2"}}, "", std::nullopt},
      {{{"T", "m", "4'2"}}, "", std::nullopt},
  };
  const std::vector<Section> sections = two_sections();
  for (const Case& c : cases) {
    std::optional<std::vector<Override>> overrides = c.overrides;
    std::vector<Section> done = with_overrides(sections, overrides);
    // The measured values differ, 1'0 in the first section and 2'0 in the second, so an unchanged
    // mark also shows that the sections were not mixed up.
    EXPECT_EQ(done[0].marks[0].value, c.m_value.empty() ? "1'0" : c.m_value);
    EXPECT_EQ(done[1].marks[0].value, c.m_value.empty() ? "2'0" : c.m_value);
    EXPECT_EQ(done[1].marks[1].value, "3'0");
    EXPECT_EQ(override_of(overrides, "S", "m"), c.m_override);
  }
  EXPECT_EQ(sections, two_sections());  // the input is never changed
}

// The first section "S" has no mark "n", and the search must not stop there: the override still
// reaches the second.
TEST(WithOverrides, AMarkOnlyInTheSecondSameIdSectionTakesItsOverride) {
  std::optional<std::vector<Override>> overrides = std::vector<Override>{{"S", "n", "5'0"}};
  std::vector<Section> done = with_overrides(two_sections(), overrides);
  EXPECT_EQ(done[1].marks[1].value, "5'0");
  EXPECT_EQ(override_of(overrides, "S", "n"), "5'0");
}

// An absent list and an empty one must act alike.
TEST(WithOverrides, NoOverridesGiveAnEqualCopy) {
  EXPECT_EQ(with_overrides(two_sections(), std::nullopt), two_sections());
  EXPECT_EQ(with_overrides(two_sections(), std::vector<Override>{}), two_sections());
  EXPECT_EQ(override_of(std::nullopt, "S", "m"), std::nullopt);
}

TEST(WithOverrides, TheJobGivesAWholeCopyWithOnlyTheMarksChanged) {
  Job job;
  job.case_ = "c";
  job.sections = two_sections();
  job.notes = std::vector<std::string>{"note"};
  job.placement = Placement{OriginId{"S", "A"}, {}, {}, {}};
  job.overrides = std::vector<Override>{{"S", "n", "5'0"}};
  // Kept to compare with afterwards, since the call below must leave `job` as it was.
  const Job original = job;

  const Job done = job.with_overrides();
  EXPECT_EQ(job, original);  // the job itself is never changed
  EXPECT_EQ(done.sections[1].marks[1].value, "5'0");
  // Starting from a full copy and changing one value makes the comparison cover the other fields
  // as well.
  Job expected = original;
  expected.sections[1].marks[1].value = "5'0";
  EXPECT_EQ(done, expected);  // every other field is copied as it is, the overrides included

  // With the overrides gone, the result must equal the job itself.
  job.overrides.reset();
  EXPECT_EQ(job.with_overrides(), job);
}

}  // namespace
}  // namespace job
