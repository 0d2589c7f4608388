/*
 * Decides whether rooms of a plan share floor area, with some groups moved by (dx, dy). Each room
 * is wrapped in a Part that points at the room and works out its summaries on first use; decide
 * tries them stage by stage and falls back to polygon intersection, so an early stage may answer
 * only where it is sure. is_over and sharing_floor go through Parts, while over_which takes a
 * Scene, compares bounds and then intersects directly. Parts, Scenes and the returned room
 * pointers lead into the plan, which must outlive them and keep its rooms in place.
 */
#include "plan/over.hpp"

#include <algorithm>
#include <cassert>
#include <compare>
#include <tuple>

#include "geom/booleans.hpp"
#include "geom/exact.hpp"
#include "plan/geometry.hpp"
#include "plan/over_exact.hpp"

namespace plan::over {

using geom::exact::sat_add;
using geom::exact::sat_neg;
using geom::exact::sat_sub;

bool overlap(const Rect& a, const Rect& b) {
  // Strict comparisons, so rectangles that only touch don't overlap: 0..10 beside 10..20 fails at
  // 10 < 10. A rectangle of no width strictly inside another still passes, which is why tile drops
  // those.
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

Rect shifted(const Rect& r, std::int64_t dx, std::int64_t dy) {
  return {sat_add(r.x0, dx), sat_add(r.y0, dy), sat_add(r.x1, dx), sat_add(r.y1, dy)};
}

namespace {

geom::Ring ring_at(const std::vector<View>& points, std::int64_t dx, std::int64_t dy) {
  geom::Ring ring;
  ring.reserve(points.size());
  for (const View& p : points) ring.push_back({sat_add(p.x, dx), sat_add(p.y, dy)});
  return ring;
}

// Every ring of the room in the order the summaries walk them, and whether it is a hole.
std::vector<std::pair<const std::vector<View>*, bool>> all_rings(const RoomShape& room) {
  std::vector<std::pair<const std::vector<View>*, bool>> rings;
  rings.emplace_back(&room.outline, false);
  for (const auto& h : room.holes) rings.emplace_back(&h, true);
  for (const auto& c : room.closets) rings.emplace_back(&c, false);
  for (const auto& c : room.connectors) rings.emplace_back(&c, false);
  return rings;
}

std::vector<Segment> edges_of(const std::vector<View>& ring) {
  std::vector<Segment> edges;
  const std::size_t n = ring.size();
  edges.reserve(n);
  for (std::size_t i = 0; i < n; ++i) edges.emplace_back(ring[i], ring[(i + 1) % n]);
  return edges;
}

// No two edges that are not neighbours meet (the first and the last are neighbours).
bool simple(const std::vector<View>& ring) {
  const auto edges = edges_of(ring);
  const std::size_t n = edges.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 2; j < n; ++j) {
      // Both touch corner 0 and would be reported as meeting. In a four-corner ring only pairs 0-2
      // and 1-3 get tested, and a triangle has no pair to test.
      if (i == 0 && j == n - 1) continue;
      if (walls_meet(edges[i], edges[j])) return false;
    }
  }
  return true;
}

std::int64_t low_y(const Segment& s) { return std::min(s.first.y, s.second.y); }
std::int64_t high_y(const Segment& s) { return std::max(s.first.y, s.second.y); }

// The edges of the ring that are not level and run across the whole band.
std::vector<Segment> across(const std::vector<Segment>& edges, std::int64_t ya, std::int64_t yb) {
  std::vector<Segment> out;
  for (const Segment& e : edges) {
    // Callers cut bands at every corner height of the ring, so an edge that isn't level either
    // spans a band whole or stays out of it; none ends midway.
    if (e.first.y != e.second.y && low_y(e) <= ya && high_y(e) >= yb) out.push_back(e);
  }
  return out;
}

// Left to right within one band: by the x at its top, then at its bottom; equal ones keep order.
void sort_across(std::vector<Segment>& edges, std::int64_t ya, std::int64_t yb) {
  std::stable_sort(edges.begin(), edges.end(), [&](const Segment& a, const Segment& b) {
    // Edges that leave the same corner tie at the top and are told apart at the bottom.
    const auto top = x_at(a, ya) <=> x_at(b, ya);
    if (top != 0) return top < 0;
    return x_at(a, yb) < x_at(b, yb);
  });
}

std::vector<std::int64_t> sorted_unique(std::vector<std::int64_t> v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

// The rectangles tiling one set of rings with square walls, appended; false when they can't.
bool tile(std::span<const std::vector<View>* const> rings, std::vector<Rect>& out) {
  struct Strip {
    std::int64_t x, lo, hi;
  };
  std::vector<Strip> strips;
  std::vector<std::int64_t> ys;
  for (const auto* ring : rings) {
    if (ring->size() < 3) return false;
    for (const Segment& e : edges_of(*ring)) {
      ys.push_back(e.first.y);
      if (e.first.x == e.second.x) {
        strips.push_back({e.first.x, low_y(e), high_y(e)});
      } else if (e.first.y != e.second.y) {
        return false;
      }
    }
  }
  ys = sorted_unique(std::move(ys));
  std::vector<std::int64_t> xs;
  for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
    const std::int64_t ya = ys[i], yb = ys[i + 1];
    xs.clear();
    for (const Strip& s : strips) {
      if (s.lo <= ya && s.hi >= yb) xs.push_back(s.x);
    }
    if (xs.size() % 2 != 0) return false;
    std::sort(xs.begin(), xs.end());
    // The floor lies between the first and second wall, the third and fourth, and so on. An
    // outline 0..10 with a hole 3..5 gives walls 0, 3, 5, 10, so the rectangles 0..3 and 5..10.
    for (std::size_t k = 0; k < xs.size(); k += 2) {
      if (xs[k] < xs[k + 1]) out.push_back({xs[k], ya, xs[k + 1], yb});
    }
  }
  return true;
}

std::optional<std::vector<Rect>> make_boxes(const RoomShape& room) {
  std::vector<Rect> out;
  // Holes are tiled together with the outline, so that their walls cut their area out of the
  // floor.
  std::vector<const std::vector<View>*> first{&room.outline};
  for (const auto& h : room.holes) first.push_back(&h);
  if (!tile(first, out)) return std::nullopt;
  // Closets and connectors are tiled one by one. Put in with an outline 0..10, a closet 8..12
  // would give walls 0, 8, 10, 12 and lose the shared 8..10.
  for (const auto* list : {&room.closets, &room.connectors}) {
    for (const auto& ring : *list) {
      const std::vector<View>* one[] = {&ring};
      if (!tile(one, out)) return std::nullopt;
    }
  }
  return out;
}

// Rectangles that together contain the whole floor, so that rooms whose covers lie apart can't be
// over. Sides round outwards, and a hole adds its own rectangles instead of cutting any away; a
// cover may be too large but not too small.
std::vector<Rect> make_cover(const RoomShape& room) {
  const auto rings = all_rings(room);
  std::vector<std::int64_t> ys;
  for (const auto& [ring, hole] : rings) {
    for (const View& p : *ring) ys.push_back(p.y);
  }
  ys = sorted_unique(std::move(ys));
  struct Prepared {
    const std::vector<View>* points;
    std::vector<Segment> edges;
    bool simple;
  };
  std::vector<Prepared> prepared;
  for (const auto& [ring, hole] : rings) {
    prepared.push_back({ring, edges_of(*ring), ring->size() > 2 && simple(*ring)});
  }
  std::vector<Rect> cover;
  for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
    const std::int64_t ya = ys[i], yb = ys[i + 1];
    for (const Prepared& r : prepared) {
      auto cross = across(r.edges, ya, yb);
      if (r.simple && cross.size() % 2 == 0) {
        sort_across(cross, ya, yb);
        for (std::size_t k = 0; k < cross.size(); k += 2) {
          const std::int64_t x0 = std::min(x_floor(cross[k], ya), x_floor(cross[k], yb));
          const std::int64_t x1 = std::max(x_ceil(cross[k + 1], ya), x_ceil(cross[k + 1], yb));
          cover.push_back({x0, ya, x1, yb});
        }
        continue;
      }
      // A ring that crosses itself or has fewer than three corners can't be paired into left and
      // right walls, so it gets one rectangle from its least to its greatest x in the band, or
      // none if it isn't there.
      std::optional<std::int64_t> lo, hi;
      auto take = [&](std::int64_t small, std::int64_t large) {
        lo = lo ? std::min(*lo, small) : small;
        hi = hi ? std::max(*hi, large) : large;
      };
      for (const View& p : *r.points) {
        if (p.y == ya || p.y == yb) take(p.x, p.x);
      }
      for (const Segment& e : cross) {
        take(std::min(x_floor(e, ya), x_floor(e, yb)), std::max(x_ceil(e, ya), x_ceil(e, yb)));
      }
      if (lo) cover.push_back({*lo, ya, *hi, yb});
    }
  }
  return cover;
}

