/*
 * Lays a grid of power-of-two squares over a box and turns marked ranges of its cells into a table
 * of counts. A range cut from a box goes to `mark`, which writes only at its corners; `finish`
 * must follow the last mark, as it turns those corners into the totals that queries read. Extents
 * are taken in 128 bits and corners saturate, so boxes at the ends of the plane don't wrap.
 */
#include "plan/draw/cell_marks.hpp"

#include <algorithm>
#include <cassert>

#include "geom/exact.hpp"

namespace plan::draw {

using namespace geom::exact;

Lattice::Lattice(View origin, int shift, std::int64_t columns, std::int64_t rows)
    : origin_(origin),
      shift_(std::clamp(shift, 0, 62)),
      columns_(std::max<std::int64_t>(columns, 0)),
      rows_(std::max<std::int64_t>(rows, 0)) {}

Lattice Lattice::over(const Bx& box, std::int64_t cell, std::int64_t most) {
  if (box.min_x > box.max_x || box.min_y > box.max_y) return {};
  int shift = 0;
  while (shift < 62 && (std::int64_t{1} << shift) < cell) ++shift;
  const i128 width = i128{box.max_x} - box.min_x;
  const i128 height = i128{box.max_y} - box.min_y;
  for (;; ++shift) {
    // The far edge needs a cell too, hence the + 1. For 1000 by 500 and at most 100 cells, side 64
    // gives 16 x 8, too many, and side 128 gives 8 x 4.
    const i128 columns = (width >> shift) + 1;
    const i128 rows = (height >> shift) + 1;
    if (shift == 62 || columns * rows <= most)
      return Lattice({box.min_x, box.min_y}, shift, static_cast<std::int64_t>(columns),
                     static_cast<std::int64_t>(rows));
  }
}

Cells Lattice::met(const Bx& box) const {
  if (box.min_x >= box.max_x || box.min_y >= box.max_y) return {0, -1, 0, -1};
  // Rounding the far edge up and stepping back leaves out a cell that is only touched: with side
  // 16, 16..32 gives column 1 alone, and 10..20 gives 0..1.
  return cut({floor_of(box.min_x, origin_.x, columns_), ceil_of(box.max_x, origin_.x, columns_) - 1,
              floor_of(box.min_y, origin_.y, rows_), ceil_of(box.max_y, origin_.y, rows_) - 1});
}

Bx Lattice::square(std::int64_t column, std::int64_t row) const {
  const std::int64_t s = side();
  return {sat_add(origin_.x, sat_mul(column, s)), sat_add(origin_.y, sat_mul(row, s)),
          sat_add(origin_.x, sat_mul(sat_add(column, 1), s)),
          sat_add(origin_.y, sat_mul(sat_add(row, 1), s))};
}

CellMarks::CellMarks(const Lattice& lattice)
    : columns_(lattice.columns()),
      rows_(lattice.rows()),
      finished_(false),
      sums_(static_cast<std::size_t>((columns_ + 1) * (rows_ + 1)), 0) {}

void CellMarks::mark(const Cells& range) {
  assert(!finished_ && "marks are asked once finished, and not marked after");
  const std::int64_t c0 = std::max<std::int64_t>(range.c0, 0);
  const std::int64_t c1 = std::min(range.c1, columns_ - 1);
  const std::int64_t r0 = std::max<std::int64_t>(range.r0, 0);
  const std::int64_t r1 = std::min(range.r1, rows_ - 1);
  if (c0 > c1 || r0 > r1) return;
  const std::int64_t w = columns_ + 1;
  // The closing corners fall one past the range, which the extra row and column of `sums_` make
  // room for even at the lattice's edge.
  sums_[static_cast<std::size_t>(r0 * w + c0)] += 1;
  sums_[static_cast<std::size_t>(r0 * w + c1 + 1)] -= 1;
  sums_[static_cast<std::size_t>((r1 + 1) * w + c0)] -= 1;
  sums_[static_cast<std::size_t>((r1 + 1) * w + c1 + 1)] += 1;
}

void CellMarks::finish() {
  if (finished_) return;
  finished_ = true;
  const std::int64_t w = columns_ + 1;
  const auto at = [w](std::vector<std::int32_t> & v, std::int64_t r, std::int64_t c) -> auto& {
    return v[static_cast<std::size_t>(r * w + c)];
  };
  // The ranges' corners summed give how many ranges hold each cell; the marked cells summed
  // again give the counts above and left of each lattice point.
  for (std::int64_t r = 0; r < rows_; ++r)
    for (std::int64_t c = 0; c < columns_; ++c) {
      std::int32_t v = at(sums_, r, c);
      if (r > 0) v += at(sums_, r - 1, c);
      if (c > 0) v += at(sums_, r, c - 1);
      if (r > 0 && c > 0) v -= at(sums_, r - 1, c - 1);
      at(sums_, r, c) = v;
    }
  // A separate table, because each total goes one row and column further on than its cell. Row 0
  // and column 0 stay zero, so queries at the edge need no special case.
  std::vector<std::int32_t> sums(sums_.size(), 0);
  for (std::int64_t r = 0; r < rows_; ++r)
    for (std::int64_t c = 0; c < columns_; ++c)
      at(sums, r + 1, c + 1) =
          (at(sums_, r, c) > 0 ? 1 : 0) + at(sums, r, c + 1) + at(sums, r + 1, c) - at(sums, r, c);
  sums_ = std::move(sums);
}

}  // namespace plan::draw
