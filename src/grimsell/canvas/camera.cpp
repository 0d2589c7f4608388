/*
 * Converts between screen and plan points and turns a frame's scrolls and drags into changes of
 * the camera's offset and scale. `steering_of` sums the input without touching the camera, and
 * `steer` then applies the sum, pan first and zoom second. Where the camera holds a fit,
 * `zoom_fraction` gives that exact fraction instead of the float scale, so code that changes the
 * scale must also drop the fit or the two disagree.
 */
#include "grimsell/canvas/camera.hpp"

#include "app/grid.hpp"
#include "geom/exact.hpp"
#include "plan/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace grimsell {

namespace {

// The floor keeps a zero scale from dividing by zero. A NaN scale passes through `std::max` as NaN
// and is left to the rounding.
float divisor(const Camera& camera) { return std::max(camera.scale, least_scale); }

// A length of `points` screen points in sixteenths at the camera's scale, rounded half away
// from zero, never below `least`.
std::int64_t points_to_plan(const Camera& camera, float points, std::int64_t least) {
  return std::max(geom::exact::round_i64(points / divisor(camera)), least);
}

}  // namespace

plan::View plan_from_screen(const Camera& camera, ui::Vec canvas_min, ui::Vec screen) {
  const float s = divisor(camera);
  const float x = (screen.x - canvas_min.x - camera.offset.x) / s;
  const float y = (screen.y - canvas_min.y - camera.offset.y) / s;
  return {geom::exact::round_i64(x), geom::exact::round_i64(y)};
}

ui::Vec screen_from_plan(const Camera& camera, ui::Vec canvas_min, plan::View at) {
  return {canvas_min.x + camera.offset.x + camera.scale * static_cast<float>(at.x),
          canvas_min.y + camera.offset.y + camera.scale * static_cast<float>(at.y)};
}

Fraction zoom_fraction(const Camera& camera) {
  if (camera.fit) return *camera.fit;
  // At scale 0.5 this gives 32768/65536, left unreduced. The floor of 1 keeps the numerator
  // positive at tiny or zero scales.
  const std::int64_t n = geom::exact::round_i64(camera.scale * 65536.0f);
  return {n < 2 ? 1 : n, 65536};
}

namespace {

// The fraction times the zoom (`up`) or over it, the zoom taken in thousandths so that the text
// sizes' zooms scale it exactly.
Fraction camera_zoomed(Fraction f, ui::Zoom zoom, bool up) {
  const float z = zoom.factor;
  if (!std::isfinite(z) || !(z > 0.0f) || z == 1.0f) return f;
  // For a zoom of 1.25, 1250 and 1000 share 250, so `up` multiplies the fraction by 5/4 and the
  // other way by 4/5.
  const std::int64_t per_mille = std::max<std::int64_t>(geom::exact::round_i64(z * 1000.0f), 1);
  const std::int64_t common = std::gcd(per_mille, std::int64_t{1000});
  const std::int64_t times = (up ? per_mille : 1000) / common;
  const std::int64_t over = (up ? 1000 : per_mille) / common;
  return {geom::exact::sat_mul(f.first, times), geom::exact::sat_mul(f.second, over)};
}

}  // namespace

Fraction fraction_in_points(Fraction pixels, ui::Zoom zoom) {
  return camera_zoomed(pixels, zoom, false);
}
Fraction fraction_in_pixels(Fraction points, ui::Zoom zoom) {
  return camera_zoomed(points, zoom, true);
}

Camera in_points(const Camera& camera, ui::Zoom zoom) {
  const float z = zoom.factor;
  if (!std::isfinite(z) || !(z > 0.0f) || z == 1.0f) return camera;
  Camera points = camera;
  points.scale = camera.scale / z;
  if (camera.fit) points.fit = fraction_in_points(*camera.fit, zoom);
  return points;
}

Reach reach_of(const Camera& camera, bool alt) {
  const auto [num, den] = zoom_fraction(camera);
  Reach reach;
  reach.snap = alt ? 0 : plan::snap_reach(plan::Scale{num, den});
  reach.corner = points_to_plan(camera, 9.0f, 1);
  reach.edge = points_to_plan(camera, 8.0f, 1);
  // At scale 0.5, 12 points are 24 sixteenths, so the floor of 96 holds; it gives way only below
  // scale 0.125.
  reach.wall = points_to_plan(camera, 12.0f, 96);
  return reach;
}

void follow_text_size(Camera& camera, float ratio) {
  if (!std::isfinite(ratio) || !(ratio > 0.0f) || ratio == 1.0f) return;
  camera.offset = {camera.offset.x * ratio, camera.offset.y * ratio};
  camera.scale *= ratio;
  camera.fit.reset();
}

