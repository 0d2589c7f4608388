// The room notes' last groups: the subfloor, the wall base and the built-ins of a room. They add
// the user's changes to the caller's two edit lists and never change the job themselves.
#pragma once

#include "grimsell/panels/room_edit.hpp"

#include <string_view>
#include <vector>

namespace grimsell::controls {
struct Kit;
}

namespace grimsell::subfloor {

// Draws the Subfloor, Wall base and Built-ins groups of the room (each closed until the user
// opens it), in that order. Values committed from typed fields go to `typed`, clicks and picked
// choices to `clicked`. `asbestos` shows the asbestos line in the open Subfloor group.
void groups(const controls::Kit& kit, std::string_view room,
            const job::details::RoomDetails& details, bool asbestos,
            std::vector<noted::RoomEdit>& typed, std::vector<noted::RoomEdit>& clicked);

}  // namespace grimsell::subfloor
