// Open floor: the stretches of a room's outline along which another room's floor runs on with no
// wall between, the two rooms drawn flush. No wall stands there, so no tack strip or base goes
// there either; the base lengths of the printed set and the quote leave these stretches out. A
// door standing on open floor (a mistake Needs a look points out) is already off the room's Less
// doors, so that stretch is left out once. Stairs neither give nor take open floor, as for doors
// on open floor (`no_wall_at`).
//
// Exact in integers: each stretch is measured along its side as the doors are, to the nearest
// sixteenth, and the stretches of one side are joined before they are summed, so a side met by
// two rooms' sides at once counts once.
#pragma once

#include <vector>

#include "units/length.hpp"

namespace plan {

struct Group;

// For every room of every group, in the groups' order and then the rooms': the length of its
// outline on open floor that its own doors don't already take.
std::vector<std::vector<units::Length>> open_floor(const std::vector<Group>& groups);

}  // namespace plan
