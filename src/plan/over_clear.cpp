/*
 * Corrects a drag offset that would lay moved rooms over standing ones. During a move, `clear`
 * accepts the target if it is free and otherwise has `Search` try offsets where a moved wall meets
 * a facing wall, falling back to the `free` offset on an axis that finds none. `stay_put` instead
 * compares which rooms are lain over at a few offsets, and `land_clear` settles an offset by
 * trying `free` on one or both axes and then `nearest_spot`, which scans rows of a grid around
 * `free`. Offsets are displacements from the rooms' place on the plan, while steps count from
 * `start`; mixing the two gives wrong positions.
 */
#include "plan/over_clear.hpp"

#include <algorithm>
#include <cassert>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "geom/exact.hpp"
#include "plan/over_exact.hpp"
#include "plan/snap.hpp"

namespace plan::over {

using geom::exact::i128;
using geom::exact::sat_abs;
using geom::exact::sat_add;
using geom::exact::sat_sub;
using geom::exact::sign;
using geom::exact::u128;

namespace {

// Facing sides on one line must share a stretch of positive length: walls spanning 0 to 50 and 50
// to 90 touch at a point only and do not meet.
bool over_clear_meet(const Face& a, const Face& b) {
  return a.vertical == b.vertical && a.side == -b.side && a.at == b.at &&
         std::max(a.from, b.from) < std::min(a.to, b.to);
}

// The rooms of one clearing call: their Parts for the overlap test and their faces.
struct Move {
  // Held by reference, and the Parts in `floors` borrow the same plan's rooms, so a Move must not
  // outlive the plan it was built from.
  const Plan& plan;
  std::vector<std::size_t> moved;
  Floors floors;
  // Filled in the order of `floors.others`, so one index serves both; the position `stopper`
  // returns is used to look up the room's name there.
  std::vector<std::vector<Face>> other_faces;  // per other Part, at its place

  Move(const Plan& p, std::span<const std::size_t> m)
      : plan(p), moved(m.begin(), m.end()), floors(Floors::of(p, m)) {
    for (const Part& o : floors.others) other_faces.push_back(room_faces(o.room(), {0, 0}));
  }

  bool over(View at) const { return is_over(floors, at.x, at.y); }

  // The moved rooms' faces at the offset along one axis (x: the plumb faces).
  std::vector<Face> moved_faces(View at, bool x_axis) const {
    std::vector<Face> out;
    for (const Part& m : floors.moving) {
      for (const Face& f : room_faces(m.room(), {at.x, at.y})) {
        if (f.vertical == x_axis) out.push_back(f);
      }
    }
    return out;
  }

  // The first other room, in order, with a face meeting a moved face of this side at the offset.
  std::optional<std::size_t> stopper(View at, bool x_axis, std::int64_t side) const {
    const auto mine = moved_faces(at, x_axis);
    for (std::size_t i = 0; i < other_faces.size(); ++i) {
      for (const Face& f : other_faces[i]) {
        for (const Face& m : mine) {
          if (m.side == side && over_clear_meet(m, f)) return i;
        }
      }
    }
    return std::nullopt;
  }

