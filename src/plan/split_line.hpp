// Where the pointer lands while the split tool's line is drawn across one picked room: on a corner
// of the room, on one of its walls, along one of eight fixed directions from the line's start, or
// on the whole-inch grid. Asked every frame; it never refuses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "plan/snap_kind.hpp"
#include "plan/view.hpp"

namespace plan {
struct Plan;
}

namespace plan::merge {

// The line from the start to the snapped point, or the wall snapped to, or nothing; where the
// pointer lands; how it snapped (Corner, OnWall or Square), none when it didn't.
struct SplitSnap {
  std::vector<std::pair<View, View>> segments{};
  View at{};
  std::optional<SnapKind> kind{};
  friend bool operator==(const SplitSnap&, const SplitSnap&) = default;
};

// The snap of the pointer (x, y) for the room `room` (group index, room index), with the line
// started at `start` when it is, within |reach| on each axis; `off` turns snapping off.
SplitSnap snap_split(const Plan& plan, std::pair<std::size_t, std::size_t> room, std::int64_t x,
                     std::int64_t y, std::optional<View> start, std::int64_t reach, bool off);

}  // namespace plan::merge
