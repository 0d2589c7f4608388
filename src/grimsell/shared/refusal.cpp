/*
 * Looks up the sentence for a refusal in a table indexed by the reason's numeric value. One reason
 * is answered before the lookup, because its sentence holds a number taken from `job::most_steps`.
 * A reason with an empty entry, or a value past the table, gives none.
 */
#include "grimsell/shared/refusal.hpp"

#include "job/problem.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

namespace grimsell {

namespace {

// In the order of the reasons' values; an empty entry has no sentence.
constexpr std::array<std::string_view, 27> sentences = {
    "This start point anchors the plan, so it stays put: move the other rooms to it.",
    "",
    "This door's spot was measured: that spot wins.",
    "Not done: the room's walls would cross, or it would enclose nothing.",
    locked_words,
    "Measured rooms can't be deleted.",
    "It's part of a merge: not done.",
    "Select two rooms or more.",
    "These rooms don't touch.",
    "These rooms would make one room with a hole in it. Use Cut out for a hole.",
    "Not done: it would leave a room in more than one piece.",
    "Not done: they don't overlap.",
    "Not done: a measured room here isn't placed on the plan yet. Drag it into place first.",
    "It's a merged room: Unmerge it, or Edit parts, first.",
    "The door doesn't fit there: past the wall's end, over another door, or the wall's too short.",
    "The window doesn't fit there: past the wall's end, over a door or another window, under 6\", "
    "or on open floor.",
    "Not split: the line must run from wall to wall across the room, inside it all the way.",
    "Not split: the line crosses a hole. Split on one side of it, then the other.",
    "Stairs aren't merged, split, cut into or given doors: change their steps in Properties.",
    "",  // FlightNeedsSteps: filled with the step limit below
    "Not done: the measured numbers can't take that.",
    "Not added: that room's numbers don't add up with the job's. Draw it, or ask the measurer.",
    "A room needs a name: the old one is back.",
    "No wall here: open floor needs no door.",
    "Only a room with a nail-down or staple-down hard surface asks which way the joists run.",
    "Not merged: two of these rooms are a wall apart or less, across a wall with no door in it. "
    "Merge doesn't move rooms: move one against the other, or put a door on that wall, then "
    "merge.",
    "Not merged: this would change a room that isn't in the merge. Add that room to the merge, or "
    "move it first, then merge.",
};

// Ties the table's length to the last reason: 27 entries need `ChangesOtherRoom` to be 26. It
// checks the length, not the order: a missing comma would join two sentences and shift the later
// ones with the length still 27, so each sentence must stand at its reason's value.
static_assert(sentences.size() == static_cast<std::size_t>(plan::Refused::ChangesOtherRoom) + 1,
              "one entry per reason");

}  // namespace

std::optional<std::string> refusal(plan::Refused reason) {
  // Must come before the lookup, where this reason's empty entry would give no sentence.
  if (reason == plan::Refused::FlightNeedsSteps) {
    std::string words = "Not done: a flight needs 1 to ";
    words += std::to_string(job::most_steps);
    words += " steps, some width and a tread.";
    return words;
  }
  const auto at = static_cast<std::size_t>(reason);
  // The range is tested first, so a stored value such as 255 never indexes the table.
  if (at >= sentences.size() || sentences[at].empty()) return std::nullopt;
  return std::string(sentences[at]);
}

// Lets a command's answer be passed straight in, as `put_typed_wall` does with that of `set_wall`.
std::optional<std::string> refusal(std::optional<plan::Refused> reason) {
  return reason ? refusal(*reason) : std::nullopt;
}

}  // namespace grimsell
