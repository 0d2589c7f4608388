/*
 * Moves a plan's groups of rooms to their final coordinates and works out the origin they share. A
 * job without a stored placement is laid out on the sheet; otherwise place_groups moves the frame
 * and placed groups first, and keep_loose then fits the Free groups around them. If the caller's
 * job has overrides, the origin comes from known_shift, which runs frame_shift only when this
 * thread's single stored entry no longer matches. The order counts: the sheet copy is taken before
 * anything moves, and the fixed groups must be in place before the Free ones are tested against
 * them.
 */
#include "plan/place.hpp"

#include <algorithm>
#include <cassert>

#include "geom/exact.hpp"
#include "plan/drawn.hpp"
#include "plan/geometry.hpp"
#include "plan/move.hpp"
#include "plan/room_shape.hpp"
#include "plan/seat.hpp"
#include "plan/shape.hpp"
#include "plan/sheet.hpp"
#include "solve/pairs.hpp"
#include "solve/solve.hpp"

namespace plan {

namespace {

// The outer optional says whether anything was stored yet, the inner one whether that solve
// succeeded. A stored failure is therefore a hit too, and is not solved again until the key
// changes.
struct ShiftCell {
  std::optional<std::pair<ShiftKey, std::optional<View>>> entry{};
  bool busy = false;
};

// One per thread: plans are built on several threads at once and each keeps its own last entry.
thread_local ShiftCell SHIFT{};

}  // namespace

ShiftKey ShiftKey::of(const job::Job& job, const job::settings::Values& values,
                      const std::vector<job::DoorAt>* doors) {
  ShiftKey key;
  key.sections = job.sections;
  if (const auto f = job.frame())
    key.frame.emplace(std::string(f->section), std::string(f->origin));
  key.doors = doors ? *doors : job.placed_doors();
  key.values = values;
  return key;
}

bool ShiftKey::is_of(const job::Job& job, const job::settings::Values& v,
                     const std::vector<job::DoorAt>* placed) const {
  if (!(values == v)) return false;
  const auto f = job.frame();
  if (frame.has_value() != f.has_value()) return false;
  if (frame && (frame->first != f->section || frame->second != f->origin)) return false;
  if (sections != job.sections) return false;
  // Compared last, so a mismatch above spares the call to job.placed_doors().
  return placed ? doors == *placed : doors == job.placed_doors();
}

std::optional<View> frame_shift(const job::Job& job, const job::settings::Values& values,
                                const std::vector<job::DoorAt>* placed) {
  job::Job plain = job;
  plain.overrides.reset();
  const auto solved = solve::solve_with(plain, values);
  if (!solved) return std::nullopt;
  const auto frame = plain.frame();
  // For place_groups (0, 0) and none differ: (0, 0) replaces the origin it measured, none leaves
  // that origin alone.
  if (!frame) return View{};
  const std::vector<job::DoorAt> doors = placed ? *placed : plain.placed_doors();
  // Starting at 0 keeps (0, 0) inside the box, so the shift is never negative: a smallest corner
  // of (10, 20) gives (0, 0), one of (-300, -200) gives (300, 200).
  std::int64_t min_x = 0;
  std::int64_t min_y = 0;
  const auto fold = [&](const std::vector<View>& ring) {
    if (ring.size() < 3) return;
    for (const View& p : ring) {
      min_x = std::min(min_x, p.x);
      min_y = std::min(min_y, p.y);
    }
  };
  // A pair ties a solved room to its place in the job: pair.solved indexes solved->rooms, while
  // pair.section and pair.room index the job and also pick out the room's doors.
  for (const solve::RoomPair& pair : solve::room_pairs(plain, *solved)) {
    const solve::SolvedRoom& sr = solved->rooms[pair.solved];
    if (sr.section != frame->section || sr.origin != frame->origin) continue;
    std::vector<PlacedAt> at;
    for (const job::DoorAt& d : doors) {
      if (d.section == pair.section && d.room_index == pair.room)
        at.emplace_back(d.opening, d.from_corner);
    }
    const RoomShape shape =
        room_shape(plain, plain.sections[pair.section].rooms[pair.room], sr, at);
    fold(shape.outline);
    for (const auto& c : shape.closets) fold(c);
    for (const auto& c : shape.connectors) fold(c);
  }
  return View{geom::exact::sat_neg(min_x), geom::exact::sat_neg(min_y)};
}

std::optional<View> known_shift(const job::Job& job, const job::settings::Values& values,
                                const std::vector<job::DoorAt>* doors) {
  ShiftCell& cell = SHIFT;
  // Nested use would read a half-written entry.
  assert(!cell.busy);
  if (cell.entry && cell.entry->first.is_of(job, values, doors)) return cell.entry->second;
  cell.busy = true;
  std::optional<View> shift = frame_shift(job, values, doors);
  // The key copies the same sections, values and doors that frame_shift just used, so the entry
  // can outlive the caller's job.
  cell.entry.emplace(ShiftKey::of(job, values, doors), shift);
  cell.busy = false;
  return shift;
}

std::optional<std::pair<View, View>> span_of(const Group& group) {
  std::vector<View> all;
  for (const RoomShape& room : group.rooms) {
    const std::vector<View> p = points(room);
    all.insert(all.end(), p.begin(), p.end());
  }
  if (!group.zero_hidden) all.push_back(group.zero.at);
  return span(all);
}

std::vector<geom::Shape> shapes_of(const Group& group) {
  std::vector<geom::Shape> out;
  const auto add = [&](const std::vector<View>& ring) {
    if (ring.size() < 3) return;
    geom::Ring r;
    r.reserve(ring.size());
    for (const View& p : ring) r.push_back({p.x, p.y});
    out.push_back(geom::Shape::simple(r));
  };
  for (const RoomShape& room : group.rooms) {
    add(room.outline);
    for (const auto& c : room.closets) add(c);
    for (const auto& c : room.connectors) add(c);
  }
  return out;
}

namespace {

using geom::exact::sat_add;
using geom::exact::sat_sub;

struct Fixed {
  std::pair<View, View> bounds;
  std::vector<geom::Shape> shapes;
};

// Only outer rings are shifted, which is enough for what shapes_of returns, since those shapes
// have no holes.
std::vector<geom::Shape> moved(std::vector<geom::Shape> shapes, View by) {
  for (geom::Shape& s : shapes) {
    for (geom::Point& p : s.outer) p = {sat_add(p.x, by.x), sat_add(p.y, by.y)};
  }
  return shapes;
}

}  // namespace

void keep_loose(std::vector<Group>& groups, const std::vector<Group>& copy, View offset) {
  using Tag = GroupKind::Tag;
  View start{};
  bool any_fixed = false;
  std::vector<Fixed> fixed;
  for (const Group& g : groups) {
    if (g.kind.tag == Tag::Free) continue;
    if (!any_fixed) {
      // The first fixed group sets both coordinates outright, so groups lying wholly at negative x
      // are not measured against the default 0.
      start = {g.bounds.second.x, g.bounds.first.y};
      any_fixed = true;
    }
    start.x = std::max(start.x, g.bounds.second.x);
    start.y = std::min(start.y, g.bounds.first.y);
    fixed.push_back({g.bounds, shapes_of(g)});
  }
  if (any_fixed) start.x = sat_add(start.x, 1152);

  std::vector<std::size_t> loose;
  std::vector<View> lows;
  std::vector<std::pair<units::Length, units::Length>> sizes;
  std::vector<View> moves;
  bool follow = !copy.empty();
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const Group& g = groups[i];
    if (g.kind.tag != Tag::Free) continue;
    const auto sp = span_of(g);
    const View low = sp ? sp->first : View{};
    const View size =
        sp ? View{sat_sub(sp->second.x, sp->first.x), sat_sub(sp->second.y, sp->first.y)} : View{};
    loose.push_back(i);
    lows.push_back(low);
    sizes.emplace_back(units::Length{size.x}, units::Length{size.y});
    if (!follow) continue;
    const auto twin = std::find_if(copy.begin(), copy.end(), [&](const Group& c) {
      return c.section == g.section && c.id == g.id;
    });
    // Following is all or nothing, but the loop goes on because the flow needs the size and corner
    // of every Free group.
    if (twin == copy.end()) {
      follow = false;
      continue;
    }
    const View target{sat_add(twin->bounds.first.x, offset.x),
                      sat_add(twin->bounds.first.y, offset.y)};
    const View move{sat_sub(target.x, low.x), sat_sub(target.y, low.y)};
    const std::vector<geom::Shape> mine = moved(shapes_of(g), move);
    const std::int64_t right = sat_add(target.x, size.x);
    const std::int64_t bottom = sat_add(target.y, size.y);
    for (const Fixed& f : fixed) {
      // The comparisons are strict, so boxes that only touch skip the exact test: a target at x
      // 1000 beside a fixed box ending at 1000 is no conflict.
      if (!(target.x < f.bounds.second.x && f.bounds.first.x < right &&
            target.y < f.bounds.second.y && f.bounds.first.y < bottom)) {
        continue;
      }
      // Too far out to tell counts as a conflict: the flow below never overlaps.
      if (overlaps(mine, f.shapes).value_or(true)) {
        follow = false;
        break;
      }
    }
    moves.push_back(move);
  }
  // If `follow` is still true, every Free group had a twin and added one move, so `moves` lines up
  // with `loose`.
  if (follow) {
    for (std::size_t k = 0; k < loose.size(); ++k) {
      turn_group(groups[loose[k]], 0, moves[k].x, moves[k].y);
    }
    return;
  }
  const auto spots = best_flow(sizes, start, 4, 3);
  // Without spots the Free groups stay where they are.
  if (!spots) return;
  for (std::size_t k = 0; k < loose.size() && k < spots->size(); ++k) {
    // A spot is where the group's smallest corner should land, so the move is the difference: spot
    // (0, 0) and corner (500, 500) move the group by (-500, -500).
    turn_group(groups[loose[k]], 0, sat_sub((*spots)[k].x, lows[k].x),
               sat_sub((*spots)[k].y, lows[k].y));
  }
}

