/*
 * Works out the rose's points first, then paints from them, so the geometry can be had without a
 * draw list. Painting runs from back to front: disc, edge, needle halves, letters. Nothing is kept
 * between calls.
 */
#include "grimsell/canvas/compass.hpp"

#include "app/look.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/text.hpp"

#include <imgui.h>

#include <cmath>
#include <numbers>

namespace grimsell {

namespace {

// Sine goes to x and the negated cosine to y because the turn, in radians, runs clockwise from up
// while y grows downwards: 10 along lands at (c.x, c.y - 10) for turn 0 and at (c.x + 10, c.y) for
// a quarter turn. A negative `along` goes the opposite way.
ui::Vec compass_at(ui::Vec c, float along, float turn) {
  return {c.x + along * std::sin(turn), c.y - along * std::cos(turn)};
}

ImVec2 compass_im(ui::Vec v) { return {v.x, v.y}; }

void compass_letter(ImDrawList& painter, const ui::Fonts& fonts, ui::Zoom zoom,
                    const app::theme::Font& style, app::theme::Rgba colour, std::string_view letter,
                    ui::Vec at) {
  if (colour.a == 0) return;
  // This fallback takes the toolkit's current size as it is, so neither `style` nor `zoom` changes
  // the letter.
  if (fonts.baked.empty()) {
    ImFont* font = ImGui::GetFont();
    const float size = ImGui::GetFontSize();
    const ImVec2 s =
        font->CalcTextSizeA(size, 1e9f, 0.0f, letter.data(), letter.data() + letter.size());
    painter.AddText(font, size, {at.x - s.x / 2.0f, at.y - s.y / 2.0f}, ui::colour_u32(colour),
                    letter.data(), letter.data() + letter.size());
    return;
  }
  const app::theme::LayoutJob job = app::theme::Font::job(style, letter, colour);
  const ImVec2 s = ui::measure(fonts, job, zoom);
  ui::paint(painter, fonts, {at.x - s.x / 2.0f, at.y - s.y / 2.0f}, job, zoom);
}

}  // namespace

CompassPoints compass_points(ui::Vec c, float r, job::North north, ui::Zoom zoom) {
  const float a = static_cast<float>(north.degrees) * std::numbers::pi_v<float> / 180.0f;
  const float quarter = std::numbers::pi_v<float> / 2.0f;
  // At right angles to the needle's direction (sin a, -cos a): their dot product is 0.
  const ui::Vec p{std::cos(a), std::sin(a)};  // across the needle
  CompassPoints out;
  out.north_tip = compass_at(c, 0.78f * r, a);
  out.south_tip = compass_at(c, -0.78f * r, a);
  out.base = {ui::Vec{c.x + 0.22f * r * p.x, c.y + 0.22f * r * p.y},
              ui::Vec{c.x - 0.22f * r * p.x, c.y - 0.22f * r * p.y}};
  // Only the gap is scaled, as r is already in pixels.
  const float out_to = r + zoom.px(9.0f);
  // The order is relied on by paint_compass, which picks letters by index.
  out.letters = {compass_at(c, out_to, a), compass_at(c, out_to, a + quarter),
                 compass_at(c, out_to, a + 2.0f * quarter), compass_at(c, out_to, a - quarter)};
  return out;
}

void paint_compass(ImDrawList& painter, const app::theme::Look& look,
                   const app::theme::Palette& palette, const ui::Fonts& fonts, ui::Zoom zoom,
                   ui::Vec centre, float radius, job::North north) {
  const CompassPoints at = compass_points(centre, radius, north, zoom);
  const ImVec2 c = compass_im(centre);
  const ImU32 panel = ui::colour_u32(palette.panel);
  const ImU32 ink = ui::colour_u32(palette.ink);
  painter.AddCircleFilled(c, radius, panel);
  // The segment count 0 lets ImGui choose one to suit the radius.
  if (palette.plan_edge.a != 0)
    painter.AddCircle(c, radius, ui::colour_u32(palette.plan_edge), 0, zoom.px(1.0f));
  const ImVec2 b0 = compass_im(at.base[0]);
  const ImVec2 b1 = compass_im(at.base[1]);
  painter.AddTriangleFilled(compass_im(at.north_tip), b0, b1, ink);
  painter.AddTriangleFilled(compass_im(at.south_tip), b0, b1, panel);
  // The south half is filled in the disc's own colour, so this outline alone sets it apart; drawn
  // before the fill, it would be partly covered.
  if (palette.ink.a != 0) painter.AddTriangle(compass_im(at.south_tip), b0, b1, ink, zoom.px(1.0f));
  const auto& ramp = look.type_ramp;
  compass_letter(painter, fonts, zoom, ramp.strong, palette.ink, "N", at.letters[0]);
  compass_letter(painter, fonts, zoom, ramp.small, palette.muted, "E", at.letters[1]);
  compass_letter(painter, fonts, zoom, ramp.small, palette.muted, "S", at.letters[2]);
  compass_letter(painter, fonts, zoom, ramp.small, palette.muted, "W", at.letters[3]);
}

}  // namespace grimsell
