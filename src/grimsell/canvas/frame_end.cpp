/*
 * Paints what a canvas frame ends with: the hint beside a typed size box, the marks of a snap with
 * the chip that names it, the scale bar and the compass. paint_snap_feedback gathers a SnapAsk
 * from the scene, paint_snaps paints from it and returns where the bar and the chip came to stand,
 * and those results go back through the scene's pointers. The bar's box found behind its pointer
 * is read first, to keep the hint clear of it, and then replaced by the one just painted.
 */
#include "grimsell/canvas/compass.hpp"
#include "grimsell/canvas/overlays.hpp"
#include "grimsell/canvas/pen.hpp"
#include "grimsell/canvas/rooms_hint.hpp"
#include "grimsell/canvas/scale_bar.hpp"
#include "grimsell/canvas/snap_feedback.hpp"
#include "grimsell/canvas/words.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/painter.hpp"
#include "job/job.hpp"
#include "plan/edit/editor.hpp"
#include "plan/plan.hpp"

#include <algorithm>
#include <variant>

namespace grimsell {

namespace {

ImVec2 frame_end_screen(const Pen& pen, plan::View at) {
  const ui::Vec v = screen_from_plan(pen.camera, pen.view.min, at);
  return {v.x, v.y};
}

}  // namespace

// The square the snap chip keeps off for the compass. Its middle lies 68 / 2 = 34 points in from
// the top and right edges, where paint_compass_of centres the compass, so the two must change
// together.
ScreenBox compass_box(const ui::Rect& view, ui::Zoom zoom) {
  const float right = view.min.x + view.size.x;
  return {right - zoom.px(68.0f), view.min.y, right, view.min.y + zoom.px(68.0f)};
}

SnapOut paint_snaps(const Pen& pen, const SnapAsk& ask) {
  SnapOut out;
  // Right of and below the box's corner, unless that would put it under the legend, which is
  // drawn over the plan, or past the pane's edge: the user reads there what they type.
  if (ask.size_box)
    tag_clear_of(pen, size_hint(ask.shown, *ask.size_box), ask.size_box->at, ask.hint_clear);

  // A running drag wins over a split: the split is handed on when there is no drag, so the marks
  // of two snaps don't mix.
  const SnapShown snap = snap_shown(ask.drag, ask.drag ? nullptr : ask.split);
  const ImU32 accent = ui::colour_u32(pen.palette.accent);
  if (snap.kind) {
    const ImU32 area = ui::colour_u32(colour_at(pen.palette.accent, 0.32f));
    for (const auto& [a, b] : snap.areas) {
      const ImVec2 p = frame_end_screen(pen, a), q = frame_end_screen(pen, b);
      // The two corners may come in either order, so the least and greatest of each coordinate
      // make the rectangle's top left and bottom right.
      pen.painter.AddRectFilled({std::min(p.x, q.x), std::min(p.y, q.y)},
                                {std::max(p.x, q.x), std::max(p.y, q.y)}, area);
    }
    for (const auto& [a, b] : snap.edges)
      pen.painter.AddLine(frame_end_screen(pen, a), frame_end_screen(pen, b), accent, pen.px(5.0f));
    for (const auto& [a, b] : snap.guides) {
      const ImVec2 path[] = {frame_end_screen(pen, a), frame_end_screen(pen, b)};
      ui::dashed(pen.painter, path, false, pen.px(6.0f), pen.px(4.0f), accent, pen.px(1.4f));
    }
  }

  // Painted before the returns below, so the bar shows without a snap too, and its box is known
  // when the chip looks for a spot.
  out.scale_bar = paint_scale_bar(pen);

  if (!snap.kind || !ask.pointer) return out;
  std::optional<std::string> second;
  // The std::get relies on snap.rooms being set just while the drag moves rooms: with another kind
  // held it would throw.
  if (snap.rooms)
    if (const std::vector<std::string> hint =
            rooms_hint(snap.kind, std::get<drag::Rooms>(ask.drag->kind).snap);
        !hint.empty())
      second = hint.front();
  std::vector<ScreenBox> boxes;
  if (ask.labels) boxes.assign(ask.labels->get().begin(), ask.labels->get().end());
  if (out.scale_bar) boxes.push_back(*out.scale_bar);
  if (ask.north) boxes.push_back(compass_box(pen.view, pen.zoom));
  const std::optional<std::string> word =
      snap_words(snap.kind, snap.rooms ? snap.other : std::nullopt, ask.shown.wall.v);
  // A snap without words keeps the marks painted above and gets no chip.
  if (!word) return out;
  out.chip = snap_chip(pen, *word, second ? std::optional<std::string_view>(*second) : std::nullopt,
                       *ask.pointer, boxes);
  return out;
}

void paint_compass(const OverlayScene& scene) {
  if (!scene.editor.job.north) return;
  paint_compass_of(scene.pen, *scene.editor.job.north);
  overlay_note("compass");
}

void paint_compass_of(const Pen& pen, job::North north) {
  paint_compass(pen.painter, pen.look, pen.palette, pen.fonts, pen.zoom,
                {pen.view.min.x + pen.view.size.x - pen.px(34.0f), pen.view.min.y + pen.px(34.0f)},
                pen.px(18.0f), north);
}

void paint_snap_feedback(const OverlayScene& scene) {
  const Drag* running = scene.drag_held ? scene.drag : nullptr;
  const job::Job& job = scene.editor.job;
  std::vector<ScreenBox> hint_clear;
  if (const std::optional<ui::Rect>& legend = scene.legend)
    hint_clear.push_back({legend->min.x, legend->min.y, legend->min.x + legend->size.x,
                          legend->min.y + legend->size.y});
  if (scene.scale_bar && *scene.scale_bar) hint_clear.push_back(**scene.scale_bar);
  // The ask points at hint_clear and the scene's boxes, so both must outlive the call below.
  const SnapAsk ask{scene.shown,  scene.size_box, running,       running ? nullptr : scene.split_at,
                    &scene.boxes, job.north,      scene.pointer, hint_clear};
  SnapOut out = paint_snaps(scene.pen, ask);
  if (scene.size_box) overlay_note("size hint");
  if (!out.chip.empty()) overlay_note("snap chip");
  // Written back without a snap as well: an empty chip clears the one a former call left. The note
  // above reads the chip before it is moved from.
  if (scene.scale_bar) *scene.scale_bar = out.scale_bar;
  if (scene.snap_chip) *scene.snap_chip = std::move(out.chip);
}

}  // namespace grimsell
