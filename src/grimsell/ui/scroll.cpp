#include "grimsell/ui/scroll.hpp"

#include "grimsell/ui/memory.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <string>

namespace grimsell::ui {

void top_when_new(std::string_view area, std::string_view shows) {
  const std::string key = Memory::key("scroll area shows", area);
  const std::string* was = memory().get<std::string>(key);
  if (was != nullptr && *was == shows) return;
  memory().set(key, std::string(shows));
  // Only across stays: the next area begun takes this before it lays anything out.
  ImGui::SetNextWindowScroll({-1.0f, 0.0f});
}

}  // namespace grimsell::ui
