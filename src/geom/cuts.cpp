#include "geom/cuts.hpp"

#include <algorithm>
#include <limits>
#include <numeric>

#include "geom/booleans.hpp"
#include "geom/exact.hpp"

namespace geom {

std::expected<std::vector<Ring>, BooleanFail> fill_pieces(const Shape& shape) {
  if (shape.holes.empty()) return std::vector<Ring>{shape.outer};
  const std::vector<Shape> subject{shape};
  const std::optional<Box> box = bounds(subject);
  if (!box) return std::vector<Ring>{};
  if (std::min(box->least.x, box->least.y) < -coord_limit ||
      std::max(box->greatest.x, box->greatest.y) > coord_limit) {
    return std::unexpected(BooleanFail::TooBig);
  }

  // No hole point lies strictly between two neighbouring cuts, so no hole survives in a strip.
  std::vector<std::int64_t> cuts{box->least.x, box->greatest.x};
  for (const Ring& hole : shape.holes) {
    for (Point p : hole) cuts.push_back(p.x);
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

  // A unit beyond the shape, but within the booleans' range: a strip that ends at the edge of
  // the range still covers a shape that reaches it.
  const std::int64_t low = std::max(box->least.y, -coord_limit + 1) - 1;
  const std::int64_t high = std::min(box->greatest.y, coord_limit - 1) + 1;

  std::vector<Ring> pieces;
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    const std::int64_t x0 = cuts[i], x1 = cuts[i + 1];
    // Already positive; built as is.
    const Shape strip{{{x0, low}, {x1, low}, {x1, high}, {x0, high}}, {}};
    Region in_strip = intersection(subject, {strip});
    if (!in_strip) return std::unexpected(in_strip.error());
    for (Shape& piece : *in_strip) pieces.push_back(std::move(piece.outer));
  }
  return pieces;
}

std::optional<Shape> half_plane(Point a, Point b, Point low, Point high) {
  std::int64_t dx, dy;
  if (__builtin_sub_overflow(b.x, a.x, &dx) || __builtin_sub_overflow(b.y, a.y, &dy))
    return std::nullopt;
  const std::uint64_t m = std::max(exact::magnitude64(dx), exact::magnitude64(dy));
  if (m == 0) return std::nullopt;

  const auto gap = [](std::int64_t p, std::int64_t q) {
    const __int128 d = static_cast<__int128>(p) - q;
    return static_cast<std::uint64_t>(d < 0 ? -d : d);  // at most 2^64 - 1
  };
  const std::uint64_t r =
      std::max({gap(a.x, high.x), gap(a.y, low.y), gap(a.x, low.x), gap(a.y, high.y)});
  constexpr std::uint64_t max64 = std::numeric_limits<std::int64_t>::max();
  if (r >= max64) return std::nullopt;  // r + 1 must fit signed 64 bits

  const auto k = static_cast<std::uint64_t>(exact::ceil_div(2 * r + 2, m));  // 2r + 2 < 2^64
  if (k > max64 - 1 || dy == std::numeric_limits<std::int64_t>::min()) return std::nullopt;
  const auto v = static_cast<std::int64_t>(k + 1);

  // a - v*d, a + v*d, a + v*d + v*n, a - v*d + v*n with n = (-d.y, d.x).
  std::int64_t vdx, vdy, vnx, vny;
  if (__builtin_mul_overflow(v, dx, &vdx) || __builtin_mul_overflow(v, dy, &vdy) ||
      __builtin_mul_overflow(v, -dy, &vnx) || __builtin_mul_overflow(v, dx, &vny)) {
    return std::nullopt;
  }
  Point p0, p1, p2, p3;
  if (__builtin_sub_overflow(a.x, vdx, &p0.x) || __builtin_sub_overflow(a.y, vdy, &p0.y) ||
      __builtin_add_overflow(a.x, vdx, &p1.x) || __builtin_add_overflow(a.y, vdy, &p1.y) ||
      __builtin_add_overflow(p1.x, vnx, &p2.x) || __builtin_add_overflow(p1.y, vny, &p2.y) ||
      __builtin_add_overflow(p0.x, vnx, &p3.x) || __builtin_add_overflow(p0.y, vny, &p3.y)) {
    return std::nullopt;
  }
  return Shape{{p0, p1, p2, p3}, {}};
}

namespace {

// Beyond this, the 128-bit quantities of a split (products of coordinate differences, their sums
// and the tolerance added to them) could overflow.
constexpr std::int64_t split_limit = std::int64_t{1} << 60;

struct Stretch {
  __int128 start;
  __int128 end;
};

// The quantities of one chord, exact in 128 bits while coordinates stay within split_limit.
struct Chord {
  Point a;
  __int128 dx, dy, m, D;

