// How a room's floor is read as shapes, and the few questions every merge, split, cut-out and
// leftover wall asks of floors: how big, which of two rooms is larger, how much two floors share,
// whether a united floor is one piece, and whether holes come through a merge whole; and the
// floor polygons one by one, as picking and the drawing read them (`pick::polygons_of`,
// `pick::twice_size`). Pure functions on exact integer plan points: the carpet layout calls
// `room_geom` from its worker threads.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "geom/shape.hpp"
#include "plan/view.hpp"

namespace plan {
struct Group;
struct RoomShape;
}  // namespace plan

namespace plan::merge {

// The room's floor: its outline with its holes, then each closet floor, then each closet doorway
// floor; points copied unchanged. None for a room without an outline.
std::vector<geom::Shape> room_geom(const RoomShape& room);

// Twice the room's floor area: its floor shapes united, overlaps counted once and holes taken off.
// A floor too big for the booleans counts as none.
__int128 twice_size(const RoomShape& room);

// Whichever of the two rooms (group index, room index) has the strictly larger `twice_size`; the
// first on a tie or when either names no room of the groups.
std::pair<std::size_t, std::size_t> larger(const std::vector<Group>& groups,
                                           std::pair<std::size_t, std::size_t> a,
                                           std::pair<std::size_t, std::size_t> b);

// Twice the area the shape shares with the list of shapes.
__int128 shared(const geom::Shape& shape, const std::vector<geom::Shape>& shapes);

// The one shape of the list when it holds exactly one and none of its rings touches itself.
std::optional<geom::Shape> one_piece(const std::vector<geom::Shape>& shapes);

// What a merge does to holes. `part` names the part room whose hole isn't kept whole (kind
// PartHole); `holes` lists the new holes the merge would make (kind NewHoles).
struct HolesKept {
  enum class Kind : unsigned char { Kept, PartHole, NewHoles };
  Kind kind = Kind::Kept;
  std::string part{};
  std::vector<geom::Shape> holes{};
  friend bool operator==(const HolesKept&, const HolesKept&) = default;
};

// Whether every hole of the parts is a hole of the merged floor, untouched, and the merge makes
// no hole of its own. `others` (the wall gaps between the parts) are floor, not hole.
HolesKept holes_kept(const geom::Shape& floor, std::span<const RoomShape> parts,
                     const std::vector<geom::Shape>& others);

// The ring without the corners it runs straight through, in one pass from the first point, the
// points of `keep` staying. Rings of fewer than 4 points, and the last 3 points, always stay.
geom::Ring straightened(const geom::Ring& ring, std::span<const geom::Point> keep);

// The ring's points as plan points, in order.
std::vector<View> view_ring(const geom::Ring& ring);

}  // namespace plan::merge

namespace plan::pick {

// The room's floor polygons: the outline, each closet, then each doorway floor piece. Holes are
// not floor polygons.
std::vector<std::span<const View>> polygons_of(const RoomShape& room);

// Twice the room's floor area in square sixteenths: the absolute shoelace sums of its floor
// polygons added, holes not taken off; the sum stops at the largest 128-bit value.
__int128 twice_size(const RoomShape& room);

}  // namespace plan::pick
