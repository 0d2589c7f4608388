// Storing a rebuilt drawn room and numbering new ones, which every command that writes a drawn
// room uses. Snapping a drawn shape onto other rooms lives in snap_points.hpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "job/job.hpp"
#include "plan/plan.hpp"
#include "plan/view.hpp"

namespace plan::edit {

// Replaces the job's drawn room `id` (the one `job::Job::drawn_index` finds) by `room`; nothing
// happens when the job has no such drawn room.
void put(job::Job& job, std::string_view id, job::DrawnRoom room);

// The number n for a new drawn room: the smallest from 1 up such that "D{n}" is no measured
// room's, drawn room's or merge's id, no layout entry's room and no drawn room's open wall's
// room, and "Room {n}" is no name a room shows and no measured room's, drawn room's or merge's
// name.
std::uint64_t next_number(const job::Job& job);

}  // namespace plan::edit
