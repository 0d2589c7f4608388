/*
 * Computes pattern lines once from the rolls, then shifts them to where the rooms stand.
 * `PatternGrid::of` walks the rolls; for each room `grid_of` takes the pieces from `room_grid`,
 * settles where both families count from and has `piece_lines` step a line over each piece, cut up
 * by `crossings` and `spans`. `lines_on` compares the outline kept in each grid with the plan it
 * is given and moves the finished segments without computing them again. `add_pattern` places the
 * result in a drawing. Coordinate sums saturate or run in 128 bits, so extreme values clamp
 * instead of wrapping.
 */
#include "report/pattern.hpp"

#include <algorithm>
#include <span>

#include "geom/exact.hpp"
#include "geom/shape.hpp"
#include "job/layout_record.hpp"
#include "job/product.hpp"
#include "layout/outlines.hpp"
#include "layout/records.hpp"
#include "layout/rolls.hpp"
#include "layout/start.hpp"
#include "plan/draw/draw_items.hpp"
#include "plan/plan.hpp"

namespace report::pattern {

namespace {

using geom::exact::clamp64;
using geom::exact::i128;
using geom::exact::sat_add;
using geom::exact::sat_sub;

// Axis 0 is x and axis 1 is y: this is the coordinate a grid line holds constant, and `off_axis`
// is the one that runs along it.
std::int64_t on_axis(geom::Point p, int axis) { return axis == 0 ? p.x : p.y; }
std::int64_t off_axis(geom::Point p, int axis) { return axis == 0 ? p.y : p.x; }

// (m - a0) * (c1 - c0) / (a1 - a0) truncated toward zero, none when it leaves 64 bits. Plan
// sized numbers stay in 64 bits, where the division is several times quicker than in 128.
std::optional<std::int64_t> share(std::int64_t m, std::int64_t a0, std::int64_t a1, std::int64_t c0,
                                  std::int64_t c1) {
  // Needs a0 != a1, which `crossings` ensures by skipping edges with both ends on one side. For m
  // 5 on an edge from (0, 0) to (10, 7) the product is 35 and the share 3. A run of -1 takes the
  // wide path, because the smallest 64-bit product divided by -1 would overflow.
  std::int64_t along = 0, rise = 0, run = 0, product = 0;
  if (!__builtin_sub_overflow(m, a0, &along) && !__builtin_sub_overflow(c1, c0, &rise) &&
      !__builtin_sub_overflow(a1, a0, &run) && !__builtin_mul_overflow(along, rise, &product) &&
      run != -1) {
    return product / run;
  }
  return geom::exact::fit64(
      geom::exact::div_trunc(geom::exact::mul_sat128(i128{m} - a0, i128{c1} - c0), i128{a1} - a0));
}

// Where the line at `m` on `axis` crosses the rings' edges.
std::vector<std::int64_t> crossings(const std::vector<std::span<const geom::Point>>& rings,
                                    int axis, std::int64_t m) {
  std::vector<std::int64_t> out;
  for (const auto ring : rings) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const geom::Point p = ring[i];
      // The last point joins back to the first, so rings are stored without repeating it.
      const geom::Point q = ring[i + 1 < ring.size() ? i + 1 : 0];
      const std::int64_t a0 = on_axis(p, axis), a1 = on_axis(q, axis);
      // Exactly one end at or below the line: each crossing counts once, and an edge lying on
      // the line counts never.
      if ((a0 <= m) == (a1 <= m)) continue;
      const std::int64_t c0 = off_axis(p, axis);
      const std::optional<std::int64_t> step = share(m, a0, a1, c0, off_axis(q, axis));
      // When the share doesn't fit 64 bits, the crossing falls back to the edge's first end; it is
      // still pushed, so the count stays even for the pairing in `spans`.
      out.push_back(step ? sat_add(c0, *step) : c0);
    }
  }
  return out;
}

// The offsets are 128 bits wide, so each sum is exact before it is clamped.
Segment moved(const Segment& s, i128 dx, i128 dy) {
  return {{clamp64(s.first.x + dx), clamp64(s.first.y + dy)},
          {clamp64(s.second.x + dx), clamp64(s.second.y + dy)}};
}

