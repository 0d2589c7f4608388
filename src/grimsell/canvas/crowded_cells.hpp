// Where the height tags' search may find a ring of spots crowded without testing each obstacle:
// the obstacles marked on a lattice of small square cells over the screen, and the spots around
// a first spot that the marks show crowded. Screen points, as the search takes them.
#pragma once

#include "grimsell/canvas/tags.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace grimsell {

// Square cells of 3 points over an area of the screen, each marked when one of the boxes added
// meets it (edges included). A spot whose box, grown by the 3 points a tag keeps clear, holds a
// marked cell whole is surely crowded by the box that meets the cell: the search takes the marks
// for most of the ring's crowded spots without working out which offsets each obstacle crowds,
// and zoomed out on a large plan finds most tags' rings crowded all over that way. The area is
// cut to 16,384 points either way of the screen's origin, where the sums the search makes are
// exact to well within a sixteenth of a point.
class CrowdedCells {
public:
  explicit CrowdedCells(const ScreenBox& area);
  void add(const ScreenBox& box);
  // Marks the ring's offsets around the first spot `base` that are surely crowded in `rows` (the
  // search's table: column i + 26, bit j + 26 for the offset (6i, 6j)). False, marking none,
  // when the ring reaches past the area or a spot is too tall for the table's reading.
  bool crowded_offsets(const ScreenBox& base, std::array<std::uint64_t, 53>& rows) const;

private:
  double x0_ = 0.0, y0_ = 0.0;  // the first cell's corner
  int columns_ = 0, rows_ = 0;
  std::size_t words_ = 0;  // of each column's even or odd rows' bits, one spare
  // Column by column, the even rows' bits then the odd rows', row r at bit r / 2.
  std::vector<std::uint64_t> marks_;
};

}  // namespace grimsell
