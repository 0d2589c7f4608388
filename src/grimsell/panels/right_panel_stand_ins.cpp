// Stand-ins for what the right panel holds that other work builds: the By-wall card, the
// details of the Seams and Cuts views and the product rows; each draws
// and answers nothing. And the titled row the job view's blocks head with.
#include "grimsell/panels/right_panel_parts.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/properties_parts.hpp"
#include "grimsell/window/viewer.hpp"

#include <imgui.h>

#include <algorithm>

namespace grimsell {

void Viewer::seams_inspector(const app::theme::Palette&) {}
product::RowAsk Viewer::product_section(const controls::Kit&, const job::Product&, std::size_t,
                                        const std::vector<std::pair<std::size_t, std::size_t>>&,
                                        units::Length, const job::settings::Values&,
                                        const std::optional<job::Layout>&) {
  return {};
}

namespace jobpanel {

bool titled(const controls::Kit& kit, std::string_view title, const char* button,
            std::string_view tip) {
  const ui::IdScope scope(ui::Id::of("titled", title));
  const float wide = ImGui::GetContentRegionAvail().x;
  const float start = ImGui::GetCursorPosX();
  const float button_w = ImGui::CalcTextSize(button).x + 2.0f * ImGui::GetStyle().FramePadding.x;
  controls::words(kit, kit.look.type_ramp.strong, kit.palette.ink, title, false);
  ImGui::SameLine(std::max(start + wide - button_w, start));
  const bool clicked = ImGui::Button(button);
  ui::note(ui::Role::Button, button);
  ui::last_item().tip(tip);
  ImGui::Dummy({1.0f, kit.zoom.px(kit.look.space_1)});
  return clicked;
}

}  // namespace jobpanel

}  // namespace grimsell
