/*
 * Finds wall stubs left inside a room by geometry alone and puts them into words. `leftovers_of`
 * does the finding: it turns the outline and holes into faces, pairs faces that look at each other
 * across a gap no wider than the wall setting, drops gaps with floor in them, then sorts, joins
 * and numbers the rest. `leftovers` repeats that over the plan, and the lookups by point, by held
 * wall and by outline wall search those fresh lists, so a result holds only for the plan it was
 * computed from. The sentences take their reason from the caller, usually what `stay_reason` gives
 * for the room.
 */
#include "plan/edit/leftover.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "geom/exact.hpp"
#include "job/problem.hpp"
#include "plan/edit/pick.hpp"
#include "plan/floors.hpp"
#include "plan/geometry.hpp"
#include "plan/plan.hpp"
#include "plan/shape.hpp"

namespace plan::leftover {

namespace {

using geom::exact::i128;
using geom::exact::sat_sub;
using Ref = std::pair<std::size_t, std::size_t>;

// An axis-aligned edge of a ring: the line `at` from `from` to `to` (smaller first), and the side
// away from the floor, +1 toward larger coordinates.
struct Face {
  std::int64_t at = 0;
  std::int64_t from = 0;
  std::int64_t to = 0;
  // The notch between x 1920 and x 1984 has its left face with `away` +1, as the gap lies at
  // larger x, and its right face with -1.
  int away = 0;
  bool vertical = false;
};

// A band between two faces: across from `lo` to `hi`, along from `start` to `end`.
struct Band {
  bool vertical = false;
  std::int64_t lo = 0, hi = 0, start = 0, end = 0;
  // `lo` and `hi` are x values for an upright band but y values for a level one, so the corners
  // swap their coordinates: upright 1920..1984 by 0..576 starts at (1920, 0).
  View min() const { return vertical ? View{lo, start} : View{start, lo}; }
  View max() const { return vertical ? View{hi, end} : View{end, hi}; }
  // False sorts before true, so `!vertical` puts upright bands first. Bands with the same two face
  // lines end up next to each other, ordered by `start`, which the joining in `leftovers_of`
  // relies on.
  auto key() const { return std::tuple{!vertical, lo, hi, start, end}; }
};

// Faces of a ring; the floor lies inside an outline and outside a hole, whichever way it runs.
void faces_of(const std::vector<View>& ring, bool hole, std::vector<Face>& out) {
  // The sign of the area tells which way the ring runs, and a hole flips the side because its
  // floor lies around it. Slanted and zero-length edges match neither branch below and give no
  // face.
  const int turn = twice_area(ring) > 0 ? 1 : -1;
  const int outward = hole ? -turn : turn;
  for (const auto& [a, b] : sides(ring)) {
    if (a.x == b.x && a.y != b.y) {
      // Outward of a positive ring is (dy, -dx): along x it has the sign of dy.
      const int away = (b.y > a.y ? 1 : -1) * outward;
      out.push_back({a.x, std::min(a.y, b.y), std::max(a.y, b.y), away, true});
    } else if (a.y == b.y && a.x != b.x) {
      const int away = (b.x > a.x ? -1 : 1) * outward;
      out.push_back({a.y, std::min(a.x, b.x), std::max(a.x, b.x), away, false});
    }
  }
}

geom::Shape rect(View min, View max) {
  return geom::Shape::simple({{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}});
}

bool leftover_unplaced(const Group& g) { return g.kind.tag == GroupKind::Tag::Free; }

// Whether another room's floor reaches into the band, its box looked at first.
bool others_reach(const Plan& plan, Ref self, View min, View max) {
  const geom::Shape band = rect(min, max);
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    // A group not yet placed has no position on the plan, so its rooms can't block a band.
    if (leftover_unplaced(plan.groups[g])) continue;
    for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
      if (Ref{g, r} == self) continue;
      const RoomShape& other = plan.groups[g].rooms[r];
      // Closets count as floor and may stick out of the outline, so the box has to cover them too.
      // The comparisons below pass over boxes that only touch the band, which spares them the
      // costlier shape test.
      std::vector<View> points = other.outline;
      for (const auto& c : other.closets) points.insert(points.end(), c.begin(), c.end());
      const auto box = span(points);
      if (!box || box->second.x <= min.x || box->first.x >= max.x || box->second.y <= min.y ||
          box->first.y >= max.y) {
        continue;
      }
      if (merge::shared(band, merge::room_geom(other)) != 0) return true;
    }
  }
  return false;
}

std::string possessive(std::string_view name) { return job::possessive(name); }

}  // namespace

std::int64_t Leftover::length() const {
  return vertical ? sat_sub(max.y, min.y) : sat_sub(max.x, min.x);
}

std::int64_t Leftover::thickness() const {
  return vertical ? sat_sub(max.x, min.x) : sat_sub(max.y, min.y);
}

geom::Shape Leftover::strip() const { return rect(min, max); }

