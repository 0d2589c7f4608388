/*
 * Works out what the plan needs to know about a room's polygons: signed area, floor points, which
 * points are on the floor, which segments are sides of holes, and the walls with their lengths and
 * inward normals. Corner lists are read as closed rings, the last corner joining the first. The
 * sign of `twice_area` tells `walls` on which side the inside lies, so a caller needs it first.
 */
#include "plan/shape.hpp"

#include <algorithm>

#include "geom/exact.hpp"
#include "plan/geometry.hpp"
#include "solve/doorway.hpp"

namespace plan {

namespace {

// Plan coordinates saturate instead of wrapping.
using geom::exact::sat_neg;
using geom::exact::sat_sub;

}  // namespace

RoomShape::RoomShape() = default;
RoomShape::RoomShape(const RoomShape&) = default;
RoomShape::RoomShape(RoomShape&&) noexcept = default;
RoomShape& RoomShape::operator=(const RoomShape&) = default;
RoomShape& RoomShape::operator=(RoomShape&&) noexcept = default;
RoomShape::~RoomShape() = default;
bool operator==(const RoomShape&, const RoomShape&) = default;

bool RoomShape::is_hole_box() const {
  if (!measured_by || flight || merged) return false;
  return name == "Hole" || name.starts_with("Hole ");
}

__int128 twice_area(const std::vector<View>& polygon) {
  __int128 sum = 0;
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const View p = polygon[i];
    // The modulo closes the ring: with 4 corners, side 3 runs from corner 3 to corner 0. An empty
    // list never enters the loop, so nothing is divided by zero.
    const View q = polygon[(i + 1) % n];
    // Each product fits in 128 bits, and so does their difference; only the sum can run over.
    sum = geom::exact::add_sat128(
        sum, static_cast<__int128>(p.x) * q.y - static_cast<__int128>(q.x) * p.y);
  }
  return sum;
}

std::vector<View> points(const RoomShape& room) {
  std::vector<View> out = room.outline;
  for (const auto& ring : room.closets) out.insert(out.end(), ring.begin(), ring.end());
  for (const auto& ring : room.connectors) out.insert(out.end(), ring.begin(), ring.end());
  return out;
}

bool in_room(const RoomShape& room, View p) {
  const auto held = [p](const std::vector<View>& ring) { return holds(ring, p); };
  const bool floor = held(room.outline) ||
                     std::any_of(room.closets.begin(), room.closets.end(), held) ||
                     std::any_of(room.connectors.begin(), room.connectors.end(), held);
  if (!floor) return false;
  // Holes cut closets and connectors as well as the outline. Being strictly inside one hole is
  // enough to be off the floor, even on another hole's edge.
  for (const auto& hole : room.holes) {
    if (!holds(hole, p)) continue;
    // A zero-length segment meets a side exactly when its point lies on that side.
    const auto sides_of = sides(hole);
    const bool on_edge = std::any_of(sides_of.begin(), sides_of.end(), [p](const auto& side) {
      return segments_meet(side.first, side.second, p, p);
    });
    if (!on_edge) return false;
  }
  return true;
}

bool hole_side(const RoomShape& room, View a, View b) {
  for (const auto& hole : room.holes) {
    const std::size_t n = hole.size();
    for (std::size_t i = 0; i < n; ++i) {
      const View s = hole[i];
      const View t = hole[(i + 1) % n];
      if ((s == a && t == b) || (s == b && t == a)) return true;
    }
  }
  return false;
}

std::vector<Wall> walls(const std::vector<View>& polygon, bool inside_left) {
  std::vector<Wall> out;
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const View a = polygon[i];
    const View b = polygon[(i + 1) % n];
    // Because of this skip, a wall's place in the result can be lower than its side's number in
    // the polygon.
    if (a == b) continue;
    const std::optional<units::Length> length = solve::wall_length(a.x, a.y, b.x, b.y);
    const std::int64_t dx = sat_sub(b.x, a.x);
    const std::int64_t dy = sat_sub(b.y, a.y);
    Wall wall;
    wall.text = length ? length->fmt_inch() : "?";
    wall.a = a;
    wall.b = b;
    // For a side from (0, 0) to (2304, 0), dx is 2304 and dy is 0: inside on the left gives (0,
    // 2304), on the right (0, -2304).
    wall.normal = inside_left ? std::pair{sat_neg(dy), dx} : std::pair{dy, sat_neg(dx)};
    out.push_back(std::move(wall));
  }
  return out;
}

}  // namespace plan
