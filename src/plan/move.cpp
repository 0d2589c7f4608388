/*
 * Applies quarter turns and moves to a plan group by passing its points, directions and run marks
 * through one small transform value. `turn_group` builds that value, sends the group's parts
 * through it and works out the bounds last, from the coordinates it has just changed.
 * `shift_group` reuses it with no turn, then refreshes what depends on the whole plan. `on_inch`
 * and `free_move` move nothing: they compute a rounded delta for a caller to apply. Coordinate
 * sums saturate, so huge values stop at the 64-bit limits.
 */
#include "plan/move.hpp"

#include <algorithm>
#include <vector>

#include "geom/exact.hpp"
#include "plan/across.hpp"

namespace plan {

namespace {

using geom::exact::i128;
using geom::exact::sat_add;
using geom::exact::sat_neg;
using geom::exact::sat_sub;
using MoveDir = std::pair<std::int64_t, std::int64_t>;

// Expects n from 0 to 3; any other value falls to the default and turns nothing, so the caller
// masks first. Negating the least 64-bit value gives the greatest.
MoveDir move_turned(MoveDir d, unsigned n) {
  switch (n) {
  case 1: return {sat_neg(d.second), d.first};
  case 2: return {sat_neg(d.first), sat_neg(d.second)};
  case 3: return {d.second, sat_neg(d.first)};
  default: return d;
  }
}

// One quarter-turn-and-move, applied alike to every point and direction of a group.
struct Turn {
  unsigned n;
  std::int64_t dx;
  std::int64_t dy;

