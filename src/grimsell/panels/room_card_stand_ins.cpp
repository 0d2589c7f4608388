// The one picked room's card until the full card lands: its name field at the top, where the
// card starts, and under it the joists question for a room that is nailed or stapled down.
#include "grimsell/panels/inspector.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

namespace grimsell::inspect {

void room_card(Viewer& viewer, const controls::Kit& kit, std::size_t group, std::size_t room,
               Asks& asks) {
  const plan::Editor& ed = *viewer.editor;
  const plan::RoomShape& shape = ed.plan.groups[group].rooms[room];
  const NameFieldOut out = name_field(kit, shape.id, shape.name);
  viewer.name_drawn = shape.id;
  asks.rename = out.rename;
  asks.live = out.live;
  if (ed.job.merge_of(shape.id)) return;
  const plan::HardRoom* hard = ed.plan.hard_of(shape.id);
  if (hard && hard->fastened) asks.joists = joists::joists_group(kit, ed.plan, ed.job, shape.id);
}

}  // namespace grimsell::inspect
