/*
 * Flattens the accepted rooms of a plan into corner and wall lists, then searches those lists for
 * whatever lies closest to a pointer, a dragged line or a moved shape. targets_to builds the lists
 * and nearest does the wall search for all three snapping functions. They mostly treat x and y as
 * separate one-dimensional problems; only the corner test and the 45-degree lines in snap_point
 * look at both together. Ties are settled by list order, so the order in which targets are
 * appended is part of the result.
 */
#include "plan/snap_points.hpp"

#include <algorithm>
#include <initializer_list>

#include "geom/exact.hpp"
#include "plan/move.hpp"
#include "plan/sheet.hpp"

namespace plan::edit {
namespace {

using geom::exact::i128;
using geom::exact::sat_abs;
using geom::exact::sat_add;
using geom::exact::sat_neg;
using geom::exact::sat_sub;
using Segment = std::pair<View, View>;

// Both steps saturate, so values at opposite ends of the range give the largest distance instead
// of overflowing. Distances too large to represent therefore compare as equal.
std::int64_t dist(std::int64_t a, std::int64_t b) { return sat_abs(sat_sub(a, b)); }

// s * v for a slope s of +1 or -1, the negation saturating.
std::int64_t snap_points_times(int s, std::int64_t v) { return s < 0 ? sat_neg(v) : v; }

// Rounds the offset from the origin, not x itself: with the origin at 100, 107 goes to 100 and 108
// to 116.
std::int64_t inch_x(const Plan& plan, std::int64_t x) {
  return sat_add(plan.origin.x, round16(sat_sub(x, plan.origin.x)));
}

// y is counted upward from the origin, so it rounds on the negated difference.
std::int64_t inch_y(const Plan& plan, std::int64_t y) {
  return sat_sub(plan.origin.y, round16(sat_sub(plan.origin.y, y)));
}

void add_polygon(Targets& t, const std::vector<View>& points) {
  const std::size_t n = points.size();
  for (const View& p : points) t.corners.push_back(p);
  for (std::size_t i = 0; i < n; ++i) {
    const View a = points[i];
    // The index wraps to include the closing edge from the last point to the first. With no points
    // the loop never runs, so the modulo never sees zero.
    const View b = points[(i + 1) % n];
    // A slanted edge fails both tests, and so does a repeated point, whose two ends agree on both
    // axes.
    if (a.x == b.x && a.y != b.y) t.vertical.push_back({a.x, a, b});
    if (a.y == b.y && a.x != b.x) t.horizontal.push_back({a.y, a, b});
  }
}

// The corners as wall targets on one axis: their x (`vertical`) or their y.
std::vector<WallTarget> corner_targets(const std::vector<View>& corners, bool vertical) {
  std::vector<WallTarget> out;
  out.reserve(corners.size());
  // Both ends are the corner itself, so a guide built from this target starts at that point.
  for (const View& c : corners) out.push_back({vertical ? c.x : c.y, c, c});
  return out;
}

// The segment on the line `at` spanning the given values along it: up-down when `vertical`.
Segment span(bool vertical, std::int64_t at, std::initializer_list<std::int64_t> along) {
  // The list must not be empty. Sorting makes the guide independent of the direction in which the
  // wall was drawn.
  const std::int64_t lo = std::min(along);
  const std::int64_t hi = std::max(along);
  return vertical ? Segment{{at, lo}, {at, hi}} : Segment{{lo, at}, {hi, at}};
}

// What one axis of a pointer snapped to: the value and the target's values along the other axis
// (a wall's two ends, or an anchor's one coordinate twice).
struct AxisHit {
  std::int64_t value = 0;
  std::int64_t end_a = 0;
  std::int64_t end_b = 0;
  // Tells a wall from an anchor once the axis is found; snap_point picks the kind by it.
  bool wall = false;
};

std::optional<AxisHit> snap_axis(const std::vector<WallTarget>& walls,
                                 const std::vector<View>& anchors, std::int64_t v, std::int64_t r,
                                 bool vertical) {
  // Any wall within reach ends the search, even when an anchor is nearer. The anchor loop below
  // compares with r directly, so r must not be negative.
  if (std::optional<WallTarget> w = nearest(walls, v, r)) {
    return vertical ? AxisHit{w->at, w->from.y, w->to.y, true}
                    : AxisHit{w->at, w->from.x, w->to.x, true};
  }
  std::optional<AxisHit> best;
  std::int64_t best_d = 0;
  for (const View& a : anchors) {
    const std::int64_t at = vertical ? a.x : a.y;
    const std::int64_t d = dist(at, v);
    if (d > r || (best && d >= best_d)) continue;
    const std::int64_t other = vertical ? a.y : a.x;
    best = AxisHit{at, other, other, false};
    best_d = d;
  }
  return best;
}

}  // namespace

std::int64_t round16(std::int64_t v) {
  constexpr std::int64_t limit = geom::exact::most & ~std::int64_t{15};
  // Only the lower end is held here: -2^63 is itself a multiple of 16, yet lies beyond -limit.
  return std::max(inch(v), -limit);
}

Targets targets_to(const Plan& plan, const Skip& skip, const GroupFilter& filter) {
  Targets t;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const Group& group = plan.groups[g];
    if (filter && !filter(g, group)) continue;
    for (std::size_t r = 0; r < group.rooms.size(); ++r) {
      // The skipped room is matched by its position in the plan, so the indices must belong to
      // this same plan.
      if (skip.set && skip.group == g && skip.room == r) continue;
      const RoomShape& room = group.rooms[r];
      add_polygon(t, room.outline);
      for (const std::vector<View>& c : room.closets) add_polygon(t, c);
      for (const std::vector<View>& c : room.connectors) add_polygon(t, c);
    }
  }
  return t;
}

