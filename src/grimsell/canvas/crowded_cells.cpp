#include "grimsell/canvas/crowded_cells.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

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

// The 64 bits from bit `bit` (0 to 63) of the word on, the next word giving the high ones.
std::uint64_t crowd_bits_from(const std::uint64_t* words, long bit) {
  return (words[0] >> bit) | ((words[1] << 1) << (63 - bit));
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
  for (long parity = 0; parity < 2; ++parity) {
    // This parity's rows r0..r1 as bits r / 2: the same words and bits in every column, worked
    // out once.
    const long from = (r0 + 1 - parity) / 2, to = (r1 - parity) / 2;
    if (from > to) continue;
    const auto first = static_cast<std::size_t>(from / 64),
               last = static_cast<std::size_t>(to / 64);
    const std::uint64_t first_bits = ~std::uint64_t{0} << (from % 64);
    const std::uint64_t last_bits =
        to % 64 == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (to % 64 + 1)) - 1;
    for (long c = c0; c <= c1; ++c) {
      std::uint64_t* words = &marks_[(static_cast<std::size_t>(c) * 2 + parity) * words_];
      if (first == last) {
        words[first] |= first_bits & last_bits;
        continue;
      }
      words[first] |= first_bits;
      for (std::size_t w = first + 1; w < last; ++w) words[w] = ~std::uint64_t{0};
      words[last] |= last_bits;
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
  // The columns every spot of the ring holds, from the first ring column's first on: each read
  // once, and the runs of `wide` of them that the spots hold ORed by blocks of `wide`, a run
  // being a block's ending from its start and the next block's beginning up to its end.
  const long wide = c1 - c0 + 1;
  const auto count = static_cast<std::size_t>(wide + 4 * steps);
  constexpr std::size_t most = 256;
  if (count > most) return false;
  std::array<std::uint64_t, 2 * most> ending, beginning;
  {
    const auto word = static_cast<std::size_t>(low / 64);
    const long bit = low % 64;
    const std::uint64_t* at = &marks_[static_cast<std::size_t>(c0 - 2 * steps) * 2 * words_ + word];
    for (std::size_t k = 0; k < 2 * count; ++k, at += words_)
      beginning[k] = ending[k] = crowd_bits_from(at, bit);
  }
  const auto block = static_cast<std::size_t>(wide);
  for (std::size_t start = 0; start < count; start += block) {
    const std::size_t end = std::min(start + block, count);
    // Each parity's run carried along in a register rather than read back from the last column.
    std::uint64_t even = beginning[2 * start], odd = beginning[2 * start + 1];
    for (std::size_t k = start + 1; k < end; ++k) {
      beginning[2 * k] = even |= beginning[2 * k];
      beginning[2 * k + 1] = odd |= beginning[2 * k + 1];
    }
    even = ending[2 * (end - 1)];
    odd = ending[2 * (end - 1) + 1];
    for (std::size_t k = end - 1; k-- > start;) {
      ending[2 * k] = even |= ending[2 * k];
      ending[2 * k + 1] = odd |= ending[2 * k + 1];
    }
  }
  // Each parity's rows that row j' of the ring takes: the bits shifted by `from` up to `to`
  // places (the shifts in between too), none when the spot holds no row of that parity.
  struct Shifts {
    long from = 0, to = -1;
  };
  Shifts shifts[2];
  for (long parity = 0; parity < 2; ++parity) {
    const long first_row = r0 + ((r0 % 2) != parity ? 1 : 0);
    const long last_row = r1 - ((r1 % 2) != parity ? 1 : 0);
    if (first_row <= last_row) shifts[parity] = {first_row / 2 - r0 / 2, last_row / 2 - r0 / 2};
  }
  // Every shift of `bits` by `shift.from` to `shift.to` places, ORed, by doubling runs.
  const auto spread = [](std::uint64_t bits, Shifts shift) {
    if (shift.to < shift.from) return std::uint64_t{0};
    bits >>= shift.from;
    const long n = shift.to - shift.from + 1;
    long run = 1;
    for (; 2 * run <= n; run *= 2) bits |= bits >> run;
    return run < n ? bits | (bits >> (n - run)) : bits;
  };
  // Where both parities take the same shifts (a spot's rows from an even one to an odd one), their
  // bits are spread at once: the shifts of an OR are the ORs of the shifts.
  const bool alike = shifts[0].from == shifts[1].from && shifts[0].to == shifts[1].to;
  for (long i = -steps; i <= steps; ++i) {
    const auto first = static_cast<std::size_t>(2 * (i + steps));
    const std::size_t last = first + block - 1;
    // Each parity's rows marked in one of the spot's columns, and the ring rows whose spot holds
    // one of them.
    const std::uint64_t even = ending[2 * first] | beginning[2 * last];
    const std::uint64_t odd = ending[2 * first + 1] | beginning[2 * last + 1];
    rows[static_cast<std::size_t>(i + steps)] |=
        alike ? spread(even | odd, shifts[0]) : spread(even, shifts[0]) | spread(odd, shifts[1]);
  }
  return true;
}

bool CrowdedCells::surely_crowded(const ScreenBox& box) const {
  if (columns_ == 0 || rows_ == 0 || !crowd_finite(box)) return false;
  // The cells inside the box grown by 3 (less the slack) and inside the area: a cell marked is
  // met by a box added, which then comes within 3 points of this one.
  const long c0 =
      std::max(crowd_first_from(x0_, double{box.min_x} - 3 + crowd_slack, columns_), 0L);
  const long c1 = std::min(crowd_last_by(x0_, double{box.max_x} + 3 - crowd_slack, columns_),
                           static_cast<long>(columns_) - 1);
  const long r0 = std::max(crowd_first_from(y0_, double{box.min_y} - 3 + crowd_slack, rows_), 0L);
  const long r1 = std::min(crowd_last_by(y0_, double{box.max_y} + 3 - crowd_slack, rows_),
                           static_cast<long>(rows_) - 1);
  if (c0 > c1 || r0 > r1) return false;
  for (long c = c0; c <= c1; ++c)
    for (long parity = 0; parity < 2; ++parity) {
      const long from = (r0 + 1 - parity) / 2, to = (r1 - parity) / 2;
      const std::uint64_t* words = &marks_[(static_cast<std::size_t>(c) * 2 + parity) * words_];
      for (long m = from; m <= to;) {
        const long word = m / 64, bit = m % 64;
        const long n = std::min(to - m + 1, 64 - bit);
        const std::uint64_t run = n == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << n) - 1);
        if ((words[word] & (run << bit)) != 0) return true;
        m += n;
      }
    }
  return false;
}

