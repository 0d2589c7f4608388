/*
 * Draws the waste-change mark, the words after it and the Properties row that holds them. Both
 * waste_was(), which draws at the cursor, and waste_row(), which sets the change against the row's
 * right end, measure their widths first and then leave the painting to waste_rows_was(). Painting
 * goes straight to the window's draw list, which takes no layout space, so each reserves its own
 * before it paints. What is painted is also noted with its box, which is how it can be found by
 * its words.
 */
#include "grimsell/views/waste_rows.hpp"

#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/note_at.hpp"
#include "grimsell/ui/row_grid.hpp"
#include "grimsell/views/figure_text.hpp"

#include <imgui.h>

#include <algorithm>

#include <fmt/core.h>

namespace grimsell::jobpanel {

namespace {

// The mark and "was {}" from `x`, centred on `mid` (pixels); their right end.
float waste_rows_was(const controls::Kit& kit, ImDrawList& list, const WasteChange& change, float x,
                     float mid, float gap) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Font& body = kit.look.type_ramp.body;
  // The mark is placed by its centre, so half of its 9 points is added to make its box start at
  // `x`.
  const ui::Rect box = waste_mark(list, kit.palette, change.second, {x + z.px(4.5f), mid}, z);
  // The triangle has no words of its own; this note says in text what its direction and colour
  // show.
  ui::note_at(ui::Role::Text, change.second ? "Less waste" : "More waste", box);
  const std::string was = was_words(change);
  const float at = x + z.px(9.0f) + gap;
  const float w = figure_w(kit, body, was);
  const float h = controls::font_of(kit, body).size;
  paint_figure(kit, list, body, kit.palette.muted, {at, mid - h / 2.0f}, was);
  ui::note_at(ui::Role::Text, was, {{at, mid - h / 2.0f}, {w, h}});
  return at + w;
}

}  // namespace

ui::Rect waste_mark(ImDrawList& list, const app::theme::Palette& palette, bool less, ImVec2 centre,
                    ui::Zoom zoom) {
  const float half = zoom.px(4.5f);
  // The base and the tip sit 0.4 of the box's height from its middle.
  const float reach = zoom.px(3.6f);
  const ImU32 colour = ui::colour_u32(less ? palette.ok_ink : palette.warn_ink);
  const float base = less ? centre.y - reach : centre.y + reach;
  const float tip = less ? centre.y + reach : centre.y - reach;
  list.AddTriangleFilled({centre.x - half, base}, {centre.x + half, base}, {centre.x, tip}, colour);
  // The box is the full 9 by 9 points although the triangle is 7.2 tall, so the mark takes the
  // same place whichever way it points.
  return ui::Rect{{centre.x - half, centre.y - half}, {2.0f * half, 2.0f * half}};
}

std::string was_words(const WasteChange& change) { return fmt::format("was {}", change.first); }

void waste_was(const controls::Kit& kit, const WasteChange& change, float gap) {
  const ui::Zoom z = kit.zoom;
  const float h = controls::font_of(kit, kit.look.type_ramp.body).size;
  // Read before the Dummy below, which moves the cursor on.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float w =
      z.px(9.0f) + z.px(gap) + figure_w(kit, kit.look.type_ramp.body, was_words(change));
  ImGui::Dummy({w, h});
  waste_rows_was(kit, *ImGui::GetWindowDrawList(), change, at.x, at.y + h / 2.0f, z.px(gap));
}

void waste_row(const controls::Kit& kit, std::string_view waste,
               const std::optional<WasteChange>& change, std::string_view tip) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Type& type = kit.look.type_ramp;
  // ImGui gives pixels while the row is asked for in points, hence the conversion; a negative
  // width counts as 0.
  const float width = z.pt(std::max(ImGui::GetContentRegionAvail().x, 0.0f));
  const controls::RowSpace row =
      controls::row_space(kit, controls::Sense::Hover, "waste row", width, 34.0f);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const float mid = (row.min.y + row.max.y) / 2.0f;

  const controls::KitFont small = controls::font_of(kit, type.small);
  list.AddText(small.font, small.size, {row.min.x, mid - small.size / 2.0f},
               ui::colour_u32(kit.palette.muted), "Waste");
  // The row is noted by its label, so its tip is found on it.
  ui::note(ui::Role::Text, "Waste");

  const float space_1 = z.px(kit.look.space_1);
  const float text_w = figure_w(kit, type.body, waste);
  // Two gaps: one between the waste and the mark, one between the mark and its words. This sum
  // must match what waste_rows_was() advances by, or the row no longer ends at its right edge.
  const float change_w =
      change ? figure_w(kit, type.body, was_words(*change)) + z.px(9.0f) + 2.0f * space_1 : 0.0f;
  // When the texts are wider than the row they start at its left edge and run over at the right.
  const float x = row.min.x + std::max(row.max.x - row.min.x - text_w - change_w, 0.0f);
  const float h = controls::font_of(kit, type.body).size;
  paint_figure(kit, list, type.body, kit.palette.ink, {x, mid - h / 2.0f}, waste);
  ui::note_at(ui::Role::Text, waste, {{x, mid - h / 2.0f}, {text_w, h}});
  if (change) waste_rows_was(kit, list, *change, x + text_w + space_1, mid, space_1);

  controls::props_rule(kit, row.min, row.max);
  row.response.tip(tip);
}

}  // namespace grimsell::jobpanel
