/*
 * Lowers the right edge of the current window's work and content rectangles and puts both back on
 * destruction, which must happen while the same window is current.
 */
#include "grimsell/ui/right_edge.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

namespace grimsell::ui {

RightEdge::RightEdge(float right) {
  ImGuiWindow& window = *ImGui::GetCurrentWindow();
  work_ = window.WorkRect.Max.x;
  content_ = window.ContentRegionRect.Max.x;
  window.WorkRect.Max.x = std::min(work_, right);
  window.ContentRegionRect.Max.x = std::min(content_, right);
}

RightEdge::~RightEdge() {
  ImGuiWindow& window = *ImGui::GetCurrentWindow();
  window.WorkRect.Max.x = work_;
  window.ContentRegionRect.Max.x = content_;
}

}  // namespace grimsell::ui
