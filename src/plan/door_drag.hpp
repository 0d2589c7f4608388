// Doors on the walls of the plan's rooms: where a door starts along its wall, where a dragged door
// goes (snapping to useful spots and refusing taken ones), writing a dragged door into the shown
// plan, and the band to fill when a door is highlighted. A door's offset is the distance in
// sixteenths from its wall's start corner to the door's start end, along the wall.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "plan/across.hpp"
#include "plan/plan.hpp"
#include "plan/snap_kind.hpp"
#include "plan/view.hpp"

namespace plan {

// A door is named by its room (a RoomRef: group index, room index into the plan) and its index in
// the room's openings.

// Where a dragged door goes.
struct DoorDrag {
  std::optional<std::pair<View, View>> guide{};  // across the wall at the spot snapped to
  std::int64_t offset = 0;                       // from 0 to the wall's length less the width
  std::optional<SnapKind> kind{};                // none when the drag did not snap
  friend bool operator==(const DoorDrag&, const DoorDrag&) = default;
};

// The door's offset: its placed one, else the nearer of its ends; none when it has no spot.
std::optional<std::int64_t> door_from_corner(const OpeningShape& opening);

// Where the door goes when the pointer asks for offset `pointer`: the nearest snap within
// `reach` (4 inches off a wall end, a closet corner on the wall, a door facing it across the
// wall), else the pointer on a whole inch; it stays at `current` when that spot would overlap a
// closet doorway or another opening on the wall. None when the door does not exist or is wider
// than its wall.
std::optional<DoorDrag> drag_door(const Plan& plan, RoomRef door, std::size_t opening,
                                  std::int64_t pointer, std::int64_t current, std::int64_t reach);

// Writes the door at `offset` into the shown plan and works out the openings through walls and
// the less-doors total again. A door that does not exist changes nothing.
void set_door(Plan& plan, RoomRef door, std::size_t opening, std::int64_t offset);

// The band to fill for the highlighted door of the first room called `room`: from 12 inches
// inside the room to the wall's far face. None when that room or the door's ends are missing.
std::optional<std::array<View, 4>> lit_door(const Plan& plan, std::string_view room,
                                            std::size_t opening);

}  // namespace plan
