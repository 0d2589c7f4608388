// Stand-in: the window records a room shape carries, holding what the plan needs until the
// windows' own code is built (seating windows on walls, their words and their commands come
// with it). The plan turns and moves a window shape with its group and otherwise carries it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "job/window.hpp"
#include "plan/view.hpp"
#include "units/length.hpp"

namespace plan::windows {

// Which stored window a shape shows: the `index`-th of the drawn room's own windows when
// `drawn`, else the `index`-th of the job's placed windows; `room` is the id whose list holds it.
struct WindowRef {
  std::string room{};
  std::uint64_t index = 0;
  units::Length shift{};  // added to an offset along the shown wall to give the stored one
  bool drawn = false;
  friend bool operator==(const WindowRef&, const WindowRef&) = default;
};

// One window as shown on a wall of its room.
struct WindowShape {
  units::Length from{};  // its first end's distance from the wall's first end
  units::Length width{};
  units::Length wall_len{};  // 0 when the wall's length can't be worked out
  std::pair<View, View> wall{};
  std::pair<View, View> ends{};
  std::pair<std::int64_t, std::int64_t> inward{};  // into the room, 1024 = 1
  WindowRef at{};
  friend bool operator==(const WindowShape&, const WindowShape&) = default;
};

// Seats each window that fits on its wall of the outline (corners in order; `inside_left` when
// their shoelace sum is positive). Until the windows' own code is built no window is seated.
inline std::vector<WindowShape> windows_on(
    const std::vector<std::pair<WindowRef, job::Window>>& windows, const std::vector<View>& corners,
    bool inside_left) {
  (void)windows, (void)corners, (void)inside_left;
  return {};
}

}  // namespace plan::windows
