/*
 * Collects the edges that lie on an axis-parallel line into merged stretches, and intersects two
 * such lists pair by pair, with no state kept between calls.
 */
#include "layout/edges.hpp"

#include <algorithm>

#include "layout/way.hpp"

namespace layout {

std::vector<Stretch> on_line(const std::vector<geom::Shape>& shapes, job::Axis axis,
                             std::int64_t line) {
  std::vector<Stretch> found;
  for (const geom::Shape& shape : shapes) {
    for (const auto ring : shape.rings()) {
      for (std::size_t i = 0; i < ring.size(); ++i) {
        const geom::Point p = ring[i];
        // The remainder closes the ring: the last point joins the first.
        const geom::Point q = ring[(i + 1) % ring.size()];
        if (across_of(p, axis) != line || across_of(q, axis) != line) continue;
        const std::int64_t a = along_of(p, axis);
        const std::int64_t b = along_of(q, axis);
        if (a == b) continue;
        found.push_back(Stretch{std::min(a, b), std::max(a, b)});
      }
    }
  }
  std::sort(found.begin(), found.end());
  std::vector<Stretch> merged;
  for (const Stretch s : found) {
    // Sorted by low end, a stretch can only join the last merged one, and may lie inside it: (2,
    // 5) leaves (0, 10) whole.
    if (!merged.empty() && s.low <= merged.back().high) {
      merged.back().high = std::max(merged.back().high, s.high);
    } else {
      merged.push_back(s);
    }
  }
  return merged;
}

std::vector<Stretch> overlap(const std::vector<Stretch>& first,
                             const std::vector<Stretch>& second) {
  std::vector<Stretch> common;
  for (const Stretch a : first) {
    for (const Stretch b : second) {
      const Stretch c{std::max(a.low, b.low), std::min(a.high, b.high)};
      // Stretches that only touch, as (0, 10) and (10, 20), give low = high and are dropped.
      if (c.low < c.high) common.push_back(c);
    }
  }
  return common;
}

}  // namespace layout
