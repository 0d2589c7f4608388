#include "grimsell/canvas/crowded_cells.hpp"

#include <algorithm>
#include <cmath>

namespace grimsell {

namespace {

constexpr double crowd_cell = 3.0;  // half a ring step
constexpr double crowd_limit = 16384.0;
// Below the limit a float's sums with the ring's steps and the 3 points kept clear are within
// 2^-8 of the exact sums: a cell this far inside a spot's grown box is inside it as the search
// computes it.
constexpr double crowd_slack = 1.0 / 16.0;

// The first cell (counted from the corner `origin`) that starts at or after `v`, and the last
// that ends at or before it: worked out by division, then stepped to the exact comparisons (a
// cell's edges, whole numbers of points, are exact in double, as are floats' sums with them).
// `v` is held near the cells first so that the steps stay few; a cell index beyond them is
// beyond them either way.
long crowd_first_from(double origin, double v, int count) {
  v = std::clamp(v, origin - 2 * crowd_cell, origin + (count + 2) * crowd_cell);
  auto k = static_cast<long>(std::ceil((v - origin) / crowd_cell));
  while (origin + crowd_cell * static_cast<double>(k - 1) >= v) --k;
  while (origin + crowd_cell * static_cast<double>(k) < v) ++k;
  return k;
}
long crowd_last_by(double origin, double v, int count) {
  v = std::clamp(v, origin - 2 * crowd_cell, origin + (count + 2) * crowd_cell);
  auto k = static_cast<long>(std::floor((v - origin) / crowd_cell)) - 1;
  while (origin + crowd_cell * static_cast<double>(k + 2) <= v) ++k;
  while (origin + crowd_cell * static_cast<double>(k + 1) > v) --k;
  return k;
}

bool crowd_finite(const ScreenBox& b) {
  return std::isfinite(b.min_x) && std::isfinite(b.min_y) && std::isfinite(b.max_x) &&
         std::isfinite(b.max_y);
}

// The bits from `start` on of a run of words (one spare word after the last one read).
std::uint64_t crowd_bits_from(const std::uint64_t* words, long start) {
  const auto word = static_cast<std::size_t>(start / 64);
  const long bit = start % 64;
  const std::uint64_t low = words[word] >> bit;
  return bit == 0 ? low : low | (words[word + 1] << (64 - bit));
}

}  // namespace

CrowdedCells::CrowdedCells(const ScreenBox& area) {
  if (!crowd_finite(area)) return;
  const auto held = [](double v) { return std::clamp(v, -crowd_limit, crowd_limit); };
  const double lo_x = held(std::floor(double{area.min_x}));
  const double lo_y = held(std::floor(double{area.min_y}));
  const double hi_x = held(double{area.max_x});
  const double hi_y = held(double{area.max_y});
  if (!(hi_x > lo_x && hi_y > lo_y)) return;
  x0_ = lo_x;
  y0_ = lo_y;
  columns_ = static_cast<int>((hi_x - lo_x) / crowd_cell);
  rows_ = static_cast<int>((hi_y - lo_y) / crowd_cell);
  words_ = static_cast<std::size_t>(rows_) / 128 + 2;
  marks_.assign(static_cast<std::size_t>(columns_) * 2 * words_, 0);
}

void CrowdedCells::add(const ScreenBox& box) {
  if (columns_ == 0 || rows_ == 0 || !crowd_finite(box)) return;
  // The cells the box meets: those from the first ending at or after its left edge to the last
  // starting at or before its right edge, and likewise down.
  const long c0 = std::max(crowd_first_from(x0_, double{box.min_x} - crowd_cell, columns_), 0L);
  const long c1 = std::min(crowd_last_by(x0_, double{box.max_x} + crowd_cell, columns_),
                           static_cast<long>(columns_) - 1);
  const long r0 = std::max(crowd_first_from(y0_, double{box.min_y} - crowd_cell, rows_), 0L);
  const long r1 = std::min(crowd_last_by(y0_, double{box.max_y} + crowd_cell, rows_),
                           static_cast<long>(rows_) - 1);
  if (c0 > c1 || r0 > r1) return;
  for (long c = c0; c <= c1; ++c)
    for (long parity = 0; parity < 2; ++parity) {
      // This parity's rows r0..r1 as bits r / 2.
      const long from = (r0 + 1 - parity) / 2, to = (r1 - parity) / 2;
      std::uint64_t* words = &marks_[(static_cast<std::size_t>(c) * 2 + parity) * words_];
      for (long m = from; m <= to;) {
        const long word = m / 64, bit = m % 64;
        const long n = std::min(to - m + 1, 64 - bit);
        const std::uint64_t run = n == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << n) - 1);
        words[word] |= run << bit;
        m += n;
      }
    }
}

bool CrowdedCells::crowded_offsets(const ScreenBox& base,
                                   std::array<std::uint64_t, 53>& rows) const {
  if (columns_ == 0 || rows_ == 0 || !crowd_finite(base)) return false;
  // The cells inside the first spot's box grown by 3 (less the slack); the ring's offset (6i,
  // 6j) moves them by exactly 2i columns and 2j rows.
  const long c0 = crowd_first_from(x0_, double{base.min_x} - 3 + crowd_slack, columns_);
  const long c1 = crowd_last_by(x0_, double{base.max_x} + 3 - crowd_slack, columns_);
  const long r0 = crowd_first_from(y0_, double{base.min_y} - 3 + crowd_slack, rows_);
  const long r1 = crowd_last_by(y0_, double{base.max_y} + 3 - crowd_slack, rows_);
  constexpr long steps = 26;
  if (c0 > c1 || r0 > r1) return false;
  if (c0 - 2 * steps < 0 || c1 + 2 * steps >= columns_ || r0 - 2 * steps < 0 ||
      r1 + 2 * steps >= rows_)
    return false;
  // Ring row j's spot holds rows r0 + 2j + b, b in 0..r1 - r0: of parity (r0 + b) % 2, at bit
  // (r0 + b) / 2 + j of that parity's bits. The bits are read from the lowest such bit of the
  // ring's first row on, and row j' = j + 26 of the ring takes each b's bits shifted by its
  // place: up to 11 places, so that 53 rows fit a word.
  const long low = r0 / 2 - steps;
  const long shift_most = r1 / 2 - r0 / 2;
  if (shift_most > 64 - 2 * steps - 1) return false;
  for (long i = -steps; i <= steps; ++i) {
    std::uint64_t any[2] = {0, 0};  // each parity's rows marked in one of the spot's columns
    for (long c = c0 + 2 * i; c <= c1 + 2 * i; ++c)
      for (long parity = 0; parity < 2; ++parity)
        any[parity] |=
            crowd_bits_from(&marks_[(static_cast<std::size_t>(c) * 2 + parity) * words_], low);
    std::uint64_t held = 0;  // ring rows whose spot holds a marked cell
    for (long r = r0; r <= r1; ++r) held |= any[r % 2] >> (r / 2 - r0 / 2);
    rows[static_cast<std::size_t>(i + steps)] |= held;
  }
  return true;
}

}  // namespace grimsell
