// Doors on the walls of drawn rooms: a door's span on the plan (`Gap`), the spans of a drawn
// room's stored doors or of the openings the plan shows, and re-seating spans on an outline that
// changed (a flip, a corner added or deleted, a dragged wall, a merge, a split, a cut-out, a
// leftover wall taken away), with the sentence for doors that found no wall. Beside them the small
// wall geometry the door commands and the canvas share, and the opening shapes the plan build
// makes from a drawn room's solved doors.
//
// Rounding, for a wall from A to B with d = B - A and L the square root of |d|^2 rounded down:
// a distance along the wall is the projection (P - A).d / L and a point at distance t is
// A + t d / L per axis, both rounded to the nearest sixteenth with halves going up. Differences of
// coordinates saturate at the 64-bit limits; products and their sums are exact in 128 bits. Every
// function here is pure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "job/drawn.hpp"
#include "job/heights.hpp"
#include "job/opening.hpp"
#include "job/threshold.hpp"
#include "plan/shape.hpp"
#include "plan/view.hpp"
#include "solve/records.hpp"
#include "units/length.hpp"

namespace plan {
struct Group;
}

namespace plan::doors {

// One door's span on the plan with everything the door carries: the form in which doors are
// carried onto a changed outline.
struct Gap {
  // A wall of the target outline and an offset along it, to fall back on when the ends lie on no
  // wall; callers may rewrite or clear it before re-seating.
  std::optional<std::pair<std::uint64_t, units::Length>> hint{};
  std::optional<units::Length> into{};  // how far the carpet runs into the doorway, when stated
  std::optional<std::string> to{};      // the floor code beyond
  std::optional<job::Threshold> exterior{};
  std::optional<job::heights::Heights> heights{};
  std::pair<View, View> ends{};  // either way round
  units::Length width{};
  job::DoorKind kind = job::DoorKind::door;
  friend bool operator==(const Gap&, const Gap&) = default;
};

// Doors re-seated on an outline, in span order, and how many spans found no wall.
struct Seated {
  std::vector<job::DrawnDoor> doors{};
  std::size_t dropped = 0;
  friend bool operator==(const Seated&, const Seated&) = default;
};

// The wall near a point: its room's place on the plan, its index and the offset along it.
struct WallAt {
  std::size_t group = 0;
  std::size_t room = 0;
  std::size_t wall = 0;
  std::int64_t offset = 0;
  friend bool operator==(const WallAt&, const WallAt&) = default;
};

// How far along the wall a to b the point p lies, not clamped to the wall (a point beyond b
// gives more than its length); 0 on a wall with no length, and 0 when the distance leaves 64 bits.
std::int64_t along_wall(View a, View b, View p);

// The point at distance t along the wall a to b; a itself on a wall with no length. An axis whose
// step leaves 64 bits keeps a's coordinate.
View at_wall(View a, View b, std::int64_t t);

// One span per door of the room whose texts read and whose wall is one of the outline's, in door
// order, hinted at the door's own wall and offset; the first end is the one at the offset.
std::vector<Gap> drawn_gaps(const job::DrawnRoom& room, std::span<const View> outline);

// One span per shown opening that has both its ends, in order, with no hint. A carpet depth is
// carried only when it is the opening's own and differs from the default for its floor code.
std::vector<Gap> gaps_of(std::span<const OpeningShape> openings);

// The spans seated on the outline's walls: on the first wall that holds both ends, else the first
// that holds the middle (slid to lie within it), else, with `hint_fallback`, the hinted wall at
// the hinted offset. A span that finds no wall, or whose wall is shorter than it, is dropped and
// counted. Spans are not checked against each other.
Seated doors_on(std::span<const View> outline, std::span<const Gap> gaps, bool hint_fallback);

// Whether a door of the list other than the one at `skip` (an index past the list skips none),
// on wall `wall`, covers part of the stretch from `offset` to `offset + width`. Touching ends
// don't overlap; doors whose texts don't read are ignored.
bool overlaps(std::span<const job::DrawnDoor> doors, std::size_t skip, std::uint64_t wall,
              std::int64_t offset, std::int64_t width);

// The sentence for doors that no longer sit on a wall; none for 0.
std::optional<std::string> dropped_words(std::size_t count);

// The wall of a room within `radius` of p nearest by its line, for the door tool: ties go to the
// wall found first, except that a drawn room's wall takes over from a room's that isn't drawn.
// The offset is p's projection kept within the wall.
std::optional<WallAt> wall_at(const std::vector<Group>& groups, View p, std::int64_t radius);

// One opening shape per solved door whose wall is one of the first `count` corners' walls, in
// door order. `inside_left` says the corners' shoelace sum is positive, so the inward direction
// is the wall's left normal. `across`, `beside`, `own_depth` and `leads_to` are left for the plan
// to fill.
std::vector<OpeningShape> drawn_openings(std::span<const solve::SolvedDoor> doors,
                                         std::span<const View> corners, std::size_t count,
                                         bool inside_left, const solve::SolvedDrawn& room);

}  // namespace plan::doors
