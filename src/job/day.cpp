/*
 * Reads and writes day numbers, makes hyphenated tags from names, and recovers a day number from a
 * job's case text. For the recovery, number_from_tag cuts the case text at its first underscore
 * and number_in_tail compares the rest with the tag of the customer's last name. That comparison
 * keeps digits of the name itself from being taken for a day number. Nothing is kept between
 * calls.
 */
#include "job/day.hpp"

#include <unicode/utf8.h>

#include <fmt/core.h>

#include <charconv>
#include <optional>

#include "json/record.hpp"
#include "units/text.hpp"

namespace job::day {

namespace {

std::string_view strip_trailing_hyphens(std::string_view s) {
  while (!s.empty() && s.back() == '-') s.remove_suffix(1);
  // The result points into the argument's text, so callers copy it into a string before that text
  // goes away.
  return s;
}

// The digit rule of the case text: ASCII digits only, a value that fits 32 bits and is 2 or more.
std::optional<DayNumber> day_digits(std::string_view digits) {
  if (!units::text::all_digits(digits)) return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // A value such as 4294967296 sets the error, empty text does too, and 0 and 1 fall below the
  // lowest number.
  if (error != std::errc{} || end != digits.data() + digits.size() || value < 2)
    return std::nullopt;
  return value;
}

// A missing or wrongly typed customer or name gives none, not an error; the caller then goes by
// the last hyphen alone.
std::optional<std::string> last_name_of(const json::Object& job) {
  const json::Value* customer = job.find("customer");
  if (customer == nullptr || !customer->is_object()) return std::nullopt;
  const json::Value* last = customer->as_object().find("last_name");
  if (last == nullptr || !last->is_string()) return std::nullopt;
  const std::string_view trimmed = units::text::trim(last->as_string());
  if (trimmed.empty()) return std::nullopt;
  return std::string(trimmed);
}

std::optional<DayNumber> number_in_tail(std::string_view tail,
                                        const std::optional<std::string>& last) {
  if (last) {
    const std::string tag = name_tag(*last);
    // For the name "Smith 3" the tail "smith-3" is only the name, while "smith-3-2" holds day
    // number 2.
    if (tail == tag) return std::nullopt;
    if (tail.size() > tag.size() && tail.starts_with(tag) && tail[tag.size()] == '-') {
      return day_digits(tail.substr(tag.size() + 1));
    }
  }
  // The tail may not begin with the present name's tag; "jones-4" still gives 4.
  const auto hyphen = tail.rfind('-');
  if (hyphen == std::string_view::npos) return std::nullopt;
  return day_digits(tail.substr(hyphen + 1));
}

}  // namespace

void number_from_tag(json::Object& job) {
  const json::Value* named = job.find("named_by_last_name");
  if (named == nullptr || !named->is_bool() || !named->as_bool()) return;
  // A number already present wins, so running this step twice adds nothing.
  if (job.contains("day_number")) return;
  const json::Value* case_text = job.find("case");
  if (case_text == nullptr || !case_text->is_string()) return;
  const std::string_view text = case_text->as_string();
  const auto underscore = text.find('_');
  if (underscore == std::string_view::npos) return;
  if (auto number = number_in_tail(text.substr(underscore + 1), last_name_of(job))) {
    job.push_back("day_number", json::Value(*number));
  }
}

std::expected<DayNumber, json::Error> read_day_number(const json::Value& v) {
  auto n = json::from_value<std::int64_t>(v);
  if (!n) return std::unexpected(std::move(n.error()));
  // Reading as 64 bits first lets -1 or 0 get this message; the upper bound makes the cast below
  // lossless.
  if (*n < 2 || *n > 4294967295) {
    return std::unexpected(
        json::custom(fmt::format("a day's number is a whole number from 2, not {}", *n)));
  }
  return static_cast<DayNumber>(*n);
}

json::Value write_day_number(const DayNumber& n) { return json::Value(n); }

std::string slug(std::string_view text) {
  const std::string_view s = units::text::trim(text);
  std::string out;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(s.data());
  const auto length = static_cast<std::int32_t>(s.size());
  std::int32_t at = 0;
  while (at < length) {
    const std::int32_t start = at;
    UChar32 c = 0;
    U8_NEXT(bytes, at, length, c);
    // Malformed bytes give a negative c and act as a separator. Hyphens are held back at the start
    // and after another hyphen, so only the end needs stripping.
    if (c >= 0 && units::text::is_alphanumeric(static_cast<char32_t>(c))) {
      // The full mapping of one character, so one character may become several.
      out += units::text::lower(
          s.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start)));
    } else if (!out.empty() && out.back() != '-') {
      out += '-';
    }
  }
  return std::string(strip_trailing_hyphens(out));
}

std::string name_tag(std::string_view text) {
  std::string tag = slug(text);
  if (units::text::count_chars(tag) <= 60) return tag;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(tag.data());
  const auto length = static_cast<std::int32_t>(tag.size());
  std::int32_t at = 0;
  for (int kept = 0; kept < 60 && at < length; ++kept) {
    UChar32 c = 0;
    U8_NEXT(bytes, at, length, c);
  }
  // The loop stops on a character boundary, so the cut never splits one: 70 two-byte letters end
  // at byte 120.
  tag.resize(static_cast<std::size_t>(at));
  return std::string(strip_trailing_hyphens(tag));
}

}  // namespace job::day
