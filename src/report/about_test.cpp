#include "report/about.hpp"

#include <gtest/gtest.h>

namespace report::about {
namespace {

TEST(About, TheCopyrightYearIsTheDatesFirstFourDigitsElseTheDefault) {
  struct Case {
    std::string date, year;
  };
  // "203" is too short and "20a1" has a letter among its first four, so both give the default
  // year.
  const Case cases[] = {
      {"2031-05-04", "2031"}, {"12345", "1234"},      {"2031", "2031"},
      {"", "2026"},           {"05-04-2031", "2026"}, {"20a1-05-04", "2026"},
      {"203", "2026"},        {"\u0662031", "2026"},  // an Arabic-Indic digit isn't ASCII
  };
  for (const Case& c : cases) {
    EXPECT_EQ(year_of(c.date), c.year) << c.date;
    EXPECT_EQ(copyright(c.date), "\u00A9 " + c.year + " Vandrel, LLC") << c.date;
  }
}

TEST(About, CreatorAndProducerWords) {
  EXPECT_EQ(creator("2031-05-04"), "Vandrel Pro 1.0.0, \u00A9 2031 Vandrel, LLC");
  EXPECT_EQ(creator(""), "Vandrel Pro 1.0.0, \u00A9 2026 Vandrel, LLC");
  EXPECT_EQ(producer(), "Vandrel Pro 1.0.0");
  EXPECT_EQ(edition.size(), 11u);
}

TEST(About, NamesBecomeTheEditionNameWhereTheyStandAsWords) {
  struct Case {
    std::string text, want;
  };
  // The pair with "And" isn't joined, so its two names are replaced one by one. In the case that
  // ends in "Pro, LLC" the longer name is held by the maker's ending after it; the shorter one
  // stands, and the rest is copied as it was.
  const Case cases[] = {
      {"Vandrel Shop and Vandrel Pro", "Vandrel Pro"},
      {"Vandrel Pro and\n  Vandrel Shop", "Vandrel Pro"},
      {"Vandrel Pro\u2003and\u00A0Vandrel Shop!", "Vandrel Pro!"},      // any Unicode white space
      {"Vandrel Shop And Vandrel Pro", "Vandrel Pro And Vandrel Pro"},  // "and" in lower case
      {"GRIMSELL Pro", "Vandrel Pro"},
      {"GRIMSELL", "Vandrel Pro"},
      {"About GRIMSELL.", "About Vandrel Pro."},
      {"use Vandrel here", "use Vandrel Pro here"},
      {"Vandrel Shop", "Vandrel Pro"},
      {"Vandrel, LLC", "Vandrel, LLC"},
      {"\u00A9 2026 Vandrel, LLC.", "\u00A9 2026 Vandrel, LLC."},
      {"Vandrels", "Vandrels"},
      {"xVandrel", "xVandrel"},
      {"Vandrel_x", "Vandrel_x"},
      {"_GRIMSELL", "_GRIMSELL"},
      {"\u00E9Vandrel", "\u00E9Vandrel"},  // an accented letter before
      {"Vandrel\u03B1", "Vandrel\u03B1"},  // a Greek letter after
      {"Vandrel2", "Vandrel2"},
      {"Vandrel\u0663", "Vandrel\u0663"},  // a digit of another script
      // "Vandrel Pro" is held by a letter after it; the shorter "Vandrel" still stands.
      {"Vandrel Prof", "Vandrel Pro Prof"},
      {"GRIMSELL Pro, LLC", "Vandrel Pro Pro, LLC"},
      {"Vandrel Pro", "Vandrel Pro"},
      {"(Vandrel)", "(Vandrel Pro)"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(app_named(c.text), c.want) << c.text;
}

TEST(About, TheStoredNoticesComeBackByteForByte) {
  std::string_view stored = stored_notices();
  EXPECT_GT(stored.size(), 1000u);
  EXPECT_TRUE(stored.starts_with("Vandrel Pro"));
  EXPECT_NE(stored.find("\u00A9 2026 Vandrel, LLC"), std::string_view::npos);
  // The stored text already uses the edition name, so replacing names changes nothing.
  EXPECT_EQ(notices(), stored);
  // Running the replacement over its own result must not add a second "Pro".
  EXPECT_EQ(app_named(notices()), notices());
}

}  // namespace
}  // namespace report::about
