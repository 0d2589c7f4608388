// The plan thumbnail: a job's rooms seen from above, fitted into a card. The home screen's job
// preview and the Quote view's plan card both draw it.
#pragma once

#include "app/theme.hpp"
#include "plan/view.hpp"

#include <optional>
#include <span>
#include <vector>

namespace grimsell::controls {
struct Kit;
}

namespace grimsell::shared {

// How the rooms' polygons (plan units) fit an inner area (pixels): a plan point p is drawn at
// origin + (p - least) × scale. None when the polygons hold no point.
struct ThumbFit {
  double least_x = 0, least_y = 0;
  double scale = 1;
  double origin_x = 0, origin_y = 0;
  friend bool operator==(const ThumbFit&, const ThumbFit&) = default;
};
std::optional<ThumbFit> thumb_fit(std::span<const std::vector<plan::View>> polygons, double left,
                                  double top, double width, double height);

// The rooms' floor polygons (plan units) fitted into a card across the available width and
// `height` points high, filled with `fill`.
void plan_thumb(const controls::Kit& kit, std::span<const std::vector<plan::View>> polygons,
                app::theme::Rgba fill, float height);

}  // namespace grimsell::shared
