// The plan view's fit made on a worker: the camera `fit_to_plan` gives for the canvas, and the
// plan drawn at its zoom with its running numbers placed, as the canvas's caches keep them. On a
// large plan the fit alone draws the plan two or three times, more than a frame, so the window
// asks for it when the camera must fit (a job opening, the canvas resized while the view sits
// on its fit, Fit plan) and takes it in a later frame, which then draws nothing it didn't have
// to. A fit is taken only when the plan, the numbers shown, the canvas's size, the legend's
// room, the text size, the display and the fonts are all those it was made for; else it is left.
#pragma once

#include "grimsell/canvas/caches.hpp"
#include "grimsell/canvas/camera.hpp"
#include "grimsell/ui/ui.hpp"
#include "plan/draw/draw_items.hpp"
#include "plan/marks/place_marks.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace app::theme {
struct Look;
}
namespace plan {
struct Plan;
}
namespace grimsell::ui {
struct Fonts;
}

namespace grimsell {

class TextCopy;

// What a fit is made for.
struct FitKey {
  std::uint64_t revision = 0;  // the editor's plan revision
  bool numbers = false;        // wall lengths shown rather than running numbers
  ui::Vec canvas;              // the canvas's size, pixels
  float legend = 0.0f;         // the room kept for the legend at the canvas's foot
  ui::Zoom zoom;               // the text size's
  float pixels_per_point = 1.0f;
  friend bool operator==(const FitKey&, const FitKey&) = default;
};

struct FitAhead {
  FitKey key;
  std::shared_ptr<const TextCopy> text;  // what it measured its texts with
  Camera camera;                         // fitted to a canvas of the key's size at (0, 0)
  Cached<BaseKey, plan::draw::Drawing> base;
  std::optional<Cached<MarksKey, plan::marks::Marks>> marks;  // with running numbers
  Cached<WallsKey, std::shared_ptr<plan::draw::WallsDrawn>> walls;
};

// Makes the fit on any thread, from the plan it is given: the same steps the canvas takes on a
// frame that fits.
FitAhead make_fit_ahead(const plan::Plan& plan, std::shared_ptr<const TextCopy> text,
                        const FitKey& key);

// Takes the fit into the frame when it was made for `now` and measures as `fonts` and `look` do:
// the camera fitted to `canvas` (how scrolling last came kept), and the drawing, the numbers and
// the walls into the canvas's caches. False, and nothing changed, when it wasn't.
bool take_fit_ahead(FitAhead&& fit, const FitKey& now, const ui::Fonts& fonts,
                    const app::theme::Look& look, const ui::Rect& canvas, Camera& camera,
                    Caches& caches);

}  // namespace grimsell
