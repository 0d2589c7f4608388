// Where the tape's chip goes: the rings of spots round its anchor, tried in a fixed order and
// scored by how much of what is already on the plan they would cover; and the small squares
// along the tape that the chip keeps off the tape itself. Screen points only; no toolkit here.
#pragma once

#include "grimsell/canvas/tags.hpp"
#include "grimsell/ui/window.hpp"

#include <span>
#include <vector>

namespace grimsell::measure {

// The squares, 4 points each side of a point, every 8 points of the tape from `s` along `d`
// (both ends included), that lie within 12 points of the view: none further off can meet a chip
// inside it, so a tape far longer than the view costs only what crosses it. A point that isn't
// finite is skipped.
std::vector<ScreenBox> tape_squares(const ui::Rect& view, ui::Vec s, ui::Vec d);

// The top-left corner of a `size` chip by `anchor`: in rings 14, 22, … 198 points out, below
// right, below left, above right, above left, right, left, below, above, the first spot wholly
// inside the view less 4 that covers none of `boxes` (with the chip grown by 6), else the one
// covering least (the earlier on a tie); the canvas's chip spot when no ring spot fits. Its gaps
// are points, `zoom` times as many pixels.
ui::Vec tape_chip_spot(const ui::Rect& view, std::span<const ScreenBox> boxes, ui::Vec anchor,
                       ui::Vec size, ui::Zoom zoom = {});

}  // namespace grimsell::measure
