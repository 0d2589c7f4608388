/*
 * Turns the text of the panels' fields into values, each paired with the text the field would
 * show, or into a sentence saying why it was refused. Lengths, thicknesses and sizes go to the
 * model's own readers, whose refusals pass through unchanged; blank text, names and north's
 * degrees are dealt with here. Nothing is kept between calls.
 */
#include "grimsell/panels/parsers.hpp"

#include "units/text.hpp"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <system_error>
#include <utility>

namespace grimsell::openings {

namespace {

// The optional sign and at least one ASCII digit, nothing else.
bool parsers_signed_digits(std::string_view s) {
  // Takes off one sign only, so "+-5" still holds a "-" and fails. `s` is a copy of the view, and
  // the caller's keeps its sign.
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
  return units::text::all_digits(s);
}

}  // namespace

// Blank has to be caught before the thickness reader, because here it is an answer, "none", and
// not a mistake.
field::Read<std::optional<job::Thick>> thickness(std::string_view text) {
  if (units::text::trim(text).empty())
    return field::Accepted<std::optional<job::Thick>>{std::nullopt, {}};
  auto read = job::Thick::parse(text);
  if (!read) return std::unexpected(std::move(read.error()));
  // Copied before the record is moved into the result, since the text lives inside that record.
  std::string shown = read->text;
  return field::Accepted<std::optional<job::Thick>>{std::move(*read), std::move(shown)};
}

field::Read<std::optional<std::string>> words(std::string_view text) {
  const std::string_view trimmed = units::text::trim(text);
  if (trimmed.empty()) return field::Accepted<std::optional<std::string>>{std::nullopt, {}};
  return field::Accepted<std::optional<std::string>>{std::string(trimmed), std::string(trimmed)};
}

// For "20 deg °" the loop takes off the sign and the blank, then "deg" goes, and the second trim
// leaves "20".
field::Read<job::North> degrees(std::string_view text) {
  static constexpr std::string_view degree_sign = "\u00B0";
  const auto refused = [] {
    return std::unexpected(std::string("Type whole degrees, like 20 or -15."));
  };
  std::string_view s = units::text::trim(text);
  // Degree signs and blanks go in any mix; only then the "deg"s, so that "20°deg" keeps its sign
  // and is refused.
  for (;;) {
    if (s.ends_with(' '))
      s.remove_suffix(1);
    else if (s.ends_with(degree_sign))
      s.remove_suffix(degree_sign.size());
    else
      break;
  }
  while (s.ends_with("deg")) s.remove_suffix(3);
  s = units::text::trim(s);
  // Guarantees at least one digit, so `front()` below has something to read. The plus then has to
  // go because `from_chars` doesn't take one.
  if (!parsers_signed_digits(s)) return refused();
  // The sign is read with the digits, so that the most negative number is read too.
  if (s.front() == '+') s.remove_prefix(1);
  std::int64_t n = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
  // With only digits left after the sign, what can still fail here is a number past 64 bits.
  if (error != std::errc{} || end != s.data() + s.size()) return refused();
  const job::North north = job::North::of(n);
  return field::Accepted<job::North>{north, std::to_string(north.degrees)};
}

// The text shown is written from the length and not from the typing, so 36" comes back as 3'0.
field::Read<units::Length> window_length(std::string_view text) {
  auto read = units::Length::parse_typed(text, false);
  if (!read) return std::unexpected(std::move(read.error()));
  return field::Accepted<units::Length>{*read, read->fmt_sheet()};
}

}  // namespace grimsell::openings

namespace grimsell::furnish {

field::Read<std::string> name(std::string_view text) {
  const std::string_view trimmed = units::text::trim(text);
  if (trimmed.empty()) return std::unexpected(std::string("Type what it is: Sofa, Piano."));
  return field::Accepted<std::string>{std::string(trimmed), std::string(trimmed)};
}

field::Read<job::furniture::Size> size(std::string_view text) {
  auto read = job::furniture::Size::parse(text);
  if (!read) return std::unexpected(std::move(read.error()));
  std::string shown = read->text;
  return field::Accepted<job::furniture::Size>{std::move(*read), std::move(shown)};
}

field::Read<units::Length> from_wall(std::string_view text) {
  return openings::window_length(text);
}

}  // namespace grimsell::furnish

namespace grimsell::noted {

field::Read<job::details::VentSize> vent_size(std::string_view text) {
  auto read = job::details::VentSize::parse(text);
  if (!read) return std::unexpected(std::move(read.error()));
  // Taken from the typed text and not from the record, so moving the record out below doesn't
  // affect it.
  std::string shown(units::text::trim(text));
  return field::Accepted<job::details::VentSize>{std::move(*read), std::move(shown)};
}

}  // namespace grimsell::noted
