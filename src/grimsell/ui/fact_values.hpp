// A Properties value as the fact rows show it, in a text style with tabular digits so that
// figures line up from row to row: its width and its painting, for rows that place it themselves.
#pragma once

#include "app/look.hpp"
#include "app/palette.hpp"

#include <imgui.h>

#include <string_view>

namespace grimsell::controls {
struct Kit;
}

namespace grimsell {

// The value's width in pixels; in the toolkit's current font without installed fonts.
float fact_value_w(const controls::Kit& kit, const app::theme::Font& style, std::string_view text);
// Paints the value with its top-left corner at `at` (pixels).
void fact_value_paint(const controls::Kit& kit, ImDrawList& list, const app::theme::Font& style,
                      app::theme::Rgba colour, ImVec2 at, std::string_view text);

}  // namespace grimsell
