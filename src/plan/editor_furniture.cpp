// The part of the room move and turn steps that carries drawn rooms' and merges' furniture
// along. Measured rooms' pieces need no carrying: their frame is their group's, which the plan
// moves and turns with the group.
#include "plan/build.hpp"
#include "plan/editor.hpp"
#include "plan/exact.hpp"
#include "plan/furniture.hpp"

namespace plan {

namespace {

using exact::sat_add;
using exact::sat_neg;
using furniture::Frame;
using job::furniture::Furniture;

// The first match in plan order wins, and null means the plan doesn't hold the id. The pointer
// looks into `plan` and must not outlive it.
const RoomShape* first_room(const Plan& plan, std::string_view id) {
  for (const Group& g : plan.groups) {
    for (const RoomShape& r : g.rooms) {
      if (r.id == id) return &r;
    }
  }
  return nullptr;
}

// One quarter takes (3, 1) to (-1, 3), a second to (-3, -1). Only the low two bits of `q` count,
// so 5 quarters turn like 1.
View quarter_turned(View p, std::uint8_t q) {
  for (std::uint8_t k = 0; k < (q & 3); ++k) p = {sat_neg(p.y), p.x};
  return p;
}

}  // namespace

// `in` already carries the step's edit while the editor's `plan` still shows the rooms before it,
// so comparing a room's two outlines yields its motion. A room absent from either plan, or with no
// rigid offset between its outlines, keeps its furniture as it was.
void Editor::furniture_follows(job::Job& in, const std::vector<std::string>& ids,
                               std::uint8_t quarters) const {
  std::vector<std::string> kept;
  for (const std::string& id : ids) {
    if (!in.drawn_index(id) && !in.merge_index(id)) continue;
    if (furniture::written(in, id).empty()) continue;
    kept.push_back(id);
  }
  if (kept.empty()) return;
  const Plan after = plan_values(in, solved, open_merge, values());
  const Frame old_frame = Frame::drawn(plan.origin);
  const Frame new_frame = Frame::drawn(after.origin);
  for (const std::string& id : kept) {
    const RoomShape* was = first_room(plan, id);
    const RoomShape* now = first_room(after, id);
    if (!was || !now) continue;
    const auto offset = furniture::rigid(was->outline, now->outline, quarters);
    if (!offset) continue;
    const auto map = [&](View p) {
      const View t = quarter_turned(p, quarters);
      return View{sat_add(t.x, offset->x), sat_add(t.y, offset->y)};
    };
    // An odd number of quarters exchanges the x and y axes; half a turn doesn't.
    const bool swap = (quarters & 1) != 0;
    const auto carry = [&](const Furniture& piece) {
      return furniture::mapped(piece, old_frame, new_frame, map, swap);
    };
    if (furniture::is_drawn(in, id)) {
      for (Furniture& piece : *(*in.drawn)[*in.drawn_index(id)].furniture) piece = carry(piece);
    } else {
      for (job::furniture::PlacedFurniture& placed : *in.furniture) {
        if (placed.room == id) placed = carry(placed.piece()).placed(id);
      }
    }
  }
}

}  // namespace plan
