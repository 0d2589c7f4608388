// Helpers shared by the plan tests: small hand-built room shapes.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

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

}  // namespace plan::testing
