/*
 * Works out a wall's move along its normal, then rebuilds the outline from it. `shift_wall` only
 * replaces two points, while `drag_wall` builds a list of corners that remember their old indices,
 * adds jogs, merges corners that met, and reads the new outline and its index maps off that list.
 * `settled_wall_drag` runs `drag_wall`, asks `sliver` how much more travel would close a short
 * neighbour, and tries again with it. Each try starts from the original corners, so tries don't
 * build on one another.
 */
#include "plan/wall_drag.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "geom/exact.hpp"
#include "solve/doorway.hpp"

namespace plan::edit {

using namespace geom::exact;

namespace {

// n / d for d > 0, rounded to the nearest whole with halves away from zero.
i128 round_away(i128 n, i128 d) {
  i128 q = n / d;
  const i128 r = n % d;
  const i128 left = r < 0 ? -r : r;
  // Compares the remainder with what is left of d instead of doubling it, which could overflow. 5
  // / 2 has remainder 1 and 1 left, so it gives 3, and -5 / 2 gives -3.
  if (left >= d - left) q += n < 0 ? -1 : 1;
  return q;
}

// The part of the travel along the wall's normal; none when it can't be worked out exactly.
std::optional<View> wall_move(View a, View b, std::int64_t dx, std::int64_t dy) {
  if (a.x == b.x) return View{dx, 0};
  if (a.y == b.y) return View{0, dy};
  // Projects the travel on the normal n: move = (d . n) n / |n|^2. For a wall from (0,0) to
  // (10,10), n is (-10,10); a travel of (6,0) gives t = -60 and |n|^2 = 200, so the move is
  // (600/200, -600/200) = (3,-3).
  const i128 nx = i128{a.y} - b.y, ny = i128{b.x} - a.x;
  const Checked t = dot_checked(dx, dy, nx, ny);
  const Checked l2 = dot_checked(nx, ny, nx, ny);
  if (!t || !l2) return std::nullopt;
  const i128 len = std::max<i128>(*l2, 1);
  const Checked px = mul_checked(t, nx), py = mul_checked(t, ny);
  if (!px || !py) return std::nullopt;
  const std::optional<std::int64_t> mx = fit64(round_away(*px, len));
  const std::optional<std::int64_t> my = fit64(round_away(*py, len));
  if (!mx || !my) return std::nullopt;
  return View{*mx, *my};
}

std::optional<View> wall_drag_moved(View p, View by) {
  std::int64_t x = 0, y = 0;
  if (__builtin_add_overflow(p.x, by.x, &x) || __builtin_add_overflow(p.y, by.y, &y)) {
    return std::nullopt;
  }
  return View{x, y};
}

// The 24 nudges around a settled drag, nearest first, then by i, then by j.
constexpr std::array<std::pair<int, int>, 24> nudges{{
    {-1, 0}, {0, -1}, {0, 1},  {1, 0}, {-1, -1}, {-1, 1}, {1, -1},  {1, 1},
    {-2, 0}, {0, -2}, {0, 2},  {2, 0}, {-2, -1}, {-2, 1}, {-1, -2}, {-1, 2},
    {1, -2}, {1, 2},  {2, -1}, {2, 1}, {-2, -2}, {-2, 2}, {2, -2},  {2, 2},
}};

}  // namespace

WallDrag WallDrag::still(std::span<const View> corners, std::size_t wall) {
  WallDrag out;
  out.corners.assign(corners.begin(), corners.end());
  for (std::size_t i = 0; i < corners.size(); ++i) {
    out.walls.emplace_back(i);
    out.corner_to.push_back(i);
  }
  out.wall = wall;
  return out;
}

bool WallDrag::same_walls() const {
  for (std::size_t i = 0; i < walls.size(); ++i) {
    // A wall the drag made has no old index, which also compares unequal, so an outline with a jog
    // never passes.
    if (walls[i] != i) return false;
  }
  for (std::size_t i = 0; i < corner_to.size(); ++i) {
    if (corner_to[i] != i) return false;
  }
  return true;
}

std::optional<std::size_t> WallDrag::wall_to(std::size_t old) const {
  for (std::size_t i = 0; i < walls.size(); ++i) {
    if (walls[i] == old) return i;
  }
  return std::nullopt;
}

WallDrag shift_wall(std::span<const View> corners, std::size_t wall, std::int64_t dx,
                    std::int64_t dy) {
  const std::size_t n = corners.size();
  WallDrag out = WallDrag::still(corners, wall);
  if (n < 3 || wall >= n) return out;
  const View a = corners[wall], b = corners[(wall + 1) % n];
  // A failed move, here or in the additions below, gives back the untouched outline, so one corner
  // is never moved without the other.
  const std::optional<View> move = wall_move(a, b, dx, dy);
  if (!move) return out;
  const std::optional<View> na = wall_drag_moved(a, *move), nb = wall_drag_moved(b, *move);
  if (!na || !nb) return out;
  out.corners[wall] = *na;
  out.corners[(wall + 1) % n] = *nb;
  return out;
}

std::uint8_t straight_through(View a, View b, View c) {
  const i128 ux = i128{b.x} - a.x, uy = i128{b.y} - a.y;
  const i128 vx = i128{c.x} - b.x, vy = i128{c.y} - b.y;
  const Checked cross = cross_checked(ux, uy, vx, vy);
  if (!cross) return 2;
  // In line exactly: a positive dot product means the run carries on. Zero, from a wall of no
  // length, or a negative one, from a turn back, isn't straight.
  if (*cross == 0) {
    const Checked dot = dot_checked(ux, uy, vx, vy);
    if (!dot) return 2;
    return *dot > 0 ? 1 : 0;
  }
  const i128 wx = i128{c.x} - a.x, wy = i128{c.y} - a.y;
  const Checked ww = dot_checked(wx, wy, wx, wy);
  const Checked uw = dot_checked(ux, uy, wx, wy);
  if (!ww || !uw) return 2;
  // Dividing by the length of a-c would turn these products into distances, so they are compared
  // with multiples of that length instead: `uw` for the foot's distance from a, `rest` for its
  // distance from c, `cross` for b's distance from the line. For (0,0), (10,1), (20,0) the length
  // is 20, `size` is 20 and both others are 200, at least 40, so the answer is 1. With b at (10,2)
  // `size` is 40 and the answer is 0.
  const i128 lw = static_cast<i128>(geom::exact::isqrt(static_cast<u128>(*ww)));
  const Checked rest = sub_checked(ww, uw);
  const Checked twice = mul_checked(lw, 2);
  if (!rest || !twice) return 2;
  const i128 size = *cross < 0 ? -*cross : *cross;
  return *uw >= *twice && *rest >= *twice && size <= lw ? 1 : 0;
}

WallDrag drag_wall(std::span<const View> corners, std::size_t wall, std::int64_t dx,
                   std::int64_t dy) {
  const std::size_t n = corners.size();
  if (n < 3 || wall >= n) return WallDrag::still(corners, wall);
  const std::size_t next = (wall + 1) % n;
  const View a = corners[wall], b = corners[next];
  const std::optional<View> move = wall_move(a, b, dx, dy);
  // A move that rounds to nothing has to stop here: at a straight run it would add a jog of no
  // length.
  if (!move || a == b || *move == View{}) return WallDrag::still(corners, wall);
  const std::optional<View> na = wall_drag_moved(a, *move), nb = wall_drag_moved(b, *move);
  if (!na || !nb) return WallDrag::still(corners, wall);
  // Both corners are judged on the outline before the drag, since the move itself would bend the
  // run.
  const std::uint8_t s1 = straight_through(corners[(n + wall - 1) % n], a, b);
  const std::uint8_t s2 = straight_through(a, b, corners[(wall + 2) % n]);
  if (s1 == 2 || s2 == 2) return WallDrag::still(corners, wall);

  std::vector<Dragged> list;
  list.reserve(n + 2);
  for (std::size_t i = 0; i < n; ++i) {
    if (i == wall) {
      // On a straight run the old corner stays at a and keeps its old index; the jog from a to the
      // moved corner continues no old wall.
      if (s1 == 1) {
        list.push_back({std::nullopt, {wall}, a, Dragged::Kept});
        list.push_back({wall, {}, *na, Dragged::MovedFirst});
      } else {
        list.push_back({wall, {wall}, *na, Dragged::MovedFirst});
      }
    } else if (i == next) {
      // The mirror case: the jog starts at the moved corner and ends at b, which stays and still
      // starts the wall after the dragged one.
      if (s2 == 1) {
        list.push_back({std::nullopt, {}, *nb, Dragged::MovedSecond});
        list.push_back({i, {i}, b, Dragged::Kept});
      } else {
        list.push_back({i, {i}, *nb, Dragged::MovedSecond});
      }
    } else {
      list.push_back({i, {i}, corners[i], Dragged::Kept});
    }
  }
  const auto first_of = [&list](Dragged::Kind kind) {
    return static_cast<std::size_t>(std::ranges::find(list, kind, &Dragged::kind) - list.begin());
  };
  // A neighbouring wall the drag shrank to nothing goes, its two corners becoming one.
  if (s1 != 1 && list.size() > 3) {
    // The corner removed is the one that starts the wall of no length, so that wall goes and the
    // dragged wall keeps its entry. The old indices pass to the corner that stays. The size test
    // above keeps at least three corners.
    const std::size_t f = first_of(Dragged::MovedFirst);
    const std::size_t before = (f + list.size() - 1) % list.size();
    if (list[before].point == list[f].point) {
      std::vector<std::size_t> gone = std::move(list[before].from);
      list[f].from.insert(list[f].from.end(), gone.begin(), gone.end());
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(before));
    }
  }
  if (s2 != 1 && list.size() > 3) {
    // Looked up afresh, since the removal above may have shifted the positions. Here the moved
    // corner itself starts the vanished wall, so it goes and the corner after it stays.
    const std::size_t s = first_of(Dragged::MovedSecond);
    const std::size_t after = (s + 1) % list.size();
    if (list[after].point == list[s].point) {
      std::vector<std::size_t> gone = std::move(list[s].from);
      list[after].from.insert(list[after].from.end(), gone.begin(), gone.end());
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(s));
    }
  }
  // Puts the corner that holds old corner 0 first again. When the last wall is dragged and corner
  // 0 stands on a straight run, the jog's corner would otherwise come before it.
  const auto zero = std::ranges::find_if(
      list, [](const Dragged& d) { return std::ranges::find(d.from, 0U) != d.from.end(); });
  if (zero != list.end()) std::ranges::rotate(list, zero);

  WallDrag out;
  out.corner_to.resize(n);
  for (std::size_t i = 0; i < n; ++i) out.corner_to[i] = i;
  for (std::size_t k = 0; k < list.size(); ++k) {
    out.corners.push_back(list[k].point);
    out.walls.push_back(list[k].wall);
    // Corners that met share one k. In an L of (0,0), (100,0), (100,50), (50,50), (50,100),
    // (0,100), dragging wall 2 down by 50 brings corner 3 onto corner 4: both map to 3 and corner
    // 5 maps to 4.
    for (const std::size_t c : list[k].from) out.corner_to[c] = k;
  }
  out.wall = first_of(Dragged::MovedFirst);
  return out;
}

