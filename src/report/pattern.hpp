// The carpet pattern grid: where a patterned carpet's repeats fall on the floor of each room laid
// with it. One family of lines runs across the strips, one per length repeat counted from the
// head of the drop each piece is cut from; the other runs along the strips, one per width repeat
// counted from the roll's edge (a room whose grid stands on its own) or from its plan group's
// zero point. Lines are clipped to each piece's outline. The grid is worked out once per carpet
// layout and kept beside it; the room plan, the seam plan and the plan canvas ask it for the lines
// of the rooms where they are drawn now (`lines_on`) and add them to their drawings
// (`add_pattern`). Nothing here fails: what can't be found gives no lines, coordinates saturate,
// and no outline gets more than 2000 lines of one family however small the repeat.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "geom/shape.hpp"
#include "plan/view.hpp"
#include "units/length.hpp"

namespace job {
struct Layout;
}
namespace layout {
struct Layout;
namespace rolls {
struct Roll;
}
}  // namespace layout
namespace plan {
struct Plan;
namespace draw {
struct Drawing;
}
}  // namespace plan

namespace report::pattern {

using units::Length;
using Segment = std::pair<plan::View, plan::View>;

// The most lines one family puts over one outline.
inline constexpr std::size_t most_lines = 2000;

// One patterned room's grid, in plan coordinates.
struct RoomGrid {
  std::string room;                 // the room's key as its carpet layout names it
  std::vector<plan::View> outline;  // the room's outline when the grid was made
  std::vector<Segment> along;       // the length-repeat lines, across the strips
  std::vector<Segment> across;      // the width-repeat lines, along the strips
  Length length_repeat;             // over 0
  Length width_repeat;              // 0 when the carpet has none
  Length origin;       // the plan coordinate across the strips the width-repeat lines count from
  bool way = false;    // the strips run along y (clear: along x)
  bool alone = false;  // the grid started from the roll's edge, not the group's zero point

  friend bool operator==(const RoomGrid&, const RoomGrid&) = default;
};

// The grids of every patterned room: rolls in order, each roll's rooms in its layout's order.
struct PatternGrid {
  std::vector<RoomGrid> grids;

  // The grid of the job's rolls; empty without a saved layout record.
  static PatternGrid of(const plan::Plan& plan, const std::vector<layout::rolls::Roll>& rolls,
                        const std::optional<job::Layout>& saved);

  // The first grid of the room `key` (exact text), or null.
  const RoomGrid* room(std::string_view key) const;

  // The lines of every grid moved to where its room is drawn in `plan`, as long as the room's
  // outline is the one the grid was made from, moved but not reshaped. A family whose repeat is
  // under `shortest` (taken as at least 1) is left out, so a caller can drop lines drawn too
  // close together.
  std::vector<Segment> lines_on(const plan::Plan& plan, Length shortest) const;

  friend bool operator==(const PatternGrid&, const PatternGrid&) = default;
};

// Puts the segments into the drawing as pattern lines, just after its leading grid, fills and
// floor rows: over the floors, under walls, symbols and texts. Nothing for no segments.
void add_pattern(plan::draw::Drawing& drawing, const std::vector<Segment>& segments);

// Appends the lines of one family over an outline: lines of constant x on axis 0, of constant y
// on axis 1, at start + k * repeat strictly inside the outline's bounds (at most `most_lines` of
// them), each cut into the spans where it lies inside the outline. Nothing for a repeat of 0 or
// less or an outline without points.
void piece_lines(const geom::Shape& outline, int axis, Length repeat, Length start,
                 std::vector<Segment>& out);

// The crossings of one line with an outline, sorted, taken two by two into (from, to) spans; an
// odd last crossing and a span of no length are dropped.
std::vector<std::pair<std::int64_t, std::int64_t>> spans(std::vector<std::int64_t> crossings);

// A piece of a room that the grid follows: its outline on the plan, its index in the room, and
// its place in the first drop that cuts it: along (the entry's offset within the drop plus the
// piece's head trim) and across.
struct GridPiece {
  geom::Shape outline;
  std::size_t piece = 0;
  Length offset;
  Length across;
  friend bool operator==(const GridPiece&, const GridPiece&) = default;
};

// The pieces of room `room` of the layout that have an outline and are cut in one of its drops,
// in piece order.
std::vector<GridPiece> room_grid(const layout::Layout& layout, std::size_t room);

}  // namespace report::pattern
