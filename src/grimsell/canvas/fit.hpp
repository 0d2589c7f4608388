// Fitting the plan to the canvas: the zoom that shows the whole plan with its labels and the
// opening symbols that stick out of its rooms, and the camera set to it. A fit draws the plan up
// to three times and the camera fits up to four times, so it runs only when a fit is needed: on
// the first frame, while the canvas is resized before the user pans or zooms, and when asked.
#pragma once

#include "grimsell/canvas/camera.hpp"
#include "plan/draw/draw_items.hpp"
#include "plan/view.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <utility>

namespace app::grid {
struct Box;
}
namespace plan {
struct Plan;
}
namespace plan::draw {
class WallsDrawn;
}
namespace plan::marks {
struct Marks;
}

namespace grimsell {

struct PlanFit {
  Fraction fraction;                      // screen points per sixteenths
  std::pair<plan::View, plan::View> box;  // the plan box fitted (least, greatest corner)
  friend bool operator==(const PlanFit&, const PlanFit&) = default;
};

// One fit of the plan and the extra boxes into `width` by `height` points. `numbers`: the plan
// shows wall lengths (or seams) rather than its running numbers, which then take no room.
// `walls`: the walls drawn so far, kept for the next fit (the same fit with or without).
PlanFit fit_plan(const plan::Plan& plan, plan::draw::Measure measure, std::int64_t width,
                 std::int64_t height, std::span<const app::grid::Box> extra, bool numbers,
                 plan::draw::WallsDrawn* walls = nullptr);

// The box (least, greatest corner) over the placed running numbers and "0"s that the canvas
// draws, which a fit makes room for; none when it draws none. A crowded one stands at the
// placer's fallback spot and isn't drawn, so it takes no room.
std::optional<std::pair<plan::View, plan::View>> drawn_marks_box(const plan::marks::Marks& marks);

// Whether a fit with the symbols stands: its zoom is at least 15/16 of the last fit's, compared
// exactly. Both fractions have positive parts, as fits give them.
bool fit_stands(Fraction fresh, Fraction last);

// Whether the camera fits the plan this frame: it was never fitted, or it still sits on its fit
// and the canvas changed size since.
bool needs_fit(const Camera& camera, const ui::Rect& canvas);

// Fits the camera to the plan on the canvas, `legend` points at its foot kept for the legend:
// fits again with the opening symbols until a fit keeps 15/16 of the last one's zoom (at most
// four fits), and centres the box it fitted; the labels and symbols never take the rooms below
// three quarters of their own fit, which is then centred. The canvas and the legend's room are
// screen pixels; the fit is made in points at the text size's `zoom` (as `measure` measures), so
// its margins and the labels it makes room for grow with the words. `walls`, when given, keeps
// the walls the fits drew for a drawing after them (the same fit with or without).
void fit_to_plan(Camera& camera, const plan::Plan& plan, plan::draw::Measure measure, bool numbers,
                 const ui::Rect& canvas, float legend, ui::Zoom zoom = {},
                 plan::draw::WallsDrawn* walls = nullptr);

}  // namespace grimsell
