#include "plan/geometry.hpp"

#include <algorithm>
#include <limits>

#include "geom/exact.hpp"

namespace plan {

using namespace geom::exact;

namespace {

i128 diff_x(View a, View b) { return i128{b.x} - a.x; }
i128 diff_y(View a, View b) { return i128{b.y} - a.y; }

// The sign of the cross product (b - o) x (c - o).
int turn(View o, View b, View c) {
  return compare(product(diff_x(o, b), diff_y(o, c)), product(diff_y(o, b), diff_x(o, c)));
}

// Whether p lies in the box spanned by a and b, bounds included.
bool geometry_in_box(View a, View b, View p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

std::int64_t at_least_one(std::int64_t v) { return std::max<std::int64_t>(1, v); }

// Where the side a-b crosses the line y = ym, for a side with an end strictly on either side of
// it; none when a difference leaves 64 bits or the answer does.
std::optional<std::int64_t> crossing(View a, View b, std::int64_t ym) {
  const auto run = sub_checked64(b.x, a.x);
  const auto part = sub_checked64(ym, a.y);
  const auto rise = sub_checked64(b.y, a.y);
  if (!run || !part || !rise) return std::nullopt;
  // |part| < |rise|, so the quotient is smaller than |run| and the product fits in 128 bits.
  const i128 x = i128{a.x} + i128{*run} * *part / *rise;
  if (x > most || x < least) return std::nullopt;
  return static_cast<std::int64_t>(x);
}

}  // namespace

View unit(std::int64_t dx, std::int64_t dy) {
  const u128 mx = geom::exact::magnitude64(dx), my = geom::exact::magnitude64(dy);
  // Each square is at most 2^126, so the sum fits unsigned.
  const u128 s = mx * mx + my * my;
  if (s == 0) return {};
  // |dx| and |dy| are at most r, so the quotients lie within +-1024.
  const i128 r = static_cast<i128>(geom::exact::isqrt(s));
  return {static_cast<std::int64_t>(i128{dx} * 1024 / r),
          static_cast<std::int64_t>(i128{dy} * 1024 / r)};
}

bool holds(std::span<const View> ring, View p) {
  bool inside = false;
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    const View a = ring[i];
    const View b = ring[(i + 1) % n];
    // The box test first: it is cheap and passes over nearly every side.
    if (geometry_in_box(a, b, p) && turn(a, b, p) == 0) return true;
    if ((p.y < a.y) != (p.y < b.y)) {
      // Strictly right of p: (p.x - a.x)(b.y - a.y) against (p.y - a.y)(b.x - a.x), the sense
      // of the comparison following the side's direction.
      const int c =
          compare(product(diff_x(a, p), diff_y(a, b)), product(diff_y(a, p), diff_x(a, b)));
      if (a.y < b.y ? c < 0 : c > 0) inside = !inside;
    }
  }
  return inside;
}

View inside_point_holed(std::span<const View> outline, std::span<const std::vector<View>> holes) {
  std::vector<std::int64_t> heights;
  for (const View& p : outline) heights.push_back(p.y);
  for (const auto& hole : holes)
    for (const View& p : hole) heights.push_back(p.y);
  std::sort(heights.begin(), heights.end());
  heights.erase(std::unique(heights.begin(), heights.end()), heights.end());

  struct Best {
    std::int64_t score, width;
    View at;
  };
  std::optional<Best> best;
  std::vector<std::int64_t> xs;
  const auto cross_ring = [&](std::span<const View> ring, std::int64_t ym) {
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
      const View a = ring[i];
      const View b = ring[(i + 1) % n];
      if (std::min(a.y, b.y) < ym && ym < std::max(a.y, b.y))
        if (const auto x = crossing(a, b, ym)) xs.push_back(*x);
    }
  };
  for (std::size_t k = 0; k + 1 < heights.size(); ++k) {
    const std::int64_t gap = sat_sub(heights[k + 1], heights[k]);
    if (gap < 2) continue;
    const std::int64_t ym = mid(heights[k], heights[k + 1]);
    xs.clear();
    cross_ring(outline, ym);
    for (const auto& hole : holes) cross_ring(hole, ym);
    std::sort(xs.begin(), xs.end());
    for (std::size_t j = 0; j + 1 < xs.size(); j += 2) {
      const std::int64_t width = sat_sub(xs[j + 1], xs[j]);
      if (width < 2) continue;
      const std::int64_t score = std::min(gap, width);
      if (!best || score > best->score || (score == best->score && width > best->width))
        best = Best{score, width, {mid(xs[j], xs[j + 1]), ym}};
    }
  }
  if (best) return best->at;
  const auto box = span(outline);
  if (!box) return {};
  return {mid(box->first.x, box->second.x), mid(box->first.y, box->second.y)};
}

View inside_point(std::span<const View> outline) { return inside_point_holed(outline, {}); }

