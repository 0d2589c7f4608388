/*
 * Turns a floor's hatch number into line segments clipped to a polygon and draws them. Each
 * family's parallel lines are cut against the polygon's edges, then against the label boxes, and
 * only then are dashed spans trimmed, so a part broken by a label also begins and ends on a dash.
 * Throughout, a point is held as s along the line and c across it, which holds only while (dx, dy)
 * has unit length.
 */
#include "report/floor_pattern.hpp"

#include <algorithm>
#include <cmath>
#include <compare>

#include "geom/exact.hpp"
#include "report/ctx.hpp"
#include "report/primitives.hpp"

namespace report::draw {

namespace {

constexpr float root_half = 0.70710677f;

// The stretch of the line within one box along s, or none.
std::optional<std::pair<float, float>> stretch(const Bx& box, const Family& f, float c) {
  float lo = -INFINITY;
  float hi = INFINITY;
  // A point of the line is s * (dx, dy) + c * (-dy, dx).
  const auto limit = [&](float d, float offset, float from, float to) {
    // The line runs parallel to this pair of sides, so dividing by d is no use: it lies between
    // them over its whole length or misses the box.
    if (std::fabs(d) < 1e-6f) {
      if (!(offset >= from && offset <= to)) return false;
      return true;
    }
    float a = (from - offset) / d;
    float b = (to - offset) / d;
    // A negative d, as dy is in hatch 2, gives the two ends in reverse.
    if (a > b) std::swap(a, b);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
    return true;
  };
  if (!limit(f.dx, -c * f.dy, box.x, box.x + box.w)) return std::nullopt;
  if (!limit(f.dy, c * f.dx, box.y, box.y + box.h)) return std::nullopt;
  if (!(lo <= hi)) return std::nullopt;
  return std::pair{lo, hi};
}

}  // namespace

std::vector<Family> families_of(std::uint8_t hatch) {
  switch (hatch) {
  case 0: return {{true, 1.0f, 4.0f, 1.0f, 0.0f, 5.0f, 1.0f}};
  case 1: return {{false, 0.0f, 0.0f, root_half, root_half, 6.0f, 0.5f}};
  case 2: return {{false, 0.0f, 0.0f, root_half, -root_half, 6.0f, 0.5f}};
  case 3:
    return {{false, 0.0f, 0.0f, root_half, root_half, 8.0f, 0.5f},
            {false, 0.0f, 0.0f, root_half, -root_half, 8.0f, 0.5f}};
  default: return {};
  }
}

std::vector<std::pair<float, float>> pattern_runs(std::vector<std::pair<float, float>> spans,
                                                  std::span<const Bx> boxes, const Family& family,
                                                  float c) {
  for (const Bx& box : boxes) {
    const auto cut = stretch(box, family, c);
    if (!cut) continue;
    std::vector<std::pair<float, float>> kept;
    for (const auto& [s, e] : spans) {
      // A cut of 8 to 12 leaves 0 to 8 and 12 to 20 of a span 0 to 20; a span clear of the cut is
      // kept whole by one of the two tests.
      const float before = std::min(e, cut->first);
      const float after = std::max(s, cut->second);
      if (before > s) kept.emplace_back(s, before);
      if (e > after) kept.emplace_back(after, e);
    }
    spans = std::move(kept);
  }
  std::erase_if(spans, [](const auto& p) { return !(p.second > p.first); });
  return spans;
}

std::vector<std::pair<V, V>> pattern_segments(std::span<const V> polygon, const Family& f,
                                              std::span<const Bx> boxes) {
  std::vector<std::pair<V, V>> out;
  if (polygon.size() < 3) return out;
  // The across coordinate c of a point, so a line's c can be compared with it directly.
  const auto q = [&f](V p) { return f.dx * p.y - f.dy * p.x; };
  float qmin = INFINITY;
  float qmax = -INFINITY;
  for (const V& p : polygon) {
    qmin = std::min(qmin, q(p));
    qmax = std::max(qmax, q(p));
  }
  const std::int64_t first = geom::exact::ceil_i64(qmin / f.h);
  const std::int64_t last = geom::exact::floor_i64(qmax / f.h);
  const float period = f.on + f.off;
  std::vector<float> at;
  for (std::int64_t j = first; j <= last; ++j) {
    const float c = static_cast<float>(j) * f.h;
    at.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const V p = polygon[i];
      const V n = polygon[(i + 1) % polygon.size()];
      const float a = q(p) - c;
      const float b = q(n) - c;
      // A corner exactly on the line counts as below it, so a closed outline gives an even number
      // of crossings and they pair up into inside spans. The differing signs also keep a - b from
      // being zero.
      if ((a > 0.0f) == (b > 0.0f)) continue;
      const float t = a / (a - b);
      const float x = p.x + t * (n.x - p.x);
      const float y = p.y + t * (n.y - p.y);
      at.push_back(x * f.dx + y * f.dy);
    }
    std::sort(at.begin(), at.end(), [](float l, float r) { return std::strong_order(l, r) < 0; });
    std::vector<std::pair<float, float>> spans;
    for (std::size_t k = 0; k + 1 < at.size(); k += 2) spans.emplace_back(at[k], at[k + 1]);
    // Odd j is tested as not even because j % 2 is -1 for negative odd rows.
    const float phase = j % 2 == 0 ? 0.0f : period / 2.0f;
    for (auto [s, e] : pattern_runs(std::move(spans), boxes, f, c)) {
      if (f.dashed) {
        // Dashes are counted from s = 0, not from the span's start, so they line up across a
        // label. With period 5 and phase 2.5, a span 0 to 20 becomes 2.5 to 18.5.
        const float s2 = std::ceil((s - phase) / period) * period + phase;
        if (e - s2 < f.on) continue;
        const float e2 = std::floor((e - s2 - f.on) / period) * period + s2 + f.on;
        if (!(e2 > s2)) continue;
        s = s2;
        e = e2;
      }
      const V across{-c * f.dy, c * f.dx};
      out.emplace_back(V{s * f.dx + across.x, s * f.dy + across.y},
                       V{e * f.dx + across.x, e * f.dy + across.y});
    }
  }
  return out;
}

void Ctx::floor_pattern(pdf::Surface& surface, std::span<const V> polygon, const Floor& floor,
                        std::span<const Bx> label_boxes) {
  for (const Family& f : families_of(floor.hatch)) {
    const Brush brush{f.dashed ? std::optional(std::pair{f.on, f.off}) : std::nullopt, f.width,
                      floor.line};
    for (const auto& [a, b] : pattern_segments(polygon, f, label_boxes)) {
      const V ends[2] = {a, b};
      line(surface, ends, brush);
    }
  }
}

}  // namespace report::draw
