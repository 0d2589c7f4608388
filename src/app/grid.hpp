// The squared survey paper under the plan and the box the view fits when it shows the whole
// plan. Lengths are sixteenths of an inch (192 to a foot), x to the right and y downward. Lines
// are counted from the plan's origin, so a line keeps its index (and its weight) while the view
// moves; the spacing starts at one foot and grows five-fold until the lines are at least 8
// pixels apart and there are no more than 512 of them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace plan {
struct Group;
}

namespace app::grid {

// The lines to draw: a vertical line of index i lies at x = i × line_spacing, a horizontal one
// at y = i × line_spacing. A range whose last index is below its first is empty.
struct Paper {
  std::int64_t first_across = 0;
  std::int64_t last_across = 0;
  std::int64_t first_down = 0;
  std::int64_t last_down = 0;
  std::int64_t line_spacing = 0;  // 192 × 5^k

  // The paper of the visible area between two corners (in either order on each axis) at a scale
  // of numerator ÷ denominator pixels per unit, each taken as 1 when below 1. None only when the
  // spacing would pass the 64-bit range: then no grid is drawn.
  static std::optional<Paper> of(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                                 std::int64_t numerator, std::int64_t denominator);
  // Every fifth line, counted from the origin on either side of it, is drawn heavier.
  static bool heavy(std::int64_t index);
  // Vertical plus horizontal lines, saturating at the largest 64-bit value.
  std::int64_t count() const;

  friend bool operator==(const Paper&, const Paper&) = default;
};

struct Box {
  std::int64_t least_x = 0;
  std::int64_t least_y = 0;
  std::int64_t greatest_x = 0;
  std::int64_t greatest_y = 0;
  friend bool operator==(const Box&, const Box&) = default;
};

// What an empty plan shows: 24 feet to the right of the origin and 16 feet above it.
constexpr Box empty_sheet{0, -3072, 4608, 0};

// The union of the groups' bounding boxes; `empty_sheet` when there is no group.
Box extent(std::span<const plan::Group> groups);
// The union of the groups' boxes and the extra boxes; `empty_sheet` when there are neither.
Box extent_with(std::span<const plan::Group> groups, std::span<const Box> extra);

}  // namespace app::grid
