// Rooms whose fills compete with each other, for the tests that weigh fills side by side against
// weighing them one by one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "layout/lay.hpp"
#include "plan/plan.hpp"

namespace layout {

// `n` rooms laid x of 3000 to about 28000 long on a roll 2304 wide (2256 usable): every third of
// a strip 2000 wide, which leaves a leftover beside it on the roll, the others of a full strip
// and a fill 200 to 264 wide. The fills compete for the leftovers and for places beside each
// other, so the butts one fill takes change what suits the next.
inline std::vector<RoomLay> competing_fills(int n) {
  Settings s;
  s.width = Length{2304};
  std::vector<RoomLay> rooms;
  for (int i = 0; i < n; ++i) {
    const std::int64_t length = 3000 + 700 * ((i * 7) % n);
    const std::int64_t wide = i % 3 == 0 ? 2000 : 2256 + 200 + 16 * (i % 5);
    plan::RoomShape r;
    r.id = "R" + std::to_string(i);
    r.outline = {{0, 0}, {length, 0}, {length, wide}, {0, wide}};
    rooms.push_back(lay_room(r, {0, static_cast<std::size_t>(i)}, static_cast<std::size_t>(i + 1),
                             s, {}, GridStart{}, job::Axis::x, false));
  }
  return rooms;
}

}  // namespace layout
