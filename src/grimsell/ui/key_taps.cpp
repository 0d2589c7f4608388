/*
 * Presses and releases gather in lists between frames; `begin_frame` writes the taps among them
 * into `KeysDown`, remembers which it set, and undoes those on its next call.
 */
#include "grimsell/ui/key_taps.hpp"

#include "grimsell/ui/events.hpp"

#include <imgui.h>

#include <algorithm>

namespace grimsell::ui {

namespace {

// Guards the indexing of `KeysDown`: a key such as -1 is skipped.
bool key_taps_in_range(const ImGuiIO& io, int key) {
  return key >= 0 && key < static_cast<int>(IM_ARRAYSIZE(io.KeysDown));
}

bool key_taps_either(const ImGuiIO& io, Key left, Key right) {
  return io.KeysDown[static_cast<int>(left)] || io.KeysDown[static_cast<int>(right)];
}

}  // namespace

void KeyTaps::pressed(int key) {
  if (std::ranges::find(pressed_, key) == pressed_.end()) pressed_.push_back(key);
}

// A release whose press came before the last `begin_frame` is no tap, since that frame could
// already see the key down.
void KeyTaps::released(int key) {
  if (std::ranges::find(pressed_, key) != pressed_.end() &&
      std::ranges::find(tapped_, key) == tapped_.end())
    tapped_.push_back(key);
}

bool KeyTaps::begin_frame(ImGuiIO& io, const std::function<bool(int)>& down) {
  for (const int key : held_)
    if (key_taps_in_range(io, key) && !down(key)) io.KeysDown[key] = false;
  held_.clear();
  // A key already down again stays out of `held_`, so the next frame won't force it up.
  for (const int key : tapped_)
    if (key_taps_in_range(io, key) && !io.KeysDown[key]) {
      io.KeysDown[key] = true;
      held_.push_back(key);
    }
  pressed_.clear();
  tapped_.clear();
  // As the back end words the modifiers from the keys, after every key change.
  io.KeyCtrl = key_taps_either(io, Key::LeftCtrl, Key::RightCtrl);
  io.KeyShift = key_taps_either(io, Key::LeftShift, Key::RightShift);
  io.KeyAlt = key_taps_either(io, Key::LeftAlt, Key::RightAlt);
  io.KeySuper = key_taps_either(io, Key::LeftSuper, Key::RightSuper);
  return !held_.empty();
}

}  // namespace grimsell::ui
