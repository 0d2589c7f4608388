#include "plan/doors.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include <fmt/core.h>

#include "geom/exact.hpp"
#include "plan/geometry.hpp"
#include "plan/plan.hpp"
#include "plan/titles.hpp"
#include "solve/doorway.hpp"

namespace plan::doors {

using namespace geom::exact;

namespace {

// A wall from a to b: its direction (differences saturated) and the square of its length.
struct DoorsLine {
  View a{};
  std::int64_t dx = 0;
  std::int64_t dy = 0;
  u128 squared = 0;
  i128 len = 0;  // the square root of `squared`, rounded down
};

DoorsLine line_of(View a, View b) {
  DoorsLine l{a, sat_sub(b.x, a.x), sat_sub(b.y, a.y)};
  l.squared = static_cast<u128>(i128{l.dx} * l.dx) + static_cast<u128>(i128{l.dy} * l.dy);
  l.len = static_cast<i128>(geom::exact::isqrt(l.squared));
  return l;
}

// floor((2x + len) / (2 len)) for len > 0, the quotient x / len to the nearest whole with halves
// going up. With x = k len + r (0 <= r < len) it is k, plus one when 2r >= len, so nothing
// doubles past 128 bits.
i128 doors_nearest(i128 x, i128 len) {
  i128 k = x / len;
  i128 r = x % len;
  if (r < 0) --k, r += len;
  return 2 * r >= len ? k + 1 : k;
}

// The dot and cross products of the wall's direction with p - a, exact: each product of two
// 64-bit values stays below 2^126, so their sum or difference fits.
i128 dot(const DoorsLine& l, View p) {
  return i128{l.dx} * sat_sub(p.x, l.a.x) + i128{l.dy} * sat_sub(p.y, l.a.y);
}
i128 cross(const DoorsLine& l, std::int64_t gx, std::int64_t gy) {
  return i128{l.dx} * gy - i128{l.dy} * gx;
}

std::int64_t projection(const DoorsLine& l, View p) {
  if (l.squared == 0) return 0;
  return fit64(doors_nearest(dot(l, p), l.len)).value_or(0);
}

// a plus t d / len to the nearest sixteenth. |d| <= len, so the step is within one of |t| and the
// sum fits in 128 bits; a point past the 64-bit limits is held there, as every plan point is.
std::int64_t step(std::int64_t a, std::int64_t t, std::int64_t d, i128 len) {
  return clamp64(i128{a} + doors_nearest(i128{t} * d, len));
}

View point_at(const DoorsLine& l, std::int64_t t) {
  if (l.squared == 0) return l.a;
  return {step(l.a.x, t, l.dx, l.len), step(l.a.y, t, l.dy, l.len)};
}

// The span leans from the wall's direction by at most two sixteenths over its length.
bool parallel(const DoorsLine& l, const Gap& gap) {
  const std::int64_t gx = sat_sub(gap.ends.second.x, gap.ends.first.x);
  const std::int64_t gy = sat_sub(gap.ends.second.y, gap.ends.first.y);
  return magnitude_of(cross(l, gx, gy)) <= 2 * static_cast<u128>(l.len);
}

// Within a sixteenth of the wall's line and inside its box widened by one.
bool on_wall(const DoorsLine& l, View b, View p) {
  if (magnitude_of(cross(l, sat_sub(p.x, l.a.x), sat_sub(p.y, l.a.y))) > static_cast<u128>(l.len)) {
    return false;
  }
  const auto within = [](std::int64_t v, std::int64_t e, std::int64_t f) {
    return i128{v} >= i128{std::min(e, f)} - 1 && i128{v} <= i128{std::max(e, f)} + 1;
  };
  return within(p.x, l.a.x, b.x) && within(p.y, l.a.y, b.y);
}

// A 256-bit unsigned value, for a square of a cross product compared with r^2 L^2.
struct Wide {
  u128 hi = 0;
  u128 lo = 0;
  friend bool operator<(Wide l, Wide r) { return l.hi != r.hi ? l.hi < r.hi : l.lo < r.lo; }
};

Wide times(u128 a, u128 b) {
  constexpr u128 mask = ~std::uint64_t{0};
  const u128 a0 = a & mask, a1 = a >> 64, b0 = b & mask, b1 = b >> 64;
  const u128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const u128 middle = (p00 >> 64) + (p01 & mask) + (p10 & mask);
  return {p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64), (middle << 64) | (p00 & mask)};
}

// w / d rounded down, for d > 0, by long division; a quotient past 128 bits keeps its low bits,
// which the callers rule out (the distances they divide are within a 64-bit radius).
u128 over(Wide w, u128 d) {
  u128 rem = 0, q = 0;
  for (int bit = 255; bit >= 0; --bit) {
    const bool carry = rem >> 127 != 0;
    const u128 next = bit >= 128 ? (w.hi >> (bit - 128)) & 1 : (w.lo >> bit) & 1;
    rem = (rem << 1) | next;
    q <<= 1;
    if (carry || rem >= d) rem -= d, q |= 1;
  }
  return q;
}

std::uint64_t length_of(View a, View b) {
  const std::optional<units::Length> e = solve::wall_length(a.x, a.y, b.x, b.y);
  return e && e->v > 0 ? static_cast<std::uint64_t>(e->v) : 0;
}

// The wall and offset a span takes on the outline, before it is checked against the wall.
std::optional<std::pair<std::size_t, std::int64_t>> place(std::span<const View> outline,
                                                          const Gap& gap, bool hint_fallback) {
  const std::size_t n = outline.size();
  const auto wall = [&](std::size_t i) { return line_of(outline[i], outline[(i + 1) % n]); };
  for (std::size_t i = 0; i < n; ++i) {
    const DoorsLine l = wall(i);
    const View b = outline[(i + 1) % n];
    if (l.squared == 0 || !parallel(l, gap)) continue;
    if (on_wall(l, b, gap.ends.first) && on_wall(l, b, gap.ends.second)) {
      return std::pair{i, std::min(projection(l, gap.ends.first), projection(l, gap.ends.second))};
    }
  }
  const View m{mid(gap.ends.first.x, gap.ends.second.x), mid(gap.ends.first.y, gap.ends.second.y)};
  for (std::size_t i = 0; i < n; ++i) {
    const DoorsLine l = wall(i);
    if (l.squared == 0 || !parallel(l, gap) || !on_wall(l, outline[(i + 1) % n], m)) continue;
    return std::pair{i, sat_sub(projection(l, m), gap.width.v / 2)};
  }
  if (hint_fallback && gap.hint && gap.hint->first < n) {
    return std::pair{static_cast<std::size_t>(gap.hint->first), gap.hint->second.v};
  }
  return std::nullopt;
}

}  // namespace

