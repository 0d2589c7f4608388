// Measured-room solving: one room of a section (corners given as references to the section's
// numbers, openings, closets) becomes a solved room, or the list of problems that stop it. The
// resolver turns references into numbers; this decides the rest: closet doors, stair noses, the
// outline and closet checks, doorway widths and depths, areas and lengths, and the order in
// which everything is reported.
#pragma once

#include <expected>
#include <string_view>
#include <vector>

#include "job/ref.hpp"
#include "job/section.hpp"
#include "solve/problem.hpp"
#include "solve/records.hpp"

namespace solve {

// The solved room, or its problems in the order found. The list is empty only when the room
// can't be worked out without a problem of its own (a closet door that can't be settled, a
// closet on a wall the room doesn't have); the caller then reports it as too big to work out.
std::expected<SolvedRoom, std::vector<Problem>> solve_room(const job::Section& section,
                                                           const job::Room& room,
                                                           const Frame& frame);

// Appends the axes a reference depends on: a mark's axis, a list's members' in order, a through
// step's direction (left and right: x; up and down: y) and then its inner reference's.
void axes(const job::Ref& ref, const Frame& frame, std::vector<job::Axis>& out);

// Whether the reference uses the mark: is it, holds it in a list, or steps from it.
bool uses(const job::Ref& ref, std::string_view mark);

}  // namespace solve
