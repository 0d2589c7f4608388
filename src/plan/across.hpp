// Doors through walls: after the groups stand (and again after every move, re-flow or door drag)
// each opening of each room is followed across its wall, to find the room beyond it, whether it
// leads through a wall, how deep its doorway then is, and how much of each room's less-doors
// length doors of other rooms take. The side list it searches and the two exact line tests it
// uses are shared with the doorway checks.
//
// Line tests are exact for every 64-bit point: a difference of two coordinates needs 65 bits and
// a product of two such differences can reach 2^128, so products are compared by sign and
// magnitude. The overlap along a line works on differences held at the 64-bit limits, as the
// rest of the plan's arithmetic does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plan/view.hpp"
#include "units/length.hpp"

namespace plan {

struct Group;

// A room of the plan: its group's place in the plan's groups, then its place in that group's
// rooms. Compared group first.
using RoomRef = std::pair<std::size_t, std::size_t>;

// One side of a room's floor: of its outline or of one of its closet rings, from a to b.
struct Side {
  RoomRef room{};
  View a{};
  View b{};
  friend bool operator==(const Side&, const Side&) = default;
};

// What following one opening across its wall found.
struct DoorMark {
  bool across = false;  // it leads through a wall
  RoomRef other{};      // the room beyond the wall, when across
  View moved_a{};       // the opening's ends moved through the wall, when across
  View moved_b{};
  std::optional<std::string> beside{};    // the room whose side carries the opening directly
  std::optional<std::string> other_id{};  // the room the opening leads to
  std::size_t group = 0;
  std::size_t room = 0;
  std::size_t opening = 0;
  friend bool operator==(const DoorMark&, const DoorMark&) = default;
};

// Every side of every room: groups in order, rooms in order, the outline's sides and then each
// closet ring's.
std::vector<Side> room_sides(const std::vector<Group>& groups);

// Whether a point lies near the 64-bit limits, where the line tests' differences are held at the
// limits and a box can't tell what they will say.
bool near_limits(View v);
// Whether every side lies away from the limits, so that they may be filed by square.
bool sides_boxed(const std::vector<Side>& sides);

// The rooms' sides filed by square, so that a search for the sides under a point or along an
// opening looks only at the sides whose boxes reach its own: every opening against every side of
// a large plan grows with the square of its rooms. Made only of boxed sides (`sides_boxed`); a
// side over more than a few squares is on a list every search walks.
class SideSquares {
public:
  explicit SideSquares(const std::vector<Side>& sides);
  // The places in the list of every side whose box meets the box round p-q (and maybe a few
  // more), ascending, each once. p and q lie away from the limits.
  std::vector<std::size_t> near(View p, View q) const;

private:
  struct Squares {
    std::int64_t x0, x1, y0, y1;
  };
  std::int64_t down(std::int64_t v) const;
  Squares squares_of(View p, View q) const;
  std::int64_t side_ = 1;
  std::map<std::pair<std::int64_t, std::int64_t>, std::vector<std::size_t>> filed_;
  std::vector<std::size_t> long_;
};

// Whether x lies on the line through p and q (every point does when p and q are the same).
bool on_line(View p, View q, View x);

// Whether the stretch e-f covers a positive length of the segment c-d, both on one line:
// touching at a single point, or a segment of no length, is no overlap.
bool overlap_along(View c, View d, View e, View f);

// A door of another room that leads through a wall onto a room and takes `taken` off that room's
// Less doors.
struct DoorOnto {
  RoomRef room{};           // the room whose wall the door is cut in
  std::size_t opening = 0;  // in that room's openings
  units::Length taken{};
  friend bool operator==(const DoorOnto&, const DoorOnto&) = default;
};

// The doors of other rooms through a wall onto `room` whose length its Less doors takes off, in
// plan order, as `mark_across` counts them with the same wall thickness.
std::vector<DoorOnto> doors_onto(const std::vector<Group>& groups, units::Length wall,
                                 RoomRef room);

// Works out again, for every opening of every room, whether it leads through a wall of the given
// thickness and into which room, rewrites its `across`, `beside`, `leads_to`, and (from its
// `own_depth`) its `depth` and `depth_text`, and gives back to each room's `less_doors` the
// share of other rooms' doors it took before, taking off the share they take now. Stairs are
// never the room beyond an opening that takes length. Running it twice changes nothing.
void mark_across(std::vector<Group>& groups, units::Length wall);

}  // namespace plan
