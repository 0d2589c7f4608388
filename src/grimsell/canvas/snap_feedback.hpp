// The last words and marks of a canvas frame that need no painter to work out: the hint beside an
// open size box, and what a drag (or the Split tool's pointer) snapped to, with the guides, the
// marked edges and areas to show for it.
#pragma once

#include "grimsell/canvas/records.hpp"
#include "plan/view.hpp"

#include <cstdint>
#include <optional>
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

// What the frame's drag snapped to. A kind of 255 is no snap; a room move adds the edges and the
// areas it marks and the other room's name.
struct SnapShown {
  std::uint8_t kind = 255;
  std::vector<std::pair<plan::View, plan::View>> guides;
  std::vector<std::pair<plan::View, plan::View>> edges;
  std::vector<std::pair<plan::View, plan::View>> areas;  // opposite corners
  std::optional<std::string> other;
  bool rooms = false;  // a room move
  friend bool operator==(const SnapShown&, const SnapShown&) = default;
};

// The snap of the drag shown this frame; with no drag, the Split tool's snapped pointer.
SnapShown snap_shown(const Drag* drag, const plan::merge::SplitSnap* split);

}  // namespace grimsell
