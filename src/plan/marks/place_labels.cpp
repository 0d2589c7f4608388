/*
 * Turns a drawing into lists of what labels must keep clear of, and a placement wish into an
 * ordered series of spots to try. `with` sets the scale first, because each margin goes through
 * `px`, then collects wall ends, lines, label boxes, grips, holes and furniture. `follow` appends
 * later items to the same lists and drops the grid index that was built from them. On the wish
 * side, `each_try` walks the rings and slides and hands each spot to a callback, which `tries`
 * uses to collect them all and `first` to stop at the first one off holes and furniture.
 */
#include "plan/marks/place_labels.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "geom/exact.hpp"
#include "plan/draw/draw_lengths.hpp"
#include "plan/draw/handles.hpp"
#include "plan/geometry.hpp"
#include "plan/marks/place_slides.hpp"
#include "plan/plan.hpp"

namespace plan::marks {

using geom::exact::ceil_div;
using geom::exact::clamp64;
using geom::exact::i128;
using geom::exact::most;
using geom::exact::sat_add;
using geom::exact::sat_neg;
using geom::exact::sat_sub;
using geom::exact::u128;

std::int64_t px(std::int64_t n, std::int64_t num, std::int64_t den) {
  const auto mag = [](std::int64_t v) {
    // Widened before negating, since the least 64-bit value has no positive counterpart in 64
    // bits.
    return v < 0 ? static_cast<u128>(-(static_cast<i128>(v))) : static_cast<u128>(v);
  };
  const u128 top = mag(n) * static_cast<u128>(std::max<std::int64_t>(den, 1));
  const u128 low = static_cast<u128>(std::max<std::int64_t>(num, 1));
  // Rounds up, so a margin never shrinks below its page size: px(5, 2, 1) is (5 + 2 - 1) / 2 = 3.
  // Both factors of `top` are at most 2^63, so neither the product nor the sum overflows 128 bits.
  const u128 q = (top + low - 1) / low;
  return q > static_cast<u128>(most) ? most : static_cast<std::int64_t>(q);
}

namespace {

// Lines that labels may stand over: the grid, hatching, the running-number lines, planks,
// carpet patterns and furniture.
bool ignored(draw::Stroke::Kind kind) {
  using K = draw::Stroke::Kind;
  return kind == K::Grid || kind == K::Hatch || kind == K::MarkLine || kind == K::Plank ||
         kind == K::Pattern || kind == K::Furniture;
}

// No kind is both heavy and ignored, so `heavy_lines` holds a subset of `lines`.
bool heavy(draw::Stroke::Kind kind) {
  return kind == draw::Stroke::Kind::WallThin || kind == draw::Stroke::Kind::Wall;
}

bool wanted(std::span<const std::pair<std::size_t, std::size_t>> rooms, std::size_t g,
            std::size_t r) {
  return std::find(rooms.begin(), rooms.end(), std::pair{g, r}) != rooms.end();
}

// ceil((|a| * hw + |b| * hh) / 1024), held at the 64-bit limit: half a label's extent along a
// direction (a, b).
std::int64_t extent(View d, std::int64_t hw, std::int64_t hh) {
  const i128 sum = geom::exact::add_sat128(geom::exact::mul_sat128(geom::exact::sat_abs(d.x), hw),
                                           geom::exact::mul_sat128(geom::exact::sat_abs(d.y), hh));
  return clamp64(ceil_div(sum, 1024));
}

// p + d * s / 1024 on each axis, the quotient truncated and every step saturating.
View step_along(View p, View d, std::int64_t s) {
  return {sat_add(p.x, clamp64(geom::exact::mul_sat128(d.x, s) / 1024)),
          sat_add(p.y, clamp64(geom::exact::mul_sat128(d.y, s) / 1024))};
}

std::array<View, 4> corners(const draw::Bx& b) {
  return {View{b.min_x, b.min_y}, View{b.max_x, b.min_y}, View{b.max_x, b.max_y},
          View{b.min_x, b.max_y}};
}

// One distance to try: `distance` runs from the base point to the label's near edge, not its
// centre, and `number` becomes `Try::ring`.
struct Ring {
  std::int64_t distance = 0;
  bool far = false;
  std::int64_t number = 0;
};

}  // namespace

bool on_floor(const RoomShape& room, View p) {
  if (holds(room.outline, p)) return true;
  for (const auto& ring : room.closets)
    if (holds(ring, p)) return true;
  for (const auto& ring : room.connectors)
    if (holds(ring, p)) return true;
  return false;
}

namespace {

// A side's ends in a fixed order, so that a side and a line over it compare equal either way.
std::array<std::int64_t, 4> side_key(View a, View b) {
  // The sides (4,4)-(4,0) and (4,0)-(4,4) both give {4, 0, 4, 4}.
  return std::pair{a.x, a.y} <= std::pair{b.x, b.y} ? std::array{a.x, a.y, b.x, b.y}
                                                    : std::array{b.x, b.y, a.x, a.y};
}

}  // namespace

// Appends without clearing, so an item passed twice is listed twice. `wall_sides` must already be
// filled and sorted by `ends_of`, as the binary search relies on it.
bool Placer::take(std::span<const draw::Item> items) {
  const std::int64_t px5 = px(5), px2 = px(2);
  bool any_line = false;
  for (const auto& item : items) {
    if (const auto* line = item.as<draw::Item::Line>()) {
      // Tested before the ignored kinds are skipped, so even a hatch line over a wall side is
      // reported.
      any_line = any_line || std::binary_search(wall_sides.begin(), wall_sides.end(),
                                                side_key(line->a, line->b));
      if (ignored(line->stroke.kind)) continue;
      lines.emplace_back(line->a, line->b);
      if (heavy(line->stroke.kind)) heavy_lines.emplace_back(line->a, line->b);
    } else if (const auto* circle = item.as<draw::Item::Circle>()) {
      label_boxes.push_back(
          {draw::Bx::around(circle->centre, circle->radius, circle->radius), px2});
    } else if (const auto* label = item.label()) {
      if (label->subject.is<draw::Subject::Furniture>()) continue;
      if (some_rooms && label->subject.is<draw::Subject::WallLength>()) continue;
      label_boxes.push_back({draw::Bx::of_label(*label), px5});
    }
  }
  return any_line;
}

// Rebuilds both lists from nothing, so it needs all of the drawing's items and not just the new
// ones.
void Placer::ends_of(std::span<const draw::Item> items) {
  const std::int64_t px4 = px(4);
  end_boxes.clear();
  for (const auto& b : end_blocks(items)) end_boxes.push_back({b, px4});
  wall_sides.clear();
  for (const auto& item : items)
    if (const auto* fill = item.as<draw::Item::Fill>();
        fill && fill->ink == draw::Ink::Wall && fill->ring.size() >= 3)
      for (const auto& [a, b] : sides(fill->ring)) wall_sides.push_back(side_key(a, b));
  std::sort(wall_sides.begin(), wall_sides.end());
}

// `from` must be the number of items already taken. One past the end is held at the size, which
// leaves nothing to add.
void Placer::follow(const draw::Drawing& drawing, std::size_t from) {
  const std::span<const draw::Item> items = drawing.items;
  // The wall ends are the wall pieces that share at most one side with a line, so only a new
  // line over a wall piece's side can change them.
  if (take(items.subspan(std::min(from, items.size())))) ends_of(items);
  // Followed a number at a time, as the sheets' running numbers are, filing everything again
  // each time would cost more than it saves: the placer gathers by looking at everything.
  index.reset();
}

Placer Placer::with(const Plan& plan, const draw::Drawing& drawing,
                    std::optional<std::span<const std::pair<std::size_t, std::size_t>>> rooms) {
  Placer p;
  p.plan = &plan;
  p.num = drawing.scale.pixels;
  p.den = drawing.scale.units;
  p.some_rooms = rooms.has_value();
  const std::int64_t px2 = p.px(2), px3 = p.px(3), px5 = p.px(5), px6 = p.px(6);

  p.ends_of(drawing.items);
  p.take(drawing.items);

  if (rooms || drawing.setup.grips) {
    const Scale scale{p.num, p.den};
    for (std::size_t g = 0; g < plan.groups.size(); ++g)
      for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
        if (rooms && !wanted(*rooms, g, r)) continue;
        for (const auto& [at, radius] : handles::room_handle_spots(plan.groups[g].rooms[r])) {
          // `px` returns a magnitude, so the sign of a negative radius is put back here.
          const std::int64_t k = radius < 0 ? sat_neg(p.px(radius)) : p.px(radius);
          p.grip_boxes.push_back({draw::Bx::around(at, k, k), px6});
        }
      }
    for (const auto& grip : handles::start_grips(plan, scale)) {
      if (rooms && !wanted(*rooms, grip.group, grip.room)) continue;
      for (const auto& b : handles::start_grip_boxes(grip, scale)) p.grip_boxes.push_back({b, px3});
    }
    // Set even when no room matched and no grip box was gathered: its presence alone turns on the
    // grip ring in `each_try`.
    p.grip_gap = p.px(12);
  }