std::optional<View> sliver(std::span<const View> old, const WallDrag& drag, std::int64_t reach) {
  const std::size_t m = drag.corners.size();
  const std::size_t w = drag.wall;
  if (w >= m || m < 3 || drag.walls.size() != m) return std::nullopt;
  const std::size_t prev = (w + m - 1) % m, next = (w + 1) % m, next2 = (next + 1) % m;
  const auto length = [](View a, View b) {
    return solve::wall_length_or_zero(a.x, a.y, b.x, b.y).v;
  };
  const auto shrank = [&](std::size_t at, std::int64_t now) {
    // A jog has no old wall to compare with, so it counts as shrunk. An old wall counts only if it
    // was longer before, so a wall that was short already and kept its length isn't closed.
    const std::optional<std::size_t> k = drag.walls[at];
    if (!k || *k >= old.size()) return true;
    // A wall too long to measure was longer than any the drag can leave.
    const View a = old[*k], b = old[(*k + 1) % old.size()];
    const std::optional<units::Length> was = solve::wall_length(a.x, a.y, b.x, b.y);
    return !was || was->v > now;
  };
  const auto& c = drag.corners;
  const std::int64_t lp = length(c[prev], c[w]);
  // A length of 0 is already closed and needs nothing, and with a reach of 0 no wall can qualify.
  // The wall before the dragged one is looked at first.
  if (lp > 0 && lp < reach && shrank(prev, lp)) {
    // The travel that carries the moved corner onto the far end of its short neighbour.
    return View{sat_sub(c[prev].x, c[w].x), sat_sub(c[prev].y, c[w].y)};
  }
  const std::int64_t ln = length(c[next], c[next2]);
  if (ln > 0 && ln < reach && shrank(next, ln)) {
    return View{sat_sub(c[next2].x, c[next].x), sat_sub(c[next2].y, c[next].y)};
  }
  return std::nullopt;
}

