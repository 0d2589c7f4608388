/*
 * Answers what lies at a point or under a box by walking the plan's groups and rooms afresh on
 * each call. A hit comes back as plain indexes, so it holds just for the plan it was found in.
 * `rooms_at` sorts the rooms under a point, `room_under` chooses one of them, and `grab_at` falls
 * back on that choice once the smaller targets have missed. `cursor_for` goes the other way: it
 * looks a grab's indexes up again, with range checks, and picks the pointer from what it finds.
 */
#include "plan/edit/pick.hpp"

#include <algorithm>

#include "geom/exact.hpp"
#include "plan/edit/leftover.hpp"
#include "plan/floors.hpp"
#include "plan/geometry.hpp"

namespace plan::pick {
namespace {

using geom::exact::i128;
using geom::exact::u128;

using geom::exact::most128;

// Whether p lies within r of q: dx^2 + dy^2 <= r^2 on the exact differences. A difference can
// reach 2^64, whose square leaves 128 bits, so each one is first held against the radius; only
// differences no larger than |r| (at most 2^63) are squared, and their sum stays below 2^128.
bool within(View q, View p, std::int64_t r) {
  // One operand is widened before the subtraction, so the difference itself is formed in 128 bits.
  // Offsets of 3 and 4 against a radius of 5 give 25 <= 25, a hit.
  const u128 dx = geom::exact::magnitude_of(i128{p.x} - q.x);
  const u128 dy = geom::exact::magnitude_of(i128{p.y} - q.y);
  const u128 reach = geom::exact::magnitude_of(r);
  if (dx > reach || dy > reach) return false;
  return dx * dx + dy * dy <= reach * reach;
}

bool in_box(View p, View min, View max) {
  return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y;
}

// The resize pointer for a line from a to b, as a wall slides along it (`across` false) or is
// dragged across itself (`across` true). Screen y grows downward, so a line whose x and y grow
// together runs from upper left to lower right.
Cursor along_or_across(View a, View b, bool across) {
  // When a and b coincide both flags are true and the first test in either branch decides, giving
  // ResizeHorizontal.
  const bool level = a.y == b.y;
  const bool upright = a.x == b.x;
  if (!across) {
    if (level) return Cursor::ResizeHorizontal;
    if (upright) return Cursor::ResizeVertical;
  } else {
    if (upright) return Cursor::ResizeHorizontal;
    if (level) return Cursor::ResizeVertical;
  }
  // Swapping a and b flips both comparisons, so the direction of the wall does not matter. From
  // (0,0) to (10,10) `same` is true: sliding along gives ResizeNwSe, dragging across gives
  // ResizeNeSw.
  const bool same = (b.x > a.x) == (b.y > a.y);
  // Across a slanted wall the drag runs at right angles to it.
  return same != across ? Cursor::ResizeNwSe : Cursor::ResizeNeSw;
}

// The group is tested first because the second test indexes into it. The pointer leads into the
// plan's own storage, so it must not outlive a change to the plan.
const RoomShape* pick_room_at(const Plan& plan, std::size_t group, std::size_t room) {
  if (group >= plan.groups.size() || room >= plan.groups[group].rooms.size()) return nullptr;
  return &plan.groups[group].rooms[room];
}

// The corners are all tried before the midpoints, so on a short wall, where both may be in reach,
// the corner wins. Each pass takes the first hit in outline order, not the nearest.
std::optional<Grab> corner_or_side(const RoomShape& room, RoomRef at, View point,
                                   std::int64_t radius) {
  const auto& outline = room.outline;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    if (within(outline[i], point, radius))
      return Grab{Grab::Tag::Corner, 0, i, at.first, at.second};
  }
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const View a = outline[i];
    const View b = outline[(i + 1) % outline.size()];
    const View middle{geom::exact::mid(a.x, b.x), geom::exact::mid(a.y, b.y)};
    if (within(middle, point, radius)) return Grab{Grab::Tag::Side, 0, i, at.first, at.second};
  }
  return std::nullopt;
}

