// Thicknesses (thresholds, floor heights, products): a whole count of 1/203,200 inch, so that
// both 1/64 inch (3,175) and 0.01 mm (80) are exact. Users type them in inches (fractions or
// decimals) or millimetres; reading never rounds, and a value that is no whole count is refused.
#pragma once

#include <compare>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace units::thick {

inline constexpr std::int64_t per_inch = 203'200;
inline constexpr std::int64_t per_mm = 8'000;
// The largest thickness the reader gives: 6 inches (152.4 mm).
inline constexpr std::int64_t most = 1'219'200;

// How a thickness is shown: the text, and whether that figure is exactly the value.
struct Shown {
  std::string text;
  bool exact = false;
  friend bool operator==(const Shown&, const Shown&) = default;
};

struct Thickness {
  std::int64_t v = 0;  // 1/203,200 inch

  // What a user types: 3/4", 1-1/8, 0.125, 12mm. A refusal is a whole sentence for the user.
  static std::expected<Thickness, std::string> parse(std::string_view text);

  // To the nearest 0.01 mm ("4.50 mm") when `metric`, else to the nearest 1/64 inch ("1 1/8\"");
  // the sign is never shown.
  Shown shown(bool metric) const;

  // The sum of two thicknesses (a floor's layers), held at the ends of the range, never wrapped.
  Thickness saturating_add(Thickness other) const;

  friend constexpr bool operator==(Thickness, Thickness) = default;
  friend constexpr auto operator<=>(Thickness, Thickness) = default;
};

// An exact number read while parsing: numerator over denominator.
struct Fraction {
  __int128 num = 0;
  __int128 den = 1;
  friend bool operator==(const Fraction&, const Fraction&) = default;
};

// "4.5", ".5", "12": up to 12 whole digits and up to 6 decimals; the denominator is a power of ten.
std::optional<Fraction> decimal(std::string_view text);

// "3/16": both numbers as written, 1 to 12 digits each; no checks of size or zero.
std::optional<Fraction> fraction(std::string_view text);

// The plain form of one character: typographic double quotes and the double prime become a
// double quote; every other character stays.
char32_t normal(char32_t c);

}  // namespace units::thick
