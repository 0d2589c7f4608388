#include "grimsell/ui/text.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace grimsell::ui {

namespace {

using app::theme::LayoutJob;
using app::theme::Section;

std::size_t characters(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(
      text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The cell of a tabular digit: the widest of the ten digits as the font draws them at the size.
// Measured in the loaded font, not worked out from the face's em: the toolkit sizes a font by
// its height from ascender to descender, so its em is not the size it is given.
float digit_cell(const ImFont& font, float size) {
  float widest = 0.0f;
  for (char c = '0'; c <= '9'; ++c)
    widest = std::max(widest, font.GetCharAdvance(static_cast<ImWchar>(c)));
  return widest * size / font.FontSize;
}

// The section's size as the toolkit takes it: its em at the zoom made the height of its line.
float drawn_size(const Section& s, Zoom zoom) { return toolkit_size(s.face, zoom.px(s.size)); }

float width_of(const Fonts& fonts, const Section& s, Zoom zoom) {
  ImFont* font = fonts.nearest(s.face, s.size).font;
  const char* begin = s.text.data();
  const float size = drawn_size(s, zoom);
  const float glyphs =
      s.tabular ? digit_cell(*font, size)
                : font->CalcTextSizeA(size, FLT_MAX, 0.0f, begin, begin + s.text.size()).x;
  return glyphs + zoom.px(s.letter_spacing) * static_cast<float>(characters(s.text));
}

float line_height(const LayoutJob& job, Zoom zoom) {
  float h = 0.0f;
  for (const Section& s : job.sections) h = std::max(h, drawn_size(s, zoom));
  return h;
}

// Draws the characters at `where` where one text of the toolkit would put them: the toolkit
// moves every text it is given to a whole pixel, so a run that starts mid-line is moved back by
// what that took from it, and keeps its place to the fraction of a pixel from the line's start
// (`origin`, the whole pixel the line's first run is drawn from, and `start`, where it was asked
// to be). Without this a run of one digit jumps a pixel from its neighbours now and then.
void draw_run(ImDrawList& list, ImFont* font, float size, ImVec2 where, float origin, float start,
              ImU32 col, const char* begin, const char* end) {
  const int first = list.VtxBuffer.Size;
  list.AddText(font, size, where, col, begin, end);
  const float shift = origin + (where.x - start) - std::floor(where.x);
  if (shift == 0.0f) return;
  for (int i = first; i < list.VtxBuffer.Size; ++i) list.VtxBuffer[i].pos.x += shift;
}

}  // namespace

ImVec2 measure(const Fonts& fonts, const LayoutJob& job, Zoom zoom) {
  float w = 0.0f;
  for (const Section& s : job.sections) w += zoom.px(s.leading) + width_of(fonts, s, zoom);
  return ImVec2(w, line_height(job, zoom));
}

ImVec2 paint(ImDrawList& list, const Fonts& fonts, ImVec2 at, const LayoutJob& job, Zoom zoom) {
  const float line = line_height(job, zoom);
  const float origin = std::floor(at.x);
  float x = at.x;
  for (const Section& s : job.sections) {
    x += zoom.px(s.leading);
    ImFont* font = fonts.nearest(s.face, s.size).font;
    const float size = drawn_size(s, zoom);
    const float y = at.y + (line - size) / 2.0f;
    const ImU32 col = colour_u32(s.colour);
    const float spacing = zoom.px(s.letter_spacing);
    const char* p = s.text.data();
    const char* end = p + s.text.size();
    if (s.tabular) {
      // The digit in the middle of its cell.
      const float cell = digit_cell(*font, size);
      const float own = font->CalcTextSizeA(size, FLT_MAX, 0.0f, p, end).x;
      draw_run(list, font, size, ImVec2(x + (cell - own) / 2.0f, y), origin, at.x, col, p, end);
      x += cell + spacing * static_cast<float>(characters(s.text));
      continue;
    }
    if (spacing == 0.0f) {
      draw_run(list, font, size, ImVec2(x, y), origin, at.x, col, p, end);
      x += width_of(fonts, s, zoom);
      continue;
    }
    // The toolkit has no letter spacing: each character is placed on its own.
    while (p < end) {
      const char* next = p + 1;
      while (next < end && (static_cast<unsigned char>(*next) & 0xC0) == 0x80) ++next;
      draw_run(list, font, size, ImVec2(x, y), origin, at.x, col, p, next);
      x += font->CalcTextSizeA(size, FLT_MAX, 0.0f, p, next).x + spacing;
      p = next;
    }
  }
  return ImVec2(x - at.x, line);
}

}  // namespace grimsell::ui
