/*
 * Decides whether walls meet and outlines overlap in exact integer arithmetic, so no tolerance
 * sways an answer. An overflow in a checked product travels up as 2 or an empty optional until
 * check_outline words it as a problem. check_outline scans the wall pairs first and works out the
 * area only when none clash. overlap looks for edges that truly cross, then leaves touching and
 * nested outlines to inner_points, run in both directions.
 */
#include "solve/outline.hpp"

#include <algorithm>

#include "geom/exact.hpp"
#include "solve/checked_points.hpp"

namespace solve {

namespace {

using geom::exact::i128;
using geom::exact::sign128;

// Tells whether a point is on a segment only once the cross product is zero; alone it accepts the
// whole box. The ends may come in either order.
bool in_box(i128 x, i128 y, i128 ax, i128 ay, i128 bx, i128 by) {
  return std::min(ax, bx) <= x && x <= std::max(ax, bx) && std::min(ay, by) <= y &&
         y <= std::max(ay, by);
}

}  // namespace

int meet(std::int64_t px, std::int64_t py, std::int64_t qx, std::int64_t qy, std::int64_t rx,
         std::int64_t ry, std::int64_t sx, std::int64_t sy) {
  const auto d1 = checked::cross(px, py, qx, qy, rx, ry);
  const auto d2 = checked::cross(px, py, qx, qy, sx, sy);
  const auto d3 = checked::cross(rx, ry, sx, sy, px, py);
  const auto d4 = checked::cross(rx, ry, sx, sy, qx, qy);
  if (!d1 || !d2 || !d3 || !d4) return 2;
  // The signs are multiplied, not the cross products, whose product could overflow 128 bits.
  // Opposite signs both ways mean the segments pass through each other; a zero is left to the
  // end-on-segment tests below.
  if (sign128(*d1) * sign128(*d2) < 0 && sign128(*d3) * sign128(*d4) < 0) return 1;
  if (*d1 == 0 && in_box(rx, ry, px, py, qx, qy)) return 1;
  if (*d2 == 0 && in_box(sx, sy, px, py, qx, qy)) return 1;
  if (*d3 == 0 && in_box(px, py, rx, ry, sx, sy)) return 1;
  if (*d4 == 0 && in_box(qx, qy, rx, ry, sx, sy)) return 1;
  return 0;
}

std::optional<std::vector<Crossing>> crossings(const std::vector<Point>& outline) {
  std::vector<Crossing> out;
  const std::size_t n = outline.size();
  if (n < 2) return out;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      bool counts = false;
      const bool next = j == i + 1;
      // Neighbours share a corner, so meet would report each such pair. They count only when their
      // far ends lie on one line and on the same side of that corner: for (0, 0), (10, 0), (5, 0)
      // the dot product is 50.
      if (next || (i == 0 && j == n - 1)) {
        const Point c = next ? outline[i + 1] : outline[0];
        const Point u = next ? outline[i] : outline[1];
        const Point v = next ? outline[(i + 2) % n] : outline[n - 1];
        const auto x = checked::cross(c, u, v);
        const auto d = checked::dot(c.x, c.y, u.x, u.y, v.x, v.y);
        if (!x || !d) return std::nullopt;
        counts = *x == 0 && *d > 0;
      } else {
        const int m = meet(outline[i], outline[i + 1], outline[j], outline[(j + 1) % n]);
        if (m == 2) return std::nullopt;
        counts = m == 1;
      }
      if (counts) out.push_back({{i, i + 1}, {j, (j + 1) % n}});
    }
  }
  return out;
}

std::expected<units::area::Area, std::vector<Problem>> check_outline(
    const Ctx& ctx, std::optional<std::size_t> closet, const std::vector<Point>& outline) {
  const auto fail = [&](Problem p) {
    return std::unexpected(std::vector<Problem>{in_closet(closet, std::move(p))});
  };
  const auto found = crossings(outline);
  if (!found) return fail(ctx.overflow());
  // Comes before the area because a bow tie's halves cancel to zero and would read as no floor
  // area.
  if (!found->empty()) {
    std::vector<Problem> out;
    for (const Crossing& c : *found) {
      out.push_back(in_closet(
          closet, Problem{Problem::WallsCross{ctx.section, ctx.room, c.first, c.second}}));
    }
    return std::unexpected(std::move(out));
  }
  const auto twice = checked::shoelace(outline);
  if (!twice) return fail(ctx.overflow());
  const auto area = checked::half_area(*twice);
  if (!area) return fail(ctx.overflow());
  if (*area == 0) return fail(Problem{Problem::NoFloorArea{ctx.section, ctx.room}});
  return units::area::Area{*area};
}

