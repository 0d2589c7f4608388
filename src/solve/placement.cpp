#include "solve/placement.hpp"

#include "job/checks.hpp"
#include "solve/checked.hpp"
#include "solve/doorway.hpp"

namespace solve {

std::vector<job::Problem> placement_problems(const job::Job& job, const Solved& solved) {
  job::PlacementCheck check = job::placement_check(job);
  std::vector<job::Problem> findings = std::move(check.problems);

  std::vector<std::size_t> offset;
  std::size_t count = 0;
  for (const job::Section& s : job.sections) {
    offset.push_back(count);
    count += s.rooms.size();
  }

  for (const job::DoorAt& door : check.doors) {
    if (door.section >= job.sections.size()) continue;
    const job::Section& section = job.sections[door.section];
    if (door.room_index >= section.rooms.size()) continue;
    const std::size_t k = offset[door.section] + door.room_index;
    if (k >= solved.rooms.size()) continue;
    const job::Room& room = section.rooms[door.room_index];
    const SolvedRoom& shape = solved.rooms[k];
    if (!room.openings || door.opening >= room.openings->size()) continue;
    const job::Opening& opening = (*room.openings)[door.opening];
    const auto [a, b] = opening.wall;
    if (a >= shape.outline.size() || b >= shape.outline.size()) continue;
    const auto wall = wall_length(shape.outline[a], shape.outline[b]);
    if (!wall) continue;
    const units::Length width = opening_width(opening, shape, door.opening);
    if (checked::sat_add(door.from_corner.v, width.v) > wall->v) {
      findings.push_back(job::Problem{job::Problem::PlacedDoorPastWall{
          door.room, static_cast<std::size_t>(door.opening), door.from_corner, width, *wall}});
    }
  }
  return findings;
}

}  // namespace solve
