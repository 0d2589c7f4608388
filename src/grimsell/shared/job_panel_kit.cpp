// The job panel's drawing pieces: the block head, the row button, links and the link row, the
// rule between sections, the small heading, and the square and dot product swatches.
#include "grimsell/shared/job_panel_kit.hpp"

#include "grimsell/shared/legend.hpp"
#include "grimsell/shared/product_swatch.hpp"
#include "grimsell/shared/properties_parts.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/row_grid.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/ui/wrap.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <string>
#include <vector>

namespace grimsell::shared {

namespace {

// Takes the area from `top` (pixels), `width` by `height`, as one item and leaves the cursor
// right under it: the gaps below a piece are the panel's own, never the toolkit's spacing.
void job_panel_kit_take(ImVec2 top, float width, float height) {
  ImGui::SetCursorScreenPos(top);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 0.0f});
  ImGui::Dummy({std::max(width, 0.0f), std::max(height, 0.0f)});
  ImGui::PopStyleVar();
}

// A gap of the panel in pixels: the points rounded to a whole 1/32 of a point first.
float job_panel_kit_gap(const controls::Kit& kit, float points) {
  return kit.zoom.px(controls::to_32nds(points));
}

// The palette of the theme the toolkit shows now; the kit's own where no look is installed.
const app::theme::Palette& job_panel_kit_shown(const controls::Kit& kit) {
  if (kit.installed == nullptr) return kit.palette;
  return ui::shown_palette(kit.look, *kit.installed);
}

// The size (pixels) of a row button showing `label`: the words with `space-2` each side, at least
// 32 by 32 points.
ImVec2 job_panel_kit_button_size(const controls::Kit& kit, std::string_view label) {
  const ui::Zoom z = kit.zoom;
  const controls::KitFont f = controls::font_of(kit, kit.look.type_ramp.body);
  return {std::max(z.px(32.0f), controls::text_w(f, label) + 2.0f * z.px(kit.look.space_2)),
          std::max(z.px(32.0f), f.size + 2.0f * z.px(kit.look.space_1))};
}

// The size (pixels) of a link showing `text`: the words with `space-1` each side, at least 32
// points high.
ImVec2 job_panel_kit_link_size(const controls::Kit& kit, std::string_view text) {
  const ui::Zoom z = kit.zoom;
  const controls::KitFont f = controls::font_of(kit, kit.look.type_ramp.body);
  return {controls::text_w(f, text) + 2.0f * z.px(kit.look.space_1),
          std::max(z.px(32.0f), f.size + 2.0f * z.px(kit.look.space_1))};
}

// A pressable area of `size` pixels at the cursor showing the words centred in the body style
// and the accent colour, tinted `subtle` while hovered and ringed while it holds the keyboard.
// Its toolkit id is made from `name`, never read as a label; the recorder knows it by `name`.
ui::Response job_panel_kit_press(const controls::Kit& kit, std::string_view words,
                                 std::string_view name, ImVec2 size) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  const ui::IdScope scope(ui::Id::of("job panel press", name));
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const bool clicked = ImGui::InvisibleButton("press", size);
  ui::Response response = ui::last_item();
  response.clicked = clicked;
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImVec2 end(at.x + size.x, at.y + size.y);
  const float radius = z.px(ui::corner(kit.look.radius_md));
  if (response.hovered) list.AddRectFilled(at, end, ui::colour_u32(p.subtle), radius);
  if (controls::keyed(response.id) && p.focus_ring > 0)
    controls::ring(list, at, end, z.px(p.focus_gap), radius, z.px(p.focus_ring),
                   ui::colour_u32(p.accent));
  const controls::KitFont f = controls::font_of(kit, kit.look.type_ramp.body);
  // Words on more than one line (a link wrapped in a narrow panel) are centred as a block.
  const ImVec2 block =
      f.font->CalcTextSizeA(f.size, FLT_MAX, 0.0f, words.data(), words.data() + words.size());
  list.AddText(
      f.font, f.size,
      {at.x + (size.x - block.x) / 2.0f, at.y + (size.y - std::max(block.y, f.size)) / 2.0f},
      ui::colour_u32(p.accent), words.data(), words.data() + words.size());
  ui::note(ui::Role::Button, name);
  return response;
}

}  // namespace

bool row_button(const controls::Kit& kit, std::string_view label, std::string_view key) {
  const ui::Response pressed =
      job_panel_kit_press(kit, label, key, job_panel_kit_button_size(kit, label));
  pressed.tip(row_hover(key));
  return pressed.clicked;
}

