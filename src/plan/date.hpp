// Dates as the job keeps them (YYYY-MM-DD, in the job and at the front of case names) and as the
// user types and reads them (month first). Both conversions are pure functions on text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plan::date {

// A typed date ("11-13-2026", "11/13/26", "2026-11-13", parts may be padded with white space)
// in the stored form, or none when the text isn't a valid date. The result holds only digits and
// "-", so it may start a file name.
std::optional<std::string> parse_date(std::string_view typed);

// A text that begins with a stored date, shown month first with the rest unchanged
// ("2026-10-02_main-floor" gives "10-02-2026_main-floor"); any other text unchanged.
std::string date_text(std::string_view text);

}  // namespace plan::date
