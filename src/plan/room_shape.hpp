// One solved measured room as the plan shows it: its points turned to the axes of its start
// point, its names, walls, closets, openings, windows, the solver's assumptions, start corner,
// lock, totals and nose lines. Points are relative to the room's start point; the plan builder
// places the group there.
#pragma once

#include <vector>

#include "job/job.hpp"
#include "job/section.hpp"
#include "plan/seat.hpp"
#include "plan/shape.hpp"
#include "solve/records.hpp"

namespace plan {

// Never fails: what doesn't fit (a nose or start corner past the outline, an opening whose wall
// can't be found) is left out. `placed` are the job's placed doors of this room, in order.
RoomShape room_shape(const job::Job& job, const job::Room& room, const solve::SolvedRoom& solved,
                     const std::vector<PlacedAt>& placed);

}  // namespace plan
