// The plan builder: the whole plan of a job, made afresh from the job and its solver result after
// every edit. It owns the order in which the plan is put together: measured groups, run and start
// marks, the kinds of the measured groups, drawn rooms and flights, placement, merges, furniture,
// pins, doorway depths, through-the-wall marks, and last the lists and totals.
//
// It never fails and never changes the job: what can't be placed or read ends up in the plan's
// problem lists or is left off. It keeps no state of its own; the one exception is the frame shift
// remembered on the calling thread (place.hpp), so plans may be built on several threads at once.
#pragma once

#include <optional>
#include <string>

#include "job/job.hpp"
#include "job/settings.hpp"
#include "plan/plan.hpp"
#include "solve/records.hpp"

namespace plan {

// `solved` is the solver's result for `job`, or the last one kept while the numbers don't solve:
// a measured room appears only when its solved room is the one at the same place with the same
// section and key. `editing` is the id of the merge being edited, whose parts stay separate.
Plan plan_values(const job::Job& job, const solve::Solved& solved,
                 const std::optional<std::string>& editing, const job::settings::Values& values);

// The job's layout record as the plan reads it: the record there or not, the products, the
// record's carpet and no-default switches and each room's first entry with its carpet, product
// and no-product choices and, on a hard floor, its lay (an entry with none of them reads as
// none). A room's seam shift, fill splits, flight pieces and pattern start, a carpeted room's
// lay, the cut gap and the roll text are the carpet layout's alone: two jobs the same but for
// those build the same plan, so an edit of them alone leaves the plan as it was.
std::optional<job::Layout> plan_layout(const std::optional<job::Layout>& layout);

}  // namespace plan