units::area::Area Leftover::area() const {
  // The product of two 64-bit lengths can exceed 64 bits, so it is taken in 128 bits and clamped
  // afterwards.
  return units::area::Area{geom::exact::clamp64(geom::exact::mul_sat128(length(), thickness()))};
}

std::vector<Leftover> leftovers_of(const Plan& plan, Ref at) {
  if (at.first >= plan.groups.size() || plan.wall.v <= 0) return {};
  const Group& group = plan.groups[at.first];
  if (at.second >= group.rooms.size() || leftover_unplaced(group)) return {};
  const RoomShape& room = group.rooms[at.second];
  if (room.flight) return {};

  std::vector<Face> faces;
  faces_of(room.outline, false, faces);
  for (const auto& hole : room.holes) faces_of(hole, true, faces);

  std::optional<std::vector<geom::Shape>> floor;
  std::vector<Band> bands;
  for (const Face& p : faces) {
    // `p` is the face on the smaller coordinate looking up, `q` the one on the larger looking
    // down. Fixing the roles this way takes each pair once and leaves out faces with floor between
    // them, such as a room's own opposite outer sides.
    if (p.away != 1) continue;
    for (const Face& q : faces) {
      if (q.away != -1 || q.vertical != p.vertical || q.at <= p.at) continue;
      // The subtraction runs in 128 bits because far apart coordinates could overflow 64. A gap
      // equal to the wall setting still counts: 64 passes at a setting of 64, 65 doesn't.
      if (i128{q.at} - p.at > plan.wall.v) continue;
      const std::int64_t start = std::max(p.from, q.from), end = std::min(p.to, q.to);
      // Faces that meet only at an end have no stretch in common and make no band.
      if (start >= end) continue;
      const Band band{p.vertical, p.at, q.at, start, end};
      // The room's shape is built at the first candidate band and kept for the others, so a room
      // without candidates never pays for it.
      if (!floor) floor = merge::room_geom(room);
      // Two faces can look at each other with another part of the room, such as a closet, between
      // them; that gap isn't a wall.
      if (merge::shared(rect(band.min(), band.max()), *floor) != 0) continue;
      bands.push_back(band);
    }
  }
  std::sort(bands.begin(), bands.end(),
            [](const Band& a, const Band& b) { return a.key() < b.key(); });

  std::vector<Band> joined;
  // An extra corner on a straight face cuts it into several faces and so into several bands.
  // Between the same two lines, 0..288 and 288..576 become one band 0..576. Only the last joined
  // band needs checking, because of the sort.
  for (const Band& b : bands) {
    if (!joined.empty()) {
      Band& last = joined.back();
      if (last.vertical == b.vertical && last.lo == b.lo && last.hi == b.hi &&
          b.start <= last.end) {
        // The next band may end before the one already joined, so the larger end is kept.
        last.end = std::max(last.end, b.end);
        continue;
      }
    }
    joined.push_back(b);
  }

  std::vector<Leftover> out;
  for (const Band& b : joined) {
    const View min = b.min(), max = b.max();
    // A small square hole gives an upright and a level band with the same corners. The upright one
    // comes first and stays, so that a room id with two corners names one wall.
    const bool listed = std::any_of(
        out.begin(), out.end(), [&](const Leftover& l) { return l.min == min && l.max == max; });
    if (listed || others_reach(plan, at, min, max)) continue;
    // `out.size()` is read before the push, so the numbers run from 0 without gaps over the walls
    // that are kept.
    out.push_back(Leftover{room.id, at.first, at.second, out.size(), min, max, b.vertical});
  }
  return out;
}

std::vector<Leftover> leftovers(const Plan& plan) {
  std::vector<Leftover> out;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
      std::vector<Leftover> some = leftovers_of(plan, {g, r});
      out.insert(out.end(), std::make_move_iterator(some.begin()),
                 std::make_move_iterator(some.end()));
    }
  }
  return out;
}

std::optional<Leftover> leftover_at(const Plan& plan, View point, std::int64_t reach) {
  for (Leftover& l : leftovers(plan)) {
    // With a reach of 200 and a thickness of 64 each side gains (200 - 64) / 2 = 68. A reach below
    // the thickness gains nothing, yet the band itself can still be hit.
    const std::int64_t widen = std::max<std::int64_t>(0, sat_sub(reach, l.thickness()) / 2);
    const std::int64_t across = l.vertical ? point.x : point.y;
    const std::int64_t along = l.vertical ? point.y : point.x;
    const std::int64_t lo = l.vertical ? l.min.x : l.min.y, hi = l.vertical ? l.max.x : l.max.y;
    const std::int64_t start = l.vertical ? l.min.y : l.min.x, end = l.vertical ? l.max.y : l.max.x;
    // Widening near the ends of the 64-bit range could overflow, hence the 128-bit comparison.
    if (i128{across} >= i128{lo} - widen && i128{across} <= i128{hi} + widen && along >= start &&
        along <= end) {
      return std::move(l);
    }
  }
  return std::nullopt;
}

