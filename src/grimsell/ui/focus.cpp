#include "grimsell/ui/focus.hpp"

#include <imgui.h>
#include <imgui_internal.h>

namespace grimsell::ui {

bool typing() { return ImGui::GetIO().WantTextInput; }

bool focused() { return typing() || ImGui::IsAnyItemActive(); }

void release_focus() { ImGui::ClearActiveID(); }

}  // namespace grimsell::ui
