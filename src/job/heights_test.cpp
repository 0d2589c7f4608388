/*
 * Checks the doorway heights record in two ways. A table of JSON texts goes through the reader,
 * and records built by hand go through tidied(). Reading doesn't tidy: the table expects blank
 * words, outer spaces and an empty side to come back as they were read.
 */
#include "job/heights.hpp"

#include <gtest/gtest.h>

#include <string>

#include "job/sheet_testing.hpp"

namespace job::heights {
namespace {

using testing::Case;
using testing::run;

TEST(DetailsHeights, ReadTable) {
  // With true the second text is the record written back, with false the refusal's words. A list
  // is read by position in field order, so a leading null leaves other_side out.
  const Case cases[] = {
      {"{}", "{}", true},
      {R"({"other_side": null, "there_now": null, "molding": null})", "{}", true},
      {R"({"other_side": {}})", R"({"other_side":{}})", true},
      {R"({"molding": " T-molding ", "there_now": {"words": "", "thickness": " 1/4 "}})",
       R"({"there_now":{"words":"","thickness":"1/4"},"molding":" T-molding "})", true},
      {R"({"other_side": {"words": "oak", "thickness": null}})",
       R"({"other_side":{"words":"oak"}})", true},
      {R"([null, ["strip"], "reducer"])", R"({"there_now":{"words":"strip"},"molding":"reducer"})",
       true},
      {R"({"other_side": "tile"})", "invalid type: string \"tile\", expected struct Noted", false},
      {R"({"there_now": 3})", "invalid type: integer `3`, expected struct Noted", false},
      {R"({"molding": true})", "invalid type: boolean `true`, expected a string", false},
      {R"({"molding": "x", "rise": "1/4"})",
       "unknown field `rise`, expected one of `other_side`, `there_now`, `molding`", false},
      {R"({"other_side": {"words": "oak", "height": 1}})",
       "unknown field `height`, expected `words` or `thickness`", false},
      {R"({"other_side": {"thickness": "-1/4"}})", "A thickness can't be less than 0.", false},
      {R"({"other_side": {"thickness": 0.25}})",
       "invalid type: floating point `0.25`, expected a string", false},
      {"\"heights\"", "invalid type: string \"heights\", expected struct Heights", false},
  };
  for (const Case& c : cases) run<Heights>(c);
}

TEST(DetailsHeights, Tidied) {
  const Thick quarter = *Thick::parse("1/4");
  EXPECT_FALSE((Heights{std::nullopt, std::nullopt, "   "}.tidied().has_value()));
  EXPECT_FALSE(Heights{}.tidied().has_value());
  EXPECT_FALSE((Heights{Noted{}, Noted{" ", std::nullopt}, std::nullopt}.tidied().has_value()));

  auto t =
      Heights{Noted{" \u2003", quarter}, Noted{"  ", std::nullopt}, " flush  reducer "}.tidied();
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(*t, (Heights{Noted{std::nullopt, quarter}, std::nullopt, "flush  reducer"}));

  // The sides left as none stay none, and the trimmed words alone keep the record.
  auto words = Heights{Noted{" oak ", std::nullopt}, std::nullopt, std::nullopt}.tidied();
  ASSERT_TRUE(words.has_value());
  EXPECT_EQ(words->other_side->words, "oak");
}

}  // namespace
}  // namespace job::heights
