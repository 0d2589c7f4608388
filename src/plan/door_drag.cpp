/*
 * Works out where a dragged door may stand on its wall, writes a chosen place into the plan and
 * gives the outline that highlights a door. Places are distances from the opening's wall start,
 * and directions are whole numbers with 1024 for 1. drag_door gathers snap places, takes the
 * nearest within reach or else a place on the inch grid, and falls back to the current place when
 * the span is taken; it leaves the plan unchanged. set_door makes the change and then refreshes
 * what depends on the door's ends.
 */
#include "plan/door_drag.hpp"

#include <algorithm>
#include <vector>

#include "geom/exact.hpp"
#include "plan/across.hpp"
#include "plan/geometry.hpp"
#include "plan/move.hpp"

namespace plan {

namespace {

using geom::exact::fit64;
using geom::exact::i128;
using geom::exact::sat_add;
using geom::exact::sat_sub;
using Dir = std::pair<std::int64_t, std::int64_t>;

// Lengths count sixteenths of an inch: 4 * 16 = 64.
constexpr std::int64_t off_end = 64;   // 4 inches from a wall end
constexpr std::int64_t band_in = 192;  // a highlighted door's band reaches 12 inches in

// A direction (1024 standing for 1) times a length, truncated toward zero, when the quotient
// fits. Held as a sign and a magnitude: a crafted direction times three wall thicknesses can pass
// the signed 128-bit range.
std::optional<std::int64_t> part(std::int64_t dir, i128 length) {
  const geom::exact::Product p = geom::exact::product(dir, length);
  const geom::exact::u128 q = p.magnitude / 1024;
  // A negative result may be one larger in size, because the signed 64-bit range reaches one
  // further below zero than above it.
  if (q > static_cast<geom::exact::u128>(geom::exact::most) + (p.negative ? 1 : 0))
    return std::nullopt;
  // Negating in unsigned arithmetic wraps instead of overflowing: 5 becomes 2^128 - 5, whose low
  // 64 bits are -5.
  return p.negative ? static_cast<std::int64_t>(geom::exact::u128{0} - q)
                    : static_cast<std::int64_t>(q);
}

// Moves a point along `dir`, or the opposite way when `against` is set. The step is truncated
// before its sign is applied, so both ways are equally long: 10 along a component of 724 is 7240 /
// 1024 = 7, added or subtracted. A coordinate whose step doesn't fit in 64 bits stays where it
// was.
View offset_by(View p, Dir dir, i128 length, bool against) {
  const auto step = [&](std::int64_t at, std::int64_t d) {
    const std::optional<std::int64_t> q = part(d, length);
    if (!q) return at;
    return against ? sat_sub(at, *q) : sat_add(at, *q);
  };
  return {step(p.x, dir.first), step(p.y, dir.second)};
}

// One wall of an opening, with the arithmetic of places along it.
struct Line {
  View start;
  View end;
  Dir u;
  Dir inward;

