/*
 * Turns a pointer position into a snapped point by trying targets in a fixed order: a line from
 * the start along one of the eight directions, then a corner, then a wall, then the plain inch
 * point. The first kind that has a candidate within reach wins, even if a later kind would be
 * nearer. Reach is tested on each axis by itself, while candidates of one kind are ranked by the
 * sum of both axis differences. Nothing is kept between calls. Coordinates are widened to 128 bits
 * or saturated, so extreme values clamp instead of wrapping.
 */
#include "plan/split_line.hpp"

#include <algorithm>
#include <array>

#include "geom/exact.hpp"
#include "plan/plan.hpp"
#include "plan/shape.hpp"
#include "plan/snap_points.hpp"

namespace plan::merge {

namespace {

using geom::exact::i128;
using geom::exact::sat_abs;
using geom::exact::sat_add;
using geom::exact::sat_sub;

constexpr std::array<View, 8> directions = {View{1, 0},  View{1, 1},   View{0, 1},  View{-1, 1},
                                            View{-1, 0}, View{-1, -1}, View{0, -1}, View{1, -1}};

std::int64_t distance(View a, View p) {
  return sat_add(sat_abs(sat_sub(a.x, p.x)), sat_abs(sat_sub(a.y, p.y)));
}

// The reach is a square with its edge included: at reach 48 a point 48 off on both axes is within,
// though distance() gives 96 for it.
bool within(View a, View p, std::int64_t reach) {
  return sat_abs(sat_sub(a.x, p.x)) <= reach && sat_abs(sat_sub(a.y, p.y)) <= reach;
}

// A diagonal step moves both axes by 1, so `k` counts steps, not length: 197 steps of (1, 1) from
// (300, 300) end at (497, 497).
View split_line_step(View s, std::int64_t k, View d) {
  return {geom::exact::clamp64(i128{s.x} + i128{k} * d.x),
          geom::exact::clamp64(i128{s.y} + i128{k} * d.y)};
}

std::vector<std::pair<View, View>> walls_of(const RoomShape& room) {
  std::vector<std::pair<View, View>> out;
  const auto add = [&out](const std::vector<View>& ring) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const View a = ring[i];
      const View b = ring[(i + 1) % ring.size()];
      // Repeated corners give no wall, yet each distinct corner still starts one, which lets
      // snap_split find corners by looking at the first point of each wall.
      if (a != b) out.emplace_back(a, b);
    }
  };
  add(room.outline);
  for (const auto& h : room.holes) add(h);
  for (const auto& c : room.closets) add(c);
  return out;
}

// The nearest point of the wall to the pointer; upright and level walls hold the inch point.
View nearest_on(View a, View b, View pointer, View inch) {
  if (a.x == b.x) return {a.x, std::clamp(inch.y, std::min(a.y, b.y), std::max(a.y, b.y))};
  if (a.y == b.y) return {std::clamp(inch.x, std::min(a.x, b.x), std::max(a.x, b.x)), a.y};
  const i128 wx = i128{b.x} - a.x, wy = i128{b.y} - a.y;
  const i128 len =
      geom::exact::add_sat128(geom::exact::mul_sat128(wx, wx), geom::exact::mul_sat128(wy, wy));
  i128 p = geom::exact::add_sat128(geom::exact::mul_sat128(i128{pointer.x} - a.x, wx),
                                   geom::exact::mul_sat128(i128{pointer.y} - a.y, wy));
  // Holds the foot of the perpendicular between the wall's ends. For the wall (0, 0) to (100, 50)
  // and pointer (60, 10), p = 6500 and len = 12500, which gives (52, 26).
  p = std::clamp<i128>(p, 0, len);
  // w * p / |w|^2 with p <= |w|^2 stays within w, so the quotient fits; the product may not.
  const auto along = [&](i128 w) -> i128 {
    const geom::exact::Product prod = geom::exact::product(w, p);
    const geom::exact::u128 q = prod.magnitude / static_cast<geom::exact::u128>(len);
    return prod.negative ? -static_cast<i128>(q) : static_cast<i128>(q);
  };
  return {geom::exact::clamp64(i128{a.x} + along(wx)), geom::exact::clamp64(i128{a.y} + along(wy))};
}

