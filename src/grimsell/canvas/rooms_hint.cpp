/*
 * Builds the hint lines in two steps: first those that name a room from the snap's facts, then,
 * only if there were none, one about Ctrl.
 */
#include "grimsell/canvas/rooms_hint.hpp"

#include "plan/edit/snap_move.hpp"
#include "plan/other_walls.hpp"
#include "plan/snap_kind.hpp"
#include "units/length.hpp"

#include <fmt/core.h>

namespace grimsell {

std::vector<std::string> rooms_hint(std::optional<plan::SnapKind> kind,
                                    const plan::line_up::MoveSnap& snap) {
  const bool shared_wall = kind == plan::SnapKind::SharedWall;
  const bool no_wall = kind == plan::SnapKind::NoWall;
  std::vector<std::string> lines;
  if (shared_wall && snap.shared_name) lines.emplace_back("Drag toward it: no wall");
  if (no_wall && snap.shared_name)
    lines.push_back(fmt::format("Wall shared with {}", *snap.shared_name));
  if (snap.gap_name)
    lines.push_back(fmt::format("{} gap to {}", plan::walls_::gap_len(units::Length{snap.gap}),
                                *snap.gap_name));
  // The Ctrl lines are a fallback: a `NoWall` snap with a gap to "Hall" gives the gap line alone,
  // even with `shared_on_release` set. Without a kind both flags are false, so only a gap line can
  // come out.
  if (lines.empty()) {
    if (no_wall && snap.shared_on_release)
      lines.emplace_back("Let go of Ctrl: wall shared");
    else if (shared_wall)
      lines.emplace_back("Hold Ctrl: no wall");
  }
  return lines;
}

}  // namespace grimsell
