// Snapping a group the user drags over the plan: onto a doorway that faces one of the group's
// doorways across a wall, or onto the faces of other rooms, face on face when the rooms are
// joined and one wall thickness away otherwise. The face lists built here (axis-aligned walls and
// the openings on them) are also what clearing moved rooms and the merge checks slide against.
//
// Everything is exact: sums, differences, negations and products saturate at the 64-bit limits.
// The move tool calls `snap_group_to` on every frame of a drag, on the plan it shows; nothing is
// kept between calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "plan/plan.hpp"
#include "plan/shape.hpp"
#include "plan/snap_kind.hpp"
#include "plan/view.hpp"

namespace plan {

// One snap: the segments to draw while it holds, the delta to apply and what it snapped to.
struct Snap {
  std::vector<std::pair<View, View>> guides{};
  std::int64_t dx = 0;
  std::int64_t dy = 0;
  std::optional<SnapKind> kind{};
  friend bool operator==(const Snap&, const Snap&) = default;
};

// The snap answer for one moved group.
struct Tried {
  // At most two from a face snap (x first), one from a doorway snap.
  std::vector<std::pair<View, View>> guides{};
  std::int64_t dx = 0;  // the delta after snapping and rounding
  std::int64_t dy = 0;
  std::optional<SnapKind> kind{};
  std::optional<Snap> second{};  // filled only by the move tool, which combines several groups
  // A wall-thickness shift recorded for the caller on a snapped axis (mode 2); 0 when none.
  std::int64_t flush_x = 0;
  std::int64_t flush_y = 0;
  bool snapped_x = false;  // a face snap decided dx
  bool snapped_y = false;
  std::optional<SnapKind> kind_x{};
  std::optional<SnapKind> kind_y{};
  friend bool operator==(const Tried&, const Tried&) = default;
};

// Says which other groups (index, group) a move may snap to.
using GroupFilter = std::function<bool(std::size_t, const Group&)>;

// Chosen by the move tool. Mode 2 turns the doorway snap off and records flush shifts; any other
// value acts as mode 1. `drag` is the delta as the pointer made it.
struct SnapOptions {
  std::uint8_t mode = 1;
  std::pair<std::int64_t, std::int64_t> drag{};
};

// The room's axis-aligned walls moved by the offset, in wall order, each with `room` 0. A slanted
// wall, or one whose normal has no part across it, gives none.
std::vector<Face> room_faces(const RoomShape& room, std::pair<std::int64_t, std::int64_t> offset);

// The rooms' faces in room order, each with `room` its index in the list.
std::vector<Face> faces(const std::vector<RoomShape>& rooms,
                        std::pair<std::int64_t, std::int64_t> offset);

// The room's openings that have ends and lie on an axis-aligned wall, moved by the offset, in
// opening order.
std::vector<GapFace> room_gap_faces(const RoomShape& room,
                                    std::pair<std::int64_t, std::int64_t> offset);

// The rooms' doorway faces one room after the other.
std::vector<GapFace> gap_faces(const std::vector<RoomShape>& rooms,
                               std::pair<std::int64_t, std::int64_t> offset);

// Where a move of group `group` by (dx, dy) lands: on a doorway facing one of its doorways (not
// in mode 2; the delta is then left off whole inches), else each axis on the nearest face within
// `reach`, and an axis that doesn't snap on whole inches. Only groups `others` accepts are
// snapped to. An index out of range answers the delta unchanged, with no guide and no kind.
Tried snap_group_to(const Plan& plan, std::size_t group, std::int64_t dx, std::int64_t dy,
                    std::int64_t reach, const GroupFilter& others, const SnapOptions& options);

}  // namespace plan
