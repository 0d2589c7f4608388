// Panels by id, as a screen lays out its frame: each top, bottom or side panel takes a strip off
// the room the panels before it left this frame (the window's work area when the frame began),
// and the central panel takes what is left. A panel is made afresh every frame under the same
// fixed id. Its size is exact, or resizable within a range: the user drags its inner edge, and
// the size is kept by id in the per-id memory between frames (and screens), clamped each frame to
// the range given then, a default standing in until the user first drags.
//
//   const ui::Rect rect = ui::begin_panel(
//       ui::Panel::resizable("inspector", ui::Side::Right, 260, 240, 300).filled(p.panel), zoom);
//   ...
//   ui::end_panel();
#pragma once

#include "app/palette.hpp"
#include "grimsell/ui/ui.hpp"
#include "grimsell/ui/window.hpp"

#include <cstdint>
#include <optional>
#include <utility>

namespace grimsell::ui {

enum class Side : std::uint8_t { Left, Right, Top, Bottom };

struct Panel {
  const char* id = "";  // one of our fixed ids
  Side side = Side::Left;
  float size = 0.0f;  // points across (a side panel's width, a top or bottom panel's height)
  // Resizable: the least and most points across; `size` is then the default.
  std::optional<std::pair<float, float>> range;
  std::optional<app::theme::Rgba> fill;
  std::optional<app::theme::Rgba> rule;  // the separator line along the inner edge, if any
  Vec margin;                            // points inside: left and right, top and bottom

  static Panel exactly(const char* id, Side side, float size) {
    Panel p;
    p.id = id;
    p.side = side;
    p.size = size;
    return p;
  }
  static Panel resizable(const char* id, Side side, float size, float least, float most) {
    Panel p = exactly(id, side, size);
    p.range = {least, most};
    return p;
  }
  Panel filled(app::theme::Rgba colour) const {
    Panel p = *this;
    p.fill = colour;
    return p;
  }
  Panel ruled(app::theme::Rgba colour) const {
    Panel p = *this;
    p.rule = colour;
    return p;
  }
  Panel inside(Vec points) const {
    Panel p = *this;
    p.margin = points;
    return p;
  }
};

// Begins the panel, always (end it with `end_panel`); its rectangle in the toolkit's pixels.
Rect begin_panel(const Panel& panel, Zoom zoom);
// Takes the panel's strip off the room left this frame without beginning it, for a panel whose
// contents read what panels drawn after it work out; `begin_taken` begins it there later in the
// frame (end it with `end_panel`). An exact panel only.
Rect take_panel(const Panel& panel, Zoom zoom);
void begin_taken(const Panel& panel, const Rect& rect, Zoom zoom);
// Begins the central panel over the room left this frame (end it with `end_panel`).
Rect begin_central(const char* id, std::optional<app::theme::Rgba> fill, Vec margin, Zoom zoom);
void end_panel();

// The points across a resizable panel has now, as kept by id; none until the user dragged it.
std::optional<float> kept_size(const char* id);

}  // namespace grimsell::ui
