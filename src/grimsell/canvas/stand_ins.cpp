/*
 * Answers a room move's snap with an empty list, whatever kind and snap it is given.
 */
#include "grimsell/canvas/stand_ins.hpp"

#include "grimsell/ui/look.hpp"
#include "plan/edit/snap_move.hpp"

#include <imgui.h>

#include <cmath>

namespace grimsell {
std::vector<std::string> rooms_hint(std::uint8_t /*kind*/,
                                    const plan::line_up::MoveSnap& /*snap*/) {
  return {};
}
}  // namespace grimsell
