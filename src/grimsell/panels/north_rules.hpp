// The north dialog's needle: which way north is when the pointer presses or drags on the dial.
#pragma once

#include "job/north.hpp"

#include <optional>

namespace grimsell::openings {

// North for a pointer (dx, dy) points from the dial's centre, x to the right and y down: its
// direction in whole degrees clockwise from up (halves away from zero). None within 4 points of
// the centre, where the direction means nothing, or for a point that isn't a number.
std::optional<job::North> needle_north(float dx, float dy);

}  // namespace grimsell::openings
