/*
 * Subtracts a wall line from a piece's edge to show a distance, and adds a typed distance back to
 * the wall line to get the piece's new corner, so the two undo each other unless a result is held
 * at an end of the 64-bit range. Both take the wall line that the outline scan finds. Refusals get
 * furniture wording for three reasons and the shared sentence otherwise.
 */
#include "grimsell/panels/furnish_rules.hpp"

#include "geom/exact.hpp"
#include "grimsell/shared/refusal.hpp"
#include "plan/furniture.hpp"
#include "plan/shape.hpp"

#include <algorithm>

namespace grimsell {

namespace furnish {

plan::View room_left_top(const plan::RoomShape& room) {
  if (room.outline.empty()) return {0, 0};
  // Starting from a real point keeps zero out of the comparison: a room from x 576 to 4416 gives
  // 576, not 0.
  plan::View least = room.outline.front();
  for (const plan::View& p : room.outline) {
    least.x = std::min(least.x, p.x);
    least.y = std::min(least.y, p.y);
  }
  return least;
}

std::string wall_distance(std::int64_t edge, std::int64_t wall) {
  // The sheet form writes a negative length as "-" and its size, the least one included.
  return units::Length{geom::exact::sat_sub(edge, wall)}.fmt_sheet();
}

plan::View moved_spot(plan::View left_top, const plan::furniture::FurnitureShape& piece,
                      FromWall from, units::Length distance) {
  if (from == FromWall::Left) return {geom::exact::sat_add(left_top.x, distance.v), piece.min.y};
  return {piece.min.x, geom::exact::sat_add(left_top.y, distance.v)};
}

std::string furniture_refusal(plan::Refused reason) {
  switch (reason) {
  case plan::Refused::PartOfMerge:
    return "That's a part of a merged room: close Edit parts, then put furniture in the room.";
  case plan::Refused::StairsNotShaped: return "Furniture goes in a room, not on stairs.";
  case plan::Refused::NeedsName: return "A piece needs a name: the old one is back.";
  // A reason the shared wording has no sentence for gives an empty string.
  default: return refusal(reason).value_or(std::string());
  }
}

}  // namespace furnish

}  // namespace grimsell
