#include "plan/draw/draw_clear.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "geom/exact.hpp"
#include "plan/geometry.hpp"

namespace plan::draw {

namespace {

using geom::exact::i128;
using geom::exact::sat_add;
using geom::exact::sat_sub;

// k page units as a plan length at (num, den).
std::int64_t draw_clear_page(std::int64_t k, std::int64_t num, std::int64_t den) {
  return Scale{num, den}.world(k);
}

bool in_box(const Bx& b, View p) {
  return b.min_x <= p.x && p.x <= b.max_x && b.min_y <= p.y && p.y <= b.max_y;
}

// Intervals of a cut line, sorted in place by start, then end; a line meets few boxes, so an
// insertion sort is all it needs.
void sort_intervals(std::vector<std::pair<std::int64_t, std::int64_t>>& v) {
  for (std::size_t i = 1; i < v.size(); ++i) {
    const auto x = v[i];
    std::size_t j = i;
    for (; j > 0 && x < v[j - 1]; --j) v[j] = v[j - 1];
    v[j] = x;
  }
}

// The boxes filed by their span across one axis (x for vertical lines, y for horizontal ones)
// in at most 256 strips: a line looks only at the boxes of its strip, a list that holds every box
// whose span holds the line (each once) and some that don't, which the line's test passes over.
struct ClipStrips {
  std::int64_t least = 0, most = -1;
  int shift = 0;
  std::vector<std::vector<std::uint32_t>> strips;
};

ClipStrips clip_strips(std::span<const Bx> boxes, bool by_x) {
  ClipStrips c;
  bool any = false;
  for (const Bx& b : boxes) {
    const std::int64_t lo = by_x ? b.min_x : b.min_y, hi = by_x ? b.max_x : b.max_y;
    if (lo > hi) continue;  // holds no line
    c.least = any ? std::min(c.least, lo) : lo;
    c.most = any ? std::max(c.most, hi) : hi;
    any = true;
  }
  if (!any) return c;
  const std::uint64_t span =
      static_cast<std::uint64_t>(c.most) - static_cast<std::uint64_t>(c.least);
  while ((span >> c.shift) >= 256) ++c.shift;
  c.strips.resize(static_cast<std::size_t>(span >> c.shift) + 1);
  const auto strip = [&c](std::int64_t v) {
    return static_cast<std::size_t>(
        (static_cast<std::uint64_t>(v) - static_cast<std::uint64_t>(c.least)) >> c.shift);
  };
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Bx& b = boxes[i];
    const std::int64_t lo = by_x ? b.min_x : b.min_y, hi = by_x ? b.max_x : b.max_y;
    if (lo > hi) continue;
    for (std::size_t k = strip(lo); k <= strip(hi); ++k)
      c.strips[k].push_back(static_cast<std::uint32_t>(i));
  }
  return c;
}

// The boxes of the strip that holds `fixed`; none beyond every box.
std::span<const std::uint32_t> clip_strip_of(const ClipStrips& c, std::int64_t fixed) {
  if (c.strips.empty() || fixed < c.least || fixed > c.most) return {};
  return c.strips[static_cast<std::size_t>(
      (static_cast<std::uint64_t>(fixed) - static_cast<std::uint64_t>(c.least)) >> c.shift)];
}

// `clip_out` with a scratch list the caller keeps, so a pass over many lines allocates it once.
// `across` and `along` (filed by x and by y), when given, pick the boxes a vertical or a
// horizontal line looks at: the spans it cuts out are sorted, so the order it finds them in
// makes no difference.
void clip_into(View a, View b, std::span<const Bx> boxes,
               std::vector<std::pair<std::int64_t, std::int64_t>>& intervals,
               std::vector<Segment>& out, const ClipStrips* across = nullptr,
               const ClipStrips* along = nullptr) {
  const bool vertical = a.x == b.x;
  if (!vertical && a.y != b.y) {
    out.emplace_back(a, b);
    return;
  }
  const std::int64_t fixed = vertical ? a.x : a.y;
  const std::int64_t lo = vertical ? std::min(a.y, b.y) : std::min(a.x, b.x);
  const std::int64_t hi = vertical ? std::max(a.y, b.y) : std::max(a.x, b.x);
  intervals.clear();
  // A box wholly before the line's lesser end or past its greater end cuts nothing from it and
  // is left out of the list: the pieces come out the same, and a line under a row of texts
  // doesn't sort the whole row.
  const auto take = [&](const Bx& box) {
    if (vertical ? (box.min_x <= fixed && fixed <= box.max_x)
                 : (box.min_y <= fixed && fixed <= box.max_y)) {
      const std::int64_t s = vertical ? box.min_y : box.min_x;
      const std::int64_t e = vertical ? box.max_y : box.max_x;
      if (e < lo || s > hi) return;
      intervals.emplace_back(s, e);
    }
  };
  if (const ClipStrips* strips = vertical ? across : along) {
    for (const std::uint32_t i : clip_strip_of(*strips, fixed)) take(boxes[i]);
  } else {
    for (const Bx& box : boxes) take(box);
  }
  sort_intervals(intervals);
  const auto piece = [&](std::int64_t p, std::int64_t q) {
    if (vertical)
      out.emplace_back(View{fixed, p}, View{fixed, q});
    else
      out.emplace_back(View{p, fixed}, View{q, fixed});
  };
  std::int64_t c = lo;
  for (const auto& [s, e] : intervals) {
    if (c >= hi) break;
    if (s > c) piece(c, std::min(s, hi));
    c = std::max(c, e);
  }
  if (c < hi) piece(c, hi);
}

// Rebuilds the list once, moving items, with each line `cut` picks replaced by its pieces.
template <class Cut>
void clip_where(std::vector<Item>& items, std::span<const Bx> boxes, Cut cut) {
  std::vector<Item> out;
  out.reserve(items.size());
  std::vector<std::pair<std::int64_t, std::int64_t>> intervals;
  std::vector<Segment> pieces;
  // Filed in strips only where there are enough boxes to pay for it.
  constexpr std::size_t filed_from = 16;
  std::optional<ClipStrips> across, along;
  for (Item& item : items) {
    const Item::Line* line = item.as<Item::Line>();
    if (!line || !cut(line->stroke)) {
      out.push_back(std::move(item));
      continue;
    }
    if (!across && boxes.size() >= filed_from) {
      across = clip_strips(boxes, true);
      along = clip_strips(boxes, false);
    }
    pieces.clear();
    clip_into(line->a, line->b, boxes, intervals, pieces, across ? &*across : nullptr,
              along ? &*along : nullptr);
    for (const auto& [p, q] : pieces) out.push_back(Item::Line{p, q, line->stroke});
  }
  items = std::move(out);
}

struct Light {
  std::vector<View> ring;
  Ink floor;
};

bool draw_clear_touches(const Light& light, const Bx& box) {
  const View corners[] = {{box.min_x, box.min_y},
                          {box.max_x, box.min_y},
                          {box.max_x, box.max_y},
                          {box.min_x, box.max_y}};
  for (const View c : corners)
    if (holds(light.ring, c)) return true;
  for (const View p : light.ring)
    if (in_box(box, p)) return true;
  return holds(light.ring,
               {geom::exact::mid(box.min_x, box.max_x), geom::exact::mid(box.min_y, box.max_y)});
}

// A cluster is near a new box when they are closer than `reach` on both axes.
bool near(const Bx& c, const Bx& n, std::int64_t reach) {
  return c.min_x < sat_add(n.max_x, reach) && n.min_x < sat_add(c.max_x, reach) &&
         c.min_y < sat_add(n.max_y, reach) && n.min_y < sat_add(c.max_y, reach);
}

Bx joined(const Bx& a, const Bx& b) {
  return {std::min(a.min_x, b.min_x), std::min(a.min_y, b.min_y), std::max(a.max_x, b.max_x),
          std::max(a.max_y, b.max_y)};
}

void gather(std::vector<Bx>& clusters, Bx n, std::int64_t reach) {
  for (std::size_t i = 0; i < clusters.size();) {
    if (!near(clusters[i], n, reach)) {
      ++i;
      continue;
    }
    n = joined(clusters[i], n);
    clusters[i] = clusters.back();
    clusters.pop_back();
    i = 0;
  }
  clusters.push_back(n);
}

}  // namespace

