#include "units/area.hpp"

#include <fmt/format.h>

namespace units::area {

std::int64_t Area::sf_hundredths() const {
  // Quotient and remainder first so that the scaling by 100 never overflows; C++ division
  // truncates toward zero, which is what the remainder's rounding step expects.
  std::int64_t q = v / per_square_foot;
  std::int64_t r = v - per_square_foot * q;
  std::int64_t c = r * 100 / per_square_foot;
  std::int64_t e = r * 100 - per_square_foot * c;
  if (e >= per_square_foot / 2) {
    c += 1;
  } else if (e <= -per_square_foot / 2) {
    c -= 1;
  }
  return q * 100 + c;
}

std::string Area::fmt() const { return sf_text(sf_hundredths()); }

std::string sf_text(std::int64_t hundredths) {
  // The magnitude as unsigned, so that even the most negative count has one.
  const bool negative = hundredths < 0;
  const std::uint64_t mag = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(hundredths)
                                     : static_cast<std::uint64_t>(hundredths);
  return fmt::format("{}{}.{:02} SF", negative ? "-" : "", mag / 100, mag % 100);
}

}  // namespace units::area

fmt::format_context::iterator fmt::formatter<units::area::Area>::format(
    units::area::Area a, fmt::format_context& ctx) const {
  return fmt::formatter<std::string_view>::format(a.fmt(), ctx);
}
