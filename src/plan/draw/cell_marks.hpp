// A lattice of square cells laid over a stretch of the plane, and marks on its cells summed from a
// corner, so that whether any cell of a range is marked takes four reads however large the range.
// The search for a room name's spot above its room asks of every spot it tries whether the name's
// box meets a text, a line or a floor; on a large plan zoomed out that is millions of boxes a
// drawing. Two marks for each kind of obstacle answer most of them at once: the cells something
// may reach (a box over none of them meets nothing) and the cells something surely reaches (a box
// holding one whole meets it); only the rest are tested exactly.
//
// The cells' side is a power of two, so that a coordinate's cell is a shift; a coordinate beyond
// the lattice falls in no cell. All integer, sums saturating.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <vector>

#include "plan/draw/draw_clear.hpp"
#include "plan/view.hpp"

namespace plan::draw {

// A range of cells: columns c0..c1, rows r0..r1, both ends included.
struct Cells {
  std::int64_t c0 = 0;
  std::int64_t c1 = 0;
  std::int64_t r0 = 0;
  std::int64_t r1 = 0;
  friend bool operator==(const Cells&, const Cells&) = default;
};

class Lattice {
public:
  Lattice() = default;  // no cells
  // Cells of side 2^`shift` from `origin` rightward and downward, `columns` x `rows` of them.
  Lattice(View origin, int shift, std::int64_t columns, std::int64_t rows);
  // The lattice over the box with cells of at least side `cell`, widened until it has at most
  // `most` cells.
  static Lattice over(const Bx& box, std::int64_t cell, std::int64_t most);

  std::int64_t columns() const { return columns_; }
  std::int64_t rows() const { return rows_; }
  std::int64_t side() const { return std::int64_t{1} << shift_; }

  // The cells a closed box covers, cut to the lattice (c0 > c1 or r0 > r1 when none).
  Cells covered(const Bx& box) const {
    return cut({floor_of(box.min_x, origin_.x, columns_), floor_of(box.max_x, origin_.x, columns_),
                floor_of(box.min_y, origin_.y, rows_), floor_of(box.max_y, origin_.y, rows_)});
  }
  // The place of the cell holding the point, row by row, or -1 when it lies beyond the lattice.
  std::int64_t place_of(View p) const {
    std::int64_t dx = 0;
    std::int64_t dy = 0;
    if (__builtin_sub_overflow(p.x, origin_.x, &dx) ||
        __builtin_sub_overflow(p.y, origin_.y, &dy) || dx < 0 || dy < 0)
      return -1;
    const std::int64_t c = dx >> shift_;
    const std::int64_t r = dy >> shift_;
    return c < columns_ && r < rows_ ? r * columns_ + c : -1;
  }
  // The cells wholly inside the closed box, cut to the lattice.
  Cells inside(const Bx& box) const {
    return cut({ceil_of(box.min_x, origin_.x, columns_),
                floor_of(box.max_x, origin_.x, columns_) - 1, ceil_of(box.min_y, origin_.y, rows_),
                floor_of(box.max_y, origin_.y, rows_) - 1});
  }
  // The cells whose open square meets the box's open inside (none for a box without area).
  Cells met(const Bx& box) const;
  // The closed square of a cell.
  Bx square(std::int64_t column, std::int64_t row) const;
  friend bool operator==(const Lattice&, const Lattice&) = default;

private:
  // The column (or row) holding the coordinate, counted from `from`: -1 before the first, the
  // count after the last.
  // (Here, as the name search asks for cells millions of times a drawing.)
  std::int64_t floor_of(std::int64_t v, std::int64_t from, std::int64_t count) const {
    std::int64_t d = 0;
    if (__builtin_sub_overflow(v, from, &d)) return v < from ? -1 : count;
    return std::clamp<std::int64_t>(d >> shift_, -1, count);
  }
  // The first column (or row) starting at or after the coordinate, cut the same way.
  std::int64_t ceil_of(std::int64_t v, std::int64_t from, std::int64_t count) const {
    std::int64_t d = 0;
    if (__builtin_sub_overflow(v, from, &d) || d == INT64_MIN) return v < from ? -1 : count;
    return std::clamp<std::int64_t>(-((-d) >> shift_), -1, count);
  }
  Cells cut(Cells c) const {
    return {std::max<std::int64_t>(c.c0, 0), std::min(c.c1, columns_ - 1),
            std::max<std::int64_t>(c.r0, 0), std::min(c.r1, rows_ - 1)};
  }

  View origin_{};
  int shift_ = 0;
  std::int64_t columns_ = 0;
  std::int64_t rows_ = 0;
};

// Marks on the cells of a lattice: marked first, then `finish`ed, then asked.
class CellMarks {
public:
  CellMarks() = default;  // nothing marked
  explicit CellMarks(const Lattice& lattice);
  void mark(const Cells& range);  // cells of the range within the lattice
  void finish();
  // Whether some cell of the range is marked.
  bool any(const Cells& range) const {
    assert(finished_ && "marks are asked once finished");
    const std::int64_t c0 = std::max<std::int64_t>(range.c0, 0);
    const std::int64_t c1 = std::min(range.c1, columns_ - 1);
    const std::int64_t r0 = std::max<std::int64_t>(range.r0, 0);
    const std::int64_t r1 = std::min(range.r1, rows_ - 1);
    if (c0 > c1 || r0 > r1) return false;
    const std::int64_t w = columns_ + 1;
    const auto s = [&](std::int64_t r, std::int64_t c) {
      return sums_[static_cast<std::size_t>(r * w + c)];
    };
    return s(r1 + 1, c1 + 1) - s(r0, c1 + 1) - s(r1 + 1, c0) + s(r0, c0) > 0;
  }

private:
  std::int64_t columns_ = 0;
  std::int64_t rows_ = 0;
  bool finished_ = true;  // nothing is marked on no lattice
  // Before `finish`, the ranges' corners (+1 and -1); after it, the count of the marked cells
  // above and left of each lattice point.
  std::vector<std::int32_t> sums_;
};

}  // namespace plan::draw
