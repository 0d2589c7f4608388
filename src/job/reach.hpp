// The one bound on what the user enters: no command stores a length or a coordinate of a point
// past `units::reach` (1000'0) either way. The plan editor refuses a command that would store one
// the job didn't hold already (`new_out_of_reach`). The job file's reader takes every length the
// stored form allows, so a file may hold one past the bound (a customer's mistyped number): it
// opens, the job checks and the solver report what it spoils, and a floor it makes wider than
// `units::widest` gets no carpet layout and no planks. Texts that don't read as lengths are not
// its business: the job checks say what is wrong with them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "units/length.hpp"

namespace job {

struct Job;

// A length or a position past reach, the first in the order of the job file.
struct OutOfReach {
  std::string place{};    // as the reader names places: "drawn[0].corners[1][0]"
  std::string text{};     // what is written there, trimmed
  bool position = false;  // a coordinate of a point, else a length
  units::Length value{};  // what it reads as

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
// Every one of them, in the same order.
std::vector<OutOfReach> every_out_of_reach(const Job& job);
// The first value past reach that `after` holds and `before` didn't (counted by value and kind,
// wherever it stands): what a command that made `after` of `before` would add.
std::optional<OutOfReach> new_out_of_reach(const Job& before, const Job& after);

// The plan editor's sentence for a command refused for a value past reach: "Not done: a length
// can't be over 1000'0." or, for a position, "Not done: nothing on the plan can be over 1000'0
// from its start."
std::string reach_refusal(bool position);

}  // namespace job
