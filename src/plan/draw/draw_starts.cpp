/*
 * Draws the mark at a room's starting corner, a ring with two arrows, and finds a place for it.
 * With the search on, `start_mark` picks a size, `start_spot` looks for a centre clear of walls
 * and doorway bars, and `start_arrows` shortens the arrows before room labels; if that changes
 * them, the place is searched once more before `ring_arrows` draws. Obstacles are read from the
 * item list, so walls, bars and labels must be in it beforehand. Sums and products are held at
 * their type's limits, so extreme coordinates do not wrap round.
 */
#include "plan/draw/draw_starts.hpp"

#include <algorithm>

#include "geom/exact.hpp"
#include "plan/draw/draw_kit.hpp"
#include "plan/geometry.hpp"

namespace plan::draw {

using namespace geom::exact;

namespace {

View draw_starts_times(std::pair<std::int64_t, std::int64_t> d, std::int64_t k) {
  return {sat_mul(d.first, k), sat_mul(d.second, k)};
}

// The lengths of a mark at one size: page lengths made plan lengths, some scaled by the size.
struct Lengths {
  std::int64_t ring = 0;        // drawn radius
  std::int64_t full = 0;        // a whole arrow
  std::int64_t gap = 0;         // centre to a shaft's start
  std::int64_t least = 0;       // the shortest arrow drawn
  std::int64_t step = 0;        // along the diagonal
  std::int64_t spacing = 1;     // between search spots and between circles along an arrow
  std::int64_t keep_ring = 0;   // the ring's keep-clear radius
  std::int64_t keep_door = 0;   // the ring's keep-clear radius against doorway bars
  std::int64_t keep_arrow = 0;  // along an arrow
  std::int64_t margin = 0;      // before a label
  std::int64_t corridor = 0;    // half width of an arrow's label corridor
  std::int64_t head = 0;        // an arrow head at full size
  std::int64_t w4 = 0;
  std::int64_t w32 = 0;

