/*
 * Turns the plan's rooms into floor rings, outer wall faces and blocking shapes, then answers
 * where a point or a drawn wall stands against them. `others` builds that data once; the queries
 * only read it. A face keeps its inner ends and a separate `out` step, so a spot is placed along
 * the inner face and then moved out by the wall's thickness. Geometry is done in whole numbers:
 * 64-bit coordinates are subtracted in 128 bits and multiplied in 256, or in checked 128-bit steps
 * whose overflow is reported as blocked. The last methods word the results for the user.
 */
#include "plan/other_walls.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "geom/booleans.hpp"
#include "geom/exact.hpp"
#include "job/problem.hpp"
#include "plan/wide256.hpp"

namespace plan::walls_ {
namespace {

using geom::exact::clamp64;
using geom::exact::magnitude_of;
using geom::exact::most;
using geom::exact::sat_add;
using geom::exact::sat_sub;
using u128 = unsigned __int128;
using wide::W256;

// Lengths are in sixteenths of an inch, so a foot is 12 * 16.
constexpr std::int64_t kFoot = 192;

Point plus(Point a, Point b) { return {sat_add(a.x, b.x), sat_add(a.y, b.y)}; }

u128 gcd(u128 a, u128 b) {
  while (b != 0) {
    const u128 t = a % b;
    a = b;
    b = t;
  }
  return a;
}

// Checked 128-bit steps: `bad` is set once any of them leaves the range.
struct Checked {
  // Never cleared, so a caller can run a whole chain of steps and test it once before trusting the
  // result.
  bool bad = false;
  i128 mul(i128 a, i128 b) {
    i128 r = 0;
    if (__builtin_mul_overflow(a, b, &r)) bad = true;
    return r;
  }
  i128 add(i128 a, i128 b) {
    i128 r = 0;
    if (__builtin_add_overflow(a, b, &r)) bad = true;
    return r;
  }
  i128 sub(i128 a, i128 b) {
    i128 r = 0;
    if (__builtin_sub_overflow(a, b, &r)) bad = true;
    return r;
  }
  i128 cross(Wide a, Wide b) { return sub(mul(a.x, b.y), mul(a.y, b.x)); }
  i128 dot(Wide a, Wide b) { return add(mul(a.x, b.x), mul(a.y, b.y)); }
};

Frac reduced(i128 num, i128 den) {
  // A zero numerator gives g = den, so 0/60 becomes 0/1. Small terms leave room for the
  // multiplications that follow.
  const u128 g = gcd(magnitude_of(num), magnitude_of(den));
  if (g > 1) {
    num /= static_cast<i128>(g);
    den /= static_cast<i128>(g);
  }
  return {num, den};
}

W256 other_walls_w(i128 v) { return wide::from_i128(v); }

// a.x * b.y - a.y * b.x and a.x * b.x + a.y * b.y of 64-bit differences, exactly.
W256 cross256(i128 ax, i128 ay, i128 bx, i128 by) {
  // A difference of two 64-bit values needs up to 65 bits with its sign, so a sum of two products
  // can pass 128.
  return wide::sub(wide::smul(other_walls_w(ax), other_walls_w(by)),
                   wide::smul(other_walls_w(ay), other_walls_w(bx)));
}
W256 dot256(i128 ax, i128 ay, i128 bx, i128 by) {
  return wide::add(wide::smul(other_walls_w(ax), other_walls_w(bx)),
                   wide::smul(other_walls_w(ay), other_walls_w(by)));
}

// |v|^2 of a vector of 64-bit differences, held at the largest 128-bit value.
u128 sq_sat(i128 x, i128 y) {
  const W256 s = dot256(x, y, x, y);
  return wide::fits_u128(s) ? wide::low_u128(s) : ~u128{0};
}

// The nearest whole inch of a length given by its square: the root rounded down, plus 8, the
// low four bits cleared; held at the largest 64-bit value.
std::int64_t inch_of_root(u128 sq) {
  // Halves go up: 40 becomes 48, while 39 becomes 32.
  const u128 r = (geom::exact::isqrt(sq) + 8) & ~u128{15};
  return r > static_cast<u128>(most) ? most : static_cast<std::int64_t>(r);
}

// n / d rounded to the nearest whole number with halves away from zero; none past 64 bits.
std::optional<std::int64_t> round_div(const W256& n, const W256& d) {
  const bool neg = wide::negative(n) != wide::negative(d);
  const W256 an = wide::negative(n) ? wide::neg(n) : n;
  const W256 ad = wide::negative(d) ? wide::neg(d) : d;
  // Computes (2|n| + |d|) / (2|d|) rounded down: -7/2 gives (14 + 2) / 4 = 4, then -4. The divisor
  // must not be zero.
  const W256 q = wide::udiv(wide::add(wide::shl1(an), ad), wide::shl1(ad));
  if (!wide::fits_u128(q) || wide::low_u128(q) > static_cast<u128>(most)) {
    // The negative range reaches one further than the positive, so a size of most + 1 is valid
    // only with a minus sign.
    if (neg && wide::fits_u128(q) && wide::low_u128(q) == static_cast<u128>(most) + 1)
      return geom::exact::least;
    return std::nullopt;
  }
  const auto v = static_cast<std::int64_t>(wide::low_u128(q));
  return neg ? -v : v;
}

// One part of a face's step to its outer face: the size sqrt(w^2 * n^2 / N) rounded to the
// nearest sixteenth, halves up, with the sign of n.
std::int64_t out_part(std::int64_t wall, i128 n, const W256& norm2) {
  if (n == 0 || wall == 0) return 0;
  const W256 w2 = wide::from_u128(u128(wall) * u128(wall));
  const W256 n2 = wide::from_u128(magnitude_of(n) * magnitude_of(n));
  const W256 top = wide::mul(w2, n2);
  // The root of the rounded-down quotient is the size rounded down; the doubled comparison below
  // decides whether to round up. For a wall of 64 and n = 3 with N = 25, q is 1474 and g is 38; 4
  // * 36864 = 147456 is less than 77^2 * 25 = 148225, so 38 stays (the exact size is 38.4).
  const u128 q = wide::low_u128(wide::udiv(top, norm2));  // at most w^2
  u128 g = geom::exact::isqrt(q);
  bool over = false;
  const W256 lhs = wide::mul(wide::from_u128(4), top);
  const W256 rhs = wide::mul(wide::from_u128((2 * g + 1) * (2 * g + 1)), norm2, &over);
  // If the right side overflowed 256 bits it is larger than the left, so no rounding up is due.
  if (!over && wide::ucompare(lhs, rhs) >= 0) ++g;
  const std::int64_t size = g > static_cast<u128>(most) ? most : static_cast<std::int64_t>(g);
  return n < 0 ? -size : size;
}

std::vector<Wide> relative(std::span<const Point> ring, Point p) {
  std::vector<Wide> out;
  out.reserve(ring.size());
  for (const Point& q : ring) out.push_back({i128{q.x} - p.x, i128{q.y} - p.y});
  return out;
}

bool ring_holds(const geom::Ring& ring, Point x) {
  if (ring.size() < 3) return false;
  // Measured from x, the point tested is the origin. A point on the ring's edge doesn't count as
  // held, but one whose arithmetic overflows does.
  return inside_at({relative(ring, x)}, {}, Frac{0, 1}) != 0;
}

// Where a wall with direction d, from the start its rings are relative to, enters them.
Frac entry(const std::vector<std::vector<Wide>>& rings, Wide d) {
  // Collects the fractions of d at which it meets a ring's edge, sorts them, and tests the middle
  // of each gap between neighbours. No edge is crossed within a gap, so one test settles all of
  // it, and the start of the first gap found inside is the entry. The wall must not have zero
  // length, since dd is a denominator.
  Checked c;
  const i128 dd = c.dot(d, d);
  std::vector<Frac> cands{{0, 1}, {1, 1}};
  for (const std::vector<Wide>& ring : rings) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const Wide p = ring[i];
      const Wide q = ring[(i + 1) % ring.size()];
      const Wide e{c.sub(q.x, p.x), c.sub(q.y, p.y)};
      if (c.cross(e, d) == 0) {
        // A parallel edge matters only if it lies on the wall's own line; then its ends split the
        // wall into gaps.
        if (c.cross(p, d) != 0) continue;
        for (const Wide end : {p, q}) {
          const i128 t = c.dot(end, d);
          if (t >= 0 && t <= dd) cands.push_back(reduced(t, dd));
        }
        continue;
      }
      // Solves t * d = p + s * e with both fractions over den. For d = (10,0) and an edge from
      // (4,-3) to (4,3), den = 60, t = 24 and s = 30: met at 2/5 of the wall, halfway up the edge.
      i128 den = c.cross(d, e), t = c.cross(p, e), s = c.cross(p, d);
      // A positive den lets the range tests below, and later `less`, compare without a sign case.
      if (den < 0) den = c.sub(0, den), t = c.sub(0, t), s = c.sub(0, s);
      if (t >= 0 && t <= den && s >= 0 && s <= den) cands.push_back(reduced(t, den));
    }
  }
  // On overflow the wall counts as entering at its very start, so a result that can't be worked
  // out blocks instead of passing.
  if (c.bad) return {0, 1};
  std::stable_sort(cands.begin(), cands.end(), less);
  cands.erase(std::unique(cands.begin(), cands.end()), cands.end());
  for (std::size_t i = 0; i + 1 < cands.size(); ++i) {
    const Frac a = cands[i], b = cands[i + 1];
    // The middle of 0/1 and 2/5 is (0 * 5 + 2 * 1) / (2 * 1 * 5) = 1/5. Testing the middle instead
    // of the meeting point keeps a wall that only touches a corner or runs along an edge from
    // counting as entering.
    const i128 num = c.add(c.mul(a.num, b.den), c.mul(b.num, a.den));
    const i128 den = c.mul(2, c.mul(a.den, b.den));
    if (c.bad) return {0, 1};
    const int in = inside_at(rings, d, reduced(num, den));
    if (in == 2) return {0, 1};
    if (in == 1) return a;
  }
  return {-1, 1};  // not entered
}

