// The plan's summary, filled once every group is in place: each flight's cut line, the measured
// flights' areas, the job's area, perimeter and less-doors totals, the carpet flag and the
// no-carpet, hard-surface and other-product lists. Reports, panels and the canvas read these
// fields rather than working them out again.
//
// A measured flight is counted from the solver's list, never from its room shape on the plan, so
// it is counted once. Area totals add each room's own rounded hundredths, so that the total
// always agrees with the rooms' figures as printed.
#pragma once

#include <span>

#include "plan/plan.hpp"
#include "solve/records.hpp"

namespace job {
struct Job;
namespace settings {
struct Values;
}
}  // namespace job

namespace plan {

// Fills `stair_lines`, `flight_areas`, `area_total`, `perimeter_total`, `less_doors_total`,
// `carpet`, `no_carpet`, `carpet_hundredths`, `no_carpet_hundredths`, `hard` and
// `other_products` of `plan` from its groups, the solver's `flights`, the working job's layout
// and room details, and the settings. Nothing fails.
void fill_totals(Plan& plan, const job::Job& job, std::span<const solve::SolvedFlight> flights,
                 const job::settings::Values& values);

}  // namespace plan
