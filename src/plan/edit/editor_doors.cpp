// Doors of drawn rooms: adding one where the wall was clicked, moving it to a typed offset,
// resizing it about its middle and deleting it. Every change goes through `edit_doors`, which
// commits the room only when it still solves alone, so a committed door list always solves.
#include <algorithm>

#include <fmt/core.h>

#include "geom/exact.hpp"
#include "plan/doors.hpp"
#include "plan/edit.hpp"
#include "plan/edit/editor.hpp"
#include "plan/geometry.hpp"
#include "plan/move.hpp"
#include "solve/doorway.hpp"
#include "solve/drawn.hpp"

namespace plan {

using geom::exact::sat_add;
using geom::exact::sat_sub;

namespace {

std::int64_t wall_len(View a, View b) { return solve::wall_length_or_zero(a.x, a.y, b.x, b.y).v; }

// The drawn room `id`, its corners on the plan and its doors, or NotMovable.
struct DrawnAt {
  // These are copies, so a command can move the room out and change its doors while the job stays
  // as it was until the commit.
  job::DrawnRoom room;
  // Corner `i` and the one after it, wrapping at the end, bound wall `i`.
  std::vector<View> points;
  std::vector<job::DrawnDoor> doors;
};

std::expected<DrawnAt, Refused> drawn_at(const Editor& e, std::string_view id) {
  const auto at = e.job.drawn_index(id);
  if (!at) return std::unexpected(Refused::NotMovable);
  auto points = e.drawn_corners(id);
  if (!points) return std::unexpected(points.error());
  const job::DrawnRoom& room = (*e.job.drawn)[*at];
  // The doors are copied out beside the room, which keeps a list of its own. That lets callers
  // move `room` into `edit_doors` and still pass `doors` as the state before the edit.
  return DrawnAt{room, *std::move(points), room.doors.value_or(std::vector<job::DrawnDoor>{})};
}

// The clicked offset less half the width, on the nearest whole inch, halves away from zero.
std::int64_t wanted_start(std::int64_t clicked, std::int64_t width) {
  // For a click at 1000 and a width of 576 the start is 1000 - 288 = 712, which is 44.5 inches and
  // rounds to 45, or 720.
  return inch(sat_sub(clicked, width / 2));
}

}  // namespace

// Takes the whole new door list, not one change, so adding, moving, resizing and deleting share
// it. It tests what lies behind new spans, solves the room with the list in place, and then
// commits. A refusal from the first two steps leaves the job untouched.
std::optional<Refused> Editor::edit_doors(job::DrawnRoom room, std::vector<job::DrawnDoor> doors,
                                          const std::vector<job::DrawnDoor>& before,
                                          const std::vector<View>& points) {
  const std::size_t n = points.size();
  if (const auto group = drawn_room(room.id)) {
    for (const job::DrawnDoor& door : doors) {
      // Doors are matched by span and not by index, since a deletion shifts the indexes. An
      // unchanged door is not tested again, so it cannot block an edit to another door of the
      // room.
      const bool kept = std::ranges::any_of(before, [&](const job::DrawnDoor& old) {
        return old.wall == door.wall && old.from_corner == door.from_corner &&
               old.width == door.width;
      });
      // The tests on `n` and `door.wall` also guard the modulo and the subscripts below.
      if (kept || n == 0 || door.wall >= n) continue;
      const auto from = units::Length::parse(door.from_corner);
      const auto width = units::Length::parse(door.width);
      if (!from || !width) continue;
      if (auto no = wall_behind(*group, 0, points[door.wall], points[(door.wall + 1) % n], from->v,
                                width->v))
        return no;
    }
  }
  // A room without doors stores no list at all, not an empty one, so deleting the last door leaves
  // the field absent.
  if (doors.empty()) {
    room.doors.reset();
  } else {
    room.doors = std::move(doors);
  }
  // No result and a result with problems are different refusals: the first is blamed on the walls,
  // the second on the doors.
  const auto solved = solve::solve_drawn(room);
  if (!solved) return Refused::WallsWouldCross;
  if (!solved->problems.empty()) return Refused::DoorDoesntFit;
  // The id is copied because the lambda moves `room` away in the same call that needs the id.
  const std::string id = room.id;
  change_as(fmt::format("door on {}", room_word(id)),
            [&](job::Job& j) { edit::put(j, id, std::move(room)); });
  // This can be asked only after `change_as`, as it concerns the change just tried.
  if (refused_reach()) return Refused::DoorDoesntFit;
  return std::nullopt;
}

std::expected<std::size_t, Refused> Editor::add_door(std::string_view id, std::size_t wall,
                                                     std::int64_t offset) {
  return with_less_doors("Door added.", [&](Editor& e) {
    return e.add_door_as(id, wall, offset, e.values().door, false);
  });
}

// Shared by plain doors and doorwalls. The clicked offset is a wish for the door's middle: the
// width may be cut to suit the wall, and `free_spot` picks the final place. Returns the new door's
// index.
std::expected<std::size_t, Refused> Editor::add_door_as(std::string_view id, std::size_t wall,
                                                        std::int64_t offset, units::Length width,
                                                        bool doorwall) {
  if (too_long({offset, width.v})) return std::unexpected(Refused::DoorDoesntFit);
  if (job.is_flight(id)) return std::unexpected(Refused::StairsNotShaped);
  if (job.is_locked(id)) return std::unexpected(Refused::Locked);
  auto at = drawn_at(*this, id);
  if (!at) return std::unexpected(at.error());
  const std::size_t n = at->points.size();
  if (wall >= n) return std::unexpected(Refused::NotMovable);
  const View a = at->points[wall], b = at->points[(wall + 1) % n];
  const std::int64_t length = wall_len(a, b);
  // Eight inches of the wall stay free, and a door cut down to fit is whole inches.
  const std::int64_t room_left = sat_sub(length, 128) & ~std::int64_t{15};
  // On a wall of 600, 600 - 128 = 472 is masked down to 464, so a door of 576 is cut to 464, or 29
  // inches. On a wall of 1000 the limit is 864 and the door keeps its 576.
  const std::int64_t size = std::min(width.v, room_left);
  // A wall of 144 leaves exactly 16 and still takes a one-inch door; at 143 the mask gives 0. A
  // wall shorter than 128 gives a negative size, refused here too.
  if (size < 16) return std::unexpected(Refused::DoorDoesntFit);
  // Start and end of each door and window already on this wall. An entry whose lengths cannot be
  // read is left out.
  std::vector<Taken> taken;
  for (const job::DrawnDoor& door : at->doors) {
    if (door.wall != wall) continue;
    const auto from = units::Length::parse(door.from_corner);
    const auto w = units::Length::parse(door.width);
    if (from && w) taken.emplace_back(from->v, sat_add(from->v, w->v));
  }
  for (const job::Window& window : at->room.windows.value_or(std::vector<job::Window>{})) {
    if (window.wall != wall) continue;
    if (const auto l = window.lengths())
      taken.emplace_back(l->from_corner.v, sat_add(l->from_corner.v, l->width.v));
  }
  // The wish is centred with the cut size, not the width asked for, so a shortened door still aims
  // at the click.
  const auto spot = free_spot(wanted_start(offset, size), size, length, taken);
  if (!spot) return std::unexpected(Refused::DoorDoesntFit);
  std::vector<job::DrawnDoor> doors = at->doors;
  job::DrawnDoor door;
  door.wall = wall;
  door.from_corner = units::Length{*spot}.fmt_sheet();
  door.width = units::Length{size}.fmt_sheet();
  if (doorwall) door.kind = job::DoorKind::doorwall;
  doors.push_back(std::move(door));
  // Taken before the list is moved into `edit_doors`; the new door went in at the end, so the
  // older indexes hold.
  const std::size_t index = doors.size() - 1;
  if (auto no = edit_doors(std::move(at->room), std::move(doors), at->doors, at->points))
    return std::unexpected(*no);
  return index;
}

// `distance` is the new start from the wall's corner, and the width stays. The far end of the wall
// is not tested here; that is left to `edit_doors`.
std::optional<Refused> Editor::set_door_from(std::string_view id, std::size_t door,
                                             units::Length distance) {
  return with_less_doors("Door moved.", [&](Editor& e) -> std::optional<Refused> {
    if (e.too_long({distance.v})) return Refused::DoorDoesntFit;
    const NameScope scope(e, fmt::format("move door on {}", e.room_word(id)));
    if (e.job.is_locked(id)) return Refused::Locked;
    auto at = drawn_at(e, id);
    if (!at) return at.error();
    if (door >= at->doors.size()) return Refused::NotMovable;
    // The stored width is text, and the overlap test needs it as a number, so a door whose width
    // cannot be read is not moved.
    const auto width = units::Length::parse(at->doors[door].width);
    if (!width) return Refused::NotMovable;
    if (distance.v < 0) return Refused::DoorDoesntFit;
    if (doors::overlaps(at->doors, door, at->doors[door].wall, distance.v, width->v))
      return Refused::DoorDoesntFit;
    std::vector<job::DrawnDoor> doors = at->doors;
    doors[door].from_corner = distance.fmt_sheet();
    return e.edit_doors(std::move(at->room), std::move(doors), at->doors, at->points);
  });
}

std::optional<Refused> Editor::set_door_width(std::string_view id, std::size_t door,
                                              units::Length width) {
  return with_less_doors("Door resized.", [&](Editor& e) -> std::optional<Refused> {
    if (e.too_long({width.v}) || width.v < 1) return Refused::DoorDoesntFit;
    const NameScope scope(e, fmt::format("door width on {}", e.room_word(id)));
    if (e.job.is_locked(id)) return Refused::Locked;
    auto at = drawn_at(e, id);
    if (!at) return at.error();
    const std::size_t n = at->points.size();
    if (door >= at->doors.size() || at->doors[door].wall >= n) return Refused::NotMovable;
    const job::DrawnDoor& old = at->doors[door];
    const auto from = units::Length::parse(old.from_corner);
    const auto w0 = units::Length::parse(old.width);
    if (!from || !w0) return Refused::NotMovable;
    const std::int64_t length = wall_len(at->points[old.wall], at->points[(old.wall + 1) % n]);
    // Must come before the clamp below: it ensures that `length - width` is not negative there.
    if (length < width.v) return Refused::DoorDoesntFit;
    // Twice the new offset keeps the middle where it was.
    const std::int64_t e2 = sat_sub(sat_add(sat_add(from->v, from->v), w0->v), width.v);
    // From 320 and width 480, a new width of 576 gives `e2` = 544 and offset 272, and the middle
    // stays at 560. Near a corner the middle gives way: from 32 gives -32 and so offset 0, and on
    // a wall of 1000 a door from 500 would start at 452 but is held to 424.
    const std::int64_t offset = e2 < -1 ? 0 : std::min(e2 / 2, sat_sub(length, width.v));
    if (doors::overlaps(at->doors, door, old.wall, offset, width.v)) return Refused::DoorDoesntFit;
    std::vector<job::DrawnDoor> doors = at->doors;
    doors[door].width = width.fmt_sheet();
    doors[door].from_corner = units::Length{offset}.fmt_sheet();
    return e.edit_doors(std::move(at->room), std::move(doors), at->doors, at->points);
  });
}

std::optional<Refused> Editor::delete_door(std::string_view id, std::size_t door) {
  return with_less_doors("Door deleted.", [&](Editor& e) -> std::optional<Refused> {
    const NameScope scope(e, fmt::format("delete door on {}", e.room_word(id)));
    if (e.job.is_locked(id)) return Refused::Locked;
    auto at = drawn_at(e, id);
    if (!at) return at.error();
    if (door >= at->doors.size()) return Refused::NotMovable;
    std::vector<job::DrawnDoor> doors = at->doors;
    // Doors after this one move down by one, so an index the caller holds for a later door no
    // longer fits once the deletion is committed.
    doors.erase(doors.begin() + static_cast<std::ptrdiff_t>(door));
    return e.edit_doors(std::move(at->room), std::move(doors), at->doors, at->points);
  });
}

}  // namespace plan
