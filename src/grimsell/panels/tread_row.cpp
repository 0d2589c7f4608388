/*
 * Draws a stairs room's thickness field and turns a committed value into a request that names the
 * room. The row is opened, the field drawn into its place and the row closed; the mark for an
 * empty field and the reminder come after, from what the field reported. Nothing is kept here
 * between frames.
 */
#include "grimsell/panels/note_rows.hpp"

#include "grimsell/panels/parsers.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/typed_rows.hpp"

#include <imgui.h>

#include <cfloat>
#include <string>

namespace grimsell::noted {

std::optional<NoteAsk> tread_row(const controls::Kit& kit, std::string_view room,
                                 std::optional<std::string_view> current, bool needed) {
  constexpr std::string_view label = "Tread thickness";
  // A missing thickness and an empty one are shown alike from here on.
  const std::string_view shown = current.value_or(std::string_view{});
  const field::FieldId id = field::FieldId::of("tread-thickness", room, label);
  // The Properties grid's typed row: the label slot at the left, the field hugging the right
  // edge, 0.45 of the width within 110 to 180.
  const controls::detail::RowPlace place =
      controls::detail::row_open(kit, controls::detail::RowKind::Grid, id, label, label);
  auto out = field::value_field(kit, id, shown, place.field, openings::thickness);
  const bool focused = field::has_keyboard(id);
  controls::detail::row_close(kit, place, {}, shown, {}, out.widget, out.why);
  out.widget.tip(
      "How thick the stair treads are: 3/4, 1 1/16, 19mm. Hardwood and vinyl stairs need it");
  if (shown.empty() && !out.why && !focused) {
    // Painted over the field's fill, hugging its right edge: a click into the field takes it away.
    constexpr std::string_view empty = "NOT MEASURED";
    const controls::KitFont small = controls::font_of(kit, kit.look.type_ramp.small);
    const ImVec2 size = small.font->CalcTextSizeA(small.size, FLT_MAX, 0.0f, empty.data(),
                                                  empty.data() + empty.size());
    const ui::Rect& r = out.widget.rect;
    // The text ends 12 points short of the field's right edge. At zoom 1, a field at x 200 that is
    // 110 wide, with a mark 80 wide, starts it at 200 + 110 - 12 - 80 = 218.
    ImGui::GetWindowDrawList()->AddText(
        small.font, small.size,
        {r.min.x + r.size.x - kit.zoom.px(12.0f) - size.x, r.min.y + (r.size.y - size.y) / 2.0f},
        ui::colour_u32(needed ? kit.palette.warn_ink : kit.palette.muted), empty.data(),
        empty.data() + empty.size());
  }
  // Unlike the mark, this reminder stays while the field has the keyboard.
  if (!out.why && shown.empty() && needed) {
    const controls::KitFont small = controls::font_of(kit, kit.look.type_ramp.small);
    ImGui::PushFont(small.font);
    ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(kit.palette.warn_ink));
    ui::text("Hardwood and vinyl stairs need it.", true);
    ImGui::PopStyleColor();
    ImGui::PopFont();
  }
  if (!out.value) return std::nullopt;
  return NoteAsk{NoteAsk::Tread{std::string(room), std::move(*out.value)}};
}

}  // namespace grimsell::noted
