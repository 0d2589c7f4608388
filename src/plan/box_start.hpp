// Start points on corners and box corners. A room's carpet layout starts from a start point, shown
// on the plan as its start mark: one of the room's corners, or a corner of the room's bounding box
// that no corner of the room reaches (a room with a cut-off or rounded corner). The job stores it
// as a `job::Start`: the room, a corner index and an optional box corner. These functions answer
// where a start stands and keep it in place when outlines change; the plan build places drawn
// rooms' start marks with `drawn_start`, the job screen and canvas show and set start points with
// the others, and the flip and turn commands carry stored box corners with `box_corner_follows`.
//
// Points are plan points (y downward, so "lower" is the greater y). Where a point is tested
// against the box corners the order is lower left, upper left, upper right, lower right, and the
// first match wins: on a box of no width or height, lower left.
//
// What a start stands on is told in one byte: 0 to 3 the `BoxCorner` value, `on_corner` one of the
// room's own corners (or no box corner), `no_start` (from `start_here` only) no start mark.
#pragma once

#include <cstddef>
#include <cstdint>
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

using job::box_corner::BoxCorner;

inline constexpr std::uint8_t on_corner = 255;
inline constexpr std::uint8_t no_start = 254;

// Where drawn room `id`'s stored start puts its start mark on `outline`: the corner index, and the
// box point when the mark stands off the outline. The job's first start record for the room
// decides: none, or a corner index past the outline, gives corner 0; a record without a box
// corner, or a room that is a part of a merge, gives its corner; a box corner that a corner of
// the outline reaches gives that (first) corner, else the record's corner with the box point.
std::pair<std::size_t, std::optional<View>> drawn_start(const job::Job& job, std::string_view id,
                                                        std::span<const View> outline);

// The box corner that the start mark of room (group, room) stands on when it is none of the room's
// corners; `on_corner` otherwise, also for a room with no mark, no outline or not on the plan.
std::uint8_t start_outside(const Plan& plan, std::pair<std::size_t, std::size_t> room);

// The start point of the first room of the plan with id `id` and what it stands on: `no_start`
// when no such room has a start mark. A point on one of the room's corners counts as that corner
// unless `box_first` is set, when a box corner it also stands on wins.
std::pair<View, std::uint8_t> start_here(const Plan& plan, std::string_view id, bool box_first);

// The point of `corner` on the outline's bounding box; none for an empty outline.
std::optional<View> box_point(std::span<const View> outline, BoxCorner corner);

// Of the four corners of the outline's bounding box, in the order lower left, upper left, upper
// right, lower right, those that equal none of the outline's corners, each with its point; none
// for an empty outline.
std::vector<std::pair<BoxCorner, View>> box_corners_not_reached(std::span<const View> outline);

// Which corner a start at `point` lands on in `outline`, and on what (`code`: a box corner 0 to 3,
// or `on_corner`). A corner on the point, or on the box corner's point, is the start's corner;
// otherwise the corner nearest the box corner's point keeps the box corner, and with no box corner
// the corner nearest the point. Nearest by exact squared distance, ties to the lower index; an
// empty outline gives (0, `on_corner`).
std::pair<std::size_t, std::uint8_t> placed(std::span<const View> outline, View point,
                                            std::uint8_t code);

// Gives every start record of room `id` that has a box corner the mapped box corner.
void box_corner_follows(job::Job& job, std::string_view id,
                        const std::function<BoxCorner(BoxCorner)>& map);

// The box corner where `corner` lands when the room is mirrored left-right, or up-down.
BoxCorner mirrored_left_right(BoxCorner corner);
BoxCorner mirrored_up_down(BoxCorner corner);

}  // namespace plan::box_start
