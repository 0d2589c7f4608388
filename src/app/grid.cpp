/*
 * Chooses the spacing and the range of lines for a grid over a visible area, and finds the box
 * around a drawing's groups. `Paper::of` starts with a fine spacing and coarsens it until the
 * lines are far enough apart on screen and few enough to draw. Lines are kept as indices, to be
 * multiplied by the spacing.
 */
#include "app/grid.hpp"

#include "geom/exact.hpp"
#include "plan/plan.hpp"

#include <algorithm>

namespace app::grid {

namespace {

using geom::exact::i128;

constexpr std::int64_t most_lines = 512;
constexpr std::int64_t least_gap_px = 8;

// An empty range means that no line falls inside: from 10 to 100 at a spacing of 192 the first
// index is 1 and the last 0. Widening before the subtraction keeps extreme indices from
// overflowing.
i128 lines_in(std::int64_t first, std::int64_t last) {
  return last < first ? 0 : i128{last} - first + 1;
}

Box grid_joined(Box a, const Box& b) {
  a.least_x = std::min(a.least_x, b.least_x);
  a.least_y = std::min(a.least_y, b.least_y);
  a.greatest_x = std::max(a.greatest_x, b.greatest_x);
  a.greatest_y = std::max(a.greatest_y, b.greatest_y);
  return a;
}

Box box_of(const plan::Group& group) {
  const auto& [least, greatest] = group.bounds;
  return {least.x, least.y, greatest.x, greatest.y};
}

}  // namespace

std::optional<Paper> Paper::of(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                               std::int64_t numerator, std::int64_t denominator) {
  using geom::exact::ceil_div;
  using geom::exact::floor_div;
  const std::int64_t left = std::min(x0, x1), right = std::max(x0, x1);
  const std::int64_t top = std::min(y0, y1), bottom = std::max(y0, y1);
  // A scale part below 1 is raised to 1, which keeps the comparison below meaningful.
  const i128 num = std::max<std::int64_t>(numerator, 1);
  const i128 den = std::max<std::int64_t>(denominator, 1);
  for (std::int64_t spacing = 192;;) {
    // Compares the gap in pixels without dividing: at a scale of 1/100, 192 is under 800 and
    // fails, while 960 passes.
    if (spacing * num >= least_gap_px * den) {
      // The quotients lie within the 64-bit range: the spacing is at least 192.
      Paper paper{static_cast<std::int64_t>(ceil_div(left, spacing)),
                  static_cast<std::int64_t>(floor_div(right, spacing)),
                  static_cast<std::int64_t>(ceil_div(top, spacing)),
                  static_cast<std::int64_t>(floor_div(bottom, spacing)), spacing};
      if (paper.count() <= most_lines) return paper;
    }
    // Steps of five keep every coarser line on a finer one. Once the spacing no longer fits 64
    // bits there is no grid.
    if (__builtin_mul_overflow(spacing, 5, &spacing)) return std::nullopt;
  }
}

// Every fifth line, which is also a line of the next coarser spacing: index 5 at 192 and index 1
// at 960 are both at 960. Negative indices work too.
bool Paper::heavy(std::int64_t index) { return index % 5 == 0; }

std::int64_t Paper::count() const {
  return geom::exact::clamp64(lines_in(first_across, last_across) +
                              lines_in(first_down, last_down));
}

Box extent(std::span<const plan::Group> groups) { return extent_with(groups, {}); }

Box extent_with(std::span<const plan::Group> groups, std::span<const Box> extra) {
  // Starts empty rather than as a box at the origin, which would stretch the result to include
  // that point.
  std::optional<Box> all;
  for (const plan::Group& g : groups) all = all ? grid_joined(*all, box_of(g)) : box_of(g);
  for (const Box& b : extra) all = all ? grid_joined(*all, b) : b;
  return all.value_or(empty_sheet);
}

}  // namespace app::grid
