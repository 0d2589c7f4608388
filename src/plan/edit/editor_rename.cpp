// Renaming a room, whatever kind it is: a measured room keeps the user's name in `named` (and
// none when the name is the one it shows by itself), a drawn room or a merge in `name`.
#include <fmt/core.h>

#include "plan/edit/editor.hpp"
#include "plan/titles.hpp"
#include "units/text.hpp"

namespace plan {

std::expected<bool, Refused> Editor::rename_room(std::string_view id, std::string_view text) {
  const std::string name(units::text::trim(text));
  const auto measured = job.room_index(id);
  const auto drawn = job.drawn_index(id);
  const auto merge = job.merge_index(id);
  if (!measured && !drawn && !merge) return std::unexpected(Refused::NotMovable);
  if (name.empty()) return std::unexpected(Refused::NeedsName);
  return change_as(fmt::format("rename {}", room_word(id)), [&](job::Job& working) {
    if (measured) {
      job::Room& room = working.sections[measured->first].rooms[measured->second];
      if (name == shown_name(room.id, room.name)) {
        room.named.reset();
      } else {
        room.named = name;
      }
    } else if (drawn) {
      (*working.drawn)[*drawn].name = name;
    } else {
      (*working.merges)[*merge].name = name;
    }
  });
}

}  // namespace plan
