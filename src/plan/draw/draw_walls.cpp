#include "plan/draw/draw_walls.hpp"

#include <algorithm>
#include <tuple>

#include "geom/exact.hpp"
#include "plan/draw/draw_kit.hpp"
#include "plan/draw/draw_names.hpp"
#include "plan/plan.hpp"
#include "plan/shape.hpp"

namespace plan::draw {

using namespace geom::exact;

namespace {

constexpr i128 one = 65536;            // a wall normal's unit
constexpr i128 two32 = i128{1} << 32;  // one * one

std::int64_t draw_walls_at_least_one(std::int64_t v) { return v < 1 ? 1 : v; }

// ceil(a / b) for a >= 0 and b >= 1, held at the largest i64.
std::int64_t ceil_capped(i128 a, i128 b) { return clamp64(ceil_div(a, b)); }

// p moved by k * n / 65536 per component, the quotient limited to 64 bits.
View off(View p, std::int64_t k, View n) {
  return add(p, {quotient_clamped(i128{k} * n.x, one), quotient_clamped(i128{k} * n.y, one)});
}

i128 dot(View a, View b) { return add_sat128(i128{a.x} * b.x, i128{a.y} * b.y); }

// Equal points next to each other dropped, then a last point equal to the first.
std::vector<View> cleaned(std::span<const View> ring) {
  std::vector<View> out;
  out.reserve(ring.size());
  for (View p : ring)
    if (out.empty() || out.back() != p) out.push_back(p);
  if (out.size() > 1 && out.back() == out.front()) out.pop_back();
  return out;
}

// Whether x lies on the closed edge p-q: exactly on its line and within its box.
bool on_edge(View p, View q, View x) {
  const i128 dx = i128{q.x} - p.x, dy = i128{q.y} - p.y;
  const i128 ex = i128{x.x} - p.x, ey = i128{x.y} - p.y;
  if (compare(product(dx, ey), product(dy, ex)) != 0) return false;
  return std::min(p.x, q.x) <= x.x && x.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= x.y &&
         x.y <= std::max(p.y, q.y);
}

// The edge of the ring an opening or window on the wall w0-w1 with the span s0-s1 cuts.
std::optional<std::size_t> gap_edge(const std::vector<View>& ring, View w0, View w1, View s0,
                                    View s1) {
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    const View p = ring[i], q = ring[(i + 1) % n];
    if ((p == w0 && q == w1) || (p == w1 && q == w0)) return i;
  }
  for (std::size_t i = 0; i < n; ++i)
    if (on_edge(ring[i], ring[(i + 1) % n], w0) && on_edge(ring[i], ring[(i + 1) % n], w1))
      return i;
  for (std::size_t i = 0; i < n; ++i)
    if (on_edge(ring[i], ring[(i + 1) % n], s0) && on_edge(ring[i], ring[(i + 1) % n], s1))
      return i;
  return std::nullopt;
}

void add_room(std::vector<WallPoly>& out, const RoomShape& room, bool grouped) {
  WallPoly outline{cleaned(room.outline), {}, grouped, false};
  auto gap = [&](std::pair<View, View> wall, std::pair<View, View> span) {
    if (auto e = gap_edge(outline.ring, wall.first, wall.second, span.first, span.second))
      outline.gaps.push_back({*e, span});
  };
  for (const OpeningShape& o : room.openings)
    if (o.ends) gap({o.wall_start, o.wall_end}, *o.ends);
  for (const windows::WindowShape& w : room.windows) gap(w.wall, w.ends);
  out.push_back(std::move(outline));
  for (const auto& closet : room.closets) out.push_back({cleaned(closet), {}, grouped, false});
  if (!grouped) return;
  for (const auto& hole : room.holes) out.push_back({cleaned(hole), {}, true, true});
  for (const auto& floor : room.connectors) out.push_back({cleaned(floor), {}, false, false});
}

// One entry of the edge list.
struct Edge {
  std::size_t poly = 0;
  View a{};
  View b{};
  View normal{};
  std::size_t index = 0;
};

struct Carried {
  std::size_t poly = 0;
  View a{};
  View b{};
};

struct Facing {
  i128 lo = 0;
  i128 hi = 0;
  bool owner = false;
  std::int64_t dist = 0;
};

bool opposite(View a, View b) { return 100 * dot(a, b) < -99 * two32; }

// Everything one call of `walls` works with.
struct Walls {
  std::int64_t num = 1;
  std::int64_t den = 1;
  std::int64_t wall = 0;  // the plan's thickness T
  std::int64_t band = 0;
  bool shown = false;
  bool merging = false;
  bool hatching = false;
  bool thin = false;
  std::vector<WallPoly> polys{};
  std::vector<std::vector<View>> normals{};
  std::vector<Edge> edges{};
  std::vector<Carried> carried{};
  std::vector<Item>* items = nullptr;
  // The edges filed on a grid of squares by their spans: an edge looks for the edges lying on or
  // facing it only among those filed near it.
  View low{};
  std::int64_t cell = 1;
  std::int64_t columns = 1;
  std::int64_t rows = 1;
  std::vector<std::uint32_t> starts{};  // square k holds filed[starts[k] .. starts[k + 1])
  std::vector<std::uint32_t> filed{};
  std::vector<std::uint32_t> everywhere{};  // edges that would cover too many squares
  bool filing = false;  // off for plans out near the 64-bit limits, where distances saturate

