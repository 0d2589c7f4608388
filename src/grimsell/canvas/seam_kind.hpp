// Which carpet seams a press in the Seams view went down on, and so which way a drag moves them.
#pragma once

#include "job/section.hpp"

#include <cstdint>

namespace grimsell {

// The room's seam lines, which a drag moves across its strips, or one fill's butt, which a drag
// moves along them. The values are the bit the seam edits have always been told apart by.
enum class SeamKind : std::uint8_t { Lines = 0, Butt = 1 };

// The axis the dragged seams move along in a room whose strips run along `way`.
constexpr job::Axis seam_moves_along(SeamKind kind, job::Axis way) {
  if (kind == SeamKind::Butt) return way;
  return way == job::Axis::x ? job::Axis::y : job::Axis::x;
}

}  // namespace grimsell
