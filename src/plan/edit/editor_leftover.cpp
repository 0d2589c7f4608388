// Taking a leftover wall out of a drawn room: the band becomes the room's floor, the outline is
// redrawn without it, and the room's doors, windows, open walls and start follow the new outline,
// as one undo step. The trial works on a copy of the job; a refusal changes nothing but the note.
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "geom/booleans.hpp"
#include "geom/exact.hpp"
#include "job/problem.hpp"
#include "plan/box_start.hpp"
#include "plan/carry.hpp"
#include "plan/doors.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/leftover.hpp"
#include "plan/edit/replace_util.hpp"
#include "plan/floors.hpp"
#include "plan/lists.hpp"
#include "plan/merge.hpp"
#include "solve/drawn.hpp"

namespace plan {

namespace {

using geom::exact::i128;
using Refusal = std::pair<Refused, std::string>;

constexpr std::string_view gone_words = "Wall not removed: that wall isn't there any more.";
constexpr std::string_view editor_leftover_crossing_words =
    "Wall not removed: without it the room's outline would touch or cross itself.";

// Whether c lies on the line through a and b.
bool in_line(View a, View c, View b) {
  // The cross product of a to c and c to b is zero when the three lie on one line; c may equal an
  // end or lie outside the span from a to b. Widening to i128 before subtracting keeps far-apart
  // coordinates exact. For (0,0), (5,0), (10,0) it compares 5*0 with 0*5.
  const i128 ax = i128{c.x} - a.x, ay = i128{c.y} - a.y;
  const i128 bx = i128{b.x} - c.x, by = i128{b.y} - c.y;
  return geom::exact::compare(geom::exact::product(ax, by), geom::exact::product(ay, bx)) == 0;
}

// In line and inside the box spanned by a and b, so on the side itself. The ends are left out so
// that redrawn doesn't put in a point that is already a corner there.
bool editor_leftover_strictly_on(View a, View b, View p) {
  return p != a && p != b && in_line(a, p, b) && p.x >= std::min(a.x, b.x) &&
         p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) && p.y <= std::max(a.y, b.y);
}

// The new floor's outer ring without the corners it runs straight through, except the points the
// user had put on straight walls of the old outline, which go back wherever a side still runs
// through them (the booleans drop such points).
std::vector<View> redrawn(const std::vector<View>& old, const geom::Ring& outer) {
  std::vector<geom::Point> keep;
  const std::size_t n = old.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (in_line(old[(i + n - 1) % n], old[i], old[(i + 1) % n]))
      keep.push_back({old[i].x, old[i].y});
  }
  std::vector<View> out = merge::view_ring(merge::straightened(outer, keep));
  for (const geom::Point& k : keep) {
    const View p{k.x, k.y};
    for (std::size_t e = 0; e < out.size(); ++e) {
      if (!editor_leftover_strictly_on(out[e], out[(e + 1) % out.size()], p)) continue;
      // Going in right after the side's first corner keeps the ring in order; on the closing side,
      // from the last corner to the first, that is the end of the list. Stopping then puts each
      // point in once at most.
      out.insert(out.begin() + static_cast<std::ptrdiff_t>(e + 1), p);
      break;
    }
  }
  return out;
}

std::optional<std::int64_t> distance_of(const job::DrawnDoor& seated) {
  const auto d = units::Length::parse(seated.from_corner);
  return d ? std::optional(d->v) : std::nullopt;
}

struct EditorLeftoverCarried {
  std::vector<job::DrawnDoor> doors{};
  std::size_t dropped = 0;
  std::vector<job::Window> windows{};
  std::size_t lost = 0;
};

