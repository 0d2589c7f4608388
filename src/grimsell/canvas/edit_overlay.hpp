// The handles on the picked room's outline (a disc on every corner, a square on the middle of
// every side, one of them lit), and for the wall being typed or dragged: the wall marked, a
// dimension line beside it with its arrow at the corner that will move, and a tag with its length
// or what is being typed. Everything in screen points.
#pragma once

#include "grimsell/canvas/records.hpp"
#include "grimsell/canvas/tags.hpp"
#include "plan/view.hpp"

#include <imgui.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace grimsell {

struct Pen;

// Where the dimension line of a side from e1 to e2 (its arrow at e2) sits, `n` being the side's
// normal into the room: the first of 14 to 68 points in, then 18 to 72 out (steps of 6) whose
// middle half keeps clear of the boxes; 14 when none is clear. Points are pixels at `zoom`.
float dimension_offset(ui::Vec e1, ui::Vec e2, ui::Vec n, std::span<const ScreenBox> avoid,
                       ui::Zoom zoom = {});

// The top-left corner of the wall's tag of this size: beside the side at its middle, quarters
// and tenths, into the room first and then out of it, inside the view less 4 and clear of the
// boxes; else beside the middle pushed back inside the view.
ui::Vec wall_tag_spot(const ui::Rect& view, ui::Vec e1, ui::Vec e2, ui::Vec n, ui::Vec size,
                      std::span<const ScreenBox> avoid, ui::Zoom zoom = {});

// Lit kinds: a corner, a side's middle; any other value lights nothing.
inline constexpr int lit_corner = 0;
inline constexpr int lit_side = 1;
inline constexpr int lit_none = 2;

// Paints the outline's handles in `colour` and, for the typed wall when it names a side of the
// outline, the wall, its dimension line and its tag, clear of `avoid`.
void edit_overlay(const Pen& pen, std::span<const plan::View> corners, const Editing* typed,
                  ImU32 colour, int lit_kind, std::size_t lit_index,
                  std::span<const ScreenBox> avoid);

}  // namespace grimsell
