// Where rooms just made go on the plan: a duplicated room's copies, put a foot off their rooms,
// and a room typed by its size, put at the middle of the view, often land on rooms already drawn
// or beside them. They go on together to the nearest spot where, beside each room they stand
// by, they share one wall with it or stand clear of it by a foot between the two walls: never
// over another room, never nearer than a wall, never two walls back to back or a sliver of a gap
// between two walls. Stairs join a room floor to floor, so beside stairs that is a spot too.
//
// Floors are taken as rectangles: a room's tiling boxes, or with a slanted wall the rectangles
// covering its floor. Each way the moved rooms may not stand is an open box of offsets: over a
// room grown by the wall; a face of theirs facing a face of another room's across a gap of more
// than a wall and less than two walls and a foot; a wall's outer face, corners and all,
// facing another room's across a void under a foot. A face counts only where no floor lies in
// front of it within that reach, so the rooms beyond a neighbour, a room's own other parts and a
// hole box's room don't count. Offsets that share a wall are kept to the sixteenth; the others
// land on whole inches, as a dragged room does.
//
// Offsets are (x, y) in plan sixteenths from where the moved groups stand, x right and y down;
// sums saturate. Everything here reads the plan and keeps nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "plan/plan.hpp"
#include "plan/view.hpp"

namespace plan::apart {

// An open box of offsets the moved rooms can't take. A bound flagged clear leaves them clear of
// a room rather than sharing its wall, so a spot there goes on the whole inch past it.
struct Zone {
  std::int64_t x0 = 0;
  std::int64_t y0 = 0;
  std::int64_t x1 = 0;
  std::int64_t y1 = 0;
  bool clear_x0 = false;
  bool clear_y0 = false;
  bool clear_x1 = false;
  bool clear_y1 = false;
  friend bool operator==(const Zone&, const Zone&) = default;
};

class Spots {
public:
  Spots(const Plan& plan, std::span<const std::size_t> groups);

  // Whether the moved rooms may stand at the offset.
  bool allows(View offset) const;
  // The offset nearest their place that they may take, within 200 feet; ties go to the row
  // nearer their place, then the smaller x, then the smaller y. None when every spot is taken.
  std::optional<View> nearest() const;

private:
  std::vector<Zone> zones_{};
};

}  // namespace plan::apart
