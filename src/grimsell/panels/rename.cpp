// Renaming the picked room from its name field, and putting in a name still being typed when
// something else is about to happen: a command, a view switch, another pick.
#include "grimsell/panels/least_cards.hpp"
#include "grimsell/panels/name_field.hpp"
#include "grimsell/window/refusal.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <utility>

namespace grimsell {

void Viewer::commit_rename() {
  const std::optional<std::pair<std::string, std::string>> pending =
      std::exchange(rename_pending, std::nullopt);
  if (!pending || !editor) return;
  const std::expected<bool, plan::Refused> done =
      editor->rename_room(pending->first, pending->second);
  // A refusal without words leaves the line as it was, as a rename that went in does.
  if (!done)
    if (std::optional<std::string> words = refusal(done.error())) message = std::move(words);
}

namespace panels {

bool least_room(Viewer& v, const controls::Kit& kit) {
  std::optional<NameFieldOut> out;
  if (v.editor)
    if (const std::optional<plan::pick::RoomRef> one = v.selection.one(v.editor->plan)) {
      const plan::RoomShape& room = v.editor->plan.groups[one->first].rooms[one->second];
      out = name_field(kit, room.id, room.name);
      v.name_drawn = room.id;
    }
  if (out && out->rename) {
    const std::expected<bool, plan::Refused> done =
        v.editor->rename_room(out->rename->first, out->rename->second);
    v.message = done ? std::nullopt : refusal(done.error());
  }
  v.rename_pending = out ? std::move(out->live) : std::nullopt;
  return out.has_value();
}

}  // namespace panels

}  // namespace grimsell
