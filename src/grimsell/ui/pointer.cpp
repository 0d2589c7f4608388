/*
 * Turns raw scroll offsets into points and hands each frame the scrolls fed before it.
 */
#include "grimsell/ui/pointer.hpp"

#include "grimsell/ui/layer.hpp"

#include <cmath>
#include <utility>

namespace grimsell::ui {

Scroll scroll_of(double x, double y, Mods mods) {
  const bool pixels = std::trunc(x) != x || std::trunc(y) != y;
  // An offset of 1.0 becomes 50 points; 1.5 stays 1.5.
  const double k = pixels ? 1.0 : points_per_line;
  return {{static_cast<float>(x * k), static_cast<float>(y * k)}, pixels, mods};
}

void Scrolls::begin_frame() { list_ = std::exchange(fed_, {}); }

Scrolls& scrolls() { return layer().scrolls; }

}  // namespace grimsell::ui
