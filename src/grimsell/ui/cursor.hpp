// The pointer's shape. The toolkit picks its own shapes (a text beam over fields, the resizes
// over panel edges); the plan canvas sets its shape for the frame, which wins over those and over
// the pointing hand. The window shows the frame's shape after the frame; the layer records it, so
// tests read what the canvas chose.
#pragma once

#include <cstdint>
#include <optional>

namespace grimsell::ui {

enum class Cursor : std::uint8_t {
  Default,
  Grab,      // open hand
  Grabbing,  // closed hand
  Move,
  ResizeHorizontal,
  ResizeVertical,
  ResizeNeSw,
  ResizeNwSe,
  Crosshair,
  NotAllowed,
  PointingHand,
  Text,
  Hidden,
};

// Sets the shape for this frame; a later call in the frame wins.
void set_cursor(Cursor shape);
// The shape set this frame; none when nothing set one.
std::optional<Cursor> cursor_set();
// The shape to show for the frame: the one set, else the toolkit's own.
Cursor shown_cursor();

}  // namespace grimsell::ui
