// Keeping dragged rooms off the floor of other rooms. On every pointer event of a drag the move
// tool snaps the groups, then asks these three in turn: `clear` stops the rooms against the faces
// of rooms they would run into, `stay_put` lets an axis keep its old place or its unsnapped value
// where the snap would put the rooms over others, and `land_clear` finds where the rooms land
// when they would still lie over others: the unsnapped value on one axis or both, else the
// nearest clear spot within 200 feet, else their old place. Rooms may touch other rooms; they
// never share floor with them (over.hpp).
//
// Offsets are (x, y) in sixteenths from where the moved groups stand before the drag, x right and
// y down; sums saturate. All three read the plan and change nothing; nothing survives a call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "plan/over.hpp"
#include "plan/plan.hpp"
#include "plan/view.hpp"

namespace plan::over {

// The axes a caller lets these operations change (the canvas chooses them).
struct Axes {
  bool x = false;
  bool y = false;
};

// The nearest other room beyond a wall ahead of the moved rooms, and the gap to it.
struct Ahead {
  std::string room{};
  std::int64_t gap = 0;
  friend bool operator==(const Ahead&, const Ahead&) = default;
};

// What `clear` keeps of a step. The caller drops its snap on a blocked axis (using the free value
// there) and otherwise adds the kept step to the snapped value.
struct Cleared {
  std::optional<std::int64_t> stop_x{};  // the x of the face that stopped a move along x
  std::optional<std::int64_t> stop_y{};
  std::optional<std::string> stopper{};  // the name of the room whose face stopped the move
  std::optional<Ahead> ahead{};
  std::int64_t step_x = 0;
  std::int64_t step_y = 0;
  bool moved_x = false;
  bool moved_y = false;
  bool blocked_x = false;
  bool blocked_y = false;
  friend bool operator==(const Cleared&, const Cleared&) = default;
};

// The rooms, snapped to `start`, take a further step (step_x, step_y) toward `wanted`; where that
// would put them over other rooms they stop against the first face that meets theirs, nearest to
// the wanted step first. `reach` is the canvas's snap reach; an axis in `flags` is searched even
// with no step on it.
Cleared clear(const Plan& plan, std::span<const std::size_t> moved, View start, View free,
              std::int64_t step_x, std::int64_t step_y, View wanted, std::int64_t reach,
              Axes flags);

// For each flagged axis, the value at which the rooms stay when `target` (the snapped offset
// after `clear`) puts them over other rooms: their old place (0) when the snap stays within a wall
// thickness of it, else the free value; none where neither frees a room.
struct Stay {
  std::optional<std::int64_t> x{};
  std::optional<std::int64_t> y{};
  friend bool operator==(const Stay&, const Stay&) = default;
};
Stay stay_put(const Plan& plan, std::span<const std::size_t> moved, View target, View free,
              Axes flags);

// Where the rooms land instead of `proposed`, and which axes that changed; none when they may
// land as proposed.
struct Landing {
  View at{};
  bool changed_x = false;
  bool changed_y = false;
  friend bool operator==(const Landing&, const Landing&) = default;
};
std::optional<Landing> land_clear(const Plan& plan, std::span<const std::size_t> moved, View wanted,
                                  View proposed, View free, Axes flags);

// The clear offset on the inch grid around `free` (free plus whole inches on each axis) nearest
// to it, within 200 feet; ties go to the spot nearer the rooms' old place, then the lower row
// distance, then the smaller x, then the smaller y. None when every spot is taken.
std::optional<View> nearest_spot(const Floors& floors, View free);

}  // namespace plan::over
