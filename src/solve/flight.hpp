// Flights of stairs: a measured flight (width, one step's carpet, step count, riser) becomes the
// length and area of carpet it takes and the area the job's totals count for it.
#pragma once

#include <optional>
#include <vector>

#include "job/flight.hpp"
#include "job/job.hpp"
#include "job/section.hpp"
#include "job/settings.hpp"
#include "solve/records.hpp"
#include "units/length.hpp"

namespace solve {

// None when the width or step doesn't read or the arithmetic overflows.
std::optional<SolvedFlight> solve_flight(const job::Section& section, const job::Flight& flight,
                                         units::Length step_cut);

// Every measured flight of the job that solves, sections in order; the others are left out.
// Overrides and the sheet check play no part: the stairs are known even when rooms don't solve.
std::vector<SolvedFlight> solve_flights_with(const job::Job& job,
                                             const job::settings::Values& values);

}  // namespace solve
