// Cutting a polygon into triangles for the toolkit, which fills only triangles. Every filled
// shape of the canvas goes through here, and so do the roll strip, the home screen's job pictures
// and the print preview, so a polygon fills the same wherever it shows.
#pragma once

#include "grimsell/ui/window.hpp"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace grimsell {

using Triangle = std::array<std::size_t, 3>;  // indexes into the points

// The triangles of a simple polygon in either winding, by clipping ears from the first corner
// on, again from the first after each ear. A point of the polygon on an ear's edge keeps it from
// being cut, one on its corner doesn't; a run with no ear drops its first corner with no area and
// goes on, and stops when there is none, leaving the rest unfilled (a self-crossing outline fills
// what it can and never hangs). The last three points are the last triangle, whatever its shape.
// Computed in single precision.
std::vector<Triangle> triangulate(std::span<const ui::Vec> points);

}  // namespace grimsell
