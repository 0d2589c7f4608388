/*
 * Turns a room's outline and a plan's start marks into grip boxes and grip points. Pixel sizes go
 * through `Scale::world` first and are then added with saturating sums, so a grip near the 64-bit
 * limit is cut short instead of wrapping round. `handles_of` and `start_grips` both get their
 * start grips from `grips_in`, which keeps the two in agreement on where a grip stands.
 * `room_handle_spots` walks corners, walls and ghost spots in the same order as `handles_of` but
 * leaves the radii in pixels.
 */
#include "plan/draw/handles.hpp"

#include <algorithm>

#include "geom/exact.hpp"
#include "plan/box_start.hpp"
#include "plan/shape.hpp"

namespace plan::handles {

namespace {

using geom::exact::i128;
using geom::exact::sat_add;
using geom::exact::sat_sub;

Box around(View p, std::int64_t half) {
  return {sat_sub(p.x, half), sat_sub(p.y, half), sat_add(p.x, half), sat_add(p.y, half)};
}

// A stretch of `by` (a unit step, or the sum of two) times `length`, held at the 64-bit limits.
std::int64_t handles_times(std::int64_t by, std::int64_t length) {
  // The product is taken in 128 bits because a `by` of 2 with a length near the limit would
  // overflow 64.
  return geom::exact::clamp64(i128{by} * length);
}

// Wall i runs from corner i to the next one, and the last wall closes back to corner 0. The
// outline must not be empty.
View middle_of_wall(const std::vector<View>& outline, std::size_t i) {
  const View a = outline[i];
  const View b = outline[(i + 1) % outline.size()];
  return {geom::exact::mid(a.x, b.x), geom::exact::mid(a.y, b.y)};
}

// `handles_of` and `room_handle_spots` share this test, so ghost spots turn up in both or in
// neither.
bool is_drawn_room(const RoomShape& room) {
  return room.measured_by && !room.flight && !room.merged;
}

// The arm along one direction: from 8 to 23 pixels out, grown by 5.
Box arm(View p, std::pair<std::int64_t, std::int64_t> dir, Scale scale) {
  // With one unit per pixel, p = (100, 100) and dir = (1, 0), the ends are x 108 and 123 and the
  // box is (103, 95)-(128, 105).
  const std::int64_t near = scale.world(8), far = scale.world(23), grow = scale.world(5);
  const View a{sat_add(p.x, handles_times(dir.first, near)),
               sat_add(p.y, handles_times(dir.second, near))};
  const View b{sat_add(p.x, handles_times(dir.first, far)),
               sat_add(p.y, handles_times(dir.second, far))};
  // A direction of -1 puts the far end on the smaller side, so the ends are sorted before growing.
  return {sat_sub(std::min(a.x, b.x), grow), sat_sub(std::min(a.y, b.y), grow),
          sat_add(std::max(a.x, b.x), grow), sat_add(std::max(a.y, b.y), grow)};
}

// Whether the smaller side of the outline's box is under 110 pixels: side × pixels < 110 × units.
bool too_small(const std::vector<View>& outline, Scale scale) {
  const auto box = span(outline);
  if (!box) return true;
  // Subtracting in 128 bits keeps a box that spans nearly the whole 64-bit range from overflowing.
  const geom::exact::u128 w = static_cast<geom::exact::u128>(i128{box->second.x} - box->first.x);
  const geom::exact::u128 h = static_cast<geom::exact::u128>(i128{box->second.y} - box->first.y);
  const geom::exact::u128 side = std::min(w, h);
  // Both scale parts are raised to at least 1. With pixels 1 and units 2, a side of 219 is too
  // small (219 < 220) and one of 220 is not.
  const geom::exact::u128 pixels =
      static_cast<geom::exact::u128>(std::max<std::int64_t>(scale.pixels, 1));
  const geom::exact::u128 units =
      static_cast<geom::exact::u128>(std::max<std::int64_t>(scale.units, 1));
  // side < 2^64 and pixels < 2^63: the product fits.
  return side * pixels < 110 * units;
}

// The start grips of group `g`, in mark order, added to `out`.
void grips_in(const Plan& plan, std::size_t g, Scale scale, std::vector<StartGrip>& out) {
  const Group& group = plan.groups[g];
  for (const StartMark& mark : group.starts) {
    // A mark whose index names no room in the group is skipped before it is used to look one up.
    if (mark.room >= group.rooms.size()) continue;
    const RoomShape& room = group.rooms[mark.room];
    if (room.locked || room.merged || room.flight || room.outline.empty()) continue;
    const StartFrame& frame = mark.frame;
    StartGrip grip{frame.x_axis, frame.y_axis, g, mark.room, frame.at};
    // Only an exact match with an outline corner counts. A start on a box corner the room doesn't
    // reach is not in the outline, so its grip stays on the start.
    const bool on_corner =
        std::find(room.outline.begin(), room.outline.end(), frame.at) != room.outline.end();
    if (on_corner) {
      // Moved into the room, where it doesn't sit on the corner's own grip.
      if (too_small(room.outline, scale)) continue;
      // At one unit per pixel, a start at (0, 0) with arms (1, 0) and (0, 1) gets its grip at (24,
      // 24). Its square begins at 14, past the corner grip's reach of 6.
      const std::int64_t in = scale.world(24);
      grip.at = {sat_add(frame.at.x, handles_times(frame.x_axis.first + frame.y_axis.first, in)),
                 sat_add(frame.at.y, handles_times(frame.x_axis.second + frame.y_axis.second, in))};
      // Exactly when the plan's room finder would list this room at the point.
      if (!in_room(room, grip.at)) continue;
    }
    out.push_back(grip);
  }
}

}  // namespace

bool HandleBoxes::crowd(const Box& box) const {
  // With a margin of 1 and a grip box ending at 10, a box starting at 10 crowds it and one
  // starting at 11 doesn't.
  return std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) {
    return b.min_x < sat_add(box.max_x, margin) && box.min_x < sat_add(b.max_x, margin) &&
           b.min_y < sat_add(box.max_y, margin) && box.min_y < sat_add(b.max_y, margin);
  });
}

