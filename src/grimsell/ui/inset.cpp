#include "grimsell/ui/inset.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

namespace grimsell::ui {

Inset::Inset(float left, float right) {
  ImGuiWindow& window = *ImGui::GetCurrentWindow();
  work_right_ = window.WorkRect.Max.x;
  content_right_ = window.ContentRegionRect.Max.x;
  indent_ = std::max(left, 0.0f);
  // Never past the left edge: a window narrower than its margins keeps a column of no width.
  const float x = ImGui::GetCursorScreenPos().x + indent_;
  const float right_edge = std::max(x, work_right_ - std::max(right, 0.0f));
  window.WorkRect.Max.x = right_edge;
  window.ContentRegionRect.Max.x = std::max(x, content_right_ - std::max(right, 0.0f));
  // The toolkit reads an indent of 0 as its default step: a column with no left margin stays put.
  if (indent_ > 0.0f) ImGui::Indent(indent_);
}

Inset::~Inset() {
  if (indent_ > 0.0f) ImGui::Unindent(indent_);
  ImGuiWindow& window = *ImGui::GetCurrentWindow();
  window.WorkRect.Max.x = work_right_;
  window.ContentRegionRect.Max.x = content_right_;
}

}  // namespace grimsell::ui