  // The size is in thousandths and applies to the lengths made by `s`; spacing, margin, head, `w4`
  // and `w32` keep their page size. At scale 1/8 a full arrow is 192 and its gap 48 at size 1000,
  // and 128 and 32 at size 667.
  Lengths(std::int64_t num, std::int64_t den, std::int64_t size) {
    const Scale scale{num, den};
    auto s = [&](std::int64_t k) { return sat_mul(scale.world(k), size) / 1000; };
    ring = s(5);
    full = s(24);
    gap = s(6);
    // Half way from the gap to a full arrow: 48 + 144 / 2 = 120 at scale 1/8 and size 1000.
    least = sat_add(gap, sat_mul(sat_sub(full, gap), 500) / 1000);
    step = s(8);
    // At least 1, since a spacing of 0 would keep the walk along an arrow in `clear_at` from
    // moving on.
    spacing = std::max<std::int64_t>(scale.world(2), 1);
    keep_ring = sat_add(s(5), scale.world(1));
    // One less than the diagonal step, because touching counts as a hit: a ring moved one step off
    // a bar that runs along the wall line is then just clear of it. At scale 1/8 that is 63
    // against a step of 64.
    keep_door = std::max(sat_sub(step, 1), keep_ring);
    keep_arrow = s(4);
    w4 = scale.world(4);
    w32 = scale.world(32);
    margin = w4;
    corridor = sat_add(s(3), w4);
    head = scale.world(18);
  }
};

struct DrawStartsBox {
  std::int64_t left, top, right, bottom;
};

// The boxes of the room names and areas among the items, which the arrows keep clear of.
std::vector<DrawStartsBox> room_label_boxes(std::span<const Item> items) {
  std::vector<DrawStartsBox> out;
  for (const Item& item : items) {
    const Label* label = item.label();
    if (label == nullptr || !names_a_room(*label)) continue;
    out.push_back({sat_sub(label->centre.x, label->half.first),
                   sat_sub(label->centre.y, label->half.second),
                   sat_add(label->centre.x, label->half.first),
                   sat_add(label->centre.y, label->half.second)});
  }
  return out;
}

u128 square(std::int64_t v) {
  const u128 m = magnitude_of(v);
  return m * m;
}
// Holding at the greatest value keeps a huge distance huge; a wrapped sum could pass for a near
// one.
u128 sat_addu(u128 a, u128 b) { return a + b < a ? ~u128{0} : a + b; }
u128 sat_mulu(u128 a, u128 b) {
  u128 r = 0;
  return __builtin_mul_overflow(a, b, &r) ? ~u128{0} : r;
}
u128 dist2(View a, View b) {
  const View d = sub(a, b);
  return sat_addu(square(d.x), square(d.y));
}

// Whether the circle at c with radius r reaches the segment p0-p1.
bool draw_starts_touches(View c, std::int64_t r, View p0, View p1) {
  // Looks at where c falls along the segment: before its start or past its end the distance to
  // that end counts, otherwise the distance to the line, compared in squares to avoid division and
  // roots. For (0, 0) to (100, 0), c = (50, 30) and r = 30, the cross product is 3000, and 3000
  // squared equals 900 x 10000, so it touches.
  const View v = sub(p1, p0), w = sub(c, p0);
  const u128 r2 = square(r);
  const u128 vv = dist2(p1, p0);
  const i128 vw = add_sat128(i128{v.x} * w.x, i128{v.y} * w.y);
  // A segment without length is treated as the point p0.
  if (vv == 0 || vw <= 0) return dist2(c, p0) <= r2;
  if (static_cast<u128>(vw) >= vv) return dist2(c, p1) <= r2;
  const i128 cross = add_sat128(i128{v.x} * w.y, -(i128{v.y} * w.x));
  return sat_mulu(magnitude_of(cross), magnitude_of(cross)) <= sat_mulu(r2, vv);
}

// Walls and doorway bars are kept apart because the ring keeps its own distance from bars, and the
// arrows are tested against walls only.
struct Obstacles {
  std::vector<std::pair<View, View>> walls{};
  std::vector<std::pair<View, View>> bars{};
};

Obstacles obstacles_of(std::span<const Item> items) {
  Obstacles out;
  for (const Item& item : items) {
    const auto* line = item.as<Item::Line>();
    if (line == nullptr) continue;
    const Stroke::Kind kind = line->stroke.kind;
    if (kind == Stroke::Kind::WallThin || kind == Stroke::Kind::Wall)
      out.walls.push_back({line->a, line->b});
    else if (kind == Stroke::Kind::DoorBar)
      out.bars.push_back({line->a, line->b});
  }
  return out;
}

// Tests the ring first, then each arrow as a row of circles along its shaft. Without arrows the
// ring alone decides.
bool clear_at(View c, StartDirs dirs, const Arrows& arrows, const Lengths& len,
              const Obstacles& obs) {
  auto circle_clear = [&](View at, std::int64_t r) {
    for (const auto& [a, b] : obs.walls)
      if (draw_starts_touches(at, r, a, b)) return false;
    return true;
  };
  if (!circle_clear(c, len.keep_ring)) return false;
  for (const auto& [a, b] : obs.bars)
    if (draw_starts_touches(c, len.keep_door, a, b)) return false;
  if (!arrows) return true;
  for (int k = 0; k < 2; ++k) {
    const auto d = k == 0 ? dirs.first : dirs.second;
    const std::int64_t l = k == 0 ? arrows->first : arrows->second;
    // An arrow that ends before its shaft would start is tested at its end only.
    if (l < len.gap) {
      if (!circle_clear(add(c, draw_starts_times(d, l)), len.keep_arrow)) return false;
      continue;
    }
    for (std::int64_t t = len.gap; t <= l; t = sat_add(t, len.spacing)) {
      if (!circle_clear(add(c, draw_starts_times(d, t)), len.keep_arrow)) return false;
      // Adding to the greatest value leaves it unchanged, so without this an arrow of that length
      // would loop for ever.
      if (t == most) break;
    }
    // The steps can stop short of the tip: with gap 48, spacing 16 and length 120 the last one is
    // at 112.
    if (!circle_clear(add(c, draw_starts_times(d, l)), len.keep_arrow)) return false;
  }
  return true;
}

}  // namespace

// Tries the corner, then twelve spots along the diagonal between the two arrows, at scale 1/8 and
// full size 64 to 240 out in steps of 16. With an outline the other three diagonals follow, and
// spots outside the room are passed over.
View start_spot(View corner, StartDirs dirs, std::int64_t num, std::int64_t den, Arrows arrows,
                std::int64_t size, std::span<const Item> items,
                std::optional<std::span<const View>> outline) {
  const Lengths len(num, den, size);
  const Obstacles obs = obstacles_of(items);
  if (clear_at(corner, dirs, arrows, len, obs)) return corner;
  const std::int64_t sx = sat_add(dirs.first.first, dirs.second.first);
  const std::int64_t sy = sat_add(dirs.first.second, dirs.second.second);
  std::vector<std::pair<std::int64_t, std::int64_t>> diagonals{{sx, sy}};
  if (outline)
    diagonals.insert(diagonals.end(),
                     {{sat_neg(sx), sy}, {sx, sat_neg(sy)}, {sat_neg(sx), sat_neg(sy)}});
  for (const auto& e : diagonals)
    for (std::int64_t k = 0; k < 12; ++k) {
      const View c = add(corner, draw_starts_times(e, sat_add(len.step, sat_mul(k, len.spacing))));
      if (outline && !holds(*outline, c)) continue;
      if (clear_at(c, dirs, arrows, len, obs)) return c;
    }
  // Nothing was clear, so the first step of the main diagonal is taken as it is, without a test.
  return add(corner, draw_starts_times({sx, sy}, len.step));
}

// Measures both arrows from the spot. A label box counts when it lies within the corridor beside
// the arrow and not wholly behind the spot, and the arrow then ends a margin before the box's near
// side.
Arrows start_arrows(View spot, StartDirs dirs, std::int64_t num, std::int64_t den,
                    std::int64_t size, std::span<const Item> items) {
  const Lengths len(num, den, size);
  const std::vector<DrawStartsBox> boxes = room_label_boxes(items);
  auto length = [&](std::pair<std::int64_t, std::int64_t> d) {
    std::int64_t out = len.full;
    for (const DrawStartsBox& b : boxes) {
      std::int64_t far = 0, near = 0;
      bool in = false;
      // The directions run along an axis, so a zero first part means up or down.
      if (d.first == 0) {
        if (d.second >= 1)
          far = sat_sub(b.bottom, spot.y), near = sat_sub(b.top, spot.y);
        else
          far = sat_sub(spot.y, b.top), near = sat_sub(spot.y, b.bottom);
        in = sat_sub(b.left, len.corridor) < spot.x && spot.x < sat_add(b.right, len.corridor);
      } else {
        if (d.first >= 1)
          far = sat_sub(b.right, spot.x), near = sat_sub(b.left, spot.x);
        else
          far = sat_sub(spot.x, b.left), near = sat_sub(spot.x, b.right);
        in = sat_sub(b.top, len.corridor) < spot.y && spot.y < sat_add(b.bottom, len.corridor);
      }
      if (in && sat_add(far, len.margin) > 0) out = std::min(out, sat_sub(near, len.margin));
    }
    return out;
  };
  const std::int64_t a = length(dirs.first), b = length(dirs.second);
  // Both arrows go if either is too short. At scale 1/8 and full size, a label starting 150 ahead
  // leaves 150 - 32 = 118, under the least length of 120. A box over the spot gives a negative
  // length and ends here too.
  if (a < len.least || b < len.least) return std::nullopt;
  return std::pair(a, b);
}

void ring_arrows(View spot, StartDirs dirs, std::int64_t num, std::int64_t den, Arrows arrows,
                 std::int64_t size, bool searched, std::vector<Item>& items) {
  const Lengths len(num, den, size);
  push_circle(items, spot, len.ring);
  if (!arrows) return;
  for (int k = 0; k < 2; ++k) {
    const auto [dx, dy] = k == 0 ? dirs.first : dirs.second;
    const std::int64_t l = k == 0 ? arrows->first : arrows->second;
    const bool whole = !searched || (size == 1000 && l == len.full);
    // A barb is a quarter of a full arrow's shaft, even where a label has shortened the arrow: 36
    // at scale 1/8 and size 1000, 24 at size 667.
    const std::int64_t b = (whole ? len.head : sat_sub(len.full, len.gap)) / 4;
    const View tip = add(spot, draw_starts_times({dx, dy}, l));
    // The barbs lean back 36 degrees either side of the shaft (cosine 809, sine 588 thousandths).
    const std::int64_t b1x = sat_mul(sat_sub(sat_mul(809, dx), sat_mul(588, dy)), b) / 1000;
    const std::int64_t b1y = sat_mul(sat_add(sat_mul(588, dx), sat_mul(809, dy)), b) / 1000;
    const std::int64_t b2x = sat_mul(sat_add(sat_mul(809, dx), sat_mul(588, dy)), b) / 1000;
    const std::int64_t b2y = sat_mul(sat_sub(sat_mul(809, dy), sat_mul(588, dx)), b) / 1000;
    // For direction (1, 0), length 192 and b = 36 from the origin, the barbs run from the tip
    // (192, 0) to (163, -21) and (163, 21).
    push_line(items, add(spot, draw_starts_times({dx, dy}, len.gap)), tip, Stroke::StartArrow);
    push_line(items, tip, sub(tip, {b1x, b1y}), Stroke::StartArrow);
    push_line(items, tip, sub(tip, {b2x, b2y}), Stroke::StartArrow);
  }
}

StartSpot start_mark(View corner, StartDirs dirs, std::int64_t num, std::int64_t den, bool search,
                     std::optional<std::span<const View>> outline, std::vector<Item>& items) {
  // Without the search the mark goes on the corner itself at full size, whatever is drawn there.
  if (!search) {
    const Lengths len(num, den, 1000);
    ring_arrows(corner, dirs, num, den, std::pair(len.full, len.full), 1000, false, items);
    return {corner, 1000};
  }
  const Lengths big(num, den, 1000);
  const std::int64_t sx = sat_add(dirs.first.first, dirs.second.first);
  const std::int64_t sy = sat_add(dirs.first.second, dirs.second.second);
  bool crowded = false;
  for (const DrawStartsBox& b : room_label_boxes(items)) {
    // How far the box lies from the corner on each axis, towards the inside of the room. The
    // larger of the two decides, so a label is near only if it is near on both axes.
    const std::int64_t gx = sx >= 0 ? sat_sub(b.left, corner.x) : sat_sub(corner.x, b.right);
    const std::int64_t gy = sy >= 0 ? sat_sub(b.top, corner.y) : sat_sub(corner.y, b.bottom);
    if (sat_sub(std::max(gx, gy), big.w4) < big.w32) {
      crowded = true;
      break;
    }
  }
  const std::int64_t size = crowded ? 667 : 1000;
  const std::int64_t full = Lengths(num, den, size).full;
  const Arrows whole = std::pair(full, full);
  View spot = start_spot(corner, dirs, num, den, whole, size, items, outline);
  Arrows arrows = start_arrows(spot, dirs, num, den, size, items);
  // Shorter arrows need less room, so a spot turned down for whole ones, perhaps the corner
  // itself, may now be clear.
  if (arrows != whole) {
    const View again = start_spot(corner, dirs, num, den, arrows, size, items, outline);
    if (again != spot) {
      spot = again;
      const Arrows second = start_arrows(again, dirs, num, den, size, items);
      // The spot was cleared for the first lengths and the labels were measured from it for the
      // second, so the lesser of each keeps to both. If either attempt gave no arrows, the ring
      // stands alone.
      if (arrows && second)
        arrows = std::pair(std::min(arrows->first, second->first),
                           std::min(arrows->second, second->second));
      else
        arrows = std::nullopt;
    }
  }
  ring_arrows(spot, dirs, num, den, arrows, size, true, items);
  return {spot, size};
}

}  // namespace plan::draw
