// An axis-aligned box in plan units, the one box type of the plan's drawing aids: the grips of the
// picked room and the label boxes kept clear of them.
#pragma once

#include <cstdint>

namespace plan::draw {

struct Bx {
  std::int64_t min_x = 0;
  std::int64_t min_y = 0;
  std::int64_t max_x = 0;
  std::int64_t max_y = 0;
  friend bool operator==(const Bx&, const Bx&) = default;
};

}  // namespace plan::draw
