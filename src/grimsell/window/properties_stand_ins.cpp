// Stand-ins for what the Properties column holds that later work builds: the job panel's small
// pieces (fold line, issue row, rule, the warning card) and the column's inside parts (carpet
// section, the picked thing's properties, the customer row, the By-wall options and job view,
// the cuts of each roll), with showing what an issue points at.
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

bool fold_line(const controls::Kit& kit, std::string_view words, bool folded) {
  const ui::Zoom z = kit.zoom;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float h = std::max(ImGui::GetFontSize(), z.px(20.0f));
  const float w = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const bool clicked = ImGui::InvisibleButton("fold line", {w, h});
  ui::note(ui::Role::Heading, words, !folded);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const float mid = at.y + h / 2.0f;
  controls::chevron(list, ui::colour_u32(kit.palette.muted), {at.x + z.px(6.0f), mid}, z.px(9.0f),
                    folded ? 0.0f : std::numbers::pi_v<float> / 2.0f, z);
  list.AddText({at.x + z.px(16.0f), mid - ImGui::GetFontSize() / 2.0f},
               ui::colour_u32(kit.palette.ink), words.data(), words.data() + words.size());
  return clicked;
}

bool issue_row(const controls::Kit&, std::size_t index, std::string_view title,
               std::optional<std::string_view> second, const char* button, std::string_view name) {
  const ui::IdScope scope(ui::Id{"issue row", index});
  ui::text(title, true);
  if (second) ui::text(*second, true);
  const bool clicked = ImGui::Button(button);
  ui::note(ui::Role::Button, name);
  return clicked;
}

void rule(const controls::Kit& kit) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float w = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const float width = kit.zoom.px(static_cast<float>(kit.palette.stroke_rule));
  ImGui::GetWindowDrawList()->AddLine({at.x, at.y + width / 2.0f}, {at.x + w, at.y + width / 2.0f},
                                      ui::colour_u32(kit.palette.row_border), width);
  ImGui::Dummy({w, width});
}

}  // namespace jobpanel

WarnAsked warn_card(const controls::Kit& kit, std::span<const app::progress::Issue> open,
                    bool flag) {
  WarnAsked asked;
  asked.head = jobpanel::fold_line(kit, fmt::format("Needs a look ({})", open.size()), flag);
  ui::note(ui::Role::Box, "needs-a-look");
  for (std::size_t i = 0; i < open.size(); ++i) {
    const std::string_view title = units::text::trim_end(open[i].text);
    if (jobpanel::issue_row(kit, i, title, std::nullopt, "Show", fmt::format("Show: {}", title)))
      asked.shown = i;
    if (open[i].must_fix) continue;
    const ui::IdScope scope(ui::Id{"issue looked", i});
    if (ImGui::Button("Looked at")) asked.looked = i;
    ui::note(ui::Role::Button, fmt::format("Looked at: {}", title));
  }
  return asked;
}

void Viewer::customer_foot(const app::theme::Palette&) {}
void Viewer::seams_cuts(const app::theme::Palette&, bool) {}

}  // namespace grimsell
