#include "plan/marks/place_crowd.hpp"

#include <algorithm>

#include "plan/marks/place_labels.hpp"

namespace plan::marks {

namespace {

constexpr std::int64_t far_out = std::int64_t{1} << 60;
constexpr std::int64_t most_cells = std::int64_t{1} << 18;

// |v| <= far_out, in one comparison.
bool near(std::int64_t v) {
  return static_cast<std::uint64_t>(v) + static_cast<std::uint64_t>(far_out) <=
         2 * static_cast<std::uint64_t>(far_out);
}

bool near_in(const draw::Bx& b) {
  return near(b.min_x) && near(b.min_y) && near(b.max_x) && near(b.max_y);
}

bool small(std::int64_t gap) { return gap >= -far_out / 4 && gap <= far_out / 4; }

draw::Bx bounds_of(const draw::Segment& s) {
  return {std::min(s.first.x, s.second.x), std::min(s.first.y, s.second.y),
          std::max(s.first.x, s.second.x), std::max(s.first.y, s.second.y)};
}

// The cells k (side 2^shift, from `low`) with [low + k s, low + (k + 1) s] inside [a, b].
inline std::pair<std::int64_t, std::int64_t> within(std::int64_t a, std::int64_t b,
                                                    std::int64_t low, int shift,
                                                    std::int64_t count) {
  const std::int64_t s = std::int64_t{1} << shift;
  const std::int64_t lo = a - low, hi = b - low;
  const std::int64_t first = lo <= 0 ? 0 : (lo + s - 1) >> shift;
  const std::int64_t last = hi < s ? -1 : std::min((hi >> shift) - 1, count - 1);
  return {first, last};
}

// The cells k with [low + k s, low + (k + 1) s] sharing a point with [a, b].
std::pair<std::int64_t, std::int64_t> meeting(std::int64_t a, std::int64_t b, std::int64_t low,
                                              int shift, std::int64_t count) {
  const std::int64_t s = std::int64_t{1} << shift;
  const std::int64_t lo = a - low, hi = b - low;
  if (hi < 0 || a > b) return {0, -1};
  const std::int64_t first = lo <= 0 ? 0 : std::max<std::int64_t>(((lo + s - 1) >> shift) - 1, 0);
  return {first, std::min(hi >> shift, count - 1)};
}

}  // namespace

CrowdCells::CrowdCells(const Placer& placer, std::int64_t half) {
  label_gap_ = placer.label_margin;
  line_gap_ = placer.line_margin;
  if (!small(label_gap_) || !small(line_gap_)) return;

  bool some = false;
  draw::Bx e{};
  const auto take = [&](const draw::Bx& b) {
    if (!near_in(b)) return;
    const draw::Bx o{std::min(b.min_x, b.max_x), std::min(b.min_y, b.max_y),
                     std::max(b.min_x, b.max_x), std::max(b.min_y, b.max_y)};
    e = some ? draw::Bx{std::min(e.min_x, o.min_x), std::min(e.min_y, o.min_y),
                        std::max(e.max_x, o.max_x), std::max(e.max_y, o.max_y)}
             : o;
    some = true;
  };
  for (const auto* obs : {&placer.label_boxes, &placer.grip_boxes, &placer.end_boxes})
    for (const Ob& ob : *obs)
      if (small(ob.margin)) take(ob.bx.grown(ob.margin));
  for (const draw::Segment& s : placer.lines) take(bounds_of(s).grown(line_gap_));
  if (!some) return;

  shift_ = 0;
  while (shift_ < 58 && (std::int64_t{2} << shift_) <= half / 2) ++shift_;
  const auto count = [&](std::int64_t low, std::int64_t high) {
    return ((high - low) >> shift_) + 1;
  };
  while (static_cast<__int128>(count(e.min_x, e.max_x)) * count(e.min_y, e.max_y) > most_cells)
    ++shift_;
  x0_ = e.min_x;
  y0_ = e.min_y;
  columns_ = count(e.min_x, e.max_x);
  rows_ = count(e.min_y, e.max_y);
  stride_ = (columns_ + 63) / 64;
  for (std::size_t k = 0; k < 3; ++k) {
    rows_of_[k].assign(static_cast<std::size_t>(stride_ * rows_), 0);
  }
  usable_ = true;

  for (const Ob& ob : placer.label_boxes) add_box(all, ob.bx, ob.margin);
  for (const Ob& ob : placer.grip_boxes) add_box(grips, ob.bx, ob.margin);
  for (const Ob& ob : placer.end_boxes) add_box(ends, ob.bx, ob.margin);
  for (const draw::Segment& s : placer.lines) add_line(all, s);
}

CrowdCells::Span CrowdCells::inside(const draw::Bx& b) const {
  const auto [c0, c1] = within(b.min_x, b.max_x, x0_, shift_, columns_);
  const auto [r0, r1] = within(b.min_y, b.max_y, y0_, shift_, rows_);
  return {c0, c1, r0, r1};
}

CrowdCells::Span CrowdCells::touched(const draw::Bx& b) const {
  const auto [c0, c1] = meeting(b.min_x, b.max_x, x0_, shift_, columns_);
  const auto [r0, r1] = meeting(b.min_y, b.max_y, y0_, shift_, rows_);
  return {c0, c1, r0, r1};
}

namespace {

// The bits of columns c0 to c1 within word w of a row.
std::uint64_t columns_in(std::int64_t w, std::int64_t c0, std::int64_t c1) {
  const std::int64_t from = std::max(c0, w * 64) - w * 64;
  const std::int64_t to = std::min(c1, w * 64 + 63) - w * 64;
  return (~std::uint64_t{0} >> (63 - (to - from))) << from;
}

// Sets the columns c0 to c1 of the rows r0 to r1. An upright wall's line marks a column or two
// of hundreds of rows: the words' bits are worked out once, not again for every row.
void set(std::vector<std::uint64_t>& words, std::int64_t stride, std::int64_t c0, std::int64_t c1,
         std::int64_t r0, std::int64_t r1) {
  const std::int64_t w0 = c0 >> 6, w1 = c1 >> 6;
  std::uint64_t* row = words.data() + r0 * stride;
  if (w0 == w1) {
    const std::uint64_t bits = columns_in(w0, c0, c1);
    for (std::int64_t r = r0; r <= r1; ++r, row += stride) row[w0] |= bits;
    return;
  }
  const std::uint64_t first = columns_in(w0, c0, c1), last = columns_in(w1, c0, c1);
  for (std::int64_t r = r0; r <= r1; ++r, row += stride) {
    row[w0] |= first;
    for (std::int64_t w = w0 + 1; w < w1; ++w) row[w] = ~std::uint64_t{0};
    row[w1] |= last;
  }
}

// Whether a row holds one of the columns c0 to c1 (words w0 to w1, the first and last masked).
bool any_in(const std::uint64_t* row, std::int64_t w0, std::int64_t w1, std::uint64_t first,
            std::uint64_t last) {
  if (w0 == w1) return (row[w0] & first & last) != 0;
  if ((row[w0] & first) != 0 || (row[w1] & last) != 0) return true;
  for (std::int64_t w = w0 + 1; w < w1; ++w)
    if (row[w] != 0) return true;
  return false;
}

}  // namespace

void CrowdCells::fill(Kind kind, Span s) {
  if (s.empty()) return;
  marked_[kind] = true;
  set(rows_of_[kind], stride_, s.c0, s.c1, s.r0, s.r1);
}

void CrowdCells::add_box(Kind kind, const draw::Bx& box, std::int64_t margin) {
  if (!usable_ || !small(margin) || !near_in(box)) return;
  // A label box holding a cell of the grown box whole shares the cell's area with it.
  fill(kind, inside(box.grown(margin)));
}

void CrowdCells::add_line(Kind kind, const draw::Segment& line) {
  const draw::Bx reach = bounds_of(line).grown(line_gap_);
  if (!usable_ || !near_in(reach)) return;
  const Span s = touched(reach);
  if (s.empty()) return;
  const auto [a, b] = line;
  if (a.x == b.x || a.y == b.y) {
    // Upright or level, it meets every box its own box meets.
    fill(kind, s);
    return;
  }
  // Slanting, it surely meets the boxes holding one of its ends; working out the cells it
  // passes through between them would cost more than they save (a door's swing is many short
  // pieces).
  for (const View end : {a, b})
    fill(kind, touched(draw::Bx{end.x, end.y, end.x, end.y}.grown(line_gap_)));
}

void CrowdCells::add_label(const draw::Bx& box) { add_box(all, box, label_gap_); }

void CrowdCells::add_leader(const draw::Segment& leader) { add_line(all, leader); }

bool CrowdCells::crowded(const draw::Bx& box, bool grips, bool ends) const {
  if (!usable_ || !near_in(box)) return false;
  const auto [c0, c1] = within(box.min_x, box.max_x, x0_, shift_, columns_);
  if (c0 > c1) return false;
  const auto [r0, r1] = within(box.min_y, box.max_y, y0_, shift_, rows_);
  if (r0 > r1) return false;
  const std::int64_t w0 = c0 >> 6, w1 = c1 >> 6;
  const std::uint64_t first = ~std::uint64_t{0} << (c0 & 63);
  const std::uint64_t last = ~std::uint64_t{0} >> (63 - (c1 & 63));
  const auto in = [&](Kind kind) {
    if (!marked_[kind]) return false;
    for (std::int64_t r = r0; r <= r1; ++r)
      if (any_in(rows_of_[kind].data() + r * stride_, w0, w1, first, last)) return true;
    return false;
  };
  return in(all) || (grips && in(Kind::grips)) || (ends && in(Kind::ends));
}

}  // namespace plan::marks