bool outline_good(std::span<const View> corners) {
  const std::size_t n = corners.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Compares just the walls on either side of each corner; crossings between walls further apart
    // aren't tested here.
    const View p = corners[(i + n - 1) % n], c = corners[i], q = corners[(i + 1) % n];
    if (c == q) return false;
    const i128 ux = i128{c.x} - p.x, uy = i128{c.y} - p.y;
    const i128 vx = i128{q.x} - c.x, vy = i128{q.y} - c.y;
    const Checked cross = cross_checked(ux, uy, vx, vy);
    const Checked dot = dot_checked(ux, uy, vx, vy);
    if (cross && dot && *cross == 0 && *dot < 0) return false;
  }
  return true;
}

std::optional<SettledDrag> settled_wall_drag(std::span<const View> corners, std::size_t wall,
                                             std::int64_t dx, std::int64_t dy, std::int64_t reach) {
  reach = std::min<std::int64_t>(reach, 48);
  WallDrag first = drag_wall(corners, wall, dx, dy);
  const std::optional<View> s = sliver(corners, first, reach);
  if (!s) {
    // With no short neighbour to close, the travel is kept as given and one look at the outline
    // decides.
    if (!outline_good(first.corners)) return std::nullopt;
    return SettledDrag{dx, dy, std::move(first)};
  }
  std::int64_t dx2 = 0, dy2 = 0;
  if (__builtin_add_overflow(dx, s->x, &dx2) || __builtin_add_overflow(dy, s->y, &dy2)) {
    return std::nullopt;
  }
  // A second try must leave no short neighbour on either side, since closing one can leave the
  // other too short.
  const auto clean = [&](const WallDrag& d) {
    return !sliver(corners, d, reach) && outline_good(d.corners);
  };
  WallDrag second = drag_wall(corners, wall, dx2, dy2);
  if (clean(second)) return SettledDrag{dx2, dy2, std::move(second)};
  // On a slanted wall the extra travel is projected and rounded again, so the moved corner can
  // miss its target by a little. The tries start from the corrected travel, not from the last
  // nudge, and the first that passes is taken.
  for (const auto& [i, j] : nudges) {
    std::int64_t x = 0, y = 0;
    if (__builtin_add_overflow(dx2, std::int64_t{i}, &x) ||
        __builtin_add_overflow(dy2, std::int64_t{j}, &y)) {
      continue;
    }
    WallDrag nudged = drag_wall(corners, wall, x, y);
    if (clean(nudged)) return SettledDrag{x, y, std::move(nudged)};
  }
  return std::nullopt;
}

}  // namespace plan::edit
