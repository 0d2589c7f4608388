/*
 * Draws the tape measure for one frame and hands back the words for the status bar.
 * paint_tape_step picks what to show from the drag, the held tape and the pointer, snaps the loose
 * points with tape_aim, then passes them to paint_tape or paint_aim. paint_tape draws guides,
 * line, ticks and dots first, then measures its words, collects the boxes to avoid and paints the
 * chip last. The held tape's points are only read; a step may refresh the rooms and targets it
 * holds.
 */
#include "grimsell/canvas/tape_paint.hpp"

#include "grimsell/canvas/tape_chip.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/text.hpp"
#include "plan/other_walls.hpp"
#include "plan/plan.hpp"

#include <algorithm>
#include <cmath>
#include <variant>

namespace grimsell {

namespace {

ImVec2 tape_paint_screen(const Pen& pen, const plan::Plan& plan, geom::Point p) {
  return pen.screen(plan::walls_::from_frame(plan, p));
}

void tape_paint_dot(const Pen& pen, ImVec2 at) {
  pen.painter.AddCircleFilled(at, pen.px(4.0f), ui::colour_u32(pen.palette.panel));
  pen.painter.AddCircle(at, pen.px(4.0f), ui::colour_u32(pen.palette.accent), 0, pen.px(2.0f));
}

// A dashed guide from each point the aim lined up with to the aim's point.
void tape_paint_guides(const Pen& pen, const plan::Plan& plan, const TapeAim& aim) {
  const ImVec2 to = tape_paint_screen(pen, plan, aim.point);
  for (const geom::Point& from : aim.lined) {
    const ImVec2 path[] = {tape_paint_screen(pen, plan, from), to};
    ui::dashed(pen.painter, path, false, pen.px(6.0f), pen.px(4.0f),
               ui::colour_u32(pen.palette.accent), pen.px(1.2f));
  }
}

// Tests find the chip's lines by their words and boxes.
void tape_paint_note(const std::string& text, const ScreenBox& b) {
  if (ui::recorder == nullptr) return;
  ui::recorder->push_back(
      {text, ui::Rect{{b.min_x, b.min_y}, {b.max_x - b.min_x, b.max_y - b.min_y}}, ui::Role::Text});
}

// One line of the chip, measured before the chip is painted, because its size must be known to
// place it and its widest line to centre the others.
struct TapePaintLine {
  std::string text;
  app::theme::LayoutJob job;
  ImVec2 size;
};

}  // namespace

std::vector<ScreenBox> measure::wall_boxes(const Pen& pen, const plan::Plan& plan) {
  std::vector<ScreenBox> boxes;
  for (const plan::Group& group : plan.groups)
    for (const plan::RoomShape& room : group.rooms) {
      const std::size_t n = room.outline.size();
      for (std::size_t i = 0; i < n; ++i) {
        const ImVec2 a = pen.screen(room.outline[i]);
        const ImVec2 b = pen.screen(room.outline[(i + 1) % n]);
        const ScreenBox box{std::min(a.x, b.x) - 3.0f, std::min(a.y, b.y) - 3.0f,
                            std::max(a.x, b.x) + 3.0f, std::max(a.y, b.y) + 3.0f};
        // A wall dropping 5 pixels has a box 11 tall and is kept; one that runs 6 or more on both
        // axes is left out, as its box would cover mostly floor the wall doesn't touch.
        if (box.max_x - box.min_x < 12.0f || box.max_y - box.min_y < 12.0f) boxes.push_back(box);
      }
    }
  return boxes;
}

std::optional<measure::TapeRead> measure::paint_tape(const Pen& pen, const plan::Plan& plan,
                                                     const TapeAim& start,
                                                     const std::optional<TapeAim>& end,
                                                     std::optional<ui::Vec> pointer,
                                                     std::span<const ScreenBox> boxes) {
  tape_paint_guides(pen, plan, start);
  if (end) tape_paint_guides(pen, plan, *end);

  const ImU32 accent = ui::colour_u32(pen.palette.accent);
  const ImVec2 s = tape_paint_screen(pen, plan, start.point);
  ImVec2 e = s, d{0.0f, 0.0f};
  float len = 0.0f;
  if (end) {
    e = tape_paint_screen(pen, plan, end->point);
    d = {e.x - s.x, e.y - s.y};
    len = std::sqrt(d.x * d.x + d.y * d.y);
    // The ticks divide by len, so a tape of almost no length gets its dots but no line.
    if (len > 0.5f) {
      pen.painter.AddLine(s, e, accent, pen.px(2.0f));
      const float tick = pen.px(8.0f);
      // The tape's direction turned a quarter and scaled to the tick: a level tape running right
      // has n = (0, 8) at zoom 1, so each tick runs 8 above and 8 below its end.
      const ImVec2 n{-d.y / len * tick, d.x / len * tick};
      for (const ImVec2& p : {s, e})
        pen.painter.AddLine({p.x - n.x, p.y - n.y}, {p.x + n.x, p.y + n.y}, accent, pen.px(2.0f));
    }
  }
  // Dots go on after the line so their filled middles cover its ends.
  tape_paint_dot(pen, s);
  if (!end) return std::nullopt;
  tape_paint_dot(pen, e);

  // Measured from the frame points, not the pixels, so the zoom can't change the reading. Past the
  // range, the line and dots are already drawn and only the chip is left out.
  const std::optional<TapeWords> words = tape_words(start.point, end->point);
  if (!words) return std::nullopt;

  // The chip's lines: the length, then the legs on a slant, then what a followed end snapped to.
  std::vector<TapePaintLine> lines;
  const auto add = [&](const std::string& text, const app::theme::Font& font,
                       app::theme::Rgba colour) {
    app::theme::LayoutJob job = app::theme::Font::job(font, text, colour);
    const ImVec2 size = text.empty() ? ImVec2{0.0f, 0.0f} : ui::measure(pen.fonts, job, pen.zoom);
    lines.push_back({text, std::move(job), size});
  };
  add(words->length, pen.look.type_ramp.strong, pen.palette.ink);
  if (words->slant) add(*words->slant, pen.look.type_ramp.small, pen.palette.muted);
  // A laid tape comes with no pointer, so the words its end snapped to are dropped.
  if (pointer && end->words) add(*end->words, pen.look.type_ramp.small, pen.palette.muted);
  float widest = 0.0f, tall = 0.0f;
  for (const TapePaintLine& line : lines) {
    widest = std::max(widest, line.size.x);
    tall += line.size.y;
  }
  // 8 at each side, 4 above and below, and 1 between lines: three lines add 2 + 8 = 10 to their
  // heights.
  const ui::Vec size{widest + pen.px(16.0f),
                     tall + pen.px(static_cast<float>(lines.size() - 1) + 8.0f)};

  // Keep clear of what the canvas placed, the plan's thin walls and the tape itself.
  std::vector<ScreenBox> clear;
  // These boxes come in bare and get 3 added here; wall_boxes has added its own 3 already.
  for (const ScreenBox& b : boxes)
    clear.push_back({b.min_x - pen.px(3.0f), b.min_y - pen.px(3.0f), b.max_x + pen.px(3.0f),
                     b.max_y + pen.px(3.0f)});
  for (const ScreenBox& b : wall_boxes(pen, plan)) clear.push_back(b);
  for (const ScreenBox& b : tape_squares(pen.view, {s.x, s.y}, {d.x, d.y})) clear.push_back(b);
  const ui::Vec anchor = pointer ? *pointer : ui::Vec{s.x + d.x / 2.0f, s.y + d.y / 2.0f};
  const ui::Vec at = tape_chip_spot(pen.view, clear, anchor, size, pen.zoom);

  const ScreenBox chip{at.x, at.y, at.x + size.x, at.y + size.y};
  pen.painter.AddRectFilled({chip.min_x, chip.min_y}, {chip.max_x, chip.max_y},
                            ui::colour_u32(pen.palette.panel), pen.px(5.0f));
  pen.painter.AddRect({chip.min_x, chip.min_y}, {chip.max_x, chip.max_y}, accent, pen.px(5.0f), 0,
                      pen.px(1.0f));
  float y = chip.min_y + pen.px(4.0f);
  for (const TapePaintLine& line : lines) {
    const float x = chip.min_x + (size.x - line.size.x) / 2.0f;
    if (!line.text.empty()) ui::paint(pen.painter, pen.fonts, {x, y}, line.job, pen.zoom);
    tape_paint_note(line.text, {x, y, x + line.size.x, y + line.size.y});
    y += line.size.y + pen.px(1.0f);
  }
  return TapeRead{tape_sentence(*words), chip};
}

void measure::paint_aim(const Pen& pen, const plan::Plan& plan, const TapeAim& aim,
                        std::span<const ScreenBox> boxes, ui::Vec pointer) {
  tape_paint_guides(pen, plan, aim);
  tape_paint_dot(pen, tape_paint_screen(pen, plan, aim.point));
  if (aim.words) snap_chip(pen, *aim.words, std::nullopt, pointer, boxes);
}

std::optional<std::string> paint_tape_step(const Pen& pen, measure::Tape& tape,
                                           const TapeFrame& frame) {
  const plan::Plan& plan = frame.plan;
  // Holding the shared list here keeps it alive for aim_at through the whole step.
  const measure::Rooms rooms = tape.rooms(plan, frame.revision);
  const auto targets = tape.targets(plan, frame.revision);
  const auto aim_at = [&](plan::View at, std::optional<geom::Point> held) {
    return tape_aim(plan, *rooms, frame.reach, held, at, frame.free, targets.get());
  };
  const auto sentence = [](std::optional<measure::TapeRead> read) -> std::optional<std::string> {
    if (!read) return std::nullopt;
    return std::move(read->sentence);
  };
  // Set only when both are known, so a set `at` also means frame.pointer can be read.
  const std::optional<plan::View> at = frame.pointer ? frame.at : std::nullopt;
  // A tape being dragged out goes ahead of a held one, and is snapped afresh from its raw first
  // point in each frame.
  if (const auto* laying = frame.drag ? std::get_if<drag::Tape>(&frame.drag->kind) : nullptr) {
    const TapeAim start = aim_at(laying->from, std::nullopt);
    std::optional<TapeAim> end;
    if (at) end = aim_at(*at, start.point);
    return sentence(
        measure::paint_tape(pen, plan, start, end, at ? frame.pointer : std::nullopt, frame.boxes));
  }
  if (!tape.start) {
    if (!frame.drag && !tape.end && at)
      measure::paint_aim(pen, plan, aim_at(*at, std::nullopt), frame.boxes, *frame.pointer);
    return std::nullopt;
  }
  if (!tape.end) {
    // With the pointer unknown the end stays empty: the first point keeps its dot and guides, and
    // no words are returned.
    std::optional<TapeAim> end;
    if (at) end = aim_at(*at, tape.start->point);
    return sentence(measure::paint_tape(pen, plan, *tape.start, end,
                                        at ? frame.pointer : std::nullopt, frame.boxes));
  }
  // No pointer is passed, which anchors the chip to the tape's middle, so it stays put while the
  // pointer moves.
  return sentence(measure::paint_tape(pen, plan, *tape.start, tape.end, std::nullopt, frame.boxes));
}

}  // namespace grimsell