// The drawn room's doors and windows seated on the new outline where they stood; those that find
// no wall or another spot are counted.
EditorLeftoverCarried carried(const job::DrawnRoom& drawn, const std::vector<View>& old,
                              const std::vector<View>& outline) {
  EditorLeftoverCarried out;
  const std::size_t n = old.size();
  for (std::size_t i = 0; drawn.doors && i < drawn.doors->size(); ++i) {
    const job::DrawnDoor& door = (*drawn.doors)[i];
    // Seating one door at a time, through a copy of the room holding just that door, ties the gaps
    // and the result to it, so index 0 below is this door and a door that fails can be counted
    // alone.
    job::DrawnRoom one = drawn;
    one.doors = std::vector{door};
    const std::vector<doors::Gap> gaps = doors::drawn_gaps(one, old);
    const auto lengths = one.door_lengths(0);
    const doors::Seated seated =
        gaps.empty() ? doors::Seated{} : doors::doors_on(outline, gaps, false);
    const auto worked_out = seated.doors.empty() ? std::nullopt : distance_of(seated.doors[0]);
    // A worked-out distance means there is a gap and a seated door, so the [0] reads below have
    // something to read; n == 0 stops the wall index being taken modulo zero.
    if (!lengths || !worked_out || n == 0) {
      ++out.dropped;
      continue;
    }
    job::DrawnDoor kept = seated.doors[0];
    const std::size_t w = lengths->wall;
    const std::int64_t at =
        merge::typed_spot(outline, kept.wall, {old[w], old[(w + 1) % n]}, lengths->from_corner.v,
                          lengths->width.v, *worked_out);
    // Finding a wall isn't enough: the door must stand where its old ends were. When a slot is
    // filled in, doors on the slot's two sides count as dropped while one on the far wall stays.
    if (!merge::same_spot(outline, kept.wall, at, lengths->width.v, gaps[0].ends.first,
                          gaps[0].ends.second)) {
      ++out.dropped;
      continue;
    }
    // An unchanged distance keeps the user's own text; a changed one is written afresh.
    kept.from_corner =
        at == lengths->from_corner.v ? door.from_corner : units::Length{at}.fmt_sheet();
    kept.width = door.width;
    out.doors.push_back(std::move(kept));
  }
  for (std::size_t i = 0; drawn.windows && i < drawn.windows->size(); ++i) {
    const job::Window& window = (*drawn.windows)[i];
    const auto lengths = window.lengths();
    // The wall number is checked here, before it indexes old; a window with no lengths or no such
    // wall is lost.
    if (!lengths || window.wall >= n) {
      ++out.lost;
      continue;
    }
    const View a = old[window.wall], b = old[(window.wall + 1) % n];
    // The window is dressed as a door gap, from its two ends on the old wall, so that it is seated
    // by the same routine as the doors.
    doors::Gap gap;
    gap.ends = {
        doors::at_wall(a, b, lengths->from_corner.v),
        doors::at_wall(a, b, geom::exact::sat_add(lengths->from_corner.v, lengths->width.v))};
    gap.width = lengths->width;
    const doors::Seated seated = doors::doors_on(outline, {&gap, 1}, false);
    const auto at = seated.doors.empty() ? std::nullopt : distance_of(seated.doors[0]);
    if (!at || !merge::same_spot(outline, seated.doors[0].wall, *at, lengths->width.v,
                                 gap.ends.first, gap.ends.second)) {
      ++out.lost;
      continue;
    }
    out.windows.push_back(
        {seated.doors[0].wall,
         *at == lengths->from_corner.v ? window.from_corner : units::Length{*at}.fmt_sheet(),
         window.width});
  }
  return out;
}

}  // namespace

