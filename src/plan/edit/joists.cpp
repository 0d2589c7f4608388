/*
 * Both functions drop stairs, then parts of a merge unless the shape is itself the merged room;
 * `fastened_room` reads the install from the job's layout, `joist_rooms` from the plan's hard-room
 * records.
 */
#include "plan/edit/joists.hpp"

#include "plan/edit/editor.hpp"
#include "plan/edit/pick.hpp"

namespace plan::joists {

std::expected<job::joists::Install, Refused> fastened_room(const Editor& editor,
                                                           std::string_view room) {
  const std::optional<pick::RoomRef> at = pick::room_of(editor.plan, room);
  if (!at) return std::unexpected(Refused::NotMovable);
  const RoomShape& shape = editor.plan.groups[at->first].rooms[at->second];
  if (shape.flight) return std::unexpected(Refused::NotMovable);
  // This comes before the layout checks, so a part of a merge gets PartOfMerge even when the job
  // has no layout.
  if (!shape.merged && editor.job.merge_of(room)) return std::unexpected(Refused::PartOfMerge);
  if (!editor.job.layout) return std::unexpected(Refused::JoistsNotAsked);
  const std::optional<job::joists::Install> install = editor.job.layout->room_fastened(room);
  if (!install) return std::unexpected(Refused::JoistsNotAsked);
  return *install;
}

std::vector<std::pair<const RoomShape*, const HardRoom*>> joist_rooms(const Plan& plan,
                                                                      const job::Job& job) {
  std::vector<std::pair<const RoomShape*, const HardRoom*>> rooms;
  for (const Group& group : plan.groups) {
    for (const RoomShape& room : group.rooms) {
      if (room.flight) continue;
      if (!room.merged && job.merge_of(room.id)) continue;
      const HardRoom* hard = plan.hard_of(room.id);
      // A record with `fastened` empty is passed over just like a missing one, so both pointers in
      // a listed pair are non-null.
      if (!hard || !hard->fastened) continue;
      rooms.emplace_back(&room, hard);
    }
  }
  return rooms;
}

}  // namespace plan::joists
