#include "grimsell/ui/text.hpp"

#include <algorithm>
#include <cfloat>

#include "plan/draw/draw_items.hpp"

namespace grimsell::ui {

namespace {

using app::theme::LayoutJob;
using app::theme::Section;

std::size_t characters(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(
      text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

float width_of(const Fonts& fonts, const Section& s, Zoom zoom) {
  ImFont* font = fonts.nearest(s.face, s.size).font;
  const char* begin = s.text.data();
  const float glyphs =
      font->CalcTextSizeA(zoom.px(s.size), FLT_MAX, 0.0f, begin, begin + s.text.size()).x;
  return glyphs + zoom.px(s.letter_spacing) * static_cast<float>(characters(s.text));
}

float line_height(const LayoutJob& job, Zoom zoom) {
  float h = 0.0f;
  for (const Section& s : job.sections) h = std::max(h, zoom.px(s.size));
  return h;
}

}  // namespace

ImVec2 measure(const Fonts& fonts, const LayoutJob& job, Zoom zoom) {
  float w = 0.0f;
  for (const Section& s : job.sections) w += zoom.px(s.leading) + width_of(fonts, s, zoom);
  return ImVec2(w, line_height(job, zoom));
}

ImVec2 paint(ImDrawList& list, const Fonts& fonts, ImVec2 at, const LayoutJob& job, Zoom zoom) {
  const float line = line_height(job, zoom);
  float x = at.x;
  for (const Section& s : job.sections) {
    x += zoom.px(s.leading);
    ImFont* font = fonts.nearest(s.face, s.size).font;
    const float size = zoom.px(s.size);
    const ImVec2 where(x, at.y + (line - size) / 2.0f);
    const ImU32 col = colour_u32(s.colour);
    const float spacing = zoom.px(s.letter_spacing);
    if (spacing == 0.0f) {
      list.AddText(font, size, where, col, s.text.data(), s.text.data() + s.text.size());
      x += width_of(fonts, s, zoom);
      continue;
    }
    // The toolkit has no letter spacing: each character is placed on its own.
    const char* p = s.text.data();
    const char* end = p + s.text.size();
    while (p < end) {
      const char* next = p + 1;
      while (next < end && (static_cast<unsigned char>(*next) & 0xC0) == 0x80) ++next;
      list.AddText(font, size, ImVec2(x, where.y), col, p, next);
      x += font->CalcTextSizeA(size, FLT_MAX, 0.0f, p, next).x + spacing;
      p = next;
    }
  }
  return ImVec2(x - at.x, line);
}

std::pair<std::int64_t, std::int64_t> plan_text_size(const Fonts& fonts,
                                                     const app::theme::Look& look,
                                                     std::string_view text,
                                                     const plan::draw::TextLook& text_look,
                                                     Zoom zoom) {
  const LayoutJob job = app::theme::Look::text_job(look, text, text_look, app::theme::Rgba{});
  const ImVec2 size = measure(fonts, job, zoom);
  return app::theme::Look::text_size(look, text_look, size.x, size.y);
}

}  // namespace grimsell::ui
