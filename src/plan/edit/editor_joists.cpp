// The two answers a fastened hard floor asks for: which way the joists run and whether the planks
// run along them. Both change nothing but the room's details.
#include <fmt/core.h>

#include "plan/details.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/joists.hpp"

namespace plan {

namespace {

std::expected<bool, Refused> answer(Editor& editor, std::string_view room, std::string_view what,
                                    const std::function<void(job::details::RoomDetails&)>& set) {
  if (const auto asks = joists::fastened_room(editor, room); !asks) {
    return std::unexpected(asks.error());
  }
  job::details::RoomDetails details = details::room_details(editor.job, room);
  set(details);
  std::optional<job::details::RoomDetails> tidied = std::move(details).tidied();
  return editor.change_as(
      fmt::format("{} in {}", what, editor.room_word(room)),
      [&](job::Job& working) { details::put_details(working, room, std::move(tidied)); });
}

}  // namespace

std::expected<bool, Refused> Editor::set_joists(std::string_view room,
                                                std::optional<job::joists::Joists> joists) {
  return answer(*this, room, "joists", [&](job::details::RoomDetails& d) { d.joists = joists; });
}

std::expected<bool, Refused> Editor::set_planks(std::string_view room, bool along) {
  return answer(*this, room, "planks", [&](job::details::RoomDetails& d) {
    d.planks = along ? std::optional(job::joists::Planks::along) : std::nullopt;
  });
}

}  // namespace plan