// The room's grid on one roll's layout, or none.
std::optional<RoomGrid> grid_of(const plan::Plan& plan, const layout::Layout& layout, std::size_t r,
                                const job::Layout& saved, Length width_repeat) {
  const layout::RoomLay& room = layout.rooms[r];
  if (room.flight || !room.at) return std::nullopt;
  const auto [g, i] = *room.at;
  // The layout's indices are checked against this plan because the outline is read through them
  // below.
  if (g >= plan.groups.size() || i >= plan.groups[g].rooms.size()) return std::nullopt;
  const std::vector<GridPiece> pieces = room_grid(layout, r);
  if (pieces.empty()) return std::nullopt;
  const bool along_y = room.way == job::Axis::y;

  RoomGrid grid;
  grid.alone = layout::alone(plan, saved, room.room);
  if (grid.alone || saved.room_grid(room.room)) {
    // The roll's edge as it lies on the plan for the first piece's cut.
    const std::optional<geom::Box> box = geom::bounds_of(pieces.front().outline);
    if (!box) return std::nullopt;
    // Only the first piece fixes the origin. Strips along y measure across from the low x side, so
    // a piece at x 500 cut 120 in puts the edge at 380; strips along x measure from the high y
    // side, so a greatest y of 500 gives 620.
    const std::int64_t across = pieces.front().across.v;
    grid.origin =
        Length{along_y ? sat_sub(box->least.x, across) : sat_add(box->greatest.y, across)};
  } else {
    // Without a zero point the room gets no grid at all, not even its length-repeat lines.
    const std::optional<plan::View> zero = layout::group_zero(plan, g);
    if (!zero) return std::nullopt;
    grid.origin = Length{along_y ? zero->x : zero->y};
  }

  // Strips along y are crossed by lines of constant y, so the length family uses axis 1 and the
  // width family the other axis.
  const int axis = along_y ? 1 : 0;
  const Length repeat = layout.settings.repeat;
  for (const GridPiece& piece : pieces) {
    // Where the head of the piece's drop lies on the plan: every drop is a whole number of
    // repeats from its head.
    const std::optional<geom::Box> box = geom::bounds_of(piece.outline);
    // A piece starting at 1000 that was cut 300 into its drop has the drop's head at 700; with a
    // repeat of 400 its lines fall at 1100, 1500 and so on. Each piece has its own start, so lines
    // may step from one piece to the next.
    const std::int64_t least = box ? (along_y ? box->least.y : box->least.x) : 0;
    piece_lines(piece.outline, axis, repeat, Length{sat_sub(least, piece.offset.v)}, grid.along);
  }
  if (width_repeat.v > 0) {
    // All pieces share one origin here, unlike the length family.
    for (const GridPiece& piece : pieces) {
      piece_lines(piece.outline, 1 - axis, width_repeat, grid.origin, grid.across);
    }
  }
  grid.room = room.room;
  grid.outline = plan.groups[g].rooms[i].outline;
  grid.length_repeat = repeat;
  grid.width_repeat = width_repeat;
  grid.way = along_y;
  return grid;
}

}  // namespace

std::vector<std::pair<std::int64_t, std::int64_t>> spans(std::vector<std::int64_t> crossings) {
  std::sort(crossings.begin(), crossings.end());
  std::vector<std::pair<std::int64_t, std::int64_t>> out;
  for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
    // Crossings 30, 10, 20, 20 sort to 10, 20, 20, 30 and give (10, 20) and (20, 30): spans that
    // touch are not merged.
    if (crossings[i] != crossings[i + 1]) out.emplace_back(crossings[i], crossings[i + 1]);
  }
  return out;
}

void piece_lines(const geom::Shape& outline, int axis, Length repeat, Length start,
                 std::vector<Segment>& out) {
  const std::int64_t p = repeat.v;
  // Also keeps the division below from dividing by zero and the loop from standing still.
  if (p <= 0) return;
  const std::optional<geom::Box> box = geom::bounds_of(outline);
  if (!box) return;
  const std::int64_t lo = on_axis(box->least, axis), hi = on_axis(box->greatest, axis);
  // The first start + k * repeat strictly above lo: C++ division truncates, so floor by name.
  const i128 k = geom::exact::floor_div(i128{lo} - start.v, p) + 1;
  // With lo -10, start 5 and a repeat of 10, the floor of -1.5 is -2, so k is -1 and the first
  // line is at -5; truncating would begin at 5 and lose it.
  std::int64_t m = clamp64(geom::exact::add_sat128(geom::exact::mul_sat128(k, p), start.v));
  const auto rings = outline.rings();
  // The cap counts lines, not segments: one line over a notched outline can add several. A
  // saturated m is never below hi, so the loop ends there too.
  for (std::size_t n = 0; m < hi && n < most_lines; ++n) {
    for (const auto& [u, v] : spans(crossings(rings, axis, m))) {
      out.push_back(axis == 0 ? Segment{{m, u}, {m, v}} : Segment{{u, m}, {v, m}});
    }
    m = sat_add(m, p);
  }
}

