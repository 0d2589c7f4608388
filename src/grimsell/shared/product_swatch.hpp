// A product's swatch as the job panel, the library picker and the library page show it.
#pragma once

#include "app/look.hpp"
#include "app/palette.hpp"
#include "app/theme.hpp"
#include "grimsell/ui/ui.hpp"
#include "grimsell/ui/window.hpp"

#include <cstddef>
#include <optional>

struct ImDrawList;

namespace grimsell::shared {

// Paints the swatch in the square (the toolkit's pixels): a square with `radius` corners filled
// with the colour (in the dark palette, a rim of it around the middle blended as the floors are),
// three plank lines across it for a hard surface, and an outline, in the palette of the theme the
// toolkit shows now, a point taken as a pixel.
void product_swatch(ImDrawList& painter, const ui::Rect& square, app::theme::Rgba colour, bool hard,
                    const app::theme::Look& look, float radius);

// The same in that palette at that zoom: plank lines lie at a quarter, a half and three quarters
// of the square's height, 1 point wide in `plank`; the outline, `stroke-control` wide in
// `field-border`, lies inside the square's edge.
void product_swatch(ImDrawList& painter, const ui::Rect& square, app::theme::Rgba colour,
                    bool planks, const app::theme::Palette& palette, float radius,
                    ui::Zoom zoom = {});

// The colour a product's swatch (square or dot) is handed: `fill`, the colour its floors take, or,
// in the dark palette, the product's own colour. There the floors' fills are laid over slate and
// kept from turning brown, so every warm colour comes out near the same grey; the swatch blends
// its middle itself and rims it with the colour it is handed, so handing it a fill blended already
// would leave neither the product's colour nor which product it is. `product` indexes the job's
// products; none is the job's plain carpet.
app::theme::Rgba swatch_colour(const app::theme::Palette& palette,
                               std::optional<std::size_t> product, app::theme::Rgba fill);
// The swatch of a roll cut from the job's product `product` (of `products`): that product's, or
// the plain carpet's when the roll has none or it is past the list.
app::theme::Rgba roll_swatch(const app::theme::Palette& palette, std::optional<std::size_t> product,
                             std::size_t products);

}  // namespace grimsell::shared
