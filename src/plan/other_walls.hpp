// Other rooms as obstacles and targets while walls are drawn one by one or the tape measures:
// each room's floor, its footprint grown by the wall thickness in use, and the outer faces of its
// walls, with the questions the drawing tools ask of them: where a new wall first enters a room
// (an exact fraction of the wall), whether a point is inside one (on its floor or in its wall
// band), which outer face the pointer is near and the spot on it, which square faces are free to
// line up with, and how gaps and spots are worded.
//
// Everything is in the drawing frame: sixteenths of an inch with y UP, a plan point (x, y) being
// (x - F.x, F.y - y) with F the plan's origin. Sums saturate; products are 128-bit, and the few
// that can pass 128 bits are worked out exactly in 256 bits. No floating point: fractions stay
// exact until a caller rounds them. Build the list once per use of a tool and reuse it for every
// pointer move.
//
// (The namespace carries a trailing underscore because `plan::walls` already names the function
// that lays out a room's walls.)
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "geom/shape.hpp"
#include "plan/plan.hpp"
#include "plan/view.hpp"
#include "units/length.hpp"

namespace plan::walls_ {

using Point = geom::Point;
using i128 = __int128;

// A plan point in the drawing frame and back; both saturate.
Point to_frame(const Plan& plan, View v);
View from_frame(const Plan& plan, Point p);

// One wall face: its ends on the floor line in ring order, and the step from the floor line to
// the outer face, pointing away from the floor, as long as the wall is thick.
struct RoomWall {
  Point a{};
  Point b{};
  Point out{};
  friend bool operator==(const RoomWall&, const RoomWall&) = default;
};

// One other room.
struct Other {
  std::string id{};
  std::string name{};
  std::vector<geom::Ring> rings{};    // floor: outline, closets, doorway floor pieces
  std::vector<geom::Shape> shapes{};  // footprint: the floor grown by `wall`
  std::vector<RoomWall> faces{};      // of the outline and the closets, ring after ring
  units::Length wall{};               // 0 for a stair flight
  bool flight = false;                // an obstacle, never a snapping target
  friend bool operator==(const Other&, const Other&) = default;
};

// A non-negative fraction of a wall, always reduced (so equal values have equal parts).
struct Frac {
  i128 num = 0;
  i128 den = 1;
  friend bool operator==(const Frac&, const Frac&) = default;
};

// Whether a < b, by exact cross-multiplication.
bool less(const Frac& a, const Frac& b);

// A point inside another room.
struct Inside {
  std::string name{};
  units::Length wall{};
  bool floor = false;  // on its floor, not only in its wall band
  friend bool operator==(const Inside&, const Inside&) = default;

  // The refusal for a start point there.
  std::string words() const;
  // A short label: "Inside {}" or "In {}".
  std::string label() const;
};

// A spot against another room's outer wall face.
struct OnWall {
  std::string id{};
  std::string name{};
  Point corner{};  // the nearer end of the wall on the floor line
  Point end{};     // the farther end
  units::Length gap{};
  Point out{};   // the face's step to its outer face
  Point spot{};  // on the outer face
  friend bool operator==(const OnWall&, const OnWall&) = default;

  std::string words() const;
  std::string corner_words() const;
  // The point `distance` from the corner along a square wall, on the outer face; else a
  // sentence saying why not.
  std::expected<Point, std::string> at_distance(units::Length distance) const;
};

// One Other per room of every group, in plan order, with walls `wall` thick (none below 0).
std::vector<Other> others(const Plan& plan, units::Length wall);

// The wall faces of a ring with walls `wall` thick.
std::vector<RoomWall> faces_of(const geom::Ring& ring, units::Length wall);

// The footprint: the floor rings, and with a wall above 0 each face's band and the mitre piece
// of each outside corner, all in one union. Past the booleans' coordinate range the footprint is
// the floor rings alone.
std::vector<geom::Shape> walled(const std::vector<geom::Ring>& rings,
                                const std::vector<std::vector<RoomWall>>& faces,
                                units::Length wall);

// Where the wall from p to q first enters another room: its index in `others` and the fraction
// of the wall at which it enters; none when it enters none. Equal fractions keep the earlier.
std::optional<std::pair<std::size_t, Frac>> first_into(const std::vector<Other>& others, Point p,
                                                       Point q);

// A point in 128 bits, relative to some other point.
struct Wide {
  i128 x = 0;
  i128 y = 0;
};

// Every ring (outer rings and holes) of at least three points of the shapes, minus `p`.
std::vector<std::vector<Wide>> rings_from(const std::vector<geom::Shape>& shapes, Point p);

// Where the point t * d lies against rings given relative to the wall's start: 0 outside or on
// an edge, 1 inside, 2 when the arithmetic would overflow.
int inside_at(const std::vector<std::vector<Wide>>& rings, Wide d, const Frac& t);

// Whether the point lies strictly inside the shapes.
bool inside_shapes(const std::vector<geom::Shape>& shapes, Point x);

// Which other rooms lie near a point: the box around each room's floor, footprint and outer
// faces, filed in a grid of equal squares laid over them all, so that a question about one point
// looks only at the rooms filed in the squares around it instead of at every room. The answers
// are the ones looking at every room gives: a room left out can hold no point and have no face
// within the reach asked. Past +-2^30 (about 87 miles), where the exact arithmetic of a far room
// could still count it in, every room is near everything.
class Near {
public:
  explicit Near(const std::vector<Other>& others);
  // The rooms whose box comes within `reach` of `x` (on both axes), in plan order.
  std::vector<std::size_t> around(Point x, std::int64_t reach) const;

private:
  struct Box {
    Point lo{};
    Point hi{};
  };
  std::vector<std::optional<Box>> boxes_;  // none for a room with no points
  bool everywhere_ = false;
  Point origin_{};
  std::int64_t cell_ = 1;
  std::int64_t columns_ = 0;
  std::int64_t rows_ = 0;
  std::vector<std::vector<std::uint32_t>> cells_;  // row after row
};

// The first other room whose footprint holds the point strictly. The forms given a `Near` (made
// from the same rooms) look only at the rooms near the point, with the same answer.
std::optional<Inside> inside(const std::vector<Other>& others, Point x);
std::optional<Inside> inside(const std::vector<Other>& others, const Near& near, Point x);

// The nearest outer face within `reach` of the pointer, the spot snapped to whole `step`s from
// the nearer corner on a square face (to the lattice of the side on an angled one); none when
// no face is near or the spot would lie inside a room.
std::optional<OnWall> on_wall(const std::vector<Other>& others, Point x, std::int64_t reach,
                              std::int64_t step);
std::optional<OnWall> on_wall(const std::vector<Other>& others, const Near& near, Point x,
                              std::int64_t reach, std::int64_t step);

// The first outer face passing exactly through the point, when it is inside no room.
std::optional<OnWall> wall_under(const std::vector<Other>& others, Point x);
std::optional<OnWall> wall_under(const std::vector<Other>& others, const Near& near, Point x);

// The square outer faces whose midpoint is inside no room: (room index, face start, face end).
std::vector<std::tuple<std::size_t, Point, Point>> line_faces(const std::vector<Other>& others);

// The words for a gap: its size, with unit marks under a foot, in sheet form from a foot on.
std::string gap_len(units::Length gap);

// A room's name, or with a wall the words for its wall: "Kitchen's wall (4 1/2\")".
std::string room_or_wall(std::string_view name, units::Length gap);

}  // namespace plan::walls_
