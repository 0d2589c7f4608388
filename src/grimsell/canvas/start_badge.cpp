/*
 * Paints the ghosts and the start badge in screen space, at places mapped from the plan through
 * the pen's camera. paint_start_badge decides whether anything is due and hands the scene to
 * paint_start_marks, which paints the ghosts first and the badge over them. During a start drag,
 * start_target works out where the mark would land; the old place is then painted faded, with a
 * second badge at the landing place or, without a target, at the pointer. The marks are only read
 * here, so painting never moves the start.
 */
#include "grimsell/canvas/start_badge.hpp"

#include "grimsell/canvas/overlays.hpp"
#include "grimsell/canvas/pen.hpp"
#include "grimsell/canvas/tags.hpp"
#include "grimsell/canvas/words.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/painter.hpp"
#include "plan/box_start.hpp"
#include "plan/drawn.hpp"
#include "plan/plan.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

namespace grimsell {

namespace {

using app::theme::Rgba;

ImVec2 start_badge_im(ui::Vec v) { return {v.x, v.y}; }

// Casts without normalising, so the pair must already be a unit direction such as (0, -1):
// badge_arrow and badge_centre multiply their lengths by it.
ui::Vec start_badge_dir(std::pair<std::int64_t, std::int64_t> d) {
  return {static_cast<float>(d.first), static_cast<float>(d.second)};
}

}  // namespace

ui::Vec StartMarkAt::ring(const Pen& pen) const {
  return badge_centre(*this, pen.camera, pen.view.min, pen.zoom);
}

// Any value without a case of its own gets the resting look.
BadgeLook badge_look(const app::theme::Palette& palette, std::uint8_t kind) {
  switch (kind) {
  case badge_kind::hovered:
  case badge_kind::over_corner: return {palette.accent, 2.6f, palette.accent, true};
  case badge_kind::old_place: return {colour_at(palette.accent, 0.35f), 1.8f, palette.panel, false};
  case badge_kind::astray: {
    const Rgba faded = colour_at(palette.accent, 0.7f);
    return {faded, 1.8f, faded, true};
  }
  default: return {palette.accent, 1.8f, palette.accent, true};
  }
}

// Every length is a multiple of `d`, so a longer `d` enlarges the whole arrow. With `c` (0, 0) and
// `d` (1, 0) the shaft runs from (9, 0) to (21, 0), and the head lines go from the tip to (16,
// 3.5) and (16, -3.5).
std::array<std::pair<ui::Vec, ui::Vec>, 3> badge_arrow(ui::Vec c, ui::Vec d) {
  const ui::Vec tip{c.x + 21 * d.x, c.y + 21 * d.y};
  const ui::Vec back{tip.x - 5 * d.x, tip.y - 5 * d.y};
  const ui::Vec side{3.5f * -d.y, 3.5f * d.x};
  return {{{{c.x + 9 * d.x, c.y + 9 * d.y}, tip},
           {tip, {back.x + side.x, back.y + side.y}},
           {tip, {back.x - side.x, back.y - side.y}}}};
}

// The step is added after the mapping to the screen, so zooming the plan doesn't change it. With a
// step of 24, a mark at screen (100, 100) with directions (1, 0) and (0, 1) has its badge at (124,
// 124), between its two arrows' walls and clear of the corner.
ui::Vec badge_centre(const StartMarkAt& mark, const Camera& camera, ui::Vec canvas_min,
                     ui::Zoom zoom) {
  const ui::Vec at = screen_from_plan(camera, canvas_min, mark.at);
  if (mark.box) return at;
  const ui::Vec a = start_badge_dir(mark.x_dir), b = start_badge_dir(mark.y_dir);
  const float step = zoom.px(24.0f);
  return {at.x + step * (a.x + b.x), at.y + step * (a.y + b.y)};
}

void start_badge(const Pen& pen, std::pair<ui::Vec, ui::Vec> directions, std::uint8_t kind,
                 ui::Vec centre) {
  const BadgeLook look = badge_look(pen.palette, kind);
  const ImU32 stroke = ui::colour_u32(look.stroke);
  const float width = pen.px(look.width);
  // The arrows' lengths are points along unit directions: the directions take the text size.
  for (const ui::Vec d : {directions.first, directions.second})
    for (const auto& [a, b] : badge_arrow(centre, {pen.px(d.x), pen.px(d.y)}))
      pen.painter.AddLine(start_badge_im(a), start_badge_im(b), stroke, width);
  // The order matters: the outline goes over the filled disc's rim, and the inner disc over its
  // middle. An old place has its dot in the panel colour already, so it goes without the inner
  // disc.
  pen.painter.AddCircleFilled(start_badge_im(centre), pen.px(8), ui::colour_u32(look.dot), 24);
  pen.painter.AddCircle(start_badge_im(centre), pen.px(8), stroke, 24, width);
  if (look.inner)
    pen.painter.AddCircleFilled(start_badge_im(centre), pen.px(2.5f),
                                ui::colour_u32(pen.palette.panel), 12);
}

std::optional<std::pair<ui::Vec, ui::Vec>> ghost_tie_line(ui::Vec ghost, ui::Vec tie) {
  const float d = std::hypot(tie.x - ghost.x, tie.y - ghost.y);
  // Written as a negation so that a NaN distance gives no line either; it also keeps the divisions
  // below from dividing by zero. A distance of 20 gives a line from 7 to 20 points out, one of 100
  // a line from 7 to 40.
  if (!(d > 7.0f)) return std::nullopt;
  const ui::Vec u{(tie.x - ghost.x) / d, (tie.y - ghost.y) / d};
  const float reach = std::min(d, 40.0f);
  return std::pair<ui::Vec, ui::Vec>{{ghost.x + 7 * u.x, ghost.y + 7 * u.y},
                                     {ghost.x + reach * u.x, ghost.y + reach * u.y}};
}

std::optional<StartTarget> start_target(std::span<const plan::View> outline,
                                        const StartMarkAt& mark, const drag::StartSpot& from,
                                        const std::optional<drag::StartSpot>& now) {
  if (!now) return std::nullopt;
  StartTarget target;
  // Compared as whole spots, so a box corner is home only when the drag began on that same box
  // corner.
  const bool home = *now == from;
  if (const auto* corner = std::get_if<drag::OutlineCorner>(&*now)) {
    if (corner->index >= outline.size()) return std::nullopt;
    target.at = outline[corner->index];
    target.corner = corner->index;
    // Corners are numbered from 1 for the user: index 2 reads "Corner 3".
    target.words =
        home ? std::string(start_home_words)
             : "Corner " + std::to_string(corner->index + 1) + ": let go to count from here";
    return target;
  }
  // std::get throws if the spot holds anything but a box corner, so a further kind of spot would
  // need its own branch above.
  const auto box = std::get<job::box_corner::BoxCorner>(*now);
  const std::optional<plan::View> at = plan::box_start::box_point(outline, box);
  if (!at) return std::nullopt;
  target.at = *at;
  // A box corner isn't a point of the outline, so the numbers go on counting from the mark's
  // present corner and only the point changes.
  target.corner = mark.corner;
  target.box = box;
  target.words = home ? std::string(start_home_words) : ghost_lands_words(std::nullopt, box);
  return target;
}

// Drags other than these three and a start move leave `moving` null, so the badge is painted at
// rest or hovered, as without a drag.
void paint_start_marks(const Pen& pen, const plan::Plan& shown, const Marks& marks,
                       const plan::pick::Grab& hover, const Drag* drag) {
  if (drag && (std::holds_alternative<drag::Rooms>(drag->kind) ||
               std::holds_alternative<drag::WallMove>(drag->kind) ||
               std::holds_alternative<drag::CornerMove>(drag->kind)))
    return;
  const auto* moving = drag ? std::get_if<drag::StartMove>(&drag->kind) : nullptr;
  const ImU32 accent = ui::colour_u32(pen.palette.accent);
  // Gives an empty outline for indexes the shown plan doesn't have. The span borrows the room's
  // points, so `shown` must outlive its use.
  const auto outline_of = [&shown](std::size_t g, std::size_t r) -> std::span<const plan::View> {
    if (g >= shown.groups.size() || r >= shown.groups[g].rooms.size()) return {};
    return shown.groups[g].rooms[r].outline;
  };

  for (const Ghost& ghost : marks.ghosts) {
    // For a box corner grab, `second` holds which corner it is, so group, room and corner must all
    // match for this ghost to light up.
    const bool hovered = hover.tag == plan::pick::Grab::Tag::BoxCorner &&
                         hover.group == ghost.group && hover.room == ghost.room &&
                         hover.second == static_cast<std::uint8_t>(ghost.corner);
    const bool over = moving && moving->now && *moving->now == drag::StartSpot{ghost.corner};
    const ui::Vec at = screen_from_plan(pen.camera, pen.view.min, ghost.at);
    const Ties ties = ghost_ties(ghost, outline_of(ghost.group, ghost.room));
    for (const auto& tie : {ties.along_y, ties.along_x}) {
      if (!tie) continue;
      if (const auto line = ghost_tie_line(at, screen_from_plan(pen.camera, pen.view.min, *tie))) {
        const ImVec2 path[] = {start_badge_im(line->first), start_badge_im(line->second)};
        ui::dashed(pen.painter, path, false, pen.px(4), pen.px(3), accent, pen.px(1.6f));
      }
    }
    // Painted after the ties, so the disc hides whatever part of them lies beneath it; the accent
    // fill and the dashed ring then go on top.
    pen.painter.AddCircleFilled(start_badge_im(at), pen.px(7), ui::colour_u32(pen.palette.plan),
                                24);
    if (hovered || over) pen.painter.AddCircleFilled(start_badge_im(at), pen.px(5), accent, 24);
    const std::vector<ui::Vec> ring = ghost_handle(at, pen.px(5), 0, 24);
    // Joins the ring's points in pairs and skips the stretch between pairs, which makes the
    // dashes: 0 to 1, 2 to 3, 4 to 5. An empty ring draws nothing and an odd last point is left
    // out.
    for (std::size_t k = 0; k + 1 < ring.size(); k += 2)
      pen.painter.AddLine(start_badge_im(ring[k]), start_badge_im(ring[k + 1]), accent,
                          pen.px(1.6f));
  }

  if (!marks.start) return;
  const StartMarkAt& mark = *marks.start;
  const std::pair<ui::Vec, ui::Vec> arrows{start_badge_dir(mark.x_dir),
                                           start_badge_dir(mark.y_dir)};
  if (!moving) {
    const bool hovered = hover.tag == plan::pick::Grab::Tag::StartMark;
    start_badge(pen, arrows, hovered ? badge_kind::hovered : badge_kind::resting, mark.ring(pen));
    return;
  }
  start_badge(pen, arrows, badge_kind::old_place, mark.ring(pen));
  const std::span<const plan::View> outline = outline_of(mark.group, mark.room);
  const std::optional<StartTarget> target = start_target(outline, mark, moving->start, moving->now);
  // Until the drag has a pointer position, the badge's own centre stands for it.
  const ui::Vec pointer = moving->pointer ? *moving->pointer : mark.ring(pen);
  if (!target) {
    start_badge(pen, arrows, badge_kind::astray, pointer);
    tag_by(pen, "Let go on a corner", pointer);
    return;
  }
  const plan::RoomShape& room = shown.groups[mark.group].rooms[mark.room];
  // Works out the mark as if the room were already counted from the target corner, so the arrows
  // turn to the directions they would have there.
  const plan::StartMark at =
      plan::computed_marks_at(room, mark.room, target->corner, target->at).first;
  pen.painter.AddCircle(start_badge_im(screen_from_plan(pen.camera, pen.view.min, target->at)),
                        pen.px(9), accent, 24, pen.px(2));
  // Carrying the target's box decides the offset in badge_centre: on a box corner the badge sits
  // on the point itself, on an outline corner it stands in from it.
  const StartMarkAt there{mark.group,      mark.room,       target->corner, target->at,
                          at.frame.x_axis, at.frame.y_axis, target->box};
  start_badge(pen, {start_badge_dir(there.x_dir), start_badge_dir(there.y_dir)},
              badge_kind::over_corner, there.ring(pen));
  // The words follow the pointer, while the badge stays at the corner it would land on.
  tag_by(pen, target->words, pointer);
}

void paint_start_badge(const OverlayScene& scene) {
  if (!scene.marks || (scene.marks->ghosts.empty() && !scene.marks->start)) return;
  // Repeats the test in paint_start_marks so that overlay_note below isn't reached for a frame in
  // which these drags keep the marks hidden.
  if (scene.drag && (std::holds_alternative<drag::Rooms>(scene.drag->kind) ||
                     std::holds_alternative<drag::WallMove>(scene.drag->kind) ||
                     std::holds_alternative<drag::CornerMove>(scene.drag->kind)))
    return;
  // A start mark let go this frame shows at rest: its request is on its way.
  paint_start_marks(scene.pen, scene.shown, *scene.marks, scene.hover,
                    scene.drag_held ? scene.drag : nullptr);
  overlay_note("start badge");
}

}  // namespace grimsell
