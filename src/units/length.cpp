/*
 * Reads lengths written in feet and inches into a whole count of sixteenths of an inch, 16 to the
 * inch and 192 to the foot, and writes such counts back as text. Reading goes from parse() through
 * inches() and fraction() down to digits(), and the first error found is handed up unchanged.
 * Writing goes through parts_of(), which splits a count into the pieces that the text forms
 * arrange differently.
 */
#include "units/length.hpp"

#include <charconv>
#include <limits>
#include <system_error>

#include <fmt/format.h>

#include "units/text.hpp"
#include "units/typed.hpp"

namespace units {

namespace parse {

namespace {

using std::int64_t;
using std::uint64_t;

// ASCII white space of the inches rule: space, tab, line feed, form feed, carriage return (no
// vertical tab, unlike isspace).
bool is_inch_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

// One or more ASCII digits as a signed 64-bit number.
std::expected<int64_t, ParseError> digits(std::string_view s) {
  // Checked before from_chars, which would accept a leading minus sign.
  if (!text::all_digits(s)) return std::unexpected(ParseError::NotALength);
  int64_t v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec == std::errc::result_out_of_range) return std::unexpected(ParseError::TooBig);
  if (ec != std::errc{} || ptr != s.data() + s.size())
    return std::unexpected(ParseError::NotALength);
  return v;
}

// a * m + b, or TooBig.
std::expected<int64_t, ParseError> scaled_sum(int64_t a, int64_t m, int64_t b) {
  int64_t p = 0;
  int64_t r = 0;
  if (__builtin_mul_overflow(a, m, &p) || __builtin_add_overflow(p, b, &r)) {
    return std::unexpected(ParseError::TooBig);
  }
  return r;
}

}  // namespace

std::string_view words(ParseError e) {
  switch (e) {
  case ParseError::Empty: return "empty length";
  case ParseError::Negative: return "negative length";
  case ParseError::NotALength: return "not a length";
  case ParseError::BadFraction:
    return "fraction must be halves, quarters, eighths or sixteenths, less than 1";
  case ParseError::TooManyDecimals: return "more than 2 decimal places";
  case ParseError::InchesOverEleven: return "inches must be under 12 when feet are given";
  case ParseError::TooBig: return "length too big";
  }
  // Reached only by a value that is none of the enumerators; the switch has no default.
  return "not a length";
}

// The result is in sixteenths: 3/8 gives 3 * (16 / 8) = 6. The fraction needn't be reduced, so 6/8
// is read as 12, but 0/4 and 4/4 are refused. A second slash ends up in the denominator, where
// digits() rejects it.
std::expected<int64_t, ParseError> fraction(std::string_view s) {
  std::size_t slash = s.find('/');
  if (slash == std::string_view::npos) return std::unexpected(ParseError::NotALength);
  auto num = digits(s.substr(0, slash));
  if (!num) return std::unexpected(num.error());
  auto den = digits(s.substr(slash + 1));
  if (!den) return std::unexpected(den.error());
  bool known = *den == 2 || *den == 4 || *den == 8 || *den == 16;
  if (!known || *num <= 0 || *num >= *den) return std::unexpected(ParseError::BadFraction);
  return *num * (16 / *den);
}

// `sixteenths` in the result is the whole measure, inches included, while `whole` repeats the
// written inches so that parse() can test them against 11. "5 1/2" gives 5 and 5 * 16 + 8 = 88.
std::expected<Inches, ParseError> inches(std::string_view s) {
  std::string_view pieces[2];
  std::size_t count = 0;
  for (std::size_t i = 0; i < s.size();) {
    if (is_inch_space(s[i])) {
      ++i;
      continue;
    }
    std::size_t start = i;
    while (i < s.size() && !is_inch_space(s[i])) ++i;
    if (count == 2) return std::unexpected(ParseError::NotALength);
    pieces[count++] = s.substr(start, i - start);
  }
  if (count == 0) return std::unexpected(ParseError::NotALength);
  std::string_view first = pieces[0];

  if (first.find('/') != std::string_view::npos) {
    if (count == 2) return std::unexpected(ParseError::NotALength);
    auto f = fraction(first);
    if (!f) return std::unexpected(f.error());
    return Inches{0, *f};
  }

  if (std::size_t dot = first.find('.'); dot != std::string_view::npos) {
    if (count == 2) return std::unexpected(ParseError::NotALength);
    auto whole = digits(first.substr(0, dot));
    if (!whole) return std::unexpected(whole.error());
    std::string_view decimals = first.substr(dot + 1);
    std::size_t n = text::count_chars(decimals);
    if (n == 0) return std::unexpected(ParseError::NotALength);
    if (n > 2) return std::unexpected(ParseError::TooManyDecimals);
    // Must come before the characters are read by index: once they are known to be digits,
    // decimals holds one or two bytes. One decimal counts as tenths, so ".5" is 50 hundredths.
    if (!text::all_digits(decimals)) return std::unexpected(ParseError::NotALength);
    int64_t hundredths = (decimals[0] - '0') * 10;
    if (decimals.size() == 2) hundredths += decimals[1] - '0';
    // Rounds to the nearest sixteenth, halves up, and may carry into a full inch: .99 is 1584 /
    // 100, 15 with 84 left over, so 16. `whole` stays as written, so 5'11.99 passes the limit of
    // 11 and comes out as 6'.
    int64_t sixteenths = hundredths * 16 / 100 + (hundredths * 16 % 100 >= 50 ? 1 : 0);
    auto v = scaled_sum(*whole, 16, sixteenths);
    if (!v) return std::unexpected(v.error());
    return Inches{*whole, *v};
  }

  auto whole = digits(first);
  if (!whole) return std::unexpected(whole.error());
  int64_t part = 0;
  if (count == 2) {
    auto f = fraction(pieces[1]);
    if (!f) return std::unexpected(f.error());
    part = *f;
  }
  auto v = scaled_sum(*whole, 16, part);
  if (!v) return std::unexpected(v.error());
  return Inches{*whole, *v};
}

// A minus sign anywhere in the text is reported as negative, before the rest is looked at. Without
// feet the closing inch mark is required, so a bare number is refused; after feet it is optional.
// 5'3 1/2" is 5 * 192 + 56 = 1016.
std::expected<Length, ParseError> parse(std::string_view raw) {
  std::string_view s = text::trim(raw);
  if (s.empty()) return std::unexpected(ParseError::Empty);
  if (s.find('-') != std::string_view::npos) return std::unexpected(ParseError::Negative);

  std::size_t apostrophe = s.find('\'');
  if (apostrophe == std::string_view::npos) {
    if (!s.ends_with('"')) return std::unexpected(ParseError::NotALength);
    auto in = inches(s.substr(0, s.size() - 1));
    if (!in) return std::unexpected(in.error());
    return Length{in->sixteenths};
  }

  auto feet = digits(text::trim(s.substr(0, apostrophe)));
  if (!feet) return std::unexpected(feet.error());
  std::string_view rest = text::trim(s.substr(apostrophe + 1));
  bool had_mark = rest.ends_with('"');
  if (had_mark) rest.remove_suffix(1);
  if (rest.empty()) {
    // Feet alone are a length, but an inch mark with no number before it isn't: 5' is read and 5'"
    // is refused.
    if (had_mark) return std::unexpected(ParseError::NotALength);
    auto v = scaled_sum(*feet, 192, 0);
    if (!v) return std::unexpected(v.error());
    return Length{*v};
  }
  auto in = inches(rest);
  if (!in) return std::unexpected(in.error());
  // Applies only when feet are given; 14" on its own is accepted above.
  if (in->whole > 11) return std::unexpected(ParseError::InchesOverEleven);
  auto v = scaled_sum(*feet, 192, in->sixteenths);
  if (!v) return std::unexpected(v.error());
  return Length{*v};
}

}  // namespace parse

