// Stand-in until the value fields' controls land: the primary button is the toolkit's button in
// the accent colours, the chevron a plain triangle.
#include "grimsell/ui/controls.hpp"

#include "grimsell/ui/look.hpp"
#include "grimsell/ui/widgets.hpp"

#include <cmath>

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

void chevron(ImDrawList& list, app::theme::Rgba colour, ImVec2 centre, float size, float angle) {
  const float c = std::cos(angle), s = std::sin(angle), h = size / 2.0f;
  const auto at = [&](float x, float y) {
    return ImVec2(centre.x + x * c - y * s, centre.y + x * s + y * c);
  };
  list.AddTriangleFilled(at(h * 0.5f, 0.0f), at(-h * 0.5f, -h), at(-h * 0.5f, h),
                         ui::colour_u32(colour));
}

}  // namespace grimsell::controls
