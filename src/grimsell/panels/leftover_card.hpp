// The Properties card of a picked leftover wall: what the wall is and whether it can be taken
// out, its length, thickness and the floor it would add, a button picking its room and Delete
// wall, greyed out with the reason while the wall has to stay. The card changes nothing: it
// hands back what the user asked for in the frame.
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace plan {
struct RoomShape;
namespace leftover {
struct Leftover;
}
}  // namespace plan

namespace grimsell::controls {
struct Kit;
}

namespace grimsell::leftover {

// What the card asks for in a frame: nothing, picking the room (by its id) or deleting the
// wall; Delete wins when both were clicked.
struct LeftoverAsk {
  struct PickRoom {
    std::string room;
    friend bool operator==(const PickRoom&, const PickRoom&) = default;
  };
  struct Delete {
    friend bool operator==(const Delete&, const Delete&) = default;
  };
  std::variant<std::monostate, PickRoom, Delete> ask;
  friend bool operator==(const LeftoverAsk&, const LeftoverAsk&) = default;
};

// Draws the card of `wall`, standing in `room`, at the layout cursor.
LeftoverAsk leftover_facts(const controls::Kit& kit, const plan::RoomShape& room,
                           const plan::leftover::Leftover& wall);

}  // namespace grimsell::leftover
