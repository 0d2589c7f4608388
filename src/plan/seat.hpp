// Seating a measured room's openings on its walls: where each door, doorway or opening sits, how
// wide it is and how far the carpet runs into it, each with the words that say where the number
// came from. A door the user dragged keeps its place while it still fits; the others start evenly
// spread along their wall and move to the nearest stretch clear of closet connectors and of the
// openings seated before them.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "job/job.hpp"
#include "job/section.hpp"
#include "plan/shape.hpp"
#include "plan/view.hpp"
#include "solve/records.hpp"
#include "units/length.hpp"

namespace plan {

// A door the user placed: (opening index, distance from its wall's start corner).
using PlacedAt = std::pair<std::size_t, units::Length>;

// The room's openings in their order, each on its wall of `outline` (plan points), those whose
// wall can't be found or measured left out. `doorways` are the room's closet doorways, `placed`
// its placed doors in the job's order, `twice_area` the outline's shoelace sum and `id` the room
// shape's id.
std::vector<OpeningShape> openings(const job::Room& room, const solve::SolvedRoom& solved,
                                   const std::vector<View>& outline,
                                   const std::vector<Doorway>& doorways,
                                   const std::vector<PlacedAt>& placed, __int128 twice_area,
                                   const std::string& id, const job::Job& job);

}  // namespace plan
