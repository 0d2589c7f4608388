// Carrying windows (and, through the same spans, doors) onto a room outline that changed: the
// same drawn room after a corner edit, a wall drag, a reshape or a flip (`windows_after`,
// `windows_after_to`); a room's shown windows put onto another outline by a split or a cut-out
// (`window_gaps`, `windows_onto`); and the windows a merged room that keeps its parts shows along
// its own outline (`merged_windows`). Windows travel as door spans and are re-seated by
// `doors::doors_on`, so they follow exactly the rules doors follow. Beside them the window
// symbol's geometry (`depth_into`, `cross_at`) and the two live previews the canvas applies while
// an opening's ends are dragged. Callers word the windows that were not carried; here they are
// only counted. All pure, except that the previews change the shown plan they are given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "job/window.hpp"
#include "plan/doors.hpp"
#include "plan/view.hpp"
#include "plan/windows.hpp"

namespace job {
struct Job;
}

namespace plan {
struct Plan;
struct RoomShape;
}  // namespace plan

namespace plan::windows {

// Moves a point of the old outline to where it now is.
using PointMap = std::function<View(View)>;
// The new index of an old wall, or none.
using WallMap = std::function<std::optional<std::size_t>(std::size_t)>;

// A room's windows after its outline changed: absent when none are left, and how many were lost.
struct Carried {
  std::optional<std::vector<job::Window>> windows{};
  std::size_t dropped = 0;
  friend bool operator==(const Carried&, const Carried&) = default;
};

// Windows put onto another outline, and the indexes of the spans that made it.
struct Onto {
  std::optional<std::vector<job::Window>> windows{};
  std::vector<std::size_t> carried{};
  friend bool operator==(const Onto&, const Onto&) = default;
};

// One span per shown window, in order, with no hint.
std::vector<doors::Gap> window_gaps(std::span<const WindowShape> shapes);

// The window a re-seated span became: its wall, offset and width; the rest of the door is dropped.
job::Window window_of(const job::DrawnDoor& door);

// The drawn room `room`'s windows re-seated on `after`: each window's ends on `before` go through
// `moved`, and the wall `walls` gives for its old wall, with its old offset, is the fallback when
// the ends find no wall. A window whose texts don't read or whose wall isn't on `before` counts as
// lost. No such room, or no windows: (absent, 0).
Carried windows_after_to(const job::Job& job, std::string_view room, std::span<const View> before,
                         std::span<const View> after, const PointMap& moved, const WallMap& walls);

// `windows_after_to` where each wall keeps its index when both outlines have as many corners, and
// no wall has a fallback otherwise.
Carried windows_after(const job::Job& job, std::string_view room, std::span<const View> before,
                      std::span<const View> after, const PointMap& moved);

// The spans one by one on the outline, those listed in `leave_out` skipped; only a wall that
// holds a span's ends, or its middle, keeps it.
Onto windows_onto(std::span<const View> outline, std::span<const doors::Gap> spans,
                  std::span<const std::size_t> leave_out);

// The windows a merged room that keeps its parts shows: its own placed windows on its outline,
// then each part's windows that lie on a side of the merged outline, measured along that side
// from where the part's stretch of it begins (the reference's shift makes up the difference, so
// typed edits still write the part's record). A window on a wall between parts is not shown.
std::vector<WindowShape> merged_windows(const job::Job& job, std::string_view merge,
                                        std::span<const RoomShape> parts,
                                        std::span<const View> outline);

// How far the room reaches straight in from the middle of the wall a to b along `inward`, up to
// 1000'0; none when the ray meets no other side of the outline.
std::optional<std::int64_t> depth_into(const RoomShape& room, View a, View b,
                                       std::pair<std::int64_t, std::int64_t> inward);

// Where the segments p-q and s0-s1 cross, ends included; none for parallel segments (overlapping
// ones too) and for a point past 64 bits.
std::optional<View> cross_at(View p, View q, View s0, View s1);

// Live previews while an opening's ends are dragged: set one shown window's or opening's offset
// and width and put its ends (and an opening's middle) back on its wall. An index out of range
// changes nothing; the job is never touched.
void set_window_shape(Plan& plan, std::pair<std::size_t, std::size_t> room, std::size_t window,
                      std::int64_t from, std::int64_t width);
void set_door_shape(Plan& plan, std::pair<std::size_t, std::size_t> room, std::size_t opening,
                    std::int64_t from, std::int64_t width);

}  // namespace plan::windows