float row_button_w(const controls::Kit& kit, std::string_view label) {
  return job_panel_kit_button_size(kit, label).x;
}

bool link(const controls::Kit& kit, std::string_view text, std::string_view name,
          std::string_view tip) {
  // Words wider than the room left go on as many lines as they need, broken between words, so
  // that the whole link stays in reach in a narrow panel at a large text size.
  const ui::Zoom z = kit.zoom;
  const float pad = 2.0f * z.px(kit.look.space_1);
  const float room = ImGui::GetContentRegionAvail().x - pad;
  const controls::KitFont f = controls::font_of(kit, kit.look.type_ramp.body);
  const std::string lines = room > 0.0f && controls::text_w(f, text) > room
                                ? ui::joined_lines(ui::wrap_lines(*f.font, f.size, text, room))
                                : std::string(text);
  const ImVec2 block =
      f.font->CalcTextSizeA(f.size, FLT_MAX, 0.0f, lines.data(), lines.data() + lines.size());
  const ImVec2 size{block.x + pad, std::max(z.px(32.0f), block.y + pad)};
  const ui::Response pressed = job_panel_kit_press(kit, lines, name, size);
  if (pressed.hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
  pressed.tip(tip);
  return pressed.clicked;
}

float link_w(const controls::Kit& kit, std::string_view text) {
  return job_panel_kit_link_size(kit, text).x;
}

std::optional<std::size_t> link_row(const controls::Kit& kit, std::string_view label,
                                    std::span<const Link> links) {
  const ImVec2 top = ImGui::GetCursorScreenPos();
  const float wide = std::max(ImGui::GetContentRegionAvail().x, 0.0f);
  const controls::KitFont f = controls::font_of(kit, kit.look.type_ramp.body);
  std::vector<ImVec2> sizes;
  sizes.reserve(links.size());
  float high = std::max(kit.zoom.px(28.0f), f.size);
  for (const Link& l : links) {
    sizes.push_back(job_panel_kit_link_size(kit, l.text));
    high = std::max(high, sizes.back().y);
  }
  ImGui::SetCursorScreenPos({top.x, top.y + (high - f.size) / 2.0f});
  controls::words(kit, kit.look.type_ramp.body, kit.palette.ink, label, false);
  // From the right edge leftwards, so that the last link ends hard against it.
  std::optional<std::size_t> clicked;
  float x = top.x + wide;
  for (std::size_t i = links.size(); i-- > 0;) {
    x -= sizes[i].x;
    ImGui::SetCursorScreenPos({x, top.y + (high - sizes[i].y) / 2.0f});
    const ui::IdScope scope(ui::Id{"link row", i});
    if (link(kit, links[i].text, links[i].text, links[i].tip)) clicked = i;
  }
  job_panel_kit_take(top, wide, high);
  return clicked;
}

void number_heading(const controls::Kit& kit, std::string_view text) {
  const ImVec2 top = ImGui::GetCursorScreenPos();
  const float wide = std::max(ImGui::GetContentRegionAvail().x, 0.0f);
  controls::words(kit, kit.look.type_ramp.strong, kit.palette.muted, text, false);
  const float high = ImGui::GetItemRectSize().y;
  job_panel_kit_take(top, wide, high + job_panel_kit_gap(kit, kit.look.space_1));
}

bool titled(const controls::Kit& kit, std::string_view title, const char* button,
            std::string_view key) {
  const ui::IdScope scope(ui::Id::of("titled", title));
  const ImVec2 top = ImGui::GetCursorScreenPos();
  const float wide = std::max(ImGui::GetContentRegionAvail().x, 0.0f);
  const float high = ImGui::GetFrameHeight();
  const controls::KitFont strong = controls::font_of(kit, kit.look.type_ramp.strong);
  ImGui::SetCursorScreenPos({top.x, top.y + (high - strong.size) / 2.0f});
  controls::words(kit, kit.look.type_ramp.strong, kit.palette.ink, title, false);
  const ImVec2 size = job_panel_kit_button_size(kit, button);
  ImGui::SetCursorScreenPos({top.x + wide - size.x, top.y + (high - size.y) / 2.0f});
  const bool clicked = row_button(kit, button, key);
  job_panel_kit_take(top, wide, high + job_panel_kit_gap(kit, kit.look.space_1));
  return clicked;
}

float rule_height(const controls::Kit& kit) {
  return controls::to_32nds(kit.look.space_3) +
         static_cast<float>(job_panel_kit_shown(kit).stroke_rule) +
         controls::to_32nds(kit.look.space_2);
}

void rule(const controls::Kit& kit) {
  controls::flush_under_row(kit);
  const app::theme::Palette& shown = job_panel_kit_shown(kit);
  const ImVec2 top = ImGui::GetCursorScreenPos();
  const float wide = std::max(ImGui::GetContentRegionAvail().x, 0.0f);
  const float above = job_panel_kit_gap(kit, kit.look.space_3);
  const float width = kit.zoom.px(static_cast<float>(shown.stroke_rule));
  if (width > 0.0f && wide > 0.0f) {
    const float y = top.y + above + width / 2.0f;
    ImGui::GetWindowDrawList()->AddLine({top.x, y}, {top.x + wide, y},
                                        ui::colour_u32(shown.row_border), width);
  }
  job_panel_kit_take(top, wide, above + width + job_panel_kit_gap(kit, kit.look.space_2));
}

void product_swatch(ImDrawList& painter, const ui::Rect& square, app::theme::Rgba colour,
                    bool planks, const app::theme::Palette& palette, float radius, ui::Zoom zoom) {
  const ImVec2 min(square.min.x, square.min.y);
  const ImVec2 max(square.min.x + square.size.x, square.min.y + square.size.y);
  ImVec2 in_min = min, in_max = max;
  app::theme::Rgba fill = colour;
  if (palette.dark) {
    // The product's own colour rims a blended middle, so that the swatch still says its colour.
    painter.AddRectFilled(min, max, ui::colour_u32(colour), radius);
    const float shrink = zoom.px(static_cast<float>(palette.stroke_control) + 2.0f);
    in_min = {min.x + shrink, min.y + shrink};
    in_max = {max.x - shrink, max.y - shrink};
    fill = app::theme::Palette::strip_colour(palette, colour);
  }
  if (in_max.x > in_min.x && in_max.y > in_min.y)
    painter.AddRectFilled(in_min, in_max, ui::colour_u32(fill), radius);
  if (planks) {
    const ImU32 plank = ui::colour_u32(palette.plank);
    for (const float part : {0.25f, 0.5f, 0.75f}) {
      const float y = min.y + square.size.y * part;
      painter.AddLine({in_min.x, y}, {in_max.x, y}, plank, zoom.px(1.0f));
    }
  }
  if (palette.stroke_control > 0)
    ui::stroke_inside(painter, min, max, ui::colour_u32(palette.field_border), radius,
                      zoom.px(static_cast<float>(palette.stroke_control)));
}

void product_swatch(ImDrawList& painter, const ui::Rect& square, app::theme::Rgba colour, bool hard,
                    const app::theme::Look& look, float radius) {
  const ImVec4 shown = ImGui::GetStyle().Colors[ImGuiCol_WindowBg];
  const ImVec4 dark = ui::colour(look.dark.panel);
  const bool is_dark =
      shown.x == dark.x && shown.y == dark.y && shown.z == dark.z && shown.w == dark.w;
  product_swatch(painter, square, colour, hard, is_dark ? look.dark : look.light, radius, {});
}

void paint_swatch_dot(ImDrawList& list, const app::theme::Palette& palette, ImVec2 centre,
                      app::theme::Rgba colour, float zoom) {
  const ui::Zoom z{zoom};
  const float stroke = static_cast<float>(palette.stroke_control);
  constexpr int segments = 24;
  if (palette.dark) {
    list.AddCircleFilled(centre, z.px(7.0f),
                         ui::colour_u32(app::theme::Palette::strip_colour(palette, colour)),
                         segments);
    list.AddCircle(centre, z.px(7.0f - stroke - 1.0f), ui::colour_u32(colour), segments,
                   z.px(2.0f));
  } else {
    list.AddCircleFilled(centre, z.px(7.0f), ui::colour_u32(colour), segments);
  }
  if (stroke > 0.0f)
    list.AddCircle(centre, z.px(7.0f - stroke / 2.0f), ui::colour_u32(palette.field_border),
                   segments, z.px(stroke));
}

app::theme::Rgba swatch_colour(const app::theme::Palette& palette,
                               std::optional<std::size_t> product, app::theme::Rgba fill) {
  if (!palette.dark) return fill;
  if (product && *product < palette.products.size()) return palette.products[*product];
  return product ? fill : palette.carpet;
}

app::theme::Rgba roll_swatch(const app::theme::Palette& palette, std::optional<std::size_t> product,
                             std::size_t products) {
  if (product && *product < products)
    return swatch_colour(palette, product, app::theme::Palette::product_fill(palette, *product));
  return swatch_colour(palette, std::nullopt, palette.room_fill);
}

}  // namespace grimsell::shared
