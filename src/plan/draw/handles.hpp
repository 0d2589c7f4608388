// Where the grips of the picked room stand and how much room they take, in plan units at the
// present zoom: a square on each corner, a smaller one in the middle of each wall, a square on
// each corner of the room's bounding box that the room doesn't reach (where a start can be put
// outside the room), and a start grip (a square with two short arms) where the carpet layout
// starts. The canvas keeps measurement labels off them and the label placer keeps names and
// numbers clear of them; nothing here draws or changes anything.
//
// Sizes are given in screen pixels and turned into sixteenths with the view's scale
// (`Scale::world`: rounded up, a scale part of 0 taken as 1, saturating). Sums saturate.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "plan/draw/draw_clear.hpp"
#include "plan/geometry.hpp"
#include "plan/plan.hpp"
#include "plan/view.hpp"

namespace plan::handles {

using Box = draw::Bx;

// The grip boxes of the picked room: per corner the corner's box and its wall's middle's, then
// the unreached box corners', then the start grips' (three boxes each).
struct HandleBoxes {
  std::vector<Box> boxes{};
  std::int64_t margin = 0;  // one pixel
  // Whether `box` comes closer than the margin to a grip box: overlapping, strictly, once the
  // grip box is grown by the margin on every side. No grips crowd nothing.
  bool crowd(const Box& box) const;
  friend bool operator==(const HandleBoxes&, const HandleBoxes&) = default;
};

// One start grip: the arms of the start mark it comes from (each a unit step along x or y,
// toward the middle of the room's box), its room (group, room) and where it stands.
struct StartGrip {
  std::pair<std::int64_t, std::int64_t> x_axis{1, 0};
  std::pair<std::int64_t, std::int64_t> y_axis{0, 1};
  std::size_t group = 0;
  std::size_t room = 0;
  View at{};
  friend bool operator==(const StartGrip&, const StartGrip&) = default;
};

// The grips of room (group, room); none for a room not on the plan, locked or merged.
HandleBoxes handles_of(const Plan& plan, std::pair<std::size_t, std::size_t> room, Scale scale);

// The start grips of the whole plan, group by group in mark order. A room locked, merged, stairs
// or without an outline has none. A start on a box corner has its grip on the start itself; one
// on a corner has it 24 pixels into the room along both arms, and none when the room's box is
// under 110 pixels across either way or that point is off the room's floor.
std::vector<StartGrip> start_grips(const Plan& plan, Scale scale);

// The grip's square (10 pixels about its point) and its two arms (from 8 to 23 pixels along each
// arm, grown by 5 pixels).
std::array<Box, 3> start_grip_boxes(const StartGrip& grip, Scale scale);

// The corners of the room's bounding box that it doesn't reach, lower left first going clockwise.
std::vector<View> ghost_spots(const RoomShape& room);

// The spots the room's grips take, each with its radius in pixels: each corner (6) with the
// middle of its wall (5), then for a drawn room that isn't stairs the ghost spots (6). None for a
// locked or merged room.
std::vector<std::pair<View, std::int64_t>> room_handle_spots(const RoomShape& room);

}  // namespace plan::handles
