// Doorwalls, a door's span dragged on the plan, a door's kind, the exterior mark and the
// compass. A drawn room's door goes through the door commands' common tail, so the room must
// still solve alone; a measured room's doorway changes only its own marks, which the solver
// doesn't read.
#include <fmt/core.h>

#include "geom/exact.hpp"
#include "plan/doors.hpp"
#include "plan/edit/editor.hpp"
#include "solve/doorway.hpp"

namespace plan {

namespace {

// The kind as this command stores it: a plain door has no kind.
std::optional<job::DoorKind> stored_kind(job::DoorKind kind) {
  // Choosing the plain door therefore clears whatever kind was stored before.
  if (kind == job::DoorKind::door) return std::nullopt;
  return kind;
}

// Works on a `DrawnDoor` and on an `Opening` alike; the type needs just optional `exterior` and
// `kind` members.
template <class Door>
void mark_exterior(Door& door, bool on) {
  // Turning the mark off drops the threshold record with everything in it, so turning it on again
  // starts from a default one.
  if (!on) {
    door.exterior.reset();
    return;
  }
  // An existing record is left alone, so setting the mark twice does not wipe a threshold already
  // filled in.
  if (!door.exterior) door.exterior.emplace();
  // Other kinds stay: an exterior doorwall is still a doorwall.
  if (door.kind == job::DoorKind::door) door.kind.reset();
}

}  // namespace

// Adds an opening of the double-door width, to a drawn room through `add_door_as` or to a measured
// one through `add_opening_as`, and returns a reference by which the caller can pick the new door.
std::expected<OpeningRef, Refused> Editor::add_doorwall(std::string_view id, std::size_t wall,
                                                        std::int64_t offset) {
  return with_less_doors("Door added.", [&](Editor& e) -> std::expected<OpeningRef, Refused> {
    // Must be a named local: it has to live until the lambda returns, so that it spans the add
    // below.
    const NameScope scope(e, fmt::format("doorwall on {}", e.room_word(id)));
    const bool drawn = e.job.drawn_index(id).has_value();
    const auto index = drawn ? e.add_door_as(id, wall, offset, e.values().double_door, true)
                             : e.add_opening_as(id, wall, offset, e.values().double_door, true);
    if (!index) return std::unexpected(index.error());
    return OpeningRef{.room = std::string{id}, .index = *index, .offset = 0, .drawn = drawn};
  });
}

// `from` is counted from the picked piece of doorway, not from the wall's corner; `door.offset`
// makes up the difference. A drawn door's new span is checked against the wall and the other doors
// before `edit_doors` solves the room.
std::optional<Refused> Editor::set_door_span(const OpeningRef& door, units::Length from,
                                             units::Length width) {
  return with_less_doors("Door resized.", [&](Editor& e) -> std::optional<Refused> {
    const NameScope scope(e, fmt::format("door width on {}", e.room_word(door.room)));
    // Lengths count sixteenths of an inch, so a width under 16 is less than one inch. A negative
    // `from` is refused before the offset is added, as the sum could hide it.
    if (e.too_long({from.v, width.v}) || width.v < 16 || from.v < 0) return Refused::DoorDoesntFit;
    // With `from` 32 and `door.offset` 160 the door starts at 192, twelve inches along the wall.
    // The saturating sum cannot wrap round.
    const std::int64_t offset = geom::exact::sat_add(from.v, door.offset);
    if (!door.drawn) return e.set_opening_span(door.room, door.index, offset, width);
    if (e.job.is_locked(door.room)) return Refused::Locked;
    const auto at = e.job.drawn_index(door.room);
    auto points = e.drawn_corners(door.room);
    if (!at || !points) return Refused::NotMovable;
    const job::DrawnRoom& room = (*e.job.drawn)[*at];
    const std::vector<job::DrawnDoor> before = room.doors.value_or(std::vector<job::DrawnDoor>{});
    const std::size_t n = points->size();
    // The reference may be older than the room's present doors, so both the door's index and its
    // wall are checked before they are used as subscripts.
    if (door.index >= before.size() || before[door.index].wall >= n) return Refused::NotMovable;
    const std::size_t w = before[door.index].wall;
    // Wall `w` runs from corner `w` to the next one, and the last wall closes the ring: with four
    // corners, wall 3 goes from corner 3 to corner 0.
    const View a = (*points)[w], b = (*points)[(w + 1) % n];
    const std::int64_t length = solve::wall_length_or_zero(a.x, a.y, b.x, b.y).v;
    // A door may end exactly at the corner: on a wall of 1600, offset 1000 with width 600 passes
    // and width 601 is refused.
    if (length < geom::exact::sat_add(offset, width.v) ||
        doors::overlaps(before, door.index, w, offset, width.v))
      return Refused::DoorDoesntFit;
    // `before` stays unchanged, because `edit_doors` compares the two lists to find which doors
    // have a new span.
    std::vector<job::DrawnDoor> changed = before;
    changed[door.index].from_corner = units::Length{offset}.fmt_sheet();
    changed[door.index].width = width.fmt_sheet();
    return e.edit_doors(room, std::move(changed), before, *points);
  });
}

namespace {

// A change of one door's marks, on a drawn door or a measured doorway alike.
template <class Change>
std::expected<bool, Refused> door_marks(Editor& e, const OpeningRef& door, Change&& change) {
  // The lock is tested ahead of the split, so it covers drawn doors and measured doorways both.
  if (e.job.is_locked(door.room)) return std::unexpected(Refused::Locked);
  if (door.drawn) {
    const auto at = e.job.drawn_index(door.room);
    auto points = e.drawn_corners(door.room);
    if (!at || !points) return std::unexpected(Refused::NotMovable);
    const job::DrawnRoom& room = (*e.job.drawn)[*at];
    const std::vector<job::DrawnDoor> before = room.doors.value_or(std::vector<job::DrawnDoor>{});
    if (door.index >= before.size()) return std::unexpected(Refused::NotMovable);
    // A change of marks leaves wall, offset and width alone, so `edit_doors` counts the door as
    // kept and does not look behind its wall again; the room is still solved.
    std::vector<job::DrawnDoor> changed = before;
    change(changed[door.index]);
    const std::size_t steps = e.undo_steps.size();
    if (auto no = e.edit_doors(room, std::move(changed), before, *points))
      return std::unexpected(*no);
    return e.undo_steps.size() != steps;
  }
  const auto at = e.job.room_index(door.room);
  if (!at) return std::unexpected(Refused::NotMovable);
  const auto& openings = e.job.sections[at->first].rooms[at->second].openings;
  if (!openings || door.index >= openings->size()) return std::unexpected(Refused::NotMovable);
  // The checks above were made on `e.job`; the lambda uses the same positions on `j` and
  // dereferences `openings` on the strength of them.
  return e.change([&](job::Job& j) {
    change((*j.sections[at->first].rooms[at->second].openings)[door.index]);
  });
}

}  // namespace

std::expected<bool, Refused> Editor::set_door_kind(const OpeningRef& door, job::DoorKind kind) {
  const NameScope scope(*this, fmt::format("door kind on {}", room_word(door.room)));
  // The lambda is generic because `door_marks` calls it with either door type. It writes the kind
  // alone and leaves the exterior mark as it was.
  return door_marks(*this, door, [&](auto& d) { d.kind = stored_kind(kind); });
}

std::expected<bool, Refused> Editor::set_exterior(const OpeningRef& door, bool on) {
  const NameScope scope(*this, fmt::format("exterior on {}", room_word(door.room)));
  return door_marks(*this, door, [&](auto& d) { mark_exterior(d, on); });
}

bool Editor::set_north(std::optional<job::North> north) {
  // Setting the direction already stored returns false and records nothing. An empty `north` takes
  // the compass away.
  if (job.north == north) return false;
  return change_as(north ? "set north" : "no compass", [&](job::Job& j) { j.north = north; });
}

}  // namespace plan
