// The inspector's own words and choices, apart from drawing: the sentence of a job that can't be
// edited, the Merge and Cut out tips of the several-rooms block, and which card shows when no
// room is picked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace plan {
struct RoomShape;
}

namespace grimsell::inspect {

// What the panel showed in a frame.
enum class Shown : std::uint8_t {
  Nothing,
  Problems,  // the job can't be edited
  Room,      // the room card of the one picked room
  Rooms,     // the several-rooms block
  Furniture,
  Leftover,
  Window,
  Door,
  Flight,  // a measured flight's block
};

// With no room picked, the card for the first pick that is set and found, in the order
// furniture, leftover wall, window, door, measured flight; `Nothing` when none is.
Shown none_picked(bool furniture, bool leftover, bool window, bool door, bool flight);

// "1 problem stops the plan. It's shown in the plan pane." for one sentence, else the count's
// plural sentence (also for none).
std::string problems_words(std::size_t count);

// The Merge button's tip, with its keys.
std::string merge_tip();
// The Cut out button's tip: the measured-shape warning when the larger room's shape comes from
// measured numbers, else the command's general words.
std::string cut_out_tip(bool larger_measured);
// Why Cut out is off with other than two rooms picked.
std::string cut_out_off();
// Whether a room's shape counts as measured for Cut out: a merge made with measured parts, or a
// room made from measured numbers (none drew it).
bool shape_measured(const plan::RoomShape& room);

// The several-rooms block's help words.
std::string several_help();

}  // namespace grimsell::inspect
