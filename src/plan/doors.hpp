// Stand-in: a drawn room's doors seated on its walls, holding what the plan needs until the
// openings' own code is built (re-seating doors after an outline change, the door tool's wall
// search and the door edits come with it). Each door sits where the solver left it: `from` along
// its wall, with its width, both ends, its middle and the wall's inward direction.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "plan/shape.hpp"
#include "plan/view.hpp"
#include "solve/records.hpp"

namespace plan::doors {

// One opening shape per solved door whose wall is one of the first `count` corners' walls, in
// door order. `inside_left` says the corners' shoelace sum is positive, so the inward direction
// is the wall's left normal. `across`, `beside`, `own_depth` and `leads_to` are left for the plan
// to fill.
std::vector<OpeningShape> drawn_openings(std::span<const solve::SolvedDoor> doors,
                                         std::span<const View> corners, std::size_t count,
                                         bool inside_left, const solve::SolvedDrawn& room);

}  // namespace plan::doors
