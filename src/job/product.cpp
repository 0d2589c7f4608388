/*
 * Turns a product's typed texts into range-checked whole numbers and turns such numbers back into
 * display text. Lengths count sixteenths of an inch, square feet count hundredths and waste counts
 * tenths of a percent, so the limits and comparisons here are exact integer work. The free
 * functions read or format one value. The members apply them to stored fields and pass an empty
 * optional up as soon as a needed part fails, so `pieces_off` needs pieces, plank and box figures
 * together. Nothing is written back to the product.
 */
#include "job/product.hpp"

#include <cassert>
#include <charconv>
#include <cstdlib>
#include <vector>

#include <fmt/format.h>

#include "job/cartons.hpp"
#include "job/settings.hpp"
#include "units/text.hpp"

namespace job {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// True for an empty text too, so `parse_box_sf` has to rule out "no digits at all" by itself.
bool all_digits(std::string_view s) {
  for (char c : s) {
    if (!is_digit(c)) return false;
  }
  return true;
}

// The value 0 to 15 of a hexadecimal digit in either case, or -1, which `rgb` tests for before it
// combines digits.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A repeat or plank side: over 0 and up to 12'0 (144 inches).
bool usable_side(units::Length l) { return l.v >= 1 && l.v <= 2304; }

// Joins the two ways a repeat can fail, unreadable or outside `usable_side`, into one empty
// result. "13'0" reads as 2496 but is over 2304, so it gives none.
std::optional<units::Length> usable_repeat(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  auto l = parse_repeat(*text);
  if (!l || !usable_side(*l)) return std::nullopt;
  return *l;
}

// A text field trimmed, or none when absent or blank.
std::optional<std::string_view> trimmed(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  // The result points into the string held by `text`, so it must not be kept after that string is
  // changed or destroyed.
  std::string_view t = units::text::trim(*text);
  if (t.empty()) return std::nullopt;
  return t;
}

}  // namespace

std::string_view name(ProductKind kind) { return kind == ProductKind::boxed ? "boxed" : "roll"; }

std::string_view name(Match match) {
  switch (match) {
  case Match::straight: return "straight";
  case Match::half_drop: return "half-drop";
  case Match::none: return "none";
  }
  // Reached only by a value outside the enumeration; with assertions off the caller gets an empty
  // view.
  assert(false && "unknown match");
  return {};
}

std::optional<units::Length> roll_width(std::string_view text) {
  auto l = units::Length::parse(text);
  // 432 is 27 inches x 16 and 5760 is 360 inches x 16; both ends are accepted.
  if (!l || l->v < 432 || l->v > 5760) return std::nullopt;
  return *l;
}

std::optional<std::uint16_t> parse_waste(std::string_view text) {
  auto t = settings::parse_tenths(text);
  if (!t || *t > 1000) return std::nullopt;
  return t;
}

std::expected<units::Length, units::parse::ParseError> parse_repeat(std::string_view text) {
  const std::string_view t = units::text::trim(text);
  // A text without a mark gets an inch mark before it is read, so "18" becomes 18 x 16 = 288.
  // Blank text is passed on unmarked, which keeps its error `Empty`.
  if (!t.empty() && t.find('\'') == std::string_view::npos &&
      t.find('"') == std::string_view::npos) {
    std::string inches(t);
    inches += '"';
    return units::Length::parse(inches);
  }
  return units::Length::parse(t);
}

