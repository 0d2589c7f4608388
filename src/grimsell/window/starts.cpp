// The start-point commands: a room's numbers count from one of its corners, or, for a room the
// user drew, from a corner of its box outside it. Each command ends in one sentence saying where
// they count from now. The Box tool switch lives here too.
#include "grimsell/window/viewer.hpp"

#include "grimsell/shared/refusal.hpp"
#include "grimsell/window/rooms.hpp"
#include "plan/box_start.hpp"
#include "plan/edit/editor.hpp"

#include <fmt/core.h>

namespace grimsell {

namespace {

// Indexed by the box corner number, counter-clockwise from 0 at the lower left, so 2 reads as
// "upper right". The order must stay in step with the numbers start_outside gives.
constexpr std::string_view box_corner_words[] = {"lower left", "lower right", "upper right",
                                                 "upper left"};

// Decides what an unset start means. Where this holds, the numbers count from outline corner 0;
// otherwise they count from the measured start.
bool drawn(const plan::RoomShape& room) {
  return room.measured_by.has_value() && !room.flight && !room.merged;
}

std::string already(const plan::RoomShape& room) {
  return fmt::format("{}: its numbers count from this corner already.", room.name);
}

}  // namespace

// Ends without a message when the room or the corner doesn't exist. A refusal is looked for before
// the "already" case, so a room that can't take a start says why, even for its current corner.
void Viewer::set_start_corner(std::string_view id, std::size_t corner) {
  if (!editor) return;
  const std::optional<plan::pick::RoomRef> at = plan::pick::room_of(editor->plan, id);
  if (!at) return;
  const plan::RoomShape& room = editor->plan.groups[at->first].rooms[at->second];
  if (corner >= room.outline.size()) return;
  if (const std::optional<plan::Refused> why = editor->start_refused(id)) {
    message = refusal(*why);
    return;
  }
  const std::optional<std::size_t> measured = plan::pick::measured_corner(editor->plan, *at);
  // An empty `measured` equals no corner, so this is false for a room without a measured corner.
  const bool is_measured = measured == corner;
  bool done = false;
  if (plan::box_start::start_outside(editor->plan, *at) == plan::box_start::on_corner) {
    // A drawn room counts as chosen even with no start stored, because it then counts from corner
    // 0. With no measured corner, picking 0 there ends as "already", while picking 2 goes on to
    // the editor.
    const bool chosen = room.start.has_value() || drawn(room);
    const std::size_t current = room.start.value_or(0);
    done = (is_measured && !chosen) || (chosen && corner == current && !is_measured);
  } else {
    done = is_measured;
  }
  if (done) {
    message = already(room);
    return;
  }
  // Taken before the edit, because start_said compares them with the sizes afterwards to learn
  // whether the editor changed anything.
  const std::size_t undos = editor->undo_steps.size(), redos = editor->redo_steps.size();
  // An own copy, since `id` may view text inside the plan that the edit is about to change, and
  // start_said needs it afterwards.
  const std::string room_id(id);
  editor->pick_start(room_id, corner);
  start_said(room_id, undos, redos);
}

// Numbers above 3 are dropped first, which keeps the cast to BoxCorner within the four corners.
void Viewer::set_box_start_corner(std::string_view id, std::uint8_t box_corner) {
  if (!editor || box_corner > 3) return;
  if (const std::optional<plan::Refused> why = editor->start_refused(id)) {
    message = refusal(*why);
    return;
  }
  if (const auto at = plan::pick::room_of(editor->plan, id))
    if (plan::box_start::start_outside(editor->plan, *at) == box_corner) {
      message = already(editor->plan.groups[at->first].rooms[at->second]);
      return;
    }
  // As in set_start_corner, the sizes and the copied id are taken before the plan can change.
  const std::size_t undos = editor->undo_steps.size(), redos = editor->redo_steps.size();
  const std::string room_id(id);
  const std::optional<plan::Refused> why =
      editor->set_box_start(room_id, static_cast<job::box_corner::BoxCorner>(box_corner));
  // Only a successful edit is reported through start_said. Two refusals get words of their own
  // that fit an outside start; the rest use the shared wording.
  if (!why) {
    start_said(room_id, undos, redos);
  } else if (*why == plan::Refused::MeasuredRoom) {
    message =
        "A start outside the room is for rooms you drew: a measured room counts from a "
        "corner of its own.";
  } else if (*why == plan::Refused::StairsNotShaped) {
    message = "Stairs have no start corner.";
  } else {
    message = refusal(*why);
  }
}

// Works on the room that selection.one gives, and leaves the message as it was when there is none.
// It has no "already" check of its own: start_said finds out from the undo and redo sizes.
void Viewer::next_start_corner() {
  if (!editor) return;
  const std::optional<plan::pick::RoomRef> one = selection.one(editor->plan);
  if (!one) return;
  // Copied out of the plan, because next_corner changes the plan before the id is used again.
  const std::string id = editor->plan.groups[one->first].rooms[one->second].id;
  if (const std::optional<plan::Refused> why = editor->start_refused(id)) {
    message = refusal(*why);
    return;
  }
  const std::size_t undos = editor->undo_steps.size(), redos = editor->redo_steps.size();
  editor->next_corner(id);
  start_said(id, undos, redos);
}

// Expects the sizes from before the edit and finds the room afresh by id, so the sentence
// describes the plan as it is after the edit.
void Viewer::start_said(std::string_view id, std::size_t undos, std::size_t redos) {
  if (!editor) return;
  const std::optional<plan::pick::RoomRef> at = plan::pick::room_of(editor->plan, id);
  if (!at) return;
  const plan::RoomShape& room = editor->plan.groups[at->first].rooms[at->second];
  // Both sizes unchanged means no step was recorded, so the room is reported as already counting
  // from there and no undo is offered.
  if (undos == editor->undo_steps.size() && redos == editor->redo_steps.size()) {
    message = already(room);
    return;
  }
  const std::uint8_t outside = plan::box_start::start_outside(editor->plan, *at);
  // The upper bound guards the lookup in box_corner_words, which has four entries.
  if (outside != plan::box_start::on_corner && outside < 4) {
    message = fmt::format("{}: its numbers now count from the {} of its box, outside the room.",
                          room.name, box_corner_words[outside]);
  } else if (!drawn(room) && !room.start) {
    message = fmt::format("{}: its numbers count from the {} again.", room.name, "measured start");
  } else {
    // Corners are stored from 0 but shown from 1: a stored 2 reads "corner 3", and a drawn room
    // with no start reads "corner 1".
    message = fmt::format("{}: its numbers now count from corner {}.", room.name,
                          room.start.value_or(0) + 1);
  }
  // Reached only after a recorded change; the early returns leave the offer as it was.
  undo_offer = UndoOffer::Undo;
}

// Clears the picks and the split left by other tools, so that none of them carries over into
// drawing a box.
void Viewer::pick_draw() {
  tool = Tool::Box;
  door_pick.reset();
  window_pick.reset();
  flight_pick.reset();
  split.reset();
  message = fmt::format("{} (N): {}, like 12'6 x 14'.", "Box",
                        "drag out a room's rectangle, or type its size");
}

}  // namespace grimsell

namespace grimsell::edges {

// Takes the offers by value so that the match can be moved out instead of copied. The first offer
// whose mark equals the key wins, and an unknown key gives none.
std::optional<plan::opening::EdgeOffer> chosen(std::vector<plan::opening::EdgeOffer> offers,
                                               std::string_view key) {
  for (plan::opening::EdgeOffer& offer : offers)
    if (offer.mark == key) return std::move(offer);
  return std::nullopt;
}

}  // namespace grimsell::edges
