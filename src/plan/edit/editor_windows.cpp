// Windows: adding one where a wall was clicked, moving or resizing it along its wall, typing its
// offset or width, and deleting it. A window changes nothing the solver sees, so a change is
// checked only against the wall it stands on: its ends, the openings and windows already there,
// open walls and open floor against another room.
#include <algorithm>

#include <fmt/core.h>

#include "geom/exact.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/pick.hpp"
#include "plan/geometry.hpp"
#include "plan/lists.hpp"
#include "plan/move.hpp"
#include "solve/doorway.hpp"

namespace plan {

using geom::exact::sat_add;
using geom::exact::sat_sub;

namespace {

using Place = std::pair<std::size_t, std::size_t>;

// The first room of the plan that shows the window.
std::optional<Place> holding_room(const Plan& plan, const windows::WindowRef& at) {
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const auto& rooms = plan.groups[g].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
      for (const windows::WindowShape& w : rooms[r].windows) {
        if (w.at.same(at)) return Place{g, r};
      }
    }
  }
  return std::nullopt;
}

// The ends must match in outline order: the same wall given from its second end to its first is
// not found. The last wall wraps, so with four corners wall 3 runs from corner 3 to corner 0, and
// an index past the outline is skipped.
bool open_wall_at(const RoomShape& room, std::pair<View, View> wall) {
  const std::size_t n = room.outline.size();
  if (n == 0) return false;
  for (const auto& [i, other] : room.open) {
    (void)other;
    if (i < n && room.outline[i] == wall.first && room.outline[(i + 1) % n] == wall.second)
      return true;
  }
  return false;
}

}  // namespace

// Returns a copy, so callers can go on reading the shape while the job is being changed.
std::optional<windows::WindowShape> Editor::window_shape(const windows::WindowRef& at) const {
  for (const Group& group : plan.groups) {
    for (const RoomShape& room : group.rooms) {
      for (const windows::WindowShape& w : room.windows) {
        if (w.at.same(at)) return w;
      }
    }
  }
  return std::nullopt;
}

// `wall` is the index of the corner the wall starts from, and `offset` is where along it the
// middle of the window is wanted. The result refers to the record just filed.
std::expected<windows::WindowRef, Refused> Editor::add_window(std::string_view id, std::size_t wall,
                                                              std::int64_t offset) {
  const auto place = pick::room_of(plan, id);
  if (!place) return std::unexpected(Refused::NotMovable);
  const RoomShape& room = plan.groups[place->first].rooms[place->second];
  if (room.flight || job.is_flight(id)) return std::unexpected(Refused::StairsNotShaped);
  if (room.locked) return std::unexpected(Refused::Locked);
  const std::size_t n = room.outline.size();
  if (wall >= n) return std::unexpected(Refused::NotMovable);
  if (too_long({offset})) return std::unexpected(Refused::WindowDoesntFit);
  const View a = room.outline[wall], b = room.outline[(wall + 1) % n];
  const std::int64_t length = solve::wall_length_or_zero(a.x, a.y, b.x, b.y).v;
  // Eight inches of the wall stay free and a window is whole inches, 3'0 at most.
  const std::int64_t room_left = sat_sub(length, 128) & ~std::int64_t{15};
  // Example: a wall of 223 leaves 95, cut down to 80, and is refused; 224 leaves 96, the narrowest
  // window of six inches. From 704 on the width stays at 576.
  if (room_left < 96) return std::unexpected(Refused::WindowDoesntFit);
  const std::int64_t width = std::min<std::int64_t>(room_left, 576);
  // From the wanted middle to the wanted start: offset 1008 with width 576 starts at 720.
  const std::int64_t x = sat_sub(offset, width / 2);
  const std::int64_t wanted = inch(x);
  // There is no window to leave out yet; set_window passes the window's own reference here.
  const auto taken = windows::taken_on(room, a, b, std::nullopt);
  // The start found may differ from the wanted one, so the checks and the record below use *start.
  const auto start = free_spot(wanted, width, length, taken);
  if (!start) return std::unexpected(Refused::WindowDoesntFit);
  // A wall listed as open refuses windows along its whole length, not just on a stretch of it.
  if (std::ranges::any_of(room.open, [&](const auto& o) { return o.first == wall; }))
    return std::unexpected(Refused::WindowDoesntFit);
  if (wall_behind(place->first, place->second, a, b, *start, width))
    return std::unexpected(Refused::WindowDoesntFit);

  const job::Window record{wall, units::Length{*start}.fmt_sheet(),
                           units::Length{width}.fmt_sheet()};
  const auto drawn = job.drawn_index(id);
  // The index is filled in inside the change, from the list's size just before the push: with two
  // windows there already it becomes 2. `drawn` tells later calls which list that index counts in.
  windows::WindowRef made{std::string{id}, 0, units::Length{}, drawn.has_value()};
  change_as(fmt::format("window on {}", room_word(id)), [&](job::Job& j) {
    if (drawn) {
      auto& list = (*j.drawn)[*drawn].windows;
      if (!list) list.emplace();
      made.index = list->size();
      list->push_back(record);
    } else {
      // Rooms that aren't drawn share one list, so each record carries its room's id.
      if (!j.windows) j.windows.emplace();
      made.index = j.windows->size();
      j.windows->push_back(
          job::PlacedWindow{std::string{id}, record.wall, record.from_corner, record.width});
    }
  });
  if (refused_reach()) return std::unexpected(Refused::WindowDoesntFit);
  return made;
}