// Cut heights past this many make the inner list empty: the list only speeds the test up, and a
// crafted slanted wall miles long would otherwise ask for billions of bands.
constexpr std::size_t most_cuts = std::size_t{1} << 16;

// Rectangles that surely lie on the floor, so that two of them overlapping settles a pair as over.
// The room is cut into bands, the x ranges that walls touch are blocked out, and one probe decides
// each gap. An empty list only leaves the answer to later stages.
std::vector<Rect> make_inner(const RoomShape& room) {
  const auto rings = all_rings(room);
  std::vector<std::vector<Segment>> edges;
  std::optional<std::int64_t> ymin, ymax;
  for (const auto& [ring, hole] : rings) {
    if (ring->size() < 3 || !simple(*ring)) return {};
    edges.push_back(edges_of(*ring));
    for (const View& p : *ring) {
      ymin = ymin ? std::min(*ymin, p.y) : p.y;
      ymax = ymax ? std::max(*ymax, p.y) : p.y;
    }
  }
  if (!ymin) return {};
  std::vector<std::int64_t> cuts;
  auto cut = [&](std::int64_t y) {
    if (y >= *ymin && y <= *ymax) cuts.push_back(y);
  };
  for (const auto& [ring, hole] : rings) {
    for (const View& p : *ring) {
      // These cuts match the 16 by which bands grow below. A level wall at 100 gives a cut at 84;
      // the band ending there grows to 100, and the strict comparison leaves that wall out of it.
      cut(sat_sub(p.y, 16));
      cut(p.y);
      cut(sat_add(p.y, 16));
    }
  }
  for (const auto& ring_edges : edges) {
    for (const Segment& e : ring_edges) {
      if (e.first.x == e.second.x || e.first.y == e.second.y) continue;
      const geom::exact::u128 h =
          geom::exact::magnitude_of(geom::exact::i128{high_y(e)} - low_y(e));
      const geom::exact::u128 w =
          geom::exact::magnitude_of(geom::exact::i128{e.first.x} - e.second.x);
      // The step keeps a slanted wall's sideways run within one band to about 48: a wall 960 tall
      // and 480 wide gets q = 96, so 10 cuts. For walls nearer to level the step stops shrinking
      // at 16.
      const geom::exact::u128 q = std::max<geom::exact::u128>(48 * h / w, 16);
      if (h / q + cuts.size() > most_cuts) return {};
      for (geom::exact::i128 y = low_y(e); y < high_y(e); y += static_cast<geom::exact::i128>(q)) {
        cuts.push_back(static_cast<std::int64_t>(y));
      }
    }
  }
  cuts = sorted_unique(std::move(cuts));
  std::vector<Rect> inner;
  std::vector<std::pair<std::int64_t, std::int64_t>> spans;
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    const std::int64_t ya = cuts[i], yb = cuts[i + 1];
    const std::int64_t ga = sat_sub(ya, 16), gb = sat_add(yb, 16);
    spans.clear();
    for (const auto& ring_edges : edges) {
      for (const Segment& e : ring_edges) {
        if (!(low_y(e) < gb && high_y(e) > ga)) continue;
        if (e.first.y == e.second.y) {
          spans.emplace_back(std::min(e.first.x, e.second.x), std::max(e.first.x, e.second.x));
          continue;
        }
        const std::int64_t ta = std::max(low_y(e), ga), tb = std::min(high_y(e), gb);
        spans.emplace_back(std::min(x_floor(e, ta), x_floor(e, tb)),
                           std::max(x_ceil(e, ta), x_ceil(e, tb)));
      }
    }
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<std::int64_t, std::int64_t>> joined;
    for (const auto& s : spans) {
      // Ranges come sorted by their left ends, so each can only join the last one: 0..10, 5..20
      // and 30..40 become 0..20 and 30..40.
      if (!joined.empty() && s.first <= joined.back().second) {
        joined.back().second = std::max(joined.back().second, s.second);
      } else {
        joined.push_back(s);
      }
    }
    const std::int64_t middle = geom::exact::mid(ya, yb);
    for (std::size_t k = 0; k + 1 < joined.size(); ++k) {
      const std::int64_t left = joined[k].second, right = joined[k + 1].first;
      // The probe needs a whole x strictly between the ends of the gap: 10 and 12 leave 11, while
      // 10 and 11 leave none.
      if (geom::exact::i128{right} - left <= 1) continue;
      const View probe{left + 1, middle};
      int count = 0;
      for (const auto& [ring, hole] : rings) {
        // No wall enters the gap anywhere in the grown band, so one point speaks for all of it. A
        // point in both the outline and a hole counts 1 - 1 = 0 and is not floor.
        if (holds(*ring, probe)) count += hole ? -1 : 1;
      }
      if (count > 0) inner.push_back({left, ya, right, yb});
    }
  }
  // Sorting by x range and then by top brings stacked bands of equal width together, so that 0..20
  // and 20..50 join into 0..50. any_overlap compares the lists pair by pair, so shorter ones save
  // time.
  std::sort(inner.begin(), inner.end(), [](const Rect& a, const Rect& b) {
    return std::tie(a.x0, a.x1, a.y0) < std::tie(b.x0, b.x1, b.y0);
  });
  std::vector<Rect> merged;
  for (const Rect& r : inner) {
    if (!merged.empty() && merged.back().x0 == r.x0 && merged.back().x1 == r.x1 &&
        merged.back().y1 == r.y0) {
      merged.back().y1 = r.y1;
    } else {
      merged.push_back(r);
    }
  }
  return merged;
}

