/*
 * Moves windows from one outline to another by turning them into spans, letting `doors::doors_on`
 * seat the spans, and turning the resulting doors back into window records. A changed room sends
 * its spans in one batch and counts the losses, while a split or cut-out seats them singly to
 * learn which ones made it. Merged rooms skip the seating: a part's window is shown where its ends
 * already lie on a merged side, with its measurements rebased. The rest is geometry on shown
 * shapes, in 128-bit sums with saturating or checked steps, so coordinates near the 64-bit limits
 * don't wrap.
 */
#include "plan/window_carry.hpp"

#include <algorithm>

#include "geom/exact.hpp"
#include "job/job.hpp"
#include "plan/geometry.hpp"
#include "plan/plan.hpp"
#include "plan/shape.hpp"
#include "solve/doorway.hpp"

namespace plan::windows {

using namespace geom::exact;

namespace {

// The hint is an old wall's new index with the old offset, which seating can fall back on; without
// one the span has just its ends and width to go by.
doors::Gap window_span(std::pair<View, View> ends, units::Length width,
                       std::optional<std::pair<std::uint64_t, units::Length>> hint) {
  doors::Gap gap;
  gap.hint = hint;
  gap.ends = ends;
  gap.width = width;
  return gap;
}

// With 64-bit inputs a product is at most 2^126 in size, and the difference of two still fits the
// signed 128-bit range.
i128 window_carry_cross(i128 ax, i128 ay, i128 bx, i128 by) { return ax * by - ay * bx; }

// The point where p + r t / d lands on one axis, when every step fits; rounded so that the
// remainder is never negative: down for d > 0, up for d < 0.
std::optional<std::int64_t> crossing_axis(std::int64_t p, std::int64_t r, i128 t, i128 d) {
  // `d` can itself be close to 2^127, so even p * d may not fit; the checked sum is then empty.
  // For a sum of 10 and d = 4 the result is 2, for -10 and -4 it is 3.
  const Checked sum = add_checked(mul_checked(p, d), mul_checked(r, t));
  if (!sum) return std::nullopt;
  return fit64(d > 0 ? floor_div(*sum, d) : ceil_div(*sum, d));
}

// Turns the wall's direction a quarter: for a wall along +x the result points to +y when the
// inside is on the left, to -y otherwise. The answer depends on the order of a and b, so they must
// follow the outline that `inside_left` was worked out for.
std::pair<std::int64_t, std::int64_t> inward_of(View a, View b, bool inside_left) {
  const View u = unit(sat_sub(b.x, a.x), sat_sub(b.y, a.y));
  return inside_left ? std::pair{-u.y, u.x} : std::pair{u.y, -u.x};
}

// The squares are added unsigned because two of 2^126 make 2^127, one past the signed range. A
// step of (1,1) has length 1.
std::int64_t rounded_down_length(View a, View b) {
  const i128 dx = sat_sub(b.x, a.x), dy = sat_sub(b.y, a.y);
  const u128 squared = static_cast<u128>(dx * dx) + static_cast<u128>(dy * dy);
  return clamp64(static_cast<i128>(geom::exact::isqrt(squared)));
}

// A part's window shown on the merged outline's side s0-s1 that holds it.
WindowShape on_merged_side(const WindowShape& part, View s0, View s1, bool inside_left) {
  const auto [a, b] = part.wall;
  WindowShape shape = part;
  // A wall of no length has no direction to measure along, so it is kept whole with no offset.
  std::pair<View, View> wall{a, b};
  std::int64_t h = 0;
  if (a != b) {
    const std::int64_t n = rounded_down_length(a, b);
    std::int64_t t0 = doors::along_wall(a, b, s0), t1 = doors::along_wall(a, b, s1);
    View e0 = s0, e1 = s1;
    // The side may run against the part's wall. Swapping puts its ends in the wall's own order, so
    // the clipped stretch still runs from a towards b. With a wall from 0 to 100 and a side from
    // 300 to 30, the stretch is 30 to 100 and h is 30.
    if (t1 < t0) std::swap(t0, t1), std::swap(e0, e1);
    wall = {t0 > 0 ? e0 : a, t1 < n ? e1 : b};
    h = doors::along_wall(a, b, wall.first);
  }
  // What is taken off the offset here goes onto the shift below, so their sum still gives the
  // place on the part's full wall: 50 with shift 0 becomes 20 with shift 30.
  shape.from = units::Length{sat_sub(part.from.v, h)};
  shape.wall_len =
      solve::wall_length_or_zero(wall.first.x, wall.first.y, wall.second.x, wall.second.y);
  shape.wall = wall;
  // Taken from the side and not from `wall`, which keeps the part's direction and may run the
  // other way.
  shape.inward = inward_of(s0, s1, inside_left);
  shape.at.shift = units::Length{sat_add(part.at.shift.v, h)};
  return shape;
}

}  // namespace

std::vector<doors::Gap> window_gaps(std::span<const WindowShape> shapes) {
  std::vector<doors::Gap> out;
  out.reserve(shapes.size());
  for (const WindowShape& shape : shapes) {
    out.push_back(window_span(shape.ends, shape.width, std::nullopt));
  }
  return out;
}

job::Window window_of(const job::DrawnDoor& door) {
  return job::Window{door.wall, door.from_corner, door.width};
}

Carried windows_after_to(const job::Job& job, std::string_view room, std::span<const View> before,
                         std::span<const View> after, const PointMap& moved, const WallMap& walls) {
  const std::optional<std::size_t> index = job.drawn_index(room);
  if (!index) return {};
  const job::DrawnRoom& drawn = (*job.drawn)[*index];
  if (!drawn.windows) return {};
  Carried out;
  std::vector<doors::Gap> spans;
  for (const job::Window& window : *drawn.windows) {
    const std::optional<job::WindowLengths> lengths = window.lengths();
    if (!lengths || window.wall >= before.size()) {
      ++out.dropped;
      continue;
    }
    const View a = before[window.wall];
    const View b = before[(window.wall + 1) % before.size()];
    const std::int64_t from = lengths->from_corner.v;
    // The ends are measured on the old outline first and then mapped, since the offset means
    // nothing on the new one until a wall is found.
    const std::pair<View, View> ends{moved(doors::at_wall(a, b, from)),
                                     moved(doors::at_wall(a, b, sat_add(from, lengths->width.v)))};
    std::optional<std::pair<std::uint64_t, units::Length>> hint;
    if (const std::optional<std::size_t> wall = walls(window.wall)) {
      hint = std::pair{std::uint64_t{*wall}, lengths->from_corner};
    }
    spans.push_back(window_span(ends, lengths->width, hint));
  }
  doors::Seated seated = doors::doors_on(after, spans, true);
  out.dropped += seated.dropped;
  // When nothing was seated the list stays absent, not empty; the two compare as different.
  if (!seated.doors.empty()) {
    out.windows.emplace();
    for (const job::DrawnDoor& door : seated.doors) out.windows->push_back(window_of(door));
  }
  return out;
}

Carried windows_after(const job::Job& job, std::string_view room, std::span<const View> before,
                      std::span<const View> after, const PointMap& moved) {
  const bool same = before.size() == after.size();
  return windows_after_to(job, room, before, after, moved,
                          [same](std::size_t wall) -> std::optional<std::size_t> {
                            // With a different number of corners an index may name another wall,
                            // so no hint is given.
                            if (!same) return std::nullopt;
                            return wall;
                          });
}

Onto windows_onto(std::span<const View> outline, std::span<const doors::Gap> spans,
                  std::span<const std::size_t> leave_out) {
  Onto out;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    if (std::ranges::find(leave_out, i) != leave_out.end()) continue;
    // Seating one span per call ties the result to i, so `carried` and `windows` stay in step,
    // entry by entry.
    const doors::Seated seated = doors::doors_on(outline, spans.subspan(i, 1), false);
    if (seated.doors.empty()) continue;
    if (!out.windows) out.windows.emplace();
    out.windows->push_back(window_of(seated.doors.front()));
    out.carried.push_back(i);
  }
  return out;
}

