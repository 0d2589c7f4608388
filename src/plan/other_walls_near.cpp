// The grid of squares that files each other room by its box, for `Near`.
#include <algorithm>
#include <cmath>

#include "geom/exact.hpp"
#include "plan/other_walls.hpp"

namespace plan::walls_ {

namespace {

// Inside this range every product the point tests make fits in 64 bits, so a room whose box
// misses a point by a sixteenth can't be rounded into holding it or passing within reach.
constexpr std::int64_t near_safe = std::int64_t{1} << 30;

// Strict on both sides and with no absolute value taken, so the least 64-bit value is answered
// too. Two values that pass lie less than 2^31 apart, which keeps the plain sums and differences
// below from overflowing.
bool near_small(std::int64_t v) { return v > -near_safe && v < near_safe; }

}  // namespace

// Boxes first, one slot per room even without points, so indices match `others`; then the grid,
// whose squares depend on the whole extent.
Near::Near(const std::vector<Other>& others) {
  boxes_.reserve(others.size());
  std::optional<Box> all;
  const auto grow = [](std::optional<Box>& box, Point p) {
    if (!box) {
      box = Box{p, p};
      return;
    }
    box->lo = {std::min(box->lo.x, p.x), std::min(box->lo.y, p.y)};
    box->hi = {std::max(box->hi.x, p.x), std::max(box->hi.y, p.y)};
  };
  for (const Other& o : others) {
    std::optional<Box> box;
    for (const geom::Ring& r : o.rings)
      for (const Point& p : r) grow(box, p);
    for (const geom::Shape& s : o.shapes)
      for (std::span<const Point> r : s.rings())
        for (const Point& p : r) grow(box, p);
    // The outer faces count on their own: where the footprint is the floor alone they lie outside
    // it, and a pointer near one must still find the room.
    for (const RoomWall& f : o.faces)
      for (const Point& p :
           {f.a, f.b,
            Point{geom::exact::sat_add(f.a.x, f.out.x), geom::exact::sat_add(f.a.y, f.out.y)},
            Point{geom::exact::sat_add(f.b.x, f.out.x), geom::exact::sat_add(f.b.y, f.out.y)}})
        grow(box, p);
    if (box) {
      if (!near_small(box->lo.x) || !near_small(box->lo.y) || !near_small(box->hi.x) ||
          !near_small(box->hi.y))
        everywhere_ = true;
      grow(all, box->lo);
      grow(all, box->hi);
    }
    boxes_.push_back(box);
  }
  if (everywhere_ || !all) return;
  // About one square a room, square squares over the whole extent.
  const auto side =
      static_cast<std::int64_t>(std::ceil(std::sqrt(static_cast<double>(others.size()))));
  // Both ends belong to the extent, hence the + 1. Four rooms over a width of 1000 and a height of
  // 300 give side 2, squares of 500, two columns and one row.
  const std::int64_t width = all->hi.x - all->lo.x + 1, height = all->hi.y - all->lo.y + 1;
  cell_ = std::max<std::int64_t>({(width + side - 1) / side, (height + side - 1) / side, 1});
  origin_ = all->lo;
  columns_ = (width + cell_ - 1) / cell_;
  rows_ = (height + cell_ - 1) / cell_;
  cells_.resize(static_cast<std::size_t>(columns_ * rows_));
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    if (!boxes_[i]) continue;
    const Box& b = *boxes_[i];
    // A box is filed in every square it touches, so `around` can meet the room more than once.
    for (std::int64_t row = (b.lo.y - origin_.y) / cell_; row <= (b.hi.y - origin_.y) / cell_;
         ++row)
      for (std::int64_t col = (b.lo.x - origin_.x) / cell_; col <= (b.hi.x - origin_.x) / cell_;
           ++col)
        cells_[static_cast<std::size_t>(row * columns_ + col)].push_back(
            static_cast<std::uint32_t>(i));
  }
}

std::vector<std::size_t> Near::around(Point x, std::int64_t reach) const {
  std::vector<std::size_t> out;
  if (everywhere_ || !near_small(x.x) || !near_small(x.y) || !near_small(reach) || reach < 0) {
    out.resize(boxes_.size());
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = i;
    return out;
  }
  if (cells_.empty()) return out;
  // The squares the reach around the point touches, clipped to the grid.
  const auto cell_of = [&](std::int64_t v, std::int64_t o, std::int64_t count) {
    const std::int64_t d = v - o;
    // Division rounds toward zero and would put a point just before the grid in its first square.
    // The -1 leaves the loop empty when the reach ends before the grid, as `count` does when it
    // starts beyond.
    if (d < 0) return std::int64_t{-1};
    return std::min(d / cell_, count);
  };
  const std::int64_t c0 = std::max<std::int64_t>(cell_of(x.x - reach, origin_.x, columns_), 0);
  const std::int64_t c1 = cell_of(x.x + reach, origin_.x, columns_);
  const std::int64_t r0 = std::max<std::int64_t>(cell_of(x.y - reach, origin_.y, rows_), 0);
  const std::int64_t r1 = cell_of(x.y + reach, origin_.y, rows_);
  for (std::int64_t row = r0; row <= std::min(r1, rows_ - 1); ++row)
    for (std::int64_t col = c0; col <= std::min(c1, columns_ - 1); ++col)
      for (const std::uint32_t i : cells_[static_cast<std::size_t>(row * columns_ + col)]) {
        const Box& b = *boxes_[i];
        // Sharing a square is not enough, as a square can be wider than the reach. A box exactly
        // `reach` away stays in.
        if (x.x < b.lo.x - reach || x.x > b.hi.x + reach || x.y < b.lo.y - reach ||
            x.y > b.hi.y + reach)
          continue;
        out.push_back(i);
      }
  // Restores plan order across the squares and brings repeats together for `unique`.
  std::ranges::sort(out);
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace plan::walls_
