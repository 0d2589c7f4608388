/*
 * Turns a room's outline into laid carpet. The floor with its doorway tabs is cut across into
 * bands of the usable roll width, the bands give strips and seams, and the pattern origin and
 * shifts then decide how long each strip's cut is. When neither a nose, a held way nor an asked
 * one settles the direction, both are drafted and costed, and the one needing less roll wins.
 * `lay_room` runs these steps in order and builds the pieces, after which `least_origin` may shift
 * the pattern and rebuild them; `least_cut_kept` repeats that last search on a room already laid.
 */
#include "layout/lay.hpp"

#include <algorithm>
#include <functional>
#include <limits>
#include <set>

#include <fmt/core.h>

#include "geom/booleans.hpp"
#include "geom/exact.hpp"
#include "layout/edges.hpp"
#include "layout/edits.hpp"
#include "layout/fills.hpp"
#include "layout/pack.hpp"
#include "layout/pieces.hpp"
#include "layout/seams.hpp"
#include "layout/way.hpp"
#include "plan/floors.hpp"

namespace layout {

namespace {

using geom::exact::i128;
using geom::exact::sat_add;
using geom::exact::sat_sub;

geom::Box lay_box_of(const std::vector<geom::Shape>& shapes) {
  // No shapes give a box of zero size at the origin, so an empty floor has equal low and high
  // edges and gets no bands.
  return geom::bounds(shapes).value_or(geom::Box{});
}
geom::Box lay_box_of(const geom::Shape& shape) {
  return lay_box_of(std::vector<geom::Shape>{shape});
}

// (component x depth) / 1024 toward zero, 0 when the quotient does not fit 64 bits.
std::int64_t scaled(std::int64_t component, std::int64_t depth) {
  return geom::exact::fit64(i128{component} * depth / 1024).value_or(0);
}

// The strip parts of each band, in band order.
std::vector<std::vector<geom::Shape>> parts_by_band(
    const std::vector<geom::Shape>& floor, job::Axis way,
    const std::vector<std::pair<Length, Length>>& bands, const geom::Box& box) {
  // Each band gets an entry, even one without parts, so index i here matches index i in `bands`;
  // the seam search relies on that.
  std::vector<std::vector<geom::Shape>> out;
  out.reserve(bands.size());
  for (const auto& [low, high] : bands) {
    out.push_back(strip_pieces(floor, way, low, high, box.least, box.greatest));
  }
  return out;
}

// Whether the floor between `low` and `high` across is nowhere wider than the roll.
bool narrow_there(const std::vector<geom::Shape>& floor, job::Axis way, Length low, Length high,
                  const geom::Box& box, std::int64_t w) {
  for (const geom::Shape& part : strip_pieces(floor, way, low, high, box.least, box.greatest)) {
    const geom::Box b = lay_box_of(part);
    // Each part is measured by its own box: two separate parts side by side pass if each fits the
    // roll, even when together they span more.
    if (sat_sub(across_of(b.greatest, way), across_of(b.least, way)) > w) return false;
  }
  return true;
}

// The cost of a room for the origin search: the cuts of its pieces at least `min_piece` wide.
std::int64_t cut_cost(const RoomLay& room, const Settings& settings) {
  std::int64_t sum = 0;
  for (const Piece& p : room.pieces) {
    if (p.width >= settings.values.min_piece) sum = sat_add(sum, p.cut.v);
  }
  return sum;
}

// The origin search: from the starting origin, each candidate whose place within the repeat was
// not tried yet is applied and costed; the strictly cheapest wins, the start every tie, and is
// left applied.
template <typename Apply, typename Cost>
void least_origin(Length start, const std::vector<std::int64_t>& candidates, std::int64_t repeat,
                  Apply apply, Cost cost) {
  Length best = start;
  // The cost is read before anything is applied, so the caller must already have `start` applied.
  // The repeat must be positive, since it is the divisor of `mod`.
  std::int64_t best_cost = cost();
  Length now = start;
  std::set<std::int64_t> tried{0};
  for (const std::int64_t v : candidates) {
    // Origins a whole number of repeats apart give the same pattern, so one of them is enough.
    // With start 100 and repeat 384, candidate 868 is 768 away, remainder 0, and is skipped as the
    // start itself.
    if (!tried.insert(mod(sat_sub(v, start.v), repeat)).second) continue;
    apply(Length{v});
    now = Length{v};
    const std::int64_t c = cost();
    if (c < best_cost) best = Length{v}, best_cost = c;
  }
  // The last origin applied is often not the cheapest, so the winner is applied again unless it is
  // already in place.
  if (now != best) apply(best);
}

// The candidates of the least-cut search over the room's pieces: where each piece at least
// `min_piece` wide with an outline would start exactly on a repeat line.
std::vector<std::int64_t> piece_origins(const RoomLay& room, const Settings& settings) {
  const std::int64_t repeat = settings.repeat.v;
  std::vector<std::int64_t> out;
  for (const Piece& p : room.pieces) {
    if (p.width < settings.values.min_piece || !p.shape) continue;
    const std::int64_t c = along_of(lay_box_of(*p.shape).least, room.way);
    // The remainder within one repeat, after origin and offset are taken off the piece's start, is
    // itself taken off that start. With start 1000, origin 0, offset 40 and repeat 384, 960 leaves
    // 192, so the candidate is 808.
    out.push_back(sat_sub(c, mod(sat_sub(sat_sub(c, room.pattern_origin.v), p.offset.v), repeat)));
  }
  return out;
}

// Strips run square to the nose: one from (0, 10) to (2000, 10) gives way y. The first level or
// upright nose decides; slanted ones and those without length are passed over, and none left means
// no preference.
std::optional<job::Axis> nose_way(const plan::RoomShape& room) {
  for (const auto& [a, b] : room.noses) {
    if (a == b) continue;
    if (a.y == b.y) return job::Axis::y;
    if (a.x == b.x) return job::Axis::x;
  }
  return std::nullopt;
}

}  // namespace

std::optional<geom::Shape> tab(const plan::OpeningShape& opening) {
  if (!opening.ends || opening.ends->first == opening.ends->second || opening.depth.v <= 0) {
    return std::nullopt;
  }
  const auto [p1, p2] = *opening.ends;
  // The inward direction counts in 1024ths, and the offset is subtracted to go out of the room. A
  // doorway from (0, 0) to (480, 0) with inward (0, 1024) and depth 64 gets its far corners at
  // (480, -64) and (0, -64).
  const std::int64_t ox = scaled(opening.inward.first, opening.depth.v);
  const std::int64_t oy = scaled(opening.inward.second, opening.depth.v);
  geom::Shape shape = geom::Shape::simple({{p1.x, p1.y},
                                           {p2.x, p2.y},
                                           {sat_sub(p2.x, ox), sat_sub(p2.y, oy)},
                                           {sat_sub(p1.x, ox), sat_sub(p1.y, oy)}});
  // An inward direction that runs along the doorway line, or an offset that rounds to zero, leaves
  // corners without area.
  if (shape.twice_area() <= 0) return std::nullopt;
  return shape;
}

std::vector<geom::Shape> carpet(const plan::RoomShape& room) {
  std::vector<geom::Shape> shapes = plan::merge::room_geom(room);
  for (const plan::OpeningShape& o : room.openings) {
    if (auto t = tab(o)) shapes.push_back(std::move(*t));
  }
  // Beyond the booleans' range nothing could be cut from the floor anyway (strips are found by
  // intersection), and its bands across could be countless: no carpet.
  std::vector<geom::Shape> floor = geom::union_(shapes).value_or(std::vector<geom::Shape>{});
  const geom::Box box = lay_box_of(floor);
  // Widened to 128 bits first, as the difference of two 64-bit coordinates may not fit in 64.
  if (i128{box.greatest.x} - box.least.x > units::widest ||
      i128{box.greatest.y} - box.least.y > units::widest)
    return {};
  return floor;
}

Draft draft_room_with(const std::vector<geom::Shape>& floor, job::Axis way, Length shift,
                      Length usable, Length least) {
  // At least 1, since the width divides below and each step of the band loop must move forward.
  const std::int64_t w = std::max<std::int64_t>(usable.v, 1);
  const geom::Box box = lay_box_of(floor);
  const std::int64_t lo = across_of(box.least, way);
  const std::int64_t hi = across_of(box.greatest, way);
  const std::int64_t l = mod(shift.v, w);
  Draft d;
  // The first band starts up to one width below the floor, so that the first boundary inside it
  // falls at `lo + l`. For a floor from 0 to 250, width 100 and shift 30, it starts at -70 and the
  // bands, clipped to the floor, are 0-30, 30-130, 130-230 and 230-250.
  const std::int64_t first = l == 0 ? lo : sat_add(lo, l - w);
  // The band count, rounded up, is worked out before any band is made, so a huge floor costs no
  // time or memory here.
  if (first < hi && (i128{hi} - first + w - 1) / w > i128{most_bands}) {
    d.refused = true;
    return d;
  }
  for (std::int64_t s = first; s < hi;) {
    const std::int64_t next = sat_add(s, w);
    d.bands.emplace_back(Length{std::max(s, lo)}, Length{std::min(next, hi)});
    if (next == s) break;
    s = next;
  }
  // Reads the bands through a reference, so after the first band has been joined the indexes mean
  // the remaining ones.
  auto narrow = [&](std::size_t i) {
    return sat_sub(d.bands[i].second.v, d.bands[i].first.v) < least.v;
  };
  // Joining makes a band wider than the roll, which works just where each part of the floor in it
  // still fits one width. In a plain rectangle 30-130 can't take in 0-30 at width 100, so the
  // narrow band stays.
  if (d.bands.size() >= 2 && narrow(0) &&
      narrow_there(floor, way, d.bands[0].first, d.bands[1].second, box, w)) {
    d.bands[1].first = d.bands[0].first;
    d.bands.erase(d.bands.begin());
  }
  // The count is taken again after the first join: two bands that became one must not be joined
  // once more.
  if (const std::size_t n = d.bands.size();
      n >= 2 && narrow(n - 1) &&
      narrow_there(floor, way, d.bands[n - 2].first, d.bands[n - 1].second, box, w)) {
    d.bands[n - 2].second = d.bands[n - 1].second;
    d.bands.pop_back();
  }

  // Strips are cut after the joins, from the final bands; cut earlier they would keep the narrow
  // slivers.
  const std::vector<std::vector<geom::Shape>> parts = parts_by_band(floor, way, d.bands, box);
  for (const auto& band : parts) d.strips.insert(d.strips.end(), band.begin(), band.end());
  for (std::size_t i = 1; i < d.bands.size(); ++i) {
    const std::int64_t b = d.bands[i].first.v;
    // A seam exists just where the floor touches the boundary on both sides. If the lower parts
    // reach it over 0-500 and the upper ones over 200-800, the seam runs from 200 to 500.
    for (const Stretch s : overlap(on_line(parts[i - 1], way, b), on_line(parts[i], way, b))) {
      d.seams.push_back(way == job::Axis::x ? Seam{plan::View{s.low, b}, plan::View{s.high, b}}
                                            : Seam{plan::View{b, s.low}, plan::View{b, s.high}});
    }
  }
  return d;
}

Pattern pattern_of(const Draft& draft, job::Axis way, const GridStart& grid,
                   const Settings& settings) {
  const std::int64_t repeat = settings.repeat.v;
  Pattern p;
  // Plain carpet leaves `shifts` empty, not filled with zeros, so users must check the index
  // before reading it.
  if (repeat <= 0) return p;
  // Half a repeat, rounded up: 385 gives 193.
  const std::int64_t h = settings.half_drop ? sat_add(repeat, 1) / 2 : 0;
  std::vector<geom::Box> boxes;
  boxes.reserve(draft.strips.size());
  for (const geom::Shape& strip : draft.strips) {
    boxes.push_back(lay_box_of(strip));
    const std::int64_t c = across_of(boxes.back().least, way);
    // A strip belongs to the band in which its low edge lies, low end included and high end not,
    // so a strip on a boundary counts for the upper band. Bands with odd index, from the second
    // on, get the drop.
    const auto band = std::find_if(draft.bands.begin(), draft.bands.end(),
                                   [c](const auto& b) { return b.first.v <= c && c < b.second.v; });
    const bool odd = band != draft.bands.end() && (band - draft.bands.begin()) % 2 == 1;
    p.shifts.push_back(Length{odd ? h : 0});
  }
  if (!grid.own) {
    p.origin = Length{way == job::Axis::x ? grid.zero.x : grid.zero.y};
    return p;
  }
  if (boxes.empty()) return p;
  // Stays at the first strip when all of them are narrower than `min_piece`.
  std::size_t first = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const geom::Box& b = boxes[i];
    if (sat_sub(across_of(b.greatest, way), across_of(b.least, way)) >=
        settings.values.min_piece.v) {
      first = i;
      break;
    }
  }
  // The shift is taken off so that the strip, once shifted, starts on a repeat line: start 1000
  // with shift 192 gives origin 808.
  p.origin = Length{sat_sub(along_of(boxes[first].least, way), p.shifts[first].v)};
  return p;
}