// The distance of a spot from its corner, for the words.
std::int64_t spot_distance(const OnWall& s) {
  // The outward step is taken off first, so the distance runs along the wall from its corner and
  // leaves out the thickness. Square walls give it exactly, angled ones to the nearest inch.
  const i128 dx = i128{s.spot.x} - s.out.x - s.corner.x;
  const i128 dy = i128{s.spot.y} - s.out.y - s.corner.y;
  if (dx == 0 || dy == 0) {
    const u128 m = std::max(magnitude_of(dx), magnitude_of(dy));
    return m > static_cast<u128>(most) ? most : static_cast<std::int64_t>(m);
  }
  return inch_of_root(sq_sat(dx, dy));
}

// A point `dist` along the axis from `from` toward `to` (a square side).
Point along(Point from, Point to, i128 dist) {
  if (from.x == to.x) return {from.x, clamp64(i128{from.y} + (to.y > from.y ? dist : -dist))};
  return {clamp64(i128{from.x} + (to.x > from.x ? dist : -dist)), from.y};
}

// The rooms a question about `x` within `reach` looks at: those `near` files around it, or
// every room without one.
std::vector<std::size_t> rooms_around(const std::vector<Other>& others, const Near* near, Point x,
                                      std::int64_t reach) {
  if (near) return near->around(x, reach);
  std::vector<std::size_t> all(others.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  return all;
}

// Declared ahead because the public overloads call these before their bodies, which stand in
// reopened unnamed namespaces below.
std::optional<Inside> inside_among(const std::vector<Other>& others, const Near* near, Point x);
std::optional<OnWall> on_wall_among(const std::vector<Other>& others, const Near* near, Point x,
                                    std::int64_t reach, std::int64_t step);
std::optional<OnWall> wall_under_among(const std::vector<Other>& others, const Near* near, Point x);

}  // namespace

