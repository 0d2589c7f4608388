// A product's swatch as the job panel, the library picker and the library page show it.
#pragma once

#include "app/look.hpp"
#include "app/theme.hpp"
#include "grimsell/ui/window.hpp"

struct ImDrawList;

namespace grimsell::jobpanel {

// Paints the swatch in the square (the toolkit's pixels): a square with `radius` corners filled
// with the colour, three plank lines across it for a hard surface, and an outline.
void product_swatch(ImDrawList& painter, const ui::Rect& square, app::theme::Rgba colour, bool hard,
                    const app::theme::Look& look, float radius);

}  // namespace grimsell::jobpanel
