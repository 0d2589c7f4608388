// Moving rooms on the canvas: the press on a room that becomes a move (or is refused, saying
// why), the move's snap and the rooms it changes as the pointer goes, and the words the status
// hint shows while rooms are pressed or moved.
#pragma once

#include "grimsell/canvas/records.hpp"
#include "plan/edit/pick.hpp"
#include "plan/refused.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace plan {
class Editor;
}

namespace grimsell {

// The drag a room press starts: the selection becomes the one the press moves; the moved groups
// go as a `Rooms` drag, or a `NotAllowed` one with the sentence that says why they may not move
// (`refusal` gives a refusal's words, none when it has none).
std::pair<Drag, std::optional<std::string>> start_rooms(
    const plan::Plan& plan, const plan::Editor& editor, plan::pick::Selection& selection,
    const Press& press, std::optional<std::string> (*refusal)(plan::Refused));

// One frame of the move, asked for (dx, dy): the move snaps again, and when its delta changed the
// editor's preview tells which other rooms the move changes.
void update_rooms(const plan::Plan& plan, const plan::Editor& editor, drag::Rooms& drag,
                  std::int64_t dx, std::int64_t dy, std::int64_t reach, bool alt, bool no_wall);

// The names of the rooms, in order, leaving out `but`.
std::vector<std::string> moving_words(const plan::Plan& plan,
                                      std::span<const plan::pick::RoomRef> rooms,
                                      std::optional<plan::pick::RoomRef> but);

// The status hint while rooms are moved (`drag`) or a press on room `pressed` waits to become a
// move of `groups` (no drag): the rooms that land on a start point not placed yet, the rooms that
// move with the pressed one, and how the move snapped; empty when there is nothing to say.
std::string moving_status(const plan::Plan& plan, std::span<const std::size_t> groups,
                          plan::pick::RoomRef pressed, const drag::Rooms* drag);

}  // namespace grimsell
