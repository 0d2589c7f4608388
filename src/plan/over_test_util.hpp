// Random rooms and small hand-built plans for the overlap and clearing tests.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "plan/plan.hpp"
#include "plan/shape.hpp"
#include "plan/test_util.hpp"

namespace plan::testing {

// A plan of one drawn group per room, in order, with the given wall thickness.
inline Plan plan_of(std::vector<RoomShape> rooms, std::int64_t wall = 64) {
  Plan plan;
  plan.wall.v = wall;
  for (auto& room : rooms) {
    Group g;
    g.kind.tag = GroupKind::Tag::Drawn;
    g.id = room.id;
    g.name = room.id;
    room.name = room.id;
    room.measured_by = room.id;
    room.walls = walls(room.outline, twice_area(room.outline) > 0);
    g.rooms.push_back(std::move(room));
    plan.groups.push_back(std::move(g));
  }
  return plan;
}

class RoomMaker {
public:
  explicit RoomMaker(std::uint64_t seed) : rng_(seed) {}

  std::int64_t pick(std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng_);
  }

  // A ring around (cx, cy) through up to eight directions, in turning order, so never crossing
  // itself; most walls slanted, some level or plumb.
  std::vector<View> star(std::int64_t cx, std::int64_t cy, std::int64_t radius) {
    static constexpr std::pair<int, int> dirs[] = {{2, 0},  {2, 2},   {0, 2},  {-2, 2},
                                                   {-2, 0}, {-2, -2}, {0, -2}, {2, -2}};
    std::vector<View> ring;
    while (ring.size() < 3) {
      ring.clear();
      for (const auto& [ux, uy] : dirs) {
        if (pick(0, 2) == 0) continue;
        const std::int64_t r = pick(radius / 3, radius);
        ring.push_back({cx + ux * r / 2 + pick(-3, 3) * (ux != 0 ? 1 : 0),
                        cy + uy * r / 2 + pick(-3, 3) * (uy != 0 ? 1 : 0)});
      }
    }
    return ring;
  }

  // A rectangle or an L, on whole inches so that walls often line up.
  std::vector<View> square_walls(std::int64_t x0, std::int64_t y0) {
    const std::int64_t x1 = x0 + 16 * pick(1, 8), y1 = y0 + 16 * pick(1, 8);
    if (pick(0, 1) == 0 || x1 - x0 < 32 || y1 - y0 < 32) {
      return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    }
    const std::int64_t xm = x0 + 16 * pick(1, (x1 - x0) / 16 - 1);
    const std::int64_t ym = y0 + 16 * pick(1, (y1 - y0) / 16 - 1);
    return {{x0, y0}, {x1, y0}, {x1, ym}, {xm, ym}, {xm, y1}, {x0, y1}};
  }

  // A room with square walls, slanted walls, a hole or a closet, near the middle of the plan.
  RoomShape room(std::string id) {
    RoomShape r;
    r.id = id;
    const std::int64_t x0 = 16 * pick(-6, 6), y0 = 16 * pick(-6, 6);
    switch (pick(0, 4)) {
    case 0:
    case 1: r.outline = square_walls(x0, y0); break;
    case 2: r.outline = star(x0, y0, 16 * pick(2, 6)); break;
    case 3: {
      const std::int64_t side = 16 * pick(6, 10);
      r.outline = {{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}};
      const std::int64_t m = side / 2;
      if (pick(0, 1) == 0) {
        r.holes.push_back(star(x0 + m, y0 + m, m - 16));
      } else {
        const std::int64_t q = 16 * pick(1, 2);
        r.holes.push_back({{x0 + q, y0 + q},
                           {x0 + side - q, y0 + q},
                           {x0 + side - q, y0 + side - q},
                           {x0 + q, y0 + side - q}});
      }
      break;
    }
    default:
      r.outline = square_walls(x0, y0);
      r.closets.push_back(pick(0, 1) == 0 ? square_walls(x0 - 64, y0 - 64) : star(x0 - 32, y0, 48));
      break;
    }
    return r;
  }

private:
  std::mt19937_64 rng_;
};

}  // namespace plan::testing
