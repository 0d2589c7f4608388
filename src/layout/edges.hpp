// Where shapes' edges lie on a straight line, and where two such coverings meet: how a seam line
// is found between neighbouring strips, or a butt seam between two pieces of one strip. The
// order in which cuts are placed on the roll belongs with these (`pack_order`) and joins them.
#pragma once

#include <cstdint>
#include <vector>

#include "geom/shape.hpp"
#include "job/section.hpp"

namespace layout {

// A stretch (low, high) along one axis, low <= high.
struct Stretch {
  std::int64_t low = 0;
  std::int64_t high = 0;
  friend constexpr bool operator==(Stretch, Stretch) = default;
  friend constexpr auto operator<=>(Stretch, Stretch) = default;
};

// The stretches along `axis` of the line where the other coordinate equals `line` that edges of
// the shapes (outer rings and holes alike) lie on; an edge merely crossing the line, or of zero
// length, gives nothing. Sorted, and merged where they overlap or touch.
std::vector<Stretch> on_line(const std::vector<geom::Shape>& shapes, job::Axis axis,
                             std::int64_t line);

// For each stretch of `first` in order, each of `second` in order: their common part when it is
// longer than zero.
std::vector<Stretch> overlap(const std::vector<Stretch>& first, const std::vector<Stretch>& second);

}  // namespace layout
