// Stand-in: the outline editing code's snapping of a drawn shape, holding what the plan needs
// until the outline editing code is built (snapping drawn corners onto nearby corners and walls
// of other rooms comes with it). Until then a drawn shape keeps the delta it was given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "plan/plan.hpp"
#include "plan/snap.hpp"
#include "plan/view.hpp"

namespace plan::edit {

// Snaps the corners of room (group, room), moved by (dx, dy), onto other rooms within `reach`
// among the groups `others` accepts: for now the delta unchanged, no guide and no kind.
inline Snap snap_drawn_to(const Plan& plan, std::pair<std::size_t, std::size_t> room,
                          const std::vector<View>& corners, std::int64_t dx, std::int64_t dy,
                          std::int64_t reach, const GroupFilter& others) {
  (void)plan, (void)room, (void)corners, (void)reach, (void)others;
  return Snap{{}, dx, dy, std::nullopt};
}

}  // namespace plan::edit
