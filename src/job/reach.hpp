// The one bound on what a job keeps: no stored length and no coordinate of a stored point goes
// past `units::reach` (1000'0) either way. The job file's reader refuses a file that holds one,
// and the plan editor refuses a command that would store one, both through `out_of_reach`, so
// that a job the editor saves always reads back. Texts that don't read as lengths are not its
// business: the job checks say what is wrong with them.
#pragma once

#include <optional>
#include <string>

namespace job {

struct Job;

// A length or a position past reach, the first in the order of the job file.
struct OutOfReach {
  std::string place{};    // as the reader names places: "drawn[0].corners[1][0]"
  std::string text{};     // what is written there, trimmed
  bool position = false;  // a coordinate of a point, else a length

  // The reader's words after the place: "1500'0 is over 1000'0", or "-2000'0 is over 1000'0
  // from the start" for a position.
  std::string why() const;

  friend bool operator==(const OutOfReach&, const OutOfReach&) = default;
};

// The first length or position of the job past reach: the measured sections (numbers, walls
// through which corners are measured, door widths, stairs), the placement, the drawn rooms
// (corners, holes, doors, stairs, windows, vents, furniture), the carpet layout's seam shifts
// and fill cuts, the user's numbers, the settings, and the measured rooms' windows, vents and
// furniture. None when every one is within reach. Product figures have ranges of their own and
// are not looked at.
std::optional<OutOfReach> out_of_reach(const Job& job);

// The plan editor's sentence for a command refused for a value past reach: "Not done: a length
// can't be over 1000'0." or, for a position, "Not done: nothing on the plan can be over 1000'0
// from its start."
std::string reach_refusal(bool position);

}  // namespace job