std::int64_t along_wall(View a, View b, View p) { return projection(line_of(a, b), p); }

View at_wall(View a, View b, std::int64_t t) { return point_at(line_of(a, b), t); }

std::vector<Gap> drawn_gaps(const job::DrawnRoom& room, std::span<const View> outline) {
  std::vector<Gap> out;
  const std::size_t count = room.doors ? room.doors->size() : 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::optional<job::DoorLengths> lengths = room.door_lengths(i);
    if (!lengths || lengths->wall >= outline.size()) continue;
    const job::DrawnDoor& door = (*room.doors)[i];
    const std::size_t w = lengths->wall;
    const DoorsLine l = line_of(outline[w], outline[(w + 1) % outline.size()]);
    const std::int64_t from = lengths->from_corner.v;
    Gap gap;
    gap.hint = std::pair{lengths->wall, lengths->from_corner};
    gap.into = door.into_len();
    gap.to = door.to;
    gap.exterior = door.exterior;
    gap.heights = door.heights;
    gap.ends = {point_at(l, from), point_at(l, sat_add(from, lengths->width.v))};
    gap.width = lengths->width;
    gap.kind = door.kind.value_or(job::DoorKind::door);
    out.push_back(std::move(gap));
  }
  return out;
}

std::vector<Gap> gaps_of(std::span<const OpeningShape> openings) {
  std::vector<Gap> out;
  for (const OpeningShape& shape : openings) {
    if (!shape.ends) continue;
    Gap gap;
    const std::optional<std::string_view> code =
        shape.to ? std::optional<std::string_view>{*shape.to} : std::nullopt;
    // A depth that only repeats the default for the floor beyond would pin the door to today's
    // default; leaving it out lets the door follow the floor code.
    if (shape.has_edge && shape.depth != solve::default_doorway(code)) gap.into = shape.depth;
    gap.to = shape.to;
    gap.exterior = shape.exterior;
    gap.heights = shape.heights;
    gap.ends = *shape.ends;
    gap.width = shape.width;
    gap.kind = shape.kind;
    out.push_back(std::move(gap));
  }
  return out;
}