Bx Bx::of(std::span<const View> points) {
  const auto s = span(points);
  if (!s) return {};
  return {s->first.x, s->first.y, s->second.x, s->second.y};
}

Bx Bx::of_label(const Label& label) {
  return around(label.centre, label.half.first, label.half.second);
}

bool Bx::overlaps(const Bx& o) const {
  return min_x < o.max_x && o.min_x < max_x && min_y < o.max_y && o.min_y < max_y;
}

bool Bx::crossed_by(View a, View b) const {
  if (std::max(a.x, b.x) < min_x || std::min(a.x, b.x) > max_x || std::max(a.y, b.y) < min_y ||
      std::min(a.y, b.y) > max_y)
    return false;
  if (min_x <= max_x && min_y <= max_y) {
    // Reaching a box in order on both axes, a segment meets it unless all four corners lie
    // strictly on one side of its line (the one axis left that could part them). An upright or
    // level one always meets it; otherwise the sides are worked out exactly while every
    // difference stays below 2^62, so that the cross products fit.
    if (a.x == b.x || a.y == b.y) return true;
    constexpr i128 small = i128{1} << 62;
    const i128 dx = i128{b.x} - a.x, dy = i128{b.y} - a.y;
    const i128 x0 = i128{min_x} - a.x, x1 = i128{max_x} - a.x;
    const i128 y0 = i128{min_y} - a.y, y1 = i128{max_y} - a.y;
    const auto fits = [&](i128 v) { return -small < v && v < small; };
    if (fits(dx) && fits(dy) && fits(x0) && fits(x1) && fits(y0) && fits(y1)) {
      int above = 0, below = 0;
      for (const auto& [cx, cy] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) {
        const i128 side = dx * cy - dy * cx;
        above += side > 0;
        below += side < 0;
      }
      return above < 4 && below < 4;
    }
  }
  if (in_box(*this, a) || in_box(*this, b)) return true;
  const View tl{min_x, min_y}, tr{max_x, min_y}, br{max_x, max_y}, bl{min_x, max_y};
  return segments_meet(a, b, tl, tr) || segments_meet(a, b, tr, br) ||
         segments_meet(a, b, br, bl) || segments_meet(a, b, bl, tl);
}

