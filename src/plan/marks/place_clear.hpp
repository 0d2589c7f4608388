// Moving numbers out from under the grips of picked rooms on the canvas: wall lengths in the
// drawing itself (their spots and text labels), running numbers and "0"s in the canvas's placed
// marks. Only numbers whose box overlaps a grip move; one that finds no clear spot keeps its old
// one with `over_grips` set, and the pass starts again without it, so a pass that fails leaves
// nothing half done.
#pragma once

#include <cstddef>
#include <span>
#include <utility>

#include "plan/draw/draw_items.hpp"
#include "plan/marks/place_marks.hpp"

namespace plan {
struct Plan;
}

namespace plan::marks {

// Moves the drawing's wall lengths off the rooms' grips; the number moved.
std::size_t lengths_clear_of(const Plan& plan, draw::Drawing& drawing,
                             std::span<const std::pair<std::size_t, std::size_t>> rooms);

// The marks with the running numbers and "0"s under the rooms' grips moved clear.
Marks marks_clear_of(const Plan& plan, const draw::Drawing& drawing, const Marks& marks,
                     std::span<const std::pair<std::size_t, std::size_t>> rooms);

}  // namespace plan::marks
