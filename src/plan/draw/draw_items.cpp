/*
 * Gives strokes their colour, width and dashes, holds the presets of the three setups, and
 * converts between plan units and page units. A scale comes as the fraction num/den, page units
 * per plan unit, and either part below 1 is read as 1, so no division meets zero. Products are
 * formed in 128 bits and results held to the 64-bit range, so extreme coordinates or scales give a
 * limit value instead of overflowing. `Drawing::size` builds on `bounds`, which walks the items
 * afresh on each call.
 */
#include "plan/draw/draw_items.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "geom/exact.hpp"

namespace plan::draw {

namespace {

using geom::exact::i128;
using geom::exact::u128;

std::int64_t draw_items_at_least_one(std::int64_t v) { return std::max<std::int64_t>(1, v); }

// A broken rule is a programming error: it stops before `std::clamp` would be undefined.
void check(const TextRule& rule) {
  if (rule.min > rule.max) {
    fmt::print(stderr, "min > max. min = {}, max = {}\n", rule.min, rule.max);
    std::abort();
  }
}

}  // namespace

// The switch has no default, so a compiler can warn when a new kind is left out; the return after
// it serves a value outside the enumerators.
Ink ink_of(Stroke stroke) {
  using K = Stroke::Kind;
  switch (stroke.kind) {
  case K::Grid: return Ink::Grid;
  case K::Hatch:
  case K::Pattern: return Ink::WallHatch;
  case K::DoorBar: return stroke.filled ? Ink::Filled : Ink::DoorBar;
  case K::StartArrow: return Ink::Start;
  case K::MarkLine: {
    static constexpr Ink by_kind[8] = {Ink::Measured, Ink::Transition, Ink::On,    Ink::Ish,
                                       Ink::Filled,   Ink::Changed,    Ink::Muted, Ink::Grid};
    // The mask keeps the index within the eight entries, so a mark of 8 reads as 0 instead of past
    // the table.
    return by_kind[stroke.mark & 7];
  }
  case K::Leader: return Ink::Muted;
  case K::Plank: return Ink::Plank;
  case K::Furniture: return Ink::Accent;
  case K::Joist: return Ink::RoomName;
  case K::WallThin:
  case K::Wall:
  case K::Tread:
  case K::StairArrow:
  case K::Window:
  case K::Doorwall:
  case K::Dimension:
  case K::Threshold:
  case K::Callout: return Ink::Wall;
  }
  return Ink::Wall;
}

int width_of(Stroke stroke) {
  using K = Stroke::Kind;
  switch (stroke.kind) {
  case K::Grid:
  case K::WallThin:
  case K::Hatch:
  case K::MarkLine:
  case K::Furniture: return 10;
  case K::Wall:
  case K::StartArrow:
  case K::Doorwall: return 14;
  case K::DoorBar:
  case K::Joist: return 16;
  case K::Tread:
  case K::Leader:
  case K::Dimension: return 7;
  case K::StairArrow: return 12;
  case K::Plank:
  case K::Pattern: return 6;
  case K::Window:
  case K::Callout: return 8;
  case K::Threshold: return 36;
  }
  return 10;
}

// No value means an unbroken line. A door bar is dashed unless it is solid, whether or not it is
// filled.
std::optional<std::pair<int, int>> dashes_of(Stroke stroke) {
  using K = Stroke::Kind;
  if (stroke.kind == K::DoorBar && !stroke.solid) return std::pair{4, 3};
  if (stroke.kind == K::MarkLine || stroke.kind == K::Furniture) return std::pair{2, 2};
  return std::nullopt;
}

Item::Item() = default;
Item::Item(Grid v) : what(std::move(v)) {}
Item::Item(Fill v) : what(std::move(v)) {}
Item::Item(Line v) : what(std::move(v)) {}
Item::Item(Circle v) : what(std::move(v)) {}
Item::Item(Text v) : what(std::move(v)) {}
Item::Item(const Item&) = default;
Item::Item(Item&&) noexcept = default;
Item& Item::operator=(const Item&) = default;
Item& Item::operator=(Item&&) noexcept = default;
Item::~Item() = default;
bool operator==(const Item& a, const Item& b) { return a.what == b.what; }

const Label* Item::label() const {
  const Text* t = as<Text>();
  return t ? &t->label : nullptr;
}

Label* Item::label() {
  Text* t = as<Text>();
  return t ? &t->label : nullptr;
}

// Computes base * 100 * num / den and holds it between min and max. With base 72, min 900 and max
// 1600, a scale of 1/6 gives 1200, 1/4 gives 1800 held at 1600, and 1/16 gives 450 raised to 900.
std::int64_t TextRule::at(std::int64_t num, std::int64_t den) const {
  check(*this);
  const i128 n = draw_items_at_least_one(num);
  const i128 d = draw_items_at_least_one(den);
  // base x n fits in 128 bits; the factor 100 may not, and then the size is past any maximum.
  i128 p = 0;
  std::int64_t v = 0;
  // The scale is positive here, so an overflowing product has the sign of the base, which picks
  // the limit to clamp from.
  if (__builtin_mul_overflow(i128{base} * n, i128{100}, &p))
    v = base < 0 ? geom::exact::least : geom::exact::most;
  else
    v = geom::exact::clamp64(p / d);
  return std::clamp(v, min, max);
}

// Takes a percentage of the size already clamped by `at`, rounded down, and applies the minimum
// again: 1200 at 70 percent is 840, raised to a minimum of 900. The maximum isn't applied again,
// so a percentage above 100 can pass it.
std::int64_t TextRule::shrunk(std::int64_t num, std::int64_t den, std::int64_t percent) const {
  const std::int64_t t = geom::exact::clamp64(i128{at(num, den)} * percent);
  return std::max(min, t / 100);
}

// Each preset starts from the member defaults and sets just what it lists, so changing a default
// also changes every preset that doesn't set that member.
Setup Setup::screen() {
  Setup s;
  s.thinning = 255;
  s.dimension_rule = {72, 900, 1600};
  s.name_rule = {92, 1100, 2000};
  s.area_rule = {75, 900, 1600};
  s.keep_filled = true;
  s.length_ink = 0;
  return s;
}

Setup Setup::seam_sheet() {
  Setup s;
  s.thinning = 255;
  s.dimension_rule = {72, 1067, 1333};
  s.name_rule = {92, 1067, 1600};
  s.area_rule = {75, 1067, 1333};
  s.no_minimum = true;
  s.thin = true;
  s.starts_running_only = true;
  s.length_ink = 1;
  return s;
}

// Of the three presets this one alone sets `keep_spots`, `lengths_placed`, `furniture_posts` and
// `names_clear`, and its thinning is 4 where the others have 255.
Setup Setup::room_sheet() {
  Setup s;
  s.keep_spots = true;
  s.thinning = 4;
  s.dimension_rule = {108, 1400, 2000};
  s.name_rule = {138, 1400, 2133};
  s.area_rule = {112, 1067, 1600};
  s.keep_filled = false;
  s.no_minimum = true;
  s.thin = true;
  s.starts_running_only = true;
  s.length_ink = 1;
  s.lengths_placed = false;
  s.furniture_posts = true;
  s.names_clear = true;
  return s;
}

// Turns a size on the page into half sizes in plan units, rounding up twice so that the box isn't
// smaller than the text. At 2/3 a size of 5 becomes 7.5, then 8, and its half is 4; at 1/1 the
// same 5 gives 3.
std::pair<std::int64_t, std::int64_t> half_of(TextSize size, std::int64_t num, std::int64_t den) {
  const u128 n = static_cast<u128>(draw_items_at_least_one(num));
  const u128 d = static_cast<u128>(draw_items_at_least_one(den));
  const auto half = [&](std::int64_t v) {
    const std::int64_t m = geom::exact::ceil_clamped(geom::exact::magnitude_of(v) * d, n);
    return geom::exact::sat_add(v < 0 ? -m : m, 1) / 2;
  };
  return {half(size.first), half(size.second)};
}

// Picks the smallest listed step that is at least 8 page units long, comparing products so that
// nothing is rounded. At 1/24 the step 192 is exactly 8 long and is taken; at 1/32 it is 6, so 384
// is used. The final 19200 is returned unchecked and may come out shorter than 8.
std::int64_t grid_step(std::int64_t num, std::int64_t den) {
  const u128 n = static_cast<u128>(draw_items_at_least_one(num));
  const u128 d = static_cast<u128>(draw_items_at_least_one(den));
  for (const std::int64_t s : {192, 384, 960, 1920, 3840, 9600})
    if (static_cast<u128>(s) * n >= 8 * d) return s;
  return 19200;
}

Drawing::Drawing() = default;
Drawing::Drawing(const Drawing&) = default;
Drawing::Drawing(Drawing&&) noexcept = default;
Drawing& Drawing::operator=(const Drawing&) = default;
Drawing& Drawing::operator=(Drawing&&) noexcept = default;
Drawing::~Drawing() = default;

// Members are compared one by one, so one added to `Drawing` goes unnoticed here until it is
// listed.
bool operator==(const Drawing& a, const Drawing& b) {
  return a.setup == b.setup && a.items == b.items && a.lengths == b.lengths && a.runs == b.runs &&
         a.scale == b.scale && a.lengths_crowded == b.lengths_crowded && a.dropped == b.dropped &&
         a.zeros_crowded == b.zeros_crowded && a.held_dropped == b.held_dropped &&
         a.names_crowded == b.names_crowded;
}

// Grid items and empty fills add no point, so a drawing of nothing else has no bounds. Stroke
// widths aren't counted: a line adds its two end points alone.
std::optional<std::pair<View, View>> Drawing::bounds() const {
  std::optional<std::pair<View, View>> out;
  const auto take = [&](View p) {
    // The first point is both corners at once; starting from (0, 0) would pull the origin into
    // drawings that lie far from it.
    if (!out) {
      out.emplace(p, p);
      return;
    }
    out->first = {std::min(out->first.x, p.x), std::min(out->first.y, p.y)};
    out->second = {std::max(out->second.x, p.x), std::max(out->second.y, p.y)};
  };
  // Both corners of a box around a centre, every sum saturating.
  const auto take_box = [&](View c, std::int64_t hx, std::int64_t hy) {
    take({geom::exact::sat_sub(c.x, hx), geom::exact::sat_sub(c.y, hy)});
    take({geom::exact::sat_add(c.x, hx), geom::exact::sat_add(c.y, hy)});
  };
  for (const Item& item : items) {
    if (const auto* f = item.as<Item::Fill>()) {
      for (const View p : f->ring) take(p);
    } else if (const auto* l = item.as<Item::Line>()) {
      take(l->a);
      take(l->b);
    } else if (const auto* c = item.as<Item::Circle>()) {
      take_box(c->centre, c->radius, c->radius);
    } else if (const Label* t = item.label()) {
      take_box(t->centre, t->half.first, t->half.second);
    }
  }
  return out;
}

TextSize Drawing::size() const {
  const auto b = bounds();
  if (!b) return {0, 0};
  const u128 n = static_cast<u128>(draw_items_at_least_one(scale.pixels));
  const u128 d = static_cast<u128>(draw_items_at_least_one(scale.units));
  const auto page = [&](std::int64_t lo, std::int64_t hi) {
    // The difference saturates for corners at opposite ends of the range, and it must not be
    // negative before the cast to an unsigned type. Rounding up then keeps the last part of a unit
    // on the page: a span of 100 at 1/32 is 3.125 and gives 4.
    const std::int64_t v = std::max<std::int64_t>(geom::exact::sat_sub(hi, lo), 0);
    return geom::exact::ceil_clamped(static_cast<u128>(v) * n, d);
  };
  return {page(b->first.x, b->second.x), page(b->first.y, b->second.y)};
}

}  // namespace plan::draw
