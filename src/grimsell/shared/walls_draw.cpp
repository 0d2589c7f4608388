// The By-wall drawing's one step back, on the drawing record alone: the card, the keys and Undo
// all take a wall back the same way.
#include "grimsell/shared/plan_state.hpp"

namespace grimsell::shared {

void take_back(WallDraw& draw) {
  draw.offer.reset();
  draw.typed.clear();
  draw.pair.reset();
  draw.fixing.reset();
  draw.closing_one_more = false;
  if (!draw.walls) return;
  if (draw.walls->corners.size() <= 1) {
    draw.walls.reset();
  } else {
    draw.walls->corners.pop_back();
  }
}

}  // namespace grimsell::shared
