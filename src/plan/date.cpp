#include "plan/date.hpp"

#include <fmt/core.h>

#include <cstdint>
#include <vector>

#include "units/text.hpp"

namespace plan::date {

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// One to `most` ASCII digits and nothing else, with at least `least` of them.
std::optional<std::uint32_t> number(std::string_view s, std::size_t least, std::size_t most) {
  if (s.size() < least || s.size() > most) return std::nullopt;
  std::uint32_t n = 0;
  for (char c : s) {
    if (!digit(c)) return std::nullopt;
    n = n * 10 + static_cast<std::uint32_t>(c - '0');
  }
  return n;
}

bool leap(std::uint32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::uint32_t month_days(std::uint32_t year, std::uint32_t month) {
  switch (month) {
  case 4:
  case 6:
  case 9:
  case 11: return 30;
  case 2: return leap(year) ? 29 : 28;
  default: return 31;
  }
}

}  // namespace

std::optional<std::string> parse_date(std::string_view typed) {
  const std::string_view text = units::text::trim(typed);
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '-' || text[i] == '/') {
      parts.push_back(units::text::trim(text.substr(from, i - from)));
      from = i + 1;
    }
  }
  if (parts.size() != 3) return std::nullopt;

  std::optional<std::uint32_t> year, month, day;
  if (parts[0].size() == 4) {
    // Four bytes are a year or nothing: "2O26-11-13" is not reread month first.
    year = number(parts[0], 4, 4);
    month = number(parts[1], 1, 2);
    day = number(parts[2], 1, 2);
  } else {
    month = number(parts[0], 1, 2);
    day = number(parts[1], 1, 2);
    if (parts[2].size() == 2) {
      if (auto y = number(parts[2], 2, 2)) year = 2000 + *y;
    } else if (parts[2].size() == 4) {
      year = number(parts[2], 4, 4);
    }
  }
  if (!year || !month || !day) return std::nullopt;
  if (*year == 0 || *month < 1 || *month > 12) return std::nullopt;
  if (*day < 1 || *day > month_days(*year, *month)) return std::nullopt;
  return fmt::format("{:04}-{:02}-{:02}", *year, *month, *day);
}

std::string date_text(std::string_view text) {
  const bool stored = text.size() >= 10 && digit(text[0]) && digit(text[1]) && digit(text[2]) &&
                      digit(text[3]) && text[4] == '-' && digit(text[5]) && digit(text[6]) &&
                      text[7] == '-' && digit(text[8]) && digit(text[9]);
  // The date must end where a character ends: a stray continuation byte after it would be cut
  // off from its character by the split.
  const bool whole =
      stored && (text.size() == 10 || (static_cast<unsigned char>(text[10]) & 0xC0) != 0x80);
  if (!whole) return std::string(text);
  return fmt::format("{}-{}-{}{}", text.substr(5, 2), text.substr(8, 2), text.substr(0, 4),
                     text.substr(10));
}

}  // namespace plan::date
