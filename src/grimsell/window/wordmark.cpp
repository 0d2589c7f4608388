// The title row's two pieces: the product's word mark (a small drawn mark, then the product's
// name) and the job's title.
#include "app/edition.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/fact_sizes.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/view_tabs.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <string>
#include <string_view>
#include <utility>

namespace grimsell::chrome {

namespace {

constexpr float wordmark_side = 22.0f;  // points
constexpr float wordmark_gap = 2.0f;    // points
constexpr float wordmark_size = 15.0f;  // points
constexpr float wordmark_design = 800.0f;

// The strong family at 15 points and its size in pixels; the toolkit's current font without
// installed fonts.
controls::KitFont wordmark_font(const controls::Kit& kit) {
  const report::fonts::Face family = kit.look.type_ramp.strong.family;
  if (kit.installed == nullptr || kit.installed->fonts.baked.empty())
    return {ImGui::GetFont(), ImGui::GetFontSize()};
  return {kit.installed->fonts.nearest(family, wordmark_size).font,
          ui::toolkit_size(family, kit.zoom.px(wordmark_size))};
}

// The artwork, in units of its 800-unit design square: a sheet of plan in an ink frame, a room
// drawn on it in ink, and one accent seam running the length of the room.
struct WordmarkBox {
  float x0, y0, x1, y1;
};
constexpr WordmarkBox wordmark_frame{40, 40, 760, 760};
constexpr WordmarkBox wordmark_sheet{100, 100, 700, 700};
constexpr WordmarkBox wordmark_room{200, 220, 600, 580};
constexpr WordmarkBox wordmark_seam{370, 220, 430, 580};

// The longest start of `words`, whole characters only, that fits `room` pixels with an ellipsis
// after it; the ellipsis alone when not even one character does. Found by halving: a job named
// thousands of characters long is measured a dozen times a frame, not once per character.
std::string title_cut(const controls::KitFont& f, std::string_view words, float room) {
  return cut_to_fit(words, room, [&](std::string_view s) { return controls::text_w(f, s); });
}

}  // namespace

float title_w(const controls::Kit& kit, std::string_view title, const app::theme::Font& font) {
  return kit.zoom.pt(controls::text_w(controls::font_of(kit, font), title));
}

std::string title_fit(const controls::Kit& kit, std::string_view title,
                      const app::theme::Font& font, float width) {
  return title_cut(controls::font_of(kit, font), title, kit.zoom.px(width));
}

ui::Response title_label(const controls::Kit& kit, std::string_view title,
                         const app::theme::Font& font, float width, float height) {
  const ui::Zoom z = kit.zoom;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 box{std::max(z.px(width), 1.0f), std::max(z.px(height), 1.0f)};
  const auto f = controls::font_of(kit, font);
  const std::string shown = title_cut(f, title, box.x);
  ImGui::GetWindowDrawList()->AddText(f.font, f.size, {at.x, at.y + (box.y - f.size) / 2.0f},
                                      ui::colour_u32(kit.palette.muted), shown.data(),
                                      shown.data() + shown.size());
  // A control under the words, so that a click on the title reaches whoever drew it; its id stays
  // the same while the title's words change (the unsaved-changes dot, a rename).
  const bool pressed = ImGui::InvisibleButton("job title", box);
  ui::note(ui::Role::Button, title);
  ui::Response r = ui::last_item();
  r.clicked = pressed;
  return r;
}

float wordmark_w(const controls::Kit& kit) {
  const auto [font, size] = wordmark_font(kit);
  const std::string_view wordmark_name = app::edition::title();
  const float name = font->CalcTextSizeA(size, FLT_MAX, 0.0f, wordmark_name.data(),
                                         wordmark_name.data() + wordmark_name.size())
                         .x;
  return wordmark_side + wordmark_gap + kit.zoom.pt(name);
}

void wordmark(const controls::Kit& kit) {
  const app::theme::Palette& p = kit.palette;
  const ui::Zoom z = kit.zoom;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float side = z.px(wordmark_side);
  const float unit = side / wordmark_design;
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const auto box = [&](const WordmarkBox& b, app::theme::Rgba colour, float rounding) {
    list.AddRectFilled({at.x + b.x0 * unit, at.y + b.y0 * unit},
                       {at.x + b.x1 * unit, at.y + b.y1 * unit}, ui::colour_u32(colour),
                       rounding * unit);
  };
  box(wordmark_frame, p.ink, 120.0f);
  box(wordmark_sheet, p.plan, 60.0f);
  const float edge = std::max(60.0f * unit, 1.0f);
  list.AddRect({at.x + wordmark_room.x0 * unit, at.y + wordmark_room.y0 * unit},
               {at.x + wordmark_room.x1 * unit, at.y + wordmark_room.y1 * unit},
               ui::colour_u32(p.ink), 0.0f, 0, edge);
  box(wordmark_seam, p.accent, 0.0f);

  const auto [font, size] = wordmark_font(kit);
  const std::string_view wordmark_name = app::edition::title();
  const float x = at.x + z.px(wordmark_side + wordmark_gap);
  list.AddText(font, size, {x, at.y + (side - size) / 2.0f}, ui::colour_u32(p.ink),
               wordmark_name.data(), wordmark_name.data() + wordmark_name.size());
  ImGui::Dummy({std::max(z.px(wordmark_w(kit)), 1.0f), side});
  ui::note(ui::Role::Text, wordmark_name);
}

}  // namespace grimsell::chrome