namespace {

// Sign, feet, inches and reduced fraction of a count, the magnitude taken unsigned so that the
// most negative count has its parts too.
struct Parts {
  bool negative;
  std::uint64_t feet;
  std::uint64_t inches;
  std::uint64_t num;  // 0 when whole
  std::uint64_t den;
};

// A count of 1016 gives 5 feet, 3 inches and 8/16, which the loop halves to 1/2. The test for zero
// is what ends the loop for whole inches, since zero stays even however often it is halved.
Parts parts_of(std::int64_t v) {
  std::uint64_t mag = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  Parts p{v < 0, mag / 192, mag % 192 / 16, mag % 16, 16};
  while (p.num != 0 && p.num % 2 == 0) {
    p.num /= 2;
    p.den /= 2;
  }
  return p;
}

void append_fraction(std::string& out, const Parts& p) {
  out += fmt::format("{}/{}", p.num, p.den);
}

}  // namespace

std::expected<Length, parse::ParseError> Length::from_str(std::string_view text) {
  return parse::parse(text);
}

std::expected<Length, parse::ParseError> Length::parse(std::string_view text) {
  // The name before `::` is looked up among namespaces and types only, so this reaches the free
  // function and doesn't call itself.
  return parse::parse(text);
}

std::expected<Length, std::string> Length::parse_typed(std::string_view text, bool bare_inches) {
  return typed::parse_typed(text, bare_inches);
}

