// Lengths: a whole, signed count of sixteenths of an inch, with the strict text form in which
// records and settings store them, that form's error, and the written forms (sheet, inch,
// display and short). Forgiving reading of what users type lives in typed.hpp but is reached
// here as `Length::parse_typed`. Everything is a pure function; nothing here uses floating point.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace units {

namespace parse {

// Why a text is not a length in the strict stored form. The order of the kinds is fixed.
enum class ParseError : std::uint8_t {
  Empty,
  Negative,
  NotALength,
  BadFraction,
  TooManyDecimals,
  InchesOverEleven,
  TooBig,
};

// The kind's fixed lower-case message, e.g. "not a length". This is also its display text.
std::string_view words(ParseError e);

}  // namespace parse

struct Length {
  std::int64_t v = 0;  // sixteenths of an inch: 16 an inch, 192 a foot

  // The strict stored form ("3'4", "2'8 1/2", "40\""); `parse` is the same reader.
  static std::expected<Length, parse::ParseError> from_str(std::string_view text);
  static std::expected<Length, parse::ParseError> parse(std::string_view text);

  // What a user types into a length field. `bare_inches` says whether a bare number is inches
  // (set) or feet (clear). A refusal is a whole sentence for the user.
  static std::expected<Length, std::string> parse_typed(std::string_view text, bool bare_inches);

  // Sheet form: "12'0", "3'4 1/2", "-1'0"; no inch mark. Read back by the strict form when >= 0.
  std::string fmt_sheet() const;
  // The length rounded to the nearest whole inch, halves away from zero (held short of the
  // ends of the range).
  Length round_inch() const;
  // The sheet form of `round_inch`.
  std::string fmt_inch() const;
  // Display form with unit marks: "3' 4 1/2\"", "4\"", "1/2\"", "3'", "0'".
  std::string fmt() const;
  // Short form, for sentences: under a foot (but not zero) the display form ("4 1/2\"", "-1\"");
  // zero and a foot or more, either sign, the sheet form ("0'0", "3'4 1/2").
  std::string fmt_short() const;

  friend constexpr bool operator==(Length, Length) = default;
  friend constexpr auto operator<=>(Length, Length) = default;
};

// The farthest the program lets any length or position go, either way: 1000'0. It holds every
// length a job stores (walls, doors, windows, stairs, settings, seam shifts, the user's numbers)
// and every coordinate of a stored point (corners, furniture spots, placed start points and
// rooms), counted from that point's own zero. A house, or any one job, fits many times over in
// 2000'0 across, while the model's arithmetic then never comes near its 64-bit limits: a plan
// point built from a few kept values stays under 2^21 sixteenths, a product of two of them
// under 2^43. Commands refuse a value past it, so none of theirs ever stores one. A job file
// may still hold one (a customer's mistyped number): the reader takes it so that the job opens
// and the number can be mended, the solver and the plan guard their arithmetic, and what grows
// with a floor's size (its carpet layout, its plank rows) is left out past `widest`.
inline constexpr std::int64_t reach = 192'000;

// The widest a floor drawn with the program's commands spans, either way: twice the reach. One
// wider comes only from a job file with a mistyped number; laying its carpet or drawing its
// planks would cost time and memory in step with its size, so neither is done, and the plan shows
// the number to mend.
inline constexpr std::int64_t widest = 2 * reach;

// Whether the length, or coordinate, lies within `reach` either way.
constexpr bool in_reach(Length l) { return l.v >= -reach && l.v <= reach; }

namespace parse {

// The strict stored form (also `Length::from_str`).
std::expected<Length, ParseError> parse(std::string_view text);

// Inches as read by the strict form: the whole inches as written and the value in sixteenths.
struct Inches {
  std::int64_t whole = 0;
  std::int64_t sixteenths = 0;
  friend bool operator==(const Inches&, const Inches&) = default;
};

// The inches rule, on a text without its inch mark ("4", "4 1/2", "1/2", "4.25").
std::expected<Inches, ParseError> inches(std::string_view text);

// A fraction of an inch in halves to sixteenths, less than 1 ("3/8"), in sixteenths.
std::expected<std::int64_t, ParseError> fraction(std::string_view text);

}  // namespace parse

}  // namespace units

template <>
struct std::hash<units::Length> {
  std::size_t operator()(units::Length l) const noexcept { return std::hash<std::int64_t>{}(l.v); }
};

// "{}" writes a length in its display form and a parse error as its message.
// Their bodies are in length.cpp, so that this header needs only fmt/core.h: fmt/format.h costs
// every file that includes a length about a second of compile time.
template <>
struct fmt::formatter<units::Length> : fmt::formatter<std::string_view> {
  fmt::format_context::iterator format(units::Length l, fmt::format_context& ctx) const;
};

template <>
struct fmt::formatter<units::parse::ParseError> : fmt::formatter<std::string_view> {
  fmt::format_context::iterator format(units::parse::ParseError e, fmt::format_context& ctx) const;
};
