// What each command of the job window can do now, and the sentence that says what to do first
// when it can't: the records the menus and the ribbon grey their entries out with. They are read
// from the window's fields and the pick's command items, and change nothing.
#include "grimsell/shared/acts.hpp"

#include "grimsell/shared/refusal.hpp"
#include "grimsell/ui/keys.hpp"
#include "grimsell/window/acts_waiting.hpp"
#include "grimsell/window/viewer.hpp"
#include "layout/edits.hpp"
#include "layout/records.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/leftover.hpp"

#include <cstdlib>

#include <fmt/core.h>

namespace grimsell {

namespace {

// Gives three answers: no item of this kind returns the fallback, an item that is off returns its
// own reason, and an item that can act returns an empty optional. Throughout these records an
// empty optional means the command can be used.
std::optional<std::string> item_off(const std::vector<context::CtxItem>& items,
                                    context::CtxAct kind, std::string_view fallback) {
  const context::CtxItem* item = context::find(items, kind);
  if (item == nullptr) return std::string(fallback);
  return item->off;
}

// No bounds check: the pair must have been taken from this same plan, as group index then room
// index. The reference lasts only while the plan's groups and rooms stay unchanged.
const plan::RoomShape& avail_room(const plan::Plan& plan, plan::pick::RoomRef at) {
  return plan.groups[at.first].rooms[at.second];
}

}  // namespace

shared::EditNow Viewer::edit_now() const {
  shared::EditNow now;
  // Once set, this outranks the other reasons for delete, merge, split, turn, cut out and room.
  // The cut hole fields don't use it.
  const std::optional<std::string> plan_off =
      quote_view() || order_view() ? std::optional(std::string(shared::plan_first)) : std::nullopt;
  // Without an editor the list is empty, so a count above zero also proves that the editor exists.
  // The turn check below relies on that.
  const std::vector<plan::pick::RoomRef> rooms =
      editor ? selection.rooms(editor->plan) : std::vector<plan::pick::RoomRef>{};
  const std::size_t n = rooms.size();
  now.rooms = n;

  const std::vector<context::CtxItem> items = context_items_for(false);
  if (plan_off) {
    now.delete_off = plan_off;
  } else if (leftover_pick) {
    // A wall is found only when there is an editor, which is what lets the lines below use the
    // editor without testing it again.
    const std::optional<plan::leftover::Leftover> wall =
        editor ? plan::leftover::leftover_now(editor->plan, *leftover_pick) : std::nullopt;
    if (wall) {
      const plan::RoomShape& room = avail_room(editor->plan, {wall->group, wall->room_index});
      if (const std::optional<plan::Refused> why = plan::leftover::stay_reason(room))
        now.delete_off = plan::leftover::leftover_stays_words(why, room.name);
    }
  } else if (!window_pick && !furniture_pick) {
    now.delete_off = item_off(items, context::CtxAct::Delete,
                              "Pick a room you drew, a door, a window, furniture or a leftover "
                              "wall, first.");
  }

  // Merge doesn't look at the room count here: the reason comes from the Merge item, and the words
  // below serve only when the list has no such item.
  now.merge_off = plan_off ? plan_off
                           : item_off(items, context::CtxAct::Merge,
                                      "Pick two rooms that touch first (Shift+click).");

  if (plan_off) {
    now.split_off = plan_off;
  } else if (n != 1) {
    now.split_off = "Pick one room first: Split cuts it in two.";
  }

  // The order matters. A furniture pick leaves Turn on even with no room picked, so it comes
  // before the zero count, and the zero count comes before the call that needs the editor.
  if (plan_off) {
    now.turn_off = plan_off;
  } else if (furniture_pick) {
  } else if (n == 0) {
    now.turn_off = std::string(shared::pick_a_room);
  } else if (selection.groups(editor->plan).size() >= 2) {
    // A merged room counts the groups of its parts too.
    now.turn_off = "Turn works on one room at a time: select one.";
  }

  if (plan_off) {
    // Exactly two rooms: one, or three and more, get the same sentence.
    now.cut_out_off = plan_off;
  } else if (n != 2) {
    now.cut_out_off =
        "Pick just two rooms, one over the other, first. Hold Alt as you drag to place a room "
        "over another.";
  }

  if (plan_off) {
    now.room_off = plan_off;
  } else if (n == 0) {
    now.room_off = std::string(shared::pick_a_room);
  }

  const chrome::waiting::HoleSays hole = chrome::waiting::hole_says(*this);
  // Both hole fields come from the one answer, so the reason and the tip agree. The tip is set
  // even when the command is off.
  now.cut_hole_off = hole.off;
  now.cut_hole_tip =
      hole.cuts_box
          ? "Cut this shape out of the room under it, as a hole"
          : "Put a hole in this room (a kitchen island, a hearth, a crawlspace): type its "
            "size, drag it where it goes, then Cut hole again";
  return now;
}

// The checks run from the widest to the narrowest, and the first that fails answers for all three
// commands. Past the stairs check, the start corner is judged apart from adding and deleting.
shared::ShapeNow Viewer::shape_now() const {
  const auto all = [](std::string_view why) {
    return shared::ShapeNow{std::string(why), std::string(why), std::string(why)};
  };
  if (!editor) return all(shared::file_didnt_open);
  if (quote_view() || order_view() || seams_view()) return all(shared::plan_first);
  const std::optional<plan::pick::RoomRef> one = selection.one(editor->plan);
  if (!one) return all("Pick one room first.");
  const plan::RoomShape& room = avail_room(editor->plan, *one);
  if (room.flight)
    return {"Not on stairs: their size is typed in Properties.",
            "Not on stairs: their size is typed in Properties.", "Stairs have no start corner."};
  shared::ShapeNow now;
  // Adding and deleting a corner share this reason, and the first match wins. It never reaches
  // start_off, so a missing wall pick doesn't stop a change of start corner.
  std::optional<std::string> corner_off;
  if (room.merged) {
    corner_off = "It's a merged room: Unmerge it, or Edit parts, first.";
  } else if (!room.measured_by) {
    corner_off = "A measured room's corners come from its numbers.";
  } else if (room.locked) {
    corner_off = "The room is locked: press L to unlock it.";
  } else if (!editing || editing->room != room.id || !editing->wall) {
    // The wall must belong to the picked room: an edit still open on another room doesn't count.
    corner_off = "Click a wall's square on the plan first: that's the wall.";
  }
  now.add_off = corner_off;
  now.delete_off = corner_off;
  // Four corners can lose one and leave three; a triangle can't. Tested only when no earlier
  // reason stands, so that reason isn't overwritten.
  if (!corner_off && room.outline.size() < 4) now.delete_off = "A room keeps three corners.";
  if (editor->start_refused(room.id)) now.start_off = std::string(locked_words);
  return now;
}

shared::LayNow Viewer::layout_now() const {
  if (!seams_view() || quote_view() || order_view())
    return {"Go to Seams, then pick a room.", "Go to Seams, then pick a room."};
  // This list is asked for with true, where edit_now passes false; both answers are read from the
  // same list.
  const std::vector<context::CtxItem> items = context_items_for(true);
  return {item_off(items, context::CtxAct::TurnCarpet, shared::pick_a_room),
          item_off(items, context::CtxAct::ResetLay, shared::pick_a_room)};
}

// Empty unless the seams view shows, exactly one room is picked and the current layout has a
// record for that room.
std::optional<job::Axis> Viewer::picked_lay() const {
  if (!seams_view() || !editor) return std::nullopt;
  const std::optional<plan::pick::RoomRef> one = selection.one(editor->plan);
  // Can be null when there is no layout to show, so it is tested before the lookup.
  const layout::Layout* shown = laid();
  if (!one || shown == nullptr) return std::nullopt;
  const layout::RoomLay* lay = shown->room(avail_room(editor->plan, *one).id);
  if (lay == nullptr) return std::nullopt;
  // A way set by hand in the job's layout edits wins; otherwise it is the way the room was laid.
  return layout::edits_for(editor->job.layout, lay->room).first.value_or(lay->way);
}

shared::Now Viewer::now() const { return {edit_now(), shape_now(), layout_now(), picked_lay()}; }

}  // namespace grimsell
