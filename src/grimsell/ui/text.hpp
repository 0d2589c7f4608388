// Painting laid-out texts (app::theme::LayoutJob) with the installed fonts: sections left to
// right, each after its leading space, each from the bake of its face nearest its size, and
// sections of different sizes centred on the line's middle. A tabular digit takes a cell as wide
// as the widest digit of the font it is drawn in, and every section keeps its place in the line
// to the fraction of a pixel, as the glyphs of one text do.
#pragma once

#include <imgui.h>

#include <string_view>

#include "app/look.hpp"
#include "grimsell/ui/look.hpp"

namespace grimsell::ui {

// The text's size in pixels: the sum of the sections' spaces and widths, the tallest's height.
ImVec2 measure(const Fonts& fonts, const app::theme::LayoutJob& job, Zoom zoom);
// Paints the text with its box's top-left corner at `at` (pixels); returns its size.
ImVec2 paint(ImDrawList& list, const Fonts& fonts, ImVec2 at, const app::theme::LayoutJob& job,
             Zoom zoom);

}  // namespace grimsell::ui
