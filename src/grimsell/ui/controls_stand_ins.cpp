// Stand-in until the value fields' controls land: the primary button is the toolkit's button in
// the accent colours.
#include "grimsell/ui/controls.hpp"

#include "grimsell/ui/look.hpp"
#include "grimsell/ui/widgets.hpp"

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
  ui::note(ui::Role::Button, label);
  return clicked;
}

}  // namespace grimsell::controls