// Trapezoids between a left and a right wall, ring by ring, along with the slanted walls. Bands
// only add floor and can't take any away, so a room with holes gets no pieces and is left to the
// exact stage.
std::optional<Pieces> make_pieces(const RoomShape& room) {
  if (!room.holes.empty()) return std::nullopt;
  std::vector<const std::vector<View>*> rings{&room.outline};
  for (const auto& c : room.closets) rings.push_back(&c);
  for (const auto& c : room.connectors) rings.push_back(&c);
  Pieces out;
  for (const auto* ring : rings) {
    if (ring->size() < 3 || !simple(*ring)) return std::nullopt;
    const auto edges = edges_of(*ring);
    std::vector<std::int64_t> ys;
    for (const View& p : *ring) ys.push_back(p.y);
    ys = sorted_unique(std::move(ys));
    for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
      auto cross = across(edges, ys[i], ys[i + 1]);
      if (cross.size() % 2 != 0) return std::nullopt;
      sort_across(cross, ys[i], ys[i + 1]);
      for (std::size_t k = 0; k < cross.size(); k += 2) {
        out.bands.push_back({ys[i], ys[i + 1], cross[k], cross[k + 1]});
      }
    }
    for (const Segment& e : edges) {
      if (e.first.x != e.second.x && e.first.y != e.second.y) out.slanted.push_back(e);
    }
  }
  return out;
}

