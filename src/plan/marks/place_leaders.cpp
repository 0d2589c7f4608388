// The placer's tests of one spot against what lies near it, its leader lines, and one placement
// attempt with its retries without the wall ends and over the grips.
#include <algorithm>
#include <array>
#include <bit>
#include <optional>

#include "geom/exact.hpp"
#include "plan/draw/draw_names.hpp"
#include "plan/geometry.hpp"
#include "plan/marks/place_crowd.hpp"
#include "plan/marks/place_labels.hpp"
#include "plan/plan.hpp"

namespace plan::marks {

using geom::exact::clamp64;
using geom::exact::i128;
using geom::exact::sat_add;
using geom::exact::sat_sub;
using geom::exact::u128;

namespace {

// Closed boxes sharing a point.
bool touch(const draw::Bx& a, const draw::Bx& b) {
  // The comparisons are inclusive, so spans 0..4 and 4..9 touch. Both boxes must have their low
  // corner first; `joined` and `box_of` put corners in that order.
  return a.min_x <= b.max_x && b.min_x <= a.max_x && a.min_y <= b.max_y && b.min_y <= a.max_y;
}

// Sorting the ends gives `touch` the ordered box it needs. A level or upright segment gives a box
// of no height or width, which the inclusive test can still find.
draw::Bx box_of(const draw::Segment& s) {
  return {std::min(s.first.x, s.second.x), std::min(s.first.y, s.second.y),
          std::max(s.first.x, s.second.x), std::max(s.first.y, s.second.y)};
}

// The box over both boxes' corners, whichever way round each is given.
draw::Bx joined(const draw::Bx& a, const draw::Bx& b) {
  return {std::min({a.min_x, a.max_x, b.min_x, b.max_x}),
          std::min({a.min_y, a.max_y, b.min_y, b.max_y}),
          std::max({a.min_x, a.max_x, b.min_x, b.max_x}),
          std::max({a.min_y, a.max_y, b.min_y, b.max_y})};
}

// `ob` grown by m overlaps `label` with some area.
bool overlaps(const draw::Bx& ob, std::int64_t m, const draw::Bx& label) {
  // The margin is added to the far side of each comparison, saturating, instead of growing `ob`
  // itself. The signs are strict, so a shared edge is no overlap: with `ob` at 0..10 and m = 2, a
  // label starting at 12 is clear and one starting at 11 is not.
  return ob.min_x < sat_add(label.max_x, m) && label.min_x < sat_add(ob.max_x, m) &&
         ob.min_y < sat_add(label.max_y, m) && label.min_y < sat_add(ob.max_y, m);
}

std::int64_t length_of(const draw::Segment& s) {
  // The differences are taken in 128 bits because two 64-bit coordinates can lie further apart
  // than 64 bits hold. The step (3, 4) gives length 5.
  const i128 dx = i128{s.second.x} - s.first.x, dy = i128{s.second.y} - s.first.y;
  const u128 sq =
      geom::exact::add_sat128(geom::exact::mul_sat128(dx, dx), geom::exact::mul_sat128(dy, dy));
  return clamp64(static_cast<i128>(geom::exact::isqrt(sq)));
}

// a + (b - a) * k / n on each axis, truncated and saturated.
View part_way(View a, View b, i128 k, i128 n) {
  // n is the divisor and must not be zero. Truncation pulls the result toward a: a third of the
  // way from 0 to 10 is 3, and from 10 to 0 it is 10 - 3 = 7.
  const auto at = [&](std::int64_t from, std::int64_t to) {
    return clamp64(geom::exact::add_sat128(
        from, geom::exact::div_trunc(geom::exact::mul_sat128(i128{to} - from, k), n)));
  };
  return {at(a.x, b.x), at(a.y, b.y)};
}

// p moved along the direction of n by `by`; a coordinate whose step doesn't fit stays.
View moved(View p, std::pair<std::int64_t, std::int64_t> n, std::int64_t by) {
  const View u = unit(n.first, n.second);
  // Components of the unit direction are in 1024ths, so a component of 1024 applies the whole of
  // `by`. A negative `by` moves against n.
  const auto at = [&](std::int64_t c, std::int64_t d) {
    return sat_add(c, clamp64(i128{d} * by / 1024));
  };
  return {at(p.x, u.x), at(p.y, u.y)};
}

// Scans the rooms of each group until one holds p, so the cost grows with the plan. `beside` asks
// this for up to five points of a box and nine of a leader, which is why it runs its test against
// nearby things first.
bool on_any_floor(const Plan& plan, View p) {
  for (const auto& group : plan.groups)
    for (const auto& room : group.rooms)
      if (on_floor(room, p)) return true;
  return false;
}

// Gives null when the wish names no room or either index is out of range. The pointer leads into
// the plan's own list, so it lasts only as long as that list is left alone.
const RoomShape* room_of(const Plan& plan, const Want& want) {
  if (!want.room || want.what.group >= plan.groups.size()) return nullptr;
  const auto& rooms = plan.groups[want.what.group].rooms;
  return *want.room < rooms.size() ? &rooms[*want.room] : nullptr;
}

// The smallest box holding the labels at the spots and the wish's own spot, grown by m.
template <class Spots>
draw::Bx region_of(const Spots& spots, View spot, std::int64_t hw, std::int64_t hh,
                   std::int64_t m) {
  // Starting from the wish's own spot makes an empty list of spots give a proper box: that one
  // point, grown by m.
  draw::Bx r{spot.x, spot.y, spot.x, spot.y};
  for (const View p : spots) {
    const draw::Bx b = draw::Bx::around(p, hw, hh);
    r = {std::min(r.min_x, b.min_x), std::min(r.min_y, b.min_y), std::max(r.max_x, b.max_x),
         std::max(r.max_y, b.max_y)};
  }
  return r.grown(m);
}

}  // namespace

// Five grids built together by `Placer::file_lists` and read through `Near`. What they store are
// positions in the placer's lists, so an index has meaning only for the very lists it was built
// from; `holds` must be asked before it is used.
struct PlacerIndex {
  // Squares of side 2^shift over an extent, each holding the things whose reach meets it; a thing
  // that would cover too many squares is held apart, for every region. A coordinate outside the
  // extent counts in the nearest square and every step keeps order, so a thing and a region that
  // share a point share a square: the things of the squares a box covers, with those held
  // apart, are all that can touch it.
  struct Grid {
    draw::Bx extent{};
    int shift = 0;
    std::int64_t columns = 1, rows = 1;
    // The two zeros describe one empty square, in keeping with one column and one row.
    std::vector<std::uint32_t> starts{0, 0};  // square k holds things[starts[k] .. starts[k + 1])
    std::vector<std::uint32_t> things{};
    std::vector<std::uint32_t> apart{};
    std::vector<draw::Bx> reach{};     // each thing's, as gathering over a region tests it
    std::vector<draw::Bx> filed_by{};  // each thing's box as filed: all any test can find it in
  };
  // One grid for each of the placer's lists, so that a query can leave out the grips or the ends
  // without filing anything again.
  Grid labels, grips, ends, lines, heavy;
  // The lists filed, as they were: where their items lay and how many there were.
  std::array<std::pair<const void*, std::size_t>, 5> lists{};
  // Compares addresses and counts, not contents. A list that was reallocated or changed its length
  // is noticed; after an item is edited in place, `file_lists` has to be called again.
  bool holds(const Placer& p) const {
    // The order of these five pairs must match the one `file_lists` stores, or the index would be
    // refused every time the lists differ from one another.
    const std::array<std::pair<const void*, std::size_t>, 5> now{
        {{p.label_boxes.data(), p.label_boxes.size()},
         {p.grip_boxes.data(), p.grip_boxes.size()},
         {p.end_boxes.data(), p.end_boxes.size()},
         {p.lines.data(), p.lines.size()},
         {p.heavy_lines.data(), p.heavy_lines.size()}}};
    return now == lists;
  }
};

namespace {

using IndexGrid = PlacerIndex::Grid;

constexpr std::int64_t index_side = 32;          // the most squares a side of the grid has
constexpr std::int64_t index_most_squares = 64;  // the most squares one thing is filed in

// With low = 100, shift = 3 and count = 4, the coordinate 117 falls in square 17 >> 3 = 2, 500 is
// held to the last square, 3, and 90 to square 0.
std::int64_t index_square(std::int64_t v, std::int64_t low, int shift, std::int64_t count) {
  if (v <= low) return 0;
  const std::uint64_t k =
      (static_cast<std::uint64_t>(v) - static_cast<std::uint64_t>(low)) >> shift;
  return static_cast<std::int64_t>(
      std::min<std::uint64_t>(k, static_cast<std::uint64_t>(count - 1)));
}

// Columns and rows of squares, both ends included, so a range is c1 - c0 + 1 squares wide and
// holds at least one square.
struct IndexRange {
  std::int64_t c0, c1, r0, r1;
};

IndexRange index_range(const IndexGrid& g, const draw::Bx& b) {
  return {index_square(std::min(b.min_x, b.max_x), g.extent.min_x, g.shift, g.columns),
          index_square(std::max(b.min_x, b.max_x), g.extent.min_x, g.shift, g.columns),
          index_square(std::min(b.min_y, b.max_y), g.extent.min_y, g.shift, g.rows),
          index_square(std::max(b.min_y, b.max_y), g.extent.min_y, g.shift, g.rows)};
}

// The things filed by the boxes `by`, each holding its reach, which lies within it.
IndexGrid index_of(std::vector<draw::Bx> reach, std::vector<draw::Bx> by) {
  // `reach` and `by` run side by side: entry i of both belongs to item i of the list being filed,
  // and that i is what the grid stores.
  IndexGrid g;
  // The untouched grid has an empty `reach`, which `index_any` takes as nothing to find.
  if (by.empty()) return g;
  draw::Bx e{std::min(by[0].min_x, by[0].max_x), std::min(by[0].min_y, by[0].max_y),
             std::max(by[0].min_x, by[0].max_x), std::max(by[0].min_y, by[0].max_y)};
  for (const draw::Bx& b : by)
    e = {std::min({e.min_x, b.min_x, b.max_x}), std::min({e.min_y, b.min_y, b.max_y}),
         std::max({e.max_x, b.min_x, b.max_x}), std::max({e.max_y, b.min_y, b.max_y})};
  g.extent = e;
  g.reach = std::move(reach);
  g.filed_by = std::move(by);
  // `by` has been moved from, so the boxes must be read through the grid from here on.
  const std::vector<draw::Bx>& filed = g.filed_by;
  // The span counts both end coordinates and is taken in 128 bits, as the extent may cover the
  // whole 64-bit range. For x in 0..1000 and y in 0..100 the span is 1001, shift becomes 5 because
  // 32 << 5 = 1024, and the grid has (1000 >> 5) + 1 = 32 columns and (100 >> 5) + 1 = 4 rows.
  const i128 span = std::max(i128{e.max_x} - e.min_x, i128{e.max_y} - e.min_y) + 1;
  while ((i128{index_side} << g.shift) < span) ++g.shift;
  g.columns = static_cast<std::int64_t>(((i128{e.max_x} - e.min_x) >> g.shift) + 1);
  g.rows = static_cast<std::int64_t>(((i128{e.max_y} - e.min_y) >> g.shift) + 1);
  const std::size_t squares = static_cast<std::size_t>(g.columns * g.rows);
  // Counts for square k go into slot k + 1, so the running sums below leave each square's first
  // position in slot k. Counts of 2, 0 and 3 become 0, 2, 2, 5.
  std::vector<std::uint32_t> count(squares + 1, 0);
  std::vector<IndexRange> ranges(filed.size());
  for (std::size_t i = 0; i < filed.size(); ++i) {
    const IndexRange r = index_range(g, filed[i]);
    ranges[i] = r;
    // A box over 8 by 8 squares is still filed, while one over 9 by 8 is held apart. This bounds
    // the size of `things` at 64 entries for each item.
    if ((r.c1 - r.c0 + 1) * (r.r1 - r.r0 + 1) > index_most_squares) {
      g.apart.push_back(static_cast<std::uint32_t>(i));
      continue;
    }
    for (std::int64_t y = r.r0; y <= r.r1; ++y)
      for (std::int64_t x = r.c0; x <= r.c1; ++x)
        ++count[static_cast<std::size_t>(y * g.columns + x) + 1];
  }
  for (std::size_t k = 1; k <= squares; ++k) count[k] += count[k - 1];
  // Copied before the filling pass, which uses `count` as write positions and moves each one
  // forward to the start of the next square.
  g.starts = count;
  g.things.resize(count[squares]);
  for (std::size_t i = 0; i < filed.size(); ++i) {
    const IndexRange r = ranges[i];
    // The same test as in the counting pass. Writing an item that was not counted would run over
    // the entries of other squares.
    if ((r.c1 - r.c0 + 1) * (r.r1 - r.r0 + 1) > index_most_squares) continue;
    for (std::int64_t y = r.r0; y <= r.r1; ++y)
      for (std::int64_t x = r.c0; x <= r.c1; ++x)
        g.things[count[static_cast<std::size_t>(y * g.columns + x)]++] =
            static_cast<std::uint32_t>(i);
  }
  return g;
}

// Whether `hit` holds for a thing filed in the squares the query covers or held apart, among
// those whose box as filed touches the query and whose reach touches the region (the things a
// gathering over the region keeps): a thing filed in several squares may be asked again.
template <class Hit>
bool index_any(const IndexGrid& g, const draw::Bx& query, const draw::Bx& region, Hit&& hit) {
  if (g.reach.empty()) return false;
  // The two box tests come first and spare the exact test in `hit`. The one against the region is
  // needed for the answers to match those of plain gathering: a thing can touch the query as filed
  // and still have a reach that misses the region.
  const auto in_the_way = [&](std::uint32_t i) {
    return touch(g.filed_by[i], query) && touch(g.reach[i], region) && hit(i);
  };
  // No square lists these, so they have to be asked whatever the query covers.
  for (const std::uint32_t i : g.apart)
    if (in_the_way(i)) return true;
  const IndexRange r = index_range(g, query);
  for (std::int64_t y = r.r0; y <= r.r1; ++y)
    for (std::int64_t x = r.c0; x <= r.c1; ++x) {
      const std::size_t k = static_cast<std::size_t>(y * g.columns + x);
      for (std::uint32_t n = g.starts[k]; n < g.starts[k + 1]; ++n)
        if (in_the_way(g.things[n])) return true;
    }
  return false;
}

}  // namespace

// Call this once the five lists are complete. Without an index, or when a list's address or count
// no longer matches, `Near::of` gathers by scanning the lists instead; the answers are the same
// but come more slowly.
void Placer::file_lists() {
  auto made = std::make_shared<PlacerIndex>();
  // A box is filed by itself and itself grown, as a leader meets the one and a label the other.
  const auto boxes = [](const std::vector<Ob>& obs) {
    std::vector<draw::Bx> reach, by;
    reach.reserve(obs.size());
    by.reserve(obs.size());
    for (const Ob& ob : obs) {
      reach.push_back(ob.bx.grown(ob.margin));
      by.push_back(joined(ob.bx, reach.back()));
    }
    return index_of(std::move(reach), std::move(by));
  };
  // A line has no margin of its own: the tests widen the label's box instead, so the box it is
  // filed by and its reach are one and the same.
  const auto segments = [](const std::vector<draw::Segment>& lines) {
    std::vector<draw::Bx> reach;
    reach.reserve(lines.size());
    for (const draw::Segment& s : lines) reach.push_back(box_of(s));
    std::vector<draw::Bx> by = reach;
    return index_of(std::move(reach), std::move(by));
  };
  made->labels = boxes(label_boxes);
  made->grips = boxes(grip_boxes);
  made->ends = boxes(end_boxes);
  made->lines = segments(lines);
  made->heavy = segments(heavy_lines);
  made->lists = {{{label_boxes.data(), label_boxes.size()},
                  {grip_boxes.data(), grip_boxes.size()},
                  {end_boxes.data(), end_boxes.size()},
                  {lines.data(), lines.size()},
                  {heavy_lines.data(), heavy_lines.size()}}};
  // Replacing the index last means that it is complete when `Near::of` first sees it. A `Near`
  // made earlier keeps a bare pointer to the index before this one and should not be used past
  // this point.
  index = std::move(made);
}

// Gathers pointers, not copies, so the placer, `placed` and `leaders` must outlive the result and
// keep their items where they are. Labels already placed and their leaders are not part of the
// index and are scanned here on either path.
Near Near::of(const Placer& placer, draw::Bx region, std::span<const Placed> placed,
              std::span<const draw::Segment> leaders, bool grips, bool ends) {
  Near near;
  for (const auto& l : placed)
    if (touch(l.first.grown(placer.label_margin), region)) near.labels.push_back(&l);
  for (const auto& s : leaders)
    if (touch(box_of(s), region)) near.leaders.push_back(&s);
  // Set before the paths part: the indexed tests use it to filter, and `file` lays its grid over
  // it.
  near.region_ = region;
  // Through the index each test looks up the boxes and lines it might meet, keeping to those
  // whose reach touches the region, which are the ones gathered below: the same answers, without
  // gathering and filing again the many lines a region of a large plan takes in.
  if (placer.index && placer.index->holds(placer)) {
    near.placer_ = &placer;
    near.index_ = placer.index.get();
    // With the index nothing is left out at gathering time, so the choice of grips and ends has to
    // be remembered for `indexed_obstacle`.
    near.grips_ = grips;
    near.ends_ = ends;
    return near;
  }
  const auto take = [&](const std::vector<Ob>& obs) {
    for (const Ob& ob : obs)
      if (touch(ob.bx.grown(ob.margin), region)) near.obstacles.push_back(&ob);
  };
  const auto take_lines = [&](const std::vector<draw::Segment>& lines,
                              std::vector<const draw::Segment*>& into) {
    for (const auto& s : lines)
      if (touch(box_of(s), region)) into.push_back(&s);
  };
  take(placer.label_boxes);
  if (grips) take(placer.grip_boxes);
  if (ends) take(placer.end_boxes);
  take_lines(placer.lines, near.lines);
  take_lines(placer.heavy_lines, near.heavy_lines);
  // Must come after all the gathering, because `file` records positions in the gathered lists and
  // sizes its grid from their number.
  near.file(placer.label_margin, placer.line_margin);
  return near;
}

namespace {

// A square grid over a region: squares of side 2^shift, counted from the region's low corner;
// a coordinate outside the region counts in the nearest square. Every step keeps order, so two
// spans that share a point share a square.
std::int64_t square_of(std::int64_t v, std::int64_t low, int shift, std::int64_t count) {
  // `file` and `any_near` must both map coordinates through this with the same region, shift and
  // counts. Otherwise a thing and a box that meet could be looked for in different squares.
  if (v <= low) return 0;
  // v - low lies in (0, 2^64): exact in unsigned 64-bit arithmetic.
  const std::uint64_t k =
      (static_cast<std::uint64_t>(v) - static_cast<std::uint64_t>(low)) >> shift;
  return static_cast<std::int64_t>(
      std::min<std::uint64_t>(k, static_cast<std::uint64_t>(count - 1)));
}

// The most squares a side of the grid has, and the most squares one thing is filed in.
constexpr std::int64_t side_squares = 16;
constexpr std::int64_t most_squares = 32;

}  // namespace

// Lays a small grid over the region for `any_near`. The two gaps are kept because the labels are
// filed as grown by them: `clear` and `leader_clear` use the grid only when asked with the
// matching gap, and otherwise go through everything.
void Near::file(std::int64_t label_gap, std::int64_t line_gap) {
  label_gap_ = label_gap;
  line_gap_ = line_gap;
  // The subtractions below need the low corner first, and the lookups count squares from this same
  // corner, so the sorted box replaces the region.
  const draw::Bx r = joined(region_, region_);
  // A region 200 wide has span 201; shift becomes 4, since 16 << 4 = 256 covers it, and there are
  // (200 >> 4) + 1 = 13 columns.
  const i128 span = std::max(i128{r.max_x} - r.min_x, i128{r.max_y} - r.min_y) + 1;
  shift_ = 0;
  while ((i128{side_squares} << shift_) < span) ++shift_;
  columns_ = static_cast<std::int64_t>(((i128{r.max_x} - r.min_x) >> shift_) + 1);
  rows_ = static_cast<std::int64_t>(((i128{r.max_y} - r.min_y) >> shift_) + 1);
  region_ = r;

  struct Range {
    std::int64_t c0, c1, r0, r1;
  };
  const auto range_of = [&](const draw::Bx& b) {
    return Range{square_of(std::min(b.min_x, b.max_x), region_.min_x, shift_, columns_),
                 square_of(std::max(b.min_x, b.max_x), region_.min_x, shift_, columns_),
                 square_of(std::min(b.min_y, b.max_y), region_.min_y, shift_, rows_),
                 square_of(std::max(b.min_y, b.max_y), region_.min_y, shift_, rows_)};
  };
  // Each thing's reach: all a test can find it in.
  std::vector<std::pair<Filed, Range>> filed;
  filed.reserve(obstacles.size() + labels.size() + lines.size() + heavy_lines.size() +
                leaders.size());
  const auto add = [&](Kind kind, std::size_t i, const draw::Bx& reach) {
    const Range r = range_of(reach);
    const Filed f{kind, static_cast<std::uint32_t>(i)};
    // Sixteen squares by two are still filed; eleven by three, which make 33, go to the list that
    // `any_near` asks on each lookup.
    if ((r.c1 - r.c0 + 1) * (r.r1 - r.r0 + 1) > most_squares)
      everywhere_.push_back(f);
    else
      filed.push_back({f, r});
  };
  for (std::size_t i = 0; i < obstacles.size(); ++i)
    add(Kind::obstacle, i, joined(obstacles[i]->bx, obstacles[i]->bx.grown(obstacles[i]->margin)));
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const draw::Bx& b = labels[i]->first;
    // Two tests look for labels with different growth: `clear` grows them by the label gap and
    // `leader_clear` by the line gap. The filing box has to cover both, or one of the tests would
    // miss a label just outside its squares.
    add(Kind::label, i, joined(joined(b, b.grown(label_gap)), b.grown(line_gap)));
  }
  // Lines and leaders are filed at their bare extent because `clear` puts the line gap into the
  // box it looks up.
  for (std::size_t i = 0; i < lines.size(); ++i) add(Kind::line, i, box_of(*lines[i]));
  for (std::size_t i = 0; i < heavy_lines.size(); ++i) add(Kind::heavy, i, box_of(*heavy_lines[i]));
  for (std::size_t i = 0; i < leaders.size(); ++i) add(Kind::leader, i, box_of(*leaders[i]));

