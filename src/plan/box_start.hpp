// Stand-in: where a drawn room's stored start corner puts its start mark, holding what the plan
// needs until the outline editing code (which also shows, sets and carries start points) is
// built. A start can lie on a corner of the room's bounding box that the outline doesn't reach.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "job/job.hpp"
#include "plan/view.hpp"

namespace plan::box_start {

// The start corner of drawn room `id` with outline `corners` (plan points, y down), and the box
// point when the start mark stands off the outline. The job's first start record for the room
// decides: none, or a corner index past the outline, gives corner 0; a record without a box
// corner, or a room that is a part of a merge, gives its corner; a box corner gives the first
// outline corner on that corner of the bounding box, else the record's corner with the box point.
std::pair<std::size_t, std::optional<View>> drawn_start(const job::Job& job, std::string_view id,
                                                        std::span<const View> corners);

}  // namespace plan::box_start
