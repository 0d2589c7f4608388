/*
 * Parses a typed width, then holds it to a closed range, passing the parser's own error on
 * unchanged.
 */
#include "grimsell/panels/roll_check.hpp"

#include <fmt/core.h>

namespace grimsell::product {

std::expected<units::Length, std::string> read_roll(std::string_view typed) {
  // Lengths count sixteenths of an inch: 27 x 16 = 432 and 360 x 16 = 5760.
  constexpr units::Length narrowest{432};  // 2'3
  constexpr units::Length widest{5760};    // 30'0
  auto length = units::Length::parse_typed(typed, false);
  if (!length) return std::unexpected(std::move(length.error()));
  if (length->v < narrowest.v)
    return std::unexpected(fmt::format("Rolls are at least {} wide.", narrowest.fmt_sheet()));
  if (length->v > widest.v)
    return std::unexpected(fmt::format("Rolls are at most {} wide.", widest.fmt_sheet()));
  return *length;
}

}  // namespace grimsell::product