// Works a cell out once and then gives back the kept value. The flag catches a make that asks for
// its own cell again. Where the value is itself an optional, the outer one says whether it was
// worked out, so an answer of none is kept too and not computed again.
template <class T, class F>
const T& fill(bool& filling, std::optional<T>& cell, F make) {
  if (!cell) {
    assert(!filling && "reentrant init");
    filling = true;
    cell.emplace(make());
    filling = false;
  }
  return *cell;
}

bool near16(const Rect& r, const Rect& s, std::int64_t dx, std::int64_t dy) {
  // Less than 16 apart along both axes: with r ending at 100 after the move, an s starting at 115
  // is near and one starting at 116 isn't.
  return s.x0 < sat_add(sat_add(r.x1, dx), 16) && sat_add(r.x0, dx) < sat_add(s.x1, 16) &&
         s.y0 < sat_add(sat_add(r.y1, dy), 16) && sat_add(r.y0, dy) < sat_add(s.y1, 16);
}

bool any_overlap(const std::vector<Rect>& a, const std::vector<Rect>& b, std::int64_t dx,
                 std::int64_t dy) {
  for (const Rect& r : a) {
    const Rect moved = shifted(r, dx, dy);
    for (const Rect& s : b) {
      if (overlap(moved, s)) return true;
    }
  }
  return false;
}