  // Counting, running sums, then filling, as in `index_of`. Things over too many squares never
  // entered `filed`, so the filling pass needs no second test for them.
  std::vector<std::uint32_t> count(static_cast<std::size_t>(columns_ * rows_) + 1, 0);
  for (const auto& [f, r] : filed)
    for (std::int64_t y = r.r0; y <= r.r1; ++y)
      for (std::int64_t x = r.c0; x <= r.c1; ++x)
        ++count[static_cast<std::size_t>(y * columns_ + x) + 1];
  for (std::size_t k = 1; k < count.size(); ++k) count[k] += count[k - 1];
  starts_ = count;
  filed_.resize(count.back());
  for (const auto& [f, r] : filed)
    for (std::int64_t y = r.r0; y <= r.r1; ++y)
      for (std::int64_t x = r.c0; x <= r.c1; ++x)
        filed_[count[static_cast<std::size_t>(y * columns_ + x)]++] = f;
}

// Asks each gathered thing once, without the grid. It needs nothing from the list of widely spread
// things, as those are in the gathered lists too.
template <class Hit>
bool Near::any(Hit&& hit) const {
  const auto each = [&](Kind kind, std::size_t n) {
    for (std::uint32_t i = 0; i < n; ++i)
      if (hit(Filed{kind, i})) return true;
    return false;
  };
  return each(Kind::obstacle, obstacles.size()) || each(Kind::label, labels.size()) ||
         each(Kind::line, lines.size()) || each(Kind::heavy, heavy_lines.size()) ||
         each(Kind::leader, leaders.size());
}

