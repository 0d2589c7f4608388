#include "grimsell/canvas/tape_paint.hpp"

#include "grimsell/ui/look.hpp"
#include "plan/other_walls.hpp"
#include "plan/plan.hpp"

#include <variant>

namespace grimsell {

namespace {

ImVec2 tape_paint_screen(const Pen& pen, const plan::Plan& plan, geom::Point p) {
  return pen.screen(plan::walls_::from_frame(plan, p));
}

void tape_paint_dot(const Pen& pen, ImVec2 at) {
  pen.painter.AddCircleFilled(at, 4.0f, ui::colour_u32(pen.palette.panel));
  pen.painter.AddCircle(at, 4.0f, ui::colour_u32(pen.palette.accent), 0, 2.0f);
}

}  // namespace

// A plain line between dots stands in for the tape's ticks, guides and chip until the tape's
// own painting comes.
std::optional<std::string> measure::paint_tape(const Pen& pen, const plan::Plan& plan,
                                               const walls::TapeAim& start,
                                               const std::optional<walls::TapeAim>& end,
                                               std::optional<ui::Vec>, std::span<const ui::Rect>) {
  const ImVec2 s = tape_paint_screen(pen, plan, start.point);
  if (!end) {
    tape_paint_dot(pen, s);
    return std::nullopt;
  }
  const ImVec2 e = tape_paint_screen(pen, plan, end->point);
  pen.painter.AddLine(s, e, ui::colour_u32(pen.palette.accent), 2.0f);
  tape_paint_dot(pen, s);
  tape_paint_dot(pen, e);
  const std::optional<TapeWords> words = tape_words(start.point, end->point);
  if (!words) return std::nullopt;
  return tape_sentence(*words);
}

void measure::paint_aim(const Pen& pen, const plan::Plan& plan, const walls::TapeAim& aim,
                        std::span<const ui::Rect>, ui::Vec) {
  tape_paint_dot(pen, tape_paint_screen(pen, plan, aim.point));
}

std::optional<std::string> paint_tape_step(const Pen& pen, measure::Tape& tape,
                                           const TapeFrame& frame) {
  const plan::Plan& plan = frame.plan;
  const measure::Rooms rooms = tape.rooms(plan, frame.revision);
  const auto aim_at = [&](plan::View at, std::optional<geom::Point> held) {
    return walls::tape_aim(plan, *rooms, frame.reach, held, at, frame.free);
  };
  const std::optional<plan::View> at = frame.pointer ? frame.at : std::nullopt;
  if (const auto* laying = frame.drag ? std::get_if<drag::Tape>(&frame.drag->kind) : nullptr) {
    const walls::TapeAim start = aim_at(laying->from, std::nullopt);
    std::optional<walls::TapeAim> end;
    if (at) end = aim_at(*at, start.point);
    return measure::paint_tape(pen, plan, start, end, frame.pointer, frame.boxes);
  }
  if (!tape.start) {
    if (!frame.drag && !tape.end && at)
      measure::paint_aim(pen, plan, aim_at(*at, std::nullopt), frame.boxes, *frame.pointer);
    return std::nullopt;
  }
  if (!tape.end) {
    std::optional<walls::TapeAim> end;
    if (at) end = aim_at(*at, tape.start->point);
    return measure::paint_tape(pen, plan, *tape.start, end, at ? frame.pointer : std::nullopt,
                               frame.boxes);
  }
  return measure::paint_tape(pen, plan, *tape.start, tape.end, std::nullopt, frame.boxes);
}

}  // namespace grimsell
