#include "job/day.hpp"

#include <gtest/gtest.h>

#include <string>

namespace job::day {
namespace {

TEST(Slug, RunsOfOtherCharactersBecomeOneHyphenNeverAtTheEnds) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"  O'Brien  Smith  ", "o-brien-smith"},
      {"Müller", "müller"},
      {"123 Main St.", "123-main-st"},
      {"--", ""},
      {"Ann Marie", "ann-marie"},
      {"\u00a0Ann\u2003", "ann"},           // Unicode white space is trimmed
      {"Ⅻ ½", "ⅻ-½"},                       // letter and other numbers count as alphanumeric
      {"\u0130stanbul", "i\u0307stanbul"},  // the full lower-case mapping: one becomes two
  };
  for (const auto& c : cases) EXPECT_EQ(slug(c.in), c.out) << c.in;
}

TEST(NameTag, CutsToSixtyCharactersAndDropsAHyphenLeftAtTheCut) {
  EXPECT_EQ(name_tag(std::string(70, 'a')), std::string(60, 'a'));
  // The 60th character is a hyphen: it goes, leaving 59.
  EXPECT_EQ(name_tag(std::string(59, 'a') + " bcd"), std::string(59, 'a'));
  // Characters, not bytes: 70 two-byte letters keep 60 of them.
  std::string umlauts;
  for (int i = 0; i < 70; ++i) umlauts += "ü";
  EXPECT_EQ(name_tag(umlauts).size(), 120u);
  EXPECT_EQ(name_tag("!!!"), "");
}

}  // namespace
}  // namespace job::day