// The box must cover every place where `hit` could find something. A thing filed in several
// squares can be asked more than once, so `hit` has to be a plain test that changes nothing.
template <class Hit>
bool Near::any_near(draw::Bx box, Hit&& hit) const {
  const draw::Bx b = joined(box, box);
  const std::int64_t c0 = square_of(b.min_x, region_.min_x, shift_, columns_);
  const std::int64_t c1 = square_of(b.max_x, region_.min_x, shift_, columns_);
  const std::int64_t r0 = square_of(b.min_y, region_.min_y, shift_, rows_);
  const std::int64_t r1 = square_of(b.max_y, region_.min_y, shift_, rows_);
  // A long leader covers many squares that file the same lines again and again.
  if ((c1 - c0 + 1) * (r1 - r0 + 1) > most_squares) return any(hit);
  for (const Filed& f : everywhere_)
    if (hit(f)) return true;
  for (std::int64_t y = r0; y <= r1; ++y)
    for (std::int64_t x = c0; x <= c1; ++x) {
      const auto k = static_cast<std::size_t>(y * columns_ + x);
      for (std::uint32_t i = starts_[k]; i < starts_[k + 1]; ++i)
        if (hit(filed_[i])) return true;
    }
  return false;
}

// Label obstacles are looked up in every case, grips and ends only when this `Near` was made with
// them. `hit` gets the obstacle itself, as positions mean different things in each list.
template <class Hit>
bool Near::indexed_obstacle(const draw::Bx& query, Hit&& hit) const {
  const auto in = [&](const IndexGrid& g, const std::vector<Ob>& obs) {
    return index_any(g, query, region_, [&](std::uint32_t i) { return hit(obs[i]); });
  };
  return in(index_->labels, placer_->label_boxes) ||
         (grips_ && in(index_->grips, placer_->grip_boxes)) ||
         (ends_ && in(index_->ends, placer_->end_boxes));
}

