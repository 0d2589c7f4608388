// Moving and turning plan groups as one piece. The sheet layout lines groups up, the plan builder
// turns placed sections by their stored turn, the move tool drags groups and the merge checks
// move copies of them: all of them share this geometry. Plan points saturate at the 64-bit
// limits instead of wrapping.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "plan/plan.hpp"
#include "plan/view.hpp"

namespace plan {

// The multiple of 16 (a whole inch) nearest v, halves away from zero: 7 gives 0, 8 gives 16 and
// -8 gives -16. Near the 64-bit limits it stops at the nearest multiple of 16 that fits.
std::int64_t inch(std::int64_t v);

// Turns the group by (turns & 3) quarter turns about the plan's (0, 0), (x, y) going to (-y, x),
// clockwise on screen, and then moves it by (dx, dy): every point the group and its rooms carry
// is turned and moved, every direction only turned, the run marks' values follow their lines, and
// the bounds are worked out again. The run marks' pins are left for the caller to pin again.
void turn_group(Group& group, std::uint8_t turns, std::int64_t dx, std::int64_t dy);

// Rebuilds the plan's less-doors total from its rooms: every room but the stairs of a measured
// flight counts.
void total_less_doors(Plan& plan);

// Moves group `group` of the plan by (dx, dy), pins of its run marks included, then works out the
// openings through walls and the less-doors total again. An index out of range moves nothing but
// still does the rest, so the shown plan stays current.
void shift_group(Plan& plan, std::size_t group, std::int64_t dx, std::int64_t dy);

// The delta (dx, dy) rounded, on the flagged axes only, so that the group's reference point lands
// on whole inches: its `alone` spot counted from 0 when it has one, else its zero point counted
// from the plan's origin (y counted upward from it, as the sheet counts).
std::pair<std::int64_t, std::int64_t> on_inch(View origin, const Group& group, std::int64_t dx,
                                              std::int64_t dy, bool x, bool y);

// The delta a move takes when it does not snap: on whole inches as `on_inch` puts it, or, for a
// drawn or merged group, so that its first room's first corner lands on whole inches from the
// origin. An index out of range, or a drawn group without a corner, keeps the delta.
std::pair<std::int64_t, std::int64_t> free_move(const Plan& plan, std::size_t group,
                                                std::int64_t dx, std::int64_t dy);

}  // namespace plan
