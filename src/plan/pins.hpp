// Where a group's running-number line meets the group: the pin. The number is drawn beside it,
// a split group leaves the line with the room it pins to, and moved rooms carry the line through
// it. A line x = c (or y = c) looks, in this order, for an opening that names the line's mark, the
// longest wall lying on the line, the first corner on it, the wall it crosses nearest the top (or
// left), and else stands loose at the group's bounds.
//
// Along a line x = c a point's along coordinate is its x and its other coordinate its y; along
// y = c the reverse. Sums, differences and negations saturate, mid-points round toward zero and
// a crossing is worked out in 128 bits, so every 64-bit point gives an answer.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "plan/plan.hpp"

namespace plan {

// Which rooms of the group a search may use, by index in the group's rooms. It is asked once per
// room in each pass, in room order, so it may be asked several times about one room.
using RoomFilter = std::function<bool(std::size_t)>;

// Fills `out` with where the line of `mark` meets the rooms of `group` that `accepts` lets in;
// a Loose pin, with no room, when it meets none of them.
void pin(Pin& out, const Group& group, const RunMark& mark, const RoomFilter& accepts);

// The pin a mark keeps. A mark of one room pins to that room only. A carried mark pins among the
// rooms without a start corner of their own, flagged when it only crosses them or misses them.
// Any other mark pins among all rooms; when that lands on a room with a start corner, a pin on
// an opening, wall or corner of a room without one is preferred, else the first pin stays,
// flagged.
std::pair<Pin, bool> pin_of(const Group& group, const RunMark& mark);

}  // namespace plan
