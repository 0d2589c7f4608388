// Calendar dates written YYYY-MM-DD (the date form), and the one conversion from a day count to
// a proleptic Gregorian date that every date and time stamp of the program goes through.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace app {

struct CivilDate {
  std::int64_t year = 1970;
  unsigned month = 1;
  unsigned day = 1;
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Days since 1970-01-01 (day 0) to a date; negative counts give dates before 1970.
CivilDate civil(std::int64_t days);

// Exactly ten bytes: four digits, a hyphen, two digits, a hyphen, two digits. The month and day
// aren't checked against the calendar and nothing is trimmed.
bool is_date(std::string_view text);

// The UTC date of a moment in seconds since 1970, in the date form.
std::string utc_date(std::uint64_t seconds);

}  // namespace app