void keep_near(Camera& camera, ui::Vec canvas_size, const app::grid::Box& extent) {
  const float s = camera.scale;
  if (!(s > 0.0f) || !std::isfinite(s)) return;
  const auto magnitude = [](std::int64_t v) { return std::fabs(static_cast<float>(v)); };
  // One bound serves both axes: the extent's farthest coordinate from the origin, plus 40,000 feet
  // at 192 sixteenths each.
  const float r = std::max({magnitude(extent.least_x), magnitude(extent.least_y),
                            magnitude(extent.greatest_x), magnitude(extent.greatest_y), 0.0f}) +
                  7680000.0f;
  const ui::Vec half{canvas_size.x / 2.0f, canvas_size.y / 2.0f};
  const auto clamp = [r](float v) { return std::isnan(v) ? 0.0f : std::clamp(v, -r, r); };
  const float cx = (half.x - camera.offset.x) / s;
  const float cy = (half.y - camera.offset.y) / s;
  const float kx = clamp(cx), ky = clamp(cy);
  // A NaN centre compares unequal to its 0 too, so it is mended like one past the bound.
  if (kx == cx && ky == cy) return;
  camera.offset = {half.x - kx * s, half.y - ky * s};
}

Steering steering_of(std::span<const ui::Scroll> scrolls, bool hovered,
                     std::optional<ui::Vec> pointer, ui::Vec canvas_min,
                     std::optional<ui::Vec> pan) {
  Steering s;
  s.pan = pan;
  s.hovered = hovered;
  s.pointer = pointer;
  s.canvas_min = canvas_min;
  for (const ui::Scroll& scroll : scrolls) {
    if (scroll.mods.ctrl) {
      s.zoom *= std::exp(scroll.delta.y / 200.0f);
      if (!scroll.pixels) s.wheeled = true;
      continue;
    }
    // Trackpad scrolling is counted here too, but `steer` ignores this sum once `pan_scrolled` is
    // set.
    s.scroll_y += scroll.delta.y;
    if (scroll.pixels) {
      s.pan_scroll.x += scroll.delta.x;
      s.pan_scroll.y += scroll.delta.y;
      s.pan_scrolled = true;
    } else {
      s.wheeled = true;
    }
  }
  return s;
}

void steer(Camera& camera, const Steering& input) {
  if (input.pan) {
    camera.offset.x += input.pan->x;
    camera.offset.y += input.pan->y;
    // The scale is unchanged, so the fit's exact fraction stays; only the rectangle goes.
    camera.fitted_rect.reset();
    camera.moved = true;
  }
  // A held pan has already been applied, so a drag goes on when the pointer leaves the canvas;
  // scrolling and zooming don't.
  if (!input.hovered || !input.pointer) return;
  if (input.pan_scrolled)
    camera.trackpad = true;
  else if (input.wheeled)
    camera.trackpad = false;
  if (input.pan_scroll.x != 0.0f || input.pan_scroll.y != 0.0f) {
    camera.offset.x += input.pan_scroll.x;
    camera.offset.y += input.pan_scroll.y;
    camera.fitted_rect.reset();
    camera.moved = true;
  }
  const float z = (camera.trackpad ? 1.0f : std::exp(input.scroll_y / 200.0f)) * input.zoom;
  const float s = camera.scale;
  const float wanted = s * z;
  // std::clamp wants its bounds in order, which a NaN scale doesn't give.
  const float low = std::min(zoom_out_limit * input.text_zoom, s),
              high = std::max(zoom_in_limit * input.text_zoom, s);
  const float fresh = wanted < low ? low : (wanted > high ? high : wanted);
  const float f = s == 0.0f ? z : fresh / s;
  // Without a real change, as at a bound, this returns before the fit is dropped. A NaN ratio
  // fails the comparison and returns too.
  if (!std::isfinite(fresh) || !(std::fabs(f - 1.0f) > 1.1920929e-7f)) return;
  const ui::Vec p{input.pointer->x - input.canvas_min.x, input.pointer->y - input.canvas_min.y};
  // With the pointer at 100, the offset at 20 and f = 2, the new offset is 100 - 2 × 80 = -60: the
  // point 80 from the origin is now 160 from it, still under the pointer.
  camera.offset = {p.x - f * (p.x - camera.offset.x), p.y - f * (p.y - camera.offset.y)};
  camera.scale = fresh;
  camera.fitted_rect.reset();
  camera.fit.reset();
  camera.moved = true;
}

}  // namespace grimsell
