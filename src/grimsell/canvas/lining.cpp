/*
 * Builds labelled targets from room corners and wall faces, then snaps a point to them. Each axis
 * is searched separately, x before y, and may be won by a different target. The labels are
 * reported only after both moves, from the final point.
 */
#include "grimsell/canvas/lining.hpp"

#include "job/problem.hpp"
#include "plan/other_walls.hpp"
#include "plan/plan.hpp"

#include <algorithm>
#include <tuple>

#include <fmt/core.h>

namespace grimsell {

namespace {

using lining_i128 = __int128;

// Distances are widened before subtracting, since the difference of two 64-bit coordinates may not
// fit in 64 bits.
lining_i128 lining_abs(lining_i128 v) { return v < 0 ? -v : v; }

// The best target for one axis (x across, else y down) within the reach of `p`.
std::optional<std::size_t> lining_best(const std::vector<Target>& targets, lining_i128 reach,
                                       geom::Point p, bool x_axis) {
  std::optional<std::size_t> best;
  // Tuples compare left to right, so distance across the line decides first: 2 off and 50 along
  // beats 3 off and 0 along. The key is read only once `best` is set.
  std::tuple<lining_i128, lining_i128, std::uint8_t> best_key{};
  const std::int64_t moved = x_axis ? p.x : p.y;
  const std::int64_t other = x_axis ? p.y : p.x;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const Line& line = targets[i].line;
    std::int64_t at = 0;
    lining_i128 along = 0;
    if (!line.b) {
      at = x_axis ? line.a.x : line.a.y;
      along = lining_abs(lining_i128{x_axis ? line.a.y : line.a.x} - other);
    } else {
      const geom::Point a = line.a, b = *line.b;
      // Only a face running along the line that moves this axis lines up with it.
      const bool runs = x_axis ? (a.x == b.x && a.y != b.y) : (a.y == b.y && a.x != b.x);
      if (!runs) continue;
      at = x_axis ? a.x : a.y;
      const std::int64_t lo = x_axis ? std::min(a.y, b.y) : std::min(a.x, b.x);
      const std::int64_t hi = x_axis ? std::max(a.y, b.y) : std::max(a.x, b.x);
      along = other < lo ? lining_i128{lo} - other : lining_abs(lining_i128{other} - hi);
    }
    const lining_i128 off = lining_abs(lining_i128{at} - moved);
    if (off > reach) continue;
    const std::tuple key{off, along, targets[i].kind};
    // Strictly less, so on a full tie the earlier target stays; the order of the target list
    // therefore matters.
    if (!best || key < best_key) {
      best = i;
      best_key = key;
    }
  }
  return best;
}

geom::Point lining_reference(const Target& t, geom::Point p) {
  if (!t.line.b) return t.line.a;
  const auto far = [p](geom::Point q) {
    return lining_abs(lining_i128{q.x} - p.x) + lining_abs(lining_i128{q.y} - p.y);
  };
  // Distance here is the sum of the x and y gaps, and equal ends give `a`.
  return far(*t.line.b) < far(t.line.a) ? *t.line.b : t.line.a;
}

}  // namespace

std::vector<std::pair<std::string, geom::Point>> plan_corners(const plan::Plan& plan) {
  std::vector<std::pair<std::string, geom::Point>> corners;
  for (const plan::Group& group : plan.groups)
    for (const plan::RoomShape& room : group.rooms) {
      if (room.flight) continue;
      const std::string whose = job::possessive(room.name);
      // Names count corners from 1 while the outline counts from 0.
      for (std::size_t i = 0; i < room.outline.size(); ++i)
        corners.emplace_back(fmt::format("{} corner {}", whose, i + 1),
                             plan::walls_::to_frame(plan, room.outline[i]));
    }
  return corners;
}

std::vector<Target> line_targets(const std::vector<plan::walls_::Other>& others,
                                 const std::vector<std::pair<std::string, geom::Point>>& corners) {
  std::vector<Target> targets;
  // The first value of each face is an index into `others`, so it must be the same list that
  // line_faces was given.
  for (const auto& [room, a, b] : plan::walls_::line_faces(others)) {
    const plan::walls_::Other& other = others[room];
    std::string label =
        other.wall.v <= 0
            ? fmt::format("with {} wall", job::possessive(other.name))
            : fmt::format("past {}", plan::walls_::room_or_wall(other.name, other.wall));
    targets.push_back({std::move(label), Line{a, b}, 1});
  }
  for (const auto& corner : corners) targets.push_back(corner_target(corner));
  return targets;
}

Target corner_target(const std::pair<std::string, geom::Point>& corner) {
  return {fmt::format("with {}", corner.first), Line{corner.second, std::nullopt}, 2};
}

std::vector<Lined> lined_up(const std::vector<Target>& targets, std::int64_t reach, geom::Point& p,
                            bool across, bool down) {
  // A negative reach works like its positive size.
  const lining_i128 r = lining_abs(reach);
  std::optional<std::size_t> on_x, on_y;
  if (across && (on_x = lining_best(targets, r, p, true))) {
    const Line& line = targets[*on_x].line;
    // Either end would do: a face can win this axis only if both its ends share the same x.
    p.x = line.a.x;
  }
  // This search sees the x already moved, which can change how far along a line the point counts
  // as being.
  if (down && (on_y = lining_best(targets, r, p, false))) {
    const Line& line = targets[*on_y].line;
    p.y = line.a.y;
  }
  std::vector<Lined> lined;
  for (const std::optional<std::size_t>& won : {on_x, on_y}) {
    if (!won) continue;
    const geom::Point at = lining_reference(targets[*won], p);
    // One corner can win both axes. With a corner at (100, 40), reach 5 and p at (97, 42), p lands
    // on the corner and the label is listed once.
    if (std::ranges::any_of(lined, [&](const Lined& l) { return l.at == at; })) continue;
    lined.push_back({targets[*won].label, at});
  }
  return lined;
}

}  // namespace grimsell
