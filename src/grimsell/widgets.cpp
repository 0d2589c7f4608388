#include "grimsell/widgets.hpp"

#include <imgui.h>

namespace grimsell::ui {

void note(std::string label) {
  if (recorder == nullptr) return;
  const ImVec2 min = ImGui::GetItemRectMin();
  const ImVec2 size = ImGui::GetItemRectSize();
  recorder->push_back({std::move(label), Rect{{min.x, min.y}, {size.x, size.y}}});
}

bool button(const char* label) {
  const bool clicked = ImGui::Button(label);
  note(label);
  return clicked;
}

void text(std::string_view words, bool wrap) {
  // Never a format string: the words are the user's or the program's, drawn as they are.
  if (wrap) ImGui::PushTextWrapPos(0.0f);
  ImGui::TextUnformatted(words.data(), words.data() + words.size());
  if (wrap) ImGui::PopTextWrapPos();
  note(std::string(words));
}

}  // namespace grimsell::ui
