/*
 * Turns a room's outline, closets and connectors into exact shapes and answers size, overlap and
 * hole questions about them. In `plan::merge`, `room_geom` feeds the polygon booleans, whose
 * results are summed as twice the area so that no halves arise; when a boolean gives no result,
 * the size and overlap questions answer 0. `holes_kept` compares holes by a key built on
 * `straightened`, because the booleans may start a ring elsewhere or run it the other way.
 * `plan::pick` measures the same polygons without the booleans, so overlaps count twice there.
 * Nothing here changes its arguments or keeps state between calls.
 */
#include "plan/floors.hpp"

#include <algorithm>
#include <limits>

#include "geom/booleans.hpp"
#include "geom/exact.hpp"
#include "plan/plan.hpp"
#include "plan/shape.hpp"

namespace plan::merge {

namespace {

using geom::exact::i128;

geom::Ring ring_of(const std::vector<View>& points) {
  geom::Ring out;
  out.reserve(points.size());
  for (const View& p : points) out.push_back(geom::Point{p.x, p.y});
  return out;
}

// The area sum stops at the largest 128-bit value rather than wrapping.
i128 floors_summed(const std::vector<geom::Shape>& shapes) {
  i128 sum = 0;
  for (const auto& s : shapes) sum = geom::exact::add_sat128(sum, s.twice_area());
  return sum;
}

// Zero is left as it is, so negating it never makes a second, negative zero.
geom::exact::Product negated(geom::exact::Product p) {
  if (p.magnitude != 0) p.negative = !p.negative;
  return p;
}

// (b - a) x (c - a) == 0, exactly.
bool on_line(geom::Point a, geom::Point b, geom::Point c) {
  // Coordinates are widened before subtracting, since the difference of two 64-bit values can need
  // 65 bits. The product of two such differences can outgrow 128 bits too, hence the exact product
  // type instead of a plain multiplication.
  const auto l = geom::exact::product(i128{b.x} - a.x, i128{c.y} - a.y);
  const auto r = geom::exact::product(i128{b.y} - a.y, i128{c.x} - a.x);
  return geom::exact::compare(l, r) == 0;
}

bool on_segment(geom::Point p, geom::Point a, geom::Point b) {
  // The line test alone would accept points beyond the ends, so the segment's bounding box cuts
  // them off. Both ends count as on the segment, and if a equals b only that one point passes.
  return on_line(a, b, p) && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
         std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

bool on_ring(geom::Point p, std::span<const geom::Point> ring) {
  for (std::size_t i = 0; i < ring.size(); ++i) {
    // The modulo closes the ring by joining the last point to the first. An empty ring never gets
    // here.
    if (on_segment(p, ring[i], ring[(i + 1) % ring.size()])) return true;
  }
  return false;
}

// A ring's identity regardless of where it starts, which way it runs and its straight-through
// corners.
geom::Ring key_of(const geom::Ring& ring) {
  // Straightening comes first because it needs neighbours in ring order; sorting then removes
  // start and direction. A square stored with an extra point midway along one side gets the same
  // key as the plain square.
  geom::Ring key = straightened(ring, {});
  std::sort(key.begin(), key.end());
  return key;
}

}  // namespace

std::vector<geom::Shape> room_geom(const RoomShape& room) {
  if (room.outline.empty()) return {};
  std::vector<geom::Shape> out;
  out.reserve(1 + room.closets.size() + room.connectors.size());
  std::vector<geom::Ring> holes;
  holes.reserve(room.holes.size());
  for (const auto& h : room.holes) holes.push_back(ring_of(h));
  out.push_back(geom::Shape::with_holes(ring_of(room.outline), holes));
  for (const auto& c : room.closets) out.push_back(geom::Shape::simple(ring_of(c)));
  for (const auto& c : room.connectors) out.push_back(geom::Shape::simple(ring_of(c)));
  return out;
}

__int128 twice_size(const RoomShape& room) {
  const auto united = geom::union_(room_geom(room));
  return united ? floors_summed(*united) : 0;
}

std::pair<std::size_t, std::size_t> larger(const std::vector<Group>& groups,
                                           std::pair<std::size_t, std::size_t> a,
                                           std::pair<std::size_t, std::size_t> b) {
  const auto room = [&](std::pair<std::size_t, std::size_t> at) -> const RoomShape* {
    if (at.first >= groups.size() || at.second >= groups[at.first].rooms.size()) return nullptr;
    return &groups[at.first].rooms[at.second];
  };
  const RoomShape* first = room(a);
  const RoomShape* second = room(b);
  if (!first || !second) return a;
  // The strict comparison keeps `a` on a tie, which includes the case where both sizes came out as
  // 0.
  return twice_size(*second) > twice_size(*first) ? b : a;
}

__int128 shared(const geom::Shape& shape, const std::vector<geom::Shape>& shapes) {
  const auto both = geom::intersection({shape}, shapes);
  return both ? floors_summed(*both) : 0;
}

std::optional<geom::Shape> one_piece(const std::vector<geom::Shape>& shapes) {
  if (shapes.size() != 1) return std::nullopt;
  // A single shape can still meet itself at one point, so the outer ring and the holes are each
  // tested.
  for (const auto ring : shapes.front().rings()) {
    if (geom::pinched(geom::Ring(ring.begin(), ring.end()))) return std::nullopt;
  }
  return shapes.front();
}

// Works in three steps whose order decides the answer: match each part's hole to a floor hole,
// collect the floor holes nobody claimed, then look for matched holes that touch the outline. A
// changed part hole is thus reported ahead of any new hole, and the first such part in `parts`
// order is named.
HolesKept holes_kept(const geom::Shape& floor, std::span<const RoomShape> parts,
                     const std::vector<geom::Shape>& others) {
  // Keys of the floor's holes not yet matched by a part's hole, by hole position.
  std::vector<std::optional<geom::Ring>> unmatched;
  unmatched.reserve(floor.holes.size());
  for (const auto& h : floor.holes) unmatched.emplace_back(key_of(h));

  for (const auto& part : parts) {
    for (const auto& hole : part.holes) {
      const geom::Ring key = key_of(ring_of(hole));
      const auto found = std::find(unmatched.begin(), unmatched.end(), key);
      if (found == unmatched.end()) return {HolesKept::Kind::PartHole, part.name, {}};
      // A matched key is used up, so two parts with the same hole need two such holes in the
      // floor. The slot is emptied rather than erased to keep positions in step with
      // `floor.holes`, which the next loop indexes alike.
      found->reset();
    }
  }

  std::vector<geom::Shape> fresh;
  for (std::size_t i = 0; i < floor.holes.size(); ++i) {
    if (!unmatched[i]) continue;
    const geom::Shape hole = geom::Shape::simple(floor.holes[i]);
    if (others.empty()) {
      if (hole.twice_area() != 0) fresh.push_back(hole);
      continue;
    }
    // A floor too big for the booleans came out of them already; should they fail here the hole
    // counts whole.
    const auto left = geom::difference({hole}, others);
    const std::vector<geom::Shape> pieces = left ? *left : std::vector<geom::Shape>{hole};
    // Every piece the gaps leave is a hole of its own.
    for (const auto& piece : pieces) {
      if (piece.twice_area() != 0) fresh.push_back(piece);
    }
  }
  if (!fresh.empty()) return {HolesKept::Kind::NewHoles, {}, std::move(fresh)};

  for (const auto& part : parts) {
    for (const auto& hole : part.holes) {
      const geom::Ring ring = ring_of(hole);
      // A hole can keep its exact corners and still meet the outline. Points are tested both ways,
      // because a corner of one ring may lie in the middle of the other's side, where the other
      // has no point of its own.
      const bool touched = std::any_of(ring.begin(), ring.end(),
                                       [&](geom::Point p) { return on_ring(p, floor.outer); }) ||
                           std::any_of(floor.outer.begin(), floor.outer.end(),
                                       [&](geom::Point p) { return on_ring(p, ring); });
      if (touched) return {HolesKept::Kind::PartHole, part.name, {}};
    }
  }
  return {};
}

geom::Ring straightened(const geom::Ring& ring, std::span<const geom::Point> keep) {
  geom::Ring out = ring;
  if (out.size() < 4) return out;
  std::size_t i = 0;
  while (i < out.size() && out.size() > 3) {
    // Neighbours are read from the shrinking ring, so each corner is judged against the points
    // still present. In (0,0), (5,0), (10,0), (20,0) the point (5,0) goes first, then (10,0) is
    // judged between (0,0) and (20,0) and goes too.
    const geom::Point p = out[i == 0 ? out.size() - 1 : i - 1];
    const geom::Point c = out[i];
    const geom::Point n = out[(i + 1) % out.size()];
    const i128 ax = i128{c.x} - p.x, ay = i128{c.y} - p.y;
    const i128 bx = i128{n.x} - c.x, by = i128{n.y} - c.y;
    const bool in_line =
        geom::exact::compare(geom::exact::product(ax, by), geom::exact::product(ay, bx)) == 0;
    // dot > 0 <=> ax * bx > -(ay * by)
    const bool same_way = geom::exact::compare(geom::exact::product(ax, bx),
                                               negated(geom::exact::product(ay, by))) > 0;
    const bool kept = std::find(keep.begin(), keep.end(), c) != keep.end();
    if (in_line && same_way && !kept) {
      // The index doesn't advance, since the next corner has just moved into this position.
      out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  return out;
}

std::vector<View> view_ring(const geom::Ring& ring) {
  std::vector<View> out;
  out.reserve(ring.size());
  for (const geom::Point& p : ring) out.push_back({p.x, p.y});
  return out;
}

}  // namespace plan::merge

namespace plan::pick {

namespace {

using geom::exact::i128;

constexpr i128 most128 = std::numeric_limits<i128>::max();

}  // namespace

// The spans point into the room's own vectors, so they hold only while the room lives and those
// vectors aren't changed.
std::vector<std::span<const View>> polygons_of(const RoomShape& room) {
  std::vector<std::span<const View>> out;
  out.reserve(1 + room.closets.size() + room.connectors.size());
  out.emplace_back(room.outline);
  for (const auto& ring : room.closets) out.emplace_back(ring);
  for (const auto& ring : room.connectors) out.emplace_back(ring);
  return out;
}

// Each ring is made positive before adding, so its direction doesn't matter. A 100 by 100 outline,
// a 50 by 50 closet and a 20 by 10 connector give 20000 + 5000 + 400 = 25400, wherever they
// overlap.
__int128 twice_size(const RoomShape& room) {
  i128 sum = 0;
  const auto add = [&sum](const std::vector<View>& ring) {
    const i128 a = twice_area(ring);
    // twice_area stops at the 128-bit limits, so the least value has a magnitude one too large.
    const i128 size = a < 0 ? (a == std::numeric_limits<i128>::min() ? most128 : -a) : a;
    // Once at the limit the sum stays there, because the sizes added are never negative.
    if (__builtin_add_overflow(sum, size, &sum)) sum = most128;
  };
  add(room.outline);
  for (const auto& ring : room.closets) add(ring);
  for (const auto& ring : room.connectors) add(ring);
  return sum;
}

}  // namespace plan::pick