  Chord(Point from, Point to) : a(from) {
    dx = static_cast<__int128>(to.x) - from.x;
    dy = static_cast<__int128>(to.y) - from.y;
    m = std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
    D = dx * dx + dy * dy;
  }
  // Signed distance from the line times the length of d.
  __int128 s(Point p) const {
    return dx * (static_cast<__int128>(p.y) - a.y) - dy * (static_cast<__int128>(p.x) - a.x);
  }
  // Position along the line times the length of d.
  __int128 t(Point p) const {
    return dx * (static_cast<__int128>(p.x) - a.x) + dy * (static_cast<__int128>(p.y) - a.y);
  }
};

int sign(__int128 v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

bool within(Point p, Point c, Point d) {
  return p.x >= std::min(c.x, d.x) && p.x <= std::max(c.x, d.x) && p.y >= std::min(c.y, d.y) &&
         p.y <= std::max(c.y, d.y);
}

__int128 cross(Point e, Point from, Point q) {
  return static_cast<__int128>(e.x) * (static_cast<__int128>(q.y) - from.y) -
         static_cast<__int128>(e.y) * (static_cast<__int128>(q.x) - from.x);
}

// Does the chord touch or cross an edge of any hole of the united shapes?
bool crosses_hole(const std::vector<Shape>& united, const Chord& c, Point a, Point b) {
  for (const Shape& shape : united) {
    for (const Ring& hole : shape.holes) {
      for (std::size_t i = 0; i < hole.size(); ++i) {
        const Point v = hole[i], w = hole[(i + 1) % hole.size()];
        const Point e{w.x - v.x, w.y - v.y};  // within split_limit: no overflow
        const __int128 ea = cross(e, v, a), eb = cross(e, v, b);
        const __int128 sv = c.s(v), sw = c.s(w);
        if (sign(sv) * sign(sw) < 0 && sign(ea) * sign(eb) < 0) return true;
        if (sv == 0 && within(v, a, b)) return true;
        if (sw == 0 && within(w, a, b)) return true;
        if (ea == 0 && within(a, v, w)) return true;
        if (eb == 0 && within(b, v, w)) return true;
      }
    }
  }
  return false;
}

// The piece's edges that lie along the line (both ends within one unit of it) and run along it
// for more than the tolerance.
std::vector<Stretch> stretches_of(const Shape& piece, const Chord& c) {
  std::vector<Stretch> out;
  for (std::span<const Point> ring : piece.rings()) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const Point p = ring[i], q = ring[(i + 1) % ring.size()];
      const __int128 sp = c.s(p), sq = c.s(q);
      const __int128 tp = c.t(p), tq = c.t(q);
      if (exact::abs_sat128(sp) <= c.m && exact::abs_sat128(sq) <= c.m &&
          exact::abs_sat128(tq - tp) > c.m) {
        out.push_back({std::min(tp, tq), std::max(tp, tq)});
      }
    }
  }
  return out;
}

std::vector<Stretch> merged(std::vector<Stretch> all, __int128 m) {
  std::sort(all.begin(), all.end(), [](const Stretch& x, const Stretch& y) {
    return x.start != y.start ? x.start < y.start : x.end < y.end;
  });
  std::vector<Stretch> out;
  for (const Stretch& r : all) {
    if (!out.empty() && r.start - out.back().end <= m) {
      out.back().end = std::max(out.back().end, r.end);
    } else {
      out.push_back(r);
    }
  }
  return out;
}

struct Groups {
  std::vector<std::size_t> parent;
  explicit Groups(std::size_t n) : parent(n) {
    std::iota(parent.begin(), parent.end(), std::size_t{0});
  }
  std::size_t find(std::size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  }
  void join(std::size_t i, std::size_t j) { parent[find(i)] = find(j); }
};

bool fits_split(Point p) {
  return p.x <= split_limit && p.x >= -split_limit && p.y <= split_limit && p.y >= -split_limit;
}

}  // namespace

