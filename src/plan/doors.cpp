#include "plan/doors.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "geom/wide.hpp"
#include "plan/exact.hpp"
#include "plan/geometry.hpp"
#include "plan/titles.hpp"
#include "solve/doorway.hpp"

namespace plan::doors {

using namespace exact;

namespace {

// n / d rounded down, for d > 0.
i128 floor_div(i128 n, i128 d) {
  i128 q = n / d;
  if (n % d != 0 && n < 0) --q;
  return q;
}

// One coordinate of the point t along a wall: a + (2 t d + L) / 2L rounded down, so the distance
// rounds to the nearest sixteenth. Past 128 bits, or past 64 bits, the coordinate stays a.
std::int64_t along(std::int64_t a, std::int64_t t, std::int64_t d, i128 len) {
  i128 n = 0;
  if (__builtin_mul_overflow(i128{t}, i128{d}, &n) || __builtin_mul_overflow(n, i128{2}, &n) ||
      __builtin_add_overflow(n, len, &n)) {
    return a;
  }
  const i128 q = floor_div(n, 2 * len);
  if (q > most || q < least) return a;
  return clamp64(i128{a} + q);
}

// The point `t` along the wall from a to b; a itself on a wall with no length.
View at_wall(View a, View b, std::int64_t t) {
  const std::int64_t dx = clamp64(i128{b.x} - a.x);
  const std::int64_t dy = clamp64(i128{b.y} - a.y);
  const unsigned __int128 squared =
      static_cast<unsigned __int128>(i128{dx} * dx) + static_cast<unsigned __int128>(i128{dy} * dy);
  if (squared == 0) return a;
  const i128 len = static_cast<i128>(geom::wide::isqrt(squared));
  return {along(a.x, t, dx, len), along(a.y, t, dy, len)};
}

}  // namespace

std::vector<OpeningShape> drawn_openings(std::span<const solve::SolvedDoor> doors,
                                         std::span<const View> corners, std::size_t count,
                                         bool inside_left, const solve::SolvedDrawn& room) {
  const std::size_t n = std::min(count, corners.size());
  std::vector<OpeningShape> out;
  for (const solve::SolvedDoor& door : doors) {
    if (door.wall >= n) continue;
    const View a = corners[door.wall];
    const View b = corners[(door.wall + 1) % n];
    OpeningShape shape;
    shape.wall_start = a;
    shape.wall_end = b;
    const std::int64_t from = door.from.v;
    const std::int64_t to = clamp64(i128{from} + door.width.v);
    shape.middle = at_wall(a, b, clamp64(i128{from} + door.width.v / 2));
    shape.ends = std::pair{at_wall(a, b, from), at_wall(a, b, to)};
    shape.from_corner = door.from;
    shape.wall_length = solve::wall_length(a.x, a.y, b.x, b.y).value_or(units::Length{});
    shape.width = door.width;
    shape.width_text = door.width.fmt_sheet();
    // A typed depth is the door's own carpet edge; otherwise the solver's default for its floor.
    const units::Length depth = door.into.value_or(door.doorway);
    const std::string_view why = door.into ? "measured edge, carried" : "from Settings";
    shape.depth_text = depth.v == 0 ? fmt::format("Flush at the wall ({})", why)
                                    : fmt::format("{} ({})", ft_in(depth), why);
    shape.depth = depth;
    shape.has_edge = door.into.has_value();
    shape.to = door.to;
    const View u = unit(clamp64(i128{b.x} - a.x), clamp64(i128{b.y} - a.y));
    shape.inward = inside_left ? std::pair{-u.y, u.x} : std::pair{u.y, -u.x};
    shape.door = OpeningRef{room.id, door.door, 0, true, false};
    shape.kind = door.kind;
    shape.exterior = door.exterior;
    shape.heights = door.heights;
    out.push_back(std::move(shape));
  }
  return out;
}

}  // namespace plan::doors
