// A drawn room's stored corners and holes read as plan points and written back, the plan group
// that shows a drawn room, and a drawn room rebuilt on a new outline that the solver accepts.
// Every command that rewrites a drawn room's corners (turning, moving, duplicating, flipping,
// reshaping) goes through these; the editor's methods of the same names call them with its own
// job and plan.
//
// A stored corner [x, y] counts x to the right and y upward from the plan's origin o: it is the
// plan point (o.x + x, o.y - y), and a plan point p is stored as [p.x - o.x, o.y - p.y] in the
// sheet form. Both directions saturate at the 64-bit limits.
//
// Holes: a room whose hole texts don't all read is told apart from a room without holes. A
// command that rewrites corners must never store such a room with its holes dropped, so
// `drawn_holes` refuses it (NotMovable) instead of answering an empty list.
#pragma once

#include <cstddef>
#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "job/drawn.hpp"
#include "job/job.hpp"
#include "plan/plan.hpp"
#include "plan/refused.hpp"
#include "plan/view.hpp"

namespace plan::edit {

using Holes = std::vector<std::vector<View>>;

// A stored corner as a plan point, and a plan point as stored texts.
View plan_point(View origin, const job::CornerAt& corner);
job::CornerText stored_corner(View origin, View point);

// The corners of drawn room `id` of `job` as plan points. NotMovable when the job has no drawn
// room with that id or one of its corner texts doesn't read.
std::expected<std::vector<View>, Refused> drawn_corners(const job::Job& job, View origin,
                                                        std::string_view id);

// The holes of drawn room `id` as plan points: an empty list for a room without holes or a room
// that isn't drawn; NotMovable when a hole's text doesn't read.
std::expected<Holes, Refused> drawn_holes(const job::Job& job, View origin, std::string_view id);

// The index of the first plan group of the drawn kind whose id is `id`, or none.
std::optional<std::size_t> drawn_room(const Plan& plan, std::string_view id);

// Drawn room `id` of `job` with `outline` as its corners and, when given, `holes` as its holes
// (an empty list removes them; none keeps the stored ones). Refused, in this order: Locked when
// the job locks the room, NotMovable when the job has no such drawn room, WallsWouldCross when
// the rebuilt room doesn't solve. The job is not changed: the caller stores the room.
std::expected<job::DrawnRoom, Refused> with_shape_in(const job::Job& job, View origin,
                                                     std::string_view id,
                                                     const std::vector<View>& outline,
                                                     const std::optional<Holes>& holes);

}  // namespace plan::edit