bool box_in_polygon(std::span<const View> polygon, Bx box, std::int64_t margin) {
  const Bx g = box.grown(margin);
  if (polygon.size() < 3) return false;
  const View corners[] = {
      {g.min_x, g.min_y}, {g.max_x, g.min_y}, {g.max_x, g.max_y}, {g.min_x, g.max_y}};
  for (const View c : corners)
    if (!holds(polygon, c)) return false;
  const Bx inner = g.grown(-1);
  // Shrinking by 1 is growing by -1, and both saturate the same way.
  if (inner.min_x > inner.max_x || inner.min_y > inner.max_y) return true;
  for (std::size_t i = 0; i < polygon.size(); ++i)
    if (inner.crossed_by(polygon[i], polygon[(i + 1) % polygon.size()])) return false;
  return true;
}

bool in_its_hole(const RoomShape& room, Bx box) {
  const View corners[] = {{box.min_x, box.min_y},
                          {box.max_x, box.min_y},
                          {box.max_x, box.max_y},
                          {box.min_x, box.max_y}};
  for (const View c : corners)
    for (const auto& hole : room.holes)
      if (holds(hole, c)) return true;
  return false;
}

bool over_hole(std::span<const View> hole, Bx box) {
  for (const View c : {View{box.min_x, box.min_y}, View{box.max_x, box.min_y},
                       View{box.max_x, box.max_y}, View{box.min_x, box.max_y}})
    if (holds(hole, c)) return true;
  for (std::size_t i = 0; i < hole.size(); ++i)
    if (box.crossed_by(hole[i], hole[(i + 1) % hole.size()])) return true;
  return false;
}

bool over_its_hole(const RoomShape& room, Bx box) {
  if (in_its_hole(room, box)) return true;
  for (const auto& hole : room.holes)
    for (std::size_t i = 0; i < hole.size(); ++i)
      if (box.crossed_by(hole[i], hole[(i + 1) % hole.size()])) return true;
  return false;
}

std::vector<Segment> clip_out(View a, View b, std::span<const Bx> boxes) {
  std::vector<std::pair<std::int64_t, std::int64_t>> intervals;
  std::vector<Segment> out;
  clip_into(a, b, boxes, intervals, out);
  return out;
}