std::optional<Leftover> leftover_now(const Plan& plan, const Leftover& held) {
  const std::optional<pick::RoomRef> at = pick::room_of(plan, held.room);
  if (!at) return std::nullopt;
  // Only the corners are compared: the positions stored in `held` may be out of date, and a wall
  // whose size changed counts as gone.
  for (Leftover& l : leftovers_of(plan, *at)) {
    if (l.min == held.min && l.max == held.max) return std::move(l);
  }
  return std::nullopt;
}

std::optional<Leftover> leftover_of_wall(const Plan& plan, Ref at, std::size_t wall) {
  if (at.first >= plan.groups.size() || at.second >= plan.groups[at.first].rooms.size()) return {};
  const std::vector<View>& outline = plan.groups[at.first].rooms[at.second].outline;
  if (wall >= outline.size()) return std::nullopt;
  // The last wall runs from the last corner back to the first, hence the remainder.
  const View a = outline[wall], b = outline[(wall + 1) % outline.size()];
  const bool level = a.y == b.y && a.x != b.x;
  const bool upright = a.x == b.x && a.y != b.y;
  if (!level && !upright) return std::nullopt;
  for (Leftover& l : leftovers_of(plan, at)) {
    if (l.vertical != upright) continue;
    const std::int64_t line = upright ? a.x : a.y;
    const std::int64_t lo = upright ? l.min.x : l.min.y, hi = upright ? l.max.x : l.max.y;
    const std::int64_t from = upright ? std::min(a.y, b.y) : std::min(a.x, b.x);
    const std::int64_t to = upright ? std::max(a.y, b.y) : std::max(a.x, b.x);
    const std::int64_t start = upright ? l.min.y : l.min.x, end = upright ? l.max.y : l.max.x;
    // The strict comparison asks for a shared stretch; a wall that only meets the band's face at a
    // corner doesn't match.
    if ((lo == line || hi == line) && std::max(from, start) < std::min(to, end))
      return std::move(l);
  }
  return std::nullopt;
}

std::optional<Refused> stay_reason(const RoomShape& room) {
  // The order decides which reason the user reads when several hold. For the last one only the
  // presence of `measured_by` matters, not its text.
  if (room.locked) return Refused::Locked;
  if (room.merged) return Refused::MergedRoom;
  if (!room.measured_by) return Refused::MeasuredRoom;
  return std::nullopt;
}

// Room names are only ever arguments; a template naming the room twice says so by position.
std::string leftover_says(std::string_view name, std::optional<Refused> reason) {
  if (!reason) {
    return fmt::format("{} floor is on both sides of it. Delete takes it out: the floor fills in.",
                       possessive(name));
  }
  return fmt::format("{} floor is on both sides of it. {}", possessive(name),
                     leftover_stays_words(reason, name));
}

std::string leftover_size_words(const Leftover& wall) {
  return fmt::format("{} long, {} thick", units::Length{wall.length()}.fmt_sheet(),
                     units::Length{wall.thickness()}.fmt());
}

std::string leftover_stays_hover(std::optional<Refused> reason, std::string_view name) {
  if (reason == Refused::Locked) {
    return fmt::format("Leftover wall of a locked room: it can't be taken out. Unlock {} first.",
                       name);
  }
  if (reason == Refused::MergedRoom) {
    return "Leftover wall of a merged room that keeps its parts: it can't be taken out. Draw a box "
           "over the wall and merge it in.";
  }
  // Reached for every value other than the two above, no reason included, so ask only about a wall
  // that stays.
  return "Leftover wall of a measured room: it can't be taken out.";
}

std::string leftover_stays_words(std::optional<Refused> reason, std::string_view name) {
  if (reason == Refused::Locked) {
    return fmt::format("{0} is locked: this wall can't be taken out. Unlock {0} first.", name);
  }
  if (reason == Refused::MergedRoom) {
    return fmt::format(
        "{} is a merged room that keeps its parts: this wall can't be taken out. Draw a box over "
        "the wall and merge it in.",
        name);
  }
  return fmt::format("{} is a measured room: this wall can't be taken out.", name);
}

std::string leftover_removed_words(units::area::Area area, std::string_view name) {
  return fmt::format("Wall removed. {} added to {}.", area.fmt(), name);
}

std::vector<std::tuple<std::string, std::string, std::int64_t, std::string>> less_doors(
    const Plan& plan, std::string_view id) {
  std::vector<std::tuple<std::string, std::string, std::int64_t, std::string>> out;
  for (const Group& g : plan.groups) {
    for (const RoomShape& r : g.rooms) {
      // Rooms are left out by id, not by position, so several rooms sharing the id are all left
      // out.
      if (r.id != id) out.emplace_back(r.id, r.name, r.less_doors.v, r.less_doors_text);
    }
  }
  return out;
}

}  // namespace plan::leftover
