/*
 * Cuts ears off a shrinking list of corner indexes and returns each as a triple of indexes into
 * the caller's points. The outline's signed area gives its winding, and that sign lets the same
 * turn tests serve both windings. Each pass of the main loop removes one corner or returns, so the
 * work ends.
 */
#include "grimsell/canvas/triangulate.hpp"

#include <cmath>

namespace grimsell {

namespace {

// (c - a) × (b - a) the way the ear rule writes it: positive for a left turn in the winding
// whose sign is positive.
float turn(ui::Vec a, ui::Vec b, ui::Vec c) {
  return (c.y - a.y) * (b.x - a.x) - (c.x - a.x) * (b.y - a.y);
}

}  // namespace

std::vector<Triangle> triangulate(std::span<const ui::Vec> points) {
  std::vector<Triangle> out;
  const std::size_t n = points.size();
  if (n == 0) return out;
  float area = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const ui::Vec a = points[i], b = points[(i + 1) % n];
    // The sum is twice the signed area: (0,0), (1,0), (1,1), (0,1) gives 2, and the reverse order
    // gives -2.
    area += a.x * b.y - a.y * b.x;
  }
  const float sign = area >= 0.0f ? 1.0f : -1.0f;  // a NaN area counts as negative

  std::vector<std::size_t> work(n);
  for (std::size_t i = 0; i < n; ++i) work[i] = i;

  const auto blocks = [&](ui::Vec g, ui::Vec a, ui::Vec b, ui::Vec c) {
    // Compares positions, not indexes, so a second corner at the same place doesn't block the ear.
    if (g == a || g == b || g == c) return false;
    return turn(a, b, g) * sign >= 0.0f && turn(b, c, g) * sign >= 0.0f &&
           turn(c, a, g) * sign >= 0.0f;
  };

  while (work.size() >= 4) {
    const std::size_t m = work.size();
    bool cut = false;
    for (std::size_t k = 0; k < m && !cut; ++k) {
      const std::size_t ip = work[(k + m - 1) % m], ic = work[k], in = work[(k + 1) % m];
      const ui::Vec prev = points[ip], cur = points[ic], next = points[in];
      // Negated so that a NaN turn is skipped along with flat and reflex corners.
      if (!(turn(prev, cur, next) * sign > 0.0f)) continue;
      bool ear = true;
      for (const std::size_t g : work) {
        if (g == ip || g == ic || g == in) continue;
        if (blocks(points[g], prev, cur, next)) {
          ear = false;
          break;
        }
      }
      if (!ear) continue;
      out.push_back({ip, ic, in});
      work.erase(work.begin() + static_cast<std::ptrdiff_t>(k));
      cut = true;
    }
    if (cut) continue;
    bool dropped = false;
    for (std::size_t k = 0; k < m; ++k) {
      const ui::Vec prev = points[work[(k + m - 1) % m]], cur = points[work[k]],
                    next = points[work[(k + 1) % m]];
      if (turn(prev, cur, next) == 0.0f) {
        work.erase(work.begin() + static_cast<std::ptrdiff_t>(k));
        dropped = true;
        break;
      }
    }
    if (!dropped) return out;
  }
  // One or two points never enter the loop and give no triangle.
  if (work.size() == 3) out.push_back({work[0], work[1], work[2]});
  return out;
}

}  // namespace grimsell
