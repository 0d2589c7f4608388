// Drawn rooms: rooms the user drew corner by corner, with holes cut out of the floor, doors and
// stairs. Solving one reads its length texts, refuses shapes that can't be floors, and works out
// the outline and holes as points, the floor area and perimeter, each door on its wall with its
// default carpet depth, and for a stairs room its flight. Findings here are `job::Problem`s:
// they are reported with the rest of the job's findings.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "job/drawn.hpp"
#include "job/job.hpp"
#include "job/problem.hpp"
#include "job/settings.hpp"
#include "solve/records.hpp"
#include "units/length.hpp"

namespace solve {

// The solved room, or its findings (empty only when a corner doesn't read and the room's own
// checks found nothing). The room's own checks are those of its corners, holes and stairs: a door
// whose numbers don't read, or that names a wall the room lacks, is left out without a finding
// here (the job check reports it). A door that runs past its wall is a finding of the solved
// room, not a failure.
std::expected<SolvedDrawn, std::vector<job::Problem>> solve_drawn_with(
    const job::DrawnRoom& room, const job::settings::Values& values);
// The same with the built-in settings.
std::expected<SolvedDrawn, std::vector<job::Problem>> solve_drawn(const job::DrawnRoom& room);

struct DrawnRooms {
  std::vector<SolvedDrawn> rooms;
  std::vector<job::Problem> problems;
  friend bool operator==(const DrawnRooms&, const DrawnRooms&) = default;
};

// Every drawn room of the job that solves, and the findings: the drawn-room checks first, then
// the door findings of solved rooms and the findings of rooms that fail on their geometry alone.
// A drawn room whose id a measured room, a measured flight or an earlier drawn room has is
// neither solved nor reported here (the checks report the clash).
DrawnRooms drawn_rooms_with(const job::Job& job, const job::settings::Values& values);

// For a ring of four corners forming an axis-aligned rectangle (walls alternately level and
// plumb, none of zero length): the lengths of its first and second walls.
std::optional<std::pair<units::Length, units::Length>> box_sides(const std::vector<Point>& ring);

enum class Inside : std::uint8_t { inside, outside, too_big };
// Even-odd test towards +x; a point on the ring is outside.
Inside strictly_inside(Point point, const std::vector<Point>& ring);

// Stairs cut from tread and riser: one step's carpet is tread + riser, at least the step cut.
// No top riser (the caller adds it). None on overflow.
std::optional<SolvedFlight> flight_cut_with(std::string_view name, units::Length width,
                                            std::uint32_t steps, units::Length tread,
                                            units::Length riser, units::Length step_cut);

}  // namespace solve
