// Between the plan's coordinates and the roll's: a piece's outline as it lies on the roll (the
// nest's cuts and the printed cut list draw with it), the cut signatures by which the layout
// search tells whether two layouts of a room cut the same pieces, and the pattern zero of a plan
// group, from which a patterned carpet's repeats are counted. Pure functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "geom/shape.hpp"
#include "job/section.hpp"
#include "layout/records.hpp"
#include "plan/plan.hpp"
#include "plan/view.hpp"

namespace layout {

// The outline placed on the roll with the corner of its bounding box at (across, along): x across
// the roll, y along it. For strips along y the outline just moves; for strips along x it turns a
// quarter, the plan's x running along the roll and its largest y at the near edge. Holes move
// with it; sums saturate. None when the outline has no point.
std::optional<geom::Shape> on_roll(const geom::Shape& outline, job::Axis way, Length across,
                                   Length along);

// One signature per piece, in piece order: its cut, offset and width, then for each ring of its
// outline on the roll (corner (0, offset)) the point count and every point's across and along.
std::vector<std::vector<std::int64_t>> cuts_of(const RoomLay& room);

// The pattern zero of the plan group: the plan's zero point, except for a group of a measured
// origin that is neither the frame's nor placed, which counts from the origin of the first group
// of the same section and origin whose origin is not left out (itself when there is none). None
// for an index past the groups.
std::optional<plan::View> group_zero(const plan::Plan& plan, std::size_t group);

}  // namespace layout
