#include "grimsell/ui/keyboard_item.hpp"

#include <imgui_internal.h>

#include <string_view>

namespace grimsell::ui {

std::uint32_t keyboard_item() { return GImGui->NavId; }

void give_keyboard(std::uint32_t id) {
  if (id == 0) return;
  ImGui::SetFocusID(id, ImGui::GetCurrentWindow());
  GImGui->NavDisableHighlight = false;
}

int frame_number() { return ImGui::GetFrameCount(); }

std::uint32_t active_item() { return ImGui::GetActiveID(); }

}  // namespace grimsell::ui

namespace grimsell::ui {

bool typing_in(const char* window) {
  const ImGuiContext& g = *GImGui;
  if (g.ActiveId == 0 || g.ActiveIdWindow == nullptr || !g.IO.WantTextInput) return false;
  const ImGuiWindow* root = g.ActiveIdWindow->RootWindow;
  return root != nullptr && std::string_view(root->Name) == window;
}

}  // namespace grimsell::ui
