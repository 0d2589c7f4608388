// The hint lines under a room drag's snap words on the canvas.
#pragma once

#include "plan/snap_kind.hpp"

#include <optional>
#include <string>
#include <vector>

namespace plan::line_up {
struct MoveSnap;
}

namespace grimsell {

// The lines under a room move's snap words, for a move snapped as `kind` (none: no snap) with its
// facts: how to get the other kind of join (a further drag, or Ctrl held or let
// go) and the gap left to the next room; none when there is nothing more to say. The canvas shows
// the first.
std::vector<std::string> rooms_hint(std::optional<plan::SnapKind> kind,
                                    const plan::line_up::MoveSnap& snap);

}  // namespace grimsell
