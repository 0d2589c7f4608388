// The By-wall drawing painted over the plan pane, from the drawing, where the next click would go,
// the plan and the camera the pane shows it through. The job window keeps the drawing and the
// camera, and moves the view to keep the drawing in sight before it is painted.
#pragma once

#include "app/look.hpp"
#include "app/palette.hpp"
#include "grimsell/canvas/camera.hpp"
#include "grimsell/panels/walls_aim.hpp"
#include "grimsell/shared/plan_state.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/ui.hpp"
#include "grimsell/ui/window.hpp"
#include "plan/plan.hpp"

#include <optional>

namespace grimsell::walls {

// What the pane paints the drawing from; `installed` is none in a test that installs no fonts.
struct PaneSeen {
  const shared::WallDraw& draw;
  const std::optional<Aim>& aim;
  const plan::Plan& plan;
  const Camera& camera;
  const app::theme::Look& look;
  const ui::Installed* installed = nullptr;
};

// Paints the drawing clipped to the pane (screen pixels), in the palette at the zoom.
void paint_pane(const PaneSeen& seen, const ui::Rect& pane, const app::theme::Palette& palette,
                ui::Zoom zoom);

}  // namespace grimsell::walls
