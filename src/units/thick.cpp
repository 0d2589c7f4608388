/*
 * Turns typed thicknesses into exact whole counts and counts back into text, in integer arithmetic
 * throughout. `Thickness::parse` trims the text, has `clean` bring its spellings to one form, and
 * has `read` produce a fraction with its unit. It then multiplies before it divides, so that a
 * remainder reveals a value that can't be kept exactly. Nothing is rounded on the way in; `shown`
 * rounds on the way out and reports whether it did.
 */
#include "units/thick.hpp"

#include <fmt/core.h>

#include <limits>
#include <numeric>
#include <vector>

#include "units/text.hpp"

namespace units::thick {

namespace {

using i128 = __int128;

constexpr std::string_view hint = "Type a thickness like 3/4\" or 12mm.";

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// 1 to `most` ASCII digits as a number.
std::optional<i128> number(std::string_view s, std::size_t most) {
  // `most` is a count of digits here and hides the namespace constant of that name. The callers
  // pass 12 or 6, so the sum stays far inside 128 bits.
  if (s.empty() || s.size() > most || !text::all_digits(s)) return std::nullopt;
  i128 v = 0;
  for (char c : s) v = v * 10 + (c - '0');
  return v;
}

std::string clean(std::string_view trimmed) {
  // Lower-casing comes first so that "IN" and "Inches" match the words below.
  std::string s = text::map_chars(text::lower(trimmed), normal);
  // Longer words come first: replacing "in" before "inches" would turn "3 inches" into 3 "ches.
  for (std::string_view word : {"inches", "inch", "in", "''"}) {
    if (s.find(word) != std::string::npos) s = text::replace_all(s, word, "\"");
  }
  std::string walked;
  walked.reserve(s.size());
  for (char c : s) {
    bool after_digit = !walked.empty() && is_digit(walked.back());
    // A hyphen right after a digit joins whole and fraction, so 1-1/8 becomes 1 1/8. One at the
    // start stays, and `parse` uses it to recognise a negative value.
    walked.push_back(c == '-' && after_digit ? ' ' : c);
  }
  return text::collapse(walked);
}

// `value` times `unit` is the thickness as a count, not yet divided out.
struct Reading {
  Fraction value;
  std::int64_t unit;
};

// The number and its unit, or nothing when the cleaned text doesn't read.
std::optional<Reading> read(std::string_view cleaned) {
  // Millimetres are read as decimals only, so 1/2mm is refused.
  if (cleaned.ends_with("mm")) {
    std::string_view before = text::trim_end(cleaned.substr(0, cleaned.size() - 2));
    auto d = decimal(before);
    if (!d) return std::nullopt;
    return Reading{*d, per_mm};
  }
  std::string_view s = cleaned;
  while (s.ends_with('"')) s.remove_suffix(1);
  s = text::trim_end(s);

  std::vector<std::string_view> words;
  // Splitting at single spaces is enough because `clean` has collapsed the runs. With <=, empty
  // text still gives one empty word, which `decimal` refuses.
  for (std::size_t i = 0; i <= s.size();) {
    std::size_t sp = s.find(' ', i);
    if (sp == std::string_view::npos) sp = s.size();
    words.push_back(s.substr(i, sp - i));
    i = sp + 1;
  }
  if (words.size() == 2) {
    auto whole = number(words[0], 12);
    auto f = fraction(words[1]);
    // After a whole number the fraction must be below 1, so 1 9/8 is refused, though 9/8 alone is
    // read. For 1 1/8 the result is (1 x 8 + 1) / 8 = 9/8.
    if (!whole || !f || f->den == 0 || f->num >= f->den) return std::nullopt;
    return Reading{Fraction{*whole * f->den + f->num, f->den}, per_inch};
  }
  if (words.size() == 1) {
    auto f = words[0].find('/') != std::string_view::npos ? fraction(words[0]) : decimal(words[0]);
    if (!f) return std::nullopt;
    return Reading{*f, per_inch};
  }
  return std::nullopt;
}

}  // namespace

char32_t normal(char32_t c) {
  switch (c) {
  case U'\u201C':
  case U'\u201D':
  case U'\u2033': return U'"';
  default: return c;
  }
}

std::optional<Fraction> decimal(std::string_view s) {
  if (s.empty()) return std::nullopt;
  std::size_t dot = s.find('.');
  std::string_view whole_text = s.substr(0, dot);
  i128 whole = 0;
  if (!whole_text.empty()) {
    auto w = number(whole_text, 12);
    if (!w) return std::nullopt;
    whole = *w;
  }
  if (dot == std::string_view::npos) return Fraction{whole, 1};
  std::string_view decimals = s.substr(dot + 1);
  // At least one digit must follow the dot, so "5." is refused while ".5" reads as 5/10. A second
  // dot fails here too, not being a digit.
  auto d = number(decimals, 6);
  if (!d) return std::nullopt;
  i128 den = 1;
  // The power comes from the number of digits written, so leading zeros count: 0.05 is 5/100.
  for (std::size_t i = 0; i < decimals.size(); ++i) den *= 10;
  i128 num = 0;
  if (__builtin_mul_overflow(whole, den, &num) || __builtin_add_overflow(num, *d, &num)) {
    return std::nullopt;
  }
  return Fraction{num, den};
}

std::optional<Fraction> fraction(std::string_view s) {
  std::size_t slash = s.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  auto num = number(s.substr(0, slash), 12);
  auto den = number(s.substr(slash + 1), 12);
  if (!num || !den) return std::nullopt;
  return Fraction{*num, *den};
}

std::expected<Thickness, std::string> Thickness::parse(std::string_view raw) {
  std::string_view trimmed = text::trim(raw);
  std::string cleaned = clean(trimmed);
  if (cleaned.empty()) return std::unexpected(std::string(hint));
  if (cleaned.starts_with('-'))
    return std::unexpected(std::string("A thickness can't be less than 0."));

  auto unreadable = [&] {
    return std::unexpected(fmt::format("Can't read \"{}\". {}", trimmed, hint));
  };
  auto r = read(cleaned);
  // A zero denominator, as in 1/0, has to be caught before the remainder and division below.
  if (!r || r->value.den == 0) return unreadable();
  i128 scaled = 0;
  i128 limit = 0;
  // Both sides are scaled so the limit can be tested without dividing. For 3/4 inch, 3 x 203,200 =
  // 609,600 is compared with 4 x 1,219,200 = 4,876,800.
  if (__builtin_mul_overflow(r->value.num, i128{r->unit}, &scaled) ||
      __builtin_mul_overflow(r->value.den, i128{most}, &limit)) {
    return unreadable();
  }
  if (scaled > limit) return std::unexpected(std::string("A thickness is at most 6\" (152.4mm)."));
  // 1/3 inch leaves 203,200 % 3 = 1 and is refused; 3/4 inch divides evenly and gives 152,400.
  if (scaled % r->value.den != 0) {
    return std::unexpected(std::string(
        "Too fine to keep exactly. Type a fraction like 3/16\", or millimetres like 4.5mm."));
  }
  i128 q = scaled / r->value.den;
  if (q > std::numeric_limits<std::int64_t>::max()) return unreadable();
  return Thickness{static_cast<std::int64_t>(q)};
}

Shown Thickness::shown(bool metric) const {
  // Subtracting as unsigned gives the right magnitude for the lowest count too, where negating the
  // signed value would overflow.
  std::uint64_t mag = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  std::uint64_t step = metric ? 80 : 3'175;
  std::uint64_t rem = mag % step;
  // Halves go up; 3,175 is odd, so compare twice the remainder with the step.
  std::uint64_t steps = mag / step + (2 * rem >= step ? 1 : 0);
  // Taken from the remainder, not the rounded steps. 4.5 mm is 36,000: as inches that is 11 steps
  // with 1,075 over, shown as 11/64" and not exact, while as millimetres it is 450 steps and
  // exact.
  bool exact = rem == 0;
  if (metric) return Shown{fmt::format("{}.{:02} mm", steps / 100, steps % 100), exact};
  std::uint64_t whole = steps / 64;
  std::uint64_t n = steps % 64;
  if (n == 0) return Shown{fmt::format("{}\"", whole), exact};
  // Reduces the sixty-fourths: 228,600 is 72 steps, so 1 whole and 8/64, shown as 1 1/8". Zero
  // sixty-fourths have returned above, so no 0/1 is written.
  std::uint64_t g = std::gcd(n, std::uint64_t{64});
  if (whole != 0) return Shown{fmt::format("{} {}/{}\"", whole, n / g, 64 / g), exact};
  return Shown{fmt::format("{}/{}\"", n / g, 64 / g), exact};
}

Thickness Thickness::saturating_add(Thickness other) const {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(v, other.v, &sum)) {
    // A sum can overflow only when both values have the same sign, so the sign of `other` tells
    // which end was passed.
    sum = other.v > 0 ? std::numeric_limits<std::int64_t>::max()
                      : std::numeric_limits<std::int64_t>::min();
  }
  return Thickness{sum};
}

}  // namespace units::thick
