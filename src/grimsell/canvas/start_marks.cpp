#include "grimsell/canvas/start_marks.hpp"

#include <cmath>

namespace grimsell {

std::optional<Spot> follow(const Camera& camera, ui::Vec canvas_min,
                           std::span<const plan::View> outline,
                           std::span<const std::pair<job::box_corner::BoxCorner, plan::View>> box,
                           ui::Vec pointer) {
  std::optional<Spot> best;
  float nearest = 0.0f;
  const auto consider = [&](plan::View at, const Spot& spot) {
    const ui::Vec s = screen_from_plan(camera, canvas_min, at);
    const float d = std::hypot(s.x - pointer.x, s.y - pointer.y);
    if (!(d <= 34.0f)) return;
    if (!best || d < nearest) {
      best = spot;
      nearest = d;
    }
  };
  for (std::size_t i = 0; i < outline.size(); ++i) consider(outline[i], CornerSpot{i});
  for (const auto& [corner, at] : box) consider(at, corner);
  return best;
}

}  // namespace grimsell
