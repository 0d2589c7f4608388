// The order in which a label slides along its ring: 0, +step, -step, +2 step, -2 step, ... out
// to k steps each way, keeping to the slide range [low, high]. The placer walks it for every ring
// of every wish, and on a wish that may slide only a little most of the k steps lie outside the
// range, so the walk stops once both ways have left it rather than looking at every step.
#pragma once

#include <cstdint>

namespace plan::marks {

// Each slide in order to `visit` (which takes the slide and gives whether to go on) until it
// gives false; whether it never did. `step` must be at least 1 and k * step must fit.
template <class Visit>
bool each_slide(std::int64_t step, std::int64_t k, std::int64_t low, std::int64_t high,
                Visit&& visit) {
  if (0 >= low && 0 <= high && !visit(std::int64_t{0})) return false;
  for (std::int64_t i = 1; i <= k; ++i) {
    const std::int64_t s = i * step;
    const bool up = s <= high, down = -s >= low;
    // Both ways only move further out from here.
    if (!up && !down) return true;
    if (up && !visit(s)) return false;
    if (down && !visit(-s)) return false;
  }
  return true;
}

}  // namespace plan::marks
