// Scroll areas that show one thing after another (the picked thing's details, a product's form):
// when the area is given something else to show, it starts at its top, not scrolled as far down
// as the last thing was.
#pragma once

#include <string_view>

namespace grimsell::ui {

// Call just before the area is begun: when `shows` (what it shows, as a key) differs from what it
// showed when last begun under `area`, it begins scrolled to its top in this frame.
void top_when_new(std::string_view area, std::string_view shows);

}  // namespace grimsell::ui
