// Dragging one wall of a room sideways, as the canvas previews it on every frame and the reshape
// command commits it. The wall moves along its own normal by the part of the pointer's travel
// that lies along it. A measured room's corners are fixed in number, so `shift_wall` moves just
// the wall's two corners; a drawn room's wall is dragged by `drag_wall`, which leaves a corner
// standing on a straight run behind (a short new wall joins it to the moved wall) and lets a
// neighbouring wall the drag shrinks to nothing vanish with its corner. `settled_wall_drag` is
// the canvas's version: it closes neighbouring walls left under 3 in and nudges a drag that
// would fold the outline back on itself.
//
// Points are plan points (y down). Arithmetic is exact in 128 bits: any overflow, a wall of no
// length or a move of nothing leaves the outline as it was (`WallDrag::still`). Pure functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "plan/view.hpp"

namespace plan::edit {

// The answer of every wall drag.
struct WallDrag {
  std::vector<View> corners{};  // the outline after the drag
  // Per new wall, the old wall it continues; none for a wall the drag made.
  std::vector<std::optional<std::size_t>> walls{};
  // Per old corner, the new corner it became (corners that met share one).
  std::vector<std::size_t> corner_to{};
  std::size_t wall = 0;  // the dragged wall's index in the new outline

  // A drag that changes nothing: every corner and wall keeps its index.
  static WallDrag still(std::span<const View> corners, std::size_t wall);
  // Whether every wall and corner kept its index (only positions may differ).
  bool same_walls() const;
  // Where an old wall went: the first new wall that continues it.
  std::optional<std::size_t> wall_to(std::size_t old) const;

  friend bool operator==(const WallDrag&, const WallDrag&) = default;
};

// A corner of the new outline while `drag_wall` builds it.
struct Dragged {
  enum Kind : std::uint8_t { MovedFirst = 0, MovedSecond = 1, Kept = 2 };
  std::optional<std::size_t> wall{};  // the old wall the wall starting here continues
  std::vector<std::size_t> from{};    // the old corners at this corner; empty for a new one
  View point{};
  Kind kind = Kept;
  friend bool operator==(const Dragged&, const Dragged&) = default;
};

// A drag the canvas settled on: the travel used and its drag.
struct SettledDrag {
  std::int64_t dx = 0;
  std::int64_t dy = 0;
  WallDrag drag{};
  friend bool operator==(const SettledDrag&, const SettledDrag&) = default;
};

// The wall's two corners moved; nothing added or removed.
WallDrag shift_wall(std::span<const View> corners, std::size_t wall, std::int64_t dx,
                    std::int64_t dy);

// A drawn room's wall dragged, with jogs at straight runs and vanishing neighbours.
WallDrag drag_wall(std::span<const View> corners, std::size_t wall, std::int64_t dx,
                   std::int64_t dy);

// Whether corner b, between walls a-b and b-c, stands on a straight run from a to c: within a
// sixteenth of the line a-c with its foot at least two sixteenths inside both ends (1), not (0),
// or the arithmetic overflowed (2).
std::uint8_t straight_through(View a, View b, View c);

// The extra travel that would close a neighbour of the dragged wall that the drag left shorter
// than `reach` (and shorter than it was, or new); none when there is none.
std::optional<View> sliver(std::span<const View> old, const WallDrag& drag, std::int64_t reach);

// Whether no corner equals the next and the outline nowhere runs straight back over itself.
bool outline_good(std::span<const View> corners);

// The canvas's drag: `reach` (capped at 3 in; 0 while Alt is held) says how short a neighbour
// must be to close; none when no acceptable drag is found.
std::optional<SettledDrag> settled_wall_drag(std::span<const View> corners, std::size_t wall,
                                             std::int64_t dx, std::int64_t dy, std::int64_t reach);

}  // namespace plan::edit