// Feet are written even when zero and no inch mark closes the text: 72 gives 0'4 1/2. For counts
// that aren't negative, parse() reads this form back to the same count.
std::string Length::fmt_sheet() const {
  Parts p = parts_of(v);
  std::string out = fmt::format("{}{}'{}", p.negative ? "-" : "", p.feet, p.inches);
  if (p.num != 0) {
    out += ' ';
    append_fraction(out, p);
  }
  return out;
}

// Adds half an inch and clears the low four bits, working on the magnitude for negative counts so
// that halves go away from zero: 24 becomes 32 and -24 becomes -32, while 23 becomes 16. Where the
// addition would overflow, the result stays at the largest whole inch that fits, with the matching
// sign.
Length Length::round_inch() const {
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max() - 15;  // 2^63 - 16
  std::int64_t t = 0;
  if (v >= 0) return Length{__builtin_add_overflow(v, 8, &t) ? most : (t & ~std::int64_t{15})};
  return Length{__builtin_sub_overflow(std::int64_t{8}, v, &t) ? -most : -(t & ~std::int64_t{15})};
}

std::string Length::fmt_inch() const { return round_inch().fmt_sheet(); }

std::string Length::fmt_short() const {
  const std::uint64_t mag =
      v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  // Zero is kept out because fmt() would write it as 0' instead of 0'0.
  if (mag >= 1 && mag < 192) return fmt();
  return fmt_sheet();
}

std::string Length::fmt() const {
  Parts p = parts_of(v);
  std::string out = p.negative ? "-" : "";
  if (p.inches == 0 && p.num == 0) {
    out += fmt::format("{}'", p.feet);
    return out;
  }
  if (p.feet != 0) out += fmt::format("{}' ", p.feet);
  // Zero inches are still written between feet and a fraction: 968 gives 5' 0 1/2". With no feet
  // they are dropped, so 8 gives 1/2".
  if (p.inches != 0 || p.feet != 0) {
    out += fmt::format("{}", p.inches);
    if (p.num != 0) out += ' ';
  }
  if (p.num != 0) append_fraction(out, p);
  out += '"';
  return out;
}

}  // namespace units

fmt::format_context::iterator fmt::formatter<units::Length>::format(
    units::Length l, fmt::format_context& ctx) const {
  // Formatting the finished text as a string lets width and alignment in the format string apply
  // to the length as a whole.
  return fmt::formatter<std::string_view>::format(l.fmt(), ctx);
}

fmt::format_context::iterator fmt::formatter<units::parse::ParseError>::format(
    units::parse::ParseError e, fmt::format_context& ctx) const {
  return fmt::formatter<std::string_view>::format(units::parse::words(e), ctx);
}
