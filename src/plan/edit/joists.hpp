// Which rooms ask which way their joists run, and the answers' commands. A nail-down or
// staple-down hard floor is fastened through the subfloor and its planks normally run across the
// joists, so every room floored with one asks; the answers live in the room's details and turn
// the plank rows (`plan::HardRoom`), draw the joist arrow and close the open question.
//
// The editor's `set_joists` and `set_planks` (editor_joists.cpp) record the answers; this file
// says who may answer (`fastened_room`) and lists the asking rooms for the job window's Joists
// command (`joist_rooms`). A locked room answers like any other.
#pragma once

#include <expected>
#include <string_view>
#include <utility>
#include <vector>

#include "job/joists.hpp"
#include "plan/plan.hpp"
#include "plan/refused.hpp"

namespace plan {
class Editor;
}

namespace plan::joists {

// The room's install when it asks; else NotMovable (no room shape with that id, or stairs),
// PartOfMerge (a part of a stored merge, not the merged room) or JoistsNotAsked (no carpet layout,
// or its product isn't a nail-down or staple-down hard surface).
std::expected<job::joists::Install, Refused> fastened_room(const Editor& editor,
                                                           std::string_view room);

// Every asking room with its hard-room record, in plan order, whatever its answer. The pointers
// are into `plan` and last as long as it is unchanged.
std::vector<std::pair<const RoomShape*, const HardRoom*>> joist_rooms(const Plan& plan,
                                                                      const job::Job& job);

}  // namespace plan::joists