// The box room (its boxes already moved into the slanted room's frame) against the slanted
// room's walls and trapezoids: over, not over, or can't tell.
std::optional<bool> mixed(const std::vector<Rect>& boxes, const Pieces& pieces) {
  if (boxes.empty()) return false;
  bool open_any = false;
  for (const Rect& b : boxes) {
    const Rect g{sat_sub(b.x0, 16), sat_sub(b.y0, 16), sat_add(b.x1, 16), sat_add(b.y1, 16)};
    bool open = false;
    for (const Segment& w : pieces.slanted) {
      if (!(low_y(w) < g.y1 && high_y(w) > g.y0)) continue;
      const std::int64_t ta = std::max(low_y(w), g.y0), tb = std::min(high_y(w), g.y1);
      const std::int64_t lo = std::min(x_floor(w, ta), x_floor(w, tb));
      const std::int64_t hi = std::max(x_ceil(w, ta), x_ceil(w, tb));
      if (lo < g.x1 && hi > g.x0) {
        open = true;
        break;
      }
    }
    if (!open) {
      for (const Trapezoid& t : pieces.bands) {
        // u and v bound the heights that box and band share. At one height they overlap if the box
        // starts left of the right wall and ends right of the left wall. Both holding at u, or
        // both at v, settles it; one at each height leaves the box open.
        const std::int64_t u = std::max(t.y0, b.y0), v = std::min(t.y1, b.y1);
        if (u >= v) continue;
        const bool ru = left_of(b.x0, t.right, u), lu = right_of(b.x1, t.left, u);
        const bool rv = left_of(b.x0, t.right, v), lv = right_of(b.x1, t.left, v);
        if ((ru && lu) || (rv && lv)) return true;
        if ((ru && lv) || (lu && rv)) open = true;
      }
    }
    open_any = open_any || open;
  }
  if (!open_any) return false;
  return std::nullopt;
}

bool shares_area(const std::vector<geom::Shape>& a, const std::vector<geom::Shape>& b) {
  const auto region = geom::intersection(a, b);
  // Without an intersection result the floors count as shared. Shapes of no area, as from floors
  // that merely touch, don't count.
  if (!region) return true;
  return std::ranges::any_of(*region, [](const geom::Shape& s) { return s.twice_area() != 0; });
}

bool strictly_apart(const geom::Box& a, const geom::Box& b) {
  return !(a.least.x < b.greatest.x && b.least.x < a.greatest.x && a.least.y < b.greatest.y &&
           b.least.y < a.greatest.y);
}

}  // namespace

std::vector<geom::Shape> floor_at(const RoomShape& room, std::int64_t dx, std::int64_t dy) {
  std::vector<geom::Shape> out;
  std::vector<geom::Ring> holes;
  for (const auto& h : room.holes) holes.push_back(ring_at(h, dx, dy));
  // Only the outline carries the holes; closets and connectors are shapes of their own, so a hole
  // doesn't cut into them.
  out.push_back(geom::Shape::with_holes(ring_at(room.outline, dx, dy), holes));
  for (const auto& c : room.closets) out.push_back(geom::Shape::simple(ring_at(c, dx, dy)));
  for (const auto& c : room.connectors) out.push_back(geom::Shape::simple(ring_at(c, dx, dy)));
  return out;
}

