#include "grimsell/ui/keyboard_item.hpp"

#include "grimsell/ui/events.hpp"
#include "grimsell/ui/layer.hpp"

#include <imgui_internal.h>

#include <span>
#include <string_view>
#include <utility>

namespace grimsell::ui {

void navigation_on() { layer(); }

std::uint32_t keyboard_item() { return GImGui->NavId; }

void give_keyboard(std::uint32_t id) {
  if (id == 0) return;
  ImGui::SetFocusID(id, ImGui::GetCurrentWindow());
  GImGui->NavDisableHighlight = false;
}

bool keyboard_shown() {
  const ImGuiContext& g = *GImGui;
  return g.NavId != 0 && !g.NavDisableHighlight && g.NavWindow != nullptr;
}

int frame_number() { return ImGui::GetFrameCount(); }

std::uint32_t active_item() { return ImGui::GetActiveID(); }

namespace {

bool keyboard_item_down(const ImGuiIO& io, Key key) {
  const int k = static_cast<int>(key);
  return k >= 0 && k < static_cast<int>(IM_ARRAYSIZE(io.KeysDown)) && io.KeysDown[k];
}

}  // namespace

// The toolkit insists on Space being mapped before it navigates: a context whose keys aren't
// mapped yet (the program's before its back end starts, a test's without keys) waits for them.
void keyboard_on(ImGuiIO& io) {
  if (io.KeyMap[ImGuiKey_Space] >= 0) io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
}

// Escape as the screens answer it is the program's own: its boxes, popups and fields answer it
// as they did before the navigation was on, and the ring is let go of here. The toolkit's
// navigation would close popups and drop the ring as the frame begins, before any screen saw
// the key, so the key is out of its map while the frame begins.
void navigation_begins(Layer& layer) {
  Events& events = layer.events;
  ImGuiContext& g = *GImGui;
  ImGuiIO& io = g.IO;
  keyboard_on(io);
  layer.escape_key = std::exchange(io.KeyMap[ImGuiKey_Escape], -1);
  if (!keyboard_shown() || g.ActiveId != 0) return;
  // Escape lets go of the ring before it reaches a screen; a box's own Escape closes the box.
  const bool in_box = (g.NavWindow->Flags & ImGuiWindowFlags_Popup) != 0;
  if (!in_box) {
    const std::span<const Event> all = events.all();
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i].kind == Event::Kind::Press && all[i].key == Key::Escape && !all[i].consumed) {
        events.consume(i);
        g.NavDisableHighlight = true;
        return;
      }
  }
  // The toolkit presses the control holding the keyboard with Space; Enter does the same.
  if (keyboard_item_down(io, Key::Enter) || keyboard_item_down(io, Key::PadEnter))
    io.NavInputs[ImGuiNavInput_Activate] = 1.0f;
}

void navigation_ends(Layer& layer) {
  ImGuiIO& io = GImGui->IO;
  if (layer.escape_key) io.KeyMap[ImGuiKey_Escape] = *std::exchange(layer.escape_key, std::nullopt);
  // Enter's press lasts its frame: the back end clears what it sets itself, not this.
  io.NavInputs[ImGuiNavInput_Activate] = 0.0f;
}

void navigation_taken(int key) {
  ImGuiContext& g = *GImGui;
  switch (static_cast<Key>(key)) {
  case Key::Left:
  case Key::Right:
  case Key::Up:
  case Key::Down:
    ImGui::NavMoveRequestCancel();
    // An arrow with no control to start from would give the panel's first control the ring.
    if (g.NavInitRequestFromMove) {
      g.NavInitRequest = g.NavInitRequestFromMove = false;
      g.NavInitResultId = 0;
      g.NavDisableHighlight = true;
    }
    return;
  case Key::Space:
  case Key::Enter:
  case Key::PadEnter:
    g.NavActivateId = g.NavActivateDownId = g.NavActivatePressedId = g.NavActivateInputId = 0;
    return;
  default: return;
  }
}

}  // namespace grimsell::ui

namespace grimsell::ui {

bool typing_in(const char* window) {
  const ImGuiContext& g = *GImGui;
  if (g.ActiveId == 0 || g.ActiveIdWindow == nullptr || !g.IO.WantTextInput) return false;
  const ImGuiWindow* root = g.ActiveIdWindow->RootWindow;
  return root != nullptr && std::string_view(root->Name) == window;
}

}  // namespace grimsell::ui