// Obstacles and placed labels block by sharing area with the box once their gap is added; lines
// and leaders block by crossing the box grown by the line gap. The indexed branch and the one
// after it must keep the same tests, or a spot's answer would depend on whether the lists had been
// filed.
bool Near::clear(draw::Bx box, std::int64_t label_gap, std::int64_t line_gap) const {
  const draw::Bx wide = box.grown(line_gap);
  if (index_) {
    // Obstacles are tested against the bare box and lines against the wide one, so the query has
    // to cover both.
    const draw::Bx query = joined(box, wide);
    if (indexed_obstacle(query, [&](const Ob& ob) { return overlaps(ob.bx, ob.margin, box); }))
      return false;
    if (index_any(index_->lines, query, region_, [&](std::uint32_t i) {
          const draw::Segment& s = placer_->lines[i];
          return wide.crossed_by(s.first, s.second);
        }))
      return false;
    for (const Placed* l : labels)
      if (overlaps(l->first, label_gap, box)) return false;
    for (const draw::Segment* s : leaders)
      if (wide.crossed_by(s->first, s->second)) return false;
    return true;
  }
  const auto in_the_way = [&](const Filed& f) {
    switch (f.kind) {
    case Kind::obstacle: {
      const Ob* ob = obstacles[f.index];
      return overlaps(ob->bx, ob->margin, box);
    }
    case Kind::label: return overlaps(labels[f.index]->first, label_gap, box);
    case Kind::line: return wide.crossed_by(lines[f.index]->first, lines[f.index]->second);
    case Kind::leader: return wide.crossed_by(leaders[f.index]->first, leaders[f.index]->second);
    // Heavy lines do not count against a label's box here; they matter to leaders at level 1.
    case Kind::heavy: break;
    }
    return false;
  };
  // The grid was filed for one label gap, and a larger one could reach labels filed outside the
  // squares looked up. The line gap needs no such check because `wide` already carries it into the
  // query.
  if (label_gap == label_gap_) return !any_near(joined(box, wide), in_the_way);
  return !any(in_the_way);
}

