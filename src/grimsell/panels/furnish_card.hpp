// The Properties card of a picked piece of furniture: its title and what furniture is, typed
// rows for its name, width, depth and distances from the room's left and top walls, Turn and
// Delete furniture, and a button picking its room. The card changes nothing: it hands back what
// the user asked for in the frame, and the caller carries it out.
#pragma once

#include "job/furniture.hpp"
#include "units/length.hpp"

#include <optional>
#include <string>
#include <variant>

namespace plan {
struct RoomShape;
namespace furniture {
struct FurnitureShape;
}
}  // namespace plan

namespace grimsell::controls {
struct Kit;
}

namespace grimsell::furnish {

// What the card asks for in a frame: at most one thing, the control drawn last winning.
struct FurnitureAsk {
  struct Name {
    std::string text;  // trimmed, never empty
    friend bool operator==(const Name&, const Name&) = default;
  };
  struct Width {
    job::furniture::Size size;
    friend bool operator==(const Width&, const Width&) = default;
  };
  struct Depth {
    job::furniture::Size size;
    friend bool operator==(const Depth&, const Depth&) = default;
  };
  // The distance from the room's leftmost wall line to the box.
  struct FromLeft {
    units::Length length;
    friend bool operator==(const FromLeft&, const FromLeft&) = default;
  };
  // The distance from the room's topmost wall line to the box.
  struct FromTop {
    units::Length length;
    friend bool operator==(const FromTop&, const FromTop&) = default;
  };
  struct Turn {
    friend bool operator==(const Turn&, const Turn&) = default;
  };
  struct Delete {
    friend bool operator==(const Delete&, const Delete&) = default;
  };
  // Pick the room, by its id.
  struct PickRoom {
    std::string room;
    friend bool operator==(const PickRoom&, const PickRoom&) = default;
  };
  std::variant<Name, Width, Depth, FromLeft, FromTop, Turn, Delete, PickRoom> ask;
  friend bool operator==(const FurnitureAsk&, const FurnitureAsk&) = default;
};

// Draws the card of `piece`, standing in `room`, at the layout cursor; what was asked, if anything.
std::optional<FurnitureAsk> furniture_facts(const controls::Kit& kit, const plan::RoomShape& room,
                                            const plan::furniture::FurnitureShape& piece);

}  // namespace grimsell::furnish
