/*
 * Copies ImGui's input state for the current frame into a plain Snapshot, so it must be called
 * after ImGui has begun that frame.
 */
#include "grimsell/canvas/input.hpp"

#include "grimsell/ui/events.hpp"

#include <imgui.h>

namespace grimsell {

Snapshot snapshot(bool sizing, Tool tool, bool typing_length) {
  const ImGuiIO& io = ImGui::GetIO();
  Snapshot s;
  // ImGui marks an absent mouse with an invalid position, which must not pass for a real point.
  if (ImGui::IsMousePosValid(&io.MousePos)) s.pointer = ui::Vec{io.MousePos.x, io.MousePos.y};
  s.moved = {io.MouseDelta.x, io.MouseDelta.y};
  s.primary_pressed = io.MouseClicked[ImGuiMouseButton_Left];
  s.primary_down = io.MouseDown[ImGuiMouseButton_Left];
  s.middle_pressed = io.MouseClicked[ImGuiMouseButton_Middle];
  s.middle_down = io.MouseDown[ImGuiMouseButton_Middle];
  s.alt = io.KeyAlt;
  s.ctrl = io.KeyCtrl;
  s.shift = io.KeyShift;
  s.super = io.KeySuper;
  s.command = io.KeyCtrl;
  const int space = static_cast<int>(ui::Key::Space);
  // The bound is tested before indexing; a key number past the array counts as not held.
  const bool space_down = space < static_cast<int>(IM_ARRAYSIZE(io.KeysDown)) && io.KeysDown[space];
  s.space_pan = space_down && !sizing && tool != Tool::ByWall && !typing_length;
  return s;
}

}  // namespace grimsell
