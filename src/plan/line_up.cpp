/*
 * Reduces walls to axis-aligned pieces and answers the move step's questions by plain scans over
 * them. The wall-list form of squares does the reduction for everything else here;
 * standing_squares feeds its results to shared and facing, while moving_squares collects those of
 * the listed groups for the caller. on_line filters a list it is handed, and span_on_line looks at
 * one named room. door_room alone ignores walls and tests opening middles against a segment with
 * exact wide arithmetic. Nothing is cached, so each call reads the plan as it is then.
 */
#include "plan/line_up.hpp"

#include <algorithm>

#include "geom/exact.hpp"
#include "plan/wide256.hpp"

namespace plan::line_up {
namespace {

using geom::exact::i128;
using geom::exact::sat_add;
using geom::exact::sign;

bool line_up_listed(const std::vector<std::size_t>& moving, std::size_t g) {
  return std::find(moving.begin(), moving.end(), g) != moving.end();
}

// Calls `each(group, room, square)` for every square of the standing rooms, where they stand, in
// plan order; stops when `each` answers true.
template <class Each>
void standing_squares(const Plan& plan, const std::vector<std::size_t>& moving, Each each) {
  // Walls are rebuilt at zero offset for each visit, and the return inside leaves all three loops
  // at once, so a search that stops early gets the first match by group, room and wall.
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    if (line_up_listed(moving, g)) continue;
    const auto& rooms = plan.groups[g].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r)
      for (const Square& s : squares(rooms[r], {0, 0}))
        if (each(g, r, s)) return;
  }
}

// Whether a * b = c * d, exactly: the products can pass the signed 128-bit range.
bool same_product(i128 a, i128 b, i128 c, i128 d) {
  using namespace plan::wide;
  // Below, one factor can near 2^64 and the other 2^65, so a product can near 2^129; hence the
  // 256-bit multiplication.
  return smul(from_i128(a), from_i128(b)) == smul(from_i128(c), from_i128(d));
}

// Whether 2m (twice a point) lies on the segment p-q, ends included.
bool line_up_on_segment(View p, View q, i128 mx2, i128 my2) {
  // Everything is doubled so that a middle between two points stays whole: ends at y 100 and 131
  // give 231, compared with a segment from 0 to 320 as 0 to 640.
  const i128 px = i128{p.x} * 2, py = i128{p.y} * 2, qx = i128{q.x} * 2, qy = i128{q.y} * 2;
  // The range checks must stay beside the product test, which alone accepts the whole endless line
  // through p and q, and accepts everything when p equals q.
  if (mx2 < std::min(px, qx) || mx2 > std::max(px, qx)) return false;
  if (my2 < std::min(py, qy) || my2 > std::max(py, qy)) return false;
  const i128 dx = i128{q.x} - p.x, dy = i128{q.y} - p.y;
  // The cross product is zero on the line. The direction is left undoubled on both sides, which
  // doesn't change whether they are equal.
  return same_product(dx, my2 - py, dy, mx2 - px);
}

}  // namespace

std::vector<Square> squares(const std::vector<Wall>& walls, Offset offset) {
  std::vector<Square> out;
  for (const Wall& w : walls) {
    // The offset goes in before the straightness tests, so a wall whose ends saturate to one point
    // is dropped like any other of no length.
    const View a{sat_add(w.a.x, offset.first), sat_add(w.a.y, offset.second)};
    const View b{sat_add(w.b.x, offset.first), sat_add(w.b.y, offset.second)};
    const auto [nx, ny] = w.normal;
    // The normal points into the room, so its sign is turned round to get the outward side; its
    // length doesn't matter. Sorting the ends keeps from < to whichever way the wall was drawn.
    if (nx != 0 && a.x == b.x && a.y != b.y)
      out.push_back({a.x, std::min(a.y, b.y), std::max(a.y, b.y), -sign(nx), vertical});
    else if (ny != 0 && a.y == b.y && a.x != b.x)
      out.push_back({a.y, std::min(a.x, b.x), std::max(a.x, b.x), -sign(ny), horizontal});
  }
  return out;
}