std::vector<GridPiece> room_grid(const layout::Layout& layout, std::size_t room) {
  std::vector<GridPiece> out;
  if (room >= layout.rooms.size()) return out;
  const std::vector<layout::Piece>& pieces = layout.rooms[room].pieces;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    if (!pieces[k].shape) continue;
    const layout::PieceKey key{room, k};
    for (const layout::Group& group : layout.groups) {
      const auto at = std::find(group.ids.begin(), group.ids.end(), key);
      if (at == group.ids.end()) continue;
      // `along` and `across` are read at the entry's index in `ids`; if either is shorter, the
      // missing value counts as 0.
      const auto j = static_cast<std::size_t>(at - group.ids.begin());
      const std::int64_t along = j < group.along.size() ? group.along[j].v : 0;
      const Length across = j < group.across.size() ? group.across[j] : Length{};
      out.push_back({*pieces[k].shape, k, Length{sat_add(along, pieces[k].offset.v)}, across});
      // Stops at the first drop holding the piece, so a piece is never listed twice.
      break;
    }
  }
  return out;
}

PatternGrid PatternGrid::of(const plan::Plan& plan, const std::vector<layout::rolls::Roll>& rolls,
                            const std::optional<job::Layout>& saved) {
  PatternGrid out;
  if (!saved) return out;
  for (const layout::rolls::Roll& roll : rolls) {
    if (!roll.product || *roll.product >= saved->products.size()) continue;
    const job::Product& product = saved->products[*roll.product];
    // The length repeat comes from the roll's layout settings, the width repeat from the product.
    if (!product.patterned() || roll.layout.settings.repeat.v <= 0) continue;
    const Length width_repeat = product.width_repeat_length().value_or(Length{});
    for (std::size_t r = 0; r < roll.layout.rooms.size(); ++r) {
      if (auto grid = grid_of(plan, roll.layout, r, *saved, width_repeat)) {
        out.grids.push_back(std::move(*grid));
      }
    }
  }
  return out;
}

// The pointer leads into `grids` and is good only until that vector changes or goes away.
const RoomGrid* PatternGrid::room(std::string_view key) const {
  const auto at =
      std::find_if(grids.begin(), grids.end(), [&](const RoomGrid& g) { return g.room == key; });
  return at == grids.end() ? nullptr : &*at;
}

std::vector<Segment> PatternGrid::lines_on(const plan::Plan& plan, Length shortest) const {
  const std::int64_t least = std::max<std::int64_t>(shortest.v, 1);
  std::vector<Segment> out;
  for (const RoomGrid& grid : grids) {
    const plan::RoomShape* now = nullptr;
    for (const plan::Group& group : plan.groups) {
      for (const plan::RoomShape& room : group.rooms) {
        // Looked up by id over all groups, so a room that now sits in another group is still
        // found.
        if (room.id == grid.room) {
          now = &room;
          break;
        }
      }
      if (now) break;
    }
    if (!now || now->outline.empty() || now->outline.size() != grid.outline.size()) continue;
    // Moved but not reshaped: every corner moved by the same offset.
    const i128 dx = i128{now->outline[0].x} - grid.outline[0].x;
    const i128 dy = i128{now->outline[0].y} - grid.outline[0].y;
    // Corners are compared by index, so a square listed from a different corner counts as reshaped
    // and loses its lines.
    bool same = true;
    for (std::size_t i = 1; i < grid.outline.size() && same; ++i) {
      same = i128{now->outline[i].x} - grid.outline[i].x == dx &&
             i128{now->outline[i].y} - grid.outline[i].y == dy;
    }
    if (!same) continue;
    if (grid.length_repeat.v >= least) {
      for (const Segment& s : grid.along) out.push_back(moved(s, dx, dy));
    }
    if (grid.width_repeat.v > 0 && grid.width_repeat.v >= least) {
      for (const Segment& s : grid.across) out.push_back(moved(s, dx, dy));
    }
  }
  return out;
}

void add_pattern(plan::draw::Drawing& drawing, const std::vector<Segment>& segments) {
  using plan::draw::Item;
  if (segments.empty()) return;
  // Over the floors and their rows, under everything drawn after them.
  const auto under = [](const Item& item) {
    if (std::holds_alternative<Item::Grid>(item.what) ||
        std::holds_alternative<Item::Fill>(item.what)) {
      return true;
    }
    const auto* line = std::get_if<Item::Line>(&item.what);
    return line != nullptr && line->stroke == plan::draw::Stroke::Plank;
  };
  // Only the leading run counts: for a grid, a fill, a plank line, a wall and another fill, the
  // pattern goes in before the wall, and the later fill stays after it.
  const auto at = std::find_if_not(drawing.items.begin(), drawing.items.end(), under);
  std::vector<Item> lines;
  lines.reserve(segments.size());
  for (const auto& [a, b] : segments) {
    lines.emplace_back(Item::Line{a, b, plan::draw::Stroke::Pattern});
  }
  drawing.items.insert(at, lines.begin(), lines.end());
}

}  // namespace report::pattern
