// The floor list row. Names of products come from other desks' files: they are painted as they
// are and never become a toolkit label, id or format; every id here is ours with an index.
#include "grimsell/shared/floor_row.hpp"

#include "grimsell/shared/legend.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/cursor.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/fact_sizes.hpp"
#include "grimsell/ui/fact_values.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/row_grid.hpp"

#include <imgui.h>

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace grimsell::shared {

namespace {

using Rgba = app::theme::Rgba;

// The look's medium corner.
float floor_row_radius(const controls::Kit& kit) {
  return kit.zoom.px(ui::corner(kit.look.radius_md));
}

// A height on whole pixels, at least one. The open list's entries stand on whole pixels so that
// the toolkit measures the list alike however far it is scrolled: it puts each item's successor
// on a whole pixel, rounding toward zero, so above the screen's top the other way than below.
float floor_row_whole(float px) { return std::max(std::round(px), 1.0f); }

// The muted colour at 60 %: the toolkit's colours are straight, so only the alpha fades.
Rgba floor_row_faded(Rgba c) {
  c.a = static_cast<std::uint8_t>(std::lround(c.a * 0.6));
  return c;
}

// The words cut with "…" to `most` pixels in the value style.
std::string floor_row_cut(const controls::Kit& kit, const app::theme::Font& style,
                          std::string_view words, float most) {
  return cut_to_fit(words, most, [&](std::string_view s) { return fact_value_w(kit, style, s); });
}

void floor_row_text(ImDrawList& list, const controls::KitFont& f, ImVec2 at, Rgba colour,
                    std::string_view words) {
  if (words.empty()) return;
  list.AddText(f.font, f.size, at, ui::colour_u32(colour), words.data(),
               words.data() + words.size());
}

// The separator above an entry: a rule across the width, `stroke-rule` wide, in `row-border`.
void floor_row_separator(const controls::Kit& kit) {
  const float lw = kit.zoom.px(kit.palette.stroke_rule);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float right = at.x + std::max(ImGui::GetContentRegionAvail().x, 0.0f);
  ImGui::GetWindowDrawList()->AddLine({at.x, at.y + lw / 2.0f}, {right, at.y + lw / 2.0f},
                                      ui::colour_u32(kit.palette.row_border), lw);
  ImGui::Dummy({0.0f, floor_row_whole(lw)});
}

// The open list's height (pixels): its entries and separators one after another with the item
// spacing between them, inside the window's padding above and below.
float floor_row_list_h(const controls::Kit& kit, std::span<const ListEntry> entries) {
  const ImGuiStyle& style = ImGui::GetStyle();
  const float entry_h = floor_row_whole(kit.zoom.px(kit.look.control_h_sm));
  const float rule = floor_row_whole(kit.zoom.px(kit.palette.stroke_rule));
  float h = 0.0f;
  std::size_t items = 0;
  for (const ListEntry& e : entries) {
    if (e.rule_above) {
      h += rule;
      ++items;
    }
    h += entry_h;
    ++items;
  }
  if (items > 1) h += static_cast<float>(items - 1) * floor_row_whole(style.ItemSpacing.y);
  return h + 2.0f * style.WindowPadding.y;
}

// Where the open list stands, between the window's top `lo` and bottom `hi`: under its row when
// it fits there, above it when it fits there instead, and else on the side with more room, as
// tall as that side allows, scrolling. Its top and the most height it takes, on whole pixels.
struct FloorRowPlace {
  float top = 0.0f;
  float most = 0.0f;
};
FloorRowPlace floor_row_place(float row_top, float row_bottom, float list_h, float lo, float hi) {
  lo = std::ceil(lo);
  hi = std::floor(hi);
  row_top = std::floor(row_top);
  row_bottom = std::ceil(row_bottom);
  const float below = hi - row_bottom, above = row_top - lo;
  if (list_h <= below) return {row_bottom, list_h};
  if (list_h <= above) return {row_top - list_h, list_h};
  if (above > below) return {lo, above};
  return {row_bottom, std::max(below, 1.0f)};
}

}  // namespace

float value_room(float width, float label, bool swatch) {
  return std::max(width - label - 52.0f - (swatch ? 20.0f : 0.0f), 40.0f);
}

float value_box_w(float width, float label, float content) {
  // Written out: the bounds may cross in a narrow row, where a clamp would be undefined.
  const float natural = std::min(std::max(0.45f * width, 110.0f), 180.0f);
  return std::min(std::max(content, natural), std::max(width - label - 12.0f, content));
}

bool list_entry(const controls::Kit& kit, const ListEntry& entry) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  const app::theme::Type& type = kit.look.type_ramp;
  const bool off = entry.off.has_value();
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float w = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const float h = floor_row_whole(z.px(kit.look.control_h_sm));
  ImGui::BeginDisabled(off);
  const bool clicked = ImGui::InvisibleButton("entry", {w, h}) && !off;
  ui::note(ui::Role::Button, entry.name, entry.picked);
  ui::Response r = ui::last_item();
  ImGui::EndDisabled();
  if (off)
    r.tip_or("", *entry.off);
  else {
    r.tip(entry.tip);
    if (r.hovered) ui::set_cursor(ui::Cursor::PointingHand);
  }

  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImVec2 max(at.x + w, at.y + h);
  Rgba ink = p.ink;
  if (off) {
    ink = floor_row_faded(p.muted);
  } else if (entry.picked) {
    list.AddRectFilled(at, max, ui::colour_u32(p.accent), floor_row_radius(kit));
    ink = p.on_accent;
  } else if (r.hovered) {
    list.AddRectFilled(at, max, ui::colour_u32(p.subtle), floor_row_radius(kit));
  }
  // The entry the keyboard holds shows the ring every control of the program shows then; the
  // list's margin has room for it beside the entry, and the spacing between entries above it
  // and under it.
  if (controls::keyed(r.id))
    controls::ring(list, at, max, z.px(p.focus_gap), floor_row_radius(kit), z.px(p.focus_ring),
                   ui::colour_u32(p.accent));
  const float mid = at.y + h / 2.0f;
  float text_x = at.x + z.px(8.0f);
  if (entry.swatch) {
    shared::paint_swatch_dot(list, p, {at.x + z.px(15.0f), mid}, *entry.swatch, z.factor);
    text_x += z.px(20.0f);
  }
  float count_left = max.x;
  if (entry.count) {
    const controls::KitFont small = controls::font_of(kit, type.small);
    const float cw = controls::text_w(small, *entry.count);
    count_left = max.x - z.px(8.0f) - cw;
    floor_row_text(list, small, {count_left, mid - small.size / 2.0f},
                   entry.picked && !off ? p.on_accent : p.muted, *entry.count);
  }
  const float most = std::max(count_left - z.px(8.0f) - text_x, z.px(20.0f));
  const std::string shown = floor_row_cut(kit, type.body, entry.name, most);
  const controls::KitFont body = controls::font_of(kit, type.body);
  fact_value_paint(kit, list, type.body, ink, {text_x, mid - body.size / 2.0f}, shown);
  return clicked;
}

