// Stand-in for the job panel's swatch dot, as the plan legend uses it, until it lands.
#include "grimsell/window/legend.hpp"

#include "app/palette.hpp"
#include "grimsell/ui/look.hpp"

#include <imgui.h>

namespace grimsell {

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
