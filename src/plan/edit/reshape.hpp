// A drawn room reshaped by a wall drag or by moved corners: the room record rebuilt on the new
// outline with its doors and windows carried over, stored back with everything that counts its
// corners and walls renumbered, and the plan preview the canvas shows on every frame of a drag.
// Stored corners are room lengths (y up) and go to and from plan points through the plan's
// origin, as drawn_points.hpp says.
#pragma once

#include <cstddef>
#include <expected>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "job/drawn.hpp"
#include "job/job.hpp"
#include "plan/plan.hpp"
#include "plan/refused.hpp"
#include "plan/view.hpp"
#include "plan/wall_drag.hpp"

namespace plan::edit {

// Drawn room `id` rebuilt on the drag's outline, with how many doors no longer sit on a wall. A
// door or window falls back on the wall its own wall became, at its old offset. Refused: Locked,
// NotMovable (no such drawn room, or corners that don't read), WallsWouldCross (the new outline
// doesn't solve). The job is not changed.
std::expected<std::pair<job::DrawnRoom, std::size_t>, Refused> dragged_room(const job::Job& job,
                                                                            const Plan& plan,
                                                                            std::string_view id,
                                                                            const WallDrag& drag);

// Stores the room under `id`, then, unless every corner and wall kept its index, carries the
// room's start corners, the start corners of merges that start in it and its open walls over to
// their new indexes (an open wall on a wall the drag removed goes).
void put_dragged(job::Job& job, std::string_view id, job::DrawnRoom room, const WallDrag& drag);

// The plan with drawn group `group`'s room reshaped by the drag, for the canvas; none when the
// group isn't a drawn room's or the drag is refused.
std::optional<Plan> reshaped_wall(const job::Job& job, const Plan& plan, std::size_t group,
                                  const WallDrag& drag);

// The plan with drawn group `group`'s room given `corners` (as many as it has), its doors and
// windows carried; none when that can't be shown.
std::optional<Plan> reshaped(const job::Job& job, const Plan& plan, std::size_t group,
                             const std::vector<View>& corners);

}  // namespace plan::edit