std::expected<Sides, SplitFail> split_chord(const std::vector<Shape>& shapes, Point a, Point b) {
  if (a == b) return std::unexpected(SplitFail::NoLine);
  // Coordinates so large that the exact quantities below could overflow 128 bits can't be
  // split: they count as a line that can't be built.
  if (!fits_split(a) || !fits_split(b)) return std::unexpected(SplitFail::NoLine);
  for (const Shape& shape : shapes) {
    for (std::span<const Point> ring : shape.rings()) {
      if (!std::all_of(ring.begin(), ring.end(), fits_split))
        return std::unexpected(SplitFail::NoLine);
    }
  }

  // Shapes or a half-plane beyond the booleans' range are a line that can't be worked with at
  // this size.
  const Chord c(a, b);
  const Region u = union_(shapes);
  if (!u) return std::unexpected(SplitFail::NoLine);
  const std::vector<Shape>& united = *u;
  if (crosses_hole(united, c, a, b)) return std::unexpected(SplitFail::CrossesHole);
  const std::optional<Box> box = bounds(united);
  if (!box) return std::unexpected(SplitFail::NoCut);
  const std::optional<Shape> h = half_plane(a, b, box->least, box->greatest);
  if (!h) return std::unexpected(SplitFail::NoLine);
  Region positive_pieces = intersection(united, {*h});
  Region negative_pieces = difference(united, {*h});
  if (!positive_pieces || !negative_pieces) return std::unexpected(SplitFail::NoLine);

  std::vector<Shape> pieces = std::move(*positive_pieces);
  const std::size_t positives = pieces.size();
  for (Shape& piece : *negative_pieces) pieces.push_back(std::move(piece));

  std::vector<std::vector<Stretch>> own(pieces.size());
  std::vector<Stretch> pos_all, neg_all;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    own[i] = stretches_of(pieces[i], c);
    auto& side = i < positives ? pos_all : neg_all;
    side.insert(side.end(), own[i].begin(), own[i].end());
  }
  const std::vector<Stretch> pos = merged(std::move(pos_all), c.m);
  const std::vector<Stretch> neg = merged(std::move(neg_all), c.m);

  // The one stretch both sides share within the chord is the cut.
  std::vector<Stretch> kept;
  for (const Stretch& p : pos) {
    for (const Stretch& n : neg) {
      const Stretch shared{std::max(p.start, n.start), std::min(p.end, n.end)};
      if (shared.end - shared.start <= c.m) continue;
      if (std::min(shared.end, c.D) - std::max(shared.start, __int128{0}) > c.m)
        kept.push_back(shared);
    }
  }
  if (kept.empty()) return std::unexpected(SplitFail::NoCut);
  if (kept.size() > 1) return std::unexpected(SplitFail::NotAcross);
  const __int128 c0 = kept[0].start, c1 = kept[0].end;
  if (c0 < -c.m || c1 > c.D + c.m) return std::unexpected(SplitFail::NotAcross);

  // Where the line runs on through the shapes beyond the chord's ends, the half-plane has cut
  // them there too: pieces that meet along the line outside the cut belong together.
  Groups groups(pieces.size());
  for (std::size_t i = 0; i < positives; ++i) {
    for (std::size_t j = positives; j < pieces.size(); ++j) {
      const bool joined = std::any_of(own[i].begin(), own[i].end(), [&](const Stretch& ri) {
        return std::any_of(own[j].begin(), own[j].end(), [&](const Stretch& rj) {
          const __int128 lo = std::max(ri.start, rj.start), hi = std::min(ri.end, rj.end);
          return hi - lo > c.m && (std::min(hi, c0) - lo > c.m || hi - std::max(lo, c1) > c.m);
        });
      });
      if (joined) groups.join(i, j);
    }
  }

  const auto touches_cut = [&](std::size_t i) {
    return std::any_of(own[i].begin(), own[i].end(), [&](const Stretch& r) {
      return std::min(r.end, c1) - std::max(r.start, c0) > c.m;
    });
  };
  std::vector<bool> positive_group(pieces.size(), false), negative_group(pieces.size(), false);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (!touches_cut(i)) continue;
    (i < positives ? positive_group : negative_group)[groups.find(i)] = true;
  }
  bool any_positive = false, any_negative = false;
  for (std::size_t g = 0; g < pieces.size(); ++g) {
    if (positive_group[g] && negative_group[g]) return std::unexpected(SplitFail::NotApart);
    any_positive = any_positive || positive_group[g];
    any_negative = any_negative || negative_group[g];
  }
  if (!any_positive || !any_negative) return std::unexpected(SplitFail::NotApart);

  std::vector<Shape> positive_side, negative_side;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::size_t g = groups.find(i);
    if (positive_group[g]) {
      positive_side.push_back(std::move(pieces[i]));
    } else if (negative_group[g]) {
      negative_side.push_back(std::move(pieces[i]));
    } else {
      return std::unexpected(SplitFail::NotApart);
    }
  }
  Region positive = union_(positive_side), negative = union_(negative_side);
  if (!positive || !negative)
    return std::unexpected(SplitFail::NoLine);  // pieces lie within the range
  return Sides{std::move(*positive), std::move(*negative)};
}

}  // namespace geom