std::optional<WallTarget> nearest(const std::vector<WallTarget>& targets, std::int64_t v,
                                  std::int64_t reach) {
  const std::int64_t r = sat_abs(reach);
  const WallTarget* best = nullptr;
  std::int64_t best_d = 0;
  for (const WallTarget& w : targets) {
    const std::int64_t d = dist(w.at, v);
    if (d > r || (best && d >= best_d)) continue;
    best = &w;
    best_d = d;
  }
  if (!best) return std::nullopt;
  // Returned by copy, because snap_line passes a temporary list that is gone once the call's
  // statement ends.
  return *best;
}

PointSnap snap_point(const Plan& plan, const Skip& skip, std::int64_t x, std::int64_t y,
                     std::int64_t reach, const std::vector<View>& anchors) {
  const std::int64_t r = sat_abs(reach);
  const Targets t = targets_to(plan, skip, placed_target);

  // A corner within reach on both axes wins outright, the nearest by |dx| + |dy|.
  const View* corner = nullptr;
  // Two 64-bit distances can add up to more than 64 bits hold, hence the wider sum.
  i128 corner_d = 0;
  for (const View& c : t.corners) {
    const std::int64_t ex = dist(c.x, x);
    const std::int64_t ey = dist(c.y, y);
    if (ex > r || ey > r) continue;
    const i128 d = i128{ex} + ey;
    if (corner && d >= corner_d) continue;
    corner = &c;
    corner_d = d;
  }
  if (corner) return PointSnap{{}, *corner, SnapKind::Corner};

  const std::optional<AxisHit> hx = snap_axis(t.vertical, anchors, x, r, true);
  const std::optional<AxisHit> hy = snap_axis(t.horizontal, anchors, y, r, false);
  PointSnap out;
  // The kind is settled before the 45-degree lines are tried, so a wall hit on one axis stays
  // OnWall even if a diagonal decides the other.
  if ((hx && hx->wall) || (hy && hy->wall)) {
    out.kind = SnapKind::OnWall;
  } else if (hx || hy) {
    out.kind = SnapKind::Square;
  }

  std::optional<Segment> diagonal;
  if (hx && hy) {
    out.at = {hx->value, hy->value};
  } else {
    // The 45-degree lines through each anchor, slope +1 before -1; the candidate nearest the
    // pointer by |dx| + |dy| wins.
    std::optional<View> best;
    i128 best_d = 0;
    View best_anchor{};
    for (const View& a : anchors) {
      for (const int s : {1, -1}) {
        View c;
        if (hx) {
          // One axis is fixed, so the line is solved for the other. With x held at 320 and an
          // anchor at (1300, 0), slope -1 gives y = 0 - (320 - 1300) = 980, which is 25 from a
          // pointer at y = 1005.
          c = {hx->value, sat_add(a.y, snap_points_times(s, sat_sub(hx->value, a.x)))};
        } else if (hy) {
          c = {sat_add(a.x, snap_points_times(s, sat_sub(hy->value, a.y))), hy->value};
        } else {
          // t2 / 2 is the x offset from the anchor to the point of the line closest to the
          // pointer. For pointer (100, 97) and anchor (0, 0) with slope +1, t2 is 197, half is 98,
          // and rounding gives 96, so the candidate is (96, 96). The inches count from the anchor
          // here, not from the origin.
          const std::int64_t t2 = sat_add(snap_points_times(s, sat_sub(y, a.y)), sat_sub(x, a.x));
          const std::int64_t u = round16(t2 / 2);
          c = {sat_add(a.x, u), sat_add(a.y, snap_points_times(s, u))};
        }
        // A candidate on the anchor itself would give a diagonal of no length.
        if (c == a) continue;
        const std::int64_t ex = dist(c.x, x);
        const std::int64_t ey = dist(c.y, y);
        if (ex > r || ey > r) continue;
        const i128 d = i128{ex} + ey;
        if (best && d >= best_d) continue;
        best = c;
        best_d = d;
        best_anchor = a;
      }
    }
    if (best) {
      out.at = *best;
      diagonal = Segment{best_anchor, *best};
      if (!out.kind) out.kind = SnapKind::Square;
    } else {
      out.at = {hx ? hx->value : inch_x(plan, x), hy ? hy->value : inch_y(plan, y)};
    }
  }

  // Guides come last because each one stretches to the final point, including the coordinate the
  // other axis settled on.
  if (hx) out.guides.push_back(span(true, out.at.x, {hx->end_a, hx->end_b, out.at.y}));
  if (hy) out.guides.push_back(span(false, out.at.y, {hy->end_a, hy->end_b, out.at.x}));
  if (diagonal) out.guides.push_back(*diagonal);
  return out;
}

