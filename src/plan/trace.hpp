// Checking a chain of walls before the wall-by-wall tool accepts it: whether the walls of a path
// of corners, open or closed, never cross, touch or double back on each other. Every test is
// exact; a product that doesn't fit in 128 bits makes the answer "cannot tell", which callers
// treat as not clear.
#pragma once

#include <cstdint>
#include <vector>

#include "plan/view.hpp"

namespace plan::trace {

enum class PathCheck : std::uint8_t { Clear, NotClear, CannotTell };

// Wall i runs from point i to point i + 1; a closed path's last wall runs back to point 0. Not
// clear: a wall of no length, a wall running straight back over the one before it, or two walls
// that aren't neighbours crossing or touching.
PathCheck path_checked(const std::vector<View>& points, bool closed);

}  // namespace plan::trace
