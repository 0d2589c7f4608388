// The print preview's texts that the font atlas could only draw magnified (a heading larger than
// every bake of its face, blurred): each line set on its own at its size (ui::raster_line) and
// drawn as a picture read one texel a pixel, as sharp as the printed page. The pictures are
// kept while they are drawn; a kept page replay holds the ones it drew.
#pragma once

#include <imgui.h>

#include <memory>
#include <string_view>
#include <vector>

#include "grimsell/ui/texture.hpp"
#include "report/fonts.hpp"
#include "report/rgb.hpp"

namespace grimsell::views {

// How much larger than its bake a text may be drawn from the atlas before it is set on its own.
inline constexpr float most_magnified = 1.05f;

// Draws the line with its pen starting at `pen` on the baseline, in the face at `size` pixels
// from ascender to descender, its characters `spacing` pixels apart beyond their advances. The
// picture is made by `make` the first time and kept; `held`, when given, holds it too. False,
// drawing nothing, when no picture can be made (no maker, nothing inked, too large).
bool draw_line_picture(ImDrawList& list, const ui::TextureMaker& make, report::fonts::Face face,
                       float size, float spacing, std::string_view text, report::draw::Rgb colour,
                       ImVec2 pen, std::vector<std::shared_ptr<const ui::Texture>>* held);

}  // namespace grimsell::views
