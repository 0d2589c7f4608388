// The label wordings of a piece, what they say of its cut, and the tests that decide where a block
// of them may sit: inside its piece, clear of every wall line, with a lay arrow when one fits.
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "geom/booleans.hpp"
#include "geom/exact.hpp"
#include "geom/shape.hpp"
#include "report/piece_marks.hpp"

namespace report::seams {

namespace {

using geom::exact::i128;
using geom::exact::sat_add;
using geom::exact::sat_sub;
using plan::View;
using plan::draw::Bx;
using plan::draw::Label;
using plan::draw::TextLook;
using plan::draw::TextStyle;

constexpr std::array<std::int64_t, 4> percents{100, 90, 80, 70};

std::int64_t piece_fit_world(std::int64_t num, std::int64_t den, std::int64_t d) {
  return plan::Scale{num, den}.world(d);
}

bool empty(const Bx& box) { return box.min_x >= box.max_x || box.min_y >= box.max_y; }

geom::Shape shape_of(const Bx& box) {
  return geom::Shape::simple({{box.min_x, box.min_y},
                              {box.max_x, box.min_y},
                              {box.max_x, box.max_y},
                              {box.min_x, box.max_y}});
}

// Whether the shape is its bounds: one ring on the bounds' four corners, wound round them the
// positive way (the booleans take a ring wound the other way for no region), with no hole, and
// within the booleans' range. A box within such a shape's bounds lies
// in it, and one that overlaps them overlaps it, as the booleans would find at far greater cost;
// most pieces are such rectangles.
bool piece_fit_is_bounds(const geom::Shape& shape, const geom::Box& b) {
  if (!shape.holes.empty() || shape.outer.size() != 4) return false;
  if (b.least.x < -geom::coord_limit || b.least.y < -geom::coord_limit ||
      b.greatest.x > geom::coord_limit || b.greatest.y > geom::coord_limit)
    return false;
  for (const geom::Point& p : shape.outer)
    if ((p.x != b.least.x && p.x != b.greatest.x) || (p.y != b.least.y && p.y != b.greatest.y))
      return false;
  const i128 twice = 2 * (i128{b.greatest.x} - b.least.x) * (i128{b.greatest.y} - b.least.y);
  return twice > 0 && geom::shoelace(shape.outer) == twice;
}

// The region the shape and the box share; none when the shape lies beyond the booleans' range,
// which the callers read as "not inside" and "in the way" alike.
std::optional<std::vector<geom::Shape>> common(const geom::Shape& shape, const Bx& box) {
  auto region = geom::intersection({shape}, {shape_of(box)});
  if (!region) return std::nullopt;
  return std::move(*region);
}

TextLook name_look(const plan::draw::Setup& setup, std::int64_t num, std::int64_t den,
                   std::int64_t percent) {
  return {setup.name_rule.shrunk(num, den, percent), false, false, TextStyle::RoomName};
}

TextLook size_look(const plan::draw::Setup& setup, std::int64_t num, std::int64_t den,
                   std::int64_t percent) {
  return {setup.dimension_rule.shrunk(num, den, percent), true, false, TextStyle::Mark};
}

// The block's labels and the height (page units) of its last line as measured.
std::pair<std::vector<Label>, std::int64_t> laid(const TextTry& lines, View at,
                                                 plan::draw::Measure measure, std::int64_t num,
                                                 std::int64_t den,
                                                 const plan::draw::Subject& subject,
                                                 plan::draw::Ink ink) {
  std::vector<Label> out;
  out.reserve(lines.size());
  std::int64_t last = 0;
  std::int64_t halves = 0;
  for (const TextLine& line : lines) {
    const auto [w, h] = measure(line.text, line.look);
    last = h;
    Label label;
    label.look = line.look;
    label.subject = subject;
    label.text = line.text;
    label.half = {piece_fit_world(num, den, w) / 2, piece_fit_world(num, den, h) / 2};
    label.ink = ink;
    halves = sat_add(halves, label.half.second);
    out.push_back(std::move(label));
  }
  std::int64_t top = sat_sub(at.y, halves);
  for (Label& label : out) {
    label.centre = {at.x, sat_add(top, label.half.second)};
    top = sat_add(top, sat_add(label.half.second, label.half.second));
  }
  return {std::move(out), last};
}

// A drop's roll: the stretch of the layout's drops it lies in. A merged layout runs its rolls'
// drops on one after another, each roll's starting again from its head, so a roll ends where a
// drop doesn't start where the one before it ends.
std::pair<std::size_t, std::size_t> roll_of(const layout::Layout& layout, std::size_t at) {
  const auto next = [&](std::size_t i) {
    return layout.groups[i].start.v ==
           geom::exact::sat_add(layout.groups[i - 1].start.v, layout.groups[i - 1].length.v);
  };
  std::size_t first = at, last = at + 1;
  while (first > 0 && next(first)) --first;
  while (last < layout.groups.size() && next(last)) ++last;
  return {first, last};
}

// "from the {figure} cut", or, where another drop of its roll has the same figure and so the
// figure names neither, "from cut {number}" with the drop's number on its roll, as the work
// order and the screen count them.
std::string from_words(const layout::Layout& layout, const layout::Group& group) {
  const std::string figure = group.figure();
  const auto at = static_cast<std::size_t>(&group - layout.groups.data());
  if (at >= layout.groups.size()) return fmt::format("from the {} cut", figure);
  const auto [first, last] = roll_of(layout, at);
  for (std::size_t i = first; i < last; ++i) {
    if (i != at && layout.groups[i].figure() == figure)
      return fmt::format("from cut {}", at - first + 1);
  }
  return fmt::format("from the {} cut", figure);
}

}  // namespace

Big Big::of(const layout::Layout& layout, layout::PieceKey key) {
  const auto drop = layout.drop_of(key);
  if (!drop) {
    // The layout cuts every piece at least as wide as its narrowest piece.
    const auto [r, p] = key;
    const bool narrow = r < layout.rooms.size() && p < layout.rooms[r].pieces.size() &&
                        layout.rooms[r].pieces[p].width < layout.settings.values.min_piece;
    return {narrow ? Kind::Sliver : Kind::Nothing, {}};
  }
  if (drop->nested) return {Kind::From, from_words(layout, *drop->group)};
  return {Kind::Figure, drop->group->figure()};
}

std::vector<std::int64_t> Figure::sizes(std::int64_t largest, std::int64_t floor) {
  std::vector<std::int64_t> out;
  for (const std::int64_t p : {100, 90, 80, 72, 66, 62}) {
    const std::int64_t s = std::max(geom::exact::clamp64(i128{largest} * p / 100), floor);
    if (out.empty() || out.back() != s) out.push_back(s);
  }
  return out;
}

TextLook from_look(const plan::draw::Setup& setup, std::int64_t num, std::int64_t den,
                   std::int64_t percent) {
  return {setup.dimension_rule.shrunk(num, den, percent * 85 / 100), false, false,
          TextStyle::Small};
}

std::vector<TextTry> label_tries(const std::string& full, const std::string& short_name,
                                 const std::string& size, const plan::draw::Setup& setup,
                                 std::int64_t num, std::int64_t den) {
  std::vector<TextTry> out;
  for (const std::string* name : {&full, &short_name})
    for (const std::int64_t p : percents)
      out.push_back(
          {{*name, name_look(setup, num, den, p)}, {size, size_look(setup, num, den, p)}});
  for (const std::int64_t p : percents)
    out.push_back({{short_name, name_look(setup, num, den, p)}});
  return out;
}

std::string sliver_words(const std::string& name) { return fmt::format("{} sliver", name); }

std::vector<TextTry> sliver_tries(const std::string& name, const plan::draw::Setup& setup,
                                  std::int64_t num, std::int64_t den) {
  std::vector<TextTry> out;
  for (const std::int64_t p : percents)
    out.push_back({{sliver_words(name), name_look(setup, num, den, p)}});
  return out;
}

std::vector<TextTry> figure_tries(const std::string& full, const std::string& short_name,
                                  const std::string& size, const plan::draw::Setup& setup,
                                  std::int64_t num, std::int64_t den, FigureSizes figure,
                                  const std::string& figure_text) {
  std::vector<TextTry> out;
  for (const std::int64_t f : Figure::sizes(figure.largest, figure.floor)) {
    const TextLine big{figure_text, {f, true, false, TextStyle::Mark}};
    for (const std::string* name : {&full, &short_name})
      for (const std::int64_t p : percents)
        out.push_back(
            {big, {*name, name_look(setup, num, den, p)}, {size, size_look(setup, num, den, p)}});
  }
  return out;
}

std::vector<TextTry> figure_name_tries(const std::string& short_name,
                                       const plan::draw::Setup& setup, std::int64_t num,
                                       std::int64_t den, FigureSizes figure,
                                       const std::string& figure_text) {
  std::vector<TextTry> out;
  for (const std::int64_t f : Figure::sizes(figure.largest, figure.floor))
    for (const std::int64_t p : percents)
      out.push_back({{figure_text, {f, true, false, TextStyle::Mark}},
                     {short_name, name_look(setup, num, den, p)}});
  return out;
}

std::vector<TextTry> from_tries(const std::string& full, const std::string& short_name,
                                const std::string& size, const plan::draw::Setup& setup,
                                std::int64_t num, std::int64_t den, const std::string& from) {
  std::vector<TextTry> out;
  for (const std::string* name : {&full, &short_name})
    for (const std::int64_t p : percents)
      out.push_back({{*name, name_look(setup, num, den, p)},
                     {size, size_look(setup, num, den, p)},
                     {from, from_look(setup, num, den, p)}});
  return out;
}

std::vector<Label> block(const TextTry& lines, View at, plan::draw::Measure measure,
                         std::int64_t num, std::int64_t den, const plan::draw::Subject& subject,
                         plan::draw::Ink ink) {
  return laid(lines, at, measure, num, den, subject, ink).first;
}

std::optional<Fitted> fit_label(const geom::Shape& shape, std::span<const Segment> walls, View at,
                                std::span<const TextTry> tries, int way, std::int64_t shorter,
                                plan::draw::Measure measure, std::int64_t num, std::int64_t den,
                                const plan::draw::Subject& subject) {
  // A block is kept only inside the shape's bounds, so only the walls that reach them can turn
  // a block away: the others are left out once here rather than tried against every block.
  std::vector<Segment> near;
  if (const auto b = geom::bounds_of(shape)) {
    for (const Segment& w : walls)
      if (std::max(w.first.x, w.second.x) >= b->least.x &&
          std::min(w.first.x, w.second.x) <= b->greatest.x &&
          std::max(w.first.y, w.second.y) >= b->least.y &&
          std::min(w.first.y, w.second.y) <= b->greatest.y)
        near.push_back(w);
  }
  for (const TextTry& t : tries) {
    auto [labels, last] = laid(t, at, measure, num, den, subject, plan::draw::Ink::RoomName);
    const auto box = span_of(labels);
    if (!box) continue;
    // The wall test is cheap and rejects most tries near a wall; the polygon test comes after.
    if (std::ranges::any_of(near, [&](const Segment& w) { return box_meets(*box, w); })) continue;
    if (!fits(shape, *box)) continue;
    Fitted out{std::move(labels), std::nullopt};
    if (way != 2) out.arrow = place_arrow(shape, *box, way, last, shorter, num, den);
    return out;
  }
  return std::nullopt;
}

std::optional<Segment> place_arrow(const geom::Shape& shape, Bx box, int way,
                                   std::int64_t line_height, std::int64_t shorter, std::int64_t num,
                                   std::int64_t den) {
  if (way != 0 && way != 1) return std::nullopt;
  const std::int64_t m = piece_fit_world(num, den, geom::exact::sat_mul(3, line_height));
  const std::int64_t g = piece_fit_world(num, den, 4);
  const std::int64_t t = piece_fit_world(num, den, 5);
  std::int64_t half = std::min(shorter / 6, m / 2);
  if (half < 2) half = 1;
  const std::int64_t hx = way == 0 ? half : t;
  const std::int64_t hy = way == 0 ? t : half;
  const std::int64_t cx = geom::exact::mid(box.min_x, box.max_x);
  const std::int64_t below = sat_add(sat_add(box.max_y, g), hy);
  const std::int64_t above = sat_sub(sat_sub(box.min_y, g), hy);
  for (const std::int64_t cy : {below, above}) {
    if (!fits(shape, Bx::around({cx, cy}, hx, hy))) continue;
    if (way == 0) return Segment{{sat_sub(cx, half), cy}, {sat_add(cx, half), cy}};
    return Segment{{cx, sat_sub(cy, half)}, {cx, sat_add(cy, half)}};
  }
  return std::nullopt;
}

bool fits(const geom::Shape& shape, Bx box) {
  if (empty(box)) return false;
  const auto b = geom::bounds_of(shape);
  if (!b || box.min_x < b->least.x || box.min_y < b->least.y || box.max_x > b->greatest.x ||
      box.max_y > b->greatest.y)
    return false;
  if (piece_fit_is_bounds(shape, *b)) return true;
  const auto region = common(shape, box);
  if (!region) return false;
  i128 area = 0;
  for (const geom::Shape& s : *region) area = geom::exact::add_sat128(area, s.twice_area());
  return area == shape_of(box).twice_area();
}

bool overlaps(const geom::Shape& shape, Bx box) {
  if (empty(box)) return false;
  const auto b = geom::bounds_of(shape);
  if (!b || box.max_x <= b->least.x || box.max_y <= b->least.y || box.min_x >= b->greatest.x ||
      box.min_y >= b->greatest.y)
    return false;
  if (piece_fit_is_bounds(shape, *b)) return true;
  const auto region = common(shape, box);
  if (!region) return true;
  return std::ranges::any_of(*region, [](const geom::Shape& s) { return s.twice_area() > 0; });
}

bool box_meets(Bx box, Segment segment) { return box.crossed_by(segment.first, segment.second); }

std::optional<Bx> span_of(std::span<const Label> labels) {
  if (labels.empty()) return std::nullopt;
  Bx out = Bx::of_label(labels.front());
  for (const Label& label : labels.subspan(1)) {
    const Bx b = Bx::of_label(label);
    out = {std::min(out.min_x, b.min_x), std::min(out.min_y, b.min_y), std::max(out.max_x, b.max_x),
           std::max(out.max_y, b.max_y)};
  }
  return out;
}

}  // namespace report::seams
