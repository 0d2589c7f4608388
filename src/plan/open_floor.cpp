/*
 * Walks the outline of each room without a flight, one side at a time. Other rooms' sides that lie
 * along it become spans measured from that side's start; these are joined, and the part the room's
 * own door openings cover is taken off. Joining comes before measuring because the length and
 * overlap sums add spans one by one and would count an overlap twice. Candidate sides come from a
 * filed lookup when the coordinates allow it, otherwise from a scan of every side, and both go
 * through the same tests.
 */
#include "plan/open_floor.hpp"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <utility>

#include "geom/exact.hpp"
#include "plan/across.hpp"
#include "plan/doors.hpp"
#include "plan/plan.hpp"

namespace plan {

namespace {

using OpenSpan = std::pair<std::int64_t, std::int64_t>;

// The spans joined where they overlap or touch, in order.
std::vector<OpenSpan> open_floor_joined(std::vector<OpenSpan> spans) {
  // Sorted by start, a span can only join the last one put out: {5,9}, {0,4}, {4,6} becomes {0,9}.
  std::sort(spans.begin(), spans.end());
  std::vector<OpenSpan> out;
  for (const OpenSpan& s : spans) {
    if (s.first >= s.second) continue;
    if (!out.empty() && s.first <= out.back().second) {
      out.back().second = std::max(out.back().second, s.second);
    } else {
      out.push_back(s);
    }
  }
  return out;
}

std::int64_t open_floor_length_of(const std::vector<OpenSpan>& spans) {
  std::int64_t out = 0;
  for (const OpenSpan& s : spans) out = geom::exact::sat_add(out, s.second - s.first);
  return out;
}

// How much of the joined spans `a` the joined spans `b` cover.
std::int64_t open_floor_common(const std::vector<OpenSpan>& a, const std::vector<OpenSpan>& b) {
  std::int64_t out = 0;
  for (const OpenSpan& p : a) {
    // Both lists must be joined already: with no overlaps inside either list, no stretch is added
    // twice. {0,2112} against {384,960} gives 576.
    for (const OpenSpan& q : b) {
      const std::int64_t lo = std::max(p.first, q.first), hi = std::min(p.second, q.second);
      if (lo < hi) out = geom::exact::sat_add(out, hi - lo);
    }
  }
  return out;
}

// The stretch p-q of the wall a-b, measured from a and held within the wall.
OpenSpan open_floor_span_on(View a, View b, std::int64_t length, View p, View q) {
  std::int64_t s = std::clamp<std::int64_t>(doors::along_wall(a, b, p), 0, length);
  std::int64_t t = std::clamp<std::int64_t>(doors::along_wall(a, b, q), 0, length);
  // The neighbour's side may run the opposite way to a-b, so its ends can arrive in falling order.
  if (s > t) std::swap(s, t);
  return {s, t};
}

bool open_floor_lies_along(View a, View b, View p, View q) {
  return p != q && on_line(a, b, p) && on_line(a, b, q) && overlap_along(a, b, p, q);
}

bool open_floor_stairs(const std::vector<Group>& groups, RoomRef r) {
  return groups[r.first].rooms[r.second].flight.has_value();
}

}  // namespace

std::vector<std::vector<units::Length>> open_floor(const std::vector<Group>& groups) {
  std::vector<std::vector<units::Length>> out(groups.size());
  const std::vector<Side> sides = room_sides(groups);
  std::optional<SideSquares> filed;
  // Without the lookup, `filed` stays empty and each side is tested against `every`.
  if (sides_boxed(sides)) filed.emplace(sides);
  std::vector<std::size_t> every(sides.size());
  std::iota(every.begin(), every.end(), std::size_t{0});

  for (std::size_t g = 0; g < groups.size(); ++g) {
    // Rooms with a flight are skipped below and keep this zero, so the result still lines up with
    // the rooms by index.
    out[g].assign(groups[g].rooms.size(), units::Length{0});
    for (std::size_t r = 0; r < groups[g].rooms.size(); ++r) {
      const RoomShape& room = groups[g].rooms[r];
      if (room.flight) continue;
      const RoomRef self{g, r};
      const std::size_t n = room.outline.size();
      std::int64_t total = 0;
      for (std::size_t i = 0; i < n; ++i) {
        const View a = room.outline[i], b = room.outline[(i + 1) % n];
        if (a == b) continue;
        const std::int64_t length = doors::along_wall(a, b, b);
        if (length <= 0) continue;
        const bool boxed = filed && !near_limits(a) && !near_limits(b);
        std::vector<OpenSpan> open;
        for (const std::size_t k : boxed ? filed->near(a, b) : every) {
          const Side& s = sides[k];
          // A room's own side lies along itself and would make its whole outline open.
          if (s.room == self || open_floor_stairs(groups, s.room)) continue;
          if (open_floor_lies_along(a, b, s.a, s.b))
            open.push_back(open_floor_span_on(a, b, length, s.a, s.b));
        }
        if (open.empty()) continue;
        std::vector<OpenSpan> doors;
        for (const OpeningShape& o : room.openings) {
          if (o.ends && open_floor_lies_along(a, b, o.ends->first, o.ends->second))
            doors.push_back(open_floor_span_on(a, b, length, o.ends->first, o.ends->second));
        }
        open = open_floor_joined(std::move(open));
        // The overlap can't exceed the open length, so the difference is never negative. An 11'
        // side (2112) with a 3' door (576) on it adds 1536, which is 8'.
        total = geom::exact::sat_add(
            total, open_floor_length_of(open) - open_floor_common(open, open_floor_joined(doors)));
      }
      out[g][r] = units::Length{total};
    }
  }
  return out;
}

}  // namespace plan