namespace {

const Group* first_frame(const std::vector<Group>& groups) {
  const auto it = std::find_if(groups.begin(), groups.end(),
                               [](const Group& g) { return g.kind.tag == GroupKind::Tag::Frame; });
  return it == groups.end() ? nullptr : &*it;
}

}  // namespace

View place_groups(std::vector<Group>& groups, const PlaceInputs& in) {
  using Tag = GroupKind::Tag;
  const auto add_drawn = [&](View origin) {
    for (const solve::SolvedDrawn& d : in.drawn) {
      groups.push_back(drawn_group(in.working, d, origin.x, origin.y));
    }
  };
  if (!in.working.placement) {
    lay_out(groups);
    const Group* frame = first_frame(groups);
    // Copied before split_alone and add_drawn, since adding to `groups` can reallocate it and
    // leave `frame` dangling.
    const View origin = frame ? frame->zero.at : View{};
    split_alone(groups, in.rooms, [](const Group&) { return true; });
    add_drawn(origin);
    return origin;
  }

  View origin{};
  if (const Group* frame = first_frame(groups)) {
    if (const auto sp = span_of(*frame)) {
      origin = {geom::exact::sat_neg(sp->first.x), geom::exact::sat_neg(sp->first.y)};
    }
  }
  // Trying an override value must not shift the plan: keep the origin of the job without them.
  if (in.caller.overrides) {
    if (const auto shift = known_shift(in.caller, in.values, in.doors)) origin = *shift;
  }

  // Groups past in.measured are left out because the loop below adds every flight as an unplaced
  // group; the copy would otherwise hold some flights twice.
  std::vector<Group> copy(groups.begin(), groups.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                               in.measured, groups.size())));
  if (in.flight_group) {
    for (const solve::SolvedFlight& f : in.flights) copy.push_back(in.flight_group(f, nullptr, {}));
  }
  lay_out(copy);

  for (Group& g : groups) {
    if (g.kind.tag == Tag::Frame) {
      turn_group(g, 0, origin.x, origin.y);
    } else if (g.kind.tag == Tag::Placed) {
      // A placed group without a record moves by the origin alone. With origin (0, 0), a record of
      // (1000, 500) gives a move of (1000, -500).
      View by = origin;
      const auto at = std::find_if(
          in.origins.begin(), in.origins.end(),
          [&](const job::OriginAt& o) { return o.section == g.section && o.origin == g.id; });
      // Stored y grows upward, the plan's downward.
      if (at != in.origins.end()) by = {sat_add(origin.x, at->x.v), sat_sub(origin.y, at->y.v)};
      turn_group(g, g.kind.turn, by.x, by.y);
    }
  }

  // The distance from the sheet copy's frame corner to the plan's. Adding it keeps the Free groups
  // in the same position relative to the frame as on the sheet; unless both lists have a frame it
  // stays (0, 0).
  View offset{};
  const Group* mine = first_frame(groups);
  const Group* theirs = first_frame(copy);
  if (mine && theirs) {
    offset = {sat_sub(mine->bounds.first.x, theirs->bounds.first.x),
              sat_sub(mine->bounds.first.y, theirs->bounds.first.y)};
  }

  // Free groups are split only after keep_loose, which matches them with the copy by section and
  // id and moves them as whole groups.
  split_alone(groups, in.rooms, [](const Group& g) { return g.kind.tag != Tag::Free; });
  // Appended before keep_loose, so that those whose kind is not Free count as fixed groups in its
  // overlap test.
  add_drawn(origin);
  if (in.flight_group && !in.flights.empty() && !in.rooms.empty()) {
    for (const solve::SolvedFlight& f : in.flights) {
      const auto r = std::find_if(in.rooms.begin(), in.rooms.end(),
                                  [&](const job::RoomAt& p) { return p.room == f.id; });
      if (r != in.rooms.end()) groups.push_back(in.flight_group(f, &*r, origin));
    }
  }
  keep_loose(groups, copy, offset);
  split_alone(groups, in.rooms, [](const Group& g) { return g.kind.tag == Tag::Free; });
  return origin;
}

}  // namespace plan
