/*
 * Adds to the placement check's findings one for each placed door that overruns its solved wall,
 * finding the door's solved shape through room_pairs and skipping the door when any link is
 * absent.
 */
#include "solve/placement.hpp"

#include <algorithm>

#include "geom/exact.hpp"
#include "job/checks.hpp"
#include "solve/doorway.hpp"
#include "solve/pairs.hpp"

namespace solve {

std::vector<job::Problem> placement_problems(const job::Job& job, const Solved& solved) {
  return placement_problems(job, solved, job::placement_check(job));
}

std::vector<job::Problem> placement_problems(const job::Job& job, const Solved& solved,
                                             const job::PlacementCheck& check) {
  std::vector<job::Problem> findings = check.problems;
  const std::vector<RoomPair> pairs = room_pairs(job, solved);

  for (const job::DoorAt& door : check.doors) {
    const auto pair = std::find_if(pairs.begin(), pairs.end(), [&](const RoomPair& p) {
      return p.section == door.section && p.room == door.room_index;
    });
    if (pair == pairs.end()) continue;
    const job::Room& room = job.sections[pair->section].rooms[pair->room];
    const SolvedRoom& shape = solved.rooms[pair->solved];
    if (!room.openings || door.opening >= room.openings->size()) continue;
    const job::Opening& opening = (*room.openings)[door.opening];
    const auto [a, b] = opening.wall;
    // The solve may be older than the job, so its outline can have fewer corners than the
    // opening's wall names.
    if (a >= shape.outline.size() || b >= shape.outline.size()) continue;
    const auto wall = wall_length(shape.outline[a], shape.outline[b]);
    if (!wall) continue;
    const units::Length width = opening_width(opening, shape, door.opening);
    // Strictly greater, so a door ending exactly at the far corner fits: 96 from the corner and
    // 480 wide on a 576 wall raises nothing.
    if (geom::exact::sat_add(door.from_corner.v, width.v) > wall->v) {
      findings.push_back(job::Problem{job::Problem::PlacedDoorPastWall{
          door.room, static_cast<std::size_t>(door.opening), door.from_corner, width, *wall}});
    }
  }
  return findings;
}

}  // namespace solve
