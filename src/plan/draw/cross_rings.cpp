// Whether a segment runs through the inside of a shape, exact for any points: the test a label's
// leader takes against the floors it must not run over (a room's name, a carpet piece's label).
#include "plan/draw/cross_rings.hpp"

#include <algorithm>
#include <array>

#include "geom/exact.hpp"
#include "plan/geometry.hpp"

namespace plan::draw {

namespace {

using geom::exact::i128;

// The sign of (b - o) x (c - o), exact for any 64-bit points. A plan's points are near enough
// to one another that both products nearly always fit 64 bits, which is tried first.
int cross_rings_turn(View o, View b, View c) {
  std::int64_t ux = 0, uy = 0, vx = 0, vy = 0, l = 0, r = 0;
  if (!__builtin_sub_overflow(b.x, o.x, &ux) && !__builtin_sub_overflow(b.y, o.y, &uy) &&
      !__builtin_sub_overflow(c.x, o.x, &vx) && !__builtin_sub_overflow(c.y, o.y, &vy) &&
      !__builtin_mul_overflow(ux, vy, &l) && !__builtin_mul_overflow(uy, vx, &r))
    return (l > r) - (l < r);
  using geom::exact::product;
  return geom::exact::compare(product(i128{b.x} - o.x, i128{c.y} - o.y),
                              product(i128{b.y} - o.y, i128{c.x} - o.x));
}

// The sign of (b - o) . (c - o).
int cross_rings_dot_sign(View o, View b, View c) {
  using geom::exact::product;
  return geom::exact::compare(product(i128{b.x} - o.x, i128{c.x} - o.x),
                              product(i128{o.y} - b.y, i128{c.y} - o.y));
}

bool cross_rings_in_span(View a, View b, View p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

// Strictly between a and b on the segment a-b.
bool cross_rings_within(View a, View b, View p) {
  return p != a && p != b && cross_rings_in_span(a, b, p) && cross_rings_turn(a, b, p) == 0;
}

// One ring of a shape without repeated points, and the side of its sides the shape lies on: the
// shape's inside is where side x turn(from, to, p) > 0, whichever way the ring was wound.
using CrossSide = CrossRings::Ring;

CrossSide cross_rings_side_of(const geom::Ring& ring, bool hole) {
  CrossSide out;
  for (const geom::Point& p : ring)
    if (out.points.empty() || out.points.back() != View{p.x, p.y}) out.points.push_back({p.x, p.y});
  while (out.points.size() > 1 && out.points.back() == out.points.front()) out.points.pop_back();
  const std::size_t n = out.points.size();
  if (n < 3) return out;
  // At the lowest-leftmost point the ring turns the way it is wound.
  std::size_t m = 0;
  for (std::size_t i = 1; i < n; ++i) {
    const View p = out.points[i], q = out.points[m];
    if (p.x < q.x || (p.x == q.x && p.y < q.y)) m = i;
  }
  const int wound =
      cross_rings_turn(out.points[(m + n - 1) % n], out.points[m], out.points[(m + 1) % n]);
  out.side = hole ? -wound : wound;
  return out;
}

// Whether, leaving the ring's point i towards u, one enters the shape's side of the ring.
bool cross_rings_enters_at(const CrossSide& r, std::size_t i, View u) {
  const std::size_t n = r.points.size();
  const View v = r.points[i];
  // The shape's corner at v opens from a round to b, turning the positive way.
  View a = r.points[(i + 1) % n], b = r.points[(i + n - 1) % n];
  if (r.side < 0) std::swap(a, b);
  const int corner = cross_rings_turn(v, a, b);
  if (corner > 0) return cross_rings_turn(v, a, u) > 0 && cross_rings_turn(v, u, b) > 0;
  if (corner < 0) return !(cross_rings_turn(v, b, u) >= 0 && cross_rings_turn(v, u, a) >= 0);
  if (cross_rings_dot_sign(v, a, b) < 0) return cross_rings_turn(v, a, u) > 0;  // a straight point
  return false;  // a spike has no inside
}

}  // namespace

CrossRings CrossRings::of(const geom::Shape& shape) {
  CrossRings out;
  CrossSide outer = cross_rings_side_of(shape.outer, false);
  if (outer.side == 0) return out;  // an outline with no inside
  out.box = Bx::of(outer.points);
  out.rings.push_back(std::move(outer));
  for (const geom::Ring& hole : shape.holes)
    if (CrossSide r = cross_rings_side_of(hole, true); r.side != 0)
      out.rings.push_back(std::move(r));
  return out;
}

bool crosses(const geom::Shape& shape, Segment segment) {
  return crosses(CrossRings::of(shape), segment);
}

bool crosses(const CrossRings& shape, Segment segment) {
  const std::vector<CrossSide>& rings = shape.rings;
  if (rings.empty()) return false;
  const auto [a, b] = segment;
  // Only a side whose box meets the segment's can touch it: the rest are passed over unturned.
  const Bx reach = Bx::of(std::array{a, b});
  const auto near = [&](View c, View d) {
    return std::max(c.x, d.x) >= reach.min_x && std::min(c.x, d.x) <= reach.max_x &&
           std::max(c.y, d.y) >= reach.min_y && std::min(c.y, d.y) <= reach.max_y;
  };

  // Strictly inside: on no ring, inside the outline and in no hole. A point beyond the outline's
  // bounds is inside none of it, and most points tried lie there.
  const Bx& bounds = shape.box;
  const auto inside = [&](View p) {
    if (p.x < bounds.min_x || p.x > bounds.max_x || p.y < bounds.min_y || p.y > bounds.max_y)
      return false;
    for (const CrossSide& r : rings) {
      const std::size_t n = r.points.size();
      for (std::size_t i = 0; i < n; ++i) {
        const View c = r.points[i], d = r.points[(i + 1) % n];
        if (cross_rings_in_span(c, d, p) && cross_rings_turn(c, d, p) == 0) return false;
      }
    }
    if (!plan::holds(rings.front().points, p)) return false;
    return std::none_of(rings.begin() + 1, rings.end(),
                        [&](const CrossSide& r) { return plan::holds(r.points, p); });
  };
  if (a == b) return inside(a);

  // Just past p (a point of the segment) towards u: on the shape's side of every ring p lies
  // on, or inside when p is on none of them.
  const auto enters = [&](View p, View u) {
    bool on = false;
    for (const CrossSide& r : rings) {
      const std::size_t n = r.points.size();
      for (std::size_t i = 0; i < n; ++i) {
        const View c = r.points[i], d = r.points[(i + 1) % n];
        if (!near(c, d)) continue;
        if (p == c) {
          on = true;
          if (!cross_rings_enters_at(r, i, u)) return false;
        } else if (cross_rings_within(c, d, p)) {
          on = true;
          if (r.side * cross_rings_turn(c, d, u) <= 0) return false;
        }
      }
    }
    return on || inside(p);
  };

  // Where the segment can pass into the inside: at its ends, at a corner it runs through, or
  // across a side.
  if (enters(a, b) || enters(b, a)) return true;
  for (const CrossSide& r : rings) {
    const std::size_t n = r.points.size();
    for (std::size_t i = 0; i < n; ++i) {
      const View c = r.points[i], d = r.points[(i + 1) % n];
      if (!near(c, d)) continue;
      if (cross_rings_turn(c, d, a) * cross_rings_turn(c, d, b) < 0 &&
          cross_rings_turn(a, b, c) * cross_rings_turn(a, b, d) < 0)
        return true;
      if (cross_rings_within(a, b, c) && (enters(c, a) || enters(c, b))) return true;
    }
  }
  return false;
}

}  // namespace plan::draw
