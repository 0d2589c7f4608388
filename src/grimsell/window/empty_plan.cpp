#include "grimsell/window/empty_plan.hpp"

#include <imgui.h>

#include <algorithm>

namespace grimsell::empty_plan {

controls::EmptyClicks card(const controls::Kit& kit, const ui::Rect& pane) {
  const ui::Zoom z = kit.zoom;
  const ImVec2 size{std::min(pane.size.x, z.px(380.0f)), z.px(220.0f)};
  const ImVec2 centre{pane.min.x + pane.size.x / 2.0f, pane.min.y + pane.size.y / 2.0f};
  ImGui::SetCursorScreenPos({centre.x - size.x / 2.0f, centre.y - size.y / 2.0f});
  controls::EmptyClicks clicks;
  if (ImGui::BeginChild("empty plan", {std::max(size.x, 1.0f), size.y}, false,
                        ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar |
                            ImGuiWindowFlags_NoScrollWithMouse)) {
    const controls::EmptyState words{
        controls::room_drawing, "No rooms yet",
        "Box (N): drag out a room's rectangle, or type its size.",
        controls::EmptyAction{"Draw a box",
                              "Draw a room as a box: drag out its rectangle, or type its size (N)"},
        controls::EmptyAction{"Draw by wall",
                              "Draw a room wall by wall: click each corner or type each wall (W)"}};
    clicks = controls::empty_state_in(kit, words, 64.0f, 360.0f);
  }
  ImGui::EndChild();
  return clicks;
}

}  // namespace grimsell::empty_plan