Point to_frame(const Plan& plan, View v) {
  // The y axis is turned over as well as moved: with the origin at (100,200), the view point
  // (130,150) becomes (30,50). `from_frame` undoes this, except where a coordinate was held at the
  // 64-bit limit.
  return {sat_sub(v.x, plan.origin.x), sat_sub(plan.origin.y, v.y)};
}

View from_frame(const Plan& plan, Point p) {
  return {sat_add(p.x, plan.origin.x), sat_sub(plan.origin.y, p.y)};
}

bool less(const Frac& a, const Frac& b) {
  // Cross-multiplying keeps the order only while both denominators are positive, which callers
  // must ensure: 1/3 is less than 2/5 because 5 < 6.
  return wide::compare(wide::smul(other_walls_w(a.num), other_walls_w(b.den)),
                       wide::smul(other_walls_w(b.num), other_walls_w(a.den))) < 0;
}

std::vector<RoomWall> faces_of(const geom::Ring& ring, units::Length wall) {
  const std::int64_t wv = std::max<std::int64_t>(wall.v, 0);
  // The turning direction decides which normal points out of the room. In a counterclockwise ring,
  // the side (0,0) to (10,0) has the normal (0,-10), so a wall of 64 steps out by (0,-64).
  const bool ccw = geom::shoelace(ring) > 0;
  std::vector<RoomWall> out;
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Point a = ring[i], b = ring[(i + 1) % n];
    // A repeated point has no direction, so it gives no face, and the list may be shorter than the
    // ring.
    if (a == b) continue;
    const i128 nx = ccw ? i128{b.y} - a.y : i128{a.y} - b.y;
    const i128 ny = ccw ? i128{a.x} - b.x : i128{b.x} - a.x;
    const W256 norm2 = wide::add(wide::from_u128(magnitude_of(nx) * magnitude_of(nx)),
                                 wide::from_u128(magnitude_of(ny) * magnitude_of(ny)));
    out.push_back({a, b, {out_part(wv, nx, norm2), out_part(wv, ny, norm2)}});
  }
  return out;
}

