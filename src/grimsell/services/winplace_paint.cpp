// The window edge and the resize grip: the toolkit half of window placement.
#include "grimsell/services/winplace.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/widgets.hpp"

#include <imgui.h>

#include <algorithm>

namespace grimsell::winplace {

namespace {

constexpr const char* grip_words = "Drag to resize the window";

}  // namespace

void paint_edge(const ui::Window& window, const app::theme::Palette& palette) {
  if (!ui::framed(window.frame())) return;
  const ImGuiViewport* viewport = ImGui::GetMainViewport();
  const float width = window.zoom().px(static_cast<float>(palette.stroke_window));
  const float half = width / 2.0f;
  const ImVec2 min{viewport->Pos.x + half, viewport->Pos.y + half};
  const ImVec2 max{viewport->Pos.x + viewport->Size.x - half,
                   viewport->Pos.y + viewport->Size.y - half};
  ImGui::GetForegroundDrawList()->AddRect(min, max, ui::colour_u32(palette.border), 0.0f, 0, width);
}

void grip(ui::Window& window, const app::theme::Palette& palette, ui::Rect rect) {
  const ui::Zoom zoom = window.zoom();
  ImGui::PushID("resize grip");
  ImGui::SetCursorScreenPos({rect.min.x, rect.min.y});
  // Only the pointer drags it: the keyboard, which has no way to resize the window here, passes
  // it by.
  const ui::PointerArea area = ui::pointer_area(grip_words, rect.size);
  const bool hovered = area.hovered;
  const bool active = area.held;
  ImGuiStorage* storage = ImGui::GetStateStorage();
  const ImGuiID width_id = ImGui::GetID("start width");
  const ImGuiID height_id = ImGui::GetID("start height");
  if (area.pressed) {
    // The size when the drag began: the drag's offset is added to it, never to a size the
    // window system hasn't applied yet.
    const auto& inner = window.frame().inner;
    storage->SetFloat(width_id, inner ? inner->size.x : 0.0f);
    storage->SetFloat(height_id, inner ? inner->size.y : 0.0f);
  }
  const ImVec2 drag = ImGui::GetMouseDragDelta(ImGuiMouseButton_Left, 0.0f);
  if (active && (drag.x != 0.0f || drag.y != 0.0f)) {
    window.set_inner_size({storage->GetFloat(width_id) + zoom.pt(drag.x),
                           storage->GetFloat(height_id) + zoom.pt(drag.y)});
  }
  const ImU32 ink = ui::colour_u32(hovered || active ? palette.ink : palette.muted);
  const float d = std::min(rect.size.x, rect.size.y) - zoom.px(4.0f);
  const ImVec2 c{rect.min.x + rect.size.x - zoom.px(3.0f),
                 rect.min.y + rect.size.y - zoom.px(3.0f)};
  ImDrawList* draw = ImGui::GetWindowDrawList();
  for (const float k : {d / 3.0f, 2.0f * d / 3.0f, d})
    draw->AddLine({c.x - k, c.y}, {c.x, c.y - k}, ink, zoom.px(1.4f));
  if (hovered || active) ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeNWSE);
  if (hovered && !active) ImGui::SetTooltip("%s", grip_words);
  ImGui::PopID();
}

}  // namespace grimsell::winplace