// Obstacles and other labels block a leader at any level. Lines and other leaders count at level
// 0, heavy lines at level 1, and at level 2 neither. `around` climbs these levels when no strict
// spot is found.
bool Near::leader_clear(draw::Segment leader, draw::Bx own, std::int64_t gap,
                        std::uint8_t level) const {
  const auto [anchor, end] = leader;
  const std::int64_t len = length_of(leader);
  // Lines are tested from a point `gap` along the leader, so one passing close to the anchor does
  // not block it. From (0, 0) to (100, 0) with gap 10 the test starts at (10, 0). A leader no
  // longer than the gap is reduced to its end point. Obstacles and labels are still tested from
  // the anchor itself.
  const View start = gap < len ? part_way(anchor, end, gap, len) : end;
  const auto meets = [&](const draw::Segment* s) {
    return segments_meet(start, end, s->first, s->second);
  };
  if (index_) {
    // The anchor may lie on any side of the end, and `joined` puts the corners in order for the
    // lookup.
    const draw::Bx query = joined(draw::Bx{anchor.x, anchor.y, end.x, end.y},
                                  draw::Bx{start.x, start.y, start.x, start.y});
    if (indexed_obstacle(query, [&](const Ob& ob) {
          // The obstacle is shrunk by one on each side, so a leader may run along its edge, and
          // its margin is ignored. A box 2 wide shrinks from 0..2 to 1..1 and cannot block; 0..3
          // becomes 1..2 and can.
          const draw::Bx in{sat_add(ob.bx.min_x, 1), sat_add(ob.bx.min_y, 1),
                            sat_sub(ob.bx.max_x, 1), sat_sub(ob.bx.max_y, 1)};
          return in.min_x < in.max_x && in.min_y < in.max_y && in.crossed_by(anchor, end);
        }))
      return false;
    // The leader ends on its own label's box, so that box must be passed over. It is recognised by
    // its coordinates.
    for (const Placed* l : labels)
      if (l->first != own && l->first.grown(gap).crossed_by(anchor, end)) return false;
    const auto lines_in = [&](const IndexGrid& g, const std::vector<draw::Segment>& lines) {
      return index_any(g, query, region_, [&](std::uint32_t i) { return meets(&lines[i]); });
    };
    if (level == 0) {
      if (lines_in(index_->lines, placer_->lines)) return false;
      for (const draw::Segment* s : leaders)
        if (meets(s)) return false;
    } else if (level == 1 && lines_in(index_->heavy, placer_->heavy_lines)) {
      return false;
    }
    return true;
  }
  // The same tests as in the indexed branch above; a change to one belongs in the other as well.
  const auto in_the_way = [&](const Filed& f) {
    switch (f.kind) {
    case Kind::obstacle: {
      const draw::Bx& bx = obstacles[f.index]->bx;
      const draw::Bx in{sat_add(bx.min_x, 1), sat_add(bx.min_y, 1), sat_sub(bx.max_x, 1),
                        sat_sub(bx.max_y, 1)};
      return in.min_x < in.max_x && in.min_y < in.max_y && in.crossed_by(anchor, end);
    }
    case Kind::label: {
      const draw::Bx& b = labels[f.index]->first;
      return b != own && b.grown(gap).crossed_by(anchor, end);
    }
    case Kind::line: return level == 0 && meets(lines[f.index]);
    case Kind::leader: return level == 0 && meets(leaders[f.index]);
    case Kind::heavy: return level == 1 && meets(heavy_lines[f.index]);
    }
    return false;
  };
  // Labels were filed as grown by `line_gap_`, which plays the part of `gap` here, so the grid can
  // answer for that value alone.
  if (gap == line_gap_) {
    const draw::Bx lead = joined(draw::Bx{anchor.x, anchor.y, end.x, end.y},
                                 draw::Bx{start.x, start.y, start.x, start.y});
    return !any_near(lead, in_the_way);
  }
  return !any(in_the_way);
}

