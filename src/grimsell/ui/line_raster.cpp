/*
 * Sets one line of text into a white picture whose alpha is the ink, in two passes over its
 * glyphs. The first walks the UTF-8 text with a pen, recording where each inked glyph falls and
 * growing the bounds around them. The second, once those bounds give the picture's size,
 * rasterises the recorded glyphs and merges them. Nothing is kept between calls.
 */
#include "grimsell/ui/line_raster.hpp"

#include "app/theme.hpp"

#include <imgui.h>
#include <imgui_internal.h>
#include <stb/stb_truetype.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace grimsell::ui {

namespace {

// Larger than any line the preview sets: a picture past it isn't made.
constexpr std::int64_t most_pixels = 4096 * 1024;
constexpr float most_size = 1024.0f;

struct Placed {
  int glyph = 0;
  int x = 0;        // the whole pixel the glyph's origin lies in
  float shift = 0;  // the rest of the way into it
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

}  // namespace

std::optional<LineRaster> raster_line(report::fonts::Face face, float size, float spacing,
                                      std::string_view text, float fraction_x, float fraction_y) {
  // Written as negated comparisons so that a NaN size is refused too.
  if (!(size > 0.0f) || !(size <= most_size) || !std::isfinite(spacing)) return std::nullopt;
  const std::span<const std::uint8_t> bytes = app::theme::face_bytes(face);
  stbtt_fontinfo info;
  const int offset = stbtt_GetFontOffsetForIndex(bytes.data(), 0);
  if (offset < 0 || stbtt_InitFont(&info, bytes.data(), offset) == 0) return std::nullopt;
  // The atlas's own scale: the size is the height from ascender to descender.
  const float scale = stbtt_ScaleForPixelHeight(&info, size);
  const int fallback = stbtt_FindGlyphIndex(&info, '?');

  std::vector<Placed> placed;
  float pen = fraction_x;
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    unsigned int c = 0;
    const int taken = ImTextCharFromUtf8(&c, p, end);
    if (taken <= 0) break;
    p += taken;
    if (c < 0x20) continue;
    int glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(c));
    if (glyph == 0) glyph = fallback;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
    Placed g;
    g.glyph = glyph;
    // Floor, not truncation, keeps the shift in [0, 1) when negative spacing takes the pen left of
    // zero: a pen at -0.25 gives pixel -1 and shift 0.75.
    const float whole = std::floor(pen);
    // Keeps the cast to int defined; a NaN or infinite pen fails here as well.
    if (!(std::fabs(whole) < 1e7f)) return std::nullopt;
    g.x = static_cast<int>(whole);
    g.shift = pen - whole;
    stbtt_GetGlyphBitmapBoxSubpixel(&info, glyph, scale, scale, g.shift, fraction_y, &g.x0, &g.y0,
                                    &g.x1, &g.y1);
    // A space has an empty box: it moves the pen but leaves the bounds alone.
    if (g.x1 > g.x0 && g.y1 > g.y0) {
      left = std::min(left, g.x + g.x0);
      right = std::max(right, g.x + g.x1);
      top = std::min(top, g.y0);
      bottom = std::max(bottom, g.y1);
      placed.push_back(g);
    }
    // The spacing after the last character widens nothing, since only inked boxes set the bounds.
    pen += static_cast<float>(advance) * scale + spacing;
  }
  if (placed.empty()) return std::nullopt;
  const std::int64_t w = std::int64_t{right} - left, h = std::int64_t{bottom} - top;
  if (w <= 0 || h <= 0 || w * h > most_pixels) return std::nullopt;

  // Each glyph set apart and laid over the others: where two overlap, the darker wins.
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(w * h), 0);
  std::vector<std::uint8_t> one;
  for (const Placed& g : placed) {
    const int gw = g.x1 - g.x0, gh = g.y1 - g.y0;
    one.assign(static_cast<std::size_t>(gw) * static_cast<std::size_t>(gh), 0);
    // Scale and shifts must be those the box was measured with, or the glyph would not fit it.
    stbtt_MakeGlyphBitmapSubpixel(&info, one.data(), gw, gh, gw, scale, scale, g.shift, fraction_y,
                                  g.glyph);
    // Never negative, as left and top are minima over these same boxes: with left 3, a glyph at x
    // 40 with x0 2 starts in column 39.
    const std::int64_t ox = std::int64_t{g.x} + g.x0 - left, oy = std::int64_t{g.y0} - top;
    for (int y = 0; y < gh; ++y)
      for (int x = 0; x < gw; ++x) {
        std::uint8_t& to = coverage[static_cast<std::size_t>((oy + y) * w + ox + x)];
        to = std::max(to, one[static_cast<std::size_t>(y * gw + x)]);
      }
  }
  LineRaster out;
  out.left = left;
  out.top = top;
  out.image.width = static_cast<std::uint32_t>(w);
  out.image.height = static_cast<std::uint32_t>(h);
  out.image.rgba.resize(coverage.size() * 4);
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    // White even where coverage is zero, so smoothing between texels changes only alpha.
    out.image.rgba[4 * i] = 255;
    out.image.rgba[4 * i + 1] = 255;
    out.image.rgba[4 * i + 2] = 255;
    out.image.rgba[4 * i + 3] = coverage[i];
  }
  return out;
}

}  // namespace grimsell::ui
