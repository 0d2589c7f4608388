// Windows as the plan shows them: a window's shape on its room's wall (`WindowShape`) and the
// stored record it shows (`WindowRef`), the records of the job's own list that belong to one room
// (`placed_windows`), and the stretches of a wall that openings and windows already take
// (`taken_on`), which decide where a new or moved window fits. A window changes no area,
// perimeter, seam or cut: it is drawn only. A record that can't be shown (texts that don't read,
// a wall the outline lacks, a window past its wall's end) gets no shape and stays in the file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "job/window.hpp"
#include "plan/view.hpp"
#include "units/length.hpp"

namespace plan {
struct RoomShape;
}

namespace plan::windows {

// Which stored window a shape shows: the `index`-th of the drawn room's own windows when
// `drawn`, else the `index`-th of the job's placed windows; `room` is the id whose list holds it.
// Lookups match on `room`, `index` and `drawn`; `shift` takes no part in them.
struct WindowRef {
  std::string room{};
  std::uint64_t index = 0;
  units::Length shift{};  // added to an offset along the shown wall to give the stored one
  bool drawn = false;
  friend bool operator==(const WindowRef&, const WindowRef&) = default;
  bool same(const WindowRef& other) const {
    return room == other.room && index == other.index && drawn == other.drawn;
  }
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

  // "W {}" with the width in sheet form.
  std::string label() const;
  std::string width_text() const;
};

// Seats each window that fits on its wall of the outline (corners in order; `inside_left` when
// their shoelace sum is positive), in the given order. A window whose texts don't read, whose
// wall the outline lacks, or that runs past its wall's end is left out; an outline of fewer than
// three corners shows none.
std::vector<WindowShape> windows_on(const std::vector<std::pair<WindowRef, job::Window>>& windows,
                                    const std::vector<View>& corners, bool inside_left);

// The entries of the job's window list that belong to room `room`, in list order, each with its
// reference (index into the job's list, not drawn).
std::vector<std::pair<WindowRef, job::Window>> placed_windows(
    const std::optional<std::vector<job::PlacedWindow>>& windows, std::string_view room);

// The stretches (lo, hi) along the wall start-end already taken by the room's openings and by
// its windows other than `left_out`: openings first, then windows, each as the smaller and the
// larger of its two ends' distances from `start`.
std::vector<std::pair<std::int64_t, std::int64_t>> taken_on(
    const RoomShape& room, View start, View end, const std::optional<WindowRef>& left_out);

// Whether p lies on the segment s0-s1: exactly on its line and inside its box.
bool on_segment(View s0, View s1, View p);

}  // namespace plan::windows
