#include "grimsell/ui/focus.hpp"

#include <imgui.h>
#include <imgui_internal.h>

namespace grimsell::ui {

// The toolkit says whether a field wanted the keys as of the last frame; a field let go since
// then has given them up already.
bool typing() { return ImGui::GetIO().WantTextInput && ImGui::IsAnyItemActive(); }

bool focused() { return typing() || ImGui::IsAnyItemActive(); }

void release_focus() { ImGui::ClearActiveID(); }

}  // namespace grimsell::ui