Seated doors_on(std::span<const View> outline, std::span<const Gap> gaps, bool hint_fallback) {
  Seated out;
  const std::size_t n = outline.size();
  for (const Gap& gap : gaps) {
    const std::optional<std::pair<std::size_t, std::int64_t>> spot =
        n == 0 ? std::nullopt : place(outline, gap, hint_fallback);
    if (!spot) {
      ++out.dropped;
      continue;
    }
    const auto [wall, offset] = *spot;
    const std::uint64_t e = length_of(outline[wall], outline[(wall + 1) % n]);
    if (gap.width.v < 1 || e < static_cast<std::uint64_t>(gap.width.v)) {
      ++out.dropped;
      continue;
    }
    const std::int64_t last = static_cast<std::int64_t>(e) - gap.width.v;
    job::DrawnDoor door;
    door.wall = wall;
    door.from_corner = units::Length{std::clamp<std::int64_t>(offset, 0, last)}.fmt_sheet();
    door.width = gap.width.fmt_sheet();
    door.to = gap.to;
    if (gap.into) door.into = gap.into->fmt_sheet();
    door.exterior = gap.exterior;
    door.heights = gap.heights;
    if (gap.kind == job::DoorKind::doorwall) door.kind = job::DoorKind::doorwall;
    out.doors.push_back(std::move(door));
  }
  return out;
}

bool overlaps(std::span<const job::DrawnDoor> doors, std::size_t skip, std::uint64_t wall,
              std::int64_t offset, std::int64_t width) {
  const std::int64_t end = sat_add(offset, width);
  for (std::size_t i = 0; i < doors.size(); ++i) {
    const job::DrawnDoor& door = doors[i];
    if (i == skip || door.wall != wall) continue;
    const auto from = units::Length::parse(door.from_corner);
    const auto wide = units::Length::parse(door.width);
    if (!from || !wide) continue;
    if (from->v < end && offset < sat_add(from->v, wide->v)) return true;
  }
  return false;
}

std::optional<std::string> dropped_words(std::size_t count) {
  if (count == 0) return std::nullopt;
  if (count == 1) return std::string{"1 door dropped: it no longer sits on a wall."};
  return fmt::format("{} doors dropped: they no longer sit on a wall.", count);
}

std::optional<WallAt> wall_at(const std::vector<Group>& groups, View p, std::int64_t radius) {
  const u128 r2 = magnitude_of(radius) * magnitude_of(radius);
  const auto squared_to = [](View a, View b) {
    const i128 dx = sat_sub(b.x, a.x), dy = sat_sub(b.y, a.y);
    return static_cast<u128>(dx * dx) + static_cast<u128>(dy * dy);
  };
  std::optional<WallAt> best;
  u128 best_key = 0;
  bool best_drawn = false;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    for (std::size_t k = 0; k < groups[g].rooms.size(); ++k) {
      const RoomShape& room = groups[g].rooms[k];
      const bool drawn = room.measured_by && !room.flight && !room.merged;
      const std::vector<View>& ring = room.outline;
      for (std::size_t i = 0; i < ring.size(); ++i) {
        const View a = ring[i], b = ring[(i + 1) % ring.size()];
        if (a == b) continue;
        const DoorsLine l = line_of(a, b);
        const i128 q = dot(l, p);
        const u128 c = magnitude_of(cross(l, sat_sub(p.x, a.x), sat_sub(p.y, a.y)));
        const Wide c2 = times(c, c);
        bool near = false;
        if (l.squared > 0 && q > 0 && static_cast<u128>(q) < l.squared) {
          near = !(times(r2, l.squared) < c2);
        } else if (l.squared > 0 && q > 0) {
          near = squared_to(p, b) <= r2;
        } else {
          near = squared_to(p, a) <= r2;
        }
        if (!near) continue;
        const u128 key = l.squared == 0 ? 0 : over(c2, l.squared);
        if (best && (key > best_key || (key == best_key && (best_drawn || !drawn)))) continue;
        const std::int64_t offset = std::clamp<std::int64_t>(
            projection(l, p), 0, static_cast<std::int64_t>(length_of(a, b)));
        best = WallAt{g, k, i, offset};
        best_key = key;
        best_drawn = drawn;
      }
    }
  }
  return best;
}

std::vector<OpeningShape> drawn_openings(std::span<const solve::SolvedDoor> doors,
                                         std::span<const View> corners, std::size_t count,
                                         bool inside_left, const solve::SolvedDrawn& room) {
  const std::size_t n = std::min(count, corners.size());
  std::vector<OpeningShape> out;
  for (const solve::SolvedDoor& door : doors) {
    if (door.wall >= n) continue;
    const View a = corners[door.wall];
    const View b = corners[(door.wall + 1) % n];
    const DoorsLine l = line_of(a, b);
    OpeningShape shape;
    shape.wall_start = a;
    shape.wall_end = b;
    const std::int64_t from = door.from.v;
    const std::int64_t to = sat_add(from, door.width.v);
    shape.middle = point_at(l, sat_add(from, door.width.v / 2));
    shape.ends = std::pair{point_at(l, from), point_at(l, to)};
    shape.from_corner = door.from;
    shape.wall_length = solve::wall_length_or_zero(a.x, a.y, b.x, b.y);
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
    const View u = unit(l.dx, l.dy);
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
