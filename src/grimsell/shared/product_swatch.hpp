// A product's swatch as the job panel, the library picker and the library page show it.
#pragma once

#include "app/look.hpp"
#include "app/palette.hpp"
#include "app/theme.hpp"
#include "grimsell/ui/ui.hpp"
#include "grimsell/ui/window.hpp"

struct ImDrawList;

namespace grimsell::jobpanel {

// Paints the swatch in the square (the toolkit's pixels): a square with `radius` corners filled
// with the colour, three plank lines across it for a hard surface, and an outline, in the
// palette of the theme the toolkit shows now, a point taken as a pixel.
void product_swatch(ImDrawList& painter, const ui::Rect& square, app::theme::Rgba colour, bool hard,
                    const app::theme::Look& look, float radius);

// The same in that palette at that zoom. Where the palette blends product fills, the colour rims
// a middle in its blended colour (`Palette::strip_colour`), shrunk by `stroke-control` + 2
// points; plank lines lie at a quarter, a half and three quarters of the square's height, 1
// point wide in `plank`; the outline, `stroke-control` wide in `field-border`, lies inside the
// square's edge.
void product_swatch(ImDrawList& painter, const ui::Rect& square, app::theme::Rgba colour,
                    bool planks, const app::theme::Palette& palette, float radius,
                    ui::Zoom zoom = {});

}  // namespace grimsell::jobpanel