// The line from `s` along the direction nearest the pointer, ended on a wall it crosses near
// the pointer; none when the pointer is on `s` or too far from every direction's line.
std::optional<SplitSnap> along_direction(const std::vector<std::pair<View, View>>& walls, View s,
                                         View pointer, std::int64_t reach) {
  const i128 vx = i128{pointer.x} - s.x, vy = i128{pointer.y} - s.y;
  if (vx == 0 && vy == 0) return std::nullopt;
  std::optional<View> best;
  i128 best_dot = 0;
  i128 best_len = 1;
  for (const View d : directions) {
    const i128 dot = d.x * vx + d.y * vy;
    if (dot <= 0) continue;
    // Diagonals have a squared length of 2, so raw dot products would favour them. For the offset
    // (100, 3), level scores 100² = 10000 and the diagonal 103² / 2 = 5304.5, so level wins.
    const i128 len = d.x * d.x + d.y * d.y;
    // dot^2 / len compared across directions: dot^2 * best_len against best_dot^2 * len, kept
    // exact as the products of two differences.
    const geom::exact::Product l = geom::exact::product(dot, dot * best_len);
    const geom::exact::Product r = geom::exact::product(best_dot, best_dot * len);
    if (!best || geom::exact::compare(l, r) > 0) {
      best = d;
      best_dot = dot;
      best_len = len;
    }
  }
  if (!best) return std::nullopt;
  const View d = *best;
  // dot / len rounded to the nearest whole step: for the offset (203, 190) on the diagonal, (2 *
  // 393 + 2) / 4 = 197. A count too large for 64 bits becomes 0 and gives no line.
  const i128 k128 = (2 * best_dot + best_len) / (2 * best_len);
  const std::int64_t k = geom::exact::fit64(k128).value_or(0);
  const View end = split_line_step(s, k, d);
  if (k == 0 || !within(end, pointer, reach)) return std::nullopt;

  std::optional<View> hit;
  for (const auto& [a, b] : walls) {
    const i128 wx = i128{b.x} - a.x, wy = i128{b.y} - a.y;
    const i128 cross_dw = d.x * wy - d.y * wx;
    // A wall parallel to the direction has no single crossing, and this also keeps the division
    // below from dividing by zero.
    if (cross_dw == 0) continue;
    const i128 ax = i128{a.x} - s.x, ay = i128{a.y} - s.y;
    const i128 cross_aw =
        geom::exact::sub_sat128(geom::exact::mul_sat128(ax, wy), geom::exact::mul_sat128(ay, wx));
    // Rounded to the nearest step whichever way the wall runs: adding |cross(d, w)| would stop
    // a line on a wall drawn the other way one step short.
    const i128 num = geom::exact::add_sat128(geom::exact::mul_sat128(2, cross_aw), cross_dw);
    const auto t = geom::exact::fit64(num / (2 * cross_dw));
    // Step 0 is the start itself, which often lies on a wall; taking it would give a line of no
    // length.
    if (!t || *t == 0) continue;
    const View c = split_line_step(s, *t, d);
    // The crossing is rounded to a whole step, so it may sit slightly off a slanted wall; the box
    // is widened by 1 to still accept it.
    const bool in_box =
        c.x >= sat_sub(std::min(a.x, b.x), 1) && c.x <= sat_add(std::max(a.x, b.x), 1) &&
        c.y >= sat_sub(std::min(a.y, b.y), 1) && c.y <= sat_add(std::max(a.y, b.y), 1);
    if (!in_box || !within(c, pointer, reach)) continue;
    if (!hit || distance(c, pointer) < distance(*hit, pointer)) hit = c;
  }
  // A wall crossing within reach beats the free end even when that end is nearer the pointer.
  if (hit) return SplitSnap{{{s, *hit}}, *hit, SnapKind::OnWall};
  return SplitSnap{{{s, end}}, end, SnapKind::Square};
}

}  // namespace

SplitSnap snap_split(const Plan& plan, std::pair<std::size_t, std::size_t> room, std::int64_t x,
                     std::int64_t y, std::optional<View> start, std::int64_t reach, bool off) {
  const auto [ix, iy] = edit::frame_inch(plan, x, y, true, true);
  const View inch{ix, iy};
  if (off || room.first >= plan.groups.size() ||
      room.second >= plan.groups[room.first].rooms.size()) {
    return {{}, inch, std::nullopt};
  }
  // A negative reach would match nothing in within(), so its sign is dropped first.
  reach = sat_abs(reach);
  const View pointer{x, y};
  const auto walls = walls_of(plan.groups[room.first].rooms[room.second]);

  if (start) {
    if (auto line = along_direction(walls, *start, pointer, reach)) return *line;
  }

  std::optional<View> corner;
  for (const auto& wall : walls) {
    const View a = wall.first;
    if (!within(a, pointer, reach)) continue;
    if (!corner || distance(a, pointer) < distance(*corner, pointer)) corner = a;
  }
  if (corner) return {{}, *corner, SnapKind::Corner};

  std::optional<std::pair<std::pair<View, View>, View>> on;
  for (const auto& [a, b] : walls) {
    const View q = nearest_on(a, b, pointer, inch);
    if (!within(q, pointer, reach)) continue;
    if (!on || distance(q, pointer) < distance(on->second, pointer)) on = {{a, b}, q};
  }
  if (on) return {{on->first}, on->second, SnapKind::OnWall};
  return {{}, inch, std::nullopt};
}

}  // namespace plan::merge
