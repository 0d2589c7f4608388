// Stand-ins until the value fields' controls land: the primary button is the toolkit's button in
// the accent colours, and a tip shows at once with the toolkit's tooltip.
#include "grimsell/ui/controls.hpp"

#include "grimsell/ui/look.hpp"
#include "grimsell/ui/widgets.hpp"

#include <string>

#include <fmt/core.h>

namespace grimsell::controls {

bool primary(const char* label, bool enabled, const app::theme::Palette& p, ImVec2 size) {
  ImGui::PushStyleColor(ImGuiCol_Button, ui::colour(p.accent));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ui::colour(p.accent_hover));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, ui::colour(p.accent_pressed));
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(p.on_accent));
  ImGui::BeginDisabled(!enabled);
  const bool clicked = ImGui::Button(label, size);
  ImGui::EndDisabled();
  ImGui::PopStyleColor(4);
  ui::note(label);
  return clicked;
}

}  // namespace grimsell::controls

namespace grimsell::hover {

void tip(std::string_view text) {
  if (recorder != nullptr) {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 size = ImGui::GetItemRectSize();
    recorder->push_back({std::string(text), ui::Rect{{min.x, min.y}, {size.x, size.y}}});
  }
  if (!ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) return;
  const std::string shown(text);
  ImGui::SetTooltip("%s", shown.c_str());
}

void tip_key(std::string_view text, std::string_view key) {
  tip(fmt::format("{} ({})", text, key));
}

}  // namespace grimsell::hover
