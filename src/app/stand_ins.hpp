// Stand-in: services of subsystems not built yet that the job's progress words and home rows call,
// each with the signature its owner will give it. Replace each one with the owner's function as it
// lands and drop it from here:
// - `no_product_line`: `report::hard::no_product_line` (the report's tables);
// - `Rolls`, `lay_out_rolls`: `layout::rolls::Rolls` and `layout::rolls::lay_out_rolls` (the
//   carpet layout search); until then a job lays out no carpet and its rows have no cuts line;
// - `drops`: the count of `report::summary::drops` (the report's seam plan).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "job/layout_record.hpp"
#include "job/settings.hpp"
#include "layout/records.hpp"
#include "plan/plan.hpp"
#include "solve/records.hpp"

namespace app::stand_in {

// "No product yet: Den. Click the room, then its Product line."; with several names "Click a
// room"; empty for none.
std::string no_product_line(const std::vector<std::string>& names);

// The job's carpet laid out: one layout per carpet used, and all of them merged.
struct Rolls {
  std::vector<layout::Layout> rolls{};
  layout::Layout merged{};
  // The square yards of all rolls.
  std::string sy_text() const;
};

Rolls lay_out_rolls(const plan::Plan& plan, const std::vector<solve::SolvedFlight>& flights,
                    const std::optional<job::Layout>& record, const job::settings::Values& values);

// The number of drops (cut groups) of a layout.
std::size_t drops(const layout::Layout& layout);

}  // namespace app::stand_in