// Picks the anchor from the wish and the box, then runs to the nearest point of the box. An anchor
// that lies inside the box gives a leader of no length.
draw::Segment Placer::leader(const Plan& plan, std::int64_t wall_gap, const Want& want,
                             draw::Bx box) {
  const View c{geom::exact::mid(box.min_x, box.max_x), geom::exact::mid(box.min_y, box.max_y)};
  View p = want.spot;
  bool behind = false;
  if (want.along) {
    const auto [s1, s2] = *want.along;
    const i128 dx = sat_sub(s2.x, s1.x), dy = sat_sub(s2.y, s1.y);
    const i128 t = dx * dx + dy * dy;  // each below 2^126
    // The two ends coincide, and dividing by t in `part_way` would be a division by zero.
    if (t == 0) {
      p = s1;
    } else {
      const i128 cx = sat_sub(c.x, s1.x), cy = sat_sub(c.y, s1.y);
      // The label's centre is projected onto the segment and held between its ends. For (0, 0) to
      // (100, 0) and a centre at (30, 40), t = 10000 and v = 3000, so p = (30, 0); a centre at x =
      // 130 gives v = 13000, held to 10000, which is the far end.
      const i128 v = std::clamp(geom::exact::add_sat128(dx * cx, dy * cy), i128{0}, t);
      p = part_way(s1, s2, v, t);
    }
    const i128 ex = sat_sub(c.x, p.x), ey = sat_sub(c.y, p.y);
    // A negative product means that the label lies on the side opposite to `out`, so the anchor is
    // shifted against `out` by the wall's value. With `out` pointing along +y, a value of 20, p =
    // (30, 0) and the label at y = -40, the anchor becomes (30, -20).
    if (want.room && i128{want.out.first} * ex + i128{want.out.second} * ey < 0) {
      p = moved(p, want.out, geom::exact::sat_neg(plan.wall.v));
      behind = true;
    }
  }
  // Left out when the anchor was already shifted the other way, as this step would pull it back
  // along `out`.
  if (want.toward_hole && !behind) p = moved(p, want.out, wall_gap);
  const View end{std::clamp(p.x, box.min_x, box.max_x), std::clamp(p.y, box.min_y, box.max_y)};
  return {p, end};
}

// With no `told`, or for a wish that is not a mark, any offer passes. Callers ask this after their
// geometric tests, so `told` hears only of spots that could really be used.
bool Placer::judged(const Want& want, const Offer& offer) const {
  return !told || want.what.tag != What::Tag::Mark || (*told)(offer);
}

// Looks for a spot close to the wish that is off all floors, with a leader that stays off them
// too. Grips always count as obstacles here, whatever the caller's choice. An empty result tells
// `one_kept` to go on with the spot it had.
std::optional<Kept> Placer::beside(const Want& want, std::int64_t hw, std::int64_t hh,
                                   std::span<const Placed> placed,
                                   std::span<const draw::Segment> leaders, bool ends) const {
  const auto spots = draw::ring(want.spot, hw, hh, num, den, 2, 6);
  const Near near = Near::of(*this, region_of(spots, want.spot, hw, hh, label_margin + line_margin),
                             placed, leaders, true, ends);
  for (const View s : spots) {
    const draw::Bx box = draw::Bx::around(s, hw, hh);
    if (!near.clear(box, label_margin, line_margin)) continue;
    // The four corners and the centre stand for the whole box in the floor test.
    const std::array<View, 5> points{View{box.min_x, box.min_y}, View{box.max_x, box.min_y},
                                     View{box.max_x, box.max_y}, View{box.min_x, box.max_y}, s};
    if (std::any_of(points.begin(), points.end(), [&](View p) { return on_any_floor(*plan, p); }))
      continue;
    if (over_a_post(box)) continue;
    const draw::Segment lead = leader(*plan, wall_gap, want, box);
    if (!near.leader_clear(lead, box, line_margin, 0)) continue;
    bool off = true;
    // Samples the leader at each tenth between its ends and stops at the first point on a floor.
    // The ends themselves are not sampled, so the anchor may lie on one.
    for (int k = 1; k <= 9 && off; ++k)
      off = !on_any_floor(*plan, part_way(lead.first, lead.second, k, 10));
    if (!off) continue;
    const SpotTry how{SpotTry::Stage::Beside, 0};
    if (!judged(want, {lead, how, want.what.group, want.what.mark, s, {hw, hh}})) continue;
    return Kept{Kept::State::Led, lead, s, how};
  }
  return std::nullopt;
}

