/*
 * Does the calendar arithmetic in integers alone, and checks the ten-character form purely by its
 * shape.
 */
#include "app/dates.hpp"

#include <fmt/core.h>

namespace app {

CivilDate civil(std::int64_t z) {
  // Days are recounted from 0000-03-01, so that a leap day comes last in its year; day 0 becomes
  // 719468.
  z += 719468;
  // Division truncates towards zero, so a negative count is lowered first: -1 lands in era -1, not
  // 0.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  CivilDate out;
  out.year = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  out.day = doy - (153 * mp + 2) / 5 + 1;
  out.month = mp < 10 ? mp + 3 : mp - 9;
  // January and February close a year that began in March: day 0 gives 1969 and month 1, hence
  // 1970.
  if (out.month <= 2) ++out.year;
  return out;
}

bool is_date(std::string_view text) {
  if (text.size() != 10) return false;
  for (std::size_t i = 0; i < 10; ++i) {
    const bool hyphen = i == 4 || i == 7;
    if (hyphen ? text[i] != '-' : (text[i] < '0' || text[i] > '9')) return false;
  }
  return true;
}

std::string utc_date(std::uint64_t seconds) {
  // Unsigned seconds give at most about 2.1e14 days, well inside the day count's range.
  const CivilDate d = civil(static_cast<std::int64_t>(seconds / 86400));
  return fmt::format("{:04}-{:02}-{:02}", d.year, d.month, d.day);
}

}  // namespace app
