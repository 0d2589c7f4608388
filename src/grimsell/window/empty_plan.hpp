// The card an empty plan shows in the middle of the plan pane: a drawing of a room, what the Box
// tool does, and the two ways to draw the first room. The plan pane draws it while the job has no
// rooms and nothing is being drawn, and carries out what was pressed.
#pragma once

#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/empty_state.hpp"
#include "grimsell/ui/ui.hpp"

namespace grimsell::empty_plan {

// The card centred in `pane` (pixels), 380 points wide at most and 220 high, in a child area of
// its own. `first`: "Draw a box" was pressed; `second`: "Draw by wall".
controls::EmptyClicks card(const controls::Kit& kit, const ui::Rect& pane);

}  // namespace grimsell::empty_plan
