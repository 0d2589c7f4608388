// What the diagnosis of rooms a wall apart hands to the merge operations: where two picked rooms
// face each other across a wall (`Apart`), the doors on such a wall (`GapDoor`), the doors that
// become openings (`Opened`) and all of it together (`Joined`). Plain values, worked out afresh
// for every merge attempt; none is stored in the job. The trial's own result is merge_tried.hpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "geom/shape.hpp"
#include "units/length.hpp"

namespace plan::merge {

// One stretch where two rooms being merged face each other a wall apart. Coordinates along the
// wall are x for faces running along x, y for faces running along y (`along_y`).
struct Apart {
  // The stretches of the strip between the faces that some room's floor already covers; empty
  // when the strip is wall all along.
  std::vector<std::pair<std::int64_t, std::int64_t>> covered{};
  std::size_t first = 0;  // the rooms' indexes in the list being merged, first before second
  std::size_t second = 0;
  std::int64_t gap = 0;   // the second face's line minus the first's, across the wall
  std::int64_t line = 0;  // the first face's line
  std::int64_t first_from = 0;
  std::int64_t first_to = 0;
  std::int64_t second_from = 0;
  std::int64_t second_to = 0;
  bool along_y = false;
  friend bool operator==(const Apart&, const Apart&) = default;
};

// One door of a room on a stretch where it faces another room a wall apart.
struct GapDoor {
  std::int64_t lo = 0;  // the door's ends along the wall, lo <= hi
  std::int64_t hi = 0;
  std::size_t door = 0;  // in its room's doors (drawn) or openings (measured)
  units::Length width{};
  std::uint8_t kind = 0;  // 0 door, 1 doorwall
  bool whole = false;     // within the stretch both rooms share
  friend bool operator==(const GapDoor&, const GapDoor&) = default;
};

// One door, or one door drawn on both rooms, that becomes an opening in the wall between two
// picked rooms.
struct Opened {
  geom::Shape patch{};  // the opening's floor, from one face to the other over the door's span
  // One sixteenth of wall just before the span's low end and just after its high end.
  std::pair<geom::Shape, geom::Shape> ends{};
  std::vector<std::pair<std::string, std::size_t>> doors{};  // (room id, door index), 1 or 2
  std::string words{};
  std::string first_name{};
  std::string second_name{};
  std::size_t gap = 0;  // the `Apart` it lies on
  std::uint8_t kind = 0;
  bool both = false;
  friend bool operator==(const Opened&, const Opened&) = default;
};

// What the diagnosis found: the openings, and one strip of wall per `Apart`. Both empty when it
// had nothing to say.
struct Joined {
  std::vector<Opened> opened{};
  std::vector<geom::Shape> strips{};
  friend bool operator==(const Joined&, const Joined&) = default;
};

}  // namespace plan::merge