std::vector<WindowShape> merged_windows(const job::Job& job, std::string_view merge,
                                        std::span<const RoomShape> parts,
                                        std::span<const View> outline) {
  const std::vector<View> corners(outline.begin(), outline.end());
  // The sign of the area tells which way the corners run round, and so on which side of a wall the
  // room lies.
  const bool inside_left = twice_area(corners) > 0;
  const auto placed = placed_windows(job.windows, merge);
  std::vector<WindowShape> out = windows_on(placed, corners, inside_left);
  const std::size_t n = outline.size();
  for (const RoomShape& part : parts) {
    for (const WindowShape& window : part.windows) {
      // Counting from 1 with `i % n` closes the ring on the last side, and an empty outline never
      // reaches the modulo.
      for (std::size_t i = 1; i <= n; ++i) {
        const View s0 = outline[i - 1], s1 = outline[i % n];
        if (!on_segment(s0, s1, window.ends.first) || !on_segment(s0, s1, window.ends.second))
          continue;
        out.push_back(on_merged_side(window, s0, s1, inside_left));
        // The first side holding both ends wins, so a window isn't shown twice.
        break;
      }
    }
  }
  return out;
}

std::optional<std::int64_t> depth_into(const RoomShape& room, View a, View b,
                                       std::pair<std::int64_t, std::int64_t> inward) {
  const View m{mid(a.x, b.x), mid(a.y, b.y)};
  const View u = unit(inward.first, inward.second);
  // The direction is taken as 1024 to the unit, so (0,1024) puts the far end 192000 further along
  // y.
  const View f{sat_add(m.x, clamp64(i128{u.x} * 192000 / 1024)),
               sat_add(m.y, clamp64(i128{u.y} * 192000 / 1024))};
  const std::vector<View>& ring = room.outline;
  std::optional<std::int64_t> best;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const View s0 = ring[i], s1 = ring[(i + 1) % ring.size()];
    // The wall itself may be stored in either direction.
    if ((s0 == a && s1 == b) || (s0 == b && s1 == a)) continue;
    const std::optional<View> hit = cross_at(m, f, s0, s1);
    if (!hit) continue;
    const std::int64_t distance = rounded_down_length(m, *hit);
    // A hit at the starting point has length 0 and says nothing about depth. For a 1920 by 1536
    // rectangle, from the middle of the top wall, the result is 1536.
    if (distance > 0 && (!best || distance < *best)) best = distance;
  }
  return best;
}

