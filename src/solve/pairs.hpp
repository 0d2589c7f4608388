// Which solved room belongs to which measured room of the job. The solver gives one room per
// measured room, sections in order; but the editor keeps its last solve when the numbers stop
// solving, so after a room is added or removed the two lists can be out of step. Pairing by
// position alone would then show one room's outline under another's name.
#pragma once

#include <cstddef>
#include <vector>

#include "job/job.hpp"
#include "solve/records.hpp"

namespace solve {

struct RoomPair {
  std::size_t section = 0;  // in the job's sections
  std::size_t room = 0;     // in that section's rooms
  std::size_t solved = 0;   // in `Solved::rooms`
  friend bool operator==(const RoomPair&, const RoomPair&) = default;
};

// The k-th measured room met (sections in order, rooms in order) with the k-th solved room, for
// every k below the shorter list where both have the same section id and room key (id, else
// name); the others are left unpaired.
std::vector<RoomPair> room_pairs(const job::Job& job, const Solved& solved);

}  // namespace solve
