/*
 * Decides when a press counts as a drag, and turns pointer positions into lengths in sixteenths of
 * an inch held to the bounds of a wall, an opening or a furniture piece. Nothing here keeps state.
 * `along_wall` gives an unclamped position of the kind `window_offset` and `opening_end` take as
 * `along`; those two and `piece_size` clamp through `hold`, with saturating sums so that extreme
 * coordinates can't wrap round.
 */
#include "grimsell/canvas/drag_rules.hpp"

#include "geom/exact.hpp"

#include <algorithm>
#include <cmath>

namespace grimsell {

namespace {

using geom::exact::i128;
using geom::exact::sat_add;
using geom::exact::sat_sub;

constexpr std::int64_t least_side = 96;        // 6 inches
constexpr std::int64_t greatest_side = 19200;  // 100 feet

// clamp that keeps to `low` when the bounds cross, as the drags' bounds are built never to.
std::int64_t hold(std::int64_t v, std::int64_t low, std::int64_t high) {
  return std::max(low, std::min(v, high));
}

}  // namespace

bool drag_begins(ui::Vec pressed, ui::Vec now) {
  const i128 dx = i128{geom::exact::round_i64(now.x)} - geom::exact::round_i64(pressed.x);
  const i128 dy = i128{geom::exact::round_i64(now.y)} - geom::exact::round_i64(pressed.y);
  // Five points on either axis is enough, and keeps the squares below what they may overflow.
  if (dx >= 5 || dx <= -5 || dy >= 5 || dy <= -5) return true;
  // Both differences are at most 4 here, so the sum is at most 32; 3 and 4 make exactly 25.
  return dx * dx + dy * dy >= 25;
}

std::int64_t whole_inch(std::int64_t d) {
  const i128 m = d < 0 ? -i128{d} : i128{d};
  // Rounding the magnitude sends halves away from zero on both sides: -40 gives 48 / 16 * 16 = 48,
  // then -48.
  const i128 r = (m + 8) / 16 * 16;
  return geom::exact::clamp64(d < 0 ? -r : r);
}

std::int64_t along_wall(plan::View a, plan::View b, ui::Vec p) {
  const float ax = static_cast<float>(a.x), ay = static_cast<float>(a.y);
  const float dx = static_cast<float>(b.x) - ax, dy = static_cast<float>(b.y) - ay;
  const float length = std::max(std::sqrt(dx * dx + dy * dy), 1.0f / 8388608.0f);
  return geom::exact::round_i64(((p.x - ax) * dx + (p.y - ay) * dy) / length);
}

std::int64_t window_offset(std::int64_t along, std::int64_t wall, std::int64_t width) {
  return hold(along, 0, std::max<std::int64_t>(0, sat_sub(wall, width)));
}

Span opening_end(Span start, std::int64_t along, std::int64_t wall, bool window, bool far) {
  const std::int64_t least = window ? 96 : 16;
  if (far) {
    const std::int64_t low = sat_add(start.from, least);
    const std::int64_t end = hold(along, low, std::max(wall, low));
    return {start.from, sat_sub(end, start.from)};
  }
  const std::int64_t end = sat_add(start.from, start.width);
  const std::int64_t from = hold(along, 0, std::max<std::int64_t>(0, sat_sub(end, least)));
  return {from, sat_sub(end, from)};
}

PieceBox piece_size(PieceBox b, int corner, std::int64_t x, std::int64_t y) {
  PieceBox out = b;
  // Each bound is measured from the opposite side, which stays, so a corner dragged across it
  // stops 96 short instead of turning the box inside out.
  if (corner == 1 || corner == 2)
    out.x1 = hold(x, sat_add(b.x0, least_side), sat_add(b.x0, greatest_side));
  else
    out.x0 = hold(x, sat_sub(b.x1, greatest_side), sat_sub(b.x1, least_side));
  if (corner == 2 || corner == 3)
    out.y1 = hold(y, sat_add(b.y0, least_side), sat_add(b.y0, greatest_side));
  else
    out.y0 = hold(y, sat_sub(b.y1, greatest_side), sat_sub(b.y1, least_side));
  return out;
}

}  // namespace grimsell
