/*
 * Wraps Dear ImGui calls so that button and text append their label and screen rectangle to
 * recorder while one is set. note reads ImGui's last item, so it has to follow the draw call
 * directly.
 */
#include "grimsell/widgets.hpp"

#include <imgui.h>

namespace grimsell::ui {

void note(std::string_view label) {
  if (recorder == nullptr) return;
  const ImVec2 min = ImGui::GetItemRectMin();
  const ImVec2 size = ImGui::GetItemRectSize();
  recorder->push_back({std::string(label), Rect{{min.x, min.y}, {size.x, size.y}}});
}

void begin_screen(const char* name) {
  const ImGuiViewport* viewport = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(viewport->WorkPos);
  ImGui::SetNextWindowSize(viewport->WorkSize);
  constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                     ImGuiWindowFlags_NoSavedSettings |
                                     ImGuiWindowFlags_NoBringToFrontOnFocus;
  // The window is still open on return: the caller owes the matching ImGui::End, whatever Begin
  // returned.
  ImGui::Begin(name, nullptr, flags);
}

bool button(const char* label) {
  const bool clicked = ImGui::Button(label);
  note(label);
  return clicked;
}

void text(std::string_view words, bool wrap) {
  // Never a format string: the words are the user's or the program's, drawn as they are.
  if (wrap) ImGui::PushTextWrapPos(0.0f);
  // Both ends are passed, so a view without a closing zero draws correctly.
  ImGui::TextUnformatted(words.data(), words.data() + words.size());
  if (wrap) ImGui::PopTextWrapPos();
  note(words);
}

}  // namespace grimsell::ui
