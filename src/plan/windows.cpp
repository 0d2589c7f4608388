/*
 * Turns window records into shapes that can be drawn on an outline, and reports which stretches of
 * a wall are already in use. `placed_windows` picks a room's records and pairs each with a
 * reference to its place in the job's list; `windows_on` then lays such pairs on the corners,
 * leaving out those that don't fit. `taken_on` works on finished shapes, using `on_segment` to
 * decide which openings and windows belong to the wall asked about.
 */
#include "plan/windows.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "geom/exact.hpp"
#include "plan/doors.hpp"
#include "plan/geometry.hpp"
#include "plan/shape.hpp"
#include "solve/doorway.hpp"

namespace plan::windows {

using namespace geom::exact;

namespace {

bool same_wall(std::pair<View, View> wall, View start, View end) {
  return (wall.first == start && wall.second == end) || (wall.first == end && wall.second == start);
}

}  // namespace

bool on_segment(View s0, View s1, View p) {
  // Zero exactly when p is on the line through both ends, with no tolerance: for (0,0)-(10,10) and
  // (5,4) it is 40 - 50 = -10, so p is off. The range check below then cuts the line to the
  // segment, and a segment of no length holds just its own point.
  const i128 c = i128{sat_sub(s1.x, s0.x)} * sat_sub(p.y, s0.y) -
                 i128{sat_sub(s1.y, s0.y)} * sat_sub(p.x, s0.x);
  return c == 0 && p.x >= std::min(s0.x, s1.x) && p.x <= std::max(s0.x, s1.x) &&
         p.y >= std::min(s0.y, s1.y) && p.y <= std::max(s0.y, s1.y);
}

std::string WindowShape::label() const { return fmt::format("W {}", width.fmt_sheet()); }

std::string WindowShape::width_text() const { return width.fmt_sheet(); }

std::vector<WindowShape> windows_on(const std::vector<std::pair<WindowRef, job::Window>>& windows,
                                    const std::vector<View>& corners, bool inside_left) {
  std::vector<WindowShape> out;
  const std::size_t n = corners.size();
  if (n < 3) return out;
  // Records that can't be shown are skipped silently, so positions in the result needn't match the
  // input; `at` is the link back.
  for (const auto& [ref, record] : windows) {
    const std::optional<job::WindowLengths> lengths = record.lengths();
    if (!lengths || record.wall >= n) continue;
    const std::int64_t from = lengths->from_corner.v, width = lengths->width.v;
    std::int64_t end = 0;
    if (from < 0 || width <= 0 || __builtin_add_overflow(from, width, &end)) continue;
    const View a = corners[record.wall], b = corners[(record.wall + 1) % n];
    const units::Length wall_len = solve::wall_length_or_zero(a.x, a.y, b.x, b.y);
    // Ending exactly at the corner is allowed: on a wall of 1920, offset 1900 takes a width of 20
    // but not 21.
    if (end > wall_len.v) continue;
    const View u = unit(sat_sub(b.x, a.x), sat_sub(b.y, a.y));
    WindowShape shape;
    shape.from = lengths->from_corner;
    shape.width = lengths->width;
    shape.wall_len = wall_len;
    shape.wall = {a, b};
    shape.ends = {doors::at_wall(a, b, from), doors::at_wall(a, b, end)};
    shape.inward = inside_left ? std::pair{-u.y, u.x} : std::pair{u.y, -u.x};
    shape.at = ref;
    out.push_back(std::move(shape));
  }
  return out;
}

std::vector<std::pair<WindowRef, job::Window>> placed_windows(
    const std::optional<std::vector<job::PlacedWindow>>& windows, std::string_view room) {
  std::vector<std::pair<WindowRef, job::Window>> out;
  if (!windows) return out;
  // k counts through the whole list, other rooms' windows included, so the reference gives the
  // position in the list itself.
  for (std::size_t k = 0; k < windows->size(); ++k) {
    const job::PlacedWindow& w = (*windows)[k];
    if (w.room != room) continue;
    out.emplace_back(WindowRef{std::string{room}, k, units::Length{}, false}, w.window());
  }
  return out;
}

// The stretches come openings first, then windows, neither sorted nor joined where they overlap.
std::vector<std::pair<std::int64_t, std::int64_t>> taken_on(
    const RoomShape& room, View start, View end, const std::optional<WindowRef>& left_out) {
  std::vector<std::pair<std::int64_t, std::int64_t>> out;
  const auto add = [&](View p, View q) {
    // A wall of no length can't be measured along, so what is on it counts as (0,0).
    if (start == end) {
      out.emplace_back(0, 0);
      return;
    }
    const std::int64_t s = doors::along_wall(start, end, p), t = doors::along_wall(start, end, q);
    // An opening may be stored against the wall's direction; ends at 300 and 100 give (100,300).
    out.emplace_back(std::min(s, t), std::max(s, t));
  };
  for (const OpeningShape& opening : room.openings) {
    if (!opening.ends) continue;
    const auto [p, q] = *opening.ends;
    // The opening's own wall has to lie within the stretch as well as its ends; for windows below,
    // the ends are enough.
    const bool counts =
        same_wall({opening.wall_start, opening.wall_end}, start, end) ||
        (on_segment(start, end, opening.wall_start) && on_segment(start, end, opening.wall_end) &&
         on_segment(start, end, p) && on_segment(start, end, q));
    if (counts) add(p, q);
  }
  for (const WindowShape& window : room.windows) {
    // Leaves out the window the caller names, so its present place isn't reported as taken.
    if (left_out && window.at.same(*left_out)) continue;
    const bool counts =
        same_wall(window.wall, start, end) ||
        (on_segment(start, end, window.ends.first) && on_segment(start, end, window.ends.second));
    if (counts) add(window.ends.first, window.ends.second);
  }
  return out;
}

}  // namespace plan::windows
