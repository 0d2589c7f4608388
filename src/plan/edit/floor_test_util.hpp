// Helpers shared by the room-details and joists tests: a carpet layout that lays a hard surface
// with a given install in the listed rooms.
#pragma once

#include <string>
#include <vector>

#include "job/job.hpp"
#include "job/layout_record.hpp"

namespace plan::testing {

// Adds a boxed product "Oak {install}" with that install (none: no install) and files each room
// under it, creating the layout record when the job has none.
inline void lay_hard(job::Job& j, const std::vector<std::string>& rooms,
                     std::optional<job::joists::Install> install) {
  if (!j.layout) {
    // Rooms without an entry take the first product: make it carpet so they stay out of it.
    j.layout = job::Layout{};
    j.layout->products.emplace_back().kind = job::ProductKind::roll;
  }
  job::Product oak;
  oak.kind = job::ProductKind::boxed;
  oak.install = install;
  oak.name = "Oak " + std::to_string(j.layout->products.size());
  j.layout->products.push_back(oak);
  for (const std::string& room : rooms) {
    job::RoomLayout entry = job::RoomLayout::make(room);
    entry.product = oak.name;
    j.layout->rooms.push_back(entry);
  }
}

}  // namespace plan::testing
