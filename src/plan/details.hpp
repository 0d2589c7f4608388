// Stand-in: finding a room's details record by the room's name, holding what the plan needs until
// the room details' own code is built. A drawn room keeps its record itself; any other room's
// record is filed in the job's list under the room's key.
#pragma once

#include <optional>
#include <string_view>

#include "job/details.hpp"
#include "job/job.hpp"

namespace plan::details {

// The details of the first drawn room called `name`, else the record filed under `name`, else
// none.
inline std::optional<job::details::RoomDetails> room_details(const job::Job& job,
                                                             std::string_view name) {
  if (job.drawn) {
    for (const job::DrawnRoom& room : *job.drawn) {
      if (room.name == name) return room.details;
    }
  }
  if (const job::details::PlacedDetails* placed = job.placed_details(name)) {
    return placed->details();
  }
  return std::nullopt;
}

}  // namespace plan::details