std::vector<geom::Shape> walled(const std::vector<geom::Ring>& rings,
                                const std::vector<std::vector<RoomWall>>& faces,
                                units::Length wall) {
  std::vector<geom::Shape> floor;
  for (const geom::Ring& r : rings) floor.push_back(geom::Shape::simple(r));
  if (wall.v <= 0) return floor;
  std::vector<geom::Shape> all = floor;
  for (const std::vector<RoomWall>& list : faces) {
    geom::Ring corners;
    for (const RoomWall& f : list) corners.push_back(f.a);
    // Taken from the faces' own corners, so the direction matches the list being walked. With no
    // area, o is 0 and no corner pieces are added.
    const i128 area = geom::shoelace(corners);
    const int o = area > 0 ? 1 : (area < 0 ? -1 : 0);
    for (std::size_t k = 0; k < list.size(); ++k) {
      const RoomWall& c = list[k];
      const RoomWall& p = list[k == 0 ? list.size() - 1 : k - 1];
      // The band of wall behind one face, from the inner side to the outer.
      all.push_back(geom::Shape::simple({c.a, c.b, plus(c.b, c.out), plus(c.a, c.out)}));
      const i128 dpx = i128{p.b.x} - p.a.x, dpy = i128{p.b.y} - p.a.y;
      const i128 dcx = i128{c.b.x} - c.a.x, dcy = i128{c.b.y} - c.a.y;
      const W256 x = cross256(dpx, dpy, dcx, dcy);
      // Only corners that turn the same way as the ring leave a notch between their two bands.
      // Straight and inward corners need no filling.
      if (wide::sign(x) == 0 || wide::sign(x) != o) continue;
      // Where the two outer faces meet: c.a + p.out + s * dp with s = (dc x (p.out - c.out)) / X.
      const W256 num = cross256(dcx, dcy, i128{p.out.x} - c.out.x, i128{p.out.y} - c.out.y);
      Point m = plus(c.a, p.out);
      // For a square corner at (0,0) with p.out = (-64,0), c.out = (0,-64), dp = (0,-10) and dc =
      // (10,0): X = 100 and num = 640, so m starts at (-64,0) and moves by 640 * -10 / 100 = -64
      // in y, to (-64,-64).
      if (auto step = round_div(wide::smul(num, other_walls_w(dpx)), x)) m.x = sat_add(m.x, *step);
      if (auto step = round_div(wide::smul(num, other_walls_w(dpy)), x)) m.y = sat_add(m.y, *step);
      all.push_back(geom::Shape::simple({c.a, plus(c.a, p.out), m, plus(c.a, c.out)}));
    }
  }
  geom::Region u = geom::union_(all);
  if (!u) return floor;  // past the booleans' range the floor alone still blocks
  return std::move(*u);
}

std::vector<Other> others(const Plan& plan, units::Length wall) {
  std::vector<Other> out;
  for (const Group& g : plan.groups) {
    for (const RoomShape& room : g.rooms) {
      Other o;
      o.id = room.id;
      o.name = room.name;
      o.flight = room.flight.has_value();
      // Stairs get no thickness and, below, no faces, so they block by their floor alone and never
      // offer a wall to stand on.
      o.wall = units::Length{o.flight ? 0 : std::max<std::int64_t>(wall.v, 0)};
      const auto take = [&](const std::vector<View>& ring) {
        if (ring.size() < 3) return false;
        geom::Ring r;
        r.reserve(ring.size());
        for (const View& v : ring) r.push_back(to_frame(plan, v));
        o.rings.push_back(std::move(r));
        return true;
      };
      std::vector<std::vector<RoomWall>> lists;
      const auto walls_of = [&](const std::vector<View>& ring) {
        // `take` must run first: it appends the ring that `back()` then reads, and refuses one
        // with fewer than three points.
        if (take(ring) && !o.flight) lists.push_back(faces_of(o.rings.back(), o.wall));
      };
      walls_of(room.outline);
      for (const std::vector<View>& c : room.closets) walls_of(c);
      // Connectors add floor but no faces. `rings` can therefore hold more entries than `lists`,
      // and the two must not be paired by index.
      for (const std::vector<View>& c : room.connectors) take(c);
      for (const std::vector<RoomWall>& l : lists)
        o.faces.insert(o.faces.end(), l.begin(), l.end());
      o.shapes = walled(o.rings, lists, o.wall);
      out.push_back(std::move(o));
    }
  }
  return out;
}