  void file();
  // The edges whose spans reach the box, in the order of the edge list.
  std::vector<std::uint32_t> near(View lo, View hi) const;
};

// The square of a coordinate on an axis of `count` squares from `low`; outside counts as the
// nearest. Order is kept, so spans that share a point share a square.
std::int64_t square_of(std::int64_t v, std::int64_t low, std::int64_t cell, std::int64_t count) {
  if (v <= low) return 0;
  const std::uint64_t k = (static_cast<std::uint64_t>(v) - static_cast<std::uint64_t>(low)) /
                          static_cast<std::uint64_t>(cell);
  return static_cast<std::int64_t>(
      std::min<std::uint64_t>(k, static_cast<std::uint64_t>(count - 1)));
}

constexpr std::int64_t side_squares = 64;
constexpr std::int64_t most_squares = 128;

void Walls::file() {
  if (edges.empty()) return;
  View hi = edges.front().a;
  low = hi;
  for (const Edge& e : edges)
    for (const View p : {e.a, e.b}) {
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
  constexpr std::int64_t far = std::int64_t{1} << 60;
  if (low.x < -far || low.y < -far || hi.x > far || hi.y > far) return;
  filing = true;
  const i128 span = std::max(i128{hi.x} - low.x, i128{hi.y} - low.y) + 1;
  cell = static_cast<std::int64_t>(std::max<i128>(1, (span + side_squares - 1) / side_squares));
  columns = static_cast<std::int64_t>((i128{hi.x} - low.x) / cell + 1);
  rows = static_cast<std::int64_t>((i128{hi.y} - low.y) / cell + 1);
  struct Range {
    std::int64_t c0, c1, r0, r1;
  };
  std::vector<std::pair<std::uint32_t, Range>> ranges;
  ranges.reserve(edges.size());
  std::vector<std::uint32_t> count(static_cast<std::size_t>(columns * rows) + 1, 0);
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const Edge& e = edges[i];
    const Range r{square_of(std::min(e.a.x, e.b.x), low.x, cell, columns),
                  square_of(std::max(e.a.x, e.b.x), low.x, cell, columns),
                  square_of(std::min(e.a.y, e.b.y), low.y, cell, rows),
                  square_of(std::max(e.a.y, e.b.y), low.y, cell, rows)};
    const auto index = static_cast<std::uint32_t>(i);
    if ((r.c1 - r.c0 + 1) * (r.r1 - r.r0 + 1) > most_squares) {
      everywhere.push_back(index);
      continue;
    }
    ranges.push_back({index, r});
    for (std::int64_t y = r.r0; y <= r.r1; ++y)
      for (std::int64_t x = r.c0; x <= r.c1; ++x)
        ++count[static_cast<std::size_t>(y * columns + x) + 1];
  }
  for (std::size_t k = 1; k < count.size(); ++k) count[k] += count[k - 1];
  starts = count;
  filed.resize(count.back());
  for (const auto& [index, r] : ranges)
    for (std::int64_t y = r.r0; y <= r.r1; ++y)
      for (std::int64_t x = r.c0; x <= r.c1; ++x)
        filed[count[static_cast<std::size_t>(y * columns + x)]++] = index;
}

std::vector<std::uint32_t> Walls::near(View lo, View hi) const {
  if (!filing) {
    std::vector<std::uint32_t> all(edges.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint32_t>(i);
    return all;
  }
  std::vector<std::uint32_t> out = everywhere;
  {
    const std::int64_t c0 = square_of(lo.x, low.x, cell, columns);
    const std::int64_t c1 = square_of(hi.x, low.x, cell, columns);
    const std::int64_t r0 = square_of(lo.y, low.y, cell, rows);
    const std::int64_t r1 = square_of(hi.y, low.y, cell, rows);
    for (std::int64_t y = r0; y <= r1; ++y)
      for (std::int64_t x = c0; x <= c1; ++x) {
        const auto k = static_cast<std::size_t>(y * columns + x);
        out.insert(out.end(), filed.begin() + starts[k], filed.begin() + starts[k + 1]);
      }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// One edge p-q being drawn, with its positions t = (x - p) . d running from 0 to L2.
struct Along {
  View p{};
  View d{};
  i128 l2 = 0;

  i128 t(View x) const { return dot(sub(x, p), d); }
  View at(i128 t) const {
    return add(
        p, {quotient_clamped(mul_sat128(t, d.x), l2), quotient_clamped(mul_sat128(t, d.y), l2)});
  }
  // Within half a sixteenth of the edge's line; a cross product past 128 bits is too far.
  bool touches(View x) const {
    const View w = sub(x, p);
    // Along an axis the cross product is the offset times the length, so that four times its
    // square stays below the squared length only at no offset at all: the same answer, no sums.
    if (l2 <= 0) return false;
    if (d.y == 0) return w.y == 0;
    if (d.x == 0) return w.x == 0;
    i128 cr = 0, sq = 0, four = 0;
    if (__builtin_sub_overflow(i128{w.y} * d.x, i128{w.x} * d.y, &cr)) return false;
    if (__builtin_mul_overflow(cr, cr, &sq) || __builtin_mul_overflow(sq, i128{4}, &four))
      return false;
    return four < l2;
  }
};

// The spacing of the hatch lines across a thick band.
std::int64_t draw_walls_hatch_step(const Walls& w) {
  const i128 ceil5 = ceil_capped(i128{5} * w.den, w.num);
  const std::int64_t step = clamp64(mul_sat128(ceil5, 1448)) >> 10;
  return step < 1 ? 1 : step;
}

void hatch(const Walls& w, View a, View b, View ob, View oa) {
  const std::int64_t step = draw_walls_hatch_step(w);
  const View corner[4] = {a, b, ob, oa};
  std::int64_t sigma[4];
  for (int k = 0; k < 4; ++k) sigma[k] = sat_add(corner[k].x, corner[k].y);
  const std::int64_t lo = *std::min_element(sigma, sigma + 4);
  const std::int64_t hi = *std::max_element(sigma, sigma + 4);
  std::int64_t c = clamp64(-floor_div(-i128{lo}, step) * step);
  for (; c < hi; c = sat_add(c, step)) {
    View hit[2];
    int found = 0;
    for (int k = 0; k < 4 && found < 2; ++k) {
      const int m = (k + 1) % 4;
      if ((sigma[k] <= c) == (sigma[m] <= c)) continue;
      const i128 sp = i128{sigma[k]} - c, sq = i128{sigma[m]} - c;
      const View d = sub(corner[m], corner[k]);
      hit[found++] = add(corner[k], {quotient_clamped(mul_sat128(d.x, sp), sp - sq),
                                     quotient_clamped(mul_sat128(d.y, sp), sp - sq)});
    }
    if (found == 2) push_line(*w.items, hit[0], hit[1], Stroke::Hatch);
  }
}

void plain_part(const Walls& w, const Along& e, View ni, View vi, View vnext, i128 lo, i128 hi) {
  const View a = e.at(lo), b = e.at(hi);
  const View oa = lo == 0 ? vi : off(a, w.band, ni);
  const View ob = hi >= e.l2 ? vnext : off(b, w.band, ni);
  push_line(*w.items, a, b, Stroke::WallThin);
  if (!w.shown) return;  // too thin to show: the inner line alone
  if (dot(sub(ob, oa), sub(b, a)) > 0) {
    if (w.thin)
      push_fill(*w.items, {a, b, ob, oa}, Ink::Wall);
    else if (w.hatching)
      hatch(w, a, b, ob, oa);
  }
  push_line(*w.items, oa, ob, Stroke::Wall);
  if (lo > 0) push_line(*w.items, a, oa, Stroke::Wall);
  if (hi < e.l2) push_line(*w.items, b, ob, Stroke::Wall);
}

void facing_part(const Walls& w, const Along& e, View ni, i128 lo, i128 hi, std::int64_t dist) {
  const View a = e.at(lo), b = e.at(hi);
  const std::int64_t wide = std::min(dist, w.band);
  const std::int64_t h = std::max<std::int64_t>(sat_sub(dist, w.band), 0) / 2;
  const std::int64_t m = sat_add(wide, h);
  const View q1 = off(a, h, ni), q2 = off(b, h, ni), r1 = off(a, m, ni), r2 = off(b, m, ni);
  push_fill(*w.items, {q1, q2, r2, r1}, Ink::Wall);
  push_line(*w.items, q1, q2, Stroke::Wall);
  push_line(*w.items, r1, r2, Stroke::Wall);
  push_line(*w.items, q1, r1, Stroke::Wall);
  push_line(*w.items, q2, r2, Stroke::Wall);
}

void draw_edge(const Walls& w, std::size_t pi, std::size_t i, const std::vector<View>& outer) {
  const std::vector<View>& ring = w.polys[pi].ring;
  const std::size_t n = ring.size();
  const View p = ring[i], q = ring[(i + 1) % n];
  const View d = sub(q, p);
  const u128 sum = static_cast<u128>(i128{d.x} * d.x) + static_cast<u128>(i128{d.y} * d.y);
  const i128 top = static_cast<i128>(~u128{0} >> 1);
  const Along e{p, d, sum > static_cast<u128>(top) ? top : static_cast<i128>(sum)};
  if (e.l2 == 0) return;
  const View ni = w.normals[pi][i];
  const i128 tol = e.l2 / 10000;

  // An edge that lies on this one, or faces it, has a point within the wall's reach of it (half
  // a unit off its line, or at most twice the wall with room for the normals' rounding), so
  // only the edges filed near it are looked at, in the list's order.
  const std::int64_t grow =
      std::max<std::int64_t>(1, sat_add(sat_mul(sat_add(w.wall, w.wall), 2), 2));
  const std::vector<std::uint32_t> near =
      w.near({sat_sub(std::min(p.x, q.x), grow), sat_sub(std::min(p.y, q.y), grow)},
             {sat_add(std::max(p.x, q.x), grow), sat_add(std::max(p.y, q.y), grow)});

  std::vector<std::pair<i128, i128>> covered;
  auto cover = [&](View a, View b) {
    const i128 ta = e.t(a), tb = e.t(b);
    covered.emplace_back(std::min(ta, tb), std::max(ta, tb));
  };
  for (const std::uint32_t k : near) {
    const Edge& other = w.edges[k];
    if (other.poly != pi && opposite(other.normal, ni) && e.touches(other.a) && e.touches(other.b))
      cover(other.a, other.b);
  }
  for (const auto& [edge, span] : w.polys[pi].gaps)
    if (edge == i) cover(span.first, span.second);
  for (const Carried& c : w.carried)
    if (c.poly != pi && e.touches(c.a) && e.touches(c.b)) cover(c.a, c.b);

  std::vector<Facing> facing;
  if (w.merging) {
    const std::int64_t reach = sat_add(w.wall, w.wall);
    for (const std::uint32_t k : near) {
      const Edge& other = w.edges[k];
      if (other.poly == pi && other.index == i) continue;
      if (!w.polys[other.poly].drawn || !opposite(other.normal, ni)) continue;
      const std::int64_t da = quotient_clamped(dot(ni, sub(other.a, p)), one);
      const std::int64_t db = quotient_clamped(dot(ni, sub(other.b, p)), one);
      if (!(0 < da && da <= reach)) continue;
      const i128 diff = i128{da} - db;
      if (diff > 1 || diff < -1) continue;
      const i128 ta = e.t(other.a), tb = e.t(other.b);
      const i128 lo = std::max<i128>(std::min(ta, tb), 0), hi = std::min(std::max(ta, tb), e.l2);
      if (hi - lo <= tol) continue;
      const bool owner = std::pair(pi, i) < std::pair(other.poly, other.index);
      facing.push_back({lo, hi, owner, da});
    }
    std::sort(facing.begin(), facing.end(), [](const Facing& l, const Facing& r) {
      return std::tie(l.lo, l.hi, l.owner, l.dist) < std::tie(r.lo, r.hi, r.owner, r.dist);
    });
  }

  // End blocks close the gap between the two rooms just beyond each end of a shared stretch.
  const i128 r = static_cast<i128>(geom::exact::isqrt(static_cast<u128>(e.l2)));
  const i128 reach = mul_sat128(r, w.band);
  for (const Facing& f : facing) {
    if (!f.owner || f.dist <= w.band) continue;
    const View k{quotient_clamped(i128{f.dist} * ni.x, one),
                 quotient_clamped(i128{f.dist} * ni.y, one)};
    auto block = [&](i128 t1, i128 t2) {
      const View a = e.at(t1), b = e.at(t2);
      push_fill(*w.items, {a, b, add(b, k), add(a, k)}, Ink::Wall);
    };
    block(sub_sat128(f.lo, reach), f.lo);
    block(f.hi, add_sat128(f.hi, reach));
  }

  std::sort(covered.begin(), covered.end());
  std::vector<std::pair<i128, i128>> visible;
  i128 cur = 0;
  for (const auto& [s, t] : covered) {
    if (s >= e.l2 || t <= 0) continue;
    if (s > add_sat128(cur, tol)) visible.emplace_back(cur, s);
    cur = std::max(cur, t);
  }
  if (cur < e.l2 - tol) visible.emplace_back(cur, e.l2);

  const View vi = outer[i], vnext = outer[(i + 1) % n];
  for (const auto& [lo, hi] : visible) {
    i128 at = lo;
    for (const Facing& f : facing) {
      const i128 s = std::max(f.lo, lo), t = std::min(f.hi, hi);
      if (s < at || s >= t) continue;
      if (at < s) plain_part(w, e, ni, vi, vnext, at, s);
      if (f.owner) facing_part(w, e, ni, s, t, f.dist);
      at = t;
    }
    if (at < hi) plain_part(w, e, ni, vi, vnext, at, hi);
  }
}

// The outer point of each vertex: the mitre point, or straight out along the second edge's
// normal at a corner sharper than about 143 degrees between the normals.
std::vector<View> outer_ring(const std::vector<View>& ring, const std::vector<View>& normals,
                             std::int64_t band) {
  const std::size_t n = ring.size();
  std::vector<View> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const View np = normals[(i + n - 1) % n], ni = normals[i];
    const i128 s = two32 + dot(np, ni);
    if (5 * s >= two32) {
      const i128 k = i128{band} * one;
      const View sum = add(np, ni);
      out[i] = add(ring[i], {quotient_clamped(k * sum.x, s), quotient_clamped(k * sum.y, s)});
    } else {
      out[i] = off(ring[i], band, ni);
    }
  }
  return out;
}

}  // namespace

std::int64_t wall_band(std::int64_t thickness, std::int64_t num, std::int64_t den, bool thin) {
  if (!thin) return thickness;
  return std::min(
      thickness, ceil_capped(i128{3} * draw_walls_at_least_one(den), draw_walls_at_least_one(num)));
}

std::vector<View> outward(std::span<const View> ring) {
  const std::size_t n = ring.size();
  std::vector<View> out(n);
  if (n == 0) return out;
  const bool positive = twice_area(std::vector<View>(ring.begin(), ring.end())) > 0;
  for (std::size_t i = 0; i < n; ++i) {
    const View d = sub(ring[(i + 1) % n], ring[i]);
    const u128 sq = static_cast<u128>(i128{d.x} * d.x) + static_cast<u128>(i128{d.y} * d.y);
    const i128 len = static_cast<i128>(geom::exact::isqrt(sq));
    if (len == 0) continue;
    const View nrm = positive ? View{d.y, sat_neg(d.x)} : View{sat_neg(d.y), d.x};
    out[i] = {clamp64(nrm.x * one / len), clamp64(nrm.y * one / len)};
  }
  return out;
}

std::vector<WallPoly> wall_polys(const Plan& plan) {
  std::vector<WallPoly> out;
  for (const Group& g : plan.groups)
    for (const RoomShape& room : g.rooms) add_room(out, room, true);
  for (const RoomShape& room : plan.neighbours) add_room(out, room, false);
  return out;
}

namespace {

// The call's scale, thickness and look, with nothing drawn yet.
Walls draw_walls_at(const Plan& plan, std::int64_t num, std::int64_t den, bool thin,
                    std::optional<std::int64_t> thin_band) {
  Walls w;
  w.num = draw_walls_at_least_one(num);
  w.den = draw_walls_at_least_one(den);
  w.wall = plan.wall.v;
  w.thin = thin;
  if (!thin)
    w.band = w.wall;
  else if (thin_band)
    w.band = std::min(w.wall, ceil_capped(i128{std::max<std::int64_t>(*thin_band, 0)} * w.den,
                                          i128{100} * w.num));
  else
    w.band = std::min(w.wall, ceil_capped(i128{3} * w.den, w.num));
  w.shown = i128{2} * w.num * w.band >= i128{3} * w.den;
  w.merging = thin && w.shown;
  w.hatching = !thin && i128{w.wall} * w.num >= i128{3} * w.den;
  return w;
}

}  // namespace

WallLook wall_look(const Plan& plan, std::int64_t num, std::int64_t den, bool thin,
                   std::optional<std::int64_t> thin_band) {
  const Walls w = draw_walls_at(plan, num, den, thin, thin_band);
  return {w.thin, w.band, w.shown, w.hatching, w.hatching ? draw_walls_hatch_step(w) : 0};
}

struct WallsDrawn::Drawn {
  Plan plan;
  WallLook look;
  std::vector<Item> items;
};

WallsDrawn::WallsDrawn() : floors_(std::make_unique<FloorsKept>()) {}
WallsDrawn::~WallsDrawn() = default;

void WallsDrawn::add(const Plan& plan, std::int64_t num, std::int64_t den, bool thin,
                     std::optional<std::int64_t> thin_band, std::vector<Item>& items) {
  const WallLook look = wall_look(plan, num, den, thin, thin_band);
  auto known = std::find_if(drawn_.begin(), drawn_.end(),
                            [&](const Drawn& d) { return d.look == look && d.plan == plan; });
  if (known == drawn_.end()) {
    std::vector<Item> fresh;
    walls(plan, num, den, thin, thin_band, fresh);
    known = drawn_.insert(drawn_.end(), Drawn{plan, look, std::move(fresh)});
  }
  items.insert(items.end(), known->items.begin(), known->items.end());
}

void walls(const Plan& plan, std::int64_t num, std::int64_t den, bool thin,
           std::optional<std::int64_t> thin_band, std::vector<Item>& items) {
  Walls w = draw_walls_at(plan, num, den, thin, thin_band);
  w.items = &items;

  w.polys = wall_polys(plan);
  for (std::size_t pi = 0; pi < w.polys.size(); ++pi) {
    const WallPoly& poly = w.polys[pi];
    std::vector<View> normals = outward(poly.ring);
    if (poly.inward)
      for (View& v : normals) v = {sat_neg(v.x), sat_neg(v.y)};
    const std::size_t n = poly.ring.size();
    for (std::size_t i = 0; i < n; ++i)
      w.edges.push_back({pi, poly.ring[i], poly.ring[(i + 1) % n], normals[i], i});
    for (const auto& [edge, span] : poly.gaps)
      w.carried.push_back(
          {pi, off(span.first, w.wall, normals[edge]), off(span.second, w.wall, normals[edge])});
    w.normals.push_back(std::move(normals));
  }
  w.file();

  for (std::size_t pi = 0; pi < w.polys.size(); ++pi) {
    const WallPoly& poly = w.polys[pi];
    if (!poly.drawn || poly.ring.size() < 2) continue;
    const std::vector<View> outer = outer_ring(poly.ring, w.normals[pi], w.band);
    for (std::size_t i = 0; i < poly.ring.size(); ++i) draw_edge(w, pi, i, outer);
  }
}

}  // namespace plan::draw
