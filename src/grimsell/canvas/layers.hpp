// The Contents switches as the plan drawing sees them: the eleven layers by number, and which of
// them governs each item of the drawing, so that an item is drawn only while its layer is shown.
// The Seams, Grid, Heights and Subfloor switches govern no item: the canvas reads their bits
// itself for the seam overlay, the paper, the doorway height marks and the subfloor marks.
#pragma once

#include <cstdint>
#include <optional>

namespace plan::draw {
struct Item;
}

namespace grimsell {

// A layer's number is its bit in the hidden-layers word (`layer_bit`); the Contents panel lists
// them in an order of its own.
enum class Layer : std::uint8_t {
  Rooms,
  Walls,
  Seams,
  Doors,
  Dimensions,
  Grid,
  Windows,  // windows and doorwalls
  Heights,
  Subfloor,
  Furniture,
  Joists,
};
inline constexpr std::uint8_t layer_count = 11;

// The layer's bit in the hidden-layers word.
constexpr std::uint16_t bit_of(Layer layer) {
  return static_cast<std::uint16_t>(1u << static_cast<unsigned>(layer));
}

// The layer that governs the item; none for what is always drawn (the grid spacing item and
// the plain grid lines).
std::optional<Layer> governing(const plan::draw::Item& item);

// Whether the item is drawn under the hidden-layers word: its governing layer's bit is clear.
bool shown(std::uint16_t layers, const plan::draw::Item& item);

}  // namespace grimsell