std::vector<std::vector<Wide>> rings_from(const std::vector<geom::Shape>& shapes, Point p) {
  std::vector<std::vector<Wide>> out;
  for (const geom::Shape& s : shapes)
    for (std::span<const Point> r : s.rings())
      if (r.size() >= 3) out.push_back(relative(r, p));
  return out;
}

int inside_at(const std::vector<std::vector<Wide>>& rings, Wide d, const Frac& t) {
  // Returns 1 for inside, 0 for outside or on an edge, and 2 when the arithmetic overflows. The
  // rings are scaled up by t's denominator instead of dividing the point, which keeps the test
  // exact. Crossings are counted over all the rings together, so a ring within another cuts a
  // hole.
  Checked c;
  const Wide x{c.mul(d.x, t.num), c.mul(d.y, t.num)};
  bool in = false;
  for (const std::vector<Wide>& ring : rings) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const Wide a{c.mul(ring[i].x, t.den), c.mul(ring[i].y, t.den)};
      const Wide& bn = ring[(i + 1) % ring.size()];
      const Wide b{c.mul(bn.x, t.den), c.mul(bn.y, t.den)};
      const i128 cr =
          c.cross({c.sub(b.x, a.x), c.sub(b.y, a.y)}, {c.sub(x.x, a.x), c.sub(x.y, a.y)});
      if (c.bad) return 2;
      if (cr == 0 && std::min(a.x, b.x) <= x.x && x.x <= std::max(a.x, b.x) &&
          std::min(a.y, b.y) <= x.y && x.y <= std::max(a.y, b.y))
        return 0;
      // One end counts as above only if strictly higher, so a corner level with the point isn't
      // counted for both of its edges, and level edges are never counted.
      if ((a.y > x.y) != (b.y > x.y)) {
        const bool up = b.y > a.y;
        // Counts edges to the right of the point. For the edge (5,0) to (5,10) and the point
        // (0,5), cr = 50 on an upward edge, so it flips `in`.
        if ((up && cr > 0) || (!up && cr < 0)) in = !in;
      }
    }
  }
  return in ? 1 : 0;
}

bool inside_shapes(const std::vector<geom::Shape>& shapes, Point x) {
  // An overflow counts as inside here, while a point exactly on the edge does not. Spots on a
  // room's outer face rely on the latter.
  return inside_at(rings_from(shapes, x), {}, Frac{0, 1}) != 0;
}

std::optional<std::pair<std::size_t, Frac>> first_into(const std::vector<Other>& others, Point p,
                                                       Point q) {
  const Wide d{i128{q.x} - p.x, i128{q.y} - p.y};
  // A wall of no length enters nothing, and `entry` would otherwise divide by its zero square.
  if (d.x == 0 && d.y == 0) return std::nullopt;
  std::optional<std::pair<std::size_t, Frac>> best;
  for (std::size_t i = 0; i < others.size(); ++i) {
    // The room's box first, so that a room the wall can't reach costs no copy of its rings.
    bool any = false;
    i128 lx = 0, hx = 0, ly = 0, hy = 0;
    for (const geom::Shape& s : others[i].shapes)
      for (std::span<const Point> r : s.rings()) {
        if (r.size() < 3) continue;
        for (const Point& q : r) {
          const i128 x = i128{q.x} - p.x, y = i128{q.y} - p.y;
          if (!any) lx = hx = x, ly = hy = y, any = true;
          lx = std::min(lx, x), hx = std::max(hx, x);
          ly = std::min(ly, y), hy = std::max(hy, y);
        }
      }
    if (!any) continue;
    // Compares the room's box with the box of the wall, both measured from p. Boxes that only
    // touch go on to the exact test.
    if (hx < std::min<i128>(0, d.x) || lx > std::max<i128>(0, d.x) || hy < std::min<i128>(0, d.y) ||
        ly > std::max<i128>(0, d.y))
      continue;
    const std::vector<std::vector<Wide>> rings = rings_from(others[i].shapes, p);
    const Frac at = entry(rings, d);
    // A negative fraction is `entry`'s mark for a room the wall doesn't enter.
    if (at.num < 0) continue;
    // The strict comparison leaves the earlier room in place when two are entered at the same
    // fraction.
    if (!best || less(at, best->second)) best = {i, at};
  }
  return best;
}

