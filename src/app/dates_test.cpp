/*
 * Checks the date form, and the conversion from seconds at the edges of days, leap years and the
 * four-digit year.
 */
#include "app/dates.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(Dates, TheDateForm) {
  struct Case {
    std::string_view text;
    bool date;
  };
  // A thirteenth month passes because only the shape counts; each refused row breaks the length, a
  // hyphen or a digit.
  const Case cases[] = {
      {"2026-10-02", true},  {"2026-13-45", true},   {"2026-1-02", false}, {" 2026-10-02", false},
      {"2026/10/02", false}, {"2026-10-02 ", false}, {"", false},          {"20a6-10-02", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_date(c.text), c.date) << c.text;
}

TEST(Dates, UtcDateOfSeconds) {
  struct Case {
    std::uint64_t seconds;
    const char* date;
  };
  // The rows around 86'400 show that a part of a day is dropped; the last one gives eleven
  // characters, which `is_date` would refuse.
  const Case cases[] = {
      {0, "1970-01-01"},
      {86'399, "1970-01-01"},
      {86'400, "1970-01-02"},
      {951'782'400, "2000-02-29"},
      {4'107'542'400, "2100-03-01"},  // 2100 has no 29 February
      {253'402'300'799, "9999-12-31"},
      {253'402'300'800, "10000-01-01"},
  };
  for (const Case& c : cases) EXPECT_EQ(utc_date(c.seconds), c.date) << c.seconds;
}

}  // namespace
}  // namespace app
