// The finished floors on the two sides of a door: what lies beyond it, the step between them in
// words ("Level", "About level", "1/4\" higher than Hall", "NOT MEASURED"), and the exterior
// doors whose floor stands taller than the door bottom clears. Read by the canvas's height tags,
// the properties panel, the progress issues and the printed set; worked out from the plan and
// the job at every call, nothing kept.
//
// Thicknesses are shown to the nearest 1/64 inch or 0.01 mm: a difference under half a step shows
// as 0 and reads "About level"; one that is not a whole number of steps reads "about ...".
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/job.hpp"
#include "job/product_floor.hpp"
#include "job/settings.hpp"
#include "units/thick.hpp"

namespace plan {
struct Group;
struct OpeningShape;
struct RoomShape;
}  // namespace plan

namespace plan::heights {

using job::settings::ThicknessUnit;

// The step for a difference: a word alone ("Level", "About level"), or a shown difference with
// "higher" or "lower" (the door's own room being the higher or the lower one).
struct Step {
  std::string text{};
  std::optional<std::string> direction{};
  friend bool operator==(const Step&, const Step&) = default;
};

struct DoorHeights {
  std::string other{};  // what lies beyond, as the words name it
  job::heights::Height here{};
  job::heights::Height there{};
  std::optional<std::string> other_room{};  // the room beyond, when it has a floor product

  Step step(units::thick::Thickness difference, ThicknessUnit unit) const;
  // "NOT MEASURED" when either side is unknown, else the step's word or "{shown} {direction}".
  std::string tag(ThicknessUnit unit) const;
  bool level(ThicknessUnit unit) const;
  // "NOT MEASURED ({why})", "{word} with {other}" or "{shown} {direction} than {other}".
  std::string words(ThicknessUnit unit) const;
  friend bool operator==(const DoorHeights&, const DoorHeights&) = default;
};

// The floors at door `door` of `room`: the room's own, and the room beyond (by the door's other
// room, else by its code naming a room) or else the other side as noted at the door.
DoorHeights door_heights(const std::vector<Group>& groups, const job::Job& job,
                         const RoomShape& room, const OpeningShape& door);

// The first plan room, not stairs and not `own`, whose trimmed id or name equals the code
// trimmed, in any letter case.
const RoomShape* room_coded(const std::vector<Group>& groups, std::string_view own,
                            std::string_view code);

// The thickness shown in the unit, with "about {}" around it when the figure isn't exact.
std::string height_text(units::thick::Thickness t, ThicknessUnit unit);

// The text with its first character upper-cased by the full Unicode mapping (root rules, so "ß"
// gives "SS"); an ill-formed first byte stays as it is.
std::string upper_first(std::string_view text);

// "{Leads to} door" for an exterior door that says where it leads, else "{room} door" ("doorwall"
// for a doorwall).
std::string door_called(const RoomShape& room, const OpeningShape& door);

// "{door}: {floor} ({height}) is taller than the door bottom clears ({bottom}). The door may need
// trimming."
std::string trim_words(std::string_view door, const job::heights::Floor& floor,
                       units::thick::Thickness bottom, ThicknessUnit unit);

struct Trim {
  std::string room{};      // the room's id
  std::string sentence{};  // as `trim_words` gives it
  std::size_t door = 0;    // in the room's openings
  friend bool operator==(const Trim&, const Trim&) = default;
};

// The exterior doors whose room's finished floor stands strictly taller than the door bottom, in
// plan order; stairs and unknown floors are passed over.
std::vector<Trim> door_trims(const std::vector<Group>& groups, const job::Job& job,
                             ThicknessUnit unit);

}  // namespace plan::heights
