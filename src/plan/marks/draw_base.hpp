// The one builder behind the plan canvas, its zoom-to-fit and the seam plan sheet: the whole plan
// as a drawing, its steps in a fixed order because later items paint over earlier ones and later
// steps keep clear of what earlier ones drew. Floor fills (with window light and planks) first,
// then furniture, walls, doorway bars, window and opening symbols, then per group the room
// labels, the start point with its letter, the start marks and the wall lengths, then stairs,
// furniture labels, and last the room names that had to go above their rooms.
//
// The consumers differ only in what they pass: the canvas its screen measurer and scale, the
// screen setup and an area its callouts stay inside; zoom-to-fit no area; the seam sheet its page
// measurer, the seam setup, `Mode::Running` and `AboveNames::uncarpeted`. Each call builds a new
// drawing; nothing is kept but in the `WallsDrawn` a caller hands in.
#pragma once

#include <cstdint>
#include <optional>

#include "plan/draw/draw_clear.hpp"
#include "plan/draw/draw_items.hpp"

namespace plan {
struct Plan;
}

namespace plan::draw {

// Which room names that go above their rooms a drawing sets.
enum class AboveNames : std::uint8_t {
  all,
  // For a drawing that drops the names of carpeted rooms afterwards: a carpeted room's name is
  // set only when an uncarpeted room's name set after it must keep clear of it, so that every
  // name kept lands where it would with `all`.
  uncarpeted,
};

class WallsDrawn;

// The plan drawn at num/den. With `area`, exterior-door callouts keep inside it and clear of one
// another. With `drawn`, the walls come from it, which keeps them for the next drawing, and so do
// the floors' cells the names above their rooms are tested on; the drawing is the same.
Drawing base_in(const Plan& plan, Mode mode, Measure measure, std::int64_t num, std::int64_t den,
                const Setup& setup, const std::optional<Bx>& area,
                AboveNames names = AboveNames::all, WallsDrawn* drawn = nullptr);

// The canvas's area: callouts anywhere within 2^40 of the origin.
inline constexpr Bx canvas_area{-(std::int64_t{1} << 40), -(std::int64_t{1} << 40),
                                std::int64_t{1} << 40, std::int64_t{1} << 40};

}  // namespace plan::draw
