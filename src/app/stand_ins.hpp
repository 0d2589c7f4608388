// Stand-in: services of subsystems not built yet that the job's progress words and home rows call,
// each with the signature its owner will give it. Replace each one with the owner's function as it
// lands and drop it from here:
// - `no_product_line`: `report::hard::no_product_line` (the report's tables);
// - `drops`: the count of `report::summary::drops` (the report's seam plan).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "layout/records.hpp"

namespace app::stand_in {

// "No product yet: Den. Click the room, then its Product line."; with several names "Click a
// room"; empty for none.
std::string no_product_line(const std::vector<std::string>& names);

// The number of drops (cut groups) of a layout.
std::size_t drops(const layout::Layout& layout);

}  // namespace app::stand_in
