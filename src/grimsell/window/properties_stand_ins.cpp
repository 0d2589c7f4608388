// Stand-ins for what the Properties column holds that later work builds: the job panel's small
// pieces (the rule) and the column's inside parts (carpet section, the picked thing's
// properties, the customer row, the By-wall options and job view, the cuts of each roll).
#include "grimsell/window/properties_parts.hpp"
#include "grimsell/window/viewer.hpp"

#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/widgets.hpp"
#include "units/text.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <numbers>
#include <string>

#include <fmt/core.h>

namespace grimsell {

namespace jobpanel {

void rule(const controls::Kit& kit) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float w = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const float width = kit.zoom.px(static_cast<float>(kit.palette.stroke_rule));
  ImGui::GetWindowDrawList()->AddLine({at.x, at.y + width / 2.0f}, {at.x + w, at.y + width / 2.0f},
                                      ui::colour_u32(kit.palette.row_border), width);
  ImGui::Dummy({w, width});
}

}  // namespace jobpanel

void Viewer::carpet_section(const app::theme::Palette&) {}
void Viewer::customer_foot(const app::theme::Palette&) {}
void Viewer::seams_cuts(const app::theme::Palette&, bool) {}

}  // namespace grimsell