std::optional<std::size_t> list_row(const controls::Kit& kit, const RowSpec& spec,
                                    std::span<const ListEntry> entries) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  const app::theme::Type& type = kit.look.type_ramp;
  const float w = z.pt(std::max(ImGui::GetContentRegionAvail().x, 0.0f));
  const controls::KitFont small = controls::font_of(kit, type.small);
  const controls::KitFont body = controls::font_of(kit, type.body);
  const float label_w = z.pt(controls::text_w(small, spec.label));
  const bool swatch = spec.swatch.has_value();
  const std::string shown =
      floor_row_cut(kit, type.body, spec.value, z.px(value_room(w, label_w, swatch)));
  const float value_px = fact_value_w(kit, type.body, shown);

  const std::string label(spec.label);
  const ui::IdScope scope(ui::Id::of("floor row", spec.label));
  const float rule = static_cast<float>(p.stroke_rule);
  const controls::RowSpace row =
      controls::row_space(kit, spec.inline_list ? controls::Sense::Hover : controls::Sense::Click,
                          "row", w, 34.0f + rule);
  const char* popup = "list";
  const bool open = !spec.inline_list && !spec.button && ImGui::IsPopupOpen(popup);
  ui::note(ui::Role::Button, fmt::format("{}: {}", spec.label, spec.value), open);
  ui::Response r = row.response;
  r.tip(spec.tip);
  if (!spec.inline_list && r.hovered) ui::set_cursor(ui::Cursor::PointingHand);

  ImDrawList& list = *ImGui::GetWindowDrawList();
  const float mid = (row.min.y + row.max.y - z.px(rule)) / 2.0f;
  floor_row_text(list, small, {row.min.x, mid - small.size / 2.0f}, p.muted, spec.label);
  const Rgba value_ink = spec.muted ? p.muted : p.ink;
  if (spec.inline_list) {
    const float left = row.max.x - value_px;
    if (swatch)
      shared::paint_swatch_dot(list, p, {left - z.px(13.0f), mid}, *spec.swatch, z.factor);
    fact_value_paint(kit, list, type.body, value_ink, {left, mid - body.size / 2.0f}, shown);
  } else {
    const float content = (swatch ? 20.0f : 0.0f) + z.pt(value_px) + 40.0f;
    const float box_w = z.px(value_box_w(w, label_w, content));
    const ImVec2 bmin(row.max.x - box_w, mid - z.px(13.0f));
    const ImVec2 bmax(row.max.x, mid + z.px(13.0f));
    const float radius = floor_row_radius(kit);
    const bool lit = r.hovered || open;
    list.AddRectFilled(bmin, bmax, ImGui::GetColorU32(ImGuiCol_FrameBg), radius);
    list.AddRect(bmin, bmax, ui::colour_u32(lit ? p.ink : p.field_border), radius, 0,
                 z.px(p.stroke_control));
    if (controls::keyed(r.id))
      controls::ring(list, bmin, bmax, z.px(p.focus_gap), radius, z.px(p.focus_ring),
                     ui::colour_u32(p.accent));
    const float turn = (open ? -0.5f : 0.5f) * std::numbers::pi_v<float>;
    controls::chevron(list, ui::colour_u32(lit ? p.ink : p.muted), {bmax.x - z.px(16.0f), mid},
                      z.px(10.0f), turn, z);
    float x = bmin.x + z.px(10.0f);
    if (swatch) {
      shared::paint_swatch_dot(list, p, {x + z.px(7.0f), mid}, *spec.swatch, z.factor);
      x += z.px(20.0f);
    }
    fact_value_paint(kit, list, type.body, value_ink, {x, mid - body.size / 2.0f}, shown);
  }
  controls::props_rule(kit, row.min, row.max);

  std::optional<std::size_t> answer;
  if (spec.button) {
    if (!spec.inline_list && r.clicked) answer = 0;
    return answer;
  }
  // `opening`: the list shows from the next frame on, starting at its top or, when it scrolls,
  // with the current choice in the middle of its height.
  const auto draw_entries = [&](bool opening) {
    if (opening) ImGui::SetScrollY(0.0f);
    for (std::size_t k = 0; k < entries.size(); ++k) {
      const ui::IdScope one(ui::Id{"floor entry", k});
      if (entries[k].rule_above) floor_row_separator(kit);
      if (list_entry(kit, entries[k])) answer = k;
      if (opening && entries[k].picked) ImGui::SetScrollHereY(0.5f);
    }
  };
  if (spec.inline_list) {
    draw_entries(false);
    return answer;
  }
  if (r.clicked) ImGui::OpenPopup(popup);
  const float row_w = row.max.x - row.min.x;
  // A row low in a tall panel would hang its list past the window's bottom edge, the entries
  // there out of reach: the list keeps inside the window, as the toolkit's own combo lists do.
  const ImGuiViewport* screen = ImGui::GetMainViewport();
  const float margin = z.px(4.0f);
  const FloorRowPlace place =
      floor_row_place(row.min.y, row.max.y, floor_row_list_h(kit, entries),
                      screen->WorkPos.y + margin, screen->WorkPos.y + screen->WorkSize.y - margin);
  ImGui::SetNextWindowPos({row.min.x, place.top});
  ImGui::SetNextWindowSizeConstraints({row_w, 0.0f}, {row_w, place.most});
  if (ImGui::BeginPopup(popup, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoTitleBar |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove)) {
    const ImVec2 spacing = ImGui::GetStyle().ItemSpacing;
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {spacing.x, floor_row_whole(spacing.y)});
    draw_entries(ImGui::IsWindowAppearing());
    ImGui::PopStyleVar();
    if (answer || ui::take_key(ImGuiKey_Escape)) ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
  }
  return answer;
}

}  // namespace grimsell::shared
