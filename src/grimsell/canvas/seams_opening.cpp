#include "grimsell/canvas/seams_opening.hpp"

#include "grimsell/canvas/drawing.hpp"
#include "grimsell/canvas/fit.hpp"
#include "grimsell/canvas/pieces_ahead.hpp"
#include "plan/draw/draw_openings.hpp"
#include "plan/draw/draw_walls.hpp"
#include "plan/plan.hpp"
#include "report/piece_marks.hpp"

#include <utility>

namespace grimsell {

// The same steps the canvas takes on the Seams view's first frame: the fit, the camera in points,
// its zoom, the drawing through a cache of its own, and the labels clear of the drawing's
// opening symbols.
SeamsOpening make_opening(const plan::Plan& plan, const layout::Layout* layout,
                          std::shared_ptr<const TextCopy> text, const OpeningKey& key) {
  SeamsOpening out;
  out.key = key;
  const plan::draw::Measure measure(*text);
  fit_to_plan(out.camera, plan, measure, true, ui::Rect{{0.0f, 0.0f}, key.canvas}, key.legend,
              key.zoom);
  const Fraction zoom = zoom_fraction(in_points(out.camera, key.zoom));
  const float drawn_per_point = key.pixels_per_point * key.zoom.factor;
  plan::draw::WallsDrawn walls;
  out.base = {BaseKey{key.revision, zoom, drawn_per_point, true},
              base_drawing(plan, true, measure, zoom, &walls)};
  if (layout) {
    PiecesAhead pieces{PiecesOf{key.layout, key.revision, zoom, drawn_per_point},
                       plan::symbols::drawn_symbol_boxes(out.base.value.items),
                       {}};
    const report::seams::Look look{measure, zoom.first, zoom.second, plan::draw::Setup::screen()};
    pieces.marks = std::make_shared<const report::seams::PieceMarks>(
        report::seams::piece_marks_around(plan, *layout, look, std::nullopt, pieces.symbols));
    out.pieces = std::move(pieces);
  }
  out.text = std::move(text);
  return out;
}

bool take_opening(SeamsOpening&& opening, const OpeningKey& now, const ui::Fonts& fonts,
                  const app::theme::Look& look, const ui::Rect& canvas, Camera& camera,
                  Caches& caches) {
  // The fit and the drawing are the plan's alone; the labels are for the layout too.
  OpeningKey fitted = now;
  fitted.layout = opening.key.layout;
  if (!(opening.key == fitted) || !opening.text || !opening.text->of(fonts, look, now.zoom))
    return false;
  // The fit sets every part of the camera but how scrolling last came.
  const bool trackpad = camera.trackpad;
  camera = opening.camera;
  camera.trackpad = trackpad;
  camera.fitted_rect = canvas;
  caches.base = std::move(opening.base);
  if (opening.pieces && opening.key.layout == now.layout)
    caches.pieces_ahead = std::move(opening.pieces);
  return true;
}

}  // namespace grimsell
