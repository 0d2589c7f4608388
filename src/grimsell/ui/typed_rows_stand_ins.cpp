// Stand-in for the Properties fact row, until the panels that own it land: the label at the
// left in `small` and `muted`, the value at the right in `ink`, on the row grid with its rule.
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/row_grid.hpp"
#include "grimsell/ui/typed_rows.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>

namespace grimsell {

// Returns the response of the whole row, so a tip the caller adds belongs to the row and not to
// the value's words.
ui::Response fact_row(const controls::Kit& kit, std::string_view label, std::string_view value) {
  const ui::Zoom z = kit.zoom;
  const float width = z.pt(std::max(ImGui::GetContentRegionAvail().x, 0.0f));
  // The control's height plus 8 points of air and the rule's thickness, all in points.
  const float high = std::max(kit.look.control_h_sm, z.pt(ImGui::GetFrameHeight())) + 8.0f +
                     kit.palette.stroke_rule;
  const controls::RowSpace row =
      controls::row_space(kit, controls::Sense::Hover, label, width, high);
  ui::note(ui::Role::Text, label);
  ImFont* font = ImGui::GetFont();
  float size = ImGui::GetFontSize();
  // With no fonts installed or none baked, the toolkit's current font and size stand in, so the
  // row still draws.
  if (kit.installed != nullptr && !kit.installed->fonts.baked.empty()) {
    const app::theme::Font& small = kit.look.type_ramp.small;
    font = kit.installed->fonts.nearest(small.family, small.size).font;
    size = z.px(small.size);
  }
  ImDrawList& list = *ImGui::GetWindowDrawList();
  // The rule's thickness is left out of the height, so the words are centred in the space above
  // it.
  const float mid = (row.min.y + row.max.y - z.px(kit.palette.stroke_rule)) / 2.0f;
  const ImVec2 label_size =
      font->CalcTextSizeA(size, FLT_MAX, 0.0f, label.data(), label.data() + label.size());
  list.AddText(font, size, {row.min.x, mid - label_size.y / 2.0f},
               ui::colour_u32(kit.palette.muted), label.data(), label.data() + label.size());
  const ImVec2 value_size =
      font->CalcTextSizeA(size, FLT_MAX, 0.0f, value.data(), value.data() + value.size());
  // Starts the value its own width back from the right edge, so its last letter ends there.
  const ImVec2 value_at(row.max.x - value_size.x, mid - value_size.y / 2.0f);
  list.AddText(font, size, value_at, ui::colour_u32(kit.palette.ink), value.data(),
               value.data() + value.size());
  controls::props_rule(kit, row.min, row.max);
  const ui::Response answer = row.response;
  // Gives the value a rectangle of its own to be noted with; id 0 keeps it from competing with the
  // row for the pointer.
  ImGui::ItemAdd(ImRect(value_at, {value_at.x + value_size.x, value_at.y + value_size.y}), 0);
  ui::note(ui::Role::Text, value);
  return answer;
}

}  // namespace grimsell
