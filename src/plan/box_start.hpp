// Stand-in: where a drawn room's stored start corner puts its start mark, the box corners an
// outline doesn't reach, and start corners carried through a turn, holding what the plan and the
// room commands need until the outline editing code (which also shows, sets and carries start
// points) is built. A start can lie on a corner of the room's bounding box that the outline
// doesn't reach.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "job/job.hpp"
#include "plan/view.hpp"

namespace plan {
struct Plan;
}

namespace plan::box_start {

// The start corner of drawn room `id` with outline `corners` (plan points, y down), and the box
// point when the start mark stands off the outline. The job's first start record for the room
// decides: none, or a corner index past the outline, gives corner 0; a record without a box
// corner, or a room that is a part of a merge, gives its corner; a box corner gives the first
// outline corner on that corner of the bounding box, else the record's corner with the box point.
std::pair<std::size_t, std::optional<View>> drawn_start(const job::Job& job, std::string_view id,
                                                        std::span<const View> corners);

using job::box_corner::BoxCorner;

// The point of `corner` on the box from `low` (least x and y) to `high`; lower is the greater y.
View box_point(std::pair<View, View> box, BoxCorner corner);

// Of the four corners of the outline's bounding box, in the order lower left, upper left, upper
// right, lower right, those that equal none of the outline's points, each with its point; none
// for an empty outline.
std::vector<std::pair<BoxCorner, View>> box_corners_not_reached(std::span<const View> outline);

// Gives every start record of room `id` that has a box corner the mapped box corner.
void box_corner_follows(job::Job& job, std::string_view id,
                        const std::function<BoxCorner(BoxCorner)>& map);

// The bounding-box corner on which the start point of room (group, room) stands when that point
// is none of the room's corners (the first in the order lower left, upper left, upper right,
// lower right); none otherwise, and none for a room not on the plan.
std::optional<BoxCorner> start_outside(const Plan& plan, std::pair<std::size_t, std::size_t> room);

}  // namespace plan::box_start
