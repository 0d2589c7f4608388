// Around windows and exterior doors: the light a window throws into its room (a wedge widening
// from the window, cut to the floor polygon it falls on), where an exterior door's callout box
// may go when callouts are kept inside an area and clear of each other, and the words of that
// callout and of the door's threshold.
//
// All integer, sixteenths of an inch, directions 1024 = 1, sums saturating; nothing fails and
// nothing is kept between calls.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "plan/draw/draw_clear.hpp"
#include "plan/draw/draw_items.hpp"
#include "plan/view.hpp"

namespace job {
struct Threshold;
}

namespace plan {
struct OpeningShape;
struct RoomShape;
namespace windows {
struct WindowShape;
}
}  // namespace plan

namespace plan::symbols {

// Appends the window's light in `Ink::WindowLight`: at most 4'0 deep, three quarters of the
// window's width and three fifths of the room's depth before it at most, each side splaying out
// by a quarter of its depth; cut to the floor polygon just inside the window. Nothing when it
// gives no light.
void window_light(const RoomShape& room, const windows::WindowShape& window,
                  std::vector<draw::Item>& items);

// The first floor polygon of the room (outline, closets, doorway floors) of at least 3 points
// that holds the probe, an edge counting.
std::optional<std::span<const View>> light_in_room(const RoomShape& room, View probe);

// Where callouts may go: inside `area`, overlapping none of `placed` (the callouts drawn so far).
struct CalloutRoom {
  std::span<const draw::Bx> placed{};
  draw::Bx area{};
};

// The centre for a callout box of half extents (hw, hh): its own centre when the box fits, else
// the centre slid along the wall (direction `along`) just far enough to come inside the area, if
// the box fits there; none otherwise. A callout never moves away from its wall.
std::optional<View> callout_spot(const CalloutRoom& room, std::int64_t x, std::int64_t y,
                                 std::int64_t hw, std::int64_t hh, View along);

// The callout of an exterior door, head line first: "EXT", where it leads, its width (not for a
// doorwall), then the threshold's words.
std::vector<std::string> callout_lines(const OpeningShape& opening,
                                       const job::Threshold& threshold);

// The threshold's words, one part an entry; "NOT MEASURED" stands for what was not noted.
std::vector<std::string> threshold_parts(const job::Threshold& threshold);

}  // namespace plan::symbols