// `from` counts along the wall as the plan shows it. The checks against the wall run on the plan
// first, and the job is written only once they pass.
std::optional<Refused> Editor::set_window(const windows::WindowRef& at, units::Length from,
                                          units::Length width) {
  const auto shape = window_shape(at);
  const auto holder = holding_room(plan, at);
  if (!shape || !holder) return Refused::NotMovable;
  const RoomShape& room = plan.groups[holder->first].rooms[holder->second];
  // The room showing the window and the room its record is filed under can have different ids; a
  // lock on either refuses.
  if (room.locked || job.is_locked(at.room)) return Refused::Locked;
  if (too_long({from.v, width.v}) || width.v < 96 || from.v < 0) return Refused::WindowDoesntFit;
  const std::int64_t end = sat_add(from.v, width.v);
  if (end > shape->wall_len.v) return Refused::WindowDoesntFit;
  // Stretches that only touch are allowed: next to a taken 100 to 200, a window may start at 200
  // but not at 199.
  for (const auto& [lo, hi] : windows::taken_on(room, shape->wall.first, shape->wall.second, at)) {
    if (from.v < hi && lo < end) return Refused::WindowDoesntFit;
  }
  const auto place = pick::room_of(plan, room.id);
  if (!place) return Refused::NotMovable;
  const RoomShape& placed = plan.groups[place->first].rooms[place->second];
  if (open_wall_at(placed, shape->wall)) return Refused::WindowDoesntFit;
  if (wall_behind(place->first, place->second, shape->wall.first, shape->wall.second, from.v,
                  width.v))
    return Refused::WindowDoesntFit;

  // The record counts from its own corner, `shift` away from the shown start: from 160 with shift
  // 32 is stored as 192. set_window_from takes the shift off again.
  const std::string stored_from = units::Length{sat_add(from.v, at.shift.v)}.fmt_sheet();
  const std::string stored_width = width.fmt_sheet();
  // Stays false when the reference no longer leads to a record, so the caller hears NotMovable
  // instead of a success that wrote nothing.
  bool found = false;
  change_as(fmt::format("window on {}", room_word(room.id)), [&](job::Job& j) {
    if (at.drawn) {
      const auto d = j.drawn_index(at.room);
      if (!d) return;
      auto& list = (*j.drawn)[*d].windows;
      if (!list || at.index >= list->size()) return;
      (*list)[at.index].from_corner = stored_from;
      (*list)[at.index].width = stored_width;
      found = true;
    } else {
      if (!j.windows || at.index >= j.windows->size()) return;
      job::PlacedWindow& w = (*j.windows)[at.index];
      // An index into the shared list can land on another room's window once an earlier one is
      // deleted, so the room is compared too. A drawn room's list needs no such check.
      if (w.room != at.room) return;
      w.from_corner = stored_from;
      w.width = stored_width;
      found = true;
    }
  });
  if (refused_reach()) return Refused::WindowDoesntFit;
  if (!found) return Refused::NotMovable;
  return std::nullopt;
}

std::optional<Refused> Editor::set_window_from(const windows::WindowRef& at, units::Length offset) {
  const auto shape = window_shape(at);
  if (!shape) return Refused::NotMovable;
  return set_window(at, units::Length{sat_sub(offset.v, shape->at.shift.v)}, shape->width);
}

std::optional<Refused> Editor::set_window_width(const windows::WindowRef& at, units::Length width) {
  const auto shape = window_shape(at);
  if (!shape) return Refused::NotMovable;
  // Refused here because the largest start below, wall length less width, would otherwise be
  // negative.
  if (width.v > shape->wall_len.v) return Refused::WindowDoesntFit;
  // Twice the new offset keeps the middle where it was.
  const std::int64_t e2 =
      sat_sub(sat_add(sat_add(shape->from.v, shape->from.v), shape->width.v), width.v);
  // On a wall of 1000, a window at 100 of width 200 made 300 wide has e2 = 100 and starts at 50,
  // its middle still at 200. At 500 wide e2 is -100 and the start is held at 0; near the far end
  // the start is held so that the window ends with the wall.
  const std::int64_t from = e2 < -1 ? 0 : std::min(e2 / 2, sat_sub(shape->wall_len.v, width.v));
  return set_window(at, units::Length{from}, width);
}

// A window the plan doesn't show can still be deleted: the room then comes from the reference
// alone, and the job's lists decide whether the record exists.
std::optional<Refused> Editor::delete_window(const windows::WindowRef& at) {
  std::string room_id = at.room;
  if (const auto holder = holding_room(plan, at)) {
    const RoomShape& room = plan.groups[holder->first].rooms[holder->second];
    if (room.locked) return Refused::Locked;
    room_id = room.id;
  }
  if (job.is_locked(room_id) || job.is_locked(at.room)) return Refused::Locked;
  bool removed = false;
  change_as(fmt::format("delete window on {}", room_word(room_id)), [&](job::Job& j) {
    if (at.drawn) {
      const auto d = j.drawn_index(at.room);
      // The result of remove_at says whether a window went; if none did, the command ends as
      // NotMovable.
      if (d) removed = lists::remove_at((*j.drawn)[*d].windows, at.index);
    } else {
      if (!j.windows || at.index >= j.windows->size()) return;
      if ((*j.windows)[at.index].room != at.room) return;
      removed = lists::remove_at(j.windows, at.index);
    }
  });
  if (!removed) return Refused::NotMovable;
  return std::nullopt;
}

}  // namespace plan