bool walls_meet(const Segment& a, const Segment& b) {
  return segments_meet(a.first, a.second, b.first, b.second);
}

Part Part::of(const RoomShape& room) {
  Part p;
  p.room_ = &room;
  for (const auto& [ring, hole] : all_rings(room)) {
    for (const View& v : *ring) {
      // Bounds are worked out at once and the other summaries on first use. They stay unset for a
      // room without a single corner, which decide answers as not over.
      if (!p.bounds_) {
        p.bounds_ = Rect{v.x, v.y, v.x, v.y};
        continue;
      }
      p.bounds_->x0 = std::min(p.bounds_->x0, v.x);
      p.bounds_->y0 = std::min(p.bounds_->y0, v.y);
      p.bounds_->x1 = std::max(p.bounds_->x1, v.x);
      p.bounds_->y1 = std::max(p.bounds_->y1, v.y);
    }
  }
  return p;
}

const std::optional<std::vector<Rect>>& Part::boxes() const {
  return fill<std::optional<std::vector<Rect>>>(boxes_.filling, boxes_.value,
                                                [&] { return make_boxes(*room_); });
}

const std::vector<geom::Shape>& Part::shape() const {
  return fill<std::vector<geom::Shape>>(shape_.filling, shape_.value,
                                        [&] { return floor_at(*room_, 0, 0); });
}

const Sure& Part::sure() const {
  return fill<Sure>(sure_.filling, sure_.value, [&] {
    return Sure{make_cover(*room_), make_inner(*room_)};
  });
}

const std::optional<Pieces>& Part::pieces() const {
  return fill<std::optional<Pieces>>(pieces_.filling, pieces_.value,
                                     [&] { return make_pieces(*room_); });
}

Decided decide(const Part& moving, const Part& other, std::int64_t dx, std::int64_t dy, Memo& memo,
               bool skip_inner) {
  if (!moving.bounds() || !other.bounds()) return {false, Stage::Bounds};
  if (!overlap(shifted(*moving.bounds(), dx, dy), *other.bounds())) return {false, Stage::Bounds};
  const auto& mb = moving.boxes();
  const auto& ob = other.boxes();
  // Boxes tile both floors exactly, so this answer is final either way and two square-walled rooms
  // never build the later summaries.
  if (mb && ob) return {any_overlap(*mb, *ob, dx, dy), Stage::Boxes};
  const Sure& ms = moving.sure();
  const Sure& os = other.sure();
  if (ms.cover.empty() || os.cover.empty()) return {false, Stage::Cover};
  bool near = false;
  for (const Rect& r : ms.cover) {
    for (const Rect& s : os.cover) {
      if (near16(r, s, dx, dy)) {
        near = true;
        break;
      }
    }
    if (near) break;
  }
  if (!near) return {false, Stage::Cover};
  if (!skip_inner && any_overlap(ms.inner, os.inner, dx, dy)) return {true, Stage::Inner};
  if (mb.has_value() != ob.has_value()) {
    const bool moving_boxed = mb.has_value();
    const auto& slanted = moving_boxed ? other.pieces() : moving.pieces();
    if (slanted) {
      std::vector<Rect> boxes;
      // mixed works in the slanted room's frame. When the slanted room is the one moving by dx =
      // 30, the other room's box at x 100 is shifted to 70 instead.
      const std::int64_t bx = moving_boxed ? dx : sat_neg(dx);
      const std::int64_t by = moving_boxed ? dy : sat_neg(dy);
      for (const Rect& r : moving_boxed ? *mb : *ob) boxes.push_back(shifted(r, bx, by));
      if (const auto answer = mixed(boxes, *slanted)) return {*answer, Stage::Mixed};
    }
  }
  // The memo holds the moving floor for one room at one offset, so it must start empty whenever
  // either changes; is_over and sharing_floor use a new one for each moving room.
  if (!memo) memo = floor_at(moving.room(), dx, dy);
  return {shares_area(*memo, other.shape()), Stage::Exact};
}

