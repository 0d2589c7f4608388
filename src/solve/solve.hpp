// The solver's entry: the measured half of a job (sections of start points, marks, measured
// rooms and flights) becomes room outlines and flights, or the complete list of reasons why
// not. All or nothing, pure and deterministic: the job is never changed, nothing is kept
// between calls, and the same job and settings always give the same result.
//
// Headers of the solver: records.hpp (results), problem.hpp and words.hpp (sentences),
// resolve.hpp (mark resolution), room.hpp (one measured room), closet.hpp, outline.hpp,
// doorway.hpp (helpers shared with the plan), flight.hpp, drawn.hpp (drawn rooms) and
// placement.hpp (placed doors that no longer fit).
#pragma once

#include <expected>
#include <vector>

#include "job/job.hpp"
#include "job/settings.hpp"
#include "solve/problem.hpp"
#include "solve/records.hpp"

namespace solve {

// Every measured room and flight of the job solved, or every problem found: the sheet check's
// findings alone when it has any; otherwise section by section, each section's rooms' problems
// in room order, then its flights'. The error list is never empty. With an overrides list
// (even an empty one) the overridden values are solved.
std::expected<Solved, std::vector<Problem>> solve_with(const job::Job& job,
                                                       const job::settings::Values& values);

}  // namespace solve
