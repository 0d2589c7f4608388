/*
 * Runs the joists command on the job window and carries its answers into the plan. `joists_off`
 * gives the reason the command can't run, or nullopt when it can; `joists_act` asks it first,
 * which also guarantees an editor before using one. It then picks the next waiting room, brings it
 * forward and asks about it on the message line. `apply_joists` later turns the answer into one
 * editor call.
 */
#include "grimsell/window/joists_command.hpp"

#include "grimsell/panels/joists_group.hpp"
#include "grimsell/panels/joists_rules.hpp"
#include "grimsell/shared/acts.hpp"
#include "grimsell/shared/refusal.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <array>
#include <string>
#include <variant>

namespace grimsell {

std::optional<std::string> Viewer::joists_off() const {
  if (!editor) return std::string(shared::file_didnt_open);
  if (const auto off = joists::command_off(editor->plan, editor->job)) return std::string(*off);
  return std::nullopt;
}

void Viewer::joists_act() {
  if (std::optional<std::string> off = joists_off()) {
    message = std::move(off);
    return;
  }
  const std::optional<std::string> room =
      joists::next_waiting(editor->plan, editor->job, selection.ids());
  // With no room waiting, the tab, selection and message stay as they were.
  if (!room) return;
  show_tab(shared::Tab::Plan);
  unpick();
  selection.set(std::array{*room});
  into_view = *room;
  if (properties_shut) {
    properties_shut = false;
    ui::memory().set(remembered::properties, false);
  }
  message = joists::asked_words(editor->room_word(*room));
}

namespace window {

void apply_joists(Viewer& viewer, const joists::Answer& answer) {
  if (!viewer.editor) return;
  plan::Editor& editor = *viewer.editor;
  const auto* said_joists = std::get_if<job::joists::Joists>(&answer.said);
  // A null `said_joists` means a planks answer, so `std::get` finds its alternative.
  const std::expected<bool, plan::Refused> done =
      said_joists ? editor.set_joists(answer.room, *said_joists)
                  : editor.set_planks(answer.room, std::get<job::joists::Planks>(answer.said) ==
                                                       job::joists::Planks::along);
  if (!done) {
    viewer.message = refusal(done.error());
    return;
  }
  // Past this point the edit has succeeded.
  const std::string room = editor.room_word(answer.room);
  viewer.message = said_joists
                       ? joists::joists_said(room, *said_joists, editor.job.north)
                       : joists::planks_said(room, std::get<job::joists::Planks>(answer.said));
}

}  // namespace window

}  // namespace grimsell
