/*
 * Picks where the tape's chip is painted and builds the small boxes that stand for the tape in
 * that choice. tape_squares clips the tape to the view with a margin and gives boxes along what is
 * left; the caller hands them, with its other boxes, to tape_chip_spot, which scores candidate
 * spots by the area they cover. Both work from their arguments alone and keep no state between
 * calls.
 */
#include "grimsell/canvas/tape_chip.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace grimsell::measure {

namespace {

// The part [t0, t1] of the segment from (sx, sy) along (dx, dy), t in [0, 1], that lies inside
// the box; none when it misses.
std::optional<std::pair<double, double>> tape_chip_clip(double sx, double sy, double dx, double dy,
                                                        double x0, double y0, double x1,
                                                        double y1) {
  // Each edge narrows one shared range of t. A tape from x = 0 running 200 across a box from 50 to
  // 150 enters at 50/200 = 0.25 and leaves at 150/200 = 0.75.
  double t0 = 0.0, t1 = 1.0;
  const auto edge = [&](double p, double q) {
    // Running parallel to this edge, so there is no crossing to divide for: the start's side of it
    // decides for the whole tape.
    if (p == 0.0) return q >= 0.0;
    const double t = q / p;
    if (p < 0.0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    return t0 <= t1;
  };
  if (!edge(-dx, sx - x0) || !edge(dx, x1 - sx) || !edge(-dy, sy - y0) || !edge(dy, y1 - sy))
    return std::nullopt;
  return std::pair{t0, t1};
}

// Both sides must be positive before they are multiplied: boxes apart on both axes give two
// negative sides, whose product would pass for an overlap. Touching boxes share nothing.
float tape_chip_shared(const ScreenBox& a, const ScreenBox& b) {
  const float w = std::min(a.max_x, b.max_x) - std::max(a.min_x, b.min_x);
  const float h = std::min(a.max_y, b.max_y) - std::max(a.min_y, b.min_y);
  return w > 0.0f && h > 0.0f ? w * h : 0.0f;
}

}  // namespace

std::vector<ScreenBox> tape_squares(const ui::Rect& view, ui::Vec s, ui::Vec d) {
  std::vector<ScreenBox> squares;
  const double sx = s.x, sy = s.y, dx = d.x, dy = d.y;
  if (!std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(dx) || !std::isfinite(dy))
    return squares;
  const double x0 = double{view.min.x} - 12.0, y0 = double{view.min.y} - 12.0;
  const double x1 = double{view.min.x} + view.size.x + 12.0;
  const double y1 = double{view.min.y} + view.size.y + 12.0;
  const double len = std::hypot(dx, dy);
  // Rounded up, so the gap is at most 8: a tape 100 long gets 13 steps of about 7.7. The floor of
  // 1 keeps the division by n valid for a tape of no length.
  const double n = std::max(1.0, std::ceil(len / 8.0));
  if (!std::isfinite(n)) return squares;
  const auto clipped = tape_chip_clip(sx, sy, dx, dy, x0, y0, x1, y1);
  if (!clipped) return squares;
  // One index either side of the clipped run, so rounding at its ends loses no square; each is
  // checked against the box itself below. The run is at most the box's diagonal long, so the
  // count stays small however large `n` is.
  const double first = std::max(0.0, std::ceil(clipped->first * n) - 1.0);
  const double last = std::min(n, std::floor(clipped->second * n) + 1.0);
  if (!(first <= last)) return squares;
  const double span = last - first;
  const std::int64_t count =
      span < 1e6 ? static_cast<std::int64_t>(span) + 1 : std::int64_t{1000000};
  // A whole-number counter ends the loop even where n is so large that adding 1 to a double no
  // longer changes it.
  for (std::int64_t k = 0; k < count; ++k) {
    const double t = (first + static_cast<double>(k)) / n;
    const float cx = static_cast<float>(sx + dx * t);
    const float cy = static_cast<float>(sy + dy * t);
    if (!std::isfinite(cx) || !std::isfinite(cy)) continue;
    if (cx < x0 || cx > x1 || cy < y0 || cy > y1) continue;
    squares.push_back({cx - 4.0f, cy - 4.0f, cx + 4.0f, cy + 4.0f});
  }
  return squares;
}

ui::Vec tape_chip_spot(const ui::Rect& view, std::span<const ScreenBox> boxes, ui::Vec anchor,
                       ui::Vec size, ui::Zoom zoom) {
  const auto px = [zoom](float points) { return zoom.px(points); };
  const float w = size.x, h = size.y;
  const float left = view.min.x + px(4.0f), top = view.min.y + px(4.0f);
  const float right = view.min.x + view.size.x - px(4.0f);
  const float bottom = view.min.y + view.size.y - px(4.0f);
  std::optional<ui::Vec> best;
  float least = 0.0f;
  for (int k = 0; k < 24; ++k) {
    const float d = px(14.0f + 8.0f * static_cast<float>(k));
    const ui::Vec ring[] = {
        {anchor.x + d, anchor.y + d},        {anchor.x - d - w, anchor.y + d},
        {anchor.x + d, anchor.y - d - h},    {anchor.x - d - w, anchor.y - d - h},
        {anchor.x + d, anchor.y - h / 2.0f}, {anchor.x - d - w, anchor.y - h / 2.0f},
        {anchor.x - w / 2.0f, anchor.y + d}, {anchor.x - w / 2.0f, anchor.y - d - h},
    };
    for (const ui::Vec& at : ring) {
      // Written as a negated test so a spot with a NaN coordinate is passed over too.
      if (!(at.x >= left && at.y >= top && at.x + w <= right && at.y + h <= bottom)) continue;
      const float g = px(6.0f);
      const ScreenBox grown{at.x - g, at.y - g, at.x + w + g, at.y + h + g};
      float covered = 0.0f;
      for (const ScreenBox& b : boxes) covered += tape_chip_shared(grown, b);
      if (covered == 0.0f) return at;
      if (!best || covered < least) {
        best = at;
        least = covered;
      }
    }
  }
  if (best) return *best;
  return chip_spot(view, boxes, anchor, w, h, zoom);
}

}  // namespace grimsell::measure