std::expected<Editor::LeftoverTrial, std::pair<Refused, std::string>> Editor::leftover_tried(
    const leftover::Leftover& wall) const {
  // The wall may come from an earlier plan, so it is looked up again and the indices are taken
  // from the fresh result.
  const auto now = leftover::leftover_now(plan, wall);
  if (!now) return std::unexpected(Refusal{Refused::NotMovable, std::string(gone_words)});
  const RoomShape& room = plan.groups[now->group].rooms[now->room_index];
  const std::string& name = room.name;
  // Locked is tested before merged, so a merged room that is also locked is told to unlock first.
  if (room.locked) {
    return std::unexpected(Refusal{
        Refused::Locked, fmt::format("Wall not removed: {} is locked. Unlock it first.", name)});
  }
  if (room.merged) {
    return std::unexpected(Refusal{
        Refused::MergedRoom,
        fmt::format("Wall not removed: {0} is a merged room that keeps its parts, and this wall is "
                    "the space between two of them. Draw a box over the wall, pick it with {0} and "
                    "merge.",
                    name)});
  }
  const auto index = job.drawn_index(room.id);
  if (!room.measured_by || !index) {
    return std::unexpected(Refusal{
        Refused::MeasuredRoom,
        fmt::format("Wall not removed: {} is a measured room, and its measured numbers would no "
                    "longer describe it.",
                    name)});
  }
  if (!job.drawn || *index >= job.drawn->size()) {
    return std::unexpected(Refusal{Refused::NotMovable, std::string(gone_words)});
  }

  const auto crossing = [] {
    return std::unexpected(
        Refusal{Refused::WallsWouldCross, std::string(editor_leftover_crossing_words)});
  };
  std::vector<geom::Shape> floor = merge::room_geom(room);
  floor.push_back(now->strip());
  const geom::Region region = geom::union_(floor);
  const std::optional<geom::Shape> piece = region ? merge::one_piece(*region) : std::nullopt;
  // Refuses when the union gives no region or doesn't come out as one piece.
  if (!piece) return crossing();

  RoomShape shape;
  shape.outline = redrawn(room.outline, piece->outer);
  for (const geom::Ring& hole : piece->holes) shape.holes.push_back(merge::view_ring(hole));
  const job::DrawnRoom& drawn = (*job.drawn)[*index];
  EditorLeftoverCarried moved = carried(drawn, room.outline, shape.outline);
  const merge::Rings rings = merge::frame_rings(plan, shape);

  // drawn and room still refer to job and plan, so the copy can be changed while the old walls and
  // start are read from them.
  job::Job working = job;
  job::DrawnRoom& changed = (*working.drawn)[*index];
  changed.corners = rings.corners;
  changed.holes = rings.holes;
  changed.doors = replace::unless_empty(std::move(moved.doors));
  changed.windows = replace::unless_empty(std::move(moved.windows));
  changed.open =
      replace::unless_empty(replace::open_walls_on(std::array{&room}, shape.outline, {}));
  // The redrawn room must solve before the trial counts; by now only working has changed, so a
  // refusal here has nothing to put back.
  if (!solve::solve_drawn(changed)) return crossing();

  // The start stays where the plan showed it, on the new outline.
  std::optional<std::pair<View, std::optional<job::box_corner::BoxCorner>>> start;
  const auto [point, on] = box_start::start_here(plan, room.id, false);
  if (on != box_start::no_start) {
    // A value of on below 4 names a box corner, which is kept along with the point; other values
    // keep the point alone.
    start.emplace(
        point, on < 4 ? std::optional(static_cast<job::box_corner::BoxCorner>(on)) : std::nullopt);
  } else if (room.start && *room.start < room.outline.size()) {
    start.emplace(room.outline[*room.start], std::nullopt);
  }
  // The room's old starts go first, and if no start was found above it is left with none.
  lists::remove_if(working.starts, [&](const job::Start& s) { return s.room == room.id; });
  if (start) merge::start_at(working, room.id, shape.outline, start->first, start->second);

  std::string words = leftover::leftover_removed_words(now->area(), name);
  if (const auto dropped = doors::dropped_words(moved.dropped)) words += " " + *dropped;
  if (const auto lost = merge::lost_windows_words({{name, moved.lost}})) words += " " + *lost;
  return LeftoverTrial{std::move(working), std::move(words)};
}

std::optional<Refused> Editor::delete_leftover(const leftover::Leftover& wall) {
  auto tried = leftover_tried(wall);
  if (!tried) {
    // A refusal returns before step_named, so no undo step is made.
    note = std::move(tried.error().second);
    return tried.error().first;
  }
  // The name and the figures are read before the step changes the plan, as they stood with the
  // wall in place.
  const std::string name = room_word(wall.room);
  const auto before = leftover::less_doors(plan, wall.room);
  step_named(fmt::format("remove a wall in {}", name), [&](Editor& e) {
    // Only tried->job is moved away here; tried->words is still whole when it is taken below.
    return e.change([&](job::Job& working) { working = std::move(tried->job); });
  });
  if (refused_reach()) return Refused::NotMovable;
  const auto after = leftover::less_doors(plan, wall.room);
  std::string words = std::move(tried->words);
  for (const auto& [id, room_name, length, text] : before) {
    // Rows are matched by id, not position. A room missing afterwards or with the same length is
    // passed over, and the break ends the search at the first change, so at most one sentence is
    // added.
    const auto later = std::find_if(after.begin(), after.end(),
                                    [&](const auto& row) { return std::get<0>(row) == id; });
    if (later == after.end() || std::get<2>(*later) == length) continue;
    words += fmt::format(" {} Less doors went from {} to {}.", job::possessive(room_name), text,
                         std::get<3>(*later));
    break;
  }
  note = std::move(words);
  return std::nullopt;
}

}  // namespace plan
