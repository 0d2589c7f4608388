#include "grimsell/widgets.hpp"

#include <imgui.h>

namespace grimsell::ui {

bool button(const char* label) {
  const bool clicked = ImGui::Button(label);
  if (recorder != nullptr) {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 size = ImGui::GetItemRectSize();
    recorder->push_back({label, Rect{{min.x, min.y}, {size.x, size.y}}});
  }
  return clicked;
}

}  // namespace grimsell::ui
