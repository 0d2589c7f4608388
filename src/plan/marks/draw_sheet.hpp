// The drawing of one printed room plan sheet at one scale. It is the plan drawing (`base_in`),
// each room name set away from its room led back to it (`name_leader`), with the numbers on top: in
// the running-numbers view the running numbers are placed one at a time, most important first, each
// clear of the ones kept before it; a number that finds no clean spot is left off and counted in
// the drawing (`dropped`, `held_dropped`, `zeros_crowded`), so the sheet can say how many it does
// not show. Then the furniture labels are placed again clear of the numbers, the joist arrows go
// in, and plank lines are cut away under the texts.
//
// The report calls `numbers_at` for every scale it tries; it sizes the dimension texts by the
// setup's numbers rule. The canvas calls `furniture_words_again` once it has added its own numbers.
// Each call builds a new drawing from private copies of the plan; nothing is kept between calls,
// and nothing fails. Window thread only: the measurer is the caller's.
#pragma once

#include <cstdint>
#include <span>

#include "plan/draw/draw_items.hpp"
#include "plan/draw/draw_spots.hpp"

namespace plan {
struct Plan;
}

namespace plan::draw {

class WallsDrawn;

// One room plan sheet's drawing at num/den. In `Mode::Walls` no running number is placed. With
// `walls`, the walls come from it, which keeps them for the next drawing (`base_in`).
Drawing drawing_as(const Plan& plan, Mode mode, Measure measure, std::int64_t num, std::int64_t den,
                   const Setup& setup, WallsDrawn* walls = nullptr);

// `drawing_as`, with every dimension text that has no size of its own measured and drawn at the
// size the setup's `numbers_rule` gives for num/den (when the setup has one).
Drawing numbers_at(const Plan& plan, Mode mode, Measure measure, std::int64_t num, std::int64_t den,
                   const Setup& setup, WallsDrawn* walls = nullptr);

// Replaces the drawing's furniture labels by ones placed afresh clear of its other texts, at the
// drawing's own scale and setup. A drawing without furniture labels is left as it is.
void furniture_words_again(Drawing& drawing, const Plan& plan, Measure measure);

// Whether a running number the placer found a spot for stays clear of the texts already drawn:
// its box comes within `clearance` of no text's box along both axes at once (furniture labels
// and empty texts aside: the furniture is placed again afterwards), and its leader, if any, meets
// no number or "0" drawn before it.
bool run_clear_of(const RunSpot& spot, std::span<const Item> items, std::int64_t clearance);

}  // namespace plan::draw
