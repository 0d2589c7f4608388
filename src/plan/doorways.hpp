// The doorway checks: what a salesperson most often gets wrong when one doorway is measured or
// drawn from both of its rooms. Two doorways on one wall that don't line up across it are often
// the same doorway measured twice; a door on a wall where another room's floor simply carries on
// stands on open floor and needs no door. The progress list words both; the plan editor refuses
// a door on open floor. Pure functions of the plan they are given.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plan/across.hpp"
#include "plan/view.hpp"
#include "units/length.hpp"

namespace plan {

struct Group;
struct OpeningShape;
struct Plan;

// Where a doorway lands when carried across its wall.
struct Landing {
  std::pair<View, View> at{};    // the doorway's two ends moved across the wall
  std::pair<View, View> side{};  // the other room's side on which both moved ends lie
  RoomRef room{};                // the other room
  friend bool operator==(const Landing&, const Landing&) = default;
};

// Two rooms with doorways on the wall between them that don't line up.
struct TwoDoorways {
  // The doorways involved as (room, opening index in its room), no repeats, ascending.
  std::vector<std::pair<RoomRef, std::size_t>> doors{};
  std::pair<RoomRef, RoomRef> rooms{};  // the lower reference first
  friend bool operator==(const TwoDoorways&, const TwoDoorways&) = default;
};

// Where an opening of `room` lands when carried straight across a wall `wall` thick: none without
// ends, on a wall off the axes, or with no other room's side under both moved ends (the first
// such side in the list wins).
std::optional<Landing> landing(const std::vector<Side>& sides, RoomRef room,
                               const OpeningShape& opening, units::Length wall);

// One doorway met from both of its rooms: an opening of each that line up across the wall
// between them, the first in plan order first.
struct SameDoorway {
  std::pair<RoomRef, std::size_t> first{};  // (room, opening index in its room)
  std::pair<RoomRef, std::size_t> second{};
  friend bool operator==(const SameDoorway&, const SameDoorway&) = default;
};

// Every doorway the plan holds from both of its rooms, in plan order of their first openings.
std::vector<SameDoorway> same_doorways(const Plan& plan);

// Every pair of rooms with doorways on one wall between them that don't line up, with those
// doorways, ordered by the pair of rooms. Stairs take no part, on either side of the wall.
std::vector<TwoDoorways> two_doorways(const Plan& plan);

// The first side of another room, not stairs, that runs along a-b for some length with no wall
// between: a-b then stands on open floor. Touching end to end is not open floor.
std::optional<Side> no_wall_at(const std::vector<Group>& groups, RoomRef room, View a, View b);

// "{room} has a door on open floor: no wall between it and {neighbour}. Open floor needs no door."
std::string no_wall_words(std::string_view room, std::string_view neighbour);

// "{first} and {second}: two doorways on one wall. Same one?"
std::string two_doorways_words(std::string_view first, std::string_view second);

}  // namespace plan
