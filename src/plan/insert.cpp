/*
 * Finds the box around a room's corners in one pass, then mirrors each corner inside it while
 * reversing their order, so the turning direction survives the flip.
 */
#include "plan/insert.hpp"

#include <algorithm>
#include <cstddef>

#include "plan/exact.hpp"

namespace plan::insert {

Bounds bounds(const std::vector<View>& points) {
  if (points.empty()) return {};
  Bounds box{points.front().x, points.front().y, points.front().x, points.front().y};
  for (const View p : points) {
    box.min_x = std::min(box.min_x, p.x);
    box.min_y = std::min(box.min_y, p.y);
    box.max_x = std::max(box.max_x, p.x);
    box.max_y = std::max(box.max_y, p.y);
  }
  return box;
}

View mirrored(View p, const Bounds& box, bool top_to_bottom) {
  using exact::i128;
  // Summed in 128 bits and clamped last, since min + max alone can pass 64 bits: in a box 10 to
  // 30, 12 becomes 28.
  if (top_to_bottom) return {p.x, exact::clamp64(i128{box.min_y} + box.max_y - p.y)};
  return {exact::clamp64(i128{box.min_x} + box.max_x - p.x), p.y};
}

std::vector<View> flipped_corners(const std::vector<View>& points, const Bounds& box,
                                  bool top_to_bottom) {
  const std::size_t n = points.size();
  std::vector<View> out;
  out.reserve(n);
  // The outer modulo sends i = 0 to point 0, not n; four corners come out as 0, 3, 2, 1.
  for (std::size_t i = 0; i < n; ++i)
    out.push_back(mirrored(points[(n - i) % n], box, top_to_bottom));
  return out;
}

}  // namespace plan::insert
