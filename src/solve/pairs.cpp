/*
 * Walks measured and solved rooms in step and keeps the positions where both name the same room.
 */
#include "solve/pairs.hpp"

namespace solve {

std::vector<RoomPair> room_pairs(const job::Job& job, const Solved& solved) {
  std::vector<RoomPair> out;
  std::size_t k = 0;
  for (std::size_t s = 0; s < job.sections.size() && k < solved.rooms.size(); ++s) {
    const job::Section& section = job.sections[s];
    // k moves on for unmatched rooms too, so pairing stays by position and never searches ahead
    // for a match.
    for (std::size_t r = 0; r < section.rooms.size() && k < solved.rooms.size(); ++r, ++k) {
      const SolvedRoom& sr = solved.rooms[k];
      const std::string_view key = sr.id ? std::string_view(*sr.id) : std::string_view(sr.name);
      if (sr.section == section.id && key == job::room_key(section.rooms[r]))
        out.push_back({s, r, k});
    }
  }
  return out;
}

}  // namespace solve
