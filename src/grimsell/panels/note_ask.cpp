#include "grimsell/panels/room_edit.hpp"

#include "plan/edit/editor.hpp"

#include <functional>
#include <utility>

namespace grimsell::noted {

std::expected<bool, plan::Refused> carry_out(plan::Editor& editor, NoteAsk ask) {
  if (auto* tread = std::get_if<NoteAsk::Tread>(&ask.ask))
    return editor.set_tread_thickness(tread->room, std::move(tread->thickness));
  auto& asked = std::get<NoteAsk::Edit>(ask.ask);
  // The change goes over as a copyable call: each run applies a copy of the edit.
  const RoomEdit edit = std::move(asked.edit);
  return editor.set_details(asked.room, [&edit](job::details::RoomDetails& details) {
    RoomEdit once = edit;
    std::move(once).apply(details);
  });
}

}  // namespace grimsell::noted
