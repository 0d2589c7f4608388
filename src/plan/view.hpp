// A point on the plan: sixteenths of an inch from the plan's zero, x to the right and y downward
// (the screen's way round, unlike the measure sheet's y, which grows upward). Every record of the
// plan places its rooms, walls, openings and marks with it.
#pragma once

#include <cstdint>

namespace plan {

struct View {
  std::int64_t x = 0;
  std::int64_t y = 0;
  friend constexpr bool operator==(View, View) = default;
};

}  // namespace plan
