// The picked room's notes: the Heat vents, Appliances and Plumbing fixtures groups, then the
// subfloor, wall base and built-ins groups. Drawing changes nothing; the frame's changes come
// back as asks for the inspector to carry out after the panel.
#pragma once

#include "grimsell/panels/room_edit.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell::controls {
struct Kit;
}
namespace plan {
struct RoomShape;
}

namespace grimsell::noted {

// Draws the room's notes groups from `details` (read only). The three first groups follow
// `open_by_default` until the user opens or closes them for this room; `asbestos` is handed to
// the subfloor group. The asks of the frame: every edit committed from a typed field, then every
// clicked one, each in the order made, so that a value committed by the click that removes or
// adds a row still lands on the row it was typed in.
std::vector<NoteAsk> room_groups(const controls::Kit& kit, const plan::RoomShape& room,
                                 const job::details::RoomDetails& details, bool open_by_default,
                                 bool asbestos);

// The rows of the other appliances (`fixture` false) or other fixtures, each a count and a
// typed name; committed names go to `typed`, steps and removals to `clicked`.
void others(const controls::Kit& kit, std::string_view room, bool fixture,
            std::span<const job::details::Named> entries, std::vector<RoomEdit>& typed,
            std::vector<RoomEdit>& clicked);

// The Appliances heading's summary: the total, with ", dishwasher noted" after it when the
// dishwasher is noted; "dishwasher noted" or "none" when nothing is counted.
std::string appliance_words(const job::details::Appliances& appliances);

}  // namespace grimsell::noted
