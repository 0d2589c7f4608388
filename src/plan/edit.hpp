// Storing a rebuilt drawn room and numbering new ones, which every command that writes a drawn
// room uses, and a stand-in for snapping a drawn shape onto other rooms, holding its place until
// the snapping code is built (snapping drawn corners onto nearby corners and walls of other rooms
// comes with it). Until then a drawn shape keeps the delta it was given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "job/job.hpp"
#include "plan/plan.hpp"
#include "plan/snap.hpp"
#include "plan/view.hpp"

namespace plan::edit {

// Stand-in: snaps the corners of room (group, room), moved by (dx, dy), onto other rooms within
// `reach` among the groups `others` accepts: for now the delta unchanged, no guide and no kind.
inline Snap snap_drawn_to(const Plan& plan, std::pair<std::size_t, std::size_t> room,
                          const std::vector<View>& corners, std::int64_t dx, std::int64_t dy,
                          std::int64_t reach, const GroupFilter& others) {
  (void)plan, (void)room, (void)corners, (void)reach, (void)others;
  return Snap{{}, dx, dy, std::nullopt};
}

// Replaces the job's drawn room `id` (the one `job::Job::drawn_index` finds) by `room`; nothing
// happens when the job has no such drawn room.
void put(job::Job& job, std::string_view id, job::DrawnRoom room);

// The number n for a new drawn room: the smallest from 1 up such that "D{n}" is no measured
// room's, drawn room's or merge's id, no layout entry's room and no drawn room's open wall's
// room, and "Room {n}" is no name a room shows and no measured room's, drawn room's or merge's
// name.
std::uint64_t next_number(const job::Job& job);

}  // namespace plan::edit
