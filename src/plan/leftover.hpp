// Stand-in: the leftover walls of merged rooms that keep their parts (a wall stretch between two
// parts with floor on both sides), holding what hit testing needs until the merge code is built.
// Until then no merged room keeps a leftover wall, so none is ever under the pointer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "plan/view.hpp"

namespace plan {
struct Plan;
}

namespace plan::leftover {

// One leftover wall: its room as (group index, room index) and the wall's index number.
struct Leftover {
  std::size_t group = 0;
  std::size_t room = 0;
  std::size_t wall = 0;
  friend bool operator==(const Leftover&, const Leftover&) = default;
};

// The first leftover wall, in the plan's order of leftover walls, whose rectangle widened to at
// least `radius` across holds `point`. For now: none.
inline std::optional<Leftover> leftover_at(const Plan& plan, View point, std::int64_t radius) {
  (void)plan, (void)point, (void)radius;
  return std::nullopt;
}

}  // namespace plan::leftover
