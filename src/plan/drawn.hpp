// One-room groups: a room the user drew corner by corner turned into its own group in plan
// points, and the group constructor that drawn rooms, stairs and merged rooms share, with the
// start marks and the running numbers measured from a room's start corner to every wall along x
// and along y. The plan builder calls these for every drawn room and measured group, the outline
// editor to preview a reshaped room, and the canvas to show the numbers of a dragged start.
//
// A solver point (x, y), y up, of a room placed at origin (ox, oy) is the plan point
// (ox + x, oy - y); coordinate sums saturate at the 64-bit limits and nothing here fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "job/job.hpp"
#include "plan/plan.hpp"
#include "solve/records.hpp"

namespace plan {

// The group of drawn room `room` placed at origin (ox, oy): its outline, holes, doors, windows,
// open walls, walls, texts and start, kind Drawn, named "drawn {id}". A room that is a flight of
// stairs gets the stairs' own group. Doors whose widths add up past the perimeter leave a
// negative "Less doors" length.
Group drawn_group(const job::Job& job, const solve::SolvedDrawn& room, std::int64_t ox,
                  std::int64_t oy);

// A group holding `room` alone, with its start mark and running numbers when the room has a
// start corner (`start` standing in for the corner's point), its zero on that start mark (else
// (0, 0) with the plain axes), and its bounds and centre over the room's floor points and the
// zero point.
Group own_group_from(std::string id, std::string name, GroupKind kind, RoomShape room,
                     std::optional<View> start);

// Adds a start mark and its running numbers for each room of the group with a start corner k:
// measured from `start` for the group's first room when it is given, else from corner k (from
// (0, 0) when k is past the outline).
void add_starts_from(Group& group, std::optional<View> start);

// The start mark of room `index` of its group at corner `corner`, standing at `start` with axes
// pointing toward the middle of the room's box, and one running number for every distinct wall
// coordinate other than the start's: x lines first, each axis in ascending order.
std::pair<StartMark, std::vector<RunMark>> computed_marks_at(const RoomShape& room,
                                                             std::size_t index, std::size_t corner,
                                                             View start);

}  // namespace plan
