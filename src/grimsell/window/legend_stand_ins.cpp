// Stand-ins for the products pages' short names and the job panel's swatch dot,
// as the plan legend uses them, until those land.
#include "grimsell/window/legend.hpp"

#include "app/palette.hpp"
#include "grimsell/ui/look.hpp"
#include "job/product.hpp"

#include <imgui.h>

#include <algorithm>

#include <fmt/core.h>

namespace grimsell {

namespace product {

std::string chip_name_in(std::span<const job::Product> products, std::size_t index) {
  if (index >= products.size()) return {};
  if (const auto named = products[index].named()) return std::string(*named);
  const bool hard = products[index].is_boxed();
  const auto before =
      std::count_if(products.begin(), products.begin() + static_cast<std::ptrdiff_t>(index),
                    [&](const job::Product& p) { return p.is_boxed() == hard; });
  std::string name = hard ? "Hard surface" : "Carpet";
  if (before > 0) name = fmt::format("{} {}", name, before + 1);
  const auto taken = [&](std::string_view n) {
    return std::any_of(products.begin(), products.end(),
                       [&](const job::Product& p) { return p.named() == n; });
  };
  if (!taken(name)) return name;
  for (int n = 2;; ++n) {
    std::string other = fmt::format("{} ({})", name, n);
    if (!taken(other)) return other;
  }
}

}  // namespace product

namespace jobpanel {

void paint_swatch_dot(ImDrawList& list, const app::theme::Palette& palette, ImVec2 centre,
                      app::theme::Rgba colour, float zoom) {
  const float r = 7.0f * zoom;
  list.AddCircleFilled(centre, r,
                       ui::colour_u32(app::theme::Palette::strip_colour(palette, colour)), 24);
  list.AddCircle(centre, r, ui::colour_u32(palette.border), 24, zoom);
}

}  // namespace jobpanel

}  // namespace grimsell