std::pair<Length, std::size_t> least_roll(const std::vector<geom::Shape>& floor,
                                          const Settings& settings, const GridStart& grid,
                                          job::Axis way) {
  const Draft d =
      draft_room_with(floor, way, Length{0}, settings.usable(), settings.values.min_piece);
  // A way the floor can't be drafted in never wins.
  if (d.refused) {
    // The largest values lose every comparison with a way that could be drafted; if both ways are
    // refused they tie, and `lay_room` falls back to x.
    return {Length{std::numeric_limits<std::int64_t>::max()},
            std::numeric_limits<std::size_t>::max()};
  }
  const Pattern pattern = pattern_of(d, way, grid, settings);
  const std::int64_t repeat = settings.repeat.v;
  struct Strip {
    Length start, length, shift, width;
  };
  std::vector<Strip> strips;
  for (std::size_t i = 0; i < d.strips.size(); ++i) {
    const geom::Box b = lay_box_of(d.strips[i]);
    const std::int64_t a = along_of(b.least, way);
    strips.push_back({Length{a}, Length{sat_sub(along_of(b.greatest, way), a)},
                      i < pattern.shifts.size() ? pattern.shifts[i] : Length{},
                      Length{sat_sub(across_of(b.greatest, way), across_of(b.least, way))}});
  }
  std::vector<CutSize> sizes;
  // Refills `sizes` in the order of `strips`, so that the cost can match them by index.
  auto cut_all = [&](Length origin) {
    sizes.clear();
    for (const Strip& s : strips) {
      sizes.push_back({cut_of(s.start, s.length, origin, s.shift, settings), s.width});
    }
  };
  cut_all(pattern.origin);
  if (grid.own && grid.may_move && repeat > 0) {
    const Length least = settings.values.min_piece;
    std::vector<std::int64_t> keys;
    for (const Strip& s : strips) {
      // The origin at which this strip would start on a repeat line. Narrow strips propose none
      // and are left out of the cost, yet they are still cut and packed below.
      if (s.width >= least) keys.push_back(sat_sub(s.start.v, s.shift.v));
    }
    auto cost = [&] {
      std::int64_t sum = 0;
      for (std::size_t i = 0; i < strips.size(); ++i) {
        if (strips[i].width >= least) sum = sat_add(sum, sizes[i].along.v);
      }
      return sum;
    };
    least_origin(pattern.origin, keys, repeat, cut_all, cost);
  }
  std::int64_t roll = 0;
  // The search leaves the winning origin applied, so `sizes` now holds its cuts. Strips that share
  // a row use its length once, which is why rows are summed and not cuts.
  for (const Row& row : pack_cuts_apart(sizes, {}, settings, false)) {
    roll = sat_add(roll, row.length.v);
  }
  return {Length{roll}, strips.size()};
}

