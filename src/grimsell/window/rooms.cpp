// The shape commands on the picked rooms: Duplicate, Merge, Turn, Flip, Lock and unlock, Align and
// Cut out. Each checks the pick, calls one editor command and leaves a sentence only when
// something stops it; the editor's own outcome sentence is shown by the frame.
#include "grimsell/window/rooms.hpp"
#include "grimsell/panels/furnish_rules.hpp"
#include "grimsell/window/viewer.hpp"

#include "grimsell/shared/refusal.hpp"
#include "plan/edit/editor.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace grimsell {

namespace {

// The reference points into the plan itself and neither index is checked, so `at` must come from
// this same plan as it stands now, and the result shouldn't be kept across an editor command that
// changes the groups.
const plan::RoomShape& shape(const plan::Plan& plan, plan::pick::RoomRef at) {
  return plan.groups[at.first].rooms[at.second];
}

}  // namespace

// The kind is tested before the reason, so a room that wasn't drawn gets its own sentence whatever
// reason the stop carries. Other reasons borrow the words of refusal(), with an empty text when it
// has none.
std::string align::stop_words(const plan::pick::AlignStop& stop) {
  if (stop.kind == plan::pick::AlignStop::Kind::NotDrawn)
    return fmt::format("{} wasn't drawn here: Align moves rooms you drew.", stop.name);
  if (stop.reason == plan::Refused::Locked)
    return fmt::format("{} is locked: unlock it first (Edit > Lock or unlock).", stop.name);
  return fmt::format("{}: {}", stop.name, refusal(stop.reason).value_or(std::string()));
}

void Viewer::duplicate() {
  if (!editor) return;
  const std::vector<std::string> picked = selection.ids();
  std::vector<std::string> made = editor->duplicate(picked);
  // One copy is enough to count as done: the copies become the pick, and picked rooms that gave
  // none go unmentioned. The sentence below needs a pick that made nothing at all; with an empty
  // pick the old message stays.
  if (!made.empty()) {
    message.reset();
    selection.set(made);
  } else if (!picked.empty()) {
    message = "Only rooms you drew are duplicated, not measured ones.";
  }
}

void Viewer::merge() {
  if (!editor || selection.ids().empty()) return;
  auto merged = editor->merge(selection.ids());
  if (!merged) {
    message = refusal(merged.error());
    return;
  }
  message.reset();
  // The merged room's id replaces the whole pick, so the next command works on the result. A
  // refusal returns earlier and leaves the pick as it was.
  selection.set(std::vector<std::string>{*merged});
}

void Viewer::turn() {
  if (!editor) return;
  // Picked furniture goes first: it turns alone and the function returns, even if rooms are picked
  // too. Its refusals have their own wording.
  if (furniture_pick) {
    const std::optional<plan::Refused> why = editor->turn_furniture(*furniture_pick);
    message = why ? std::optional(furnish::furniture_refusal(*why)) : std::nullopt;
    return;
  }
  const plan::Plan& plan = editor->plan;
  std::size_t group = 0;
  const std::optional<plan::pick::RoomRef> one = selection.one(plan);
  // A single merged room gives its group directly from its position in the plan, skipping the
  // count of groups below.
  if (one && shape(plan, *one).merged) {
    group = one->first;
  } else {
    const std::vector<std::size_t> groups = selection.groups(plan);
    if (groups.empty()) {
      message.reset();
      return;
    }
    // The limit is on groups, not on rooms, because turn_group turns a group as a whole.
    if (groups.size() > 1) {
      message = "Turn works on one room at a time: select one.";
      return;
    }
    group = groups.front();
  }
  const std::optional<plan::Refused> why = editor->turn_group(group);
  if (!why) {
    message.reset();
  } else if (*why == plan::Refused::StartPointAnchors) {
    message = "The frame's start point doesn't turn: the plan is laid out from it.";
  } else {
    message = refusal(*why);
  }
}

void Viewer::flip(bool top_to_bottom) {
  if (!editor) return;
  const plan::Plan& plan = editor->plan;
  const std::vector<plan::pick::RoomRef> rooms = selection.rooms(plan);
  if (rooms.size() > 1) {
    message = "Flip works on one room at a time: select one.";
    return;
  }
  if (rooms.empty()) return;
  const plan::RoomShape& room = shape(plan, rooms.front());
  // The order of these tests decides the sentence: stairs that are also measured hear about
  // stairs. A room counts as measured here when measured_by is not set.
  if (room.flight) {
    message = "Stairs turn (R) but don't flip: the arrow runs down the steps.";
  } else if (room.merged) {
    message = "A merged room flips by its parts: Edit parts first.";
  } else if (!room.measured_by) {
    message = "Measured rooms turn (R) but don't flip: their numbers run from their start point.";
  } else {
    // The command takes the group index, so the flip is asked for the picked room's whole group.
    const std::optional<plan::Refused> why = editor->flip_group(rooms.front().first, top_to_bottom);
    message = why ? refusal(*why) : std::nullopt;
  }
}

void Viewer::lock(bool on) {
  if (!editor) return;
  std::vector<std::string> ids;
  for (const plan::pick::RoomRef& at : selection.rooms(editor->plan)) {
    const plan::RoomShape& room = shape(editor->plan, at);
    // A measured flight keeps its place from the measurer's numbers: never locked here.
    if (room.flight && !room.measured_by) continue;
    ids.push_back(room.id);
  }
  // When the pick is empty or held only skipped flights, the editor isn't called and the message
  // stays.
  if (ids.empty()) return;
  editor->set_locked_all(ids, on);
  message.reset();
}

// None means Align can run. The editor test must come before the lines that read its plan, and the
// editor's own check runs only once two rooms are picked.
std::optional<std::string> Viewer::align_off() const {
  if (quote_view() || order_view()) return "Go to the Plan first: this works on the plan.";
  if (!editor) return "This job's file didn't open. Go back to Jobs.";
  if (selection.rooms(editor->plan).size() < 2)
    return "Pick two or more rooms first (Shift+click).";
  if (std::optional<plan::pick::AlignStop> stop = editor->align_stop(selection.ids()))
    return align::stop_words(*stop);
  return std::nullopt;
}

void Viewer::align(plan::pick::AlignTo side) {
  // The reason is dropped here, so a blocked call changes nothing and shows nothing; callers who
  // want the sentence ask align_off themselves.
  if (align_off()) return;
  if (auto done = editor->align(selection.ids(), side); !done)
    message = align::stop_words(done.error());
}

void Viewer::punch_out() {
  if (!editor) return;
  auto cut = editor->punch_out(selection.ids());
  if (!cut) {
    if (cut.error() == plan::Refused::DontOverlap) {
      message = fmt::format("Not done: they don't overlap. {}.", shared::over_hint);
    } else {
      message = refusal(cut.error());
    }
    return;
  }
  message.reset();
  std::vector<std::string> kept;
  // The plan is searched after the cut, so ids that the command removed fall out of the pick. With
  // A and B picked, B gone and C returned, the new pick is A, C. The new list is built apart
  // because the loop is still reading the old pick.
  for (const std::string& id : selection.ids())
    if (std::any_of(editor->plan.groups.begin(), editor->plan.groups.end(),
                    [&](const plan::Group& g) {
                      return std::any_of(g.rooms.begin(), g.rooms.end(),
                                         [&](const plan::RoomShape& r) { return r.id == id; });
                    }))
      kept.push_back(id);
  kept.push_back(*cut);
  selection.set(kept);
  selection.prune(editor->plan);
}

}  // namespace grimsell