// Takes the first hit in plan order, not the nearest. Openings come before windows just within one
// room: a window of an earlier room still beats a door of a later one.
std::optional<Grab> door_or_window(const Plan& plan, View point, std::int64_t radius) {
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const auto& rooms = plan.groups[g].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
      const RoomShape& room = rooms[r];
      if (room.locked) continue;
      for (std::size_t i = 0; i < room.openings.size(); ++i) {
        const OpeningShape& o = room.openings[i];
        if (o.spot_measured || !o.ends) continue;
        if (room.merged && !o.door) continue;  // a merged room's own doorway, not a part's door
        if (near_segment(o.ends->first, o.ends->second, point, radius))
          return Grab{Grab::Tag::Opening, 0, i, g, r};
      }
      for (std::size_t i = 0; i < room.windows.size(); ++i) {
        const auto& w = room.windows[i];
        if (near_segment(w.ends.first, w.ends.second, point, radius))
          return Grab{Grab::Tag::Window, 0, i, g, r};
      }
    }
  }
  return std::nullopt;
}

// The piece drawn last is on top, so the search runs backward through everything.
std::optional<Grab> furniture(const Plan& plan, View point) {
  // The counter is unsigned, so it is compared before it is lowered: the body sees size - 1 down
  // to 0, and an empty list is never entered.
  for (std::size_t g = plan.groups.size(); g-- > 0;) {
    const auto& rooms = plan.groups[g].rooms;
    for (std::size_t r = rooms.size(); r-- > 0;) {
      const auto& pieces = rooms[r].furniture;
      for (std::size_t i = pieces.size(); i-- > 0;) {
        if (in_box(point, pieces[i].min, pieces[i].max))
          return Grab{Grab::Tag::Furniture, 0, i, g, r};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<RoomRef> rooms_at(const Plan& plan, View point) {
  std::vector<std::pair<i128, RoomRef>> found;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const auto& rooms = plan.groups[g].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
      if (in_room(rooms[r], point)) found.emplace_back(twice_size(rooms[r]), RoomRef{g, r});
    }
  }
  // The comparison reads the size alone, so ties rest on the sort being stable. Sizes 40, 12, 40
  // for rooms (0,0), (0,1), (1,0) come out as (0,1), (0,0), (1,0).
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<RoomRef> out;
  out.reserve(found.size());
  for (const auto& f : found) out.push_back(f.second);
  return out;
}

std::optional<RoomRef> room_under(const Plan& plan, const Selection& selection, View point) {
  const std::vector<RoomRef> under = rooms_at(plan, point);
  if (under.empty()) return std::nullopt;
  // The list runs from small to large, so this finds the smallest picked room. A picked large room
  // therefore wins over an unpicked small one lying inside it.
  for (const RoomRef& at : under) {
    if (selection.contains(plan.groups[at.first].rooms[at.second].id)) return at;
  }
  return under.front();
}

std::optional<RoomRef> room_of(const Plan& plan, std::string_view id) {
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const auto& rooms = plan.groups[g].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
      if (rooms[r].id == id) return RoomRef{g, r};
    }
  }
  return std::nullopt;
}

std::vector<RoomRef> rooms_touching(const Plan& plan, View min, View max) {
  std::vector<RoomRef> out;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const auto& rooms = plan.groups[g].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
      const auto polygons = polygons_of(rooms[r]);
      if (std::any_of(polygons.begin(), polygons.end(),
                      [&](std::span<const View> p) { return touches(p, min, max); }))
        out.emplace_back(g, r);
    }
  }
  return out;
}

std::optional<std::size_t> measured_corner(const Plan& plan, RoomRef at) {
  const RoomShape* room = pick_room_at(plan, at.first, at.second);
  if (room == nullptr || room->measured_by || room->merged) return std::nullopt;
  const View zero = plan.groups[at.first].zero.at;
  // The match is exact, with no tolerance.
  const auto it = std::find(room->outline.begin(), room->outline.end(), zero);
  if (it == room->outline.end()) return std::nullopt;
  return static_cast<std::size_t>(it - room->outline.begin());
}

