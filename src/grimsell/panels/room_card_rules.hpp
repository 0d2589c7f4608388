// What the card of one picked room decides without drawing: which of its three kinds a room
// gets, whether it carries the room's own notes, and the words of its door rows, its stairs fold
// and its Cut hole button.
#pragma once

#include "grimsell/shared/typed.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace job {
struct Job;
}
namespace plan {
struct RoomShape;
}

namespace grimsell::inspect {

// The card a picked room gets: the room card; stairs the user drew (they carry a measured-by
// text, blank or not); stairs solved from the measure sheet.
enum class Variant : std::uint8_t { Room, DrawnStairs, MeasuredStairs };
Variant variant_of(const plan::RoomShape& room);

// Whether the card shows the room's joists group and notes: a merged room's own, or a room's
// that is no part of any merge (the parts of a merge open for editing share the merged room's).
bool owns_notes(const job::Job& job, const plan::RoomShape& room);

// "Door {number}", or "Door {number}, to {floor words}" with the words of the floor code past
// the door.
std::string door_label(std::size_t number, const std::optional<std::string>& to);
// "Door {number} of {room}": a door of another room, by its number there, whose doorway opens
// onto the room shown.
std::string onto_door_label(std::size_t number, std::string_view owner);

// The drawn stairs' fold line: "Drawn by you. Measured by {}." with the trimmed measured-by
// text, or "Drawn by you." when it is blank.
std::string drawn_by_words(std::string_view measured_by);

// The Cut hole button as the command stands: greyed with the command's reason, or its tip.
struct HoleButton {
  bool enabled = true;
  std::string tip;
};
HoleButton hole_button(const HoleNow& now);

// The width a pick row's label wraps at in a row `width` wide whose value is `value_w` wide
// (points): what the chevron, the value and their gaps leave, at least 40.
float pick_row_wrap(float width, float value_w);

// A pick row's height (points) for its label laid out `label_h` high in `lines` lines, and its
// value `value_h` high: the label and 8, at least 34, beside the value; the two stacked and 12
// from three lines on.
float pick_row_high(std::size_t lines, float label_h, float value_h);

}  // namespace grimsell::inspect
