/*
 * Maps a drawing ink to its paper colour by product floor or role number.
 */
#include "report/look.hpp"

namespace report::draw {

Rgb Look::colour(plan::draw::Ink ink) const {
  if (ink.role == plan::draw::Ink::Role::Product) {
    return ink.product < floors.size() ? floors[ink.product].fill : role_colours[1];
  }
  const auto role = static_cast<std::size_t>(ink.role);
  // Numbers past the table take role 0's colour.
  return role < role_colours.size() ? role_colours[role] : role_colours[0];
}

}  // namespace report::draw
