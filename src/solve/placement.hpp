// Placement problems: the findings about the job's placement record, and one finding for each
// placed door whose saved spot now runs past the end of its solved wall (the plan then puts the
// door back at its default spot).
#pragma once

#include <vector>

#include "job/checks.hpp"
#include "job/job.hpp"
#include "job/problem.hpp"
#include "solve/records.hpp"

namespace solve {

// The placement check's findings, then one per placed door that no longer fits, in stored
// order. Doors that can't be matched to a solved room (paired as `room_pairs` pairs them), an
// opening or a wall are skipped: a kept result from before rooms were added simply lacks them.
// Never fails; never changes the job.
std::vector<job::Problem> placement_problems(const job::Job& job, const Solved& solved);
// The same from a placement check already made of `job`.
std::vector<job::Problem> placement_problems(const job::Job& job, const Solved& solved,
                                             const job::PlacementCheck& check);

}  // namespace solve
