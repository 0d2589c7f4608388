/*
 * Fills drops with cuts and finds where another cut fits among them. `Bin::put` turns a cut into a
 * wound shape with a bounding box and folds its words into the drop's key; `take_back` and `reset`
 * undo that and save the rings for reuse. `spot_known` joins the drop's key with seven words of
 * its own and looks in the thread's memo; on a miss `inner::spot_of` lists candidates and
 * `first_clear` sweeps them. `Bin::clear` answers the same question for one rectangle directly,
 * without the sweep. The memo, question buffer and scratch lists are all per thread.
 */
#include "layout/spots.hpp"

#include <algorithm>

#include "geom/exact.hpp"
#include "layout/way.hpp"

namespace layout::nest {

// Grows with each new question, as nothing here evicts entries except `forget`.
thread_local SpotMemo SPOTS;
thread_local std::vector<std::int64_t> KEY;

// Must fold exactly as `spot_known` does by hand, from 0 with the count last: a stored key is
// hashed here but looked up by the hash worked out there.
std::size_t SpotHash::operator()(const std::vector<std::int64_t>& key) const noexcept {
  std::uint64_t state = 0;
  for (const std::int64_t word : key) state = fx::mix(state, static_cast<std::uint64_t>(word));
  return static_cast<std::size_t>(fx::mix(state, key.size()));
}

namespace {

using i128 = __int128;
using geom::exact::ceil_div;
using geom::exact::clamp64;
using geom::exact::floor_div;
using geom::exact::sat_add;
using geom::exact::sat_sub;

using geom::each_ring;

// Calls f(p, q) for every edge of every ring, the closing edge included.
template <typename F>
void each_edge(const geom::Shape& shape, F&& f) {
  each_ring(shape, [&](const geom::Ring& ring) {
    for (std::size_t i = 0; i < ring.size(); ++i)
      f(ring[i], ring[i + 1 == ring.size() ? 0 : i + 1]);
  });
}

// The open rectangle (x0, x1) x (y0, y1).
struct Open {
  std::int64_t x0, y0, x1, y1;
};

// Strict on all four sides, so touching isn't meeting: a box ending at x 100 and a rectangle
// starting at x 100 give false.
bool box_meets(const Taken& t, const Open& r) {
  return t.least.x.v < r.x1 && r.x0 < t.greatest.x.v && t.least.y.v < r.y1 && r.y0 < t.greatest.y.v;
}

// Whether some point of the sloped edge p-q lies strictly inside r: the part of the edge within
// r's y range, which has length since the edge's extent reaches into it, has an x range meeting
// (x0, x1). Compared by cross multiplication, no division.
bool sloped_inside(geom::Point p, geom::Point q, const Open& r) {
  // Orders the ends so that dy is above 0 and multiplying by it keeps the inequalities' direction.
  // The caller has already ruled out level and upright edges.
  if (p.y > q.y) std::swap(p, q);
  const i128 dx = i128{q.x} - p.x, dy = i128{q.y} - p.y;
  if (!(p.y < r.y1 && r.y0 < q.y)) return false;
  const i128 ya = std::max<i128>(p.y, r.y0), yb = std::min<i128>(q.y, r.y1);
  // x(y) = p.x + (y - p.y) dx / dy, dy > 0. The least x of the part is at ya when dx > 0.
  const i128 y_least = dx > 0 ? ya : yb, y_most = dx > 0 ? yb : ya;
  // For the slope from (160, 0) to (0, 160) and a rectangle from (79, 80) to (160, 160), the part
  // runs over y 80 to 160. The least side is 0 * 160 - 160 * 160, below 0; the most side is 81 *
  // 160 - 80 * 160 = 160, above 0, so it is inside. With x0 at 80 the most side is 0: touching
  // only.
  const bool least_before_x1 = (i128{p.x} - r.x1) * dy + (y_least - p.y) * dx < 0;
  const bool most_after_x0 = (i128{p.x} - r.x0) * dy + (y_most - p.y) * dx > 0;
  return least_before_x1 && most_after_x0;
}

// Edges come first, then one point: once no edge passes through the inside, the rectangle lies
// wholly in or wholly out of the shape, so its centre decides for all of it.
bool shape_stops(const Taken& t, const Open& r) {
  bool stopped = false;
  each_edge(t.shape, [&](geom::Point p, geom::Point q) {
    if (stopped) return;
    if (!(std::min(p.x, q.x) < r.x1 && r.x0 < std::max(p.x, q.x) && std::min(p.y, q.y) < r.y1 &&
          r.y0 < std::max(p.y, q.y)))
      return;
    // A level or upright edge fills its own extent, so passing the test above already puts part of
    // it strictly inside. A slope may only have its box there and needs the exact test.
    if (p.x == q.x || p.y == q.y || sloped_inside(p, q, r)) stopped = true;
  });
  if (stopped) return true;
  // The centre is passed doubled, as the plain sum of opposite sides, so an odd sum needs no
  // rounding.
  return inner::inside2(t.shape, i128{r.x0} + r.x1, i128{r.y0} + r.y1);
}

// The sweep's working lists, kept per thread so that a search allocates nothing once they have
// grown.
struct Square {
  // Blocks the x candidates with indexes `from` up to but not including `to` while lo < y < hi;
  // both y ends are themselves free.
  std::int64_t lo, hi;
  std::size_t from, to;
};
struct Sloped {
  geom::Point p, q;  // p.y < q.y
  // The y values, both ends included, at which the grown rectangle can reach this edge.
  std::int64_t band_lo, band_hi;
};
struct Sweep {
  std::vector<Square> squares;
  std::vector<Sloped> sloped;
  std::vector<std::size_t> by_lo, by_hi;
  std::vector<std::int64_t> events;
  std::vector<std::uint32_t> counters;
  std::vector<std::pair<i128, i128>> blocked;
};
thread_local Sweep sweep_scratch;
// Separate from `sweep_scratch`, because `first_clear` reads these candidates while it overwrites
// that one.
thread_local inner::Candidates candidates_scratch;

// The counts go ahead of the points so that different shapes can't run together into the same
// words. A plain rectangle gives 10 words: 1 ring, 4 points, 8 coordinates.
void append_words(std::vector<std::int64_t>& key, const geom::Shape& shape) {
  key.push_back(static_cast<std::int64_t>(1 + shape.holes.size()));
  each_ring(shape, [&](const geom::Ring& ring) {
    key.push_back(static_cast<std::int64_t>(ring.size()));
    for (geom::Point p : ring) {
      key.push_back(p.x);
      key.push_back(p.y);
    }
  });
}

// Rings of drops emptied on this thread, for the shapes put next: a packing weighed again
// and again in the same drops then allocates no rings. Held to a bound, since a thread may
// empty drops that others fill.
thread_local std::vector<geom::Ring> spare_rings;
constexpr std::size_t spare_rings_most = 1024;

// Past the bound the ring isn't moved from, and goes when its owner is destroyed.
void spare(geom::Ring&& ring) {
  if (spare_rings.size() < spare_rings_most) spare_rings.push_back(std::move(ring));
}

// `spare` keeps the old points, so the ring is emptied here before it is handed out.
geom::Ring spare_ring() {
  if (spare_rings.empty()) return {};
  geom::Ring ring = std::move(spare_rings.back());
  spare_rings.pop_back();
  ring.clear();
  return ring;
}

}  // namespace

void Bin::reset() {
  // The rings have to be moved out before `taken.clear()` destroys them.
  for (Taken& t : taken) {
    spare(std::move(t.shape.outer));
    for (geom::Ring& hole : t.shape.holes) spare(std::move(hole));
  }
  twice_area = 0;
  cuts.clear();
  spots.clear();
  nested.clear();
  taken.clear();
  refused.clear();
  key.clear();
  key_state = 0;
  length = units::Length{};
  used = units::Length{};
  apart = false;
}

// Undoes only the latest `put`, so several are taken back in reverse order, each with the `Was`
// read just before it.
void Bin::take_back(const Was& before, std::span<const Size> refused_before) {
  Taken& t = taken.back();
  spare(std::move(t.shape.outer));
  for (geom::Ring& hole : t.shape.holes) spare(std::move(hole));
  taken.pop_back();
  cuts.pop_back();
  spots.pop_back();
  nested.pop_back();
  // `put` only appends words, so cutting the key to its old length restores it. The folded state,
  // the saturating area and the two maxima can't be worked backwards, so they are copied from
  // `before`.
  key.resize(before.key);
  key_state = before.key_state;
  twice_area = before.twice_area;
  length = before.length;
  used = before.used;
  refused.assign(refused_before.begin(), refused_before.end());
}

void Bin::put(std::size_t index, const Cut& cut, Spot spot, bool nested_here) {
  const std::int64_t x = spot.x.v, y = spot.y.v;
  // Wound as `Shape::simple` and `Shape::with_holes` wind them, in place: a packing puts every
  // one of its cuts.
  geom::Shape shape;
  if (nested_here || !cut.outline) {
    const std::int64_t x1 = sat_add(x, cut.width.v), y1 = sat_add(y, cut.length.v);
    shape.outer = spare_ring();
    shape.outer.assign({{x, y}, {x1, y}, {x1, y1}, {x, y1}});
  } else {
    auto moved = [&](const geom::Ring& ring, geom::Ring& out) {
      out = spare_ring();
      out.reserve(ring.size());
      for (geom::Point p : ring) out.push_back({sat_add(p.x, x), sat_add(p.y, y)});
    };
    moved(cut.outline->outer, shape.outer);
    shape.holes.reserve(cut.outline->holes.size());
    for (const geom::Ring& hole : cut.outline->holes) moved(hole, shape.holes.emplace_back());
  }
  // Done before the words are appended, so that the key records the points in the order the drop
  // stores them.
  const __int128 twice = shape.wind_and_twice_area();
  Taken t{.shape = {}, .least = spot, .greatest = spot};
  bool any = false;
  each_ring(shape, [&](const geom::Ring& ring) {
    for (geom::Point p : ring) {
      // The first point replaces the spot instead of widening from it: an outline whose least x is
      // 10, put at x 0, gets a box starting at 10.
      if (!any) {
        t.least = t.greatest = {units::Length{p.x}, units::Length{p.y}};
        any = true;
      }
      t.least = {units::Length{std::min(t.least.x.v, p.x)},
                 units::Length{std::min(t.least.y.v, p.y)}};
      t.greatest = {units::Length{std::max(t.greatest.x.v, p.x)},
                    units::Length{std::max(t.greatest.y.v, p.y)}};
    }
  });
  const std::size_t words_before = key.size();
  append_words(key, shape);
  // Folds just the new words onto the running state, which keeps it equal to folding the whole key
  // from 0.
  for (std::size_t w = words_before; w < key.size(); ++w) {
    key_state = fx::mix(key_state, static_cast<std::uint64_t>(key[w]));
  }
  twice_area = geom::exact::add_sat128(twice_area, twice);
  refused.clear();
  t.shape = std::move(shape);
  taken.push_back(std::move(t));
  cuts.push_back(index);
  spots.push_back(spot);
  nested.push_back(nested_here);
  // Measured by the cut's rectangle even when its outline reaches less far: a cut 96 wide at x 256
  // brings `used` to 352.
  if (!nested_here) {
    used = units::Length{std::max(used.v, sat_add(x, cut.width.v))};
    length = units::Length{std::max(length.v, sat_add(y, cut.length.v))};
  }
}

bool Bin::clear(Spot low, Spot high) const {
  const Open r{low.x.v, low.y.v, high.x.v, high.y.v};
  // Needed because the strict tests don't reject an empty rectangle: one with both sides at x 50
  // would still meet a box from 0 to 100.
  if (r.x0 >= r.x1 || r.y0 >= r.y1) return true;
  for (const Taken& t : taken) {
    if (box_meets(t, r) && shape_stops(t, r)) return false;
  }
  return true;
}

namespace inner {

bool inside2(const geom::Shape& shape, i128 x2, i128 y2) {
  bool inside = false;
  each_edge(shape, [&](geom::Point p, geom::Point q) {
    // Counts an edge only when its ends fall on different sides of the point's y, with an end
    // level with the point always on the same side. A vertex shared by two edges is thus not
    // counted twice, level edges drop out and dy is never 0.
    if ((y2 < 2 * i128{p.y}) == (y2 < 2 * i128{q.y})) return;
    // The crossing's doubled x is 2p.x + (y2 - 2p.y)(q.x - p.x) / (q.y - p.y); beyond x2?
    const i128 dy = i128{q.y} - p.y;
    const i128 lead = (2 * i128{p.x} - x2) * dy + (y2 - 2 * i128{p.y}) * (i128{q.x} - p.x);
    // `lead` is the crossing's distance beyond the point times dy, so its sign flips when dy is
    // negative. For the point (20, 20) in a square from 0 to 100, the right edge gives 160 * 100,
    // above 0, and toggles; the left edge, with dy -100, gives 4000 and doesn't.
    if (dy > 0 ? lead > 0 : lead < 0) inside = !inside;
  });
  return inside;
}

Candidates candidates(const Bin& bin, const Cut& cut, units::Length usable, Gaps gaps,
                      units::Length repeat) {
  Candidates at;
  candidates(bin, cut, usable, gaps, repeat, false, at);
  return at;
}

void candidates(const Bin& bin, const Cut& cut, units::Length usable, Gaps gaps,
                units::Length repeat, bool stepped, Candidates& at) {
  at.xs.clear();
  at.ys.clear();
  at.every = 0;
  at.top = 0;
  // Leaves both lists empty and `every` at 0, which `spot_of` takes as no spot.
  if (bin.length < cut.length || usable < cut.width) return;
  const std::int64_t ga = gaps.across.v, gl = gaps.along.v;
  const std::int64_t w = cut.width.v, len = cut.length.v;
  std::int64_t top = sat_sub(bin.length.v, len);
  if (repeat.v <= 0) top = down16(top);
  const std::int64_t right = down16(sat_sub(usable.v, w));
  at.xs.push_back(0);
  at.xs.push_back(right);
  if (repeat.v > 0) {
    if (stepped) {
      at.every = repeat.v;
      // The last whole repeat that fits: with 440 of room and a repeat of 216, this is 432.
      at.top = top / repeat.v * repeat.v;
    } else {
      for (std::int64_t k = 0, n = top / repeat.v; k <= n; ++k) at.ys.push_back(k * repeat.v);
    }
  } else {
    at.ys.push_back(0);
    at.ys.push_back(top);
  }
  for (const Taken& t : bin.taken) {
    each_ring(t.shape, [&](const geom::Ring& ring) {
      for (geom::Point p : ring) {
        // Rounded away from the vertex on both sides, so rounding never pushes the rectangle over
        // it. With no gap, a vertex at x 100 gives a start of 112; with a gap of 16 and a width of
        // 128, a vertex at 256 gives 112 on its near side.
        at.xs.push_back(up16(sat_add(p.x, ga)));
        at.xs.push_back(down16(clamp64(i128{p.x} - ga - w)));
        if (repeat.v <= 0) {
          at.ys.push_back(up16(sat_add(p.y, gl)));
          at.ys.push_back(down16(clamp64(i128{p.y} - gl - len)));
        }
      }
    });
  }
  // The order matters beyond tidiness: `first_clear` searches `xs` by halves and returns the first
  // clear candidate as the least.
  auto tidy = [](std::vector<std::int64_t>& v, std::int64_t hi) {
    std::erase_if(v, [&](std::int64_t c) { return c < 0 || c > hi; });
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
  };
  tidy(at.xs, right);
  tidy(at.ys, top);
}

std::optional<Spot> first_clear(const Bin& bin, const Cut& cut, Gaps gaps, const Candidates& at) {
  const std::int64_t ga = gaps.across.v, gl = gaps.along.v;
  const std::int64_t w = cut.width.v, len = cut.length.v;
  const std::vector<std::int64_t>& xs = at.xs;
  const i128 reach_y = i128{len} + gl, reach_x = i128{w} + ga;

  // Axis-parallel edges block a fixed range of x candidates over an open interval of y.
  Sweep& sw = sweep_scratch;
  sw.squares.clear();
  sw.sloped.clear();
  for (const Taken& t : bin.taken) {
    each_edge(t.shape, [&](geom::Point p, geom::Point q) {
      const std::int64_t min_y = std::min(p.y, q.y), max_y = std::max(p.y, q.y);
      if (p.x == q.x || p.y == q.y) {
        // The edge is hit while min_y - reach_y < y < max_y + gl, and likewise across. An upright
        // edge at x 256 against a cut 128 wide with a gap of 16 blocks x 113 to 271, so a
        // candidate at 112 just touches and stays free.
        const std::int64_t lo = clamp64(min_y - reach_y), hi = clamp64(i128{max_y} + gl);
        const i128 first = i128{clamp64(std::min(p.x, q.x) - reach_x)} + 1;
        const i128 last = i128{clamp64(i128{std::max(p.x, q.x)} + ga)} - 1;
        const auto from = static_cast<std::size_t>(
            std::lower_bound(xs.begin(), xs.end(), first,
                             [](std::int64_t c, i128 v) { return c < v; }) -
            xs.begin());
        const auto to = static_cast<std::size_t>(
            std::upper_bound(xs.begin(), xs.end(), last,
                             [](i128 v, std::int64_t c) { return v < c; }) -
            xs.begin());
        if (lo < hi && from < to) sw.squares.push_back({lo, hi, from, to});
      } else {
        if (p.y > q.y) std::swap(p, q);
        sw.sloped.push_back({p, q, clamp64(i128{clamp64(min_y - reach_y)} + 1),
                             clamp64(i128{clamp64(i128{max_y} + gl)} - 1)});
      }
    });
  }
  const std::vector<Square>& squares = sw.squares;
  const std::vector<Sloped>& sloped = sw.sloped;
  std::vector<std::size_t>& by_lo = sw.by_lo;
  std::vector<std::size_t>& by_hi = sw.by_hi;
  by_lo.resize(squares.size());
  by_hi.resize(squares.size());
  for (std::size_t i = 0; i < squares.size(); ++i) by_lo[i] = by_hi[i] = i;
  std::sort(by_lo.begin(), by_lo.end(),
            [&](std::size_t a, std::size_t b) { return squares[a].lo < squares[b].lo; });
  std::sort(by_hi.begin(), by_hi.end(),
            [&](std::size_t a, std::size_t b) { return squares[a].hi < squares[b].hi; });
  std::vector<std::int64_t>& events = sw.events;
  events.clear();
  for (const Square& s : squares) {
    // The first whole y at which the square blocks; `hi` is the first at which it no longer does.
    // Slopes need an event only for their end, as candidates within a band are examined anyway.
    events.push_back(sat_add(s.lo, 1));
    events.push_back(s.hi);
  }
  for (const Sloped& s : sloped) events.push_back(sat_add(s.band_hi, 1));
  std::sort(events.begin(), events.end());

  std::vector<std::uint32_t>& counters = sw.counters;
  // For each x candidate, how many squares block it at the current y; 0 means no straight edge is
  // in the way.
  counters.assign(xs.size(), 0);
  std::vector<std::pair<i128, i128>>& blocked = sw.blocked;  // x ranges of sloped edges, ends in
  std::size_t next_event = 0, added = 0, removed = 0;

  // The y to look at after `y`: the next candidate, or on patterned carpet the first repeat at
  // or past the next event or within a sloped edge's band, since every repeat between gives
  // the same outcome as the one before it. None past the last candidate.
  std::size_t next_index = 0;
  auto next_y = [&](std::optional<std::int64_t> y) -> std::optional<std::int64_t> {
    if (at.every <= 0) {
      if (next_index >= at.ys.size()) return std::nullopt;
      return at.ys[next_index++];
    }
    if (!y) return at.top >= 0 ? std::optional<std::int64_t>(0) : std::nullopt;
    const std::int64_t every = at.every;
    // The least multiple of the repeat at or past `v` (v above *y, so never below 0).
    auto up_to_repeat = [&](i128 v) { return ceil_div(v, i128{every}) * every; };
    // One past the last repeat stands for none found.
    i128 best = i128{at.top} + 1;
    if (next_event < events.size()) {
      best = std::min(best, up_to_repeat(std::max<i128>(events[next_event], i128{*y} + 1)));
    }
    for (const Sloped& s : sloped) {
      const i128 v = up_to_repeat(std::max<i128>(s.band_lo, i128{*y} + 1));
      // A band may hold no further repeat: from 150 to 200 with a repeat of 216, v is 216 and is
      // passed over.
      if (v <= s.band_hi) best = std::min(best, v);
    }
    if (best > at.top) return std::nullopt;
    return static_cast<std::int64_t>(best);
  };
  bool first_y = true;
  for (std::optional<std::int64_t> at_y = next_y(std::nullopt); at_y; at_y = next_y(at_y)) {
    const std::int64_t y = *at_y;
    bool examine = first_y;
    first_y = false;
    if (next_event < events.size() && events[next_event] <= y) {
      examine = true;
      while (next_event < events.size() && events[next_event] <= y) ++next_event;
    }
    for (std::size_t i = 0; !examine && i < sloped.size(); ++i) {
      examine = sloped[i].band_lo <= y && y <= sloped[i].band_hi;
    }
    // Skipping is sound because the last y examined had no clear x, or the sweep would have
    // returned, and nothing has begun or ended since.
    if (!examine) continue;

    // Additions run before removals. A square that began and ended since the last examined y is
    // then counted up before it is counted down, and the unsigned counter can't wrap.
    for (; added < by_lo.size() && squares[by_lo[added]].lo < y; ++added) {
      const Square& s = squares[by_lo[added]];
      for (std::size_t k = s.from; k < s.to; ++k) ++counters[k];
    }
    for (; removed < by_hi.size() && squares[by_hi[removed]].hi <= y; ++removed) {
      const Square& s = squares[by_hi[removed]];
      for (std::size_t k = s.from; k < s.to; ++k) --counters[k];
    }
    blocked.clear();
    const std::int64_t e = sat_sub(y, gl), f = clamp64(i128{y} + len + gl);
    for (const Sloped& s : sloped) {
      if (!(s.p.y < f && e < s.q.y)) continue;
      const i128 dx = i128{s.q.x} - s.p.x, dy = i128{s.q.y} - s.p.y;
      const i128 ya = std::max<i128>(s.p.y, e), yb = std::min<i128>(s.q.y, f);
      // x(y) = p.x + (y - p.y) dx / dy with dy > 0.
      const i128 xa_num = i128{s.p.x} * dy + (ya - s.p.y) * dx;
      const i128 xb_num = i128{s.p.x} * dy + (yb - s.p.y) * dx;
      // Rounding outward is still exact for whole x: if the least x is 79.5 and the reach 40, x
      // must exceed 39.5, and 79 - 40 + 1 gives 40.
      const i128 least = floor_div(std::min(xa_num, xb_num), dy);
      const i128 most = ceil_div(std::max(xa_num, xb_num), dy);
      const i128 from = i128{clamp64(least - reach_x)} + 1;
      const i128 to = i128{clamp64(most + ga)} - 1;
      if (from <= to) blocked.push_back({from, to});
    }
    for (std::size_t k = 0; k < xs.size(); ++k) {
      if (counters[k] != 0) continue;
      const std::int64_t x = xs[k];
      bool hit = false;
      for (const auto& [from, to] : blocked) {
        if (from <= x && x <= to) {
          hit = true;
          break;
        }
      }
      if (hit) continue;
      const Open r{sat_sub(x, ga), sat_sub(y, gl), clamp64(i128{x} + w + ga), f};
      for (const Taken& t : bin.taken) {
        // No edge crosses the rectangle by now, so the one obstacle left is a shape that holds it
        // entirely, which the centre reveals.
        if (box_meets(t, r) && inside2(t.shape, i128{r.x0} + r.x1, i128{r.y0} + r.y1)) {
          hit = true;
          break;
        }
      }
      if (!hit) return Spot{units::Length{x}, units::Length{y}};
    }
  }
  return std::nullopt;
}

}  // namespace inner

std::optional<Spot> spot_known(const Bin& bin, const Cut& cut, units::Length usable, Gaps gaps,
                               units::Length repeat) {
  std::vector<std::int64_t>& key = KEY;
  key.assign(bin.key.begin(), bin.key.end());
  // The cut's outline is left out because the finder reads only its width and length. Anything
  // more that the finder comes to read must be added here, or different questions would share an
  // answer.
  const std::int64_t own[] = {usable.v,     gaps.across.v, gaps.along.v, repeat.v,
                              bin.length.v, cut.width.v,   cut.length.v};
  key.insert(key.end(), std::begin(own), std::end(own));
  // The drop's words are folded already.
  std::uint64_t state = bin.key_state;
  for (const std::int64_t w : own) state = fx::mix(state, static_cast<std::uint64_t>(w));
  const std::size_t hash = static_cast<std::size_t>(fx::mix(state, key.size()));
  SpotMemo& memo = SPOTS;
  if (const auto hit = memo.find(SpotAsked{hash, key}); hit != memo.end()) return hit->second;
  const std::optional<Spot> answer = inner::spot_of(bin, cut, usable, gaps, repeat);
  // `spot_of` doesn't touch `KEY`, so it still holds this question. A result of no spot is stored
  // too and saves the same work next time.
  memo.insert_or_assign(KEY, answer);
  return answer;
}

namespace inner {

std::optional<Spot> spot_of(const Bin& bin, const Cut& cut, units::Length usable, Gaps gaps,
                            units::Length repeat) {
  Candidates& at = candidates_scratch;
  candidates(bin, cut, usable, gaps, repeat, true, at);
  // On patterned carpet `ys` stays empty even when there are candidates, so `every` has to be
  // checked with it.
  if (at.xs.empty() || (at.ys.empty() && at.every <= 0)) return std::nullopt;
  const i128 tall = i128{cut.length.v} + 2 * i128{gaps.along.v};
  const i128 wide = i128{cut.width.v} + 2 * i128{gaps.across.v};
  // An empty grown rectangle overlaps nothing, in line with `Bin::clear`, so the first candidate
  // wins outright. A cut of width 0 lands here without a gap, but a gap across of 16 makes it 32
  // wide and sends it through the sweep.
  if (tall < 1 || wide < 1) {
    return Spot{units::Length{at.xs.front()}, units::Length{at.every > 0 ? 0 : at.ys.front()}};
  }
  return first_clear(bin, cut, gaps, at);
}

}  // namespace inner

// Other threads' memos are left as they are.
void forget() { SPOTS.clear(); }

}  // namespace layout::nest
