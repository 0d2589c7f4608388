// Wall lengths placed by the label placer: one wish per wall with a shown length, placed shortest
// wall first, clear of the grips when possible, then closer and over them, then straight off the
// wall's middle when that spot is free; a length that fits nowhere is counted, not shown.
#pragma once

#include <cstdint>
#include <vector>

#include "plan/draw/draw_items.hpp"
#include "plan/draw/draw_spots.hpp"

namespace plan {
struct Plan;
}

namespace plan::marks {

struct LengthsPlaced {
  std::vector<draw::Item> texts{};  // in placing order
  std::vector<LengthSpot> spots{};  // one per text, in the same order
  std::uint64_t not_shown = 0;
  friend bool operator==(const LengthsPlaced&, const LengthsPlaced&) = default;
};

// The lengths of every wall of the plan with a text and a length, for the drawing built so far
// (its items are the obstacles, its scale sizes the gaps), measured with `measure`.
LengthsPlaced wall_lengths_placed(const Plan& plan, const draw::Drawing& drawing,
                                  draw::Measure measure);

}  // namespace plan::marks
