// The pointer and keys as the canvas reads them once a frame: where the pointer is and how far it
// moved, the buttons pressed this frame or held, the modifiers, and whether Space pans the plan.
// Ctrl is the program's command key: the Command flag is Ctrl.
#pragma once

#include "grimsell/canvas/tool.hpp"
#include "grimsell/ui/window.hpp"

#include <cstdint>
#include <optional>

namespace grimsell {

struct Snapshot {
  std::optional<ui::Vec> pointer;  // none when the pointer is off the window
  ui::Vec moved;                   // this frame
  bool primary_pressed = false;    // went down this frame
  bool primary_down = false;
  bool middle_pressed = false;
  bool middle_down = false;
  bool alt = false;
  bool ctrl = false;
  bool shift = false;
  bool super = false;
  bool command = false;
  bool space_pan = false;  // Space is down and nothing takes it as text
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// The frame's input. Space pans unless a size box is open, the tool is By wall or a wall's
// length is being typed: those take Space as text.
Snapshot snapshot(bool sizing, Tool tool, bool typing_length);

}  // namespace grimsell
