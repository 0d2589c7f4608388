// The page kit's drawing: plan items on paper, rounded boxes, sample boxes, arrows and the
// compass.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

#include "report/ctx.hpp"
#include "report/primitives.hpp"

namespace report::draw {

namespace {

using K = Swatch::Kind;
using SK = plan::draw::Stroke::Kind;

// Draws plan items and small page marks, and keeps a record of them beside the PDF. item_with
// places an item's points through PlanPlace, takes colours and widths from the look, and marks the
// swatch that a legend entry may stand for. Most shapes go through fill_poly and line; card and
// the circle item stroke a real curved path instead, so they call track and record themselves,
// with a polygon for the curve. Angles in degrees are turned into radians by this factor.
constexpr float degree = std::numbers::pi_v<float> / 180.0f;

// y grows downwards on the page, so angles run clockwise: 0 is to the right, 90 below and -90
// above the centre.
V on_circle(V c, float r, float degrees) {
  const float a = degrees * degree;
  return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

}  // namespace

// Gives a stroke its index into role_colours, its width, its dash and the swatch it marks, if it
// has one. wall_factor acts on the two wall kinds alone. The swatch is what lets foot print the
// matching legend entry, so a kind without one can't bring an entry in.
LineLook line_look(plan::draw::Stroke stroke, float wall_factor) {
  using P = std::pair<float, float>;
  switch (stroke.kind) {
  case SK::Grid: return {0, 1.0f, {}, {}};
  case SK::WallThin: return {4, 1.0f * wall_factor, {}, Swatch::of(K::Wall)};
  case SK::Wall: return {4, 1.4f * wall_factor, {}, Swatch::of(K::Wall)};
  case SK::Hatch: return {5, 1.0f, {}, {}};
  case SK::DoorBar:
    return {static_cast<std::uint8_t>(stroke.filled ? 17 : 7),
            1.6f,
            stroke.solid ? std::nullopt : std::optional<P>(P{4.0f, 3.0f}),
            {}};
  case SK::StartArrow: return {11, 1.4f, {}, {}};
  case SK::MarkLine: {
    // The eighth kind of number has no paper colour of its own; it takes the grid's, as on
    // screen.
    static constexpr std::uint8_t roles[8] = {13, 14, 15, 16, 17, 18, 12, 0};
    // The mask keeps the index within the eight roles: a mark of 9 becomes 1 and takes role 14.
    return {roles[stroke.mark & 7], 1.0f, P{2.0f, 2.0f}, {}};
  }
  case SK::Tread: return {4, 0.7f, {}, {}};
  case SK::StairArrow: return {4, 1.2f, {}, {}};
  case SK::Leader: return {12, 0.7f, {}, {}};
  case SK::Plank: return {6, 0.6f, {}, Swatch::of(K::HardSurface)};
  case SK::Pattern: return {5, 0.6f, {}, {}};
  case SK::Window: return {4, 0.8f, {}, Swatch::of(K::Window)};
  case SK::Doorwall: return {4, 1.4f, {}, Swatch::of(K::Doorway)};
  case SK::Dimension: return {4, 0.7f, {}, {}};
  case SK::Threshold: return {4, 3.6f, {}, Swatch::of(K::ExteriorDoor)};
  case SK::Callout: return {4, 0.8f, {}, {}};
  case SK::Furniture: return {8, 1.0f, P{2.0f, 2.0f}, Swatch::of(K::Furniture)};
  case SK::Joist: return {9, 1.6f, {}, Swatch::of(K::Joists)};
  }
  return {0, 1.0f, {}, {}};
}

// Goes clockwise from the top of the upper right corner. Each corner gets 9 points 11.25 degrees
// apart, 8 steps for its 90 degrees, so a rounded box has 36. The order of the centres has to
// match the starting angles, or the outline crosses itself.
std::vector<V> card_outline(Bx box, float radius) {
  const float r = rounded_radius(box, radius);
  const float x = box.x, y = box.y, w = box.w, h = box.h;
  if (!(r > 0.0f)) return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  const V centres[4] = {
      {x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
  std::vector<V> out;
  out.reserve(36);
  for (int c = 0; c < 4; ++c) {
    const float from = -90.0f + 90.0f * static_cast<float>(c);
    for (int i = 0; i < 9; ++i) {
      out.push_back(on_circle(centres[c], r, from + 11.25f * static_cast<float>(i)));
    }
  }
  return out;
}

// The first point is not repeated at the end, so a caller that strokes the ring with line has to
// close it. An n of zero or less gives no points, and the max keeps a negative n from becoming a
// huge reserve.
std::vector<V> circle_points(V centre, float radius, int n) {
  std::vector<V> out;
  out.reserve(static_cast<std::size_t>(std::max(n, 0)));
  for (int i = 0; i < n; ++i) {
    out.push_back(
        on_circle(centre, radius, 360.0f / static_cast<float>(n) * static_cast<float>(i)));
  }
  return out;
}

std::vector<Bx> swatch_dots(Bx box) {
  // Counts the 5 px steps, one fewer than the dots. A width of 24 gives 3 steps and 4 dots, the
  // first centred 4.5 px in. A box under 10 px gives 0 steps and a single dot in the middle.
  const std::int64_t nx = std::max<std::int64_t>(0, floor_px((box.w - 5.0f) / 5.0f));
  const std::int64_t ny = std::max<std::int64_t>(0, floor_px((box.h - 5.0f) / 5.0f));
  const float fx = box.x + (box.w - 5.0f * static_cast<float>(nx)) / 2.0f;
  const float fy = box.y + (box.h - 5.0f * static_cast<float>(ny)) / 2.0f;
  std::vector<Bx> out;
  for (std::int64_t i = 0; i <= nx; ++i) {
    for (std::int64_t j = 0; j <= ny; ++j) {
      out.push_back({fx + 5.0f * static_cast<float>(i) - 0.6f,
                     fy + 5.0f * static_cast<float>(j) - 0.6f, 1.2f, 1.2f});
    }
  }
  return out;
}

void Ctx::item_with(pdf::Surface& surface, const PlanPlace& place, const plan::draw::Item& item,
                    float wall_factor) {
  using Role = plan::draw::Ink::Role;
  if (const auto* fill = item.as<plan::draw::Item::Fill>()) {
    std::vector<V> points;
    points.reserve(fill->ring.size());
    for (plan::View p : fill->ring) points.push_back(place.at(p));
    fill_poly(surface, points, look->colour(fill->ink));
    switch (fill->ink.role) {
    case Role::Carpet: mark(Swatch::of(K::Carpet)); break;
    case Role::NoFloor: mark(Swatch::of(K::NoCarpet)); break;
    case Role::HardFloor: mark(Swatch::of(K::HardSurface)); break;
    case Role::Wall: mark(Swatch::of(K::Wall)); break;
    case Role::Furniture: mark(Swatch::of(K::Furniture)); break;
    case Role::Product: {
      const std::uint8_t k = fill->ink.product;
      // Kind 0 is a hard floor and shares the one hard surface entry; other products get an entry
      // of their own. An index past the floors goes the second way, and legend_sample has a grey
      // floor for it.
      const bool hard = k < look->floors.size() && look->floors[k].kind == 0;
      mark(hard ? Swatch::of(K::HardSurface) : Swatch::product_at(k));
      break;
    }
    default: break;
    }
  } else if (const auto* ln = item.as<plan::draw::Item::Line>()) {
    const LineLook ll = line_look(ln->stroke, wall_factor);
    if (ll.marks) mark(*ll.marks);
    const V ends[2] = {place.at(ln->a), place.at(ln->b)};
    line(surface, ends, Brush{ll.dash, ll.width, look->role_colours[ll.role]});
  } else if (const auto* circle = item.as<plan::draw::Item::Circle>()) {
    const V c = place.at(circle->centre);
    const float r = place.length(circle->radius);
    std::optional<pdf::Path> path = rounded({c.x - r, c.y - r, 2.0f * r, 2.0f * r}, r);
    // Without a path nothing is drawn, so nothing may be tracked or recorded either.
    if (!path) return;
    track(c.x - r, c.y - r, c.x + r, c.y + r);
    const Rgb colour = look->role_colours[11];
    record(Op::Line{circle_points(c, r, 32), std::nullopt, 1.4f, true, colour});
    surface.stroke(*path, stroke_of(Brush{std::nullopt, 1.4f, colour}));
  } else if (const auto* t = item.as<plan::draw::Item::Text>()) {
    label(surface, place, t->label);
  }
}

void Ctx::card(pdf::Surface& surface, Bx box, std::optional<Rgb> fill, Rgb border, float radius,
               float border_width) {
  std::optional<pdf::Path> path = rounded(box, radius);
  if (!path) return;
  track(box.x, box.y, box.x + box.w, box.y + box.h);
  std::vector<V> outline = card_outline(box, radius);
  // The fill copies the outline and the line then moves it away, so the fill has to be recorded
  // first. One fill_stroke call on paper thus stands as two ops in the record.
  if (fill) record(Op::Fill{outline, *fill});
  record(Op::Line{std::move(outline), std::nullopt, border_width, true, border});
  const pdf::Stroke stroke = stroke_of(Brush{std::nullopt, border_width, border});
  if (fill) {
    surface.fill_stroke(*path, pdf::Paint::of(*fill), stroke);
  } else {
    surface.stroke(*path, stroke);
  }
}

void Ctx::swatch(pdf::Surface& surface, Bx box) {
  const std::vector<V> area = {{box.x, box.y},
                               {box.x + box.w, box.y},
                               {box.x + box.w, box.y + box.h},
                               {box.x, box.y + box.h}};
  fill_poly(surface, area, Rgb{0xF1, 0xF1, 0xF1});
  for (const Bx& d : swatch_dots(box)) {
    const std::vector<V> dot = {
        {d.x, d.y}, {d.x + d.w, d.y}, {d.x + d.w, d.y + d.h}, {d.x, d.y + d.h}};
    fill_poly(surface, dot, Rgb{0x8C, 0x8C, 0x8C});
  }
  // The border comes last, so it lies over the fill and over dots near the edge.
  card(surface, box, std::nullopt, Rgb{0, 0, 0}, 0.0f, 1.0f);
}

void Ctx::arrow(pdf::Surface& surface, Rgb colour, V from, V to) {
  const float dx = to.x - from.x, dy = to.y - from.y;
  const float L = std::sqrt(dx * dx + dy * dy);
  // Two points that coincide have no direction and would divide by zero below; a NaN length also
  // returns here.
  if (!(L > FLT_EPSILON)) return;
  const V u{dx / L, dy / L};
  // The head is 0.4 of the length, held between 4 and 7 px: 12 px gives 4.8, while the legend's 24
  // px would give 9.6 and gets 7.
  const float k = std::min(7.0f, std::max(4.0f, 0.4f * L));
  // The shaft stops halfway into the head, so its blunt end doesn't show beside the tip.
  const V shaft[2] = {from, {to.x - u.x * k / 2.0f, to.y - u.y * k / 2.0f}};
  line(surface, shaft, Brush{std::nullopt, 1.5f, colour});
  const V n{-u.y, u.x};
  const V base{to.x - u.x * k, to.y - u.y * k};
  const V head[3] = {to,
                     {base.x + n.x * 0.6f * k, base.y + n.y * 0.6f * k},
                     {base.x - n.x * 0.6f * k, base.y - n.y * 0.6f * k}};
  fill_poly(surface, head, colour);
}

// north is in degrees clockwise from the top of the page. At 30, the tip lies 6.4 px right of the
// centre and about 11.1 above it.
void Ctx::compass(pdf::Surface& surface, Bx box, std::int16_t north) {
  const float theta = static_cast<float>(north) * std::numbers::pi_v<float> / 180.0f;
  const V c{box.x + box.w - 32.0f, box.y + 34.0f};
  std::vector<V> disc = circle_points(c, 16.0f, 32);
  fill_poly(surface, disc, look->paper);
  // Closed only after the fill, since line needs the first point again.
  disc.push_back(disc.front());
  line(surface, disc, Brush{std::nullopt, 0.75f, look->ink});

  const float s = std::sin(theta), co = std::cos(theta);
  const V tip{c.x + 12.8f * s, c.y - 12.8f * co};
  // Half the needle's foot, at right angles to its direction. The filled north half and the
  // outlined south half share these two points.
  const V base{3.52f * co, 3.52f * s};
  const V needle[3] = {tip, {c.x + base.x, c.y + base.y}, {c.x - base.x, c.y - base.y}};
  fill_poly(surface, needle, look->ink);
  const V tail{c.x - 12.8f * s, c.y + 12.8f * co};
  const V tail_line[4] = {tail, {c.x - base.x, c.y - base.y}, {c.x + base.x, c.y + base.y}, tail};
  line(surface, tail_line, Brush{std::nullopt, 0.75f, look->ink});

  struct Letter {
    const char* text;
    float at;  // degrees from north
    bool north;
  };
  const Letter letters[4] = {
      {"N", 0.0f, true}, {"E", 90.0f, false}, {"S", 180.0f, false}, {"W", -90.0f, false}};
  for (const Letter& l : letters) {
    // The letters move round with the needle but stay upright, each centred on its point 23 px
    // out. With north at 30, E sits at 120 degrees, about 19.9 px right of the centre and 11.5
    // below.
    const float phi = theta + l.at * std::numbers::pi_v<float> / 180.0f;
    const V p{c.x + 23.0f * std::sin(phi), c.y - 23.0f * std::cos(phi)};
    const Run run = l.north ? run_of(look->paper_label, l.text, look->ink, false)
                            : run_of(look->paper_small, l.text, look->muted, false);
    const Measured m = measure(run);
    text(surface, run, p.x - m.width / 2.0f, p.y - m.height / 2.0f);
  }
}

}  // namespace report::draw