  for (const auto& group : plan.groups)
    for (const auto& room : group.rooms)
      for (const auto& hole : room.holes) p.holes.emplace_back(hole);
  if (drawing.setup.furniture_posts)
    for (const auto& group : plan.groups)
      for (const auto& room : group.rooms)
        for (const auto& piece : room.furniture)
          p.furniture.push_back({piece.min.x, piece.min.y, piece.max.x, piece.max.y});

  // With a wall of 64 and px(3) = 3, a thin drawing keeps 3 and any other keeps 64.
  p.wall_gap = drawing.setup.thin ? std::min(plan.wall.v, px3) : plan.wall.v;
  p.wide_rings = drawing.setup.no_minimum;
  p.base_gap = px3;
  p.label_margin = px5;
  p.line_margin = px2;
  // Comes last because the index stands for the lists as they are at this moment.
  p.file_lists();
  return p;
}

template <class Visit, class Ahead>
void Placer::each_try(const Want& want, std::int64_t hw, std::int64_t hh, Visit visit,
                      Ahead ahead) const {
  View n = unit(want.out.first, want.out.second);
  if (want.flip) n = {sat_neg(n.x), sat_neg(n.y)};
  // Without a direction there are no rings or slides: the wish's own spot is the single try, and
  // `ahead` is not called.
  if (n.x == 0 && n.y == 0) {
    visit(Try{want.spot, false, 0});
    return;
  }

  // A flipped wish with a room ignores its own gap, having to cross the wall first: 64 + 3 = 67.
  // Toward a hole the wall gap is added to the wish's own: 20 + 64 = 84.
  std::int64_t gap = 0;
  if (want.flip && want.room)
    gap = sat_add(plan->wall.v, base_gap);
  else if (want.toward_hole)
    gap = sat_add(want.gap.value_or(base_gap), wall_gap);
  else
    gap = want.gap.value_or(base_gap);

  const std::int64_t ext = extent(n, hw, hh);
  // One whole label depth plus the base gap, so the second ring starts beyond a label standing on
  // the first: for a half height of 5, 5 + 5 + 3 = 13.
  const std::int64_t deep = sat_add(sat_add(ext, ext), base_gap);
  std::int64_t step = std::max<std::int64_t>(px(2), 1);

  View t{};
  View base{};
  std::int64_t low = 0, high = 0;
  if (want.along && want.along->first != want.along->second) {
    const auto [a, b] = *want.along;
    t = unit(sat_sub(b.x, a.x), sat_sub(b.y, a.y));
    // Distance of p from `a` along the segment, in plan units; the division takes out the 1024
    // scale of `t`.
    const auto dot = [&](View p) {
      return clamp64(((i128{p.x} - a.x) * t.x + (i128{p.y} - a.y) * t.y) / 1024);
    };
    const std::int64_t len = std::max<std::int64_t>(dot(b), 0);
    const std::int64_t he = extent(t, hw, hh);
    const std::int64_t s = std::clamp<std::int64_t>(dot(want.spot), 0, len);
    // Range of centre positions that keep the label within the segment's ends. If it is too long
    // to fit, both bounds become the middle, leaving one try per ring.
    std::int64_t lo = he, hi = len - he;
    if (he > len - he) lo = hi = len / 2;
    const std::int64_t pos = std::clamp(s, lo, hi);
    base = step_along(a, t, pos);
    // Slides are counted from `pos`, so the range always includes 0. On a segment of 192 with a
    // half width of 10, a spot 50 before the start is held at 10, giving low 0 and high 172.
    low = lo - pos;
    high = hi - pos;
  } else {
    // The push direction turned a quarter: a label pushed along +y slides toward -x first.
    t = {sat_neg(n.y), n.x};
    base = want.spot;
    high = clamp64(i128{step} * 16);
    low = sat_neg(high);
  }
  if (want.what.tag == What::Tag::Length) {
    low = std::max(low, sat_neg(px(16)));
    high = std::min(high, px(16));
  }

  const std::int64_t m = std::max(sat_neg(low), high);
  std::int64_t k = m / step;
  // Limits the tries on long segments by widening the step: m = 49990 gives step 833 and k = 60.
  // The step is rounded down, so k can still end above 60, but not above 119.
  if (k > 60) {
    step = std::max<std::int64_t>(m / 60, 1);
    k = m / step;
  }

  // At most the first distance, the grip ring, the second distance and six far rings: held in
  // place, as every wish of every placing makes them.
  std::array<Ring, 9> rings{};
  std::size_t count = 0;
  // A wall length drops each ring beyond px(16), which can leave it with no tries at all; `first`
  // then returns the wish's spot.
  const auto add = [&](Ring r) {
    if (want.what.tag != What::Tag::Length || r.distance <= px(16)) rings[count++] = r;
  };
  add({gap, false, 0});
  // Shares number 0 with the first ring, and is skipped when the first gap already reaches that
  // far.
  if (grip_gap && px(12) > gap) add({px(12), false, 0});
  add({sat_add(gap, deep), false, 1});
  if (want.what.tag == What::Tag::Mark) {
    // Far rings are spaced by the label's smaller side. With half extents 10 and 5 and gaps of 3,
    // ring 2 is at 3 + 13 + 13 = 29 and each later one 13 further.
    const std::int64_t each = sat_add(clamp64(i128{std::min(hw, hh)} * 2), base_gap);
    for (std::int64_t i = 2; i <= 7; ++i)
      add({sat_add(sat_add(gap, deep), clamp64(i128{i - 1} * each)), true, i});
  }

  // An upper bound, since slides outside low to high are skipped.
  ahead(count * static_cast<std::size_t>(2 * k + 1));
  for (const Ring& ring : std::span(rings).first(count)) {
    // Adding `ext` moves from the label's near edge to its centre, which is what a try holds.
    const View here = step_along(base, n, sat_add(ring.distance, ext));
    if (!each_slide(step, k, low, high, [&](std::int64_t s) {
          return visit(Try{step_along(here, t, s), ring.far, ring.number});
        }))
      return;
  }
}