  // The nearest other room beyond a leading wall, closer than a wall thickness.
  std::optional<Ahead> ahead(View at, std::int64_t sx, std::int64_t sy, Axes asked) const {
    const std::int64_t wall = plan.wall.v;
    for (const bool x_axis : {true, false}) {
      const std::int64_t s = x_axis ? sx : sy;
      // Without a step there is no leading side on this axis, so nothing can be ahead on it.
      if (!(x_axis ? asked.x : asked.y) || s == 0) continue;
      std::vector<Face> leading;
      for (const Face& f : moved_faces(at, x_axis)) {
        if (f.side == sign(s)) leading.push_back(f);
      }
      std::optional<std::pair<std::size_t, std::int64_t>> best;
      for (std::size_t i = 0; i < other_faces.size(); ++i) {
        const auto& faces = other_faces[i];
        const bool touching = std::ranges::any_of(leading, [&](const Face& m) {
          return std::ranges::any_of(faces, [&](const Face& f) { return over_clear_meet(m, f); });
        });
        // A room already against a leading wall is skipped whole, so another wall of it slightly
        // farther on is not reported as something ahead.
        if (touching) continue;
        for (const Face& f : faces) {
          for (const Face& m : leading) {
            if (f.vertical != m.vertical || f.side != -m.side ||
                std::max(f.from, m.from) >= std::min(f.to, m.to)) {
              continue;
            }
            const std::int64_t d = s > 0 ? sat_sub(f.at, m.at) : sat_sub(m.at, f.at);
            // With a wall thickness of 72, a gap of 30 counts but gaps of 0 and 72 do not. The
            // strict comparison keeps the earlier room when two gaps are equal.
            if (d > 0 && d < wall && (!best || d < best->second)) best.emplace(i, d);
          }
        }
      }
      // The x axis answers first: a room found there is returned even if one on the y axis is
      // nearer.
      if (best) return Ahead{floors.others[best->first].room().name, best->second};
    }
    return std::nullopt;
  }
};

// A possible stop on one axis: `r` is the step from `start`, `side` the side of the moved wall
// that would make contact, and `position` the line of the standing wall it would lie on.
struct OverClearCandidate {
  std::int64_t r = 0;
  std::int64_t side = 0;
  std::int64_t position = 0;
};

struct Search {
  const Move& move;
  View start;
  View free;
  View wanted;
  std::int64_t reach;

  std::vector<OverClearCandidate> candidates(bool x_axis, std::int64_t s) const {
    const std::int64_t w = x_axis ? wanted.x : wanted.y;
    const std::int64_t base = x_axis ? start.x : start.y;
    std::vector<OverClearCandidate> out;
    std::set<std::pair<std::int64_t, std::int64_t>> seen;
    const auto mine = move.moved_faces(start, x_axis);
    for (const Face& m : mine) {
      const bool leading = s != 0 && m.side == sign(s);
      for (const auto& faces : move.other_faces) {
        for (const Face& f : faces) {
          if (f.vertical != x_axis || f.side != -m.side) continue;
          // The step that lays the moved wall on the standing one: with the moved wall at 50 at
          // `start` and the standing one at 110, r is 60.
          const std::int64_t r = sat_sub(f.at, m.at);
          const std::int64_t o = sat_add(base, r);
          const bool near = sat_abs(sat_sub(o, w)) <= reach;
          // A leading wall may stop at anything it reaches before the full step: for s = 100 a
          // step of 60 is taken here, while 0, -60 and 100 are not.
          bool take = leading && sign(r) == sign(s) && sat_abs(r) < sat_abs(s) && r != s;
          // Other steps need an offset within `reach` of `wanted`. A wall that is not leading must
          // also face the way `wanted` points, with `wanted` beyond a quarter of `reach`, or the
          // offset must be zero or lie opposite to the wall's side. The 128-bit products keep
          // large offsets from overflowing.
          if (!take && near) {
            take = leading || (sign(w) == m.side && i128{4} * sat_abs(w) > reach) ||
                   i128{o} * m.side <= 0;
          }
          // Several wall pairs can ask for the same step and side; only the first is kept, and its
          // line becomes the reported stop.
          if (take && seen.emplace(r, m.side).second) out.push_back({r, m.side, f.at});
        }
      }
    }
    // Callers take the first candidate that works, so this order makes the stop nearest the
    // requested step win. The stable sort leaves ties in face order, which keeps the result
    // repeatable.
    std::ranges::stable_sort(out, {},
                             [&](const OverClearCandidate& c) { return sat_abs(sat_sub(s, c.r)); });
    return out;
  }

  // The candidate on one axis with the other axis at `other`; the result when a stopper meets
  // and nothing lies over.
  std::optional<Cleared> attempt(bool x_axis, const OverClearCandidate& c, std::int64_t other,
                                 std::int64_t s) const {
    const View at =
        x_axis ? View{sat_add(start.x, c.r), other} : View{other, sat_add(start.y, c.r)};
    // Candidates were found without looking at the other axis, where the rooms may have slid past
    // each other, so the contact has to be confirmed at the full offset before the overlap test.
    const auto who = move.stopper(at, x_axis, c.side);
    if (!who || move.over(at)) return std::nullopt;
    Cleared out;
    out.stopper = move.floors.others[*who].room().name;
    if (x_axis) {
      out.stop_x = c.position;
      out.step_x = c.r;
      out.moved_x = true;
    } else {
      out.stop_y = c.position;
      out.step_y = c.r;
      out.moved_y = true;
    }
    // Only a wall leading the requested step looks ahead. The direction passed on is that of the
    // step actually taken, so a candidate with r = 0 reports nothing.
    if (c.side == sign(s)) {
      out.ahead = move.ahead(at, x_axis ? c.r : 0, x_axis ? 0 : c.r, {x_axis, !x_axis});
    }
    return out;
  }

