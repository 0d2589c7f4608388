// The plan's view on the canvas: where the plan origin sits on the screen and how many screen
// points a sixteenth of an inch takes, the fit that set them, and the steps that change them
// (fitting, keeping the view near the plan, panning and zooming). The job window keeps one camera
// for the plan and the measure-sheet photo pane one for its photo; the canvas changes it in place.
//
// Screen points are floats, y downward; plan points are sixteenths of an inch, y downward.
// screen = canvas corner + offset + scale × plan. The sums are single precision on purpose: the
// folder is built without contracted multiply-adds so the same inputs give the same points.
#pragma once

#include "grimsell/ui/pointer.hpp"
#include "grimsell/ui/window.hpp"
#include "plan/view.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <utility>

namespace app::grid {
struct Box;
}

namespace grimsell {

// An exact zoom: numerator screen points per denominator sixteenths.
using Fraction = std::pair<std::int64_t, std::int64_t>;

struct Camera {
  std::optional<Fraction> fit;          // the last fit's fraction; none once the user zooms
  ui::Vec offset;                       // canvas corner to the plan origin, in points
  std::optional<ui::Rect> fitted_rect;  // the canvas when the last fit was made; none once moved
  float scale = 0.0f;                   // screen points per sixteenth of an inch
  bool fitted = false;                  // a fit has been made (clear it to fit again)
  bool moved = false;                   // panned or zoomed since the last fit
  bool trackpad = false;                // scrolling last came from a trackpad, so it pans
  friend bool operator==(const Camera&, const Camera&) = default;
};

// The least scale any division by the scale uses, 2^-23.
inline constexpr float least_scale = 1.0f / 8388608.0f;
// The zoom's bounds: the wheel never takes the scale out of them, but a fit may.
inline constexpr float zoom_out_limit = 1.0f / 2048.0f;
inline constexpr float zoom_in_limit = 64.0f;

// The plan point under a screen point: each coordinate rounded half away from zero, a NaN
// giving 0 and a value past the 64-bit range saturating.
plan::View plan_from_screen(const Camera& camera, ui::Vec canvas_min, ui::Vec screen);
// The screen point of a plan point.
ui::Vec screen_from_plan(const Camera& camera, ui::Vec canvas_min, plan::View at);

// The exact zoom the plan's drawing, marks and snapping use: the fit's fraction, else the scale
// in 65536ths (below 2 counting as 1).
Fraction zoom_fraction(const Camera& camera);

// The camera as the plan's sizes in points see it at the text size's zoom: its scale in points
// per sixteenth (the screen's pixels over the zoom) and its fit's fraction likewise, so that a
// grip, a gap or a reach given in points grows with the words. The view is unchanged.
Camera in_points(const Camera& camera, ui::Zoom zoom);
// A screen point in points at the text size's zoom, as the pointer's thresholds take it.
inline ui::Vec in_points(ui::Vec pixels, ui::Zoom zoom) {
  return {zoom.pt(pixels.x), zoom.pt(pixels.y)};
}
// A zoom fraction of screen pixels in points at the text size's zoom, and back.
Fraction fraction_in_points(Fraction pixels, ui::Zoom zoom);
Fraction fraction_in_pixels(Fraction points, ui::Zoom zoom);

// Lengths the pointer's reach takes on the plan at the frame's scale, in sixteenths.
struct Reach {
  std::int64_t snap = 0;    // how far a drag snaps; 0 while Alt is held, which frees every drag
  std::int64_t corner = 1;  // 9 points: a corner grabbed
  std::int64_t edge = 1;    // 8 points: an edge grabbed
  std::int64_t wall = 96;   // 12 points, at least 6 inches: the wall a new opening goes on
  friend bool operator==(const Reach&, const Reach&) = default;
};
Reach reach_of(const Camera& camera, bool alt);

// The text size changed by `ratio` (the new size's zoom over the old one's). The view is kept in
// screen pixels while the plan's scale is held in points, so on the screen the plan grows with
// the words: the scale and the offset from the canvas corner both take the ratio. The fit's
// exact fraction was for the old size and goes.
void follow_text_size(Camera& camera, float ratio);

// Holds the plan point at the canvas centre within 40,000 feet of the plan's extent, so a pan
// can't lose the plan past the reach of single precision. Runs only with a positive finite scale.
void keep_near(Camera& camera, ui::Vec canvas_size, const app::grid::Box& extent);

// One frame's pointer input as the camera takes it, read from the toolkit by the canvas.
struct Steering {
  std::optional<ui::Vec> pan;      // the pointer's movement while a pan drag is held
  bool hovered = false;            // the pointer is over the canvas
  std::optional<ui::Vec> pointer;  // where it is, when known
  ui::Vec canvas_min;
  ui::Vec pan_scroll;         // trackpad scrolling of the frame, summed (not with Ctrl)
  bool pan_scrolled = false;  // there was trackpad scrolling
  bool wheeled = false;       // there was a wheel step
  float scroll_y = 0.0f;      // the frame's vertical scroll, in points
  float zoom = 1.0f;          // the frame's zoom factor (Ctrl with the wheel)
  float text_zoom = 1.0f;     // pixels per point at the text size: the zoom's bounds are in points
};

// The frame's input for `steer` from its scrolls: a trackpad's scrolling without Ctrl pans; any
// scrolling with Ctrl zooms by exp(points / 200) (the zoom factor), and the rest is the frame's
// vertical scroll, which zooms the same way unless scrolling last came from a trackpad.
Steering steering_of(std::span<const ui::Scroll> scrolls, bool hovered,
                     std::optional<ui::Vec> pointer, ui::Vec canvas_min,
                     std::optional<ui::Vec> pan);

// Applies a frame's pan and zoom: a pan drag or trackpad scrolling moves the plan; the wheel
// (exp(scroll / 200)) and the zoom factor scale it about the pointer, which keeps the plan point
// under the pointer in place. Either takes the view off its fit.
void steer(Camera& camera, const Steering& input);

}  // namespace grimsell