namespace {

// The rings `around` tries: twice as many when the drawing asks for every number.
constexpr std::int64_t around_rings(bool wide) { return wide ? 24 : 12; }
constexpr std::int64_t around_ring_step = 6;

// Works out the offsets once for a label size, so that `around` only has to add the wish's spot.
// The least and greatest offsets are kept to bound the region without visiting every spot.
Placer::KeptRing ring_of(std::int64_t hw, std::int64_t hh, std::int64_t num, std::int64_t den,
                         std::int64_t count) {
  Placer::KeptRing r{hw, hh, num, den, count, {}, {}, {}};
  r.offsets = draw::ring_offsets(hw, hh, num, den, count, around_ring_step);
  // Starting from the first offset rather than from zero keeps the bounds to the offsets alone.
  if (!r.offsets.empty()) r.low = r.high = r.offsets.front();
  for (const View o : r.offsets) {
    r.low = {std::min(r.low.x, o.x), std::min(r.low.y, o.y)};
    r.high = {std::max(r.high.x, o.x), std::max(r.high.y, o.y)};
  }
  return r;
}

// All five values must match, since each one goes into the offsets. The pointer leads into `kept`
// and is good until `keep_rings` adds another entry.
const Placer::KeptRing* kept_ring(const std::vector<Placer::KeptRing>& kept, std::int64_t hw,
                                  std::int64_t hh, std::int64_t num, std::int64_t den,
                                  std::int64_t count) {
  for (const Placer::KeptRing& k : kept)
    if (k.hw == hw && k.hh == hh && k.num == num && k.den == den && k.count == count) return &k;
  return nullptr;
}

}  // namespace

// Has to run before the search, as `around` is const and cannot store rings itself. Changing
// `num`, `den` or `wide_rings` afterwards makes the lookup miss, and `around` then works the spots
// out for each wish.
void Placer::keep_rings(std::int64_t hw, std::int64_t hh) {
  const std::int64_t count = around_rings(wide_rings);
  if (!kept_ring(kept_rings, hw, hh, num, den, count))
    kept_rings.push_back(ring_of(hw, hh, num, den, count));
}

// Walks the rings in order and takes the first spot whose leader is clear at level 0. Spots that
// fail only on the leader are held and tried again under looser levels once the walk is over, so a
// strict spot late in the order wins over a loose one early in it.
Kept Placer::around(const Want& want, std::int64_t hw, std::int64_t hh,
                    std::span<const Placed> placed, std::span<const draw::Segment> leaders,
                    bool grips, bool ends, const CrowdCells* crowd) const {
  const std::int64_t count = around_rings(wide_rings);
  const KeptRing* ring = kept_ring(kept_rings, hw, hh, num, den, count);
  // Without kept offsets, the spots themselves.
  std::vector<View> spots;
  if (!ring) spots = draw::ring(want.spot, hw, hh, num, den, count, around_ring_step);
  const View p = want.spot;
  const auto at = [&](View o) { return View{sat_add(p.x, o.x), sat_add(p.y, o.y)}; };
  // Gathered at the first spot the crowd's cells leave open: the gathering depends on the spots
  // alone, so when it is made does not matter. A spot's box moves with it on each axis, and a
  // spot with its offset, so the spots at the least and the most offsets bound them all.
  std::optional<Near> gathered;
  const auto gather = [&]() -> const Near& {
    if (!gathered) {
      const std::array<View, 2> least_most{at(ring ? ring->low : p), at(ring ? ring->high : p)};
      const std::span<const View> bounds =
          !ring ? std::span<const View>(spots)
                : std::span<const View>(least_most.data(), ring->offsets.empty() ? 0 : 2);
      gathered.emplace(Near::of(*this,
                                region_of(bounds, want.spot, hw, hh, label_margin + line_margin),
                                placed, leaders, grips, ends));
    }
    return *gathered;
  };
  const Near* near = nullptr;
  const RoomShape* room = want.flip ? room_of(*plan, want) : nullptr;
  const auto offer = [&](const draw::Segment& lead, View s, SpotTry::Stage stage) {
    return judged(want, {lead, {stage, 0}, want.what.group, want.what.mark, s, {hw, hh}});
  };
  struct Held {
    View spot;
    draw::Bx box;
    draw::Segment lead;
  };
  std::vector<Held> held;
  const std::size_t n = ring ? ring->offsets.size() : spots.size();
  for (std::size_t k = 0; k < n; ++k) {
    const View s = ring ? at(ring->offsets[k]) : spots[k];
    const draw::Bx box = draw::Bx::around(s, hw, hh);
    // Asked before the gathering, so a wish whose spots are all crowded never pays for it.
    if (crowd && crowd->crowded(box, grips, ends)) continue;
    if (!near) near = &gather();
    if (!near->clear(box, label_margin, line_margin)) continue;
    // `room` is set only for a flipped wish, whose label must not stand on the floor of its own
    // room.
    if (room && on_floor(*room, s)) continue;
    if (over_a_post(box)) continue;
    const draw::Segment lead = leader(*plan, wall_gap, want, box);
    // A spot with a clear leader that `judged` turns down is dropped, not held: a looser level
    // would not change its leader.
    if (near->leader_clear(lead, box, line_margin, 0)) {
      if (offer(lead, s, SpotTry::Stage::Around))
        return {Kept::State::Led, lead, s, {SpotTry::Stage::Around, 0}};
    } else {
      held.push_back({s, box, lead});
    }
  }
  // The level is the outer loop, so every held spot is tried at level 1 before any at level 2.
  // `near` is set whenever something is held, because holding comes after the gathering.
  for (const auto& [level, stage] : {std::pair{std::uint8_t{1}, SpotTry::Stage::AroundLoose},
                                     std::pair{std::uint8_t{2}, SpotTry::Stage::AroundLooser}})
    for (const Held& h : held)
      if (near->leader_clear(h.lead, h.box, line_margin, level) && offer(h.lead, h.spot, stage))
        return {Kept::State::Led, h.lead, h.spot, {stage, 0}};
  return {};
}

