// The tape measure painted over the plan while the Measure tool is on: the point under the
// pointer before the first click, then the tape from its first point to the pointer or to its
// second point, with its guides, its end ticks and its chip, and its words for the status bar.
#pragma once

#include "grimsell/canvas/pen.hpp"
#include "grimsell/canvas/records.hpp"
#include "grimsell/canvas/tags.hpp"
#include "grimsell/canvas/tape.hpp"
#include "grimsell/ui/window.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace grimsell {

namespace measure {

// Boxes round the plan's near-level and near-plumb walls (each wall's ends grown by 3 points,
// kept when under 12 points wide or tall), which the tape's chip keeps clear of.
std::vector<ScreenBox> wall_boxes(const Pen& pen, const plan::Plan& plan);

// What a painted tape reads: the status words and where its chip went.
struct TapeRead {
  std::string sentence;
  ScreenBox chip;
  friend bool operator==(const TapeRead&, const TapeRead&) = default;
};

// The tape from `start` to `end` (when given): the guides of what its points lined up with, its
// line, ticks and dots, and the chip of its words, by the pointer while `pointer` is set (with
// the end's snap words) else at the tape's middle, clear of `boxes`. None without an end or with
// a length past the range.
std::optional<TapeRead> paint_tape(const Pen& pen, const plan::Plan& plan, const TapeAim& start,
                                   const std::optional<TapeAim>& end,
                                   std::optional<ui::Vec> pointer,
                                   std::span<const ScreenBox> boxes);

// The snapped point under the pointer before the first click: its guides, its dot, and what it
// snapped to in a chip by the pointer.
void paint_aim(const Pen& pen, const plan::Plan& plan, const TapeAim& aim,
               std::span<const ScreenBox> boxes, ui::Vec pointer);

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
  std::span<const ScreenBox> boxes;
};

// Paints the tape as the frame has it: a tape being dragged out, the point under the pointer,
// the tape following the pointer to its second point, or the laid tape. The words for the status
// bar when the tape gives any.
std::optional<std::string> paint_tape_step(const Pen& pen, measure::Tape& tape,
                                           const TapeFrame& frame);

}  // namespace grimsell
