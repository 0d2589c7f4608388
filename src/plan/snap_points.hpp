// Snapping the pointer onto what is already drawn: the corners of other rooms, the lines of
// their square walls and, for a dragged corner, lines square or at 45 degrees to its neighbours.
// A coordinate that finds nothing within reach falls on a whole inch counted from the plan's
// origin (y counted upward from it, as the sheet counts). The placing tools, corner and wall
// drags, group snapping and dropped stairs all snap here.
//
// Everything is plan points (sixteenths, y downward) and exact: sums and differences saturate.
// Nothing is kept between calls; every call builds its targets afresh from the plan it is given,
// in one pass, and the searches are linear scans in list order, the earliest winning ties.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "plan/plan.hpp"
#include "plan/snap.hpp"
#include "plan/snap_kind.hpp"
#include "plan/view.hpp"

namespace plan::edit {

// A square wall one can snap to: `at` is its line (x of an up-down wall, y of a left-right one),
// `from` and `to` its ends in outline order.
struct WallTarget {
  std::int64_t at = 0;
  View from{};
  View to{};
  friend bool operator==(const WallTarget&, const WallTarget&) = default;
};

// Everything one can snap to, in plan order.
struct Targets {
  std::vector<View> corners{};
  std::vector<WallTarget> vertical{};    // up-down walls, `at` = x
  std::vector<WallTarget> horizontal{};  // left-right walls, `at` = y
  friend bool operator==(const Targets&, const Targets&) = default;
};

// One room that gives no targets, when `set`: the room being edited must not attract itself.
struct Skip {
  bool set = false;
  std::size_t group = 0;
  std::size_t room = 0;
};

// A snapped point with the guides the canvas draws and the chip's kind (none: nothing snapped).
struct PointSnap {
  std::vector<std::pair<View, View>> guides{};
  View at{};
  std::optional<SnapKind> kind{};
  friend bool operator==(const PointSnap&, const PointSnap&) = default;
};

// A snapped line value (an x or a y) with its guide and kind.
struct LineSnap {
  std::optional<std::pair<View, View>> guide{};
  std::int64_t value = 0;
  std::optional<SnapKind> kind{};
  friend bool operator==(const LineSnap&, const LineSnap&) = default;
};

// The corners and square walls of every room of the groups `filter` accepts (an empty filter
// accepts all), skipped room aside: outline first, then the closets and connectors; holes give
// none. Slanted and zero-length walls give no wall target.
Targets targets_to(const Plan& plan, const Skip& skip, const GroupFilter& filter);

// The multiple of 16 nearest v, halves away from zero, held within +-(2^63 - 16).
std::int64_t round16(std::int64_t v);

// Snaps pointer (x, y) among the placed groups' rooms within |reach|: a corner beats everything;
// otherwise each axis onto the nearest wall line, else the nearest anchor; an axis left over
// tries the 45-degree lines through the anchors, and what still does not snap falls on whole
// inches.
PointSnap snap_point(const Plan& plan, const Skip& skip, std::int64_t x, std::int64_t y,
                     std::int64_t reach, const std::vector<View>& anchors);

// Snaps a dragged square line's `value` (its x when x0 = x1, else its y) onto the nearest wall
// line or corner within |reach|; a wall wins unless a corner is strictly nearer.
LineSnap snap_line(const Plan& plan, const Skip& skip, std::int64_t x0, std::int64_t y0,
                   std::int64_t x1, std::int64_t y1, std::int64_t value, std::int64_t reach);

// Snaps a shape's `corners`, moved by (dx, dy), onto the walls and corners of the groups `others`
// accepts, room (group, room) aside: per axis the smallest correction over all corners wins, and
// an axis that does not snap puts the first corner on whole inches. No corners: the delta as
// given.
Snap snap_drawn_to(const Plan& plan, std::pair<std::size_t, std::size_t> room,
                   const std::vector<View>& corners, std::int64_t dx, std::int64_t dy,
                   std::int64_t reach, const GroupFilter& others);

// The target whose `at` is nearest `v` within |reach|, the earliest on ties; none when none is.
std::optional<WallTarget> nearest(const std::vector<WallTarget>& targets, std::int64_t v,
                                  std::int64_t reach);

// (x, y) with the flagged coordinates on whole inches from the plan's origin; what Alt gives.
std::pair<std::int64_t, std::int64_t> frame_inch(const Plan& plan, std::int64_t x, std::int64_t y,
                                                 bool on_x, bool on_y);

}  // namespace plan::edit