  explicit Line(const OpeningShape& o) : start(o.wall_start), end(o.wall_end), inward(o.inward) {
    const View d = unit(sat_sub(end.x, start.x), sat_sub(end.y, start.y));
    u = {d.x, d.y};
  }
  // The distance of p from `from` measured along `dir`, truncated toward zero. A result that can't
  // be held comes back as 0.
  static std::int64_t dot(View p, View from, Dir dir) {
    // Each product stays within 2^126; a sum past the 128-bit range has no 64-bit quotient.
    i128 v = 0;
    if (__builtin_add_overflow(i128{sat_sub(p.x, from.x)} * dir.first,
                               i128{sat_sub(p.y, from.y)} * dir.second, &v)) {
      return 0;
    }
    return fit64(v / 1024).value_or(0);
  }
  std::int64_t along(View p) const { return dot(p, start, u); }
  // Positive on the room's side of the wall, negative beyond it.
  std::int64_t off_line(View p) const { return dot(p, start, inward); }
  // Rounding can cost a unit on a slanted wall: with u = (724, 724), at(10) moves 7 on both axes,
  // and along() reads that back as 10136 / 1024 = 9.
  View at(std::int64_t d) const { return offset_by(start, u, d, false); }
  // Whether p lies exactly on the wall's line.
  bool holds(View p) const {
    // Compares cross products without dividing, so there is no tolerance. The line runs on past
    // both wall ends, and a wall of no length holds any point.
    const i128 ax = i128{end.x} - start.x, ay = i128{end.y} - start.y;
    const i128 bx = i128{p.x} - start.x, by = i128{p.y} - start.y;
    return geom::exact::compare(geom::exact::product(ax, by), geom::exact::product(ay, bx)) == 0;
  }
};

// `offset` is where the door would begin and `spot` is where the guide crosses the wall; they
// differ when the door's far edge or middle does the snapping.
struct Candidate {
  std::int64_t offset;
  SnapKind kind;
  std::int64_t spot;
};

bool overlaps(std::int64_t from, std::int64_t to, std::int64_t start, std::int64_t end) {
  // Strict comparisons let neighbours touch: 0 to 512 and 512 to 900 don't overlap, since 512 <
  // 512 is false.
  return from < end && start < to;
}

const OpeningShape* find(const Plan& plan, RoomRef door, std::size_t opening) {
  if (door.first >= plan.groups.size()) return nullptr;
  const Group& g = plan.groups[door.first];
  if (door.second >= g.rooms.size()) return nullptr;
  const RoomShape& room = g.rooms[door.second];
  if (opening >= room.openings.size()) return nullptr;
  return &room.openings[opening];
}

// Adds the snap places that closet corners and facing doors offer. `door` must already have passed
// find, as its group is indexed unchecked.
void gather(const Plan& plan, RoomRef door, const OpeningShape& o, const Line& line,
            std::int64_t length, std::vector<Candidate>& out) {
  const std::int64_t t = plan.wall.v;
  const std::int64_t width = o.width.v;
  const bool own_free = plan.groups[door.first].kind.tag == GroupKind::Tag::Free;
  for (std::size_t gi = 0; gi < plan.groups.size(); ++gi) {
    const Group& g = plan.groups[gi];
    // A door in a Free group looks only at its own group, and a door elsewhere skips the Free
    // groups.
    if (gi != door.first && (own_free || g.kind.tag == GroupKind::Tag::Free)) continue;
    for (std::size_t ri = 0; ri < g.rooms.size(); ++ri) {
      const RoomShape& room = g.rooms[ri];
      for (const auto& ring : room.closets) {
        for (View c : ring) {
          const std::int64_t off = line.off_line(c);
          if (geom::exact::sat_abs(off) > sat_add(t, 1)) continue;
          const std::int64_t a = line.along(c);
          if (a < 0 || a > length) continue;
          // Either edge of the door can meet the corner: with the corner at 800 and a width of
          // 512, the door begins at 800 or at 288.
          out.push_back({a, SnapKind::ClosetCorner, a});
          out.push_back({sat_sub(a, width), SnapKind::ClosetCorner, a});
        }
      }
      // Comes after the closets on purpose: the room's own closet corners count, its own openings
      // don't.
      if (RoomRef{gi, ri} == door) continue;
      for (const OpeningShape& other : room.openings) {
        if (!other.ends) continue;
        // Facing when the dot product of the two inward directions is below 0.
        const geom::exact::Product xs = geom::exact::product(other.inward.first, o.inward.first);
        // The second product is negated and compared rather than added, so no sum can overflow.
        // For (0, 1024) and (0, -1024) this gives 0 against 1048576, which is less, so the doors
        // face each other.
        const geom::exact::Product ys =
            geom::exact::product(-i128{other.inward.second}, o.inward.second);
        if (geom::exact::compare(xs, ys) >= 0) continue;
        // The other face of a wall T thick lies T outside this wall's line, give or take 1.
        const auto beyond = [&](View p) {
          const i128 d = -i128{line.off_line(p)};
          return d >= i128{t} - 1 && d <= i128{t} + 1;
        };
        if (!beyond(other.ends->first) || !beyond(other.ends->second)) continue;
        const std::int64_t m =
            geom::exact::mid(line.along(other.ends->first), line.along(other.ends->second));
        // Lines up the middles: a facing door centred at 1000 puts a door 512 wide at 1000 - 256 =
        // 744.
        out.push_back({sat_sub(m, width / 2), SnapKind::DoorFacingDoor, m});
      }
    }
  }
}

// Whether the span from `start` to `end` takes a closet doorway's stretch or another opening's
// place on the same wall; touching is allowed.
bool taken(const RoomShape& room, std::size_t opening, const Line& line, std::int64_t start,
           std::int64_t end) {
  const OpeningShape& o = room.openings[opening];
  for (auto [from, to] : o.closet_spans) {
    if (overlaps(from, to, start, end)) return true;
  }
  for (std::size_t j = 0; j < room.openings.size(); ++j) {
    const OpeningShape& other = room.openings[j];
    if (j == opening || !other.ends) continue;
    // The wall ends are compared in either order, since the other opening may record the wall
    // reversed. This also catches slanted walls, where rounded door ends can miss the exact line
    // test below.
    const bool same = (other.wall_start == o.wall_start && other.wall_end == o.wall_end) ||
                      (other.wall_start == o.wall_end && other.wall_end == o.wall_start);
    if (!same && !(line.holds(other.ends->first) && line.holds(other.ends->second))) continue;
    // On a wall recorded the other way round the first end can lie further along, hence the min
    // and max below.
    const std::int64_t a = line.along(other.ends->first);
    const std::int64_t b = line.along(other.ends->second);
    if (overlaps(std::min(a, b), std::max(a, b), start, end)) return true;
  }
  return false;
}

}  // namespace

std::optional<std::int64_t> door_from_corner(const OpeningShape& opening) {
  if (opening.from_corner) return opening.from_corner->v;
  if (!opening.ends) return std::nullopt;
  const Line line(opening);
  return std::min(line.along(opening.ends->first), line.along(opening.ends->second));
}

// `pointer` is the wanted place of the door's beginning along the wall. None when the opening
// doesn't exist or is wider than its wall.
std::optional<DoorDrag> drag_door(const Plan& plan, RoomRef door, std::size_t opening,
                                  std::int64_t pointer, std::int64_t current, std::int64_t reach) {
  const OpeningShape* o = find(plan, door, opening);
  if (!o) return std::nullopt;
  const std::int64_t length = o->wall_length.v;
  const std::optional<std::int64_t> far = fit64(i128{length} - o->width.v);
  if (!far || *far < 0) return std::nullopt;
  const std::int64_t e = *far;
  const Line line(*o);

  // With a wall of 2000 and a door of 512, e is 1488, so the offsets are 64 and 1424 and the
  // guides 64 and 1936. On a short wall an offset that falls outside 0 to e is dropped in the loop
  // below.
  std::vector<Candidate> all{{off_end, SnapKind::OffWallEnd, off_end},
                             {e - off_end, SnapKind::OffWallEnd, sat_sub(length, off_end)}};
  gather(plan, door, *o, line, length, all);

  // Widened before negating, so even the lowest 64-bit value has a size; a negative reach counts
  // as its size.
  const i128 within = i128{reach} < 0 ? -i128{reach} : i128{reach};
  const Candidate* best = nullptr;
  i128 best_gap = 0;
  for (const Candidate& c : all) {
    if (c.offset < 0 || c.offset > e) continue;
    const i128 gap = i128{c.offset} > pointer ? i128{c.offset} - pointer : i128{pointer} - c.offset;
    if (gap > within) continue;
    // On equal gaps the kind declared earlier in SnapKind wins, so the order of its values
    // matters; within one kind the first added stays.
    if (!best || gap < best_gap || (gap == best_gap && c.kind < best->kind)) {
      best = &c;
      best_gap = gap;
    }
  }

  DoorDrag answer;
  if (best) {
    answer.offset = best->offset;
    answer.kind = best->kind;
    const View at = line.at(best->spot);
    const i128 t = plan.wall.v;
    answer.guide =
        std::pair{offset_by(at, o->inward, 3 * t, false), offset_by(at, o->inward, 4 * t, true)};
  } else {
    // The upper limit is cut down to a whole inch, so that clamping can't leave the grid: e = 1490
    // gives 1488. e is at least 0 here, which keeps the limits in order.
    answer.offset = std::clamp(inch(pointer), std::int64_t{0}, e & ~std::int64_t{15});
  }

  const RoomShape& room = plan.groups[door.first].rooms[door.second];
  if (taken(room, opening, line, answer.offset, sat_add(answer.offset, o->width.v))) {
    // A taken place gives no snap and no guide. `current` is only brought into range, not tested
    // against other openings.
    return DoorDrag{std::nullopt, std::clamp(current, std::int64_t{0}, e), std::nullopt};
  }
  return answer;
}

// Stores the offset as given, without a range or overlap check, so pass one that drag_door
// answered. An unknown opening changes nothing.
void set_door(Plan& plan, RoomRef door, std::size_t opening, std::int64_t offset) {
  if (!find(plan, door, opening)) return;
  OpeningShape& o = plan.groups[door.first].rooms[door.second].openings[opening];
  const Line line(o);
  const std::int64_t width = o.width.v;
  o.from_corner = units::Length{offset};
  o.middle = line.at(sat_add(offset, width / 2));
  o.ends = std::pair{line.at(offset), line.at(sat_add(offset, width))};
  // These two run last, once the plan holds the new ends.
  mark_across(plan.groups, plan.wall);
  total_less_doors(plan);
}

std::optional<std::array<View, 4>> lit_door(const Plan& plan, std::string_view room,
                                            std::size_t opening) {
  for (const Group& g : plan.groups) {
    for (const RoomShape& r : g.rooms) {
      if (r.id != room) continue;
      // The first room with this id decides; the search doesn't go on when its opening is missing
      // or has no ends.
      if (opening >= r.openings.size() || !r.openings[opening].ends) return std::nullopt;
      const OpeningShape& o = r.openings[opening];
      const auto [a, b] = *o.ends;
      const i128 t = plan.wall.v;
      // The corners go round the band, inner pair first and then the outer pair in reverse, so the
      // outline doesn't cross itself.
      return std::array{offset_by(a, o.inward, band_in, false),
                        offset_by(b, o.inward, band_in, false), offset_by(b, o.inward, t, true),
                        offset_by(a, o.inward, t, true)};
    }
  }
  return std::nullopt;
}

}  // namespace plan
