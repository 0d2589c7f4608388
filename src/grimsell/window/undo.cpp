// Undo, Redo and Delete, the editor's outcome on the message line, and failures. Every change here
// goes through the plan editor, so each command is one named undo step or nothing; whether it
// made one is told by the editor's step counts before and after.
#include "grimsell/panels/furnish_rules.hpp"
#include "grimsell/shared/refusal.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/leftover.hpp"

#include <string>
#include <utility>
#include <vector>

namespace grimsell {

namespace {

// Delete's sentence for a room it refused.
std::string refused_room(const std::string& name, plan::Refused reason) {
  switch (reason) {
  case plan::Refused::Locked: return name + " is locked: unlock it to delete it.";
  case plan::Refused::MeasuredRoom: return name + " is a measured room: it can't be deleted.";
  case plan::Refused::PartOfMerge: return name + " is part of a merge: not deleted.";
  case plan::Refused::MergedRoom: return name + " is a merged room: Unmerge it in its panel first.";
  default: return name + ": not deleted.";
  }
}

// The By-wall run being drawn on the plan, with its corners, takes Undo before the editor does.
bool drawing_walls(const Viewer& v) {
  return !v.quote_view() && !v.order_view() && v.walls && v.walls->walls &&
         !v.walls->walls->corners.empty();
}

}  // namespace

void Viewer::fail(std::string sentence) {
  message = std::move(sentence);
  message_failed = true;
  toast.reset();
}

void Viewer::outcome() {
  if (!editor) return;
  if (std::optional<std::string> said = std::exchange(editor->note, std::nullopt)) {
    if (!message_failed) {
      message = std::move(said);
      undo_offer = editor->undo_steps.size() > undo_seen ? UndoOffer::Undo : UndoOffer::Nothing;
    }
  }
  undo_seen = editor->undo_steps.size();
}

bool Viewer::can_undo() const {
  return drawing_walls(*this) || (editor && !editor->undo_steps.empty());
}

bool Viewer::can_redo() const {
  return !drawing_walls(*this) && editor && !editor->redo_steps.empty();
}

void Viewer::undo() {
  // The By-wall run being drawn takes back its last wall first.
  if (drawing_walls(*this)) {
    shared::take_back(*walls);
    return;
  }
  if (!can_undo()) return;
  const std::string name = editor->undo_steps.back().name;
  if (!editor->undo()) return;
  message = "Undid: " + name;
  undo_offer = UndoOffer::Redo;
  toast.reset();
  sizing.reset();
  last_hole_click.reset();
  tab_by_hand = true;
}

void Viewer::redo() {
  if (!can_redo()) return;
  const std::string name = editor->redo_steps.back().name;
  if (!editor->redo()) return;
  message = "Redid: " + name;
  undo_offer = UndoOffer::Undo;
  toast.reset();
  sizing.reset();
  last_hole_click.reset();
  tab_by_hand = true;
}

bool Viewer::delete_picked_wall() {
  if (!editor || !editing || !editing->wall) return false;
  const auto one = selection.one(editor->plan);
  if (!one || selection.rooms(editor->plan).size() != 1) return false;
  const auto wall = plan::leftover::leftover_of_wall(editor->plan, *one, *editing->wall);
  if (!wall) return false;
  message.reset();
  if (!editor->delete_leftover(*wall) && editing) {
    editing->wall.reset();
    editing->typed.clear();
  }
  return true;
}

void Viewer::delete_() {
  if (!editor) return;
  if (leftover_pick) {
    const plan::leftover::Leftover wall = *std::exchange(leftover_pick, std::nullopt);
    message.reset();
    editor->delete_leftover(wall);
    return;
  }
  if (furniture_pick) {
    const auto piece = *std::exchange(furniture_pick, std::nullopt);
    const auto refused = editor->delete_furniture(piece);
    message = refused ? std::optional(furnish::furniture_refusal(*refused)) : std::nullopt;
    return;
  }
  if (window_pick) {
    const auto window = *std::exchange(window_pick, std::nullopt);
    message = refusal(editor->delete_window(window));
    return;
  }
  if (door_pick) {
    if (door_pick->measured) {
      message = "A measured door is the job's measure: it isn't deleted.";
      return;
    }
    // The job keeps a merged room's doors on its parts: the door goes from the room that owns it.
    const auto index = static_cast<std::size_t>(door_pick->index);
    message = refusal(door_pick->drawn ? editor->delete_door(door_pick->record, index)
                                       : editor->delete_opening(door_pick->record, index));
    door_pick.reset();
    window_pick.reset();
    door_typed.reset();
    return;
  }
  if (selection.ids().empty()) return;
  if (delete_picked_wall()) return;
  std::vector<std::pair<std::string, std::string>> names;
  for (const std::string& id : selection.ids()) names.emplace_back(id, editor->room_word(id));
  const std::size_t steps = editor->undo_steps.size();
  const plan::pick::Deleted deleted = editor->delete_(selection.ids());
  std::vector<std::string> said;
  if (std::optional<std::string> outcome = std::exchange(editor->note, std::nullopt)) {
    undo_offer = editor->undo_steps.size() > steps ? UndoOffer::Undo : UndoOffer::Nothing;
    said.push_back(std::move(*outcome));
  }
  for (const auto& [id, reason] : deleted.refused) {
    std::string name = id;
    for (const auto& [named, word] : names)
      if (named == id) {
        name = word;
        break;
      }
    said.push_back(refused_room(name, reason));
  }
  if (said.empty()) {
    message.reset();
  } else {
    std::string joined = said.front();
    for (std::size_t i = 1; i < said.size(); ++i) joined += ' ' + said[i];
    message = std::move(joined);
  }
  selection.prune(editor->plan);
}

}  // namespace grimsell
