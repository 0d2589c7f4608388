/*
 * Runs tables of typed and stored texts through parse_date and date_text and compares each answer
 * exactly, so a change in accepted forms, padding or byte handling shows up as the row that broke.
 */
#include "plan/date.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using plan::date::date_text;
using plan::date::parse_date;

// The rows follow the branches of parse_date. In "1/5/99" the last part has two digits, so the
// year is 2000 + 99 = 2099, while the three digits in "1/5/026" match no year form. "2026--11"
// does split into three parts, but the middle one is empty and fails the one-digit minimum.
TEST(ParseDate, ReadsEveryTypedFormIntoTheStoredForm) {
  const struct {
    const char* typed;
    std::optional<std::string> stored;
  } cases[] = {
      {"11-13-2026", "2026-11-13"},
      {"11/13/2026", "2026-11-13"},
      {"11/13/26", "2026-11-13"},
      {"2026-11-13", "2026-11-13"},
      {"2026/11/13", "2026-11-13"},
      {"  11 / 13 / 26\t", "2026-11-13"},
      {"\u3000"
       "11-13/2026\u00A0",
       "2026-11-13"},  // Unicode white space, mixed separators
      {"2026-1-5", "2026-01-05"},
      {"1/5/2026", "2026-01-05"},
      {"1/5/99", "2099-01-05"},
      {"1/5/026", std::nullopt},
      {"01/05/02026", std::nullopt},
      {"2/29/2024", "2024-02-29"},
      {"2/29/2000", "2000-02-29"},
      {"2/29/2023", std::nullopt},
      {"2/29/2100", std::nullopt},
      {"12/31/2026", "2026-12-31"},
      {"4/31/2026", std::nullopt},
      {"13/1/2026", std::nullopt},
      {"0/1/2026", std::nullopt},
      {"1/0/2026", std::nullopt},
      {"1/1/0000", std::nullopt},
      {"0000-01-01", std::nullopt},
      {"2026.11.13", std::nullopt},
      {"11-13", std::nullopt},
      {"11-13-2026-1", std::nullopt},
      {"+1/5/2026", std::nullopt},
      {"1/ 5 5/2026", std::nullopt},
      {"2026--11", std::nullopt},
      {"2O26-11-13", std::nullopt},
      {"2026-011-13", std::nullopt},
      {"\u0661/5/2026", std::nullopt},  // Arabic-Indic digit: only ASCII digits count
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parse_date(c.typed), c.stored) << c.typed;
  }
}

// date_text checks digits and dashes, not the calendar, so "2026-99-99" is turned round too. After
// the date, 0x80 masked with 0xC0 gives 0x80, a continuation byte, and the text stays; 0xFF gives
// 0xC0 and the text is split.
TEST(DateText, ShowsALeadingStoredDateMonthFirstAndLeavesOtherTextAlone) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"2026-10-02_main-floor", "10-02-2026_main-floor"},
      {"2026-10-02", "10-02-2026"},
      {"2026-99-99", "99-99-2026"},
      {"2026-10-02\u00B7x", "10-02-2026\u00B7x"},
      {"2026-1-02", "2026-1-02"},
      {"10000-01-01", "10000-01-01"},          // a five-digit year isn't a stored date
      {"2026-10-02\x80x", "2026-10-02\x80x"},  // the date doesn't end a character
      {"2026-10-02\xFF", "10-02-2026\xFF"},
      {"2026-10-0\xC3\xA9", "2026-10-0\xC3\xA9"},
      {"2026/10/02", "2026/10/02"},
      {"kitchen", "kitchen"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(date_text(c.text), c.shown) << c.text;
  }
}

}  // namespace