std::optional<Inside> inside(const std::vector<Other>& others, Point x) {
  return inside_among(others, nullptr, x);
}

std::optional<Inside> inside(const std::vector<Other>& others, const Near& near, Point x) {
  return inside_among(others, &near, x);
}

namespace {
std::optional<Inside> inside_among(const std::vector<Other>& others, const Near* near, Point x) {
  for (const std::size_t i : rooms_around(others, near, x, 0)) {
    const Other& o = others[i];
    if (!inside_shapes(o.shapes, x)) continue;
    // Separates floor from wall thickness: a point in the walled shape but in no ring is in the
    // wall. Each ring is tested alone, since counted together an overlapping outline and closet
    // would cancel out.
    const bool floor =
        std::ranges::any_of(o.rings, [&](const geom::Ring& r) { return ring_holds(r, x); });
    return Inside{o.name, o.wall, floor};
  }
  return std::nullopt;
}
}  // namespace

std::optional<OnWall> on_wall(const std::vector<Other>& others, Point x, std::int64_t reach,
                              std::int64_t step) {
  return on_wall_among(others, nullptr, x, reach, step);
}

std::optional<OnWall> on_wall(const std::vector<Other>& others, const Near& near, Point x,
                              std::int64_t reach, std::int64_t step) {
  return on_wall_among(others, &near, x, reach, step);
}

