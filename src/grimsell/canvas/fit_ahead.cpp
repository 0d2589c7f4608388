#include "grimsell/canvas/fit_ahead.hpp"

#include "grimsell/canvas/drawing.hpp"
#include "grimsell/canvas/fit.hpp"
#include "grimsell/canvas/pieces_ahead.hpp"
#include "plan/draw/draw_walls.hpp"
#include "plan/plan.hpp"

#include <utility>

namespace grimsell {

// As the canvas's frame: the fit in points at the text size, the drawing at the camera's zoom in
// points through the walls the fit drew, and the running numbers placed on it.
FitAhead make_fit_ahead(const plan::Plan& plan, std::shared_ptr<const TextCopy> text,
                        const FitKey& key) {
  FitAhead out;
  out.key = key;
  const plan::draw::Measure measure(*text);
  auto walls = std::make_shared<plan::draw::WallsDrawn>();
  fit_to_plan(out.camera, plan, measure, key.numbers, ui::Rect{{0.0f, 0.0f}, key.canvas},
              key.legend, key.zoom, walls.get());
  const Fraction zoom = zoom_fraction(in_points(out.camera, key.zoom));
  const float drawn_per_point = key.pixels_per_point * key.zoom.factor;
  const plan::draw::Setup setup = plan::draw::Setup::screen();
  out.walls = {WallsKey{key.revision, plan::draw::wall_look(plan, zoom.first, zoom.second,
                                                            setup.thin, setup.thin_band)},
               walls};
  out.base = {BaseKey{key.revision, zoom, drawn_per_point, key.numbers},
              base_drawing(plan, key.numbers, measure, zoom, walls.get())};
  if (!key.numbers)
    out.marks = Cached<MarksKey, plan::marks::Marks>{
        MarksKey{zoom, key.revision}, plan::marks::place_marks(plan, out.base.value, measure)};
  out.text = std::move(text);
  return out;
}

bool take_fit_ahead(FitAhead&& fit, const FitKey& now, const ui::Fonts& fonts,
                    const app::theme::Look& look, const ui::Rect& canvas, Camera& camera,
                    Caches& caches) {
  if (!(fit.key == now) || !fit.text || !fit.text->of(fonts, look, now.zoom)) return false;
  // The fit sets every part of the camera but how scrolling last came.
  const bool trackpad = camera.trackpad;
  camera = fit.camera;
  camera.trackpad = trackpad;
  camera.fitted_rect = canvas;
  // The walls kept already for the look serve as well as the fit's.
  if (!caches.walls || !(caches.walls->key == fit.walls.key)) caches.walls = std::move(fit.walls);
  caches.base = std::move(fit.base);
  if (fit.marks) caches.marks = std::move(fit.marks);
  return true;
}

}  // namespace grimsell
