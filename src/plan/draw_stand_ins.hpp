// STAND-IN: temporary services of the plan drawing builder, to be replaced by the room-contents
// module (furniture outlines and labels) once it lands. Each appends nothing, so a drawing built
// with them simply has no furniture; delete this file when the real services are called.
#pragma once

#include <cstdint>
#include <vector>

#include "plan/draw_items.hpp"

namespace plan {
struct Plan;
}

namespace plan::draw::stand_in {

// The furniture outlines, as fills and lines.
inline void furniture_boxes(const Plan&, std::vector<Item>&) {}

// The furniture labels, placed clear of the items.
inline void furniture_labels_avoiding(const Plan&, Measure, std::int64_t, std::int64_t,
                                      const Setup&, std::vector<Item>&) {}

}  // namespace plan::draw::stand_in
