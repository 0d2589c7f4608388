// The small outline functions behind the box, size, wall-length, add-corner, flip and draw
// commands, and behind the job screen's size field and the canvas: a typed box size, a box made
// from two opposite corners or re-made to a size, a wall given a typed length, a new corner in the
// middle of a wall, the corners at a wall's ends, and an outline's bounds and mirror image.
//
// Points are plan points (sixteenths of an inch, y downward). Wall i of an n-corner outline runs
// from corner i to corner (i + 1) mod n. Sums saturate, products are 128-bit, and a shape these
// functions cannot handle (or an overflow where no saturated answer makes sense) gives none for
// the calling command to refuse.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plan/view.hpp"
#include "units/length.hpp"

namespace plan::edit {

// The box size typed as "W x L" (also 'X' and the sign '×'), each side as a user types a length
// with a bare number read as feet: (width, length), both above 0. Otherwise the sentence to show:
// "{}: type W x L, like 12'0 x 12'0" (the whole text), "{}: must be more than 0" (the side), or
// the length reader's own.
std::expected<std::pair<units::Length, units::Length>, std::string> parse_size(
    std::string_view text);

// The four corners of the box with opposite corners `a` and `b`, starting at `a`, ordered so that
// the shoelace sum is not negative.
std::vector<View> rect_corners(View a, View b);

// Whether the outline is an axis-aligned box: four corners, every side left-right or up-down with
// a length, the sides alternating between the two.
bool is_rect(std::span<const View> outline);

// The box re-made to `width` along x and `length` along y: corner 0 stays, the box grows the way
// corner 2 lies from corner 0, and the winding stays the outline's. None when the outline isn't a
// box or a size is not above 0.
std::optional<std::vector<View>> sized(std::span<const View> outline, units::Length width,
                                       units::Length length);

// Wall `wall` given `length` (sixteenths) along its own direction by moving one end: its first
// corner (`second` clear) or the next (`second` set). A box stays a box: the corner beyond the
// moving end moves with it. Each coordinate is rounded to the nearest sixteenth. None for a wall
// past the outline, fewer than 3 corners, a length under 1, a wall of no length or an overflow.
std::optional<std::vector<View>> set_wall_length(std::span<const View> outline, std::size_t wall,
                                                 std::int64_t length, bool second);

// The outline with a new corner after corner `wall`, halfway along that wall (each coordinate
// halved toward zero); unchanged for a wall past the outline. The new corner is `wall` + 1.
std::vector<View> add_point(std::span<const View> outline, std::size_t wall);

// The corners at the ends of wall `wall` of an outline of `count` corners (none counts as one).
std::pair<std::size_t, std::size_t> wall_ends(std::size_t wall, std::size_t count);

}  // namespace plan::edit

namespace plan::insert {

struct Bounds {
  std::int64_t min_x = 0;
  std::int64_t min_y = 0;
  std::int64_t max_x = 0;
  std::int64_t max_y = 0;
  friend bool operator==(const Bounds&, const Bounds&) = default;
};

// The least and greatest x and y of the points; all 0 for none.
Bounds bounds(std::span<const View> outline);

// The outline mirrored within `box`, left-right (x becomes min x + max x − x) or, with `up_down`,
// up-down. Corner 0 stays first and the others come in reverse order, so the winding is kept: new
// corner k is old corner (n − k) mod n.
std::vector<View> flipped_corners(std::span<const View> outline, Bounds box, bool up_down);

}  // namespace plan::insert
