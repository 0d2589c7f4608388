// The measures a drag on the plan keeps to, apart from the plan they act on: when a press becomes
// a drag, whole-inch rounding along walls and seams, where the pointer lies along a door's wall,
// and how far a window slides, an opening's end goes and a furniture piece's corner goes.
#pragma once

#include "grimsell/ui/window.hpp"
#include "plan/view.hpp"

#include <cstdint>

namespace grimsell {

// A press becomes a drag once the pointer is 5 points from where it went down, both points
// rounded to whole points first.
bool drag_begins(ui::Vec pressed, ui::Vec now);

// The length to the nearest whole inch (16 sixteenths), halves away from zero, saturating.
std::int64_t whole_inch(std::int64_t d);

// How far along the wall a→b the pointer's plan point lies, unclamped, in single precision and
// rounded half away from zero (NaN 0, saturating). A wall with no length divides by 2^-23.
std::int64_t along_wall(plan::View a, plan::View b, ui::Vec p);

// Where a window `width` wide slides to on a wall `wall` long when the pointer asks for `along`:
// from the wall's start to where its far side meets the wall's end.
std::int64_t window_offset(std::int64_t along, std::int64_t wall, std::int64_t width);

// An opening's span along its wall: where it starts and how wide it is.
struct Span {
  std::int64_t from = 0;
  std::int64_t width = 0;
  friend bool operator==(const Span&, const Span&) = default;
};
// The span with one end dragged to `along` (the far end with `far`, else the start), the other
// end staying: never narrower than 6 inches for a window or one inch for a door, the far end no
// further than the wall's end and the start no further back than the wall's start.
Span opening_end(Span start, std::int64_t along, std::int64_t wall, bool window, bool far);

// A furniture piece's box: its least and greatest corner.
struct PieceBox {
  std::int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  friend bool operator==(const PieceBox&, const PieceBox&) = default;
};
// The box with its corner (0 (x0, y0), 1 (x1, y0), 2 (x1, y1), 3 (x0, y1)) moved to (x, y):
// every side stays between 6 inches and 100 feet, the opposite sides where they were.
PieceBox piece_size(PieceBox box, int corner, std::int64_t x, std::int64_t y);

}  // namespace grimsell
