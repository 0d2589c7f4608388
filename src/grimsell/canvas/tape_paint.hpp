// The tape measure painted over the plan while the Measure tool is on: the point under the
// pointer before the first click, then the tape from its first point to the pointer or to its
// second point, with its words for the status bar.
#pragma once

#include "grimsell/canvas/pen.hpp"
#include "grimsell/canvas/records.hpp"
#include "grimsell/canvas/tape.hpp"
#include "grimsell/ui/window.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace grimsell {

namespace measure {

// The tape from `start` to `end` (when given): its line and end dots; the words of its length
// for the status bar, none without an end or with a length past the range. `pointer` is set
// while the end follows the pointer; `boxes` are what the tape's words keep clear of.
std::optional<std::string> paint_tape(const Pen& pen, const plan::Plan& plan,
                                      const walls::TapeAim& start,
                                      const std::optional<walls::TapeAim>& end,
                                      std::optional<ui::Vec> pointer,
                                      std::span<const ui::Rect> boxes);

// The snapped point under the pointer before the first click.
void paint_aim(const Pen& pen, const plan::Plan& plan, const walls::TapeAim& aim,
               std::span<const ui::Rect> boxes, ui::Vec pointer);

}  // namespace measure

// What the frame asks of the tape while the Measure tool is on.
struct TapeFrame {
  const plan::Plan& plan;
  std::uint64_t revision = 0;      // the editor's, which the tape's rooms are made for
  const Drag* drag = nullptr;      // the drag under way, if any
  std::optional<ui::Vec> pointer;  // on the screen, when the toolkit knows it
  std::optional<plan::View> at;    // the pointer on the plan
  std::int64_t reach = 1;          // 8 points in sixteenths
  bool free = false;               // Alt: nothing snaps
  std::span<const ui::Rect> boxes;
};

// Paints the tape as the frame has it: a tape being dragged out, the point under the pointer,
// the tape following the pointer to its second point, or the laid tape. The words for the status
// bar when the tape gives any.
std::optional<std::string> paint_tape_step(const Pen& pen, measure::Tape& tape,
                                           const TapeFrame& frame);

}  // namespace grimsell