std::string doorway_words(std::optional<std::string_view> opening_name) {
  if (!opening_name) return "A seam runs through the doorway";
  return fmt::format("A seam runs through the doorway ({})", *opening_name);
}

RoomLay lay_room(const plan::RoomShape& room, std::pair<std::size_t, std::size_t> at,
                 std::size_t number, const Settings& settings,
                 const std::optional<job::Layout>& layout, const GridStart& grid,
                 std::optional<job::Axis> way, bool may_shift) {
  const std::vector<geom::Shape> floor = carpet(room);

  const job::RoomLayout* entry = layout ? layout->room(room.id) : nullptr;
  const auto [held_lay, held_shift] = edits_for(layout, room.id);
  // A stored shift or fill edit was made against the stored band positions, so it keeps the bands
  // from being moved below.
  const bool held = entry && (entry->shift.has_value() || !entry->fills.empty());

  RoomLay r;
  // A nose outranks the asked way, and a held way outranks both. `best` still records the nose's
  // way, so the result shows when the held one departs from it.
  if (const std::optional<job::Axis> nose = nose_way(room)) {
    r.best = *nose;
    r.way = held_lay.value_or(*nose);
    r.why = r.way == *nose ? Why::Nose : Why::Held;
  } else if (way && !held_lay) {
    r.way = r.best = *way;
    r.why = Why::Best;
  } else {
    const auto [rx, nx] = least_roll(floor, settings, grid, job::Axis::x);
    const auto [ry, ny] = least_roll(floor, settings, grid, job::Axis::y);
    // Less roll wins, then fewer strips, then x: at equal rolls, 3 strips for x and 2 for y choose
    // y.
    r.best = ry < rx || (ry == rx && ny < nx) ? job::Axis::y : job::Axis::x;
    r.way = held_lay.value_or(r.best);
    r.why = r.way == r.best ? Why::Best : Why::Held;
  }

  const Length u = settings.usable();
  const geom::Box box = lay_box_of(floor);
  const std::int64_t span = r.way == job::Axis::x ? sat_sub(box.greatest.y, box.least.y)
                                                  : sat_sub(box.greatest.x, box.least.x);
  // The width left after whole strips. Used as the shift it puts the narrow strip on the low side:
  // span 250 at width 100 leaves 50, and the bands become 0-50, 50-150 and 150-250.
  const std::int64_t rest = span > u.v ? mod(span, u.v) : 0;
  const Length strip_shift = rest != 0 && way && may_shift && !held ? Length{rest} : held_shift;

  const Draft d = draft_room_with(floor, r.way, strip_shift, u, settings.values.min_piece);
  Pattern pattern = pattern_of(d, r.way, grid, settings);
  // An empty list that outlives the call, so that `edits` can refer to either list without a copy.
  static const std::vector<job::FillEdit> no_edits;
  const std::vector<job::FillEdit>& edits = entry ? entry->fills : no_edits;

  r.room = room.id;
  r.name = room.name;
  r.at = at;
  r.number = number;
  // Records the held shift, not the one chosen for this draft, so trying the low side never looks
  // like a stored edit.
  r.shift = held_shift;
  r.pattern_origin = pattern.origin;
  r.pattern_shifts = std::move(pattern.shifts);
  r.fills = fills_of(d.strips, r.way, settings, edits, r.pattern_origin, r.pattern_shifts);
  r.strips = d.strips;
  r.seams = d.seams;
  for (const plan::OpeningShape& o : room.openings) {
    for (const Seam& seam : d.seams) {
      if (auto hit = seam_in_doorway(seam, o, r.way)) {
        // The plan's openings carry no name of their own yet.
        r.checks.push_back(Check{*hit, doorway_words(std::nullopt), CheckKind::Doorway});
        // One warning per opening is enough, however many seams cross it.
        break;
      }
    }
  }
  // Must come before the origin search, which reads both its candidates and its starting cost from
  // the pieces.
  build_pieces(r, settings);

  const std::int64_t repeat = settings.repeat.v;
  if (grid.own && grid.may_move && repeat > 0) {
    auto apply = [&](Length origin) {
      r.pattern_origin = origin;
      // Fills depend on the origin and pieces on the fills, so both are made again, in this order,
      // before the cost is read.
      r.fills = fills_of(r.strips, r.way, settings, edits, origin, r.pattern_shifts);
      build_pieces(r, settings);
    };
    // The candidates are worked out once, from the pieces at the starting origin, though each
    // trial rebuilds those pieces.
    least_origin(r.pattern_origin, piece_origins(r, settings), repeat, apply,
                 [&] { return cut_cost(r, settings); });
  }
  return r;
}

