// Doors, windows and starts carried onto a new outline (see carry.hpp).
#include <algorithm>

#include "geom/exact.hpp"
#include "job/job.hpp"
#include "plan/box_start.hpp"
#include "plan/carry.hpp"
#include "plan/shape.hpp"
#include "solve/doorway.hpp"

namespace plan::merge {

namespace {

using geom::exact::i128;
using geom::exact::sat_add;
using geom::exact::sat_sub;
using geom::exact::u128;

// A wall whose length can't be had counts as having none, so the fit checks below find no space on
// it for an opening with a positive width.
std::int64_t length_or_zero(View a, View b) {
  const auto l = solve::wall_length(a.x, a.y, b.x, b.y);
  return l ? l->v : 0;
}

// Wall `w` runs from corner `w` to the next one, and the last wall closes back to corner 0. The
// index must be inside the outline, which also rules out an empty one.
std::pair<View, View> wall_of(std::span<const View> outline, std::size_t w) {
  return {outline[w], outline[(w + 1) % outline.size()]};
}

// Within a sixteenth of the line through s and t (cross^2 <= |t - s|^2) and inside the wall's
// box widened by one on every side.
bool lies_on(View s, View t, View p) {
  const i128 dx = sat_sub(t.x, s.x), dy = sat_sub(t.y, s.y);
  // The cross product is the wall's length times the point's distance from its line, so comparing
  // it with the length tests for a distance of one. On (0, 0) to (3000, 4000), point (384, 513)
  // gives 3000 against 5000 and passes, while (385, 511) gives 7000 and fails.
  const i128 cross = dx * sat_sub(p.y, s.y) - dy * sat_sub(p.x, s.x);
  const u128 squared = static_cast<u128>(dx * dx) + static_cast<u128>(dy * dy);
  // Rounding the root down changes nothing, because the cross product is a whole number.
  if (geom::exact::magnitude_of(cross) > geom::exact::isqrt(squared)) return false;
  const auto within = [](std::int64_t v, std::int64_t e, std::int64_t f) {
    return i128{v} >= i128{std::min(e, f)} - 1 && i128{v} <= i128{std::max(e, f)} + 1;
  };
  return within(p.x, s.x, t.x) && within(p.y, s.y, t.y);
}

job::PlacedWindow placed(std::string_view made, std::size_t wall, std::string from,
                         const job::PlacedWindow& old) {
  return {std::string(made), wall, std::move(from), old.width};
}

// An empty distance passes straight through, so callers can hand over the result of a range check
// as it is.
std::optional<job::PlacedWindow> at_distance(std::string_view made, std::size_t wall,
                                             std::optional<std::int64_t> d,
                                             const job::PlacedWindow& old) {
  if (!d) return std::nullopt;
  return placed(made, wall, units::Length{*d}.fmt_sheet(), old);
}

}  // namespace

bool same_spot(std::span<const View> outline, std::size_t wall, std::int64_t from,
               std::int64_t width, View p, View q) {
  if (wall >= outline.size()) return false;
  const auto [s, t] = wall_of(outline, wall);
  const View u = doors::at_wall(s, t, from);
  const View v = doors::at_wall(s, t, sat_add(from, width));
  // On a wall along an axis the length equals the coordinate difference, so at_wall has nothing to
  // round and the match must be exact. A slanted wall can round each coordinate.
  const i128 tolerance = (s.x != t.x && s.y != t.y) ? 1 : 0;
  const auto near = [&](View a, View b) {
    const i128 dx = i128{a.x} - b.x, dy = i128{a.y} - b.y;
    return dx <= tolerance && -dx <= tolerance && dy <= tolerance && -dy <= tolerance;
  };
  return (near(p, u) && near(q, v)) || (near(q, u) && near(p, v));
}

std::int64_t typed_spot(std::span<const View> outline, std::size_t wall,
                        std::pair<View, View> old_wall, std::int64_t typed, std::int64_t width,
                        std::int64_t worked_out) {
  if (wall >= outline.size()) return worked_out;
  const auto [s, t] = wall_of(outline, wall);
  const auto [p1, p2] = old_wall;
  // The sign of the dot product tells whether the new wall runs the way the old one did, and so
  // which old corner the distance is counted from.
  const i128 same_way =
      i128{sat_sub(t.x, s.x)} * sat_sub(p2.x, p1.x) + i128{sat_sub(t.y, s.y)} * sat_sub(p2.y, p1.y);
  std::int64_t carried = 0;
  if (same_way > 0) {
    // The old start may lie further along the new wall: starting at 320 with 640 typed gives 960,
    // which is kept over a worked-out 961.
    carried = sat_add(typed, doors::along_wall(s, t, p1));
  } else {
    // Seen from the other end, the opening begins after what was left of the old wall behind it.
    const std::int64_t rest = sat_sub(sat_sub(length_or_zero(p1, p2), typed), width);
    carried = sat_add(doors::along_wall(s, t, p2), rest);
  }
  const i128 off = i128{worked_out} - carried;
  // Agreement alone isn't enough. Typed 100 on an old wall from 2880 to 3200 carries to 2980, one
  // off 2981, but a 320 wide opening may start at 2880 at most on a 3200 wall, so the worked-out
  // value stays.
  const bool fits =
      carried >= 0 && off <= 1 && off >= -1 && carried <= sat_sub(length_or_zero(s, t), width);
  return fits ? carried : worked_out;
}

Onto doors_onto(const RoomShape& shape, std::span<const doors::Gap> spans) {
  Onto onto;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    // Spans are seated one at a time so that a drop can be tied to its position. A span with any
    // dropped part is left out whole.
    doors::Seated seated = doors::doors_on(shape.outline, spans.subspan(i, 1), false);
    if (seated.dropped != 0 || seated.doors.empty()) continue;
    if (!onto.doors) onto.doors.emplace();
    for (job::DrawnDoor& door : seated.doors) onto.doors->push_back(std::move(door));
    onto.kept.push_back(i);
  }
  return onto;
}

