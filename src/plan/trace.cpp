/*
 * Walks the path wall by wall and stops at the first trouble: a wall of no length, a turn straight
 * back, or a meeting with a later wall that isn't its neighbour. The meeting test works from the
 * signs of four cross products, with a box test for touches. An overflow ends the walk at once, so
 * "cannot tell" may come back although a later wall would have been found not clear.
 */
#include "plan/trace.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "geom/exact.hpp"

namespace plan::trace {

namespace {

using geom::exact::Checked;
using geom::exact::cross_checked;
using geom::exact::dot_checked;
using geom::exact::i128;

// (b - a) x (c - a), or none.
Checked trace_cross(View a, View b, View c) {
  // Each coordinate is widened before the subtraction, so the differences themselves can't
  // overflow.
  return cross_checked(i128{b.x} - a.x, i128{b.y} - a.y, i128{c.x} - a.x, i128{c.y} - a.y);
}

int trace_sign(i128 v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Says that p is on the wall just when p is already known to be in line with a and b.
bool trace_in_box(View p, View a, View b) {
  return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
         p.y <= std::max(a.y, b.y);
}

enum class Meet : std::uint8_t { No, Yes, CannotTell };

// Whether walls a-b and p-q cross or touch.
Meet trace_meet(View a, View b, View p, View q) {
  const auto abp = trace_cross(a, b, p), abq = trace_cross(a, b, q);
  const auto pqa = trace_cross(p, q, a), pqb = trace_cross(p, q, b);
  if (!abp || !abq || !pqa || !pqb) return Meet::CannotTell;
  // A true crossing needs each wall's ends strictly on opposite sides of the other; a zero means a
  // touch at most and is left to the tests below.
  if (trace_sign(*abp) * trace_sign(*abq) < 0 && trace_sign(*pqa) * trace_sign(*pqb) < 0)
    return Meet::Yes;
  if (*abp == 0 && trace_in_box(p, a, b)) return Meet::Yes;
  if (*abq == 0 && trace_in_box(q, a, b)) return Meet::Yes;
  if (*pqa == 0 && trace_in_box(a, p, q)) return Meet::Yes;
  if (*pqb == 0 && trace_in_box(b, p, q)) return Meet::Yes;
  return Meet::No;
}

}  // namespace

PathCheck path_checked(const std::vector<View>& points, bool closed) {
  const std::size_t n = points.size();
  if (closed && n < 3) return PathCheck::NotClear;
  if (!closed && n < 2) return PathCheck::Clear;
  const std::size_t walls = closed ? n : n - 1;
  const auto end = [&](std::size_t wall) { return points[(wall + 1) % n]; };
  for (std::size_t i = 0; i < walls; ++i) {
    const View a = points[i];
    const View b = end(i);
    if (a == b) return PathCheck::NotClear;
    if (closed || i + 1 < walls) {
      // Two walls in a line may carry on the same way, never turn straight back.
      const View c = end((i + 1) % n);
      const i128 ux = i128{b.x} - a.x, uy = i128{b.y} - a.y;
      const i128 vx = i128{c.x} - b.x, vy = i128{c.y} - b.y;
      const auto turn = cross_checked(ux, uy, vx, vy);
      const auto ahead = dot_checked(ux, uy, vx, vy);
      if (!turn || !ahead) return PathCheck::CannotTell;
      // For (0,0), (10,0), (4,0) the turn is 0 and ahead is 10 x -6 = -60, so the path isn't
      // clear.
      if (*turn == 0 && *ahead < 0) return PathCheck::NotClear;
    }
    // Starts at i + 2 because neighbours share a corner and would always count as touching.
    for (std::size_t j = i + 2; j < walls; ++j) {
      if (closed && i == 0 && j == walls - 1) continue;  // they share point 0
      switch (trace_meet(a, b, points[j], end(j))) {
      case Meet::Yes: return PathCheck::NotClear;
      case Meet::CannotTell: return PathCheck::CannotTell;
      case Meet::No: break;
      }
    }
  }
  return PathCheck::Clear;
}

}  // namespace plan::trace
