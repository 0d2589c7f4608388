/*
 * Turns a pointer's offset into a north from its angle alone; its length only decides whether
 * there is an answer.
 */
#include "grimsell/panels/north_rules.hpp"

#include <cmath>
#include <numbers>

namespace grimsell::openings {

std::optional<job::North> needle_north(float dx, float dy) {
  const double x = dx, y = dy;
  const double far = std::hypot(x, y);
  // Written as a negated test so that NaN, which fails each comparison, is turned away too.
  if (!(far > 4.0) || !std::isfinite(far)) return std::nullopt;
  // Zero at up and growing clockwise: (50, 0) gives atan2(50, 0), 90 degrees.
  const double degrees = std::round(std::atan2(x, -y) * 180.0 / std::numbers::pi);
  return job::North::of(static_cast<std::int64_t>(degrees));
}

}  // namespace grimsell::openings