std::optional<job::PlacedWindow> carry_window(std::string_view made, std::pair<View, View> old_wall,
                                              const job::PlacedWindow& window,
                                              std::span<const View> outline) {
  const auto [a, b] = old_wall;
  const std::size_t n = outline.size();
  // The very same wall keeps the window's own text, read or not.
  for (std::size_t j = 0; j < n; ++j) {
    if (wall_of(outline, j) == std::pair{a, b}) return placed(made, j, window.from_corner, window);
  }
  // From here on a distance is needed, so a window whose texts can't be read is lost.
  const auto lengths = window.window().lengths();
  if (!lengths || n == 0) return std::nullopt;
  const std::int64_t f = lengths->from_corner.v, w = lengths->width.v;
  const std::int64_t l = length_or_zero(a, b);

  // The wall now runs the other way: the window keeps its distance from the old wall's end.
  for (std::size_t j = 0; j < n; ++j) {
    if (wall_of(outline, j) != std::pair{b, a}) continue;
    std::int64_t d = 0;
    // The window must still fit between the corners: 3200 - 640 - 480 leaves 2080, and a negative
    // rest loses it.
    if (__builtin_sub_overflow(l, f, &d) || __builtin_sub_overflow(d, w, &d) || d < 0) {
      return std::nullopt;
    }
    return at_distance(made, j, d, window);
  }

  const View e1 = doors::at_wall(a, b, f);
  const View e2 = doors::at_wall(a, b, sat_add(f, w));
  std::optional<std::size_t> found;
  // Both ends must lie on one and the same wall; the first that holds them is taken.
  for (std::size_t j = 0; j < n && !found; ++j) {
    const auto [s, t] = wall_of(outline, j);
    if (lies_on(s, t, e1) && lies_on(s, t, e2)) found = j;
  }
  if (!found) return std::nullopt;
  const auto [s, t] = wall_of(outline, *found);
  const std::int64_t l2 = length_or_zero(s, t);
  const std::int64_t room = sat_sub(l2, w);  // the farthest a window of this width may start
  if (room < 0) return std::nullopt;
  // `g` is how far the window's far end lies from the new wall's start. Taking the width off gives
  // the near end, which must fall between 0 and `room`.
  const auto within = [&](std::int64_t g) -> std::optional<std::int64_t> {
    const std::int64_t d = sat_sub(g, w);
    if (g < w || d > room) return std::nullopt;
    return d;
  };
  // Where a corner of the old wall survives, the distance is worked from that corner rather than
  // from e1 and e2, whose coordinates may be rounded.
  if (s == a) {
    if (f > room) return std::nullopt;
    return placed(made, *found, window.from_corner, window);
  }
  if (s == b) {
    // The old wall's end is the new wall's start: measured back from it.
    return at_distance(made, *found, within(sat_sub(l, f)), window);
  }
  if (t == b) {
    // The wall was lengthened at its start: the window keeps its distance from the end.
    return at_distance(made, *found, within(sat_sub(l2, sat_sub(sat_sub(l, f), w))), window);
  }
  if (t == a) return at_distance(made, *found, within(sat_sub(l2, f)), window);
  // The wall may run either way, so the nearer end is the start. The clamp is needed because
  // lies_on accepts points slightly beyond a corner.
  std::int64_t d = std::min(doors::along_wall(s, t, e1), doors::along_wall(s, t, e2));
  d = std::min(std::max<std::int64_t>(d, 0), room);
  return at_distance(made, *found, d, window);
}

void start_at(job::Job& job, std::string_view id, std::span<const View> outline, View point,
              std::optional<job::box_corner::BoxCorner> box) {
  const std::uint8_t code = box ? static_cast<std::uint8_t>(*box) : box_start::on_corner;
  const auto [corner, on] = box_start::placed(outline, point, code);
  // The test is on what box_start::placed returned, not on the arguments. Start records already
  // stored for `id` are neither replaced nor removed here.
  if (corner == 0 && on == box_start::on_corner) return;
  job::Start start{std::string(id), corner, std::nullopt};
  if (on != box_start::on_corner) start.box_corner = static_cast<job::box_corner::BoxCorner>(on);
  if (!job.starts) job.starts.emplace();
  job.starts->push_back(std::move(start));
}

}  // namespace plan::merge
