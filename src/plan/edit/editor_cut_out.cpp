// Cutting one room out of another, and the step the room-replacing commands share: a floor shape
// made a new drawn room with the doors and windows that still sit on its walls. A drawn outer room
// keeps its record and is reshaped in place; a measured or merged one is replaced by a drawn room
// with the hole, which takes over its name, details, furniture, start and floor choice.
#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "geom/booleans.hpp"
#include "geom/exact.hpp"
#include "plan/box_start.hpp"
#include "plan/carry.hpp"
#include "plan/details.hpp"
#include "plan/edit.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/pick.hpp"
#include "plan/edit/replace_util.hpp"
#include "plan/floors.hpp"
#include "plan/furniture.hpp"
#include "plan/lists.hpp"
#include "plan/window_carry.hpp"
#include "solve/drawn.hpp"

namespace plan {

namespace replace {

// Carries the open walls of `rooms` over to a new outline. A wall is matched when both its ends
// equal the ends of an outline edge, in either direction, so the wall a to b also matches the edge
// b to a, and a wall that covers just part of an edge is left out. Openings towards a room in
// `inner` are skipped. The result holds no duplicates and is ordered by wall number.
std::vector<job::OpenWall> open_walls_on(std::span<const RoomShape* const> rooms,
                                         std::span<const View> outline,
                                         std::span<const RoomShape* const> inner) {
  const auto within = [&](std::string_view id) {
    return std::any_of(inner.begin(), inner.end(), [&](const RoomShape* r) { return r->id == id; });
  };
  std::vector<job::OpenWall> out;
  const std::size_t m = outline.size();
  for (const RoomShape* room : rooms) {
    const std::size_t n = room->outline.size();
    for (const auto& [wall, other] : room->open) {
      // The range test also guards the modulo below: with an empty outline n is 0, so every wall
      // number is skipped before it is used.
      if (within(other) || wall >= n) continue;
      const View a = room->outline[wall], b = room->outline[(wall + 1) % n];
      for (std::size_t j = 0; j < m; ++j) {
        const View p = outline[j], q = outline[(j + 1) % m];
        if (!((p == a && q == b) || (p == b && q == a))) continue;
        const job::OpenWall open{j, other};
        if (std::find(out.begin(), out.end(), open) == out.end()) out.push_back(open);
        break;
      }
    }
  }
  // The stable sort leaves several openings on one wall in the order they were found.
  std::stable_sort(out.begin(), out.end(),
                   [](const job::OpenWall& x, const job::OpenWall& y) { return x.wall < y.wall; });
  return out;
}

// Makes a bare room from a floor shape: outline and holes are filled in, while id, name, doors and
// the rest keep their defaults. Hole rings keep the order the shape gives them.
RoomShape shaped(const geom::Shape& shape) {
  RoomShape room;
  for (const geom::Point& p : shape.outer) room.outline.push_back({p.x, p.y});
  // Drawn rooms are stored turning clockwise on the plan, their first corner first.
  if (room.outline.size() >= 2 && twice_area(room.outline) < 0) {
    // Reversing from the second corner on turns A B C D into A D C B, which flips the turn and
    // leaves A first.
    std::reverse(room.outline.begin() + 1, room.outline.end());
  }
  for (const geom::Ring& hole : shape.holes) {
    std::vector<View> ring;
    for (const geom::Point& p : hole) ring.push_back({p.x, p.y});
    room.holes.push_back(std::move(ring));
  }
  return room;
}

// A room in a free group still counts as placed when it is drawn, merged or a stair flight.
bool unplaced(const Group& group, const RoomShape& room) {
  return group.kind.tag == GroupKind::Tag::Free && !room.measured_by && !room.merged &&
         !room.flight;
}

// Counts lost doors in two parts: openings that gave no gap, and gaps that found no wall. With 5
// openings, 4 gaps and 3 kept that is 1 + 1 = 2. Both differences stop at zero and the sum stops
// at SIZE_MAX, so the unsigned arithmetic can't wrap.
std::size_t dropped(std::size_t openings, std::size_t gaps, std::size_t kept) {
  const std::size_t no_gap = openings > gaps ? openings - gaps : 0;
  const std::size_t lost = gaps > kept ? gaps - kept : 0;
  return no_gap > SIZE_MAX - lost ? SIZE_MAX : no_gap + lost;
}

}  // namespace replace

// Adds the room to `in`, not to the editor's own job, so callers can build up a working copy and
// commit it as one step. The number is likewise taken from `in`, where rooms added earlier to the
// same copy are present.
std::expected<Editor::Added, Refused> Editor::add_drawn(
    job::Job& in, std::string name, std::string measured_by, const geom::Shape& shape,
    const std::vector<doors::Gap>& doors, const std::vector<doors::Gap>& windows,
    const std::vector<std::size_t>& leave_out) const {
  const RoomShape room = replace::shaped(shape);
  merge::Rings rings = merge::frame_rings(plan, room);
  merge::Onto on = merge::doors_onto(room, doors);
  windows::Onto lit = windows::windows_onto(room.outline, windows, leave_out);

  job::DrawnRoom record;
  record.id = fmt::format("D{}", edit::next_number(in));
  record.name = std::move(name);
  record.measured_by = std::move(measured_by);
  record.corners = std::move(rings.corners);
  record.holes = std::move(rings.holes);
  record.doors = std::move(on.doors);
  record.windows = std::move(lit.windows);
  // Solved before the record is appended, so a refusal leaves `in` without a half-made room.
  if (!solve::solve_drawn(record)) return std::unexpected(Refused::WallsWouldCross);

  // The id is copied out here because the record is moved into the list just below.
  Added added{record.id, std::move(on.kept), std::move(lit.carried)};
  if (!in.drawn) in.drawn.emplace();
  in.drawn->push_back(std::move(record));
  // No layout entry here: a room remade from another (split, cut out, merged) takes that room's
  // floor choice from its caller, and without one it follows the job's product as the room did.
  return added;
}

// Cuts the smaller of two picked rooms out of the larger and returns the id of the room left: the
// outer room's own id if it was drawn, a new one otherwise. The inner room is just read for its
// shape.
std::expected<std::string, Refused> Editor::punch_out(const std::vector<std::string>& ids) {
  std::vector<pick::RoomRef> picked;
  for (const std::string& id : ids) {
    const auto at = pick::room_of(plan, id);
    if (!at) return std::unexpected(Refused::NotMovable);
    // Repeats collapse to one pick, so {"D1", "D1"} fails the count of two below.
    if (std::find(picked.begin(), picked.end(), *at) == picked.end()) picked.push_back(*at);
  }
  if (picked.size() != 2) return std::unexpected(Refused::SelectTwoOrMore);

  const pick::RoomRef outer_at = merge::larger(plan.groups, picked[0], picked[1]);
  const pick::RoomRef inner_at = outer_at == picked[0] ? picked[1] : picked[0];
  const Group& group = plan.groups[outer_at.first];
  const RoomShape& outer = group.rooms[outer_at.second];
  const RoomShape& inner = plan.groups[inner_at.first].rooms[inner_at.second];
  // These three checks look at the outer room alone, since the inner one isn't changed and may be
  // locked, a flight or part of a merge.
  if (outer.locked) return std::unexpected(Refused::Locked);
  if (outer.flight) return std::unexpected(Refused::StairsNotShaped);
  if (!outer.merged && job.merge_of(outer.id)) return std::unexpected(Refused::PartOfMerge);
  if (replace::unplaced(group, outer) || replace::unplaced(plan.groups[inner_at.first], inner)) {
    return std::unexpected(Refused::NotPlacedYet);
  }

  const std::vector<geom::Shape> outer_floor = merge::room_geom(outer);
  const std::vector<geom::Shape> inner_floor = merge::room_geom(inner);
  // Stays 0 when the rooms share no more than a wall, and also when the intersection gives no
  // result; both are refused as not overlapping. A sum too big for the type is held at its maximum
  // so it can't turn negative.
  geom::exact::i128 overlap = 0;
  if (const auto both = geom::intersection(outer_floor, inner_floor)) {
    for (const geom::Shape& s : *both) {
      if (__builtin_add_overflow(overlap, s.twice_area(), &overlap))
        overlap = std::numeric_limits<geom::exact::i128>::max();
    }
  }
  if (overlap <= 0) return std::unexpected(Refused::DontOverlap);
  const auto left = geom::difference(outer_floor, inner_floor);
  if (!left || left->empty()) return std::unexpected(Refused::WallsWouldCross);
  const std::optional<geom::Shape> floor = merge::one_piece(*left);
  if (!floor) return std::unexpected(Refused::WouldSplitApart);

  const std::vector<doors::Gap> gaps = doors::gaps_of(outer.openings);
  const std::vector<doors::Gap> lights = windows::window_gaps(outer.windows);
  const std::string step = fmt::format("punch {} out of {}", inner.name, outer.name);

  // Edits go to this copy until `change_as`, so the returns before that leave the job untouched.
  job::Job working = job;
  std::string made;
  std::size_t kept = 0;
  const RoomShape cut = replace::shaped(*floor);
  // Here the record is edited in place, so its name, details and furniture need no carrying.
  if (outer.measured_by && !outer.merged) {
    const auto index = working.drawn_index(outer.id);
    if (!index || !working.drawn || *index >= working.drawn->size()) {
      return std::unexpected(Refused::NotMovable);
    }
    job::DrawnRoom& record = (*working.drawn)[*index];
    merge::Rings rings = merge::frame_rings(plan, cut);
    merge::Onto on = merge::doors_onto(cut, gaps);
    record.corners = std::move(rings.corners);
    record.holes = std::move(rings.holes);
    record.doors = std::move(on.doors);
    record.windows = windows::windows_onto(cut.outline, lights, {}).windows;
    if (!solve::solve_drawn(record)) return std::unexpected(Refused::WallsWouldCross);
    kept = on.kept.size();
    made = outer.id;

    // The start stays where it stood on the plan, found again on the new outline.
    std::optional<std::pair<View, std::optional<job::box_corner::BoxCorner>>> start;
    // `plan` still shows the uncut room at this point, as just `working` has changed, so this
    // gives the old start's place.
    const auto [point, on_what] = box_start::start_here(plan, outer.id, false);
    if (on_what != box_start::no_start) {
      std::optional<job::box_corner::BoxCorner> box;
      if (on_what < 4) box = static_cast<job::box_corner::BoxCorner>(on_what);
      start.emplace(point, box);
    } else if (outer.start && *outer.start < outer.outline.size()) {
      start.emplace(outer.outline[*outer.start], std::nullopt);
    }
    // Goes before `start_at`, because the old entry refers to the outline as it was before the
    // cut.
    lists::remove_if(working.starts, [&](const job::Start& s) { return s.room == outer.id; });
    if (start) merge::start_at(working, made, cut.outline, start->first, start->second);
  } else {
    auto added = add_drawn(working, merge::base_name(job, outer), merge::measured_by(outer), *floor,
                           gaps, lights, {});
    if (!added) return std::unexpected(added.error());
    made = added->id;
    kept = added->doors.size();
    details::add_details(working, made, details::take_details(working, outer.id));
    // The pieces are listed from the plan, dropped from the old room, then given to the new one in
    // the drawn rooms' frame.
    const std::vector<furniture::Leaving> leaving = furniture::leaving_of(plan.groups, {outer.id});
    furniture::drop_all(working, {outer.id});
    for (const furniture::Leaving& piece : leaving) {
      furniture::give(working, made, piece, furniture::Frame::drawn(plan.origin));
    }
    std::optional<View> start;
    if (outer.start && *outer.start < outer.outline.size()) {
      // A start is a corner number on the old outline, so it is turned into a point before being
      // looked up on the new one. An unmerged room without one falls back to its group's zero
      // point; a merged room gets no start.
      start = outer.outline[*outer.start];
    } else if (!outer.merged) {
      start = group.zero.at;
    }
    if (start) merge::start_at(working, made, cut.outline, *start, std::nullopt);
    merge::carry_entry(working, outer.id, made);
    // Comes last, after the steps above that still look the old room up by its id.
    merge::bake(working, outer);
  }

  // `outer` refers into the plan, which the change may rebuild, so what is needed from it is read
  // before `change_as`. Windows aren't part of this count.
  const std::size_t lost = replace::dropped(outer.openings.size(), gaps.size(), kept);
  change_as(step, [&](job::Job& j) { j = std::move(working); });
  if (refused_reach()) return std::unexpected(Refused::WallsWouldCross);
  note = doors::dropped_words(lost);
  return made;
}

}  // namespace plan