  // The first success is returned, so the order of the stages is the order of preference: one axis
  // stopped and the other at its full step, then both stopped, then one or both axes given up to
  // `free`.
  Cleared run(bool search_x, bool search_y, std::int64_t sx, std::int64_t sy) const {
    const auto xs = search_x ? candidates(true, sx) : std::vector<OverClearCandidate>{};
    const auto ys = search_y ? candidates(false, sy) : std::vector<OverClearCandidate>{};
    const std::int64_t at_y = sat_add(start.y, sy), at_x = sat_add(start.x, sx);
    for (const OverClearCandidate& c : xs) {
      if (auto r = attempt(true, c, at_y, sx)) {
        r->step_y = sy;
        r->moved_y = sy != 0;
        return *r;
      }
    }
    for (const OverClearCandidate& c : ys) {
      if (auto r = attempt(false, c, at_x, sy)) {
        r->step_x = sx;
        r->moved_x = sx != 0;
        return *r;
      }
    }
    if (search_x && search_y) {
      for (const OverClearCandidate& cx : xs) {
        const std::int64_t x = sat_add(start.x, cx.r);
        for (const OverClearCandidate& cy : ys) {
          auto r = attempt(false, cy, x, sy);
          if (!r) continue;
          // `attempt` confirmed only the y contact, so the x wall must be shown to meet something
          // at the same offset too. For each x only the first y that works is considered, and the
          // stopper's name and `ahead` remain those of the y stop.
          if (move.stopper({x, sat_add(start.y, cy.r)}, true, cx.side)) {
            r->stop_x = cx.position;
            r->step_x = cx.r;
            r->moved_x = true;
            return *r;
          }
          break;
        }
      }
    }
    Cleared out;
    if (search_x != search_y) {
      // The searched axis found no stop: it reports step 0 with its blocked flag, which `clear`
      // reads as lying at `free` rather than at `start`. The axis not searched keeps its step.
      out.blocked_x = search_x;
      out.blocked_y = search_y;
      out.step_x = search_x ? 0 : sx;
      out.step_y = search_y ? 0 : sy;
      out.moved_x = out.step_x != 0;
      out.moved_y = out.step_y != 0;
      return out;
    }
    // Both steps can be zero when only flags were passed. The empty result lets `clear` test
    // `start` itself and then search the flagged axes.
    if (!search_x) return out;
    // With no stop on either axis, one axis is given up to `free` if the other can then make its
    // full step; x is given up first.
    if (!move.over({free.x, at_y})) {
      out.blocked_x = true;
      out.step_y = sy;
      out.moved_y = sy != 0;
      return out;
    }
    if (!move.over({at_x, free.y})) {
      out.blocked_y = true;
      out.step_x = sx;
      out.moved_x = sx != 0;
      return out;
    }
    // The full step failed beside a given-up axis as well, so the remaining axis now tries its
    // stops with the given-up one at `free`.
    for (const OverClearCandidate& c : ys) {
      if (auto r = attempt(false, c, free.x, sy)) {
        r->blocked_x = true;
        return *r;
      }
    }
    for (const OverClearCandidate& c : xs) {
      if (auto r = attempt(true, c, free.y, sx)) {
        r->blocked_y = true;
        return *r;
      }
    }
    out.blocked_x = true;
    out.blocked_y = true;
    return out;
  }
};

}  // namespace

Cleared clear(const Plan& plan, std::span<const std::size_t> moved, View start, View free,
              std::int64_t step_x, std::int64_t step_y, View wanted, std::int64_t reach,
              Axes flags) {
  if (step_x == 0 && step_y == 0 && !flags.x && !flags.y) return {};
  const Move move(plan, moved);
  const View target{sat_add(start.x, step_x), sat_add(start.y, step_y)};
  if (!move.over(target)) {
    Cleared out;
    out.step_x = step_x;
    out.step_y = step_y;
    out.moved_x = step_x != 0;
    out.moved_y = step_y != 0;
    // Only axes that really moved are asked about, so a wall beside a motionless axis is not
    // announced.
    out.ahead = move.ahead(target, step_x, step_y, {out.moved_x, out.moved_y});
    return out;
  }
  const Search search{move, start, free, wanted, reach};
  // Axes without a step are left alone in this first search, so a flagged axis is shifted only
  // when moving the stepping axis was not enough.
  const Cleared first = search.run(step_x != 0, step_y != 0, step_x, step_y);
  if (!((step_x == 0 && flags.x) || (step_y == 0 && flags.y))) return first;
  // A blocked axis counts from `free`: with start 100, free 80 and x blocked at step 0, the offset
  // tested is 80, not 100.
  const View again{sat_add(first.blocked_x ? free.x : start.x, first.step_x),
                   sat_add(first.blocked_y ? free.y : start.y, first.step_y)};
  if (!move.over(again)) return first;
  return search.run(step_x != 0 || flags.x, step_y != 0 || flags.y, step_x, step_y);
}

namespace {

// The positions of the other rooms over which the moved rooms lie at an offset.
using Which = std::vector<std::size_t>;

// Needs both lists ascending, which `over_which` provides. An empty list is a subset of any list.
bool subset(const Which& a, const Which& b) { return std::ranges::includes(b, a); }

}  // namespace

// Proposes, per flagged axis, a value that takes the moved rooms off at least one room they lie
// over at `target`. Axes left empty in the result had no value worth changing to.
Stay stay_put(const Plan& plan, std::span<const std::size_t> moved, View target, View free,
              Axes flags) {
  if (!flags.x && !flags.y) return {};
  const Scene scene = Scene::of(plan, moved);
  const Which at_target = over_which(scene, target.x, target.y);
  if (at_target.empty()) return {};
  const Move move(plan, moved);
  const std::int64_t wall = plan.wall.v;
  // The values to try on one axis, judged against the offset `now`.
  auto values = [&](bool x_axis, View now) {
    std::vector<std::int64_t> out;
    const std::int64_t v = x_axis ? now.x : now.y;
    // Offset 0 is offered only close to the original place, within one wall thickness, and only if
    // a moved wall met a neighbour there on this axis.
    if (sat_abs(v) <= wall) {
      const auto mine = move.moved_faces({0, 0}, x_axis);
      const bool touching = std::ranges::any_of(mine, [&](const Face& m) {
        return std::ranges::any_of(move.other_faces, [&](const std::vector<Face>& faces) {
          return std::ranges::any_of(faces, [&](const Face& f) { return over_clear_meet(m, f); });
        });
      });
      if (touching) out.push_back(0);
    }
    const std::int64_t f = x_axis ? free.x : free.y;
    // `free` is always a choice; the test merely avoids listing 0 twice.
    if (!(f == 0 && !out.empty())) out.push_back(f);
    return out;
  };
  Stay stay;
  View now = target;
  Which over_now = at_target;
  for (const bool x_axis : {true, false}) {
    if (!(x_axis ? flags.x : flags.y)) continue;
    // What this axis would give at `free`, the standard a value is measured against below.
    const View reference = x_axis ? View{free.x, now.y} : View{now.x, free.y};
    for (const std::int64_t v : values(x_axis, now)) {
      const View at = x_axis ? View{v, now.y} : View{now.x, v};
      if (at == now) continue;
      const Which there = over_which(scene, at.x, at.y);
      // The new offset must leave at least one of the present rooms: from {2, 5}, {5} passes but
      // {2, 5, 7} does not. Once nothing is lain over, the empty set is a subset of any, so a
      // later axis is left untouched.
      if (subset(over_now, there)) continue;
      // Leaving one room must not bring in another that `free` would have avoided, so the rooms
      // found here must all occur at the reference too.
      if (!(at == reference) && !subset(there, over_which(scene, reference.x, reference.y))) {
        continue;
      }
      (x_axis ? stay.x : stay.y) = v;
      // The y axis is judged from the offset x has settled on, so both of these must advance
      // together.
      now = at;
      over_now = there;
      break;
    }
  }
  // Each axis alone may fail where changing both helps, as when leaving a corner. Pairs keeping a
  // target coordinate are skipped, since they change only one axis.
  if (flags.x && flags.y && !stay.x && !stay.y) {
    const Which at_free = over_which(scene, free.x, free.y);
    for (const std::int64_t x : values(true, target)) {
      if (x == target.x) continue;
      for (const std::int64_t y : values(false, target)) {
        if (y == target.y) continue;
        const Which there = over_which(scene, x, y);
        if (!subset(at_target, there) && subset(there, at_free)) return {x, y};
      }
    }
  }
  return stay;
}

namespace {

// The two limits agree: 2400 rows of 16 sixteenths reach 38400, the radius squared below.
constexpr std::int64_t limit_rows = 2400;
constexpr u128 limit_d2 = u128{38400} * 38400;

struct Ring {
  std::vector<View> corners;
  std::vector<Segment> edges;
  std::int64_t y0 = 0, y1 = 0;
};

// Collects outline, holes, closets and connectors alike, since a contact with any of their walls
// can bound a clear stretch. Each ring is closed by joining its last corner to its first, and
// empty rings are dropped because they have no extent.
std::vector<Ring> rings_of(const RoomShape& room) {
  std::vector<Ring> out;
  auto add = [&](const std::vector<View>& points) {
    if (points.empty()) return;
    Ring r;
    r.corners = points;
    for (std::size_t i = 0; i < points.size(); ++i) {
      r.edges.emplace_back(points[i], points[(i + 1) % points.size()]);
    }
    const auto [lo, hi] = std::ranges::minmax(points, {}, &View::y);
    r.y0 = lo.y;
    r.y1 = hi.y;
    out.push_back(std::move(r));
  };
  add(room.outline);
  for (const auto& h : room.holes) add(h);
  for (const auto& c : room.closets) add(c);
  for (const auto& c : room.connectors) add(c);
  return out;
}

struct OverClearEntry {
  std::int64_t lo, hi, x0, x1;
};

// One moving Part against one other Part: the vertical offsets at which they can meet, and the
// x stretches where they surely overlap, filed by bands of vertical offset.
struct RowPair {
  std::size_t moving = 0;
  std::size_t other = 0;
  std::int64_t lo = 0;
  std::int64_t hi = 0;
  bool exact = false;
  std::optional<std::pair<std::int64_t, std::vector<std::vector<OverClearEntry>>>> cache{};
  bool filling = false;

