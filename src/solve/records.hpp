// What the solver hands on: solved measured rooms (outline, closets, stair noses, doorway
// depths, what was assumed instead of measured, areas and lengths), solved flights of stairs,
// solved drawn rooms and their doors, and the whole result of a job. Plain values that own all
// their texts and lists; nothing points back into the job, so a kept result outlives edits.
//
// Also the per-section lookup tables (`Frame`) that the room solver and the mark resolver read
// while one section is solved; unlike the results, a frame views the section's texts and must
// not outlive it.
//
// Coordinates are sixteenths of an inch. Measured rooms count from their start point in the
// directions its numbers grow; drawn rooms are x right, y up. Orientation words (counter-
// clockwise, positive shoelace sum) are those of a plane with y up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "job/heights.hpp"
#include "job/opening.hpp"
#include "job/problem.hpp"
#include "job/section.hpp"
#include "job/settings.hpp"
#include "job/threshold.hpp"
#include "units/area.hpp"
#include "units/length.hpp"

namespace solve {

struct Point {
  std::int64_t x = 0;
  std::int64_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// One thing the solver took instead of a measured number; worded by `words::assumption_words`.
namespace assume {
struct WallThickness {
  std::string through;  // the description of the stepped-from reference (a mark id when plain)
  units::Length thickness;
  job::Axis axis = job::Axis::x;
  friend bool operator==(const WallThickness&, const WallThickness&) = default;
};
struct DoorWidth {
  std::size_t door = 0;
  units::Length width;
  friend bool operator==(const DoorWidth&, const DoorWidth&) = default;
};
struct DoorShrunk {
  std::size_t door = 0;
  units::Length from;
  units::Length to;
  friend bool operator==(const DoorShrunk&, const DoorShrunk&) = default;
};
struct CarpetInto {
  std::size_t door = 0;
  units::Length depth;
  friend bool operator==(const CarpetInto&, const CarpetInto&) = default;
};
struct FlushAtWall {
  std::string code;  // trimmed, letters as written
  std::size_t door = 0;
  friend bool operator==(const FlushAtWall&, const FlushAtWall&) = default;
};
struct ClosetDoor {
  std::size_t closet = 0;
  units::Length width;
  bool whole_wall = false;
  friend bool operator==(const ClosetDoor&, const ClosetDoor&) = default;
};
struct FilledIn {
  std::string mark;
  friend bool operator==(const FilledIn&, const FilledIn&) = default;
};
struct Estimate {
  std::string mark;
  friend bool operator==(const Estimate&, const Estimate&) = default;
};
}  // namespace assume

using Assumption =
    std::variant<assume::WallThickness, assume::DoorWidth, assume::DoorShrunk, assume::CarpetInto,
                 assume::FlushAtWall, assume::ClosetDoor, assume::FilledIn, assume::Estimate>;

struct ConnectorSize {
  units::Length width;      // along the wall
  units::Length thickness;  // the wall's
  units::area::Area area;   // width x thickness
  friend bool operator==(const ConnectorSize&, const ConnectorSize&) = default;
};

struct SolvedCloset {
  // The strip of floor through the room's wall; absent counts no connector area.
  std::optional<ConnectorSize> connector_size;
  std::vector<Point> outline;    // one point per closet corner
  std::vector<Point> connector;  // the connector's four corners
  units::area::Area area;        // the closet's own outline, connector not included
  friend bool operator==(const SolvedCloset&, const SolvedCloset&) = default;
};

// Where a flight of stairs meets the floor: a wall both of whose ends sit on an `on` mark.
struct Nose {
  std::string mark;
  std::pair<std::size_t, std::size_t> corners;
  units::Length length;
  friend bool operator==(const Nose&, const Nose&) = default;
};

// How far the room's carpet runs into one opening's doorway; 0 is flush at the wall.
struct Doorway {
  std::size_t door = 0;
  units::Length depth;
  friend bool operator==(const Doorway&, const Doorway&) = default;
};

struct SolvedRoom {
  std::string section;
  std::string name;
  std::optional<std::string> id;
  std::string origin;  // the start point its numbers count from; empty when none was used
  std::vector<Point> outline;
  std::vector<SolvedCloset> closets;
  std::vector<Nose> noses;        // by (first corner, second corner)
  std::vector<Doorway> doorways;  // one per opening, in order
  std::vector<Assumption> assumptions;
  units::area::Area area;
  units::area::Area closets_area;
  units::Length perimeter;
  units::Length perimeter_less_doors;
  friend bool operator==(const SolvedRoom&, const SolvedRoom&) = default;
};

struct SolvedFlight {
  std::string section;  // empty for the stairs of a drawn room
  std::string id;
  units::Length width;
  units::Length step;         // carpet for one step, at least the step cut
  units::Length length;       // step x steps + top riser
  units::area::Area area;     // width x length
  units::area::Area counted;  // width x steps x 1': what the totals count
  units::Length top_riser;
  std::uint32_t steps = 0;
  bool add_top = false;

  // "13 steps", or "13 steps + top riser 0'7" when a top riser is added.
  std::string steps_words() const;

  friend bool operator==(const SolvedFlight&, const SolvedFlight&) = default;
};

// One door of a drawn room, read and fitted to its wall.
struct SolvedDoor {
  std::optional<units::Length> into;  // typed carpet depth, when it reads and is 0 or more
  std::optional<std::string> to;
  std::optional<job::Threshold> exterior;
  std::optional<job::heights::Heights> heights;
  std::size_t door = 0;
  std::size_t wall = 0;
  units::Length from;
  units::Length width;
  units::Length doorway;  // the default depth: the doorway setting, or 0 at a flush floor
  job::DoorKind kind = job::DoorKind::door;
  friend bool operator==(const SolvedDoor&, const SolvedDoor&) = default;
};

struct SolvedDrawn {
  std::string id;
  std::string name;
  std::string measured_by;
  std::vector<Point> outline;
  std::vector<std::vector<Point>> holes;
  std::vector<SolvedDoor> doors;       // those that read and fit their walls
  std::vector<job::Problem> problems;  // one per door that runs past its wall
  std::optional<SolvedFlight> flight;
  units::area::Area area;   // outline less holes
  units::Length perimeter;  // every wall of the outline and the holes
  friend bool operator==(const SolvedDrawn&, const SolvedDrawn&) = default;
};

// A job's measured rooms and flights, solved: sections in order, then rooms (flights) in
// order, so the k-th measured room of the job is `rooms[k]`.
struct Solved {
  std::vector<SolvedRoom> rooms;
  std::vector<SolvedFlight> flights;
  friend bool operator==(const Solved&, const Solved&) = default;
};

// One section's lookup tables, viewing the section's texts. Where ids repeat, the later record
// wins; nothing ever iterates the maps, so their order can't reach a result.
struct Frame {
  struct Measured {
    units::Length length;
    std::string_view origin;
  };

  std::vector<std::string_view> on_marks;  // marks flagged `on`, sheet order, repeats kept
  job::settings::Values values;
  std::unordered_map<std::string_view, Measured> lengths;  // marks whose value reads
  std::unordered_map<std::string_view, job::Axis> axes;    // every mark
  std::unordered_set<std::string_view> filled;
  std::unordered_set<std::string_view> approx;
  std::unordered_map<std::string_view, const job::Origin*> origins;

  static Frame of(const job::Section& section, const job::settings::Values& values);
};

}  // namespace solve
