// The sentences of joining rooms a wall apart: why picked rooms won't merge across a wall, and
// which doors became openings when they did. Names are display names; door widths are in sheet
// form, gaps in display form, areas are half a doubled area, toward zero, in square feet.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/merge_trial.hpp"
#include "units/length.hpp"

namespace plan::merge {

// "the 2'8 door on Kitchen".
std::string door_word(const GapDoor& door, std::string_view room);

std::string door_linked_words(std::string_view first, std::string_view second);
// `door` is a `door_word` text; a leading "the " becomes "The ".
std::string door_partly_words(std::string_view door, std::string_view facing);
// The first text's leading "the " becomes "The "; the second is used as it is.
std::string doors_differ_words(std::string_view first_door, std::string_view second_door);
std::string opening_over_words(const GapDoor& door, std::string_view first, std::string_view second,
                               std::string_view other);

// Why two rooms facing each other a wall apart can't be merged. `straight` picks the form for
// walls on an axis (with the distance `gap`) over slanted walls; `suggest_door` is set when every
// picked room is the user's drawn room, so a door on the wall would become an opening; `key` is
// the name of the key held to drag a room against another, floor to floor.
std::string apart_words(std::string_view first, std::string_view second, bool straight,
                        units::Length gap, bool suggest_door, std::string_view key,
                        bool first_locked, bool second_locked);

std::string opening_words(const GapDoor& door, bool both, std::string_view first,
                          std::string_view second, __int128 twice_area);
// One sentence for several openings on one wall gap (at least one).
std::string openings_words(const std::vector<Opened>& opened);
// "Merged. " and one sentence per wall gap, in order of first appearance; none without openings.
std::optional<std::string> opened_words(const std::vector<Opened>& opened);
// The sentence for picked rooms that overlapped, from the doubled area of the parts summed and of
// their union; none when the two areas read the same.
std::optional<std::string> overlap_words(__int128 parts, __int128 merged);
// The refusal when another room's floor reaches the hole in `room`.
std::string hole_reached_words(std::string_view room);

}  // namespace plan::merge