// Projects the point onto the line through a and b. `along` is the dot product of a-b and a-point,
// and `length` the squared length: at or below 0 the nearest spot is a, at `length` or more it is
// b, and in between the distance to the line itself counts.
bool near_segment(View a, View b, View point, std::int64_t radius) {
  const i128 dx = geom::exact::sat_sub(b.x, a.x);
  const i128 dy = geom::exact::sat_sub(b.y, a.y);
  const i128 vx = geom::exact::sat_sub(point.x, a.x);
  const i128 vy = geom::exact::sat_sub(point.y, a.y);
  // Each square is at most 2^126, so the length fits unsigned.
  const u128 length = static_cast<u128>(dx * dx) + static_cast<u128>(dy * dy);
  // Each product lies within +-2^126; the sum leaves the signed range only at +2^127, which is
  // at least any length: past the far end.
  i128 along = 0;
  const bool past = __builtin_add_overflow(dx * vx, dy * vy, &along);
  // A segment of no length has no direction, so it is treated as the point a. `past` must be asked
  // before `along` is read, since after an overflow `along` holds a wrapped value.
  if (length == 0 || (!past && along <= 0)) return within(a, point, radius);
  if (past || static_cast<u128>(along) >= length) return within(b, point, radius);
  i128 cross = 0;
  const i128 c2 = __builtin_sub_overflow(dy * vx, dx * vy, &cross)
                      ? most128
                      : geom::exact::mul_sat128(cross, cross);
  // The squared cross product equals the squared distance times `length`, so scaling the squared
  // radius by `length` avoids a division. From (0,0) to (10,0) with point (4,3) and radius 3,
  // cross is -30 and 900 <= 9 * 100 is a hit.
  const u128 reach = geom::exact::magnitude_of(radius);
  const u128 r2 = reach * reach;  // at most 2^126
  u128 wide = 0;
  const i128 limit = __builtin_mul_overflow(r2, length, &wide) || wide > static_cast<u128>(most128)
                         ? most128
                         : static_cast<i128>(wide);
  return c2 <= limit;
}

Grab grab_at(const Plan& plan, const Selection& selection, View point, std::int64_t corner_radius,
             std::int64_t edge_radius) {
  if (const auto one = selection.one(plan)) {
    const RoomShape& room = plan.groups[one->first].rooms[one->second];
    // A picked room that fails this test, or whose corners and midpoints all miss, does not end
    // the search; the later targets are still tried.
    if (!room.locked && !room.merged && !room.flight) {
      if (auto hit = corner_or_side(room, *one, point, corner_radius)) return *hit;
    }
  }
  if (auto hit = door_or_window(plan, point, edge_radius)) return *hit;
  if (auto hit = furniture(plan, point)) return *hit;
  if (const auto wall = leftover::leftover_at(plan, point, corner_radius))
    return Grab{Grab::Tag::Leftover, 0, wall->number, wall->group, wall->room_index};
  if (const auto under = room_under(plan, selection, point)) {
    const bool locked = plan.groups[under->first].rooms[under->second].locked;
    return Grab{locked ? Grab::Tag::LockedRoom : Grab::Tag::Room, 0, 0, under->first,
                under->second};
  }
  return Grab{};
}

Cursor cursor_for(const Plan& plan, const Grab& grab) {
  using Tag = Grab::Tag;
  // May be null, or a room the grab doesn't mean: a Nothing grab carries indexes 0 and 0, which
  // can name the plan's first room. Cases that read the room check it first.
  const RoomShape* room = pick_room_at(plan, grab.group, grab.room);
  switch (grab.tag) {
  case Tag::Nothing: return Cursor::Grab;
  case Tag::Room: {
    if (room == nullptr) return Cursor::Default;
    const Group& group = plan.groups[grab.group];
    const bool anchored = group.kind.tag == GroupKind::Tag::Frame && !group.alone;
    return anchored ? Cursor::Default : Cursor::Move;
  }
  case Tag::LockedRoom: return Cursor::Default;
  case Tag::Opening:
  case Tag::OpeningEnd:
    if (room == nullptr || grab.index >= room->openings.size()) return Cursor::Default;
    return along_or_across(room->openings[grab.index].wall_start,
                           room->openings[grab.index].wall_end, false);
  case Tag::Window:
  case Tag::WindowEnd:
    if (room == nullptr || grab.index >= room->windows.size()) return Cursor::Default;
    return along_or_across(room->windows[grab.index].wall.first,
                           room->windows[grab.index].wall.second, false);
  case Tag::Corner: return Cursor::Crosshair;
  case Tag::Side: {
    // An index below the size also proves the outline isn't empty, which the modulo below needs.
    if (room == nullptr || grab.index >= room->outline.size()) return Cursor::Default;
    const auto& outline = room->outline;
    return along_or_across(outline[grab.index], outline[(grab.index + 1) % outline.size()], true);
  }
  case Tag::MeasuredCorner:
  case Tag::MeasuredSide: return Cursor::NotAllowed;
  case Tag::Furniture: return Cursor::Move;
  case Tag::FurnitureCorner: return grab.second % 2 == 1 ? Cursor::ResizeNeSw : Cursor::ResizeNwSe;
  case Tag::StartMark:
  case Tag::BoxCorner:
  case Tag::Leftover: return Cursor::PointingHand;
  }
  // Each named tag returns inside the switch, so this serves just a value outside the enum's
  // names.
  return Cursor::Default;
}

}  // namespace plan::pick