std::expected<bool, geom::BooleanFail> overlaps(const std::vector<geom::Shape>& a,
                                                const std::vector<geom::Shape>& b) {
  const auto box_a = geom::bounds(a), box_b = geom::bounds(b);
  if (!box_a || !box_b) return false;
  // The shared region lies in both boxes: when those share no area, neither do the shapes, and
  // that needs no clipping (so no coordinate limit either).
  if (std::max(box_a->least.x, box_b->least.x) >= std::min(box_a->greatest.x, box_b->greatest.x) ||
      std::max(box_a->least.y, box_b->least.y) >= std::min(box_a->greatest.y, box_b->greatest.y))
    return false;
  const geom::Region shared = geom::intersection(a, b);
  if (!shared) return std::unexpected(shared.error());
  return std::any_of(shared->begin(), shared->end(),
                     [](const geom::Shape& s) { return s.twice_area() > 0; });
}

bool segments_meet(View a1, View a2, View b1, View b2) {
  if (std::max(a1.x, a2.x) < std::min(b1.x, b2.x) || std::max(b1.x, b2.x) < std::min(a1.x, a2.x) ||
      std::max(a1.y, a2.y) < std::min(b1.y, b2.y) || std::max(b1.y, b2.y) < std::min(a1.y, a2.y))
    return false;
  const int d1 = turn(a1, a2, b1), d2 = turn(a1, a2, b2);
  const int d3 = turn(b1, b2, a1), d4 = turn(b1, b2, a2);
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  return (d1 == 0 && geometry_in_box(a1, a2, b1)) || (d2 == 0 && geometry_in_box(a1, a2, b2)) ||
         (d3 == 0 && geometry_in_box(b1, b2, a1)) || (d4 == 0 && geometry_in_box(b1, b2, a2));
}

bool touches(std::span<const View> polygon, View min, View max) {
  if (polygon.empty()) return false;
  for (const View& p : polygon) {
    if (min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y) return true;
  }
  const View box[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  for (const View& c : box) {
    if (holds(polygon, c)) return true;
  }
  for (const auto& [a, b] : sides(polygon)) {
    for (std::size_t i = 0; i < 4; ++i) {
      if (segments_meet(a, b, box[i], box[(i + 1) % 4])) return true;
    }
  }
  return false;
}

Scale Scale::fit(View min, View max, std::int64_t width, std::int64_t height) {
  const std::int64_t ew = at_least_one(sat_sub(max.x, min.x));
  const std::int64_t eh = at_least_one(sat_sub(max.y, min.y));
  const std::int64_t cw = at_least_one(sat_sub(width, 180));
  const std::int64_t ch = at_least_one(sat_sub(height, 100));
  // All four are positive and below 2^63, so the products fit unsigned.
  if (static_cast<u128>(ch) * static_cast<u128>(ew) < static_cast<u128>(cw) * static_cast<u128>(eh))
    return {ch, eh};
  return {cw, ew};
}

std::int64_t Scale::world(std::int64_t d) const {
  const u128 p = static_cast<u128>(at_least_one(pixels));
  const u128 u = static_cast<u128>(at_least_one(units));
  const std::int64_t m = ceil_clamped(u128{geom::exact::magnitude64(d)} * u, p);
  return d < 0 ? -m : m;
}

std::int64_t snap_reach(Scale scale) {
  const u128 p = static_cast<u128>(at_least_one(scale.pixels));
  const u128 u = static_cast<u128>(at_least_one(scale.units));
  return std::max<std::int64_t>(48, ceil_clamped(8 * u, p));
}

std::vector<std::pair<View, View>> sides(std::span<const View> ring) {
  std::vector<std::pair<View, View>> out;
  out.reserve(ring.size());
  for (std::size_t i = 0; i < ring.size(); ++i)
    out.emplace_back(ring[i], ring[(i + 1) % ring.size()]);
  return out;
}

std::optional<std::int64_t> free_spot(std::int64_t wanted, std::int64_t width, std::int64_t wall,
                                      std::span<const Taken> taken) {
  const auto room = sub_checked64(wall, width);
  if (!room || *room < 0) return std::nullopt;
  const std::int64_t inset = *room >= 128 ? 64 : *room / 2;
  const std::int64_t last = *room - inset;

  std::vector<std::int64_t> candidates{wanted, inset, last};
  for (const auto& [from, to] : taken) {
    if (const auto before = sub_checked64(from, width)) candidates.push_back(*before);
    candidates.push_back(to);
  }

  std::optional<std::int64_t> best;
  u128 best_distance = 0;
  for (const std::int64_t x : candidates) {
    if (x < inset || x > last) continue;
    // Taken in 128 bits: a negative width can take x + width below the 64-bit range.
    const bool clear = std::none_of(taken.begin(), taken.end(), [&](const Taken& t) {
      return i128{t.first} < i128{x} + width && x < t.second;
    });
    if (!clear) continue;
    const u128 distance = magnitude_of(i128{x} - wanted);
    if (!best || distance < best_distance || (distance == best_distance && x < *best)) {
      best = x;
      best_distance = distance;
    }
  }
  return best;
}

std::optional<std::pair<View, View>> span(std::span<const View> points) {
  if (points.empty()) return std::nullopt;
  View lo = points.front(), hi = points.front();
  for (const View& p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return std::pair{lo, hi};
}

}  // namespace plan
