// STAND-IN: a temporary service of the plan drawing builder, to be replaced by the numbers placer
// (wall lengths it places itself) once it lands. It appends nothing, so a drawing built with it
// simply has no placed wall lengths; delete this file when the real service is called.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "plan/draw_items.hpp"

namespace plan {
struct Plan;
}

namespace plan::draw::stand_in {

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