std::vector<Try> Placer::tries(const Want& want, std::int64_t hw, std::int64_t hh) const {
  std::vector<Try> out;
  each_try(
      want, hw, hh,
      [&](const Try& t) {
        out.push_back(t);
        return true;
      },
      [&](std::size_t most) { out.reserve(most); });
  return out;
}

// Corners are tested one by one, so a label may straddle the outline and a closet. Nothing between
// the corners is looked at. A flipped wish tests its centre only, so its box may still reach over
// the floor.
bool Placer::room_ok(const Want& want, View spot, std::int64_t hw, std::int64_t hh) const {
  if (!want.room || want.what.group >= plan->groups.size()) return true;
  const auto& rooms = plan->groups[want.what.group].rooms;
  if (*want.room >= rooms.size()) return true;
  const RoomShape& room = rooms[*want.room];
  if (want.flip) return !on_floor(room, spot);
  for (const View c : corners(draw::Bx::around(spot, hw, hh)))
    if (!on_floor(room, c)) return false;
  return true;
}

bool Placer::over_a_hole(std::span<const std::span<const View>> holes, draw::Bx box) {
  for (const auto& hole : holes)
    if (draw::over_hole(hole, box)) return true;
  return false;
}

// `furniture` stays empty unless the drawing asks for furniture posts, and then only holes count.
bool Placer::over_a_post(draw::Bx box) const {
  return over_a_hole(holes, box) ||
         std::ranges::any_of(furniture, [&](const draw::Bx& f) { return f.overlaps(box); });
}

// Looks at holes and furniture only, not at lines, other labels or the room test.
View Placer::first(const Want& want, std::int64_t hw, std::int64_t hh) const {
  // Nearly always the first try: the rest are not made.
  std::optional<View> front;
  std::optional<View> clear;
  each_try(
      want, hw, hh,
      [&](const Try& t) {
        if (!front) front = t.spot;
        // Returning true moves on to the next try. With a hole from x 80 to 112 and a half width
        // of 2, a centre at 78 still touches it, so 76 is the first clear one.
        if (over_a_post(draw::Bx::around(t.spot, hw, hh))) return true;
        clear = t.spot;
        return false;
      },
      [](std::size_t) {});
  return clear.value_or(front.value_or(want.spot));
}

}  // namespace plan::marks
