/*
 * Turns a room's strips into the pieces to cut, with their names, sizes, pattern offsets, label
 * points and sliver warnings. A strip without a usable fill becomes one piece; a filled strip is
 * sliced at its butts, and the lines where neighbouring slices meet are recorded as butts. Lengths
 * run along the room's way and widths across it, both taken from bounding boxes. Sums saturate,
 * and rectangles are clamped before they reach the booleans.
 */
#include "layout/pieces.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>

#include <fmt/core.h>

#include "geom/booleans.hpp"
#include "geom/exact.hpp"
#include "layout/edges.hpp"
#include "layout/way.hpp"
#include "plan/geometry.hpp"

namespace layout {

namespace {

using geom::exact::sat_add;
using geom::exact::sat_sub;

// Rectangles reaching past the floor by a sixteenth are held inside the booleans' range: a
// floor within it meets them exactly as it would meet the unclamped ones.
std::int64_t held(std::int64_t v) { return std::clamp(v, -geom::coord_limit, geom::coord_limit); }

// The rectangle from a to b along and from lo to hi across.
geom::Shape rectangle(job::Axis way, std::int64_t a, std::int64_t b, std::int64_t lo,
                      std::int64_t hi) {
  a = held(a), b = held(b), lo = held(lo), hi = held(hi);
  // Both branches list the corners in the same turning direction, so swapping the axes doesn't
  // flip the ring.
  if (way == job::Axis::x) return geom::Shape::simple({{a, lo}, {b, lo}, {b, hi}, {a, hi}});
  return geom::Shape::simple({{lo, a}, {hi, a}, {hi, b}, {lo, b}});
}

geom::Box pieces_box_of(const geom::Shape& shape) {
  return geom::bounds_of(shape).value_or(geom::Box{});
}

// The parts of `shape` inside `clip` that have area, stably sorted by the key of their box.
template <typename Key>
std::vector<geom::Shape> parts_within(const std::vector<geom::Shape>& shapes,
                                      const geom::Shape& clip, Key key) {
  // A failed intersection gives an empty list, the same as a clip that misses the shapes, so
  // callers can't tell the two apart.
  auto region = geom::intersection(shapes, {clip});
  std::vector<geom::Shape> parts;
  if (!region) return parts;
  for (geom::Shape& part : *region) {
    if (part.twice_area() > 0) parts.push_back(std::move(part));
  }
  // Piece numbers follow this order, so parts with equal keys must keep the order the intersection
  // gave them.
  std::stable_sort(parts.begin(), parts.end(), [&](const geom::Shape& l, const geom::Shape& r) {
    return key(pieces_box_of(l)) < key(pieces_box_of(r));
  });
  return parts;
}

std::vector<plan::View> views(std::span<const geom::Point> ring) {
  std::vector<plan::View> out;
  out.reserve(ring.size());
  for (const geom::Point p : ring) out.push_back(plan::View{p.x, p.y});
  return out;
}

Check sliver(const Piece& piece, const std::string& width_text) {
  return Check{piece.label, fmt::format("{} is a sliver: under {} wide", piece.name, width_text),
               CheckKind::Sliver};
}

}  // namespace

// The band overshoots the floor by one unit at both ends along the way, so only `lo` and `hi`
// really cut. A floor with gaps gives several parts, ordered by where they begin along the way.
std::vector<geom::Shape> strip_pieces(const std::vector<geom::Shape>& floor, job::Axis way,
                                      Length lo, Length hi, geom::Point min, geom::Point max) {
  const geom::Shape band =
      rectangle(way, sat_sub(along_of(min, way), 1), sat_add(along_of(max, way), 1), lo.v, hi.v);
  return parts_within(floor, band, [way](const geom::Box& b) { return along_of(b.least, way); });
}

Piece piece_of(const geom::Shape& shape, std::string name, job::Axis way, const Settings& settings,
               Length origin, Length shift) {
  const geom::Box box = pieces_box_of(shape);
  const std::int64_t start = along_of(box.least, way);
  Piece piece;
  piece.name = std::move(name);
  piece.length = Length{sat_sub(along_of(box.greatest, way), start)};
  piece.width = Length{sat_sub(across_of(box.greatest, way), across_of(box.least, way))};
  const std::int64_t repeat = settings.repeat.v;
  if (repeat > 0) {
    // The offset is how far into a pattern repeat the piece starts. The cut begins at that
    // repeat's start and is rounded up to whole repeats: with repeat 100, start 250, origin and
    // shift 0 and length 120, the offset is 50, 170 is wanted and the cut is 200.
    const std::int64_t offset = mod(sat_sub(sat_sub(start, origin.v), shift.v), repeat);
    piece.offset = Length{offset};
    const std::int64_t wanted = std::max<std::int64_t>(sat_add(piece.length.v, offset), 0);
    piece.cut = Length{sat_add(wanted, repeat - 1) / repeat * repeat};
  } else {
    piece.cut = settings.values.round_cut(piece.length);
  }
  std::vector<std::vector<plan::View>> holes;
  holes.reserve(shape.holes.size());
  for (const geom::Ring& hole : shape.holes) holes.push_back(views(hole));
  piece.label = plan::inside_point_holed(views(shape.outer), holes);
  piece.shape = shape;
  return piece;
}

std::string sliver_width_text(Length min_piece) {
  // Rounds to the nearest whole inch, halves up: 100 becomes 108, loses 12 and reads as 6 inches.
  // The double remainder keeps the step downward for negative values too. From 192, which is 12
  // inches, the sheet format takes over.
  std::int64_t r = sat_add(min_piece.v, 8);
  r -= ((r % 16) + 16) % 16;
  if (r < 192) return fmt::format("{}\"", r / 16);
  return Length{r}.fmt_sheet();
}

// Rebuilds pieces, butts and sliver checks from the strips and fills. Results gather in locals and
// replace the room's lists at the end.
void build_pieces(RoomLay& room, const Settings& settings) {
  const Length m = settings.values.min_piece;
  const std::string m_text = sliver_width_text(m);
  const job::Axis way = room.way;
  const job::Axis across_axis = way == job::Axis::x ? job::Axis::y : job::Axis::x;
  // Extra parts are numbered after the last strip, so no name repeats: with three strips, a second
  // strip cut in three gives 2, 4 and 5.
  std::size_t next = room.strips.size() + 1;
  std::vector<Piece> pieces;
  std::vector<Butt> butts;
  std::vector<Check> checks;

  for (std::size_t i = 0; i < room.strips.size(); ++i) {
    const std::size_t k = i + 1;
    const geom::Shape& strip = room.strips[i];
    const Length shift = i < room.pattern_shifts.size() ? room.pattern_shifts[i] : Length{};
    // A fill counts only with two or more pieces and at least one butt; otherwise the strip stays
    // whole. The first match wins.
    const auto fill = std::find_if(room.fills.begin(), room.fills.end(), [k](const Fill& f) {
      return f.strip == k && f.pieces >= 2 && !f.butts.empty();
    });
    const geom::Box box = pieces_box_of(strip);
    const Length w{sat_sub(across_of(box.greatest, way), across_of(box.least, way))};
    auto named = [&](std::size_t n) { return fmt::format("{}.{}", room.number, n); };

    if (fill == room.fills.end()) {
      Piece piece = piece_of(strip, named(k), way, settings, room.pattern_origin, shift);
      if (w < m) checks.push_back(sliver(piece, m_text));
      pieces.push_back(std::move(piece));
      continue;
    }
    // A strip that is narrow as a whole gets one warning under its own number. Its parts are then
    // not reported again, as the check below asks for `w >= m`.
    if (w < m) {
      checks.push_back(
          sliver(piece_of(strip, named(k), way, settings, room.pattern_origin, shift), m_text));
    }

    // The outer edges lie one unit beyond the strip, so only the butts cut it. A strip from 0 to
    // 300 with fill start 0 and butts 100 and 200 gives -1, 100, 200, 301: three slabs. Butts are
    // used in the order listed, without sorting.
    std::vector<std::int64_t> edges{sat_sub(along_of(box.least, way), 1)};
    for (const Length b : fill->butts) edges.push_back(sat_add(fill->start.v, b.v));
    edges.push_back(sat_add(along_of(box.greatest, way), 1));
    const std::int64_t lo = sat_sub(across_of(box.least, way), 1);
    const std::int64_t hi = sat_add(across_of(box.greatest, way), 1);

    std::vector<std::vector<geom::Shape>> slabs;
    bool first = true;
    for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
      slabs.push_back(parts_within({strip}, rectangle(way, edges[e], edges[e + 1], lo, hi),
                                   [way](const geom::Box& b) { return across_of(b.least, way); }));
      for (const geom::Shape& part : slabs.back()) {
        Piece piece =
            piece_of(part, named(first ? k : next++), way, settings, room.pattern_origin, shift);
        first = false;
        if (w >= m && piece.width < m) checks.push_back(sliver(piece, m_text));
        pieces.push_back(std::move(piece));
      }
    }

    const std::size_t fill_index = static_cast<std::size_t>(fill - room.fills.begin());
    for (std::size_t b = 0; b < fill->butts.size(); ++b) {
      // Butt b sits at edge b + 1, between slabs b and b + 1. Only stretches found on both sides
      // are kept, so a notch or hole at the line can split one butt into several entries or leave
      // none.
      const std::int64_t at = edges[b + 1];
      for (const Stretch s :
           overlap(on_line(slabs[b], across_axis, at), on_line(slabs[b + 1], across_axis, at))) {
        const bool x = way == job::Axis::x;
        butts.push_back(Butt{x ? plan::View{at, s.low} : plan::View{s.low, at},
                             x ? plan::View{at, s.high} : plan::View{s.high, at}, fill_index, b});
      }
    }
  }

  // Old sliver checks are dropped because the loop has just made them afresh; a second run
  // therefore doesn't double them. Other kinds are kept, after the new ones.
  for (Check& check : room.checks) {
    if (check.kind != CheckKind::Sliver) checks.push_back(std::move(check));
  }
  room.pieces = std::move(pieces);
  room.butts = std::move(butts);
  room.checks = std::move(checks);
}

}  // namespace layout