namespace {

constexpr float near_strip = 32.0f;
constexpr int near_most = 1024;

}  // namespace

NearBoxes::NearBoxes(float left, float right) {
  const float n = (right - left) / near_strip;
  int count = 1;
  if (n >= 1.0f)
    count = n < static_cast<float>(near_most) ? static_cast<int>(std::ceil(n)) : near_most;
  if (std::isfinite(left)) x0_ = left;
  strips_.resize(static_cast<std::size_t>(count));
}

void NearBoxes::add(const ScreenBox& box) {
  const auto place = static_cast<std::uint32_t>(boxes_.size());
  boxes_.push_back(box);
  // A box with a NaN fails one of the comparisons `near` reads, whatever the point.
  if (std::isnan(box.min_x) || std::isnan(box.max_x) || std::isnan(box.min_y) ||
      std::isnan(box.max_y))
    return;
  // Any strip would do: its least left edge and greatest right edge say whether a box of it may
  // pass. The strip of its left edge keeps a strip's boxes close across.
  const float t = (box.min_x - x0_) / near_strip;
  const std::size_t last = strips_.size() - 1;
  const std::size_t k = !(t >= 0.0f)                   ? 0
                        : t < static_cast<float>(last) ? static_cast<std::size_t>(t)
                                                       : last;
  Strip& strip = strips_[k];
  strip.least = std::min(strip.least, box.min_x);
  strip.most = std::max(strip.most, box.max_x);
  strip.places.push_back(place);
}

std::vector<ScreenBox> NearBoxes::near(ui::Vec at, float reach) const {
  std::vector<ScreenBox> out;
  std::vector<std::uint64_t> passed;
  near(at, reach, out, passed);
  return out;
}

void NearBoxes::near(ui::Vec at, float reach, std::vector<ScreenBox>& out,
                     std::vector<std::uint64_t>& passed) const {
  out.clear();
  const float left = at.x - reach, right = at.x + reach;
  const float top = at.y - reach, bottom = at.y + reach;
  // With a NaN every box fails a comparison.
  if (std::isnan(left) || std::isnan(right) || std::isnan(top) || std::isnan(bottom)) return;
  // The boxes that pass, a bit each, read off in the order added.
  passed.assign((boxes_.size() + 63) / 64, 0);
  for (const Strip& strip : strips_) {
    // A box passing has its left edge at most `right` and its right edge at least `left`.
    if (!(strip.least <= right && strip.most >= left)) continue;
    for (const std::uint32_t place : strip.places) {
      const ScreenBox& o = boxes_[place];
      const bool pass = o.min_x <= right && o.max_x >= left && o.min_y <= bottom && o.max_y >= top;
      passed[place / 64] |= std::uint64_t{pass} << (place % 64);
    }
  }
  for (std::size_t w = 0; w < passed.size(); ++w)
    for (std::uint64_t bits = passed[w]; bits != 0; bits &= bits - 1)
      out.push_back(boxes_[w * 64 + static_cast<std::size_t>(std::countr_zero(bits))]);
}

}  // namespace grimsell
