// One line of text set on its own at exactly the size it is drawn, by the same rasteriser the
// font atlas is baked with: for a text the atlas has no bake of its size, which the toolkit
// would otherwise draw magnified from a smaller one and blurred (the print preview's headings).
// The line lies to the fraction of a pixel where it is asked for, so that its picture, placed on
// whole pixels, is read one texel a pixel.
#pragma once

#include "app/image.hpp"
#include "report/fonts.hpp"

#include <optional>
#include <string_view>

namespace grimsell::ui {

struct LineRaster {
  // White, each pixel's alpha the glyphs' coverage of it: tinted when drawn.
  app::image::Image image;
  // The picture's top-left corner from the whole pixel at or before the pen's start on the
  // baseline (x floored, baseline floored), in whole pixels.
  int left = 0, top = 0;
};

// The line in the face at `size` pixels from ascender to descender (the toolkit's size, as the
// atlas is baked), its characters `spacing` pixels apart beyond their advances, with the pen
// starting `fraction_x` and the baseline `fraction_y` pixels into their whole pixels (each in
// [0, 1)). A character the face lacks is drawn as its "?". None when the face doesn't read, the
// size isn't a positive size, or nothing is inked.
std::optional<LineRaster> raster_line(report::fonts::Face face, float size, float spacing,
                                      std::string_view text, float fraction_x, float fraction_y);

}  // namespace grimsell::ui
