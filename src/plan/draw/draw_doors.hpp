// Doorway bars and stair flights on the plan drawing. A doorway bar spans the gap the walls leave
// for an opening, half a band out from the floor edge; its dash tells whether the opening's spot
// on the wall is fixed and its ink whether the user put the door there without measuring it.
// Stair flights get their step lines and direction arrow, cut clear of the flight room's own
// labels, the arrow head slid back along the shaft (and shrunk if need be) until it sits clear.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "plan/draw/draw_items.hpp"
#include "plan/view.hpp"

namespace plan {
struct Plan;
struct OpeningShape;
}  // namespace plan

namespace plan::draw {

struct Bx;

// Appends the bar of one opening placed on its wall (none for a doorwall, whose panels are drawn
// with the opening symbols): its ends moved out of the room by band / 2, truncated.
void door(const OpeningShape& opening, std::int64_t band, std::vector<Item>& items);

// The head search along one arrow: the first tip, stepping back from the tip Q toward the tail P
// by `step` at a time, where both barbs (Q-B and Q-D moved with the tip) come out whole from
// `clip_out_slanted`; none once the head would pass the tail.
std::optional<View> head_clear_of(View p, View q, View b, View d, std::int64_t step,
                                  std::span<const Bx> boxes);

// Appends the step lines and the direction arrow of every stair flight of the plan, after all
// flights are worked out, so that one flight's lines never stand in another's way.
void stair_lines(const Plan& plan, std::int64_t num, std::int64_t den, std::vector<Item>& items);

// The flights' step lines and arrows cut again, clear of the texts the items hold now: a drawing
// that drops texts after `stair_lines` (the seam plan and the Seams view drop the rooms' own
// words) would otherwise keep the gaps where they stood. The new lines stand where the first of
// the old ones stood; items without stair lines are left as they are.
void stair_lines_again(const Plan& plan, std::int64_t num, std::int64_t den,
                       std::vector<Item>& items);

}  // namespace plan::draw
