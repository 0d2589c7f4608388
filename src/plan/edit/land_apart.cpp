#include "plan/edit/land_apart.hpp"

#include <algorithm>
#include <tuple>
#include <utility>

#include "geom/exact.hpp"
#include "plan/over.hpp"

namespace plan::apart {

using geom::exact::i128;
using geom::exact::sat_add;
using geom::exact::sat_sub;
using geom::exact::u128;
using over::Rect;

namespace {

constexpr std::int64_t inch = 16;
constexpr std::int64_t foot = 192;
// The drag's search reaches as far: 200 feet.
constexpr u128 limit_d2 = u128{38400} * 38400;

Rect grown(const Rect& r, std::int64_t by) {
  return {sat_sub(r.x0, by), sat_sub(r.y0, by), sat_add(r.x1, by), sat_add(r.y1, by)};
}

const std::vector<Rect>& rects_of(const over::Part& p) {
  const auto& boxes = p.boxes();
  return boxes ? *boxes : p.sure().cover;
}

// A stretch of a rectangle's edge facing out of it: x = at along y when `vertical`, else y = at
// along x; `out` is +1 facing right or down, -1 left or up.
struct Side {
  bool vertical = false;
  std::int64_t out = 0;
  std::int64_t at = 0;
  std::int64_t from = 0;
  std::int64_t to = 0;
  std::size_t rect = 0;  // whose edge it is
};

// The stretches of the rectangles' edges with no rectangle of `cover` in front of them nearer
// than `depth`: what stands in front is what those stretches face, so they face nothing else. A
// rectangle never stands in front of its own edges; one beside it on the same room hides the
// edge they share.
std::vector<Side> open_sides(std::span<const Rect> rects, std::span<const Rect> cover,
                             std::int64_t depth) {
  std::vector<Side> out;
  std::vector<std::pair<std::int64_t, std::int64_t>> cut;
  // A side reads only the cover whose near edge across it lies within its depth and the widest
  // cover rectangle, found in the cover sorted along that axis; reading every rectangle for
  // every side made the search grow with the square of the rooms.
  const auto sorted_by = [&](bool vertical) {
    std::vector<std::pair<std::int64_t, std::size_t>> order;
    std::int64_t widest = 0;
    for (std::size_t k = 0; k < cover.size(); ++k) {
      const Rect& o = cover[k];
      const std::int64_t lo = vertical ? o.x0 : o.y0, hi = vertical ? o.x1 : o.y1;
      order.emplace_back(lo, k);
      widest = std::max(widest, sat_sub(hi, lo));
    }
    std::ranges::sort(order);
    return std::pair{std::move(order), widest};
  };
  const auto across_x = sorted_by(true), across_y = sorted_by(false);
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const Rect& r = rects[i];
    const Side four[] = {{true, 1, r.x1, r.y0, r.y1, i},
                         {true, -1, r.x0, r.y0, r.y1, i},
                         {false, 1, r.y1, r.x0, r.x1, i},
                         {false, -1, r.y0, r.x0, r.x1, i}};
    for (const Side& s : four) {
      if (s.from >= s.to) continue;
      cut.clear();
      const auto& [order, widest] = s.vertical ? across_x : across_y;
      const std::int64_t first = sat_sub(sat_sub(s.at, depth), widest);
      const std::int64_t last = sat_add(s.at, depth);
      for (auto it =
               std::ranges::lower_bound(order, first, {}, [](const auto& e) { return e.first; });
           it != order.end() && it->first <= last; ++it) {
        const Rect& o = cover[it->second];
        const std::int64_t lo = s.vertical ? o.x0 : o.y0, hi = s.vertical ? o.x1 : o.y1;
        const std::int64_t a0 = s.vertical ? o.y0 : o.x0, a1 = s.vertical ? o.y1 : o.x1;
        const bool in_front = s.out > 0 ? hi > s.at && lo < sat_add(s.at, depth)
                                        : lo < s.at && hi > sat_sub(s.at, depth);
        if (!in_front) continue;
        const std::int64_t c0 = std::max(a0, s.from), c1 = std::min(a1, s.to);
        if (c0 < c1) cut.emplace_back(c0, c1);
      }
      std::ranges::sort(cut);
      std::int64_t from = s.from;
      for (const auto& [c0, c1] : cut) {
        if (c0 > from) out.push_back({s.vertical, s.out, s.at, from, c0, i});
        from = std::max(from, c1);
      }
      if (from < s.to) out.push_back({s.vertical, s.out, s.at, from, s.to, i});
    }
  }
  return out;
}

// The offsets at which the moved side `e` faces the standing side `f` across a gap strictly
// between `low` and `high`. A gap of `low` shares a wall or joins floor to floor; one of `high`
// leaves the rooms clear unless `high_shares`.
void facing(const Side& e, const Side& f, std::int64_t low, std::int64_t high, bool high_shares,
            std::vector<Zone>& zones) {
  if (e.vertical != f.vertical || e.out != -f.out) return;
  const std::int64_t base = sat_sub(f.at, e.at);
  // Moved by d across, the gap is base - d facing right or down, d - base facing left or up.
  const bool ahead = e.out > 0;
  const std::int64_t c0 = ahead ? sat_sub(base, high) : sat_add(base, low);
  const std::int64_t c1 = ahead ? sat_sub(base, low) : sat_add(base, high);
  const std::int64_t a0 = sat_sub(f.from, e.to), a1 = sat_sub(f.to, e.from);
  if (c0 >= c1 || a0 >= a1) return;
  Zone z;
  if (e.vertical) {
    z = {c0, a0, c1, a1};
    (ahead ? z.clear_x0 : z.clear_x1) = !high_shares;
  } else {
    z = {a0, c0, a1, c1};
    (ahead ? z.clear_y0 : z.clear_y1) = !high_shares;
  }
  zones.push_back(z);
}

// A zone's bound as a spot: kept where it shares a wall, else on the whole inch past it.
std::int64_t below(std::int64_t v, bool clear) {
  return clear ? geom::exact::clamp64(inch * geom::exact::floor_div(v, inch)) : v;
}
std::int64_t above(std::int64_t v, bool clear) {
  return clear ? geom::exact::clamp64(inch * geom::exact::ceil_div(v, inch)) : v;
}

u128 square(std::int64_t v) {
  const u128 m = geom::exact::magnitude_of(i128{v});
  return m * m;
}

bool by_distance(std::int64_t a, std::int64_t b) {
  const u128 da = square(a), db = square(b);
  return da != db ? da < db : a < b;
}

}  // namespace

