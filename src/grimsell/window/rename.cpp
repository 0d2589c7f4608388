// Putting in a room name still being typed when something else is about to happen: a command,
// a view switch, another pick.
#include "grimsell/panels/name_field.hpp"
#include "grimsell/shared/refusal.hpp"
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

}  // namespace grimsell