namespace {
std::optional<OnWall> on_wall_among(const std::vector<Other>& others, const Near* near, Point x,
                                    std::int64_t reach, std::int64_t step) {
  // Finds the nearest outer face within reach, places the spot on it in whole coordinates, and
  // keeps it only if no room covers it. Distances are compared as squares.
  const u128 r = magnitude_of(geom::exact::sat_abs(reach));
  const u128 r2 = r * r;
  std::optional<OnWall> best;
  u128 best_d2 = 0;
  for (const std::size_t i : rooms_around(others, near, x, geom::exact::sat_abs(reach))) {
    const Other& o = others[i];
    if (o.flight) continue;
    for (const RoomWall& f : o.faces) {
      const Point a = plus(f.a, f.out), b = plus(f.b, f.out);
      if (a == b) continue;
      const i128 dx = i128{b.x} - a.x, dy = i128{b.y} - a.y;
      const i128 ex = i128{x.x} - a.x, ey = i128{x.y} - a.y;
      const W256 dd = dot256(dx, dy, dx, dy);
      // u / dd is how far along the face the point falls: at or below 0 the start is nearest, at
      // or above 1 the end, and in between the perpendicular distance applies.
      const W256 u = dot256(ex, ey, dx, dy);
      u128 d2 = 0;
      if (wide::sign(u) <= 0) {
        d2 = sq_sat(ex, ey);
      } else if (wide::compare(u, dd) >= 0) {
        d2 = sq_sat(i128{x.x} - b.x, i128{x.y} - b.y);
      } else {
        // The cross product squared over dd is the squared perpendicular distance. For a face from
        // (0,0) to (100,0) and the point (30,7), cr = -700 and 490000 / 10000 = 49.
        const W256 cr = cross256(ex, ey, dx, dy);
        const W256 m = wide::negative(cr) ? wide::neg(cr) : cr;
        constexpr u128 cap = static_cast<u128>(~u128{0} >> 1);
        u128 sq = cap;
        if (wide::fits_u128(m) && wide::low_u128(m) < (u128{1} << 64)) {
          sq = std::min(wide::low_u128(m) * wide::low_u128(m), cap);
        }
        d2 = wide::fits_u128(dd) ? sq / wide::low_u128(dd) : 0;
      }
      // On equal distances the face found first stays.
      if (d2 > r2 || (best && d2 >= best_d2)) continue;

      // Held between 0 and dd, so a point beyond either end is placed at that end.
      const W256 uc = wide::sign(u) <= 0 ? W256{} : (wide::compare(u, dd) >= 0 ? dd : u);
      Point corner{}, end{}, spot{};
      if (f.a.x == f.b.x || f.a.y == f.b.y) {
        const i128 len = f.a.x == f.b.x ? static_cast<i128>(magnitude_of(i128{f.b.y} - f.a.y))
                                        : static_cast<i128>(magnitude_of(i128{f.b.x} - f.a.x));
        // The fraction is measured on the outer face but applied to the inner face's length.
        const i128 s =
            static_cast<i128>(wide::low_u128(wide::udiv(wide::mul(uc, other_walls_w(len)), dd)));
        i128 dist = s;
        corner = f.a, end = f.b;
        // The distance is taken from the nearer corner, so stepping starts there and `corner`
        // matches what the words report.
        if (len - s < s) corner = f.b, end = f.a, dist = len - s;
        if (step >= 2) {
          // Rounds to the nearest multiple of the step: with a step of 16, 47 becomes (55 - 7) =
          // 48 and 30 becomes 32. Steps below 2 leave the distance alone.
          const i128 h = dist + step / 2;
          dist = std::min<i128>(h - h % step, most);
          dist = std::clamp<i128>(dist, 0, len);
        }
        spot = along(corner, end, dist);
      } else {
        const i128 sx = i128{f.b.x} - f.a.x, sy = i128{f.b.y} - f.a.y;
        // On an angled wall only some points have whole coordinates: g + 1 of them, evenly spaced.
        // The spot goes to the nearest one and `step` isn't used. From (0,0) to (300,400), g is
        // 100 and the spacing (3,4), so a quarter of the way gives k = 25 and the spot (75,100).
        const u128 g = gcd(magnitude_of(sx), magnitude_of(sy));
        const W256 top = wide::add(wide::mul(wide::shl1(uc), wide::from_u128(g)), dd);
        const W256 kw = wide::udiv(top, wide::shl1(dd));
        const u128 k = std::min(wide::fits_u128(kw) ? wide::low_u128(kw) : g, g);
        // Counts from the nearer end as for square walls; an exact middle goes to f.a.
        const bool from_a = g - k >= k;
        corner = from_a ? f.a : f.b, end = from_a ? f.b : f.a;
        const i128 steps = static_cast<i128>(from_a ? k : g - k);
        const i128 ux = (i128{end.x} - corner.x) / static_cast<i128>(g);
        const i128 uy = (i128{end.y} - corner.y) / static_cast<i128>(g);
        Checked c;
        const auto ox = geom::exact::fit64(c.mul(steps, ux)),
                   oy = geom::exact::fit64(c.mul(steps, uy));
        if (c.bad || !ox || !oy) continue;
        spot = {sat_add(corner.x, *ox), sat_add(corner.y, *oy)};
      }
      spot = plus(spot, f.out);
      // `best` is set only after this test, so a covered spot, as where another room stands
      // against the face, doesn't shut out a farther face that is free.
      if (inside_among(others, near, spot)) continue;
      best = OnWall{o.id, o.name, corner, end, o.wall, f.out, spot};
      best_d2 = d2;
    }
  }
  return best;
}
}  // namespace

std::optional<OnWall> wall_under(const std::vector<Other>& others, Point x) {
  return wall_under_among(others, nullptr, x);
}

std::optional<OnWall> wall_under(const std::vector<Other>& others, const Near& near, Point x) {
  return wall_under_among(others, &near, x);
}

namespace {
std::optional<OnWall> wall_under_among(const std::vector<Other>& others, const Near* near,
                                       Point x) {
  // Unlike `on_wall`, this doesn't move the point: it must already lie exactly on an outer face,
  // and no room may hold it.
  if (inside_among(others, near, x)) return std::nullopt;
  for (const std::size_t i : rooms_around(others, near, x, 0)) {
    const Other& o = others[i];
    if (o.flight) continue;
    for (const RoomWall& f : o.faces) {
      const Point a = plus(f.a, f.out), b = plus(f.b, f.out);
      // A zero cross product puts the point on the face's line; the range tests then hold it
      // between the ends.
      const W256 cr = cross256(i128{x.x} - a.x, i128{x.y} - a.y, i128{b.x} - a.x, i128{b.y} - a.y);
      if (wide::sign(cr) != 0 || x.x < std::min(a.x, b.x) || x.x > std::max(a.x, b.x) ||
          x.y < std::min(a.y, b.y) || x.y > std::max(a.y, b.y))
        continue;
      const std::int64_t to_a = inch_of_root(sq_sat(i128{x.x} - a.x, i128{x.y} - a.y));
      const std::int64_t to_b = inch_of_root(sq_sat(i128{x.x} - b.x, i128{x.y} - b.y));
      // The distances are compared after rounding to the inch, so 31 and 33 both read 32 and the
      // tie goes to f.a.
      const bool near_b = to_b < to_a;
      return OnWall{o.id, o.name, near_b ? f.b : f.a, near_b ? f.a : f.b, o.wall, f.out, x};
    }
  }
  return std::nullopt;
}
}  // namespace

