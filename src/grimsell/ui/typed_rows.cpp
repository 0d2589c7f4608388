/*
 * Lays out a labelled row around a field that is drawn between two calls. `row_open` takes the
 * room left, draws the label and leaves the cursor on the field's box; the caller draws the field
 * there; `row_close` then paints over it and sets the cursor past the row. The `RowPlace` from the
 * first call carries the row's corner and height to the second, so both belong to the same row in
 * the same frame. Widths and heights are reckoned in points and turned into pixels by the kit's
 * zoom where the toolkit is called.
 */
#include "grimsell/ui/typed_rows.hpp"

#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/row_grid.hpp"
#include "grimsell/ui/wrap.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>

namespace grimsell::controls {

namespace {

// The toolkit's standard height of a control, in points.
float typed_rows_control_h(const controls::Kit& kit) {
  // The toolkit answers in pixels; in points the height can be compared with the fixed row
  // heights.
  return kit.zoom.pt(ImGui::GetFrameHeight());
}

// An id of the row's own under the field's key: the key's bytes hashed, never read as a label.
ImGuiID typed_rows_id(const field::FieldId& id, std::string_view part) {
  // The part's hash seeds the key's, so one field key gives a different id for each part of its
  // row.
  const ImGuiID seed = ImHashData(part.data(), part.size(), 0);
  return ImHashData(id.key.data(), id.key.size(), seed);
}

// Moves the layout down by `points`, rounded to 1/32 point.
void typed_rows_down(const controls::Kit& kit, float points) {
  // Rounded in points before scaling, so the step is the same number of points at every zoom.
  const float moved = kit.zoom.px(controls::to_32nds(points));
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::SetCursorScreenPos({at.x, at.y + moved});
}

// Words painted where nothing is hit-tested, noted so that a test can read them.
void typed_rows_paint(const controls::KitFont& f, ImVec2 at, ImVec2 size, app::theme::Rgba colour,
                      std::string_view words, float wrap) {
  ui::add_wrapped(*ImGui::GetWindowDrawList(), *f.font, f.size, at, ui::colour_u32(colour), words,
                  wrap);
  // Id 0 registers a rectangle that takes no clicks and reserves no room, and makes it the
  // toolkit's last item before the note.
  ImGui::ItemAdd(ImRect(at, {at.x + size.x, at.y + size.y}), 0);
  ui::note(ui::Role::Text, words);
}

}  // namespace

// At 300 points with a gap of 8 the field gets 165 and the label 127. At 100 the minimums win over
// the panel's width: 120 for the field, 40 for the label.
RowWidths said_widths(float available, float gap) {
  const float field = std::clamp(available * 0.55f, 120.0f, 220.0f);
  return {std::max(available - field - gap, 40.0f), field};
}

// At 300 points with a gap of 8 the field gets 135 and the label 157; at 200 its share of 90 is
// raised to 110, leaving 82.
RowWidths grid_widths(float available, float gap) {
  const float field = std::clamp(available * 0.45f, 110.0f, 180.0f);
  return {std::max(available - field - gap, 40.0f), field};
}

std::string locked_tip(std::string_view room) {
  std::string tip(room);
  tip += " is locked: pick the room and press L to unlock it.";
  return tip;
}

namespace detail {

RowPlace row_open(const controls::Kit& kit, RowKind kind, const field::FieldId& id,
                  std::string_view label, std::string_view name) {
  const ui::Zoom z = kit.zoom;
  const bool grid = kind == RowKind::Grid;
  // The room left can be negative in a narrow or scrolled area; as 0 it gives the minimum widths.
  const float avail = std::max(ImGui::GetContentRegionAvail().x, 0.0f);
  const float gap = z.pt(ImGui::GetStyle().ItemSpacing.x);
  const RowWidths widths = grid ? grid_widths(z.pt(avail), gap) : said_widths(z.pt(avail), gap);
  const float label_h = grid ? 28.0f : 32.0f, field_h = grid ? 26.0f : 32.0f;
  // Must come before the cursor is read below, or the place would keep the position from before
  // the pull-up. For a control height up to 28 points the move is (28 - 26) / 2 = 1 point, and
  // that only right after a row.
  if (grid) controls::field_under_rule(kit, std::max(typed_rows_control_h(kit), 28.0f), 26.0f);

  RowPlace place;
  place.kind = kind;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  place.x = at.x;
  place.y = at.y;
  place.width = avail;
  // The tallest of the three sets the row's height; the label's box and the field are each centred
  // in it.
  place.high = z.px(std::max({typed_rows_control_h(kit), label_h, field_h}));
  place.field = field::Size{widths.field, field_h, grid};

  // The label's box senses hovering only; its words wrap in it, centred on its middle.
  const ImVec2 box_min(at.x, at.y + (place.high - z.px(label_h)) / 2.0f);
  const ImRect box(box_min, {box_min.x + z.px(widths.label), box_min.y + z.px(label_h)});
  // Added without reserving room: `row_close` reserves the whole row once, so the label must not
  // move the layout as well.
  ImGui::ItemAdd(box, typed_rows_id(id, "row label"));
  ui::note(ui::Role::Text, name);
  if (!label.empty()) {
    const controls::KitFont f = controls::font_of(kit, kit.look.type_ramp.small);
    const float wrap = box.GetWidth();
    const ImVec2 size = ui::wrapped_size(*f.font, f.size, label, wrap);
    // Centred by the wrapped height, so a label taller than its box spills equally above and
    // below.
    ui::add_wrapped(*ImGui::GetWindowDrawList(), *f.font, f.size,
                    {box.Min.x, (box.Min.y + box.Max.y - size.y) / 2.0f},
                    ui::colour_u32(kit.palette.muted), label, wrap);
  }
  ImGui::SetCursorScreenPos(
      {at.x + z.px(widths.label + gap), at.y + (place.high - z.px(field_h)) / 2.0f});
  return place;
}

void row_close(const controls::Kit& kit, const RowPlace& place, std::string_view empty,
               std::string_view shown, std::string_view tip, const ui::Response& field,
               const std::optional<std::string>& why) {
  const ui::Zoom z = kit.zoom;
  // Painted after the field, over its fill, while nothing is stored, typed or refused: a click
  // into the field takes them away at once.
  if (shown.empty() && !empty.empty() && ImGui::GetActiveID() != field.id && !why) {
    const controls::KitFont f = controls::font_of(kit, kit.look.type_ramp.small);
    // Measured on one line, with no wrapping: the grid kind needs the full width to find where
    // right-aligned words start.
    const ImVec2 size =
        f.font->CalcTextSizeA(f.size, FLT_MAX, 0.0f, empty.data(), empty.data() + empty.size());
    const float mid = field.rect.min.y + field.rect.size.y / 2.0f;
    const float inset = z.px(12.0f);
    // Both kinds keep 12 points inside the field. In a grid field ending at 200 the words end at
    // 188.
    const float left = place.kind == RowKind::Grid
                           ? field.rect.min.x + field.rect.size.x - inset - size.x
                           : field.rect.min.x + inset;
    typed_rows_paint(f, {left, mid - size.y / 2.0f}, size, kit.palette.muted, empty, 0.0f);
  }
  // Given through the field's own response, because the painted words may have become the
  // toolkit's last item.
  if (!tip.empty()) field.tip(tip);
  // Drawing the field moved the cursor. Going back to the row's corner and reserving its full size
  // advances the layout by exactly one row, whatever the field's own height.
  ImGui::SetCursorScreenPos({place.x, place.y});
  ImGui::ItemSize({place.width, place.high});
  // Drawn after the row's room is reserved, which puts the sentence under the row.
  if (why) field::why_line(kit, kit.look.type_ramp.small, *why);
}

}  // namespace detail

void group_header(const controls::Kit& kit, std::string_view text) {
  const ui::Zoom z = kit.zoom;
  typed_rows_down(kit, kit.look.space_2);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 size(std::max(ImGui::GetContentRegionAvail().x, 0.0f), z.px(28.0f));
  const ImRect box(at, {at.x + size.x, at.y + size.y});
  ImGui::ItemSize(size);
  // Hashed from the raw bytes under a seed of its own, so marks the toolkit reads in labels have
  // no effect here.
  const ImGuiID id = ImHashData(text.data(), text.size(), ImHashStr("group header"));
  ImGui::ItemAdd(box, id);
  ui::note(ui::Role::Text, text);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  list.AddRectFilled(box.Min, box.Max, ui::colour_u32(kit.palette.subtle), 0.0f);
  const controls::KitFont f = controls::font_of(kit, kit.look.type_ramp.strong);
  const float high =
      f.font->CalcTextSizeA(f.size, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).y;
  list.AddText(f.font, f.size, {box.Min.x + z.px(8.0f), (box.Min.y + box.Max.y - high) / 2.0f},
               ui::colour_u32(kit.palette.ink), text.data(), text.data() + text.size());
  // Comes on top of the item spacing that reserving the band already added.
  typed_rows_down(kit, kit.look.space_1);
}

}  // namespace grimsell::controls
