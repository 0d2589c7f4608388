// Where dragged groups land, asked afresh on every frame of the drag. The answer snaps the moved
// rooms' faces to other rooms (`plan::pick::snap_groups_to`), lines their square walls up with
// the walls of rooms that stay put, keeps them off the floor of other rooms (over_clear.hpp) and
// says what happened in words the snap chip shows: the kind of snap, the room it names, the
// guide lines and the stretches of wall the rooms will share.
//
// Nothing here changes the job and nothing is kept between calls; every outcome is a delta.
// With Alt held (`free`) rooms move on whole inches only and may be dropped over other rooms;
// with Ctrl held (`no_wall`) a wall-shared snap becomes floor to floor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plan/plan.hpp"
#include "plan/view.hpp"

namespace plan::line_up {

// The answer for one frame of a drag.
struct MoveSnap {
  std::vector<std::pair<View, View>> lines{};  // guide lines
  std::int64_t dx = 0;                         // the delta the groups move by
  std::int64_t dy = 0;
  std::uint8_t kind = 255;                     // a `plan::SnapKind` for the chip, 255 for none
  std::vector<std::pair<View, View>> moved{};  // moved walls lying on a guide line
  // Where a moved wall and another room's wall face each other one wall thickness apart.
  std::vector<std::pair<View, View>> shared{};
  std::optional<std::string> name{};  // the room the chip words name
  std::optional<std::string> gap_name{};
  std::int64_t gap = 0;  // left to `gap_name`: "{gap} gap to {gap_name}"
  std::optional<std::string> shared_name{};
  // Letting go of Ctrl would share a wall and land over no room.
  bool shared_on_release = false;
  friend bool operator==(const MoveSnap&, const MoveSnap&) = default;
};

// The canvas's entry: `snap_move_as` with the clearing steps on.
MoveSnap snap_move_stop(const Plan& plan, const std::vector<std::size_t>& groups, std::int64_t dx,
                        std::int64_t dy, std::int64_t reach, bool free, bool no_wall);

// The move of `groups` by the asked delta (dx, dy), snapped within `reach`. `stop` keeps the
// moved rooms off other rooms and lets the snapper offer its second candidate.
MoveSnap snap_move_as(const Plan& plan, const std::vector<std::size_t>& groups, std::int64_t dx,
                      std::int64_t dy, std::int64_t reach, bool free, bool no_wall, bool stop);

}  // namespace plan::line_up
