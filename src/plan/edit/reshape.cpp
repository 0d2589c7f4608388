/*
 * Gives a drawn room a new outline and carries its doors and windows over to the new walls. The
 * work is done on a copy of the stored room: openings are seated on the new corners, the corners
 * are stored against the plan's origin, and the room is solved again. The functions that answer a
 * plan put that room into a copy of the job and swap the rebuilt group into a copy of the plan;
 * only put_dragged writes to the job it is given. Where a drag changes the walls, its map from old
 * to new numbers keeps hints, start corners and open walls in step.
 */
#include "plan/edit/reshape.hpp"

#include <string>

#include "plan/doors.hpp"
#include "plan/drawn.hpp"
#include "plan/drawn_points.hpp"
#include "plan/edit.hpp"
#include "plan/pins.hpp"
#include "plan/renumber.hpp"
#include "plan/window_carry.hpp"
#include "solve/drawn.hpp"

namespace plan::edit {

namespace {

std::vector<job::CornerText> stored(View origin, const std::vector<View>& corners) {
  std::vector<job::CornerText> out;
  out.reserve(corners.size());
  for (const View& p : corners) out.push_back(stored_corner(origin, p));
  return out;
}

// The group of the reshaped room, built from `working` (which holds it), put in place of
// `group` in a copy of the plan, its running numbers pinned again.
std::optional<Plan> with_group(const job::Job& working, const Plan& plan, std::size_t group,
                               const job::DrawnRoom& room) {
  const auto solved = solve::solve_drawn(room);
  if (!solved) return std::nullopt;
  // The group is built from `working`, so the changed room must have been put there before this
  // call.
  Group built = drawn_group(working, *solved, plan.origin.x, plan.origin.y);
  std::vector<std::pair<Pin, bool>> pins;
  pins.reserve(built.marks.size());
  // All the pins are worked out before one is written, since pin_of reads the group that the next
  // loop changes.
  for (const RunMark& m : built.marks) pins.push_back(pin_of(built, m));
  for (std::size_t i = 0; i < built.marks.size(); ++i) {
    built.marks[i].pin = std::move(pins[i].first);
    built.marks[i].pin_flag = pins[i].second;
  }
  Plan out = plan;
  out.groups[group] = std::move(built);
  return out;
}

bool drawn_group_at(const Plan& plan, std::size_t group) {
  return group < plan.groups.size() && plan.groups[group].kind.tag == GroupKind::Tag::Drawn;
}

}  // namespace

std::expected<std::pair<job::DrawnRoom, std::size_t>, Refused> dragged_room(const job::Job& job,
                                                                            const Plan& plan,
                                                                            std::string_view id,
                                                                            const WallDrag& drag) {
  // The lock is tested before the lookup, so a locked id answers Locked whether or not it is a
  // drawn room.
  if (job.is_locked(id)) return std::unexpected(Refused::Locked);
  const std::optional<std::size_t> at = job.drawn_index(id);
  if (!at) return std::unexpected(Refused::NotMovable);
  job::DrawnRoom room = (*job.drawn)[*at];
  // The outline before the drag, which tells where the doors and windows sit now.
  const auto old = drawn_corners(job, plan.origin, id);
  if (!old) return std::unexpected(old.error());
  std::size_t dropped = 0;
  if (room.doors) {
    std::vector<doors::Gap> gaps = doors::drawn_gaps(room, *old);
    for (doors::Gap& gap : gaps) {
      if (!gap.hint) continue;
      if (const std::optional<std::size_t> to = drag.wall_to(gap.hint->first)) {
        // The hint names a wall by its old number and must follow the drag's numbering. If the
        // wall is gone, the hint is cleared below, as the old number could now mean a different
        // wall.
        gap.hint->first = *to;
      } else {
        gap.hint.reset();
      }
    }
    // True although the corner counts may differ, because the hints were renumbered just above.
    // reshaped has no wall map and passes true only when the counts match.
    doors::Seated seated = doors::doors_on(drag.corners, gaps, true);
    dropped = seated.dropped;
    if (seated.doors.empty()) {
      // A room left without doors holds no list at all rather than an empty one.
      room.doors.reset();
    } else {
      room.doors = std::move(seated.doors);
    }
  }
  if (room.windows) {
    room.windows = windows::windows_after_to(
                       job, id, *old, drag.corners, [](View p) { return p; },
                       [&drag](std::size_t wall) { return drag.wall_to(wall); })
                       .windows;
  }
  room.corners = stored(plan.origin, drag.corners);
  // Solved only as a test, and the result is dropped. A refusal leaves the job as it was, since
  // `room` is a copy.
  if (!solve::solve_drawn(room)) return std::unexpected(Refused::WallsWouldCross);
  return std::pair{std::move(room), dropped};
}

void put_dragged(job::Job& job, std::string_view id, job::DrawnRoom room, const WallDrag& drag) {
  put(job, id, std::move(room));
  // With the walls unchanged the old numbers still hold; otherwise start corners and open walls
  // are renumbered after the room is in place.
  if (drag.same_walls()) return;
  renumber_starts(job, id, [&drag](std::uint64_t corner) -> std::uint64_t {
    // A corner number past the end of the map is kept as it is instead of being read out of range.
    return corner < drag.corner_to.size() ? drag.corner_to[corner] : corner;
  });
  renumber_open(job, id, [&drag](std::uint64_t wall) -> std::vector<std::uint64_t> {
    // A wall goes to one new wall, or to none, given as an empty list, when the drag removed it.
    if (const std::optional<std::size_t> to = drag.wall_to(wall)) return {*to};
    return {};
  });
}

std::optional<Plan> reshaped_wall(const job::Job& job, const Plan& plan, std::size_t group,
                                  const WallDrag& drag) {
  // Without a change of walls there is nothing to renumber, so the plain route by corners is
  // enough.
  if (drag.same_walls()) return reshaped(job, plan, group, drag.corners);
  if (!drawn_group_at(plan, group)) return std::nullopt;
  const std::string& id = plan.groups[group].id;
  auto room = dragged_room(job, plan, id, drag);
  if (!room) return std::nullopt;
  job::Job working = job;
  put_dragged(working, id, room->first, drag);
  return with_group(working, plan, group, room->first);
}

std::optional<Plan> reshaped(const job::Job& job, const Plan& plan, std::size_t group,
                             const std::vector<View>& corners) {
  if (!drawn_group_at(plan, group)) return std::nullopt;
  const std::string& id = plan.groups[group].id;
  const std::optional<std::size_t> at = job.drawn_index(id);
  if (!at) return std::nullopt;
  job::DrawnRoom room = (*job.drawn)[*at];
  // The old outline is needed only to carry openings over, so a room without doors or windows
  // doesn't depend on it.
  if (room.doors || room.windows) {
    const auto old = drawn_corners(job, plan.origin, id);
    if (!old) return std::nullopt;
    if (room.doors) {
      // Without a wall map, equal corner counts are the only sign that the wall numbers still
      // match.
      doors::Seated seated =
          doors::doors_on(corners, doors::drawn_gaps(room, *old), old->size() == corners.size());
      if (seated.doors.empty()) {
        room.doors.reset();
      } else {
        room.doors = std::move(seated.doors);
      }
    }
    if (room.windows) {
      room.windows =
          windows::windows_after(job, id, *old, corners, [](View p) { return p; }).windows;
    }
  }
  room.corners = stored(plan.origin, corners);
  job::Job working = job;
  // `room` is copied here, not moved, because with_group solves it once more below.
  put(working, id, room);
  return with_group(working, plan, group, room);
}

}  // namespace plan::edit
