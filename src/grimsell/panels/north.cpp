// The north dialog: a dial whose needle follows the pointer, the degrees typed in a row, the
// north in words, and the buttons that put it on the job, take the compass off or leave it as it
// was. The working north lives in the job window between frames, never in the job, until "Set
// north" or "No compass" makes it one undo step.
#include "grimsell/panels/north.hpp"

#include "grimsell/canvas/compass.hpp"
#include "grimsell/panels/north_rules.hpp"
#include "grimsell/panels/parsers.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/keys.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/typed_rows.hpp"
#include "grimsell/ui/value_field.hpp"
#include "grimsell/ui/widgets.hpp"

#include <imgui.h>

#include <array>
#include <string>

namespace grimsell {

namespace {

constexpr const char* north_dial_id = "north-dial";

field::FieldId north_degrees_field() { return field::FieldId::of("north-degrees", ""); }

enum class NorthOutcome : unsigned char { None, Set, Remove, Close };

}  // namespace

namespace openings {

std::optional<NorthAsk> north_dialog(const controls::Kit& kit, std::optional<job::North>& open) {
  if (!open) return std::nullopt;
  const app::theme::Look& look = kit.look;
  const app::theme::Palette& palette = kit.palette;
  const ui::Zoom zoom = kit.zoom;
  const float rule = static_cast<float>(palette.stroke_rule);
  ImGui::PushStyleColor(ImGuiCol_PopupBg, ui::colour(palette.panel));
  ImGui::PushStyleColor(ImGuiCol_Border, ui::colour(palette.border));
  ImGui::PushStyleVar(ImGuiStyleVar_PopupBorderSize, zoom.px(rule));
  ImGui::PushStyleVar(ImGuiStyleVar_PopupRounding, zoom.px(ui::corner(look.radius_md)));
  const bool shown = ui::begin_box("set-north", {340.0f, ui::frame_margin(palette)}, zoom);
  ImGui::PopStyleVar(2);
  ImGui::PopStyleColor(2);
  if (!shown) return std::nullopt;

  job::North working = *open;
  const float width = zoom.px(340.0f);
  controls::words(kit, look.type_ramp.title, palette.ink, "Which way is north?", false);
  controls::words(kit, look.type_ramp.small, palette.muted,
                  "Drag the needle so N points the way north is on the house, or type the degrees.",
                  true);

  // The dial: a press or a drag more than 4 points from its centre turns the needle there.
  ImGui::Dummy(ImVec2(0.0f, zoom.px(ui::gap(look.space_2))));
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 size(width, zoom.px(180.0f));
  ImGui::InvisibleButton(north_dial_id, size);
  ui::note(ui::Role::Button, "North dial");
  const ImVec2 centre(at.x + size.x / 2.0f, at.y + size.y / 2.0f);
  if (ImGui::IsItemActive()) {
    const ImVec2 pointer = ImGui::GetIO().MousePos;
    if (const std::optional<job::North> n =
            needle_north(zoom.pt(pointer.x - centre.x), zoom.pt(pointer.y - centre.y)))
      working = *n;
  }
  static const ui::Fonts no_fonts{};
  paint_compass(*ImGui::GetWindowDrawList(), look, palette,
                kit.installed ? kit.installed->fonts : no_fonts, zoom, {centre.x, centre.y},
                zoom.px(68.0f), working);

  ImGui::Dummy(ImVec2(0.0f, zoom.px(ui::gap(look.space_2))));
  // The row's keys are taken before the degrees field is drawn, so Tab from the ringed field goes
  // on to the buttons; while the degrees are typed in, Tab and Enter are the field's.
  static constexpr const char* set_label = "Set north";
  static constexpr const char* cancel_label = "Cancel";
  static constexpr std::array<const char*, 3> row{"No compass", set_label, cancel_label};
  NorthOutcome outcome = NorthOutcome::None;
  if (ui::active_item() == 0 && ui::box_row_keys(row)) outcome = NorthOutcome::Set;
  ImGui::PushItemWidth(width);
  if (const std::optional<job::North> typed = typed_row_said(
          kit, north_degrees_field(),
          {"Degrees, clockwise from up", "Degrees, clockwise from up", "NOT MEASURED"},
          std::to_string(working.degrees),
          "Whole degrees: 20 turns north to the right of up, -20 to the left", degrees))
    working = *typed;
  ImGui::PopItemWidth();
  controls::words(kit, look.type_ramp.body, palette.ink, job::North::words(working), false);

  // The buttons: "No compass" at the left; "Set north" and "Cancel" together at the right.
  ImGui::Dummy(ImVec2(0.0f, zoom.px(ui::gap(look.space_3))));
  const ImGuiStyle& style = ImGui::GetStyle();
  const float left = ImGui::GetCursorPosX();
  const float top = ImGui::GetCursorPosY();
  if (ui::button("No compass")) outcome = NorthOutcome::Remove;
  hover::tip("Take the compass off the plan and the printouts");
  const float cancel_w = ImGui::CalcTextSize(cancel_label).x + 2 * style.FramePadding.x;
  const float set_w = ImGui::CalcTextSize(set_label).x + 2 * style.FramePadding.x;
  ImGui::SetCursorPos(ImVec2(left + width - cancel_w - style.ItemSpacing.x - set_w, top));
  if (controls::primary(set_label, true, palette)) outcome = NorthOutcome::Set;
  hover::tip("Put this north on the job");
  ImGui::SetCursorPos(ImVec2(left + width - cancel_w, top));
  if (ui::button(cancel_label)) outcome = NorthOutcome::Close;
  hover::tip_key("Keep north as it was", ui::shown(ui::key(ui::Key::Escape)));
  if (outcome == NorthOutcome::None && ui::box_dismissed()) outcome = NorthOutcome::Close;

  std::optional<NorthAsk> asked;
  if (outcome == NorthOutcome::Set) asked = NorthAsk{working};
  if (outcome == NorthOutcome::Remove) asked = NorthAsk{std::nullopt};
  const bool close = outcome != NorthOutcome::None;
  ui::end_box(close);
  if (close) {
    open.reset();
    field::forget(north_degrees_field());
  } else {
    open = working;
  }
  return asked;
}

}  // namespace openings

}  // namespace grimsell