std::vector<Check> too_wide(std::string_view name, Length width, std::optional<plan::View> at,
                            Length roll_width, Length trim) {
  const Length usable{std::max<std::int64_t>(sat_sub(roll_width.v, trim.v), 16)};
  // An exact fit passes: a roll of 2304 less a trim of 64 leaves 2240, so 2240 gives no check and
  // 2241 gives one.
  if (width <= usable) return {};
  return {Check{at,
                fmt::format("{} is {} wide: more than the roll's {}", name, width.fmt_inch(),
                            usable.fmt_inch()),
                CheckKind::TooWide}};
}

// Expects the fills and pieces to be in place. No `GridStart` is passed, so whether this room's
// grid may move is for the caller to decide.
void least_cut_kept(RoomLay& room, const Settings& settings) {
  const std::int64_t repeat = settings.repeat.v;
  if (repeat <= 0) return;
  auto apply = [&](Length origin) {
    room.pattern_origin = origin;
    for (Fill& f : room.fills) {
      // Strips are numbered from 1 in a fill; 0 is sent past the end of the shifts, so it gets no
      // shift and doesn't wrap round to a huge index.
      const std::size_t i = f.strip == 0 ? room.pattern_shifts.size() : f.strip - 1;
      const Length shift = i < room.pattern_shifts.size() ? room.pattern_shifts[i] : Length{};
      // Start and length stay as they are, which keeps the butts; just the cut and the piece limit
      // that follows from it change with the origin.
      f.cut = cut_of(f.start, f.length, origin, shift, settings);
      f.most = most_pieces(f.cut);
    }
    build_pieces(room, settings);
  };
  least_origin(room.pattern_origin, piece_origins(room, settings), repeat, apply,
               [&] { return cut_cost(room, settings); });
}

}  // namespace layout
