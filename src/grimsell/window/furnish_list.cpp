// The furniture list: shown beside a Furniture tool click while the request waits, it adds the
// starter piece chosen at the clicked point as one step and picks it.
#include "grimsell/panels/furnish_rules.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/viewer.hpp"
#include "job/furniture.hpp"
#include "plan/edit/editor.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <utility>

namespace grimsell {

namespace {

constexpr float furnish_list_w = 210.0f;        // points
constexpr float furnish_list_taken_h = 296.0f;  // points, for placing it only
constexpr float furnish_list_inside = 8.0f;     // points kept from the area's edges

}  // namespace

ui::Vec window::list_corner(ui::Vec at, const ui::Rect& area) {
  // The far bounds first, then the near ones: in an area too small for the list it starts 8
  // points in from the left and the top and runs over the far edges.
  const auto along = [](float v, float start, float size, float list) {
    v = std::min(v, start + size - list - furnish_list_inside);
    return std::max(v, start + furnish_list_inside);
  };
  return {along(at.x, area.min.x, area.size.x, furnish_list_w),
          along(at.y, area.min.y, area.size.y, furnish_list_taken_h)};
}

// The list's content: its title, a button a starter piece ("Other" for the general piece), a
// rule and Cancel. The starters' words are our constants, so they serve as the buttons' labels.
std::optional<window::ListAnswer> Viewer::furnish_list(const app::theme::Palette& palette, float,
                                                       const app::theme::Look& look,
                                                       ui::Zoom zoom) {
  const controls::Kit kit{look, palette, zoom, installed};
  // The rows are spaced by hand: 4 points under the title and over the rule, none between.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(ImGui::GetStyle().ItemSpacing.x, 0.0f));
  ImGui::PushFont(controls::font_of(kit, look.type_ramp.strong).font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(palette.ink));
  ui::text("Add furniture", false);
  ImGui::PopFont();
  ImGui::Dummy(ImVec2(0.0f, zoom.px(4.0f)));
  std::optional<window::ListAnswer> answer;
  const ImVec2 size(-FLT_MIN, zoom.px(28.0f));
  for (std::size_t i = 0; i < job::furniture::starters.size(); ++i) {
    const std::string words = job::furniture::starter_words(job::furniture::starters[i]);
    ImGui::PushID(static_cast<int>(i));
    if (ImGui::Button(words.c_str(), size)) answer = window::ListAnswer{i};
    ImGui::PopID();
    ui::note(ui::Role::Button, words);
    hover::tip(i + 1 < job::furniture::starters.size()
                   ? "Put this size in; drag a corner or type to change it"
                   : "A piece to name and size yourself: 3'0 x 3'0 to start");
  }
  ImGui::PopStyleColor();
  ImGui::Dummy(ImVec2(0.0f, zoom.px(4.0f)));
  const float rule = zoom.px(static_cast<float>(palette.stroke_rule));
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float across = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  ImGui::GetWindowDrawList()->AddLine({at.x, at.y + rule / 2.0f},
                                      {at.x + across, at.y + rule / 2.0f},
                                      ui::colour_u32(palette.row_border), rule);
  ImGui::Dummy(ImVec2(across, rule));
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(palette.muted));
  if (ImGui::Button("Cancel", size)) answer = window::ListAnswer{};
  ImGui::PopStyleColor();
  ui::note(ui::Role::Button, "Cancel");
  hover::tip_key("Put nothing in", "Esc");
  ImGui::PopStyleVar();
  return answer;
}

void Viewer::furnish_ui(const app::theme::Palette& palette, ui::Zoom zoom) {
  if (!furnish_at || !pane_rect) return;
  const ui::Rect area{{zoom.pt(pane_rect->min.x), zoom.pt(pane_rect->min.y)},
                      {zoom.pt(pane_rect->size.x), zoom.pt(pane_rect->size.y)}};
  const ui::Vec corner =
      window::list_corner({zoom.pt(furnish_at->screen.x), zoom.pt(furnish_at->screen.y)}, area);
  const float stroke = static_cast<float>(palette.stroke_rule);
  const float margin = std::clamp(8.0f - std::max(stroke - 1.0f, 0.0f), 0.0f, 8.0f);
  ImGui::SetNextWindowPos(ImVec2(zoom.px(corner.x), zoom.px(corner.y)), ImGuiCond_Always);
  ImGui::SetNextWindowSizeConstraints(ImVec2(zoom.px(furnish_list_w), 0.0f),
                                      ImVec2(zoom.px(furnish_list_w), FLT_MAX));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(zoom.px(margin), zoom.px(margin)));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, zoom.px(stroke));
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ui::colour(palette.panel));
  ImGui::PushStyleColor(ImGuiCol_Border, ui::colour(palette.border));
  ImGui::Begin("furnish list", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize |
                   ImGuiWindowFlags_NoNav);
  const std::optional<window::ListAnswer> answer =
      furnish_list(palette, furnish_list_w, look, zoom);
  ImGui::End();
  ImGui::PopStyleColor(2);
  ImGui::PopStyleVar(2);
  if (!answer) return;

  const FurnishAt asked = *std::exchange(furnish_at, std::nullopt);
  pane_repaint = true;
  if (!answer->kind || *answer->kind >= job::furniture::starters.size() || !editor) return;
  const job::furniture::Starter& piece = job::furniture::starters[*answer->kind];
  const auto added = editor->add_furniture(asked.room.first, asked.room.second, asked.at,
                                           piece.name, piece.width, piece.depth);
  if (!added) {
    message = furnish::furniture_refusal(added.error());
    return;
  }
  selection.clear();
  door_pick.reset();
  window_pick.reset();
  furniture_pick = *added;
}

}  // namespace grimsell
