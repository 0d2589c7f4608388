/*
 * Keeps the pointer shape chosen for a frame in the shared layer, stamped with ImGui's frame
 * count. A choice lapses by itself once the count moves on, so nothing has to clear it, and it
 * must be read before the next frame begins.
 */
#include "grimsell/ui/cursor.hpp"

#include "grimsell/ui/layer.hpp"

#include <imgui.h>

namespace grimsell::ui {

void set_cursor(Cursor shape) {
  Layer& l = layer();
  l.cursor = shape;
  l.cursor_frame = ImGui::GetFrameCount();
}

std::optional<Cursor> cursor_set() {
  const Layer& l = layer();
  if (l.cursor_frame != ImGui::GetFrameCount()) return std::nullopt;
  return l.cursor;
}

Cursor shown_cursor() {
  if (const auto set = cursor_set()) return *set;
  switch (ImGui::GetMouseCursor()) {
  case ImGuiMouseCursor_None: return Cursor::Hidden;
  case ImGuiMouseCursor_TextInput: return Cursor::Text;
  case ImGuiMouseCursor_ResizeAll: return Cursor::Move;
  case ImGuiMouseCursor_ResizeNS: return Cursor::ResizeVertical;
  case ImGuiMouseCursor_ResizeEW: return Cursor::ResizeHorizontal;
  case ImGuiMouseCursor_ResizeNESW: return Cursor::ResizeNeSw;
  case ImGuiMouseCursor_ResizeNWSE: return Cursor::ResizeNwSe;
  case ImGuiMouseCursor_Hand: return Cursor::PointingHand;
  case ImGuiMouseCursor_NotAllowed: return Cursor::NotAllowed;
  // Toolkit shapes without a case above, the plain arrow among them, end here.
  default: return Cursor::Default;
  }
}

}  // namespace grimsell::ui
