// The outline helpers of new rooms and flips: a drawn room's box on the plan and its corners
// mirrored within that box. A mirror keeps the first corner first and runs the others the other
// way round, so that a mirrored room keeps turning the way every drawn room is stored.
#pragma once

#include <cstdint>
#include <vector>

#include "plan/view.hpp"

namespace plan::insert {

struct Bounds {
  std::int64_t min_x = 0;
  std::int64_t min_y = 0;
  std::int64_t max_x = 0;
  std::int64_t max_y = 0;
  friend bool operator==(const Bounds&, const Bounds&) = default;
};

// The smallest and largest x and y of the points; all zero for none.
Bounds bounds(const std::vector<View>& points);

// A point mirrored about the box's middle line: side to side x' = min x + max x - x, top to
// bottom y' = min y + max y - y, saturating.
View mirrored(View p, const Bounds& box, bool top_to_bottom);

// Point i of the result is point (n - i) mod n of `points` mirrored within the box.
std::vector<View> flipped_corners(const std::vector<View>& points, const Bounds& box,
                                  bool top_to_bottom);

}  // namespace plan::insert
