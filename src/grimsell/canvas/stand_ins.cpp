#include "grimsell/canvas/stand_ins.hpp"

#include "grimsell/ui/look.hpp"
#include "plan/edit/snap_move.hpp"

#include <imgui.h>

#include <cmath>

namespace grimsell::openings {
// A ring with a needle toward north, until the compass's own drawing lands.
void paint_compass(ImDrawList& painter, const app::theme::Look& /*look*/,
                   const app::theme::Palette& palette, job::North north, ui::Vec centre) {
  const float turn = static_cast<float>(north.degrees) * 0.017453292f;
  const ImU32 ink = ui::colour_u32(palette.muted);
  painter.AddCircle({centre.x, centre.y}, 24.0f, ink, 32, 1.5f);
  painter.AddLine({centre.x, centre.y},
                  {centre.x + 20.0f * std::sin(turn), centre.y - 20.0f * std::cos(turn)}, ink,
                  2.0f);
}
}  // namespace grimsell::openings
