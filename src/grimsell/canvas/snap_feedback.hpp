// The last words and marks of a canvas frame that need no painter to work out: the hint beside an
// open size box, and what a drag (or the Split tool's pointer) snapped to, with the guides, the
// marked edges and areas to show for it.
#pragma once

#include "grimsell/canvas/records.hpp"
#include "grimsell/canvas/tags.hpp"
#include "job/north.hpp"
#include "plan/snap_kind.hpp"
#include "plan/view.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace plan {
struct Plan;
}
namespace plan::merge {
struct SplitSnap;
}

namespace grimsell {

// The hint beside the size box: how to type a size, or the drawn box's size now, or the text
// typed so far with the size it reads as.
std::string size_hint(const plan::Plan& plan, const Sizing& sizing);

// What the frame's drag snapped to, no kind when it didn't snap; a room move adds the edges and
// the areas it marks and the other room's name.
struct SnapShown {
  std::optional<plan::SnapKind> kind;
  std::vector<std::pair<plan::View, plan::View>> guides;
  std::vector<std::pair<plan::View, plan::View>> edges;
  std::vector<std::pair<plan::View, plan::View>> areas;  // opposite corners
  std::optional<std::string> other;
  bool rooms = false;  // a room move
  friend bool operator==(const SnapShown&, const SnapShown&) = default;
};

// The snap of the drag shown this frame; with no drag, the Split tool's snapped pointer.
SnapShown snap_shown(const Drag* drag, const plan::merge::SplitSnap* split);

struct Pen;
class LabelBoxes;

// What the frame's last overlays before the tape are painted from.
struct SnapAsk {
  const plan::Plan& shown;
  const Sizing* size_box = nullptr;               // the open size box
  const Drag* drag = nullptr;                     // the drag shown this frame
  const plan::merge::SplitSnap* split = nullptr;  // the Split tool's snapped pointer, no drag
  const LabelBoxes* labels = nullptr;             // the plan's words painted this frame
  std::optional<job::North> north;                // the job's, when it has one
  std::optional<ui::Vec> pointer;                 // where the pointer is, when known
  // What the size box's hint keeps clear of: the product legend and the scale bar, as last drawn.
  std::span<const ScreenBox> hint_clear{};
};
// What they leave in the job window: the scale bar's box and the snap chip's lines (none when
// no chip was painted).
struct SnapOut {
  std::optional<ScreenBox> scale_bar;
  std::vector<ChipLine> chip;
};

// The compass's square in the canvas's top-right corner, which the snap chip keeps clear of.
ScreenBox compass_box(const ui::Rect& view, ui::Zoom zoom = {});

// The size box's hint, then the snap's marked areas and edges and its dashed guides, the scale
// bar, and the chip that names the snap beside the pointer.
SnapOut paint_snaps(const Pen& pen, const SnapAsk& ask);

// The compass, centred 34 points in from the canvas's top-right corner.
void paint_compass_of(const Pen& pen, job::North north);

}  // namespace grimsell
