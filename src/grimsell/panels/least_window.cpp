// Until the Properties inspector shows every card, the picked window's card is shown and its
// request carried out here, as the inspector will: each edit one undo step of the editor, its
// refusal (or nothing, once done) on the message line.
#include "grimsell/panels/window_card.hpp"

#include "grimsell/window/refusal.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <string>
#include <vector>

namespace grimsell::panels {

bool least_window(Viewer& viewer, const controls::Kit& kit) {
  if (!viewer.editor || !viewer.window_pick || viewer.furniture_pick || viewer.leftover_pick)
    return false;
  plan::Editor& editor = *viewer.editor;
  if (!viewer.selection.rooms(editor.plan).empty()) return false;
  const plan::windows::WindowRef picked = *viewer.window_pick;
  std::optional<openings::WindowAsk> asked;
  bool found = false;
  for (const plan::Group& group : editor.plan.groups) {
    for (const plan::RoomShape& room : group.rooms) {
      for (const plan::windows::WindowShape& window : room.windows) {
        if (!window.at.same(picked)) continue;
        asked = openings::window_facts(kit, room, window);
        found = true;
        break;
      }
      if (found) break;
    }
    if (found) break;
  }
  if (!found) return false;
  if (!asked) return true;
  // The card drew from the plan the command is about to rebuild: nothing of it is read past here.
  if (const auto* width = std::get_if<openings::WindowAsk::Width>(&asked->what)) {
    viewer.message = refusal(editor.set_window_width(picked, width->width));
  } else if (const auto* from = std::get_if<openings::WindowAsk::From>(&asked->what)) {
    viewer.message = refusal(editor.set_window_from(picked, from->from));
  } else if (const auto* room = std::get_if<openings::WindowAsk::PickRoom>(&asked->what)) {
    viewer.window_pick.reset();
    const std::vector<std::string> ids{room->room};
    viewer.selection.set(ids);
    viewer.message.reset();
  } else {
    viewer.delete_();
  }
  return true;
}

}  // namespace grimsell::panels
