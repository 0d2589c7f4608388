/*
 * Builds fixed sentences and small decisions from plain values, keeping no state, so the results
 * can be checked without drawing a frame. The answer of `shape_measured` for the larger room suits
 * the flag `cut_out_tip` takes.
 */
#include "grimsell/panels/inspector_rules.hpp"

#include "grimsell/shared/cut_out_words.hpp"
#include "grimsell/ui/keys.hpp"
#include "plan/merge.hpp"
#include "plan/shape.hpp"

#include <fmt/core.h>

namespace grimsell::inspect {

namespace {
// The key held while a room is dragged over another to leave it there.
std::string rules_hold() {
  // Ends without a full stop because both callers, `cut_out_tip` and `cut_out_off`, add their own.
  return fmt::format("Hold {} as you drag to place a room over another", "Alt");
}
}  // namespace

// The order of the tests is the priority when several picks are set: window and door both true
// give `Window`, and a door passed as false lets a flight show.
Shown none_picked(bool furniture, bool leftover, bool window, bool door, bool flight) {
  if (furniture) return Shown::Furniture;
  if (leftover) return Shown::Leftover;
  if (window) return Shown::Window;
  if (door) return Shown::Door;
  if (flight) return Shown::Flight;
  return Shown::Nothing;
}

std::string problems_words(std::size_t count) {
  if (count == 1) return "1 problem stops the plan. It's shown in the plan pane.";
  return fmt::format("{} problems stop the plan. They're listed in the plan pane.", count);
}

std::string merge_tip() {
  return fmt::format("{} ({})", "Join the picked rooms into one: touching, or through a door",
                     ui::shown(ui::typed('m', ui::ctrl)));
}

std::string cut_out_tip(bool larger_measured) {
  if (!larger_measured) return shared::cut_out_says();
  return fmt::format("{} {}.",
                     "Cut the smaller room out of the bigger one; the smaller stays. The bigger "
                     "one then keeps its shape as you drew it, not from its measured numbers.",
                     rules_hold());
}

std::string cut_out_off() {
  return fmt::format("Pick just two rooms, one over the other, first. {}.", rules_hold());
}

// A merge is decided by its own flag alone, so `measured_by` is read just for unmerged rooms,
// where an empty value means measured.
bool shape_measured(const plan::RoomShape& room) {
  if (room.merged) return room.merged->has_measured;
  return !room.measured_by.has_value();
}

std::string several_help() {
  return "Arrows nudge 1\" (Shift: 1'). Delete deletes the rooms you drew. Split works on one "
         "room: select just it.";
}

}  // namespace grimsell::inspect
