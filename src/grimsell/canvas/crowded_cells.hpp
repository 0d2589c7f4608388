// Where the height tags' search may find a ring of spots crowded without testing each obstacle:
// the obstacles marked on a lattice of small square cells over the screen, and the spots around
// a first spot (or any one spot) that the marks show crowded; and the obstacles kept in strips
// across, to gather those near a door without testing every one. Screen points, as the search
// takes them.
#pragma once

#include "grimsell/canvas/tags.hpp"
#include "grimsell/ui/window.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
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
  // Whether the box grown by the 3 points kept clear holds a marked cell whole: then a box added
  // comes within 3 points of it, with the search's float sums (box.max_x + 3 and the rest).
  // False where the marks can't tell.
  bool surely_crowded(const ScreenBox& box) const;

private:
  double x0_ = 0.0, y0_ = 0.0;  // the first cell's corner
  int columns_ = 0, rows_ = 0;
  std::size_t words_ = 0;  // of each column's even or odd rows' bits, one spare
  // Column by column, the even rows' bits then the odd rows', row r at bit r / 2.
  std::vector<std::uint64_t> marks_;
};

// The boxes added, in the order added, each also kept in a strip of 32 points across by its left
// edge (a box left or right of the strips in the first or last), with the strip's least left edge
// and greatest right edge: the boxes near a point are sought only in the strips that may hold
// one. `near` gives exactly the boxes, in the order added, that testing every one gives.
class NearBoxes {
public:
  // Strips from `left` to `right` across (one when that is no span).
  NearBoxes(float left, float right);
  void add(const ScreenBox& box);
  std::size_t size() const { return boxes_.size(); }
  // The boxes that come within the square of `reach` either way of `at` (edges included), as
  // `o.min_x <= at.x + reach && o.max_x >= at.x - reach` and the same down read it.
  std::vector<ScreenBox> near(ui::Vec at, float reach) const;
  // The same boxes written to `out`, with `passed` for room: both are filled again.
  void near(ui::Vec at, float reach, std::vector<ScreenBox>& out,
            std::vector<std::uint64_t>& passed) const;

private:
  struct Strip {
    float least = std::numeric_limits<float>::infinity();
    float most = -std::numeric_limits<float>::infinity();
    std::vector<std::uint32_t> places;  // among the boxes, in the order added
  };
  float x0_ = 0.0f;
  std::vector<ScreenBox> boxes_;
  std::vector<Strip> strips_;
};

}  // namespace grimsell
