/*
 * Draws page primitives on a PDF surface and mirrors each successful drawing in the thread's
 * `TRACK`. Lines and polygons share one path builder, and a path it refuses ends the call before
 * `TRACK` is touched. Otherwise the inked box is widened and an operation recorded along with the
 * surface call. Clips also keep a stack of outcomes, so `clip` and `unclip` must be called in
 * pairs, innermost first.
 */
#include "report/primitives.hpp"

#include <cmath>
#include <utility>

#include "report/picture.hpp"

namespace report::draw {

namespace {

pdf::Point pt(V v) { return {v.x, v.y}; }

// The least and greatest x and y of the points that are numbers; none when no point counts.
std::optional<Span> primitives_bounds_of(std::span<const V> points) {
  // Stays empty until a countable point seeds it; starting from a zero box would stretch the
  // bounds to the page origin.
  std::optional<Span> b;
  for (V p : points) {
    if (std::isnan(p.x) || std::isnan(p.y)) continue;
    if (!b) {
      b = Span{p.x, p.y, p.x, p.y};
      continue;
    }
    b->x0 = std::fmin(b->x0, p.x);
    b->y0 = std::fmin(b->y0, p.y);
    b->x1 = std::fmax(b->x1, p.x);
    b->y1 = std::fmax(b->y1, p.y);
  }
  return b;
}

}  // namespace

pdf::Stroke stroke_of(const Brush& brush) {
  pdf::Stroke s;
  s.paint = pdf::Paint::of(brush.colour);
  s.width = brush.width;
  if (brush.dash) s.dash = std::array<float, 2>{brush.dash->first, brush.dash->second};
  return s;
}

std::optional<pdf::Path> polyline(std::span<const V> points, bool closed) {
  if (points.empty()) return std::nullopt;
  pdf::Path path;
  path.move_to(pt(points[0]));
  // A single point skips this loop and leaves a path with only its move; whether that counts is
  // left to `accepted`.
  for (std::size_t i = 1; i < points.size(); ++i) path.line_to(pt(points[i]));
  if (closed) path.close();
  if (!path.accepted()) return std::nullopt;
  return path;
}

void line(pdf::Surface& surface, std::span<const V> points, const Brush& brush) {
  std::optional<pdf::Path> path = polyline(points, false);
  if (!path) return;
  // The half width is added on both axes whatever the line's direction, so the box also reaches
  // past the ends of a butt-capped line.
  if (std::optional<Span> b = primitives_bounds_of(points)) {
    const float half = brush.width / 2.0f;
    track(b->x0 - half, b->y0 - half, b->x1 + half, b->y1 + half);
  }
  std::vector<WholeV> whole;
  whole.reserve(points.size());
  for (V p : points) whole.push_back({round_px(p.x), round_px(p.y)});
  TRACK.lines.push_back(std::move(whole));
  record(Op::Line{{points.begin(), points.end()}, brush.dash, brush.width, false, brush.colour});
  surface.stroke(*path, stroke_of(brush));
}

void fill_poly(pdf::Surface& surface, std::span<const V> points, Rgb colour) {
  std::optional<pdf::Path> path = polyline(points, true);
  if (!path) return;
  if (std::optional<Span> b = primitives_bounds_of(points)) track(b->x0, b->y0, b->x1, b->y1);
  record(Op::Fill{{points.begin(), points.end()}, colour});
  surface.fill(*path, pdf::Paint::of(colour));
}

float rounded_radius(Bx box, float radius) {
  float r = radius;
  // Comparisons with a half side that is not a number are false, so it doesn't limit r.
  if (r > box.w / 2.0f) r = box.w / 2.0f;
  if (r > box.h / 2.0f) r = box.h / 2.0f;
  // This limit comes last so that it also catches a negative side: width -4 first brings r down to
  // -2, then r becomes 0.
  if (r < 0.0f) r = 0.0f;
  return r;
}

std::optional<pdf::Path> rounded(Bx box, float radius) {
  const float r = rounded_radius(box, radius);
  // Control-point distance at which a cubic curve closely follows a quarter circle. With r = 10, k
  // is about 5.52, so the top right corner of a 100 by 20 box at the origin runs from (90,0)
  // through (95.52,0) and (100,4.48) to (100,10).
  const float k = 0.5522848f * r;
  const float x = box.x, y = box.y, X = box.x + box.w, Y = box.y + box.h;
  pdf::Path p;
  p.move_to({x + r, y});
  p.line_to({X - r, y});
  p.curve_to({X - r + k, y}, {X, y + r - k}, {X, y + r});
  p.line_to({X, Y - r});
  p.curve_to({X, Y - r + k}, {X - r + k, Y}, {X - r, Y});
  p.line_to({x + r, Y});
  p.curve_to({x + r - k, Y}, {x, Y - r + k}, {x, Y - r});
  p.line_to({x, y + r});
  p.curve_to({x, y + r - k}, {x + r - k, y}, {x + r, y});
  p.close();
  if (!p.accepted()) return std::nullopt;
  return p;
}

std::expected<void, std::string> picture(pdf::Surface& surface,
                                         const std::shared_ptr<const Picture>& pic, Bx box) {
  std::expected<pdf::Image, pdf::Fault> image = surface.image(*pic);
  if (!image) {
    return std::unexpected("The PDF couldn't be made: the measure sheet's picture failed.");
  }
  // Checked before the transform is pushed, so no early return can leave the surface with an
  // unpopped transform.
  std::optional<pdf::Size> size = pdf::Size::make(box.w, box.h);
  if (!size) return std::unexpected("page size won't do");
  surface.push_transform(pdf::Transform::translate(box.x, box.y));
  surface.draw_image(*image, *size);
  surface.pop_transform();
  track(box.x, box.y, box.x + box.w, box.y + box.h);
  record(Op::Picture{pic, box.x, box.y, box.w, box.h});
  return {};
}

void clip(pdf::Surface& surface, Bx box) {
  std::optional<pdf::Rect> r = pdf::Rect::make(box.x, box.y, box.w, box.h);
  // Refused boxes are noted too, because `unclip` takes no box and can learn only from this stack
  // whether its clip was pushed.
  TRACK.clip_taken.push_back(r.has_value());
  if (!r) return;
  surface.push_clip(*r);
  TRACK.clips.push_back(box);
  record(Op::Clip{box});
}

void unclip(pdf::Surface& surface) {
  Track& t = TRACK;
  // An unclip without a clip on this page pops the surface as asked; the writer reports the
  // unbalanced pop as its own fault.
  const bool taken = t.clip_taken.empty() || t.clip_taken.back();
  // The entry goes even when the clip was refused; otherwise the enclosing clip's `unclip` would
  // read the wrong outcome.
  if (!t.clip_taken.empty()) t.clip_taken.pop_back();
  if (!taken) return;
  surface.pop_clip();
  if (!t.clips.empty()) t.clips.pop_back();
  record(Op::Unclip{});
}

}  // namespace report::draw
