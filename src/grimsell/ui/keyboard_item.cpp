#include "grimsell/ui/keyboard_item.hpp"

#include <imgui_internal.h>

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
