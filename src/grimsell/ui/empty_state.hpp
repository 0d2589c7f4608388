// What an empty place in the window shows instead of nothing: a small line drawing, a heading, a
// sentence or two and up to two buttons that start the obvious next step (draw a room, add a
// product). The drawings are plain functions painting strokes in one colour into the box they
// are handed, every coordinate taken from the box, so they scale with it and allocate nothing.
#pragma once

#include "app/palette.hpp"
#include "grimsell/ui/ui.hpp"
#include "grimsell/ui/window.hpp"

#include <imgui.h>

#include <optional>
#include <string_view>

namespace grimsell::controls {

struct Kit;

// A line drawing: painted into the box from `min` to `max` (pixels) in `colour`, strokes only;
// `zoom` turns its stroke widths and fixed offsets from points into pixels. A transparent colour
// paints nothing.
using Drawing = void (*)(ImDrawList& list, ImVec2 min, ImVec2 max, app::theme::Rgba colour,
                         ui::Zoom zoom);

// An L-shaped room with its start point and a dimension line: the plan with no rooms.
void room_drawing(ImDrawList& list, ImVec2 min, ImVec2 max, app::theme::Rgba colour,
                  ui::Zoom zoom = {});
// A page with lines of writing and a pencil: no installer notes.
void note_drawing(ImDrawList& list, ImVec2 min, ImVec2 max, app::theme::Rgba colour,
                  ui::Zoom zoom = {});
// A measure sheet with a folded corner and a ruled table, the rules lighter: no jobs.
void sheet_drawing(ImDrawList& list, ImVec2 min, ImVec2 max, app::theme::Rgba colour,
                   ui::Zoom zoom = {});
// A roll of carpet seen from its end, unrolled to the right, with a cut line: no carpet, or
// nothing to cut. It sizes itself by the box's width alone, so a wide box grows it past the
// box's top and bottom.
void roll_drawing(ImDrawList& list, ImVec2 min, ImVec2 max, app::theme::Rgba colour,
                  ui::Zoom zoom = {});
// A hard floor in four courses of planks: no hard surfaces.
void planks_drawing(ImDrawList& list, ImVec2 min, ImVec2 max, app::theme::Rgba colour,
                    ui::Zoom zoom = {});

// A button of the card: its words (ours) and its hover tip.
struct EmptyAction {
  std::string_view text;
  std::string_view tip;
};

// What an empty state shows, borrowed for the frame.
struct EmptyState {
  Drawing drawing = nullptr;  // none: the square stays blank
  std::string_view heading;
  std::string_view words;
  std::optional<EmptyAction> first;   // the primary button
  std::optional<EmptyAction> second;  // a plain button
};

// Which of the card's buttons were clicked this frame.
struct EmptyClicks {
  bool first = false;
  bool second = false;
  friend bool operator==(const EmptyClicks&, const EmptyClicks&) = default;
};

// Where the card's buttons were drawn (pixels); none for a button it hasn't.
struct EmptyButtons {
  std::optional<ui::Rect> first;
  std::optional<ui::Rect> second;
};

// The card laid out from the cursor down, centred across the width left in the window: the
// drawing in a square `side` points wide in `lead`, the heading in `title` and `ink`, the words
// in `body` and `muted` wrapped to the card (at most `max_width` points wide), then the buttons'
// row. The buttons are `control-h-lg` high beside a drawing of 56 points or more, else
// `control-h`. The cursor ends under the card. `drawn`, when given, learns where the buttons are,
// for a card over something else that takes the pointer everywhere but there.
EmptyClicks empty_state_in(const Kit& kit, const EmptyState& card, float side, float max_width,
                           EmptyButtons* drawn = nullptr);

}  // namespace grimsell::controls