// Goes through the wish's own tries in order and returns the first that passes; a mark with none
// left goes on to `around`.
Kept Placer::one_kept(const Want& want, std::int64_t hw, std::int64_t hh,
                      std::span<const Placed> placed, std::span<const draw::Segment> leaders,
                      std::uint16_t flags, const CrowdCells* crowd) const {
  // The low byte of `flags` stands for the grips and 256 for the ends: 257 counts both as
  // obstacles, 256 the ends alone, and 0 neither.
  const bool grips = (flags & 0xFF) != 0, ends = (flags & 256) != 0;
  const auto all = tries(want, hw, hh);
  std::optional<Near> gathered;  // as in `around`
  const auto gather = [&]() -> const Near& {
    if (!gathered) {
      std::vector<View> spots;
      spots.reserve(all.size());
      for (const Try& t : all) spots.push_back(t.spot);
      gathered.emplace(Near::of(*this,
                                region_of(spots, want.spot, hw, hh, label_margin + line_margin),
                                placed, leaders, grips, ends));
    }
    return *gathered;
  };
  const Near* near = nullptr;
  const bool mark = want.what.tag == What::Tag::Mark;
  const bool near_search = wide_rings && room_of(*plan, want) && !want.flip && want.kind == 2;
  bool searched = false;  // the near search's answer depends on the wish alone
  for (const Try& t : all) {
    const draw::Bx box = draw::Bx::around(t.spot, hw, hh);
    if (crowd && crowd->crowded(box, grips, ends)) continue;
    if (!near) near = &gather();
    if (!near->clear(box, label_margin, line_margin)) continue;
    if (!room_ok(want, t.spot, hw, hh)) continue;
    if (over_a_post(box)) continue;
    const SpotTry how{SpotTry::Stage::Tried, t.ring};
    if (t.far) {
      const draw::Segment lead = leader(*plan, wall_gap, want, box);
      if (!near->leader_clear(lead, box, line_margin, 0)) continue;
      if (near_search && !searched) {
        // Set before the search so that a failed one is not repeated for later far tries. The
        // search runs once a far spot has passed its geometric tests, and what it finds is taken
        // in place of that spot.
        searched = true;
        if (auto found = beside(want, hw, hh, placed, leaders, ends)) return *found;
      }
      if (!judged(want, {lead, how, want.what.group, want.what.mark, t.spot, {hw, hh}})) continue;
      return {Kept::State::Led, lead, t.spot, how};
    }
    // A spot that is not far needs no leader, and the offer says so by leaving it empty.
    if (!judged(want, {std::nullopt, how, want.what.group, want.what.mark, t.spot, {hw, hh}}))
      continue;
    return {Kept::State::Plain, {}, t.spot, how};
  }
  if (!mark) return {};
  return around(want, hw, hh, placed, leaders, grips, ends, crowd);
}

// Tries with the wall ends as obstacles, then without them, and keeps the first result unless the
// second is clearly better.
Kept Placer::one_told(const Want& want, std::int64_t hw, std::int64_t hh,
                      std::span<const Placed> placed, std::span<const draw::Segment> leaders,
                      std::uint8_t grips, const CrowdCells* crowd) const {
  const Kept first = one_kept(want, hw, hh, placed, leaders, std::uint16_t(grips + 256), crowd);
  // With no end boxes the second run would repeat the first, and a plain placement has no leader
  // to shorten.
  if (end_boxes.empty() || first.state == Kept::State::Plain) return first;
  const Kept second = one_kept(want, hw, hh, placed, leaders, grips, crowd);
  if (first.state == Kept::State::NotPlaced) return second;
  // Giving up the clearance from the ends must save more than px(4) of leader length; a smaller
  // gain keeps the first result.
  if (second.state == Kept::State::Led &&
      sat_add(length_of(second.leader), px(4)) < length_of(first.leader))
    return second;
  return first;
}

// Grips count as obstacles in the first attempt and are ignored in the second, which runs only if
// the first places nothing. The flag in the result tells the caller that the label was allowed
// over the grips.
Placer::OneKept Placer::one(const Want& want, std::int64_t hw, std::int64_t hh,
                            std::span<const Placed> placed, std::span<const draw::Segment> leaders,
                            const CrowdCells* crowd) const {
  const Kept clear = one_told(want, hw, hh, placed, leaders, 1, crowd);
  if (clear.placed()) return {clear, false};
  // Without grips the second attempt would ask the same questions again.
  if (grip_boxes.empty()) return {};
  const Kept over = one_told(want, hw, hh, placed, leaders, 0, crowd);
  return over.placed() ? OneKept{over, true} : OneKept{};
}

// A single attempt with the caller's own choice about grips, for callers that want just the spot
// and its leader. The leader is empty for a plain placement, and the whole result is empty when
// nothing was placed.
std::optional<std::pair<View, std::optional<draw::Segment>>> Placer::one_with(
    const Want& want, std::int64_t hw, std::int64_t hh, std::span<const Placed> placed,
    std::span<const draw::Segment> leaders, std::uint8_t grips) const {
  const Kept k = one_told(want, hw, hh, placed, leaders, grips);
  if (!k.placed()) return std::nullopt;
  return std::pair{k.spot, k.state == Kept::State::Led ? std::optional{k.leader} : std::nullopt};
}

}  // namespace plan::marks
