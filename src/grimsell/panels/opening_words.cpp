// The words and figures of the door and window cards that need no toolkit.
#include "grimsell/panels/door_groups.hpp"
#include "grimsell/panels/window_card.hpp"

#include "plan/heights.hpp"
#include "plan/windows.hpp"

#include <fmt/core.h>

#include <cstdint>
#include <limits>

namespace grimsell::openings {

// Only the total follows `unit`; each layer's thickness is printed as the record holds it. Layers
// named A and B, 3/4 and 1/4 thick, give "total (A 3/4 + B 1/4)". With one layer or none, the
// floor's own words stand in the brackets instead.
std::string floor_text(const job::heights::Height& height, job::settings::ThicknessUnit unit) {
  if (const job::heights::Height::Missing* missing = height.missing())
    return fmt::format("{} ({})", "NOT MEASURED", missing->sentence);
  // `known()` is dereferenced on the strength of the return above, which has dealt with a missing
  // height.
  const job::heights::Floor& floor = *height.known();
  const std::string total = plan::heights::height_text(floor.thickness, unit);
  if (floor.layers.size() < 2) return fmt::format("{} ({})", total, floor.words);
  std::string layers;
  for (const auto& [name, thick] : floor.layers) {
    if (!layers.empty()) layers += " + ";
    layers += fmt::format("{} {}", name, thick);
  }
  return fmt::format("{} ({})", total, layers);
}

// A sum past the 64-bit range stops at the nearer end instead of wrapping. Overflow needs both
// terms of the same sign, so the shift's sign alone tells which end.
units::Length window_from_corner(const plan::windows::WindowShape& window) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(window.from.v, window.at.shift.v, &sum))
    sum = window.at.shift.v > 0 ? std::numeric_limits<std::int64_t>::max()
                                : std::numeric_limits<std::int64_t>::min();
  return units::Length{sum};
}

}  // namespace grimsell::openings
