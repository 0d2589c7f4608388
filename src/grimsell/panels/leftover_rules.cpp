/*
 * Formats a leftover wall's length, thickness and area as the card's text, each in its own form.
 */
#include "grimsell/panels/leftover_rules.hpp"

#include "plan/edit/leftover.hpp"
#include "units/area.hpp"
#include "units/length.hpp"

namespace grimsell::leftover {

LeftoverFacts leftover_rows(const plan::leftover::Leftover& wall) {
  return {units::Length{wall.length()}.fmt_sheet(), units::Length{wall.thickness()}.fmt(),
          wall.area().fmt()};
}

}  // namespace grimsell::leftover
