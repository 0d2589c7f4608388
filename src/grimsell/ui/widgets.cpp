#include "grimsell/ui/widgets.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <string>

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
  ImGui::Begin(name, nullptr, flags);
}

std::optional<Rect> window_rect(std::string_view name) {
  const ImGuiWindow* window = ImGui::FindWindowByName(std::string(name).c_str());
  if (window == nullptr) return std::nullopt;
  return Rect{{window->Pos.x, window->Pos.y}, {window->Size.x, window->Size.y}};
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
  note(words);
}

}  // namespace grimsell::ui
