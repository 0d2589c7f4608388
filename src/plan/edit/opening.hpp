// Doorways of measured rooms: the small services the doorway commands share (the solved room of a
// doorway, its placed spot, the whole-inch start a click asks for), the carpet-edge offers just
// past a doorway's wall and the door code the job's notes give for a number. The commands
// themselves are `plan::Editor` methods (editor_opening.cpp); everything here is pure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/job.hpp"
#include "solve/records.hpp"
#include "units/length.hpp"

namespace plan::opening {

// A measured room found among the solver's rooms. `room` points into the solver result it was
// found in, which must outlive it.
struct SolvedAt {
  std::size_t section = 0;  // in the job's sections
  std::size_t index = 0;    // in that section's rooms
  const solve::SolvedRoom* room = nullptr;
};

// The measured room with key `id` and its solved room (the first of the section whose key, its id
// or else its name, is `id`); none when either is missing.
std::optional<SolvedAt> solved_room(const job::Job& job, const solve::Solved& solved,
                                    std::string_view id);

// Writes the placed spot of doorway `index` of room `id`: the first placed door of that doorway is
// rewritten, else one is appended. The placement is made when the job has none.
void set_spot(job::Job& job, std::string_view id, std::size_t index, units::Length offset);

// One carpet edge offered for a doorway: a measured number just past its wall line.
struct EdgeOffer {
  std::string mark{};                 // the mark's id, or the reader's unplaced number's
  std::string value{};                // its value text as stored
  std::optional<std::string> code{};  // the door code that goes with it
  units::Length beyond{};             // past the wall line, 1 to 96
  // "Carpet edge at {value} ({measured})" or "Carpet edge at {value} {code} (measured)".
  std::string words() const;
  friend bool operator==(const EdgeOffer&, const EdgeOffer&) = default;
};

// The offers for doorway `index` of measured room `id` when neither it nor another doorway on its
// wall has an edge yet: the reader's unplaced numbers, then the section's transition marks, on the
// wall's axis, 1 to 96 past the wall line away from the room; nearest first, then by id bytes.
// Empty on a slanted wall, a wall of no length or anything missing.
std::vector<EdgeOffer> edge_offers(const job::Job& job, const solve::Solved& solved,
                                   std::string_view id, std::size_t index);

// The one door code ("CER", "H/W", "VP", "Lino", "CLR", "CDN", "Carpet") that the notes write
// beside the value (the word before it, then the word after, any letter case); none for no code
// or for two different ones.
std::optional<std::string> note_code(const std::optional<std::vector<std::string>>& notes,
                                     std::string_view value);

}  // namespace plan::opening