std::vector<Segment> clip_out_slanted(View a, View b, std::span<const Bx> boxes) {
  const std::int64_t dx = sat_sub(b.x, a.x);
  const std::int64_t dy = sat_sub(b.y, a.y);
  const std::int64_t n = std::max(geom::exact::sat_abs(dx), geom::exact::sat_abs(dy));
  if (n == 0) return {{a, b}};
  const auto point = [&](std::int64_t t) {
    return View{sat_add(a.x, geom::exact::quotient_clamped(i128{dx} * t, n)),
                sat_add(a.y, geom::exact::quotient_clamped(i128{dy} * t, n))};
  };
  // The stretch of steps one axis of a box blocks, or none.
  struct Stretch {
    i128 entry;
    i128 exit;
  };
  const auto axis = [&](std::int64_t from, std::int64_t diff, std::int64_t lo,
                        std::int64_t hi) -> std::optional<Stretch> {
    if (diff == 0) {
      if (lo <= from && from <= hi) return Stretch{0, n};
      return std::nullopt;
    }
    // |bound - from| < 2^64 and n <= 2^63, so the products fit in 128 bits.
    const i128 l = (i128{lo} - from) * n;
    const i128 h = (i128{hi} - from) * n;
    if (diff > 0) return Stretch{geom::exact::floor_div(l, diff), geom::exact::ceil_div(h, diff)};
    return Stretch{geom::exact::floor_div(h, diff), geom::exact::ceil_div(l, diff)};
  };
  std::vector<std::pair<std::int64_t, std::int64_t>> stretches;
  for (const Bx& box : boxes) {
    const auto sx = axis(a.x, dx, box.min_x, box.max_x);
    const auto sy = axis(a.y, dy, box.min_y, box.max_y);
    if (!sx || !sy) continue;
    const i128 entry = std::max({sx->entry, sy->entry, i128{0}});
    const i128 exit = std::min({sx->exit, sy->exit, i128{n}});
    if (entry < exit)
      stretches.emplace_back(static_cast<std::int64_t>(entry), static_cast<std::int64_t>(exit));
  }
  sort_intervals(stretches);
  std::vector<Segment> out;
  std::int64_t c = 0;
  for (const auto& [entry, exit] : stretches) {
    if (c >= n) break;
    if (c < entry) out.emplace_back(point(c), point(entry));
    c = std::max(c, exit);
  }
  if (c < n) out.emplace_back(point(c), b);
  return out;
}

void clear_light(std::vector<Item>& items, std::int64_t num, std::int64_t den) {
  std::vector<Light> lights;
  std::optional<Ink> floor;
  for (const Item& item : items) {
    const Item::Fill* fill = item.as<Item::Fill>();
    if (!fill) continue;
    const Ink::Role role = fill->ink.role;
    if (role == Ink::Role::WindowLight) {
      if (floor) lights.push_back({fill->ring, *floor});
    } else if (role != Ink::Role::Paper && role != Ink::Role::Furniture &&
               role != Ink::Role::Wall) {
      floor = fill->ink;
    }
  }
  if (lights.empty()) return;
  const std::int64_t m = draw_clear_page(3, num, den);
  std::vector<Item> out;
  out.reserve(items.size());
  for (Item& item : items) {
    if (const Label* label = item.label()) {
      const Bx box = Bx::of_label(*label).grown(m);
      for (const Light& light : lights) {
        if (!draw_clear_touches(light, box)) continue;
        out.push_back(Item::Fill{{{box.min_x, box.min_y},
                                  {box.max_x, box.min_y},
                                  {box.max_x, box.max_y},
                                  {box.min_x, box.max_y}},
                                 light.floor});
        break;
      }
    }
    out.push_back(std::move(item));
  }
  items = std::move(out);
}

void clear_planks(std::vector<Item>& items, std::int64_t num, std::int64_t den) {
  clear_light(items, num, den);
  const std::int64_t m3 = draw_clear_page(3, num, den);
  const std::int64_t m4 = draw_clear_page(4, num, den);
  std::vector<Bx> boxes;
  std::vector<Bx> clusters;
  for (const Item& item : items) {
    if (const Label* label = item.label()) boxes.push_back(Bx::of_label(*label).grown(m3));
  }
  for (const Item& item : items) {
    if (const Item::Line* line = item.as<Item::Line>(); line && line->stroke == Stroke::Joist) {
      const View ends[] = {line->a, line->b};
      gather(clusters, Bx::of(ends), m4);
    } else if (const Label* label = item.label(); label && label->subject.is<Subject::Joist>()) {
      gather(clusters, Bx::of_label(*label), m4);
    }
  }
  for (const Bx& c : clusters) boxes.push_back(c.grown(m3));
  clip_lines(items, boxes);
}

void clip_lines(std::vector<Item>& items, std::span<const Bx> boxes) {
  clip_where(items, boxes, [](Stroke s) { return s == Stroke::Plank || s == Stroke::Furniture; });
}

void clear_furniture(std::vector<Item>& items, std::span<const Label> labels, std::int64_t num,
                     std::int64_t den) {
  if (labels.empty()) return;
  const bool any = std::any_of(items.begin(), items.end(), [](const Item& item) {
    const Item::Line* line = item.as<Item::Line>();
    return line && line->stroke == Stroke::Furniture;
  });
  if (!any) return;
  const std::int64_t m = draw_clear_page(3, num, den);
  std::vector<Bx> boxes;
  boxes.reserve(labels.size());
  for (const Label& label : labels) boxes.push_back(Bx::of_label(label).grown(m));
  clip_where(items, boxes, [](Stroke s) { return s == Stroke::Furniture; });
}

}  // namespace plan::draw
