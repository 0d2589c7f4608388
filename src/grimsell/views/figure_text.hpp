// Figures set with tabular digits where the job panel lays them out by hand: their width and
// their painting at a point, with the installed fonts, or the toolkit's current font in a test
// that installs none.
#pragma once

#include "grimsell/ui/controls.hpp"

#include <string_view>

namespace grimsell::jobpanel {

// The width of the figure in the style (pixels); 0 for an empty text.
float figure_w(const controls::Kit& kit, const app::theme::Font& style, std::string_view text);
// Paints the figure with its box's top-left corner at `at` (pixels).
void paint_figure(const controls::Kit& kit, ImDrawList& list, const app::theme::Font& style,
                  app::theme::Rgba colour, ImVec2 at, std::string_view text);

}  // namespace grimsell::jobpanel
