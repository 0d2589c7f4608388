// Reshaping drawn rooms by their corners and walls: a corner drag, a wall drag, a typed wall
// length, a corner added half-way along a wall and a corner taken away. Each rebuilds the room
// on the new outline (the solver must still take it), re-seats its doors and windows, renumbers
// what counts its corners and walls, and records one named step. Measured rooms reshape through
// their numbers instead (editor_measured.cpp).
#include <fmt/core.h>

#include <string>
#include <utility>

#include "plan/doors.hpp"
#include "plan/drawn_points.hpp"
#include "plan/edit.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/reshape.hpp"
#include "plan/outline.hpp"
#include "plan/renumber.hpp"
#include "plan/window_carry.hpp"

namespace plan {

std::optional<Refused> Editor::not_measured(std::string_view id) {
  if (job.drawn_index(id) || !job.room_index(id)) return std::nullopt;
  note =
      "A measured room's corners come from its measured numbers: corners can't be added or "
      "taken away.";
  return Refused::NumbersRefuse;
}

std::expected<job::DrawnRoom, Refused> Editor::with_corners(std::string_view id,
                                                            const std::vector<View>& outline) {
  if (too_far(outline)) return std::unexpected(Refused::WallsWouldCross);
  auto room = with_shape_in(job, id, outline, std::nullopt);
  if (!room) return room;
  if (!room->doors && !room->windows) return room;
  const auto old = drawn_corners(id);
  if (!old) return std::unexpected(old.error());
  const bool same_count = old->size() == outline.size();
  if (room->doors) {
    // The spans come from the stored record: the rebuilt one already counts the new corners, so
    // a door on a wall past them would be lost without being counted.
    const job::DrawnRoom& stored = (*job.drawn)[*job.drawn_index(id)];
    doors::Seated seated = doors::doors_on(outline, doors::drawn_gaps(stored, *old), same_count);
    if (seated.doors.empty()) {
      room->doors.reset();
    } else {
      room->doors = std::move(seated.doors);
    }
    if (auto words = doors::dropped_words(seated.dropped)) note = std::move(words);
  }
  if (room->windows) {
    room->windows = windows::windows_after_to(
                        job, id, *old, outline, [](View p) { return p; },
                        [same_count](std::size_t wall) -> std::optional<std::size_t> {
                          if (!same_count) return std::nullopt;
                          return wall;
                        })
                        .windows;
  }
  return room;
}

std::optional<Refused> Editor::set_corners(std::string_view id, const std::vector<View>& outline) {
  return with_less_doors("Reshaped.", [&](Editor& e) -> std::optional<Refused> {
    if (!e.job.drawn_index(id) && e.job.room_index(id)) {
      return e.set_measured_corners(id, outline);
    }
    auto room = e.with_corners(id, outline);
    if (!room) return room.error();
    e.step_named("reshape " + e.room_word(id), [&](Editor& ed) {
      return ed.change([&](job::Job& j) { edit::put(j, id, *std::move(room)); });
    });
    return std::nullopt;
  });
}

std::expected<edit::WallDrag, Refused> Editor::wall_drag(std::string_view id, std::size_t wall,
                                                         std::int64_t dx, std::int64_t dy) const {
  const auto corners = shape_corners(id);
  if (!corners) return std::unexpected(corners.error());
  if (wall >= corners->size()) return std::unexpected(Refused::NotMovable);
  if (job.drawn_index(id)) return edit::drag_wall(*corners, wall, dx, dy);
  return edit::shift_wall(*corners, wall, dx, dy);
}

std::optional<Refused> Editor::drag_wall(std::string_view id, std::size_t wall, View offset) {
  return with_less_doors("Reshaped.", [&](Editor& e) -> std::optional<Refused> {
    if (e.too_long({offset.x, offset.y})) return Refused::WallsWouldCross;
    const auto drag = e.wall_drag(id, wall, offset.x, offset.y);
    if (!drag) return drag.error();
    if (drag->same_walls()) return e.set_corners(id, drag->corners);
    if (e.job.drawn_index(id) && e.too_far(drag->corners)) return Refused::WallsWouldCross;
    auto room = edit::dragged_room(e.job, e.plan, id, *drag);
    if (!room) return room.error();
    if (auto words = doors::dropped_words(room->second)) e.note = std::move(words);
    e.step_named("reshape " + e.room_word(id), [&](Editor& ed) {
      return ed.change(
          [&](job::Job& j) { edit::put_dragged(j, id, std::move(room->first), *drag); });
    });
    if (e.refused_reach()) return Refused::WallsWouldCross;
    return std::nullopt;
  });
}

std::optional<Refused> Editor::set_wall(std::string_view id, std::size_t wall, units::Length length,
                                        bool second) {
  const auto corners = shape_corners(id);
  if (!corners) return corners.error();
  if (wall >= corners->size()) return Refused::NotMovable;
  // The bound on every length, a wall's included.
  if (length.v > units::reach) {
    note =
        fmt::format("Not done: a wall can't be over {}.", units::Length{units::reach}.fmt_sheet());
    return Refused::WallsWouldCross;
  }
  const auto outline = edit::set_wall_length(*corners, wall, length.v, second);
  if (!outline) return Refused::WallsWouldCross;
  // An outer command's name stays; otherwise this one names the step set_corners records.
  return step_named("wall length on " + room_word(id),
                    [&](Editor& e) { return e.set_corners(id, *outline); });
}

std::optional<Refused> Editor::add_point(std::string_view id, std::size_t wall) {
  if (const auto no = not_measured(id)) return no;
  const auto corners = drawn_corners(id);
  if (!corners) return corners.error();
  if (wall >= corners->size()) return Refused::NotMovable;
  auto room = with_corners(id, edit::add_point(*corners, wall));
  if (!room) return room.error();
  step_named("add a corner to " + room_word(id), [&](Editor& e) {
    return e.change([&](job::Job& j) {
      edit::put(j, id, *std::move(room));
      edit::renumber_after_add(j, id, wall);
    });
  });
  return std::nullopt;
}

std::optional<Refused> Editor::delete_point(std::string_view id, std::size_t corner) {
  if (const auto no = not_measured(id)) return no;
  auto corners = drawn_corners(id);
  if (!corners) return corners.error();
  if (corner >= corners->size() || corners->size() < 4) return Refused::WallsWouldCross;
  corners->erase(corners->begin() + static_cast<std::ptrdiff_t>(corner));
  const std::size_t left = corners->size();
  auto room = with_corners(id, *corners);
  if (!room) return room.error();
  step_named("delete a corner of " + room_word(id), [&](Editor& e) {
    return e.change([&](job::Job& j) {
      edit::put(j, id, *std::move(room));
      edit::renumber_after_delete(j, id, corner, left);
    });
  });
  return std::nullopt;
}

}  // namespace plan