// Solves p + r t/d = s0 + s u/d, where r and s are the two segments' directions. For (0,0)-(10,0)
// and (4,-2)-(4,2), d is 40, t is 16 and u is 20, which gives the point (4,0).
std::optional<View> cross_at(View p, View q, View s0, View s1) {
  const std::int64_t rx = sat_sub(q.x, p.x), ry = sat_sub(q.y, p.y);
  const std::int64_t sx = sat_sub(s1.x, s0.x), sy = sat_sub(s1.y, s0.y);
  const std::int64_t wx = sat_sub(s0.x, p.x), wy = sat_sub(s0.y, p.y);
  const i128 d = window_carry_cross(rx, ry, sx, sy);
  if (d == 0) return std::nullopt;
  const i128 t = window_carry_cross(wx, wy, sx, sy);
  const i128 u = window_carry_cross(wx, wy, rx, ry);
  // Tests that v/d lies between 0 and 1 without dividing, so no rounding decides a hit at an end;
  // a negative d turns the comparisons round.
  const auto between = [d](i128 v) { return d > 0 ? v >= 0 && v <= d : v <= 0 && v >= d; };
  if (!between(t) || !between(u)) return std::nullopt;
  const std::optional<std::int64_t> x = crossing_axis(p.x, rx, t, d);
  const std::optional<std::int64_t> y = crossing_axis(p.y, ry, t, d);
  if (!x || !y) return std::nullopt;
  return View{*x, *y};
}

void set_window_shape(Plan& plan, std::pair<std::size_t, std::size_t> room, std::size_t window,
                      std::int64_t from, std::int64_t width) {
  if (room.first >= plan.groups.size()) return;
  std::vector<RoomShape>& rooms = plan.groups[room.first].rooms;
  // The group was checked before `rooms` was bound, and the room is checked before its windows are
  // read; the order matters.
  if (room.second >= rooms.size() || window >= rooms[room.second].windows.size()) return;
  WindowShape& shape = rooms[room.second].windows[window];
  // On a merged side this is the clipped stretch, and `from` counts from its start.
  const auto [a, b] = shape.wall;
  shape.from = units::Length{from};
  shape.width = units::Length{width};
  shape.ends = {doors::at_wall(a, b, from), doors::at_wall(a, b, sat_add(from, width))};
}

void set_door_shape(Plan& plan, std::pair<std::size_t, std::size_t> room, std::size_t opening,
                    std::int64_t from, std::int64_t width) {
  if (room.first >= plan.groups.size()) return;
  std::vector<RoomShape>& rooms = plan.groups[room.first].rooms;
  if (room.second >= rooms.size() || opening >= rooms[room.second].openings.size()) return;
  OpeningShape& shape = rooms[room.second].openings[opening];
  const View a = shape.wall_start, b = shape.wall_end;
  shape.width = units::Length{width};
  // The text is stored in the shape, so it has to be renewed with the width.
  shape.width_text = shape.width.fmt_sheet();
  shape.from_corner = units::Length{from};
  shape.middle = doors::at_wall(a, b, sat_add(from, width / 2));
  shape.ends = std::pair{doors::at_wall(a, b, from), doors::at_wall(a, b, sat_add(from, width))};
}

}  // namespace plan::windows
