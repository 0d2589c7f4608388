// Helpers shared by the plan tests: small hand-built room shapes.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "geom/shape.hpp"
#include "plan/plan.hpp"
#include "plan/shape.hpp"

namespace plan::testing {

// A room with id `id` whose outline is the box from (x0, y0) to (x1, y1), corners in that order.
inline RoomShape rect(std::string id, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                      std::int64_t y1) {
  RoomShape room;
  room.id = std::move(id);
  room.outline = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  return room;
}

// The same box with its walls worked out as the room builder does.
inline RoomShape walled_rect(std::string id, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                             std::int64_t y1) {
  RoomShape room = rect(std::move(id), x0, y0, x1, y1);
  room.walls = walls(room.outline, twice_area(room.outline) > 0);
  return room;
}

// A room whose outline is given in the drawing frame (y up) of a plan whose origin is (0, 0), so
// each plan point is (x, -y).
inline RoomShape frame_room(std::string name, const std::vector<geom::Point>& ring) {
  RoomShape r;
  r.id = name;
  r.name = std::move(name);
  for (const geom::Point& p : ring) r.outline.push_back({p.x, -p.y});
  return r;
}

// `frame_room` of the box from (x0, y0) to (x1, y1), in the frame.
inline RoomShape frame_box(std::string name, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                           std::int64_t y1) {
  return frame_room(std::move(name), {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}});
}

// A plan with the rooms in one group and its origin at (0, 0).
inline Plan one_group(std::vector<RoomShape> rooms) {
  Plan p;
  p.groups.emplace_back();
  p.groups[0].rooms = std::move(rooms);
  return p;
}

}  // namespace plan::testing
