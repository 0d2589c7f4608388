// The picked room's fact sections in Properties: how its walls were made (or a merged room's
// parts) with the picked wall and its stepping buttons, a drawn flight of stairs with its typed
// values, style and cut, where the room's group is placed with Turn, and which corner its
// numbers count from. Each draws at the layout cursor and hands back what was clicked; the
// inspector carries it out after the frame's last card.
#pragma once

#include "grimsell/panels/room_edit.hpp"
#include "grimsell/shared/flight_ask.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace plan {
struct Group;
struct Plan;
struct RoomShape;
struct View;
}  // namespace plan

namespace job {
struct Job;
struct Layout;
}  // namespace job

namespace grimsell {
struct Editing;
struct FlightField;
enum class RoomAsk : std::uint8_t;
namespace controls {
struct Kit;
}

// The "Merged" section of a merged room, or the "Walls" section with the picked wall when the
// wall pick `wall_pick` is on this room.
std::optional<RoomAsk> walls_facts(const controls::Kit& kit, const plan::Plan& plan,
                                   const plan::RoomShape& room,
                                   const std::optional<Editing>& wall_pick);

// A drawn flight's "Stairs" and "Cut" sections (nothing for a room without a flight); the
// stairs field `field` shows as a typing card on the row it types. It asks to open a value's
// field, to close the open one or to set the style. The tread thickness row's request is
// appended to `notes`.
std::optional<FlightAsk> stairs_facts(const controls::Kit& kit, const plan::RoomShape& room,
                                      const std::optional<FlightField>& field,
                                      const std::optional<job::Layout>& layout, const job::Job& job,
                                      std::vector<noted::NoteAsk>& notes);

// The "Placement" section of `group`, the plan's start at `start`: whether Turn was clicked.
bool placement_facts(const controls::Kit& kit, plan::View start, const plan::Group& group);

// The "Start corner" section of `room`: NextStart or ClearStart when clicked.
std::optional<RoomAsk> start_facts(const controls::Kit& kit, const plan::Plan& plan,
                                   const plan::RoomShape& room);

}  // namespace grimsell