std::vector<Square> squares(const RoomShape& room, Offset offset) {
  return squares(room.walls, offset);
}

std::vector<Square> moving_squares(const Plan& plan, const std::vector<std::size_t>& moving,
                                   Offset offset) {
  std::vector<Square> out;
  // A group listed twice gives its squares twice.
  for (const std::size_t g : moving) {
    if (g >= plan.groups.size()) continue;
    for (const RoomShape& room : plan.groups[g].rooms) {
      const std::vector<Square> one = squares(room, offset);
      out.insert(out.end(), one.begin(), one.end());
    }
  }
  return out;
}

bool shared(const Plan& plan, const std::vector<std::size_t>& moving, const Square& q,
            std::int64_t at) {
  bool found = false;
  standing_squares(plan, moving, [&](std::size_t, std::size_t, const Square& s) {
    // Overwriting `found` on each visit works because the scan stops at the first true. The line
    // comes from `at`, not q.at, so a caller can try q on another line. Strict comparisons keep 0
    // to 320 and 320 to 500 from sharing.
    found =
        s.axis == q.axis && s.side + q.side == 0 && s.at == at && q.from < s.to && s.from < q.to;
    return found;
  });
  return found;
}

std::optional<Square> facing(const Plan& plan, const std::vector<std::size_t>& moving,
                             std::uint8_t axis, std::int64_t at, std::int64_t side) {
  std::optional<Square> found;
  standing_squares(plan, moving, [&](std::size_t, std::size_t, const Square& s) {
    if (s.axis == axis && s.at == at && s.side + side == 0) found = s;
    return found.has_value();
  });
  return found;
}

std::vector<Square> on_line(const std::vector<Square>& list, std::uint8_t axis, std::int64_t at,
                            std::int64_t gap, bool only_on_a, bool only_on_b) {
  // Distances are compared as 128-bit magnitudes: no line is so far off that it wraps round.
  const i128 g = gap < 0 ? -i128{gap} : i128{gap};
  std::vector<Square> out;
  for (const Square& s : list) {
    if (s.axis != axis) continue;
    const i128 d = i128{at} - s.at;
    if (s.at == at || (!only_on_a && !only_on_b && (d < 0 ? -d : d) == g)) out.push_back(s);
  }
  return out;
}

std::pair<std::int64_t, std::int64_t> span_on_line(
    const Plan& plan, std::optional<std::pair<std::size_t, std::size_t>> room, std::uint8_t axis,
    std::int64_t at, std::pair<std::int64_t, std::int64_t> span) {
  // Both indexes are checked before use. The result is one hull, gaps included: span 0 to 100 and
  // a wall from 300 to 320 give 0 to 320.
  if (!room || room->first >= plan.groups.size()) return span;
  const auto& rooms = plan.groups[room->first].rooms;
  if (room->second >= rooms.size()) return span;
  for (const Square& s : squares(rooms[room->second], {0, 0}))
    if (s.axis == axis && s.at == at)
      span = {std::min(span.first, s.from), std::max(span.second, s.to)};
  return span;
}

std::optional<std::pair<std::size_t, std::size_t>> door_room(const Plan& plan,
                                                             const std::vector<std::size_t>& moving,
                                                             View p, View q) {
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    if (line_up_listed(moving, g)) continue;
    const auto& rooms = plan.groups[g].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r)
      for (const OpeningShape& o : rooms[r].openings) {
        if (!o.ends) continue;
        const auto& [e1, e2] = *o.ends;
        // The sum of the ends is twice the middle, as line_up_on_segment expects; halving it would
        // lose the half of an odd sum.
        if (line_up_on_segment(p, q, i128{e1.x} + e2.x, i128{e1.y} + e2.y)) return std::pair{g, r};
      }
  }
  return std::nullopt;
}

}  // namespace plan::line_up