Spots::Spots(const Plan& plan, std::span<const std::size_t> groups) {
  const over::Floors floors = over::Floors::of(plan, groups);
  const std::int64_t wall = std::max<std::int64_t>(plan.wall.v, 0);
  const std::int64_t clear = sat_add(sat_add(wall, wall), foot);
  std::vector<Rect> moving, moving_walls;
  for (const over::Part& p : floors.moving) {
    if (!p.bounds()) continue;
    for (const Rect& r : rects_of(p)) {
      moving.push_back(r);
      moving_walls.push_back(grown(r, wall));
    }
  }
  std::vector<Rect> standing, standing_walls;
  std::vector<bool> stairs;
  for (const over::Part& p : floors.others) {
    if (!p.bounds()) continue;
    for (const Rect& r : rects_of(p)) {
      standing.push_back(r);
      standing_walls.push_back(grown(r, wall));
      stairs.push_back(p.room().flight.has_value());
    }
  }
  // Over another room or its wall; a room meets stairs floor to floor.
  for (const Rect& a : moving) {
    for (std::size_t k = 0; k < standing.size(); ++k) {
      const Rect& s = stairs[k] ? standing[k] : standing_walls[k];
      const Zone z{sat_sub(s.x0, a.x1), sat_sub(s.y0, a.y1), sat_sub(s.x1, a.x0),
                   sat_sub(s.y1, a.y0)};
      if (z.x0 < z.x1 && z.y0 < z.y1) zones_.push_back(z);
    }
  }
  // Floor facing floor: one wall between, or two walls and a foot or more.
  const std::vector<Side> mine = open_sides(moving, moving, clear);
  const std::vector<Side> theirs = open_sides(standing, standing, clear);
  for (const Side& e : mine) {
    for (const Side& f : theirs) {
      if (stairs[f.rect]) facing(e, f, 0, wall, true, zones_);
      facing(e, f, wall, clear, false, zones_);
    }
  }
  // A wall's outer face facing another's, their ends too: touching, or a foot or more apart.
  const std::vector<Side> my_walls = open_sides(moving_walls, moving_walls, foot);
  const std::vector<Side> their_walls = open_sides(standing_walls, standing_walls, foot);
  for (const Side& e : my_walls) {
    for (const Side& f : their_walls) facing(e, f, 0, foot, false, zones_);
  }
}

bool Spots::allows(View offset) const {
  return std::ranges::none_of(zones_, [&](const Zone& z) {
    return z.x0 < offset.x && offset.x < z.x1 && z.y0 < offset.y && offset.y < z.y1;
  });
}

std::optional<View> Spots::nearest() const {
  std::vector<std::int64_t> rows{0};
  for (const Zone& z : zones_) {
    rows.push_back(below(z.y0, z.clear_y0));
    rows.push_back(above(z.y1, z.clear_y1));
  }
  std::ranges::sort(rows, by_distance);
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  using Key = std::tuple<u128, u128, std::int64_t, std::int64_t>;
  std::optional<std::pair<Key, View>> best;
  std::vector<std::pair<std::int64_t, std::int64_t>> taken;
  std::vector<std::int64_t> xs;
  for (const std::int64_t y : rows) {
    const u128 y2 = square(y);
    if (y2 > limit_d2 || (best && y2 > std::get<0>(best->first))) break;
    taken.clear();
    xs.assign(1, 0);
    for (const Zone& z : zones_) {
      if (!(z.y0 < y && y < z.y1)) continue;
      taken.emplace_back(z.x0, z.x1);
      xs.push_back(below(z.x0, z.clear_x0));
      xs.push_back(above(z.x1, z.clear_x1));
    }
    // Open stretches: two that only meet leave their meeting point free.
    std::ranges::sort(taken);
    std::vector<std::pair<std::int64_t, std::int64_t>> joined;
    for (const auto& t : taken) {
      if (!joined.empty() && t.first < joined.back().second) {
        joined.back().second = std::max(joined.back().second, t.second);
      } else {
        joined.push_back(t);
      }
    }
    const auto free_at = [&](std::int64_t x) {
      const auto it =
          std::ranges::upper_bound(joined, x, {}, [](const auto& t) { return t.first; });
      return it == joined.begin() || !(x < std::prev(it)->second) || !(std::prev(it)->first < x);
    };
    std::ranges::sort(xs, by_distance);
    for (const std::int64_t x : xs) {
      const u128 d2 = square(x) + y2;
      if (d2 > limit_d2 || (best && d2 > std::get<0>(best->first))) break;
      if (!free_at(x)) continue;
      const Key key{d2, square(y), x, y};
      if (!best || key < best->first) best.emplace(key, View{x, y});
      break;
    }
  }
  if (!best) return std::nullopt;
  return best->second;
}

}  // namespace plan::apart