  // The blocked stretches at vertical offset y, appended.
  void row_over(const Floors& floors, std::int64_t y,
                std::vector<std::pair<std::int64_t, std::int64_t>>& out) {
    // Built on the first row that needs this pair. Rooms tiled exactly by boxes give exact
    // stretches; otherwise the inner rectangles give only sure overlaps, and the gaps between them
    // still need the polygon test.
    if (!cache) {
      assert(!filling && "reentrant init");
      filling = true;
      const Part& a = floors.moving[moving];
      const Part& b = floors.others[other];
      const bool boxed = a.boxes() && b.boxes();
      const auto& ra = boxed ? *a.boxes() : a.sure().inner;
      const auto& rb = boxed ? *b.boxes() : b.sure().inner;
      const i128 range = i128{hi} - lo;
      // At most 33 bands, each at least 64 high: a range of 6400 gives a height of 200 and 33
      // bands, a range of 640 gives 64 and 11.
      const i128 height = std::max<i128>(range / 32, 64);
      const std::size_t bands = static_cast<std::size_t>(range / height + 1);
      std::vector<std::vector<OverClearEntry>> filed(bands);
      auto band = [&](std::int64_t v) {
        const i128 k = (i128{v} - lo) / height;
        return static_cast<std::size_t>(std::clamp<i128>(k, 0, bands - 1));
      };
      for (const Rect& r : ra) {
        for (const Rect& s : rb) {
          // Two rectangles overlap for offsets strictly between these ends. With r from 0 to 100
          // and s from 160 to 260 on an axis, the ends are 60 and 260.
          const OverClearEntry e{sat_sub(s.y0, r.y1), sat_sub(s.y1, r.y0), sat_sub(s.x0, r.x1),
                                 sat_sub(s.x1, r.x0)};
          // No whole offset lies strictly between ends less than 2 apart.
          if (i128{e.hi} - e.lo < 2) continue;
          for (std::size_t k = band(e.lo); k <= band(e.hi); ++k) filed[k].push_back(e);
        }
      }
      cache.emplace(static_cast<std::int64_t>(height), std::move(filed));
      filling = false;
    }
    const auto& [height, filed] = *cache;
    const i128 k = (i128{y} - lo) / height;
    const std::size_t at = k < 1 ? 0 : std::min(static_cast<std::size_t>(k), filed.size() - 1);
    for (const OverClearEntry& e : filed[at]) {
      if (e.lo < y && y < e.hi) out.emplace_back(e.x0, e.x1);
    }
  }
};

// The grid is anchored at `origin`, not at 0: for origin 5, the value 30 goes down to 21 here and
// up to 37 in `ceil_grid`.
i128 floor_grid(i128 v, std::int64_t origin) {
  return origin + 16 * geom::exact::floor_div(v - origin, 16);
}
i128 ceil_grid(i128 v, std::int64_t origin) {
  return origin + 16 * geom::exact::ceil_div(v - origin, 16);
}

using Stretch = std::pair<std::int64_t, std::int64_t>;

// The ends are outside, because there the floors only touch.
bool inside(const std::vector<Stretch>& joined, i128 x) {
  return std::ranges::any_of(joined, [&](const Stretch& s) { return s.first < x && x < s.second; });
}

// The first grid x from fx outward (right when `right`) outside every stretch, within reach.
std::optional<i128> over_clear_nearest(const std::vector<Stretch>& joined, std::int64_t fx,
                                       i128 reach, bool right) {
  i128 x = fx;
  for (std::size_t guard = 0; guard <= joined.size(); ++guard) {
    if ((x > fx ? x - fx : fx - x) > reach) return std::nullopt;
    const auto it =
        std::ranges::find_if(joined, [&](const Stretch& s) { return s.first < x && x < s.second; });
    if (it == joined.end()) return x;
    // Jumps to the first grid x at or past the stretch's end: from 0 inside (-10, 40), right gives
    // 48 and left gives -16. Each jump leaves a stretch for good, which is why the loop needs no
    // more than one pass per stretch plus a last check.
    x = right ? ceil_grid(it->second, fx) : floor_grid(it->first, fx);
  }
  return std::nullopt;
}

// The offsets x at row offset y where a corner of one ring lies on an edge of the other.
void stops(const Ring& m, const Ring& o, std::int64_t y, std::vector<i128>& out) {
  for (const View& p : m.corners) {
    const i128 h = i128{p.y} + y;
    for (const Segment& e : o.edges) {
      const std::int64_t ey0 = std::min(e.first.y, e.second.y);
      const std::int64_t ey1 = std::max(e.first.y, e.second.y);
      if (h < ey0 || h > ey1) continue;
      if (ey0 == ey1) {
        out.push_back(i128{e.first.x} - p.x);
        out.push_back(i128{e.second.x} - p.x);
        continue;
      }
      // The height was just found to lie between two 64-bit wall ends, so the cast cannot lose
      // anything. A crossing between whole numbers adds the whole offset on both sides of it.
      const At at = x_at(e, static_cast<std::int64_t>(h));
      out.push_back(at.whole - p.x);
      out.push_back(at.whole + (at.rem != 0 ? 1 : 0) - p.x);
    }
  }
  for (const View& q : o.corners) {
    const i128 h = i128{q.y} - y;
    for (const Segment& e : m.edges) {
      const std::int64_t ey0 = std::min(e.first.y, e.second.y);
      const std::int64_t ey1 = std::max(e.first.y, e.second.y);
      if (h < ey0 || h > ey1) continue;
      if (ey0 == ey1) {
        out.push_back(i128{q.x} - e.first.x);
        out.push_back(i128{q.x} - e.second.x);
        continue;
      }
      const At at = x_at(e, static_cast<std::int64_t>(h));
      out.push_back(i128{q.x} - at.whole);
      out.push_back(i128{q.x} - at.whole - (at.rem != 0 ? 1 : 0));
    }
  }
}

}  // namespace

std::optional<View> nearest_spot(const Floors& floors, View free) {
  std::vector<std::vector<Ring>> moving_rings, other_rings;
  for (const Part& p : floors.moving) moving_rings.push_back(rings_of(p.room()));
  for (const Part& p : floors.others) other_rings.push_back(rings_of(p.room()));
  std::vector<RowPair> pairs;
  for (std::size_t i = 0; i < floors.moving.size(); ++i) {
    const auto& a = floors.moving[i].bounds();
    if (!a) continue;
    for (std::size_t j = 0; j < floors.others.size(); ++j) {
      const auto& b = floors.others[j].bounds();
      if (!b) continue;
      RowPair pair;
      pair.moving = i;
      pair.other = j;
      // The moved room's bounds share height with the other's only for offsets strictly between
      // `lo` and `hi`, so rows outside can ignore the pair.
      pair.lo = sat_sub(b->y0, a->y1);
      pair.hi = sat_sub(b->y1, a->y0);
      pair.exact = !floors.moving[i].boxes() || !floors.others[j].boxes();
      pairs.push_back(std::move(pair));
    }
  }
  using Key = std::tuple<u128, u128, std::int64_t, std::int64_t, std::int64_t>;
  std::optional<std::pair<Key, View>> best;
  const std::int64_t fx = free.x, fy = free.y;
  auto square = [](i128 v) {
    const u128 m = geom::exact::magnitude_of(v);
    return m * m;
  };
  std::vector<Stretch> stretches, joined;
  std::vector<std::size_t> exact_pairs;
  std::vector<i128> raw;
  for (std::int64_t n = 0; n <= 2 * limit_rows; ++n) {
    // Rows alternate outward from `free`: 0, 1, -1, 2, -2 and so on, so their distance never
    // shrinks.
    const std::int64_t k = n % 2 == 0 ? -(n / 2) : (n + 1) / 2;
    const u128 row2 = square(i128{16} * k);
    // No later row can be nearer than this one. A row at exactly the best distance still runs,
    // because the rest of the key may prefer it.
    if (best && row2 > std::get<0>(best->first)) break;
    const u128 l =
        best && std::get<0>(best->first) < limit_d2 ? std::get<0>(best->first) : limit_d2;
    // The subtraction below is unsigned and would wrap for a row beyond the limit.
    if (row2 > l) continue;
    const i128 reach = static_cast<i128>(geom::exact::isqrt(l - row2));
    const std::int64_t y = sat_add(fy, 16 * k);
    stretches.clear();
    exact_pairs.clear();
    for (std::size_t p = 0; p < pairs.size(); ++p) {
      RowPair& pair = pairs[p];
      if (!(pair.lo < y && y < pair.hi)) continue;
      pair.row_over(floors, y, stretches);
      if (pair.exact) exact_pairs.push_back(p);
    }
    std::ranges::sort(stretches);
    joined.clear();
    for (const Stretch& s : stretches) {
      // Stretches that merely share an end stay apart: (0, 16) and (16, 40) leave x = 16 clear,
      // where the moved room fits the gap exactly.
      if (!joined.empty() && s.first < joined.back().second) {
        joined.back().second = std::max(joined.back().second, s.second);
      } else {
        joined.push_back(s);
      }
    }
    const auto right = over_clear_nearest(joined, fx, reach, true);
    const auto left = over_clear_nearest(joined, fx, reach, false);
    std::vector<i128> xs;
    // With only boxed rooms in this row the stretches are the whole truth, so the nearest x on
    // each side is enough. If neither side has one, nothing within reach can be clear and the row
    // stays empty.
    if (exact_pairs.empty()) {
      if (right) xs.push_back(*right);
      if (left) xs.push_back(*left);
    } else if (right || left) {
      i128 nearer = reach;
      if (right) nearer = std::min(nearer, *right - fx);
      if (left) nearer = std::min(nearer, fx - *left);
      xs.push_back(fx);
      raw.clear();
      // Boxed pairs add their stops too, since the end of the blocked part may be set by a
      // rectangular room.
      for (const RowPair& pair : pairs) {
        if (!(pair.lo < y && y < pair.hi)) continue;
        for (const Ring& m : moving_rings[pair.moving]) {
          for (const Ring& o : other_rings[pair.other]) {
            if (i128{m.y1} + y < o.y0 || i128{m.y0} + y > o.y1) continue;
            stops(m, o, y, raw);
          }
        }
      }
      for (const i128 v : raw) {
        // A stop rarely falls on the grid, so both grid neighbours are tried. Those nearer than
        // `nearer` are already known to be blocked.
        for (const i128 g : {floor_grid(v, fx), ceil_grid(v, fx)}) {
          const i128 d = g > fx ? g - fx : fx - g;
          if (d >= nearer && d <= reach) xs.push_back(g);
        }
      }
    }
    std::ranges::sort(xs, [&](i128 a, i128 b) {
      const i128 da = a > fx ? a - fx : fx - a, db = b > fx ? b - fx : fx - b;
      return da != db ? da < db : a < b;
    });
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::optional<i128> row_best;
    for (const i128 wide_x : xs) {
      const std::int64_t x = geom::exact::clamp64(wide_x);
      const i128 dist = wide_x > fx ? wide_x - fx : fx - wide_x;
      const u128 d2 = square(i128{x} - fx) + square(i128{y} - fy);
      if (d2 > limit_d2 || (best && d2 > std::get<0>(best->first))) break;
      if (row_best && dist > *row_best) break;
      // Equal distances from `free` go to the smaller total move, then to the nearer row, then to
      // the smaller x and y. Two squared 64-bit values add up to at most 2^127, which fits.
      const Key key{d2, square(x) + square(y), 16 * (k < 0 ? -k : k), x, y};
      if (best && !(key < best->first)) continue;
      if (inside(joined, x)) continue;
      bool over = false;
      for (std::size_t m = 0; m < floors.moving.size() && !over; ++m) {
        // A Memo holds one moving room's floor at one offset, so each room and each x needs a new
        // one.
        Memo memo;
        for (const std::size_t p : exact_pairs) {
          if (pairs[p].moving != m) continue;
          // The inner stage is skipped because those rectangles already went into the stretches
          // this x lies outside of.
          if (pair_over(floors.moving[m], floors.others[pairs[p].other], x, y, memo, true)) {
            over = true;
            break;
          }
        }
      }
      if (over) continue;
      best.emplace(key, View{x, y});
      row_best = dist;
    }
  }
  if (!best) return std::nullopt;
  return best->second;
}

std::optional<Landing> land_clear(const Plan& plan, std::span<const std::size_t> moved, View wanted,
                                  View proposed, View free, Axes flags) {
  const Floors floors = Floors::of(plan, moved);
  // Hole boxes may lie on a room until they are cut out, so a move of nothing else is left as it
  // is; so is a move with no rooms.
  if (std::ranges::all_of(floors.moving, [](const Part& p) { return p.room().is_hole_box(); })) {
    return std::nullopt;
  }
  if (!is_over(floors, proposed.x, proposed.y)) return std::nullopt;
  // Rooms that already overlapped where they stood and are put back there are not pushed away.
  if (wanted == View{0, 0} && is_over(floors, 0, 0)) return std::nullopt;
  // Giving up one axis keeps more of the proposed move than giving up both, so it is tried first,
  // x before y. The two booleans tell which axes were changed.
  if (flags.x && free.x != proposed.x && !is_over(floors, free.x, proposed.y)) {
    return Landing{{free.x, proposed.y}, true, false};
  }
  if (!(free == proposed)) {
    if (flags.y && free.y != proposed.y && !is_over(floors, proposed.x, free.y)) {
      return Landing{{proposed.x, free.y}, false, true};
    }
    if (!is_over(floors, free.x, free.y)) return Landing{free, true, true};
  }
  if (const auto spot = nearest_spot(floors, free)) return Landing{*spot, true, true};
  // With no clear spot in range, the rooms go back to their own place on the plan.
  return Landing{{0, 0}, true, true};
}

}  // namespace plan::over