LineSnap snap_line(const Plan& plan, const Skip& skip, std::int64_t x0, std::int64_t y0,
                   std::int64_t x1, std::int64_t y1, std::int64_t value, std::int64_t reach) {
  const Targets t = targets_to(plan, skip, placed_target);
  const bool vertical = x0 == x1;
  const std::optional<WallTarget> wall =
      nearest(vertical ? t.vertical : t.horizontal, value, reach);
  const std::optional<WallTarget> corner =
      nearest(corner_targets(t.corners, vertical), value, reach);

  std::optional<WallTarget> hit = wall;
  SnapKind kind = SnapKind::OnWall;
  // The comparison must be strict: a wall's own ends are also corners on its line, so accepting
  // ties would report every wall hit as a Corner. At value 330, a wall at 320 beats a corner at
  // 340; at 331 the corner wins, 9 against 11.
  if (corner && (!wall || dist(corner->at, value) < dist(wall->at, value))) {
    hit = corner;
    kind = SnapKind::Corner;
  }
  if (!hit) return LineSnap{std::nullopt, vertical ? inch_x(plan, value) : inch_y(plan, value), {}};

  const Segment guide =
      vertical ? span(true, hit->at, {hit->from.y, hit->to.y, geom::exact::mid(y0, y1)})
               : span(false, hit->at, {hit->from.x, hit->to.x, geom::exact::mid(x0, x1)});
  return LineSnap{guide, hit->at, kind};
}

Snap snap_drawn_to(const Plan& plan, std::pair<std::size_t, std::size_t> room,
                   const std::vector<View>& corners, std::int64_t dx, std::int64_t dy,
                   std::int64_t reach, const GroupFilter& others) {
  const Targets t = targets_to(plan, Skip{true, room.first, room.second}, others);

  // Per axis the walls, then the corners, so that a wall beats a corner at the same distance.
  struct Axis {
    // Empty means no hit; zero is a hit that is already aligned and must not be rounded away.
    std::optional<std::int64_t> d{};
    Segment guide{};
  };
  const auto snap_on = [&](bool vertical) {
    std::vector<WallTarget> cands = vertical ? t.vertical : t.horizontal;
    const std::vector<WallTarget> cs = corner_targets(t.corners, vertical);
    cands.insert(cands.end(), cs.begin(), cs.end());
    Axis axis;
    for (const View& c : corners) {
      const View p{sat_add(c.x, dx), sat_add(c.y, dy)};
      const std::int64_t v = vertical ? p.x : p.y;
      const std::optional<WallTarget> w = nearest(cands, v, reach);
      if (!w) continue;
      // Signed, so it can be added to the delta. Corners at x 330 and 5 near walls at 320 and 0
      // give -10 and -5, and -5 is kept.
      const std::int64_t d = sat_sub(w->at, v);
      if (axis.d && sat_abs(d) >= sat_abs(*axis.d)) continue;
      axis.d = d;
      // The guide reaches the corner as moved by (dx, dy), before any correction on the other
      // axis.
      axis.guide = vertical ? span(true, w->at, {w->from.y, w->to.y, p.y})
                            : span(false, w->at, {w->from.x, w->to.x, p.x});
    }
    return axis;
  };
  const Axis ax = snap_on(true);
  const Axis ay = snap_on(false);

  Snap out;
  out.dx = ax.d ? sat_add(dx, *ax.d) : dx;
  out.dy = ay.d ? sat_add(dy, *ay.d) : dy;
  if (!corners.empty()) {
    const View c0 = corners.front();
    // Rounds the moved corner's position, then subtracts its start to get back to a delta: a
    // corner at 1000 with no move lands on 1008, a delta of 8.
    if (!ax.d) out.dx = sat_sub(inch_x(plan, sat_add(c0.x, dx)), c0.x);
    if (!ay.d) out.dy = sat_sub(inch_y(plan, sat_add(c0.y, dy)), c0.y);
  }
  if (ax.d) out.guides.push_back(ax.guide);
  if (ay.d) out.guides.push_back(ay.guide);
  if (ax.d || ay.d) out.kind = SnapKind::OnWall;
  return out;
}

std::pair<std::int64_t, std::int64_t> frame_inch(const Plan& plan, std::int64_t x, std::int64_t y,
                                                 bool on_x, bool on_y) {
  return {on_x ? inch_x(plan, x) : x, on_y ? inch_y(plan, y) : y};
}

}  // namespace plan::edit