namespace {

// A cut point on an edge. The key is its dot product along the edge, from 0 at the start to the
// squared length at the end, so sorting needs no division or root.
struct Split {
  i128 key;
  Point p;
};

// The answer for the midpoints of the edges of `first` against `second`: 1 overlap, 2 overflow,
// 0 none found; `all_on_boundary` is cleared by a midpoint clear of `second`'s boundary.
int inner_points(const std::vector<Point>& first, const std::vector<Point>& second,
                 bool& all_on_boundary) {
  const std::size_t n = first.size(), m = second.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Point p = first[i], q = first[(i + 1) % n];
    const auto len2 = checked::dot(p.x, p.y, q.x, q.y, q.x, q.y);
    if (!len2) return 2;
    std::vector<Split> list{{0, p}, {*len2, q}};
    for (const Point& v : second) {
      const auto c = checked::cross(p, q, v);
      const auto k = checked::dot(p.x, p.y, q.x, q.y, v.x, v.y);
      if (!c || !k) return 2;
      // Corners of second strictly inside the edge cut it. As overlap has already ruled out true
      // crossings, one midpoint then speaks for its whole piece.
      if (*c == 0 && 0 < *k && *k < *len2) list.push_back({*k, v});
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const Split& a, const Split& b) { return a.key < b.key; });
    list.erase(std::unique(list.begin(), list.end(),
                           [](const Split& a, const Split& b) { return a.key == b.key; }),
               list.end());
    for (std::size_t s = 0; s + 1 < list.size(); ++s) {
      // The midpoint is kept doubled to stay whole, so second's corners are doubled below to
      // match.
      const i128 mx = static_cast<i128>(list[s].p.x) + list[s + 1].p.x;
      const i128 my = static_cast<i128>(list[s].p.y) + list[s + 1].p.y;
      int winding = 0;
      bool on_boundary = false;
      for (std::size_t e = 0; e < m; ++e) {
        const i128 ux = static_cast<i128>(second[e].x) * 2, uy = static_cast<i128>(second[e].y) * 2;
        const i128 wx = static_cast<i128>(second[(e + 1) % m].x) * 2;
        const i128 wy = static_cast<i128>(second[(e + 1) % m].y) * 2;
        const auto c = checked::cross(ux, uy, wx, wy, mx, my);
        if (!c) return 2;
        if (*c == 0 && in_box(mx, my, ux, uy, wx, wy)) {
          on_boundary = true;
          break;
        }
        // An edge includes its lower end but not its upper one, so a corner level with the
        // midpoint isn't counted twice.
        if (uy <= my && my<wy&& * c> 0) ++winding;
        if (wy <= my && my < uy && *c < 0) --winding;
      }
      if (on_boundary) continue;
      if (winding != 0) return 1;
      all_on_boundary = false;
    }
  }
  return 0;
}

}  // namespace

int overlap(const std::vector<Point>& a, const std::vector<Point>& b) {
  const std::size_t n = a.size(), m = b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Point p = a[i], q = a[(i + 1) % n];
    for (std::size_t j = 0; j < m; ++j) {
      const Point r = b[j], s = b[(j + 1) % m];
      const auto c1 = checked::cross(p, q, r);
      const auto c2 = checked::cross(p, q, s);
      if (!c1 || !c2) return 2;
      if (sign128(*c1) * sign128(*c2) >= 0) continue;
      const auto c3 = checked::cross(r, s, p);
      const auto c4 = checked::cross(r, s, q);
      if (!c3 || !c4) return 2;
      if (sign128(*c3) * sign128(*c4) < 0) return 1;
    }
  }
  bool all_on_boundary = true;
  if (const int r = inner_points(a, b, all_on_boundary); r != 0) return r;
  if (const int r = inner_points(b, a, all_on_boundary); r != 0) return r;
  // When no midpoint was clear of the other's boundary the outlines coincide, which would
  // otherwise pass for mere touching.
  return all_on_boundary ? 1 : 0;
}

}  // namespace solve