std::optional<std::int64_t> parse_box_sf(std::string_view text) {
  std::string_view t = units::text::trim(text);
  // Only "SF" and "sf" are taken off. With "Sf" the letters stay in the text and fail the digit
  // check below.
  if (t.size() >= 2 && (t.ends_with("SF") || t.ends_with("sf"))) {
    t.remove_suffix(2);
    t = units::text::trim(t);
  }
  std::string_view whole = t;
  std::string_view decimal;
  // Splits at the first point. A second point stays in `decimal` and is refused as a non-digit,
  // and with no point `decimal` is empty.
  if (const auto point = t.find('.'); point != std::string_view::npos) {
    whole = t.substr(0, point);
    decimal = t.substr(point + 1);
  }
  // Either side of the point may be missing: "22." is 2200 and ".5" is 50, but "." alone is
  // refused.
  if (whole.empty() && decimal.empty()) return std::nullopt;
  if (!all_digits(whole) || !all_digits(decimal)) return std::nullopt;
  if (decimal.size() > 2) return std::nullopt;

  std::int64_t value = 0;
  // `from_chars` reports an error on an empty range, so a text like ".5" skips it and keeps 0.
  if (!whole.empty()) {
    const auto [end, ec] = std::from_chars(whole.data(), whole.data() + whole.size(), value);
    if (ec != std::errc{} || end != whole.data() + whole.size()) return std::nullopt;
    if (__builtin_mul_overflow(value, 100, &value)) return std::nullopt;
  }
  std::int64_t cents = 0;
  // One decimal digit counts tenths, so "22.5" adds 50 to 2200; two digits are hundredths as they
  // stand.
  if (decimal.size() == 1) cents = (decimal[0] - '0') * 10;
  if (decimal.size() == 2) cents = (decimal[0] - '0') * 10 + (decimal[1] - '0');
  if (__builtin_add_overflow(value, cents, &value)) return std::nullopt;
  if (value <= 0 || value > 100'000) return std::nullopt;
  return value;
}

std::string waste_text(std::uint16_t tenths) {
  const unsigned t = tenths;
  if (t % 10 != 0) return fmt::format("{}.{}%", t / 10, t % 10);
  return fmt::format("{}%", t / 10);
}

std::string repeat_text(units::Length length) {
  const std::int64_t l = length.v;
  const std::int64_t whole = l / 16;
  std::int64_t rest = l - 16 * whole;
  // Must come before the loop: a `rest` of 0 stays even however often it is halved, and the loop
  // would never end.
  if (rest == 0) return fmt::format("{}\"", whole);
  std::int64_t denominator = 16;
  // Reduces the fraction. For 296, `whole` is 18 and `rest` is 8, and 8/16 goes through 4/8 and
  // 2/4 to 1/2, giving 18 1/2".
  while (rest % 2 == 0) {
    rest /= 2;
    denominator /= 2;
  }
  if (l >= 16) return fmt::format("{} {}/{}\"", whole, rest, denominator);
  return fmt::format("{}/{}\"", rest, denominator);
}

std::string hundredths_text(std::int64_t hundredths) {
  assert(hundredths >= 0 && "hundredths_text takes a count of 0 or more");
  const std::int64_t whole = hundredths / 100;
  const std::int64_t rest = hundredths % 100;
  if (rest == 0) return fmt::format("{}", whole);
  // The two-digit form keeps the inner zero: 2205 has a rest of 5 and must show as 22.05, not
  // 22.5.
  if (rest % 10 != 0) return fmt::format("{}.{:02}", whole, rest);
  return fmt::format("{}.{}", whole, rest / 10);
}

std::optional<std::string_view> Product::named() const { return trimmed(name); }

std::optional<std::uint32_t> Product::per_carton() const {
  if (!pieces || *pieces < 1 || *pieces > 999) return std::nullopt;
  return pieces;
}

std::optional<std::int64_t> Product::per_box() const {
  if (!box_sf) return std::nullopt;
  return parse_box_sf(*box_sf);
}

std::optional<std::pair<units::Length, units::Length>> Product::plank() const {
  if (!plank_width || !plank_length) return std::nullopt;
  auto w = plank::parse_plank(*plank_width);
  auto l = plank::parse_plank(*plank_length);
  if (!w || !l) return std::nullopt;
  return std::pair{*w, *l};
}

// Compares both sides at a common scale, without division. A square foot is 192 x 192 = 36,864
// square sixteenths, so `gap` is the difference in hundredths of a square foot times 36,864.
std::optional<PiecesOff> Product::pieces_off() const {
  const auto n = per_carton();
  const auto size = plank();
  const auto b = per_box();
  if (!n || !size || !b) return std::nullopt;
  // At most 999 x 2304 x 2304 and 100,000 x 36,864: far inside 64 bits.
  const std::int64_t area = static_cast<std::int64_t>(*n) * size->first.v * size->second.v;
  const std::int64_t gap = 100 * area - 36'864 * *b;
  // A gap under one hundredth is taken as rounding in the stated figure. Nine 120 x 768 planks
  // make exactly 22.5, so a stated 22.49 gives a gap of 36,864 and is reported.
  if ((gap < 0 ? -gap : gap) < 36'864) return std::nullopt;
  // 100 x area / 36,864 rounded half up, with both parts doubled so the half stays whole. Eight
  // 120 x 768 planks have an area of 737,280, which gives 2000.
  return PiecesOff{(200 * area + 36'864) / 73'728, *n, *b};
}

std::optional<std::uint16_t> Product::typed_waste() const {
  if (!waste) return std::nullopt;
  return parse_waste(*waste);
}

std::optional<std::uint16_t> Product::waste_with(std::optional<std::uint16_t> fallback) const {
  // Tests the text's presence and not its reading, so "much" with a fallback of 60 gives none
  // instead of 60.
  if (waste) return typed_waste();
  if (fallback && *fallback <= 1000) return fallback;
  return std::nullopt;
}

std::optional<std::uint16_t> Product::ruled_waste() const {
  // Answered before the plank size is looked at, so a diagonal floor has a figure even when no
  // size was typed.
  if (laid == plank::Laid::diagonal) return 150;
  if (laid == plank::Laid::herringbone) return std::nullopt;
  const auto size = plank();
  if (!size) return std::nullopt;
  // 120 is 7 1/2 inches and 768 is 48 inches, both counted as the smaller class. Small both ways
  // gives 50, large both ways 100, and one of each 70.
  const bool narrow = size->first.v <= 120;
  const bool short_ = size->second.v <= 768;
  if (narrow && short_) return 50;
  if (!narrow && !short_) return 100;
  return 70;
}

std::optional<units::Length> Product::width_repeat_length() const {
  return usable_repeat(width_repeat);
}

std::optional<units::Length> Product::length_repeat_length() const {
  return usable_repeat(length_repeat);
}

bool Product::patterned() const {
  // An empty optional compares unequal to `Match::none`, so a product without a match passes the
  // first test.
  return match != Match::none && length_repeat_length().has_value();
}

std::optional<Rgb> Product::rgb() const {
  if (!color) return std::nullopt;
  const std::string_view t = units::text::trim(*color);
  // The size is in bytes, so seven bytes can still hold non-ASCII characters; `hex_value` refuses
  // those.
  if (t.size() != 7 || t[0] != '#') return std::nullopt;
  int digits[6];
  for (int i = 0; i < 6; ++i) {
    digits[i] = hex_value(t[static_cast<std::size_t>(i) + 1]);
    if (digits[i] < 0) return std::nullopt;
  }
  // Each pair is high digit x 16 + low digit: "FF" is 15 x 16 + 15 = 255 and "80" is 128.
  return Rgb{static_cast<std::uint8_t>(digits[0] * 16 + digits[1]),
             static_cast<std::uint8_t>(digits[2] * 16 + digits[3]),
             static_cast<std::uint8_t>(digits[4] * 16 + digits[5])};
}

std::optional<std::string> Product::maker_words() const {
  std::vector<std::string> parts;
  if (auto m = trimmed(manufacturer)) parts.emplace_back(*m);
  if (auto s = trimmed(style_number)) parts.push_back(fmt::format("style {}", *s));
  if (auto c = trimmed(color_name)) parts.push_back(fmt::format("color {}", *c));
  if (parts.empty()) return std::nullopt;
  return fmt::format("{}.", fmt::join(parts, ", "));
}

std::optional<std::string> Product::pattern_words() const {
  if (match == Match::none) return std::nullopt;
  const auto length = length_repeat_length();
  if (!length) return std::nullopt;
  // A missing match is worded "straight", in line with `patterned`, which also counts it as a
  // pattern.
  const std::string_view word = match == Match::half_drop ? "half-drop" : "straight";
  // A width repeat that is missing or out of range only drops the width from the words; the length
  // repeat alone decides whether there are any.
  if (const auto width = width_repeat_length()) {
    return fmt::format("{} x {} {}", repeat_text(*width), repeat_text(*length), word);
  }
  return fmt::format("{} repeat, {}", repeat_text(*length), word);
}

Product Product::default_plank() {
  Product p;
  p.kind = ProductKind::boxed;
  p.plank_width = "7 1/2\"";
  p.plank_length = "48\"";
  p.box_sf = "22.5";
  p.pieces = 9;
  return p;
}

}  // namespace job
