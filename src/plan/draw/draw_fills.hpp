// The floors of the plan drawing: the filled rings of each room in the colour of the floor it
// gets, and the line pattern over a hard-surface room (plank rows with staggered end joints, or a
// square grid when the plank direction is unknown). Pattern lines sit on multiples of their pitch
// in plan coordinates, so the rows of neighbouring rooms line up.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "job/section.hpp"
#include "plan/draw/draw_items.hpp"
#include "plan/view.hpp"

namespace plan {
struct Plan;
struct RoomShape;
}  // namespace plan

namespace plan::draw {

// Hole-free rings covering the room's floor: the outline (or, with holes, the pieces of the
// floor cut in vertical strips at the holes' corners), then each closet, then each doorway floor.
// Holes beyond the booleans' range can't be cut out: the outline is given whole then.
std::vector<std::vector<View>> fill_rings(const RoomShape& room);

// The fill colour of the room with id `id`: another product's (index held at 255), else hard
// floor, else carpet or no floor.
Ink room_ink(const Plan& plan, std::string_view id);

// Appends the pattern of a hard-surface room: plank rows along `direction` (x: rows parallel to
// the x axis) with end joints, or a square grid with no direction. Pitches of 8 inches (rows) and
// 12 inches (grid) double until they are 4 page units long at the scale num/den. A floor spanning
// more than `units::widest` either way (only a job file's mistyped number gives one) has none:
// its rows and joints would grow with it.
void planks(const RoomShape& room, std::optional<job::Axis> direction, std::int64_t num,
            std::int64_t den, std::vector<Item>& items);

// Appends the lines of one family of parallel pattern lines clipped to the ring: parallel to the
// x axis, or to the y axis when `across`, on the multiples of `pitch` strictly between the
// ring's extremes; `joints` adds the end joints of plank rows, 48 inches apart and shifted by 16
// inches from row to row over a cycle of three. A ring of fewer than 3 points, or a pitch below
// 1, draws nothing.
void rows(std::span<const View> ring, bool across, std::int64_t pitch, bool joints,
          std::vector<Item>& items);

// Whether the item is the name of a room of the plan that takes no carpet.
bool no_carpet_name(const Plan& plan, const Item& item);

}  // namespace plan::draw
