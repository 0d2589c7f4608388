/*
 * Measures and paints figures by one of two routes: the installed baked fonts with number styling,
 * or the toolkit font when none are baked. Both functions make the same choice and pass the same
 * zoom, so a width from figure_w fits what paint_figure draws for the same kit, style and text.
 */
#include "grimsell/views/figure_text.hpp"

#include "grimsell/ui/text.hpp"

#include <imgui.h>

namespace grimsell::jobpanel {

namespace {

bool figure_text_fonts(const controls::Kit& kit) {
  return kit.installed != nullptr && !kit.installed->fonts.baked.empty();
}

}  // namespace

float figure_w(const controls::Kit& kit, const app::theme::Font& style, std::string_view text) {
  if (text.empty()) return 0.0f;
  // The colour stays empty because only the width is wanted.
  if (figure_text_fonts(kit))
    return ui::measure(kit.installed->fonts, app::theme::Font::numbers(style, text, {}), kit.zoom)
        .x;
  return controls::text_w(controls::font_of(kit, style), text);
}

void paint_figure(const controls::Kit& kit, ImDrawList& list, const app::theme::Font& style,
                  app::theme::Rgba colour, ImVec2 at, std::string_view text) {
  if (text.empty()) return;
  if (figure_text_fonts(kit)) {
    ui::paint(list, kit.installed->fonts, at, app::theme::Font::numbers(style, text, colour),
              kit.zoom);
    return;
  }
  const controls::KitFont f = controls::font_of(kit, style);
  list.AddText(f.font, f.size, at, ui::colour_u32(colour), text.data(), text.data() + text.size());
}

}  // namespace grimsell::jobpanel
