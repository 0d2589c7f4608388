// The "0"s where running numbers start, and the wishes of a whole plan. Each group's own origin
// (for its measured numbers) and each room's start point (for that room's computed numbers) is a
// zero corner; for each axis that has numbers from it, its "0" stands on the nearest wall along
// that axis's lines through it, or where the plan's pin search puts it, and becomes one wish for
// the label placer.
//
// All integer, sixteenths of an inch; squared distances in 128 bits. Nothing fails: a "0" that
// finds no wall is left out.
#pragma once

#include <cstddef>
#include <vector>

#include "plan/marks/place_labels.hpp"

namespace plan {
struct Group;
struct Plan;
}  // namespace plan

namespace plan::marks {

// The wishes of the "0"s of group `g`: zero corners in order (the origin, then each start mark),
// axis x before axis y for each.
std::vector<Want> zeros_and(const Group& group, std::size_t g);

// The wishes of every shown running number, group by group in mark order, then of every "0".
std::vector<Want> wants(const Plan& plan);

}  // namespace plan::marks
