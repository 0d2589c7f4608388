// STAND-IN: temporary services of the plan drawing builder, to be replaced by the room-contents
// module (furniture outlines and labels) and by the numbers placer (wall lengths it places
// itself) once those land. Each appends nothing, so a drawing built with them simply has no
// furniture and no placed wall lengths; delete this file when the real services are called.
#pragma once

#include <cstdint>
#include <span>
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

// Wall lengths placed by the numbers placer: their texts, spots and the count left crowded.
struct PlacedLengths {
  std::vector<Item> texts{};
  std::vector<marks::LengthSpot> spots{};
  std::uint64_t crowded = 0;
};
inline PlacedLengths wall_lengths_placed(const Plan&, std::span<const Item>, std::int64_t,
                                         std::int64_t, const Setup&, Measure) {
  return {};
}

}  // namespace plan::draw::stand_in