HandleBoxes handles_of(const Plan& plan, std::pair<std::size_t, std::size_t> at, Scale scale) {
  HandleBoxes out;
  out.margin = scale.world(1);
  if (at.first >= plan.groups.size() || at.second >= plan.groups[at.first].rooms.size()) {
    return out;
  }
  const RoomShape& room = plan.groups[at.first].rooms[at.second];
  // Stairs pass this test: they keep corner and wall grips but get no ghost spots or start grips.
  if (room.locked || room.merged) return out;
  const std::int64_t corner = scale.world(6), middle = scale.world(5);
  for (std::size_t i = 0; i < room.outline.size(); ++i) {
    out.boxes.push_back(around(room.outline[i], corner));
    out.boxes.push_back(around(middle_of_wall(room.outline, i), middle));
  }
  if (is_drawn_room(room)) {
    for (const View p : ghost_spots(room)) out.boxes.push_back(around(p, corner));
  }
  // Only the picked room's group can hold its grips: the others' are never worked out.
  std::vector<StartGrip> grips;
  grips_in(plan, at.first, scale, grips);
  for (const StartGrip& grip : grips) {
    // `grips_in` covers the whole group, so grips of neighbouring rooms are dropped here.
    if (grip.room != at.second) continue;
    for (const Box& b : start_grip_boxes(grip, scale)) out.boxes.push_back(b);
  }
  return out;
}

std::vector<StartGrip> start_grips(const Plan& plan, Scale scale) {
  std::vector<StartGrip> out;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) grips_in(plan, g, scale, out);
  return out;
}

std::array<Box, 3> start_grip_boxes(const StartGrip& grip, Scale scale) {
  // The square reaches 10 pixels out and an arm covers 3 to 28, so they overlap without a gap
  // between them.
  return {around(grip.at, scale.world(10)), arm(grip.at, grip.x_axis, scale),
          arm(grip.at, grip.y_axis, scale)};
}

std::vector<View> ghost_spots(const RoomShape& room) {
  std::vector<View> out;
  for (const auto& [corner, p] : box_start::box_corners_not_reached(room.outline)) {
    out.push_back(p);
  }
  return out;
}

// Start grips are not among these spots. A drawn four-cornered room that reaches all its box
// corners gives eight entries.
std::vector<std::pair<View, std::int64_t>> room_handle_spots(const RoomShape& room) {
  std::vector<std::pair<View, std::int64_t>> out;
  if (room.locked || room.merged) return out;
  for (std::size_t i = 0; i < room.outline.size(); ++i) {
    out.emplace_back(room.outline[i], 6);
    out.emplace_back(middle_of_wall(room.outline, i), 5);
  }
  if (is_drawn_room(room)) {
    for (const View p : ghost_spots(room)) out.emplace_back(p, 6);
  }
  return out;
}

}  // namespace plan::handles