  void point(View& p) const {
    const MoveDir t = move_turned({p.x, p.y}, n);
    // The turn comes before the move, so (dx, dy) is in the plan's axes after turning: (32, -48)
    // with n 1 and a move of (5, 9) goes to (48 + 5, 32 + 9).
    p = {sat_add(t.first, dx), sat_add(t.second, dy)};
  }
  void points(std::vector<View>& ring) const {
    for (View& p : ring) point(p);
  }
  void rings(std::vector<std::vector<View>>& rings) const {
    for (auto& ring : rings) points(ring);
  }
  void segment(std::pair<View, View>& s) const {
    point(s.first);
    point(s.second);
  }
  void direction(MoveDir& d) const { d = move_turned(d, n); }
};

// A coordinate of the room that is not passed through `t` here would stay behind while the rest
// moves.
void turn_room(RoomShape& room, const Turn& t) {
  t.point(room.label_at);
  t.points(room.outline);
  t.rings(room.closets);
  t.rings(room.connectors);
  t.rings(room.holes);
  for (Wall& w : room.walls) {
    t.point(w.a);
    t.point(w.b);
    t.direction(w.normal);
  }
  for (auto& nose : room.noses) t.segment(nose);
  for (OpeningShape& o : room.openings) {
    t.point(o.wall_start);
    t.point(o.wall_end);
    t.direction(o.inward);
    if (o.middle) t.point(*o.middle);
    if (o.ends) t.segment(*o.ends);
  }
  for (windows::WindowShape& w : room.windows) {
    t.segment(w.wall);
    t.segment(w.ends);
    t.direction(w.inward);
  }
  for (furniture::FurnitureShape& f : room.furniture) {
    View a = f.min;
    View b = f.max;
    t.point(a);
    t.point(b);
    // A turn can swap which corner is smaller on an axis, so min and max are sorted out again for
    // each axis.
    f.min = {std::min(a.x, b.x), std::min(a.y, b.y)};
    f.max = {std::max(a.x, b.x), std::max(a.y, b.y)};
    if (t.n % 2 == 1) f.turned = !f.turned;
  }
  if (room.flight) {
    stairs::FlightShape& s = *room.flight;
    for (auto& line : s.lines) t.segment(line);
    t.segment(s.head.first);
    t.segment(s.head.second);
    t.segment(s.arrow);
    if (t.n % 2 == 1) s.vertical = !s.vertical;
  }
}

// A run mark's value is where its line crosses the plan's axis, so it turns as that point does.
void turn_mark(RunMark& mark, const Turn& t) {
  const bool on_x = mark.plan_axis == job::Axis::x;
  const MoveDir line = move_turned(on_x ? MoveDir{mark.value.v, 0} : MoveDir{0, mark.value.v}, t.n);
  // An odd number of quarter turns carries a point of one axis onto the other, so the mark changes
  // axis and takes the other half of the move.
  const bool now_x = (t.n % 2 == 1) ? !on_x : on_x;
  mark.plan_axis = now_x ? job::Axis::x : job::Axis::y;
  mark.value.v = now_x ? sat_add(line.first, t.dx) : sat_add(line.second, t.dy);
}

void bound(Group& group) {
  // Tells an unset box from one at (0, 0). Without it the plan's zero would stretch the bounds of
  // a group lying far away.
  bool any = false;
  View lo{};
  View hi{};
  const auto take = [&](View p) {
    if (!any) {
      lo = hi = p;
      any = true;
      return;
    }
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  };
  for (const RoomShape& room : group.rooms) {
    for (View p : points(room)) take(p);
  }
  if (!group.zero_hidden) take(group.zero.at);
  group.bounds = {lo, hi};
}

}  // namespace

std::int64_t inch(std::int64_t v) {
  // Masking with ~15 drops to the multiple of 16 below, and adding 8 first makes that the nearest:
  // 23 + 8 = 31 gives 16. Negative values are mirrored, so halves go away from zero on both sides.
  // The 128-bit sums cannot overflow.
  constexpr i128 whole = ~i128{15};
  if (v >= 0) {
    return static_cast<std::int64_t>(
        std::min((i128{v} + 8) & whole, i128{geom::exact::most} & whole));
  }
  // 8 - v reaches 2^63 + 8 at most, and its rounding 2^63 negates to the least value exactly.
  return static_cast<std::int64_t>(-((8 - i128{v}) & whole));
}

void turn_group(Group& group, std::uint8_t turns, std::int64_t dx, std::int64_t dy) {
  // Only the low two bits count, which keeps n in the range `move_turned` handles: 5 turns act as
  // 1.
  const Turn t{static_cast<unsigned>(turns & 3u), dx, dy};
  t.point(group.zero.at);
  t.direction(group.zero.x_axis);
  t.direction(group.zero.y_axis);
  for (StartMark& s : group.starts) {
    t.point(s.frame.at);
    t.direction(s.frame.x_axis);
    t.direction(s.frame.y_axis);
  }
  for (RoomShape& room : group.rooms) turn_room(room, t);
  for (RunMark& mark : group.marks) turn_mark(mark, t);
  bound(group);
}

void total_less_doors(Plan& plan) {
  std::int64_t sum = 0;
  for (const Group& g : plan.groups) {
    for (const RoomShape& room : g.rooms) {
      // A flight's room counts only when `measured_by` is set; a room without a flight counts
      // regardless.
      if (!room.flight || room.measured_by) sum = sat_add(sum, room.less_doors.v);
    }
  }
  plan.less_doors_total = units::Length{sum}.fmt_inch();
}

void shift_group(Plan& plan, std::size_t group, std::int64_t dx, std::int64_t dy) {
  if (group < plan.groups.size()) {
    Group& g = plan.groups[group];
    turn_group(g, 0, dx, dy);
    const Turn t{0, dx, dy};
    // `turn_group` leaves the pins alone, so they move here. The pin's `toward` is a direction,
    // which a plain move does not change.
    for (RunMark& mark : g.marks) {
      t.point(mark.pin.a);
      t.point(mark.pin.b);
      t.point(mark.pin.spot);
    }
  }
  mark_across(plan.groups, plan.wall);
  total_less_doors(plan);
}

std::pair<std::int64_t, std::int64_t> on_inch(View origin, const Group& group, std::int64_t dx,
                                              std::int64_t dy, bool x, bool y) {
  if (group.alone) {
    const View a = group.alone->at;
    // The spot's target is rounded and the spot subtracted again to leave a delta: 37 with dx 0
    // rounds to 32, so dx becomes -5.
    if (x) dx = sat_sub(inch(sat_add(a.x, dx)), a.x);
    if (y) dy = sat_sub(sat_neg(inch(sat_neg(sat_add(a.y, dy)))), a.y);
    return {dx, dy};
  }
  const View z = group.zero.at;
  // Works on the distance from the origin: zero at 1019, origin 1000 and dx 0 give 19, which
  // rounds to 16, so dx becomes -3.
  if (x) dx = sat_sub(sat_add(origin.x, inch(sat_sub(sat_add(z.x, dx), origin.x))), z.x);
  if (y) dy = sat_sub(sat_sub(origin.y, inch(sat_sub(origin.y, sat_add(z.y, dy)))), z.y);
  return {dx, dy};
}

std::pair<std::int64_t, std::int64_t> free_move(const Plan& plan, std::size_t group,
                                                std::int64_t dx, std::int64_t dy) {
  if (group >= plan.groups.size()) return {dx, dy};
  const Group& g = plan.groups[group];
  if (g.kind.tag != GroupKind::Tag::Drawn && g.kind.tag != GroupKind::Tag::Merged) {
    return on_inch(plan.origin, g, dx, dy, true, true);
  }
  // Both checks must come before the `front()` calls below, which need a room and a corner.
  if (g.rooms.empty() || g.rooms.front().outline.empty()) return {dx, dy};
  const View c = g.rooms.front().outline.front();
  const View o = plan.origin;
  // With the origin at 1000, a corner at 1019 and dx 8 the distance 27 rounds to 32, so the corner
  // lands on 1032 and dx becomes 13.
  const std::int64_t x = sat_add(o.x, inch(sat_sub(sat_add(c.x, dx), o.x)));
  const std::int64_t y = sat_sub(o.y, inch(sat_sub(o.y, sat_add(c.y, dy))));
  return {sat_sub(x, c.x), sat_sub(y, c.y)};
}

}  // namespace plan
