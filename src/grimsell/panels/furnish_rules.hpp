// The furniture card's measures, kept apart from its drawing: where a room's left and top walls
// stand, how far a piece stands from them in words, and the spot a typed distance moves it to.
// Plan coordinates grow rightward and downward; every sum and difference saturates.
#pragma once

#include "plan/refused.hpp"
#include "plan/view.hpp"
#include "units/length.hpp"

#include <cstdint>
#include <string>

namespace plan {
struct RoomShape;
namespace furniture {
struct FurnitureShape;
}
}  // namespace plan

namespace grimsell::furnish {

// The smallest x and the smallest y of the room's outline points: its leftmost and topmost wall
// lines. (0, 0) for a room without points.
plan::View room_left_top(const plan::RoomShape& room);

// How far `edge` stands right of (or below) `wall`, in the sheet form; a piece past the wall
// shows a minus sign before the sheet form of the distance.
std::string wall_distance(std::int64_t edge, std::int64_t wall);

// Which wall a typed distance is measured from.
enum class FromWall : std::uint8_t { Left, Top };

// Where the piece's smaller corner goes for a distance typed from the room's left or top wall:
// that wall's line plus the distance along one axis, the box's own edge unchanged along the
// other.
plan::View moved_spot(plan::View left_top, const plan::furniture::FurnitureShape& piece,
                      FromWall from, units::Length distance);

// The sentence for a refused furniture command: the furniture's own words for a part of a merge,
// stairs and a blank name, any other reason as the message line words it.
std::string furniture_refusal(plan::Refused reason);

}  // namespace grimsell::furnish
