/*
 * Turns a solved hand-drawn room into a plan group that holds it alone. The solver's corners are
 * first flipped into plan points, and openings, walls, windows and texts are worked out from those
 * into one room shape. That shape then goes to the group constructor, which adds the start mark
 * and running numbers, takes the group's zero from them, and only then measures bounds and centre.
 * Coordinate sums are made in 128 bits, so huge values stop at the 64-bit limits instead of
 * wrapping.
 */
#include "plan/drawn.hpp"

#include <algorithm>
#include <limits>
#include <span>

#include <fmt/core.h>

#include "geom/exact.hpp"
#include "plan/box_start.hpp"
#include "plan/doors.hpp"
#include "plan/geometry.hpp"
#include "plan/shape.hpp"
#include "plan/stairs.hpp"
#include "plan/windows.hpp"

namespace plan {

using namespace geom::exact;

namespace {

// Taking y away from the origin turns the solver's upward y into the plan's downward one: with
// origin (100, 200), point (30, 50) lands at (130, 150). This also reverses the way round the ring
// runs, so winding must be judged on the result.
std::vector<View> on_plan(const std::vector<solve::Point>& ring, std::int64_t ox, std::int64_t oy) {
  std::vector<View> out;
  out.reserve(ring.size());
  for (const solve::Point& p : ring)
    out.push_back({clamp64(i128{ox} + p.x), clamp64(i128{oy} - p.y)});
  return out;
}

// One running number for each wall coordinate of one axis, ascending, none at the start's own.
void lines_of(std::vector<std::int64_t> at, std::int64_t from, job::Axis axis,
              const RoomShape& room, std::size_t index, std::vector<RunMark>& out) {
  // `unique` drops only equal neighbours, so the sort must come first.
  std::sort(at.begin(), at.end());
  at.erase(std::unique(at.begin(), at.end()), at.end());
  const std::string_view letter = axis == job::Axis::x ? "X" : "Y";
  for (const std::int64_t c : at) {
    if (c == from) continue;
    const i128 gap = i128{from} - c;
    const std::string distance = units::Length{clamp64(gap < 0 ? -gap : gap)}.fmt_inch();
    RunMark mark;
    mark.mark = fmt::format("{} {} {}", room.id, letter, distance);
    mark.label = distance;
    mark.text = fmt::format("{} {}", letter, distance);
    // The distance in the text has no sign, while the value is the wall's own plan coordinate:
    // from a start at 100, walls at 60 and 140 both read as 40 away.
    mark.value = units::Length{c};
    mark.axis = axis;
    mark.plan_axis = axis;
    mark.kind = MarkKind::Computed;
    mark.room = index;
    out.push_back(std::move(mark));
  }
}

}  // namespace

std::pair<StartMark, std::vector<RunMark>> computed_marks_at(const RoomShape& room,
                                                             std::size_t index, std::size_t corner,
                                                             View start) {
  const auto box = span(room.outline);
  const View low = box ? box->first : View{};
  const View high = box ? box->second : View{};
  // Toward the middle of the room's box; a start exactly at the middle points the plain way.
  const std::int64_t sx = clamp64(i128{start.x} * 2) <= clamp64(i128{low.x} + high.x) ? 1 : -1;
  // Doubling the start avoids rounding the middle: in a box from 0 to 101, a start at 50 gives 100
  // <= 101 and points toward greater y, while one at 51 gives 102 and points back.
  const std::int64_t sy = clamp64(i128{start.y} * 2) <= clamp64(i128{low.y} + high.y) ? 1 : -1;

  std::vector<std::int64_t> xs;
  std::vector<std::int64_t> ys;
  // An upright wall gives only its x and a level one only its y, so a 120 by 80 box started at its
  // corner (0, 0) ends up with one x number and one y number.
  const auto walk = [&](std::span<const View> ring) {
    for (const auto& [a, b] : sides(ring)) {
      if (a.x == b.x) {
        xs.push_back(a.x);
      } else if (a.y == b.y) {
        ys.push_back(a.y);
      } else {  // a slanted wall puts both ends on both axes
        xs.insert(xs.end(), {a.x, b.x});
        ys.insert(ys.end(), {a.y, b.y});
      }
    }
  };
  walk(room.outline);
  for (const std::vector<View>& hole : room.holes) walk(hole);

  std::vector<RunMark> marks;
  lines_of(std::move(xs), start.x, job::Axis::x, room, index, marks);
  lines_of(std::move(ys), start.y, job::Axis::y, room, index, marks);
  return {StartMark{StartFrame{start, {sx, 0}, {0, sy}}, index, corner}, std::move(marks)};
}

// Appends without clearing, so a second call on the same group doubles its starts and marks. Marks
// name their room by index, so the rooms must keep their order afterwards.
void add_starts_from(Group& group, std::optional<View> start) {
  for (std::size_t i = 0; i < group.rooms.size(); ++i) {
    const RoomShape& room = group.rooms[i];
    if (!room.start) continue;
    const std::size_t k = *room.start;
    View at{};
    if (i == 0 && start) {
      at = *start;
    } else if (k < room.outline.size()) {
      at = room.outline[k];
    }
    auto [mark, lines] = computed_marks_at(room, i, k, at);
    group.starts.push_back(mark);
    group.marks.insert(group.marks.end(), std::make_move_iterator(lines.begin()),
                       std::make_move_iterator(lines.end()));
  }
}

Group own_group_from(std::string id, std::string name, GroupKind kind, RoomShape room,
                     std::optional<View> start) {
  Group group;
  group.id = std::move(id);
  group.name = std::move(name);
  group.kind = kind;
  group.rooms.push_back(std::move(room));
  add_starts_from(group, start);
  // Must come before the bounds, which take in this point: a floor from (100, 50) to (300, 200)
  // with its zero at (0, 0) gets bounds from (0, 0) and its centre at (150, 100).
  if (!group.starts.empty()) group.zero = group.starts.front().frame;

  std::vector<View> all;
  for (const RoomShape& r : group.rooms) {
    const std::vector<View> some = points(r);
    all.insert(all.end(), some.begin(), some.end());
  }
  all.push_back(group.zero.at);  // the zero point shows on a group built here
  const auto box = span(all);
  group.bounds = box ? *box : std::pair<View, View>{};
  // Midpoints rounded toward zero: the 128-bit sum halves without overflow.
  group.centre = {
      static_cast<std::int64_t>((i128{group.bounds.first.x} + group.bounds.second.x) / 2),
      static_cast<std::int64_t>((i128{group.bounds.first.y} + group.bounds.second.y) / 2)};
  return group;
}

Group drawn_group(const job::Job& job, const solve::SolvedDrawn& room, std::int64_t ox,
                  std::int64_t oy) {
  std::vector<View> corners = on_plan(room.outline, ox, oy);
  if (room.flight) return stairs::flight_group(job, room, *room.flight, corners);

  std::vector<std::vector<View>> holes;
  holes.reserve(room.holes.size());
  for (const std::vector<solve::Point>& hole : room.holes) holes.push_back(on_plan(hole, ox, oy));

  const auto [corner, start] = box_start::drawn_start(job, room.id, corners);
  const std::string area_text = room.area.fmt();
  const bool inside_left = twice_area(corners) > 0;
  std::vector<OpeningShape> openings =
      doors::drawn_openings(room.doors, corners, corners.size(), inside_left, room);

  // Each door takes off at most its wall's length. Doors are not capped together, per wall or at
  // zero: several on one wall can take off more than the wall and leave a negative length.
  i128 taken = 0;
  for (const OpeningShape& o : openings) {
    taken = geom::exact::add_sat128(taken, std::min(o.wall_length.v, o.width.v));
  }
  // With a perimeter of 400, a door 36 wide on a wall of 100 and one 60 wide on a wall of 50 take
  // off 36 + 50, which leaves 314.
  const units::Length less_doors{clamp64(geom::exact::sub_sat128(room.perimeter.v, taken))};

  const job::DrawnRoom* record = nullptr;
  if (const auto at = job.drawn_index(room.id)) record = &(*job.drawn)[*at];

  std::vector<std::pair<std::size_t, std::string>> open;
  if (record && record->open) {
    for (const job::OpenWall& wall : *record->open) {
      // An open wall whose index is past the outline is dropped: four corners keep walls 0 to 3.
      if (wall.wall < corners.size()) open.emplace_back(wall.wall, wall.room);
    }
  }

  std::vector<windows::WindowShape> windows;
  if (corners.size() >= 3 && record && record->windows) {
    std::vector<std::pair<windows::WindowRef, job::Window>> list;
    for (std::size_t i = 0; i < record->windows->size(); ++i) {
      list.emplace_back(windows::WindowRef{room.id, i, units::Length{}, true},
                        (*record->windows)[i]);
    }
    windows = windows::windows_on(list, corners, inside_left);
  }

  RoomShape shape;
  shape.id = room.id;
  shape.name = room.name;
  shape.label = fmt::format("{} {}", room.name, area_text);
  shape.area_text = area_text;
  shape.perimeter_text = room.perimeter.fmt_inch();
  shape.less_doors_text = less_doors.fmt_inch();
  shape.label_at = inside_point_holed(corners, holes);
  shape.walls = walls(corners, inside_left);
  for (const std::vector<View>& hole : holes) {
    // A hole may run either way round whatever the outline does, so its winding is tested on its
    // own. Its walls go after the outline's, whose indices stay as they were.
    std::vector<Wall> more = walls(hole, twice_area(hole) > 0);
    shape.walls.insert(shape.walls.end(), more.begin(), more.end());
  }
  // `corners` is empty of use from here on, so whatever reads it must stand above this move; the
  // same goes for `holes` further down.
  shape.outline = std::move(corners);
  shape.openings = std::move(openings);
  shape.windows = std::move(windows);
  shape.measured_by = room.measured_by;
  shape.start = corner;
  shape.locked = job.is_locked(room.id);
  shape.sf_hundredths = room.area.sf_hundredths();
  shape.area = room.area;
  shape.holes = std::move(holes);
  shape.perimeter = room.perimeter;
  shape.less_doors = less_doors;
  shape.open = std::move(open);
  return own_group_from(room.id, fmt::format("drawn {}", room.id),
                        GroupKind{GroupKind::Tag::Drawn, 0}, std::move(shape), start);
}

}  // namespace plan
