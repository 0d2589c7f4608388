// More of the picked room's fact sections: splitting it in two with a line, a flight of stairs
// solved from the measure sheet, and the measured numbers the user changed on the plan with a
// button putting each back. Each draws at the layout cursor and hands back what was clicked.
#pragma once

#include "grimsell/panels/room_edit.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace plan {
struct RoomShape;
namespace al_edit {
struct Changed;
}
}  // namespace plan

namespace solve {
struct SolvedFlight;
}

namespace job {
struct Job;
namespace settings {
struct Values;
}
}  // namespace job

namespace grimsell {
enum class RoomAsk : std::uint8_t;
namespace controls {
struct Kit;
}

// The "Split in two" section: Split while `splitting` is off, else how to draw the line and
// EndSplit.
std::optional<RoomAsk> split_facts(const controls::Kit& kit, const plan::RoomShape& room,
                                   bool splitting);

// A measured flight's name and "Stairs" rows; with a job, its tread thickness row, whose request
// is appended to `notes`.
void measured_flight_facts(const controls::Kit& kit, const solve::SolvedFlight& flight,
                           const job::settings::Values& values, const job::Job* job,
                           std::vector<noted::NoteAsk>& notes);

// Change `index` of the room's changed measured numbers on one row; its button puts
// RevertNumber with `index` in `asked`.
void changes_facts(const controls::Kit& kit, const plan::al_edit::Changed& change,
                   std::size_t index, std::optional<std::pair<RoomAsk, std::size_t>>& asked);

}  // namespace grimsell
