// Stand-ins until the job window's controls land: the primary button is a stock button in the
// accent colours, and a tip is the toolkit's plain tooltip.
#include "grimsell/controls.hpp"

#include "grimsell/look.hpp"

#include <imgui.h>

#include <fmt/core.h>

namespace grimsell::controls {

bool primary(const char* label, bool enabled, const app::theme::Palette& p) {
  ImGui::PushStyleColor(ImGuiCol_Button, ui::colour(p.accent));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ui::colour(p.accent_hover));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, ui::colour(p.accent_pressed));
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(p.on_accent));
  if (!enabled) ImGui::BeginDisabled();
  const bool clicked = ui::button(label);
  if (!enabled) ImGui::EndDisabled();
  ImGui::PopStyleColor(4);
  return clicked && enabled;
}

}  // namespace grimsell::controls

namespace grimsell::hover {

bool tip(bool clicked, std::string_view text) {
  if (recorder != nullptr) {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 size = ImGui::GetItemRectSize();
    recorder->push_back({std::string(text), ui::Rect{{min.x, min.y}, {size.x, size.y}}});
  }
  if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) {
    ImGui::BeginTooltip();
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::EndTooltip();
  }
  return clicked;
}

bool tip_key(bool clicked, std::string_view text, std::string_view key) {
  return tip(clicked, fmt::format("{} ({})", text, key));
}

}  // namespace grimsell::hover