bool pair_over(const Part& moving, const Part& other, std::int64_t dx, std::int64_t dy, Memo& memo,
               bool skip_inner) {
  return decide(moving, other, dx, dy, memo, skip_inner).over;
}

bool stands(const Group& group, std::size_t index, std::span<const std::size_t> moved) {
  return group.kind.tag != GroupKind::Tag::Free && std::ranges::find(moved, index) == moved.end();
}

Floors Floors::of(const Plan& plan, std::span<const std::size_t> moved) {
  Floors f;
  for (const std::size_t g : moved) {
    if (g >= plan.groups.size()) continue;
    for (const RoomShape& room : plan.groups[g].rooms) f.moving.push_back(Part::of(room));
  }
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    if (!stands(plan.groups[g], g, moved)) continue;
    for (const RoomShape& room : plan.groups[g].rooms) {
      Part p = Part::of(room);
      if (p.bounds()) f.others.push_back(std::move(p));
    }
  }
  return f;
}

bool is_over(const Floors& floors, std::int64_t dx, std::int64_t dy) {
  for (const Part& m : floors.moving) {
    Memo memo;
    for (const Part& o : floors.others) {
      if (pair_over(m, o, dx, dy, memo, false)) return true;
    }
  }
  return false;
}

Scene Scene::of(const Plan& plan, std::span<const std::size_t> moved) {
  Scene s;
  for (const std::size_t g : moved) {
    if (g >= plan.groups.size()) continue;
    for (const RoomShape& room : plan.groups[g].rooms) s.moved.push_back(&room);
  }
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    if (!stands(plan.groups[g], g, moved)) continue;
    for (const RoomShape& room : plan.groups[g].rooms) {
      // Standing floors are built once, unmoved, so over_which can be asked about many offsets and
      // rebuild only the moved rooms.
      auto floor = floor_at(room, 0, 0);
      const auto box = geom::bounds(floor);
      if (box) s.others.push_back({&room, std::move(floor), *box});
    }
  }
  return s;
}

std::vector<std::size_t> over_which(const Scene& scene, std::int64_t dx, std::int64_t dy) {
  std::vector<std::pair<std::vector<geom::Shape>, geom::Box>> floors;
  for (const RoomShape* room : scene.moved) {
    auto floor = floor_at(*room, dx, dy);
    if (const auto box = geom::bounds(floor)) floors.emplace_back(std::move(floor), *box);
  }
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < scene.others.size(); ++i) {
    const auto& other = scene.others[i];
    for (const auto& [floor, box] : floors) {
      if (!strictly_apart(box, other.bounds) && shares_area(floor, other.floor)) {
        // Indices point into scene.others and not into the plan's groups. One hit is enough, so
        // each room is listed at most once, in rising order.
        out.push_back(i);
        break;
      }
    }
  }
  return out;
}

std::vector<std::pair<const RoomShape*, const RoomShape*>> sharing_floor(const Plan& plan) {
  std::vector<Part> parts;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    // With nothing moved, all groups but the free ones stand. Rooms of the same group are compared
    // with each other too.
    if (!stands(plan.groups[g], g, {})) continue;
    for (const RoomShape& r : plan.groups[g].rooms) {
      if (r.is_hole_box()) continue;
      Part p = Part::of(r);
      if (p.bounds()) parts.push_back(std::move(p));
    }
  }
  std::vector<std::pair<const RoomShape*, const RoomShape*>> out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    Memo memo;
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      // Each pair is asked once, the lower index playing the moving room at offset 0. The pointers
      // given back lead into the plan, so they outlive the Parts.
      if (pair_over(parts[i], parts[j], 0, 0, memo, false))
        out.emplace_back(&parts[i].room(), &parts[j].room());
    }
  }
  return out;
}

}  // namespace plan::over
