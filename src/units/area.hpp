// Areas: a whole, signed count of square sixteenths of an inch (1/256 square inch, 36,864 a
// square foot), so that the product of two lengths, or half a shoelace sum of points in
// sixteenths, is an area without scaling. Shown as square feet with two decimals.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include <fmt/core.h>

namespace units::area {

inline constexpr std::int64_t per_square_foot = 36'864;

struct Area {
  std::int64_t v = 0;  // 1/256 square inch

  // Hundredths of a square foot, rounded to the nearest, halves away from zero; never overflows.
  std::int64_t sf_hundredths() const;
  // "12.34 SF", "-0.13 SF"; an area that rounds to zero is "0.00 SF".
  std::string fmt() const;

  friend constexpr bool operator==(Area, Area) = default;
  friend constexpr auto operator<=>(Area, Area) = default;
};

// "12.05 SF" from hundredths of a square foot, "-0.05 SF" below zero (the `Area::fmt` form).
std::string sf_text(std::int64_t hundredths);

}  // namespace units::area

// "{}" writes an area as square feet ("12.34 SF").
template <>
struct fmt::formatter<units::area::Area> : fmt::formatter<std::string_view> {
  // Defined in area.cpp, which keeps fmt/format.h out of this header.
  fmt::format_context::iterator format(units::area::Area a, fmt::format_context& ctx) const;
};