std::vector<std::tuple<std::size_t, Point, Point>> line_faces(const std::vector<Other>& others) {
  std::vector<std::tuple<std::size_t, Point, Point>> out;
  const Near near(others);
  for (std::size_t i = 0; i < others.size(); ++i) {
    if (others[i].flight) continue;
    for (const RoomWall& f : others[i].faces) {
      const Point a = plus(f.a, f.out), b = plus(f.b, f.out);
      // Only level and upright faces are listed; angled ones are passed over.
      if (a.x != b.x && a.y != b.y) continue;
      const Point mid{clamp64(i128{a.x} + (i128{b.x} - a.x) / 2),
                      clamp64(i128{a.y} + (i128{b.y} - a.y) / 2)};
      // The middle alone decides. A face lies on the edge of its own room's shape, which doesn't
      // count as inside, so it drops out when another room covers its middle.
      if (!inside(others, near, mid)) out.emplace_back(i, a, b);
    }
  }
  return out;
}

std::string gap_len(units::Length gap) {
  // The absolute value is saturated, so the lowest 64-bit value can't overflow when its sign is
  // dropped.
  const units::Length size{geom::exact::sat_abs(gap.v)};
  return size.v < kFoot ? size.fmt() : size.fmt_sheet();
}

std::string room_or_wall(std::string_view name, units::Length gap) {
  if (gap.v < 1) return std::string(name);
  return fmt::format("{} wall ({})", job::possessive(name), gap_len(gap));
}

std::string Inside::words() const {
  // Without thickness the wall is the floor's own edge, so the user can start on it; with
  // thickness they must go past it.
  if (floor && wall.v < 1)
    return fmt::format("That's inside {}. Start on its wall, or outside it.", name);
  if (floor) return fmt::format("That's inside {}. Start past its wall, or outside it.", name);
  return fmt::format("That's in {}. Start past it, or outside it.", room_or_wall(name, wall));
}

std::string Inside::label() const {
  return floor ? fmt::format("Inside {}", name) : fmt::format("In {}", room_or_wall(name, wall));
}

std::string OnWall::words() const {
  const std::int64_t d = spot_distance(*this);
  const std::string who = job::possessive(name);
  if (gap.v < 1) {
    // On an angled wall the distance is rounded to the inch, so a spot up to 7 sixteenths away
    // also reads as the corner.
    if (d == 0) return fmt::format("On {} corner", who);
    return fmt::format("On {} wall, {} from the corner", who, gap_len(units::Length{d}));
  }
  if (d == 0) return fmt::format("Past {} wall ({}), in line with its corner", who, gap_len(gap));
  return fmt::format("Past {} wall ({}), {} from the corner", who, gap_len(gap),
                     gap_len(units::Length{d}));
}

std::string OnWall::corner_words() const {
  const std::string who = job::possessive(name);
  if (gap.v >= 1) return fmt::format("past {} wall ({})", who, gap_len(gap));
  return spot_distance(*this) == 0 ? fmt::format("on {} corner", who)
                                   : fmt::format("on {} wall", who);
}

std::expected<Point, std::string> OnWall::at_distance(units::Length distance) const {
  // Exactly one coordinate must match. A wall whose two ends coincide matches in both and is
  // refused along with the angled ones.
  const bool square = (corner.x == end.x) != (corner.y == end.y);
  if (!square)
    return std::unexpected("Type a distance on a square wall. On an angled wall, click the spot.");
  const i128 len = corner.x == end.x ? static_cast<i128>(magnitude_of(i128{end.y} - corner.y))
                                     : static_cast<i128>(magnitude_of(i128{end.x} - corner.x));
  // Both ends are allowed: 0 gives the corner and the full length gives the far end.
  if (distance.v < 0 || distance.v > len)
    return std::unexpected(fmt::format("That's past the wall's end: the wall is {}.",
                                       units::Length{clamp64(len)}.fmt_sheet()));
  // From corner (0,0) toward (2112,0) with out = (0,-64), a distance of 576 gives (576,-64).
  // Whether another room covers that point is not tested here.
  return plus(along(corner, end, distance.v), out);
}

}  // namespace plan::walls_
