// The plan's scale bar in the lower left corner of the canvas: a bar of a round number of feet,
// its left half filled, on a plate of the plan's colour a shade darker, labelled at both ends
// and, for an even number of feet, in the middle.
#pragma once

#include "grimsell/canvas/tags.hpp"

#include <optional>

namespace grimsell {
struct Pen;
}

namespace grimsell {
// The bar's length in feet for a foot `foot` points long: the longest of 100, 50, 20, 10, 5, 2
// and 1 feet that comes to 40 to 180 points, else the shortest of 1 to 500 feet that comes to at
// least 40; none when even 500 feet are shorter, or the foot isn't positive and finite.
std::optional<int> scale_bar_feet(float foot);
// Paints the bar; the screen box it takes (its plate widened by 10 points each side), none when
// it paints none.
std::optional<ScreenBox> paint_scale_bar(const Pen& pen);
}  // namespace grimsell
