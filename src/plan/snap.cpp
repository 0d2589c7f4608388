/*
 * Works out where a dragged group lands and which guide lines to show. Walls and openings are
 * first reduced to axis-aligned faces, each with a `side` of +1 or -1 pointing out of its room, so
 * two faces look at each other when their sides add up to 0. A group led by drawn stairs is handed
 * to the drawn-shape snap; for others a doorway match is tried first, then the nearest face on
 * each axis separately, and an axis left without a snap is rounded to whole inches. The moved
 * group's faces are taken at the proposed delta, the other rooms' where they stand.
 */
#include "plan/snap.hpp"

#include <algorithm>
#include <string>

#include "geom/exact.hpp"
#include "plan/move.hpp"
#include "plan/snap_points.hpp"
#include "units/length.hpp"

namespace plan {
namespace {

using geom::exact::sat_abs;
using geom::exact::sat_add;
using geom::exact::sat_neg;
using geom::exact::sat_sub;
using geom::exact::sign;
using Offset = std::pair<std::int64_t, std::int64_t>;

// side * t for a side of +1 or -1, the negation saturating.
std::int64_t snap_times(std::int64_t side, std::int64_t t) { return side < 0 ? sat_neg(t) : t; }

// The doorway snap halves toward minus infinity (an arithmetic shift), unlike every other
// halving of the plan.
std::int64_t half_down(std::int64_t v) { return v >> 1; }

// The nearest whole inch, halves away from zero.

bool drawn_or_merged(const Group& g) {
  return g.kind.tag == GroupKind::Tag::Drawn || g.kind.tag == GroupKind::Tag::Merged;
}

// An `open` entry pairs a wall index with a room id. Only the id is compared here; the flush test
// in `snap_group_to` compares the wall as well.
bool names(const RoomShape& room, const std::string& id) {
  return std::ranges::any_of(room.open, [&](const auto& o) { return o.second == id; });
}

// Rooms of the moved group and `other` that an `open` entry links, either way round.
bool linked(const Group& moved, const RoomShape& other) {
  return std::ranges::any_of(
      moved.rooms, [&](const RoomShape& m) { return names(m, other.id) || names(other, m.id); });
}

// Strict on both ends, so spans that merely touch, such as 0 to 10 and 10 to 20, don't overlap.
bool overlapping(const Face& a, const Face& b) { return a.from < b.to && b.from < a.to; }

// No wall between `other` and the moved group: only drawn and merged groups join, stairs join at
// once, and other rooms must be linked and share a face where they stand.
bool joined(const Group& moved, const std::vector<Face>& moved_faces, const RoomShape& other) {
  if (!drawn_or_merged(moved)) return false;
  if (other.flight) return true;
  // Stairs in the moved group stand in for a link, but unlike stairs on the other side they still
  // need the shared face below.
  const bool link = std::ranges::any_of(moved.rooms, [&](const RoomShape& m) {
    return m.flight || names(m, other.id) || names(other, m.id);
  });
  if (!link) return false;
  // Both face lists are at rest, so the answer doesn't change with the delta being tried. The
  // positions must be exactly equal: a gap of one unit means not joined.
  for (const Face& o : room_faces(other, {0, 0}))
    for (const Face& f : moved_faces)
      if (o.vertical == f.vertical && o.side + f.side == 0 && o.at == f.at && overlapping(o, f))
        return true;
  return false;
}

// A room of the other groups with what both snaps ask of it.
struct Other {
  // Points into the plan's groups, so it is good only while the plan stays unchanged during the
  // call.
  const RoomShape* room = nullptr;
  // Makes every facing pair with this room flush, with no wall left between.
  bool joined = false;
  // Like `joined`, keeps the room's doorways out of the doorway snap.
  bool linked = false;
};

// The winning face pull on one axis. `d` is the signed correction to the delta; `shift` is only
// reported to the caller and never added to `d`.
struct Best {
  std::int64_t d = 0;
  std::int64_t shift = 0;
  bool flush = false;
  std::pair<View, View> guide{};
};

// The unsnapped axes on whole inches: a drawn or merged group by its first corner from the
// plan's origin, any other group by its zero point (or its alone spot).
Offset on_inches(const Plan& plan, const Group& g, std::int64_t dx, std::int64_t dy, bool x,
                 bool y) {
  const View o = plan.origin;
  // Without a first corner to measure from, the group is rounded like any other, by `on_inch`
  // below.
  if (drawn_or_merged(g) && !g.rooms.empty() && !g.rooms.front().outline.empty()) {
    const View c = g.rooms.front().outline.front();
    // Rounds the corner's landing place, not the delta. With 16 units to the inch, an origin at 0,
    // a corner at 100 and a dx of 10, the landing place 110 becomes 112 and dx becomes 12.
    if (x) dx = sat_sub(sat_add(o.x, inch(sat_sub(sat_add(c.x, dx), o.x))), c.x);
    // The same with the distance taken upward from the corner to the origin, then turned back into
    // a downward delta.
    if (y) dy = sat_sub(sat_sub(o.y, inch(sat_sub(o.y, sat_add(c.y, dy)))), c.y);
    return {dx, dy};
  }
  return on_inch(o, g, dx, dy, x, y);
}

// A doorway of the moved group lined up with one across a wall, the first of the smallest
// pulls; none when nothing is within reach.
std::optional<Tried> doorway_snap(const Group& moved, const std::vector<Other>& others,
                                  std::int64_t dx, std::int64_t dy, std::int64_t reach,
                                  std::int64_t wall) {
  // `d` is the pull across the wall, `h` the pull along it, and `score` the sum of their sizes.
  struct Found {
    std::int64_t score = 0, d = 0, h = 0, target = 0;
    GapFace m{}, o{};
  };
  std::optional<Found> best;
  const std::vector<GapFace> mine = gap_faces(moved.rooms, {dx, dy});
  std::vector<std::vector<GapFace>> theirs;
  theirs.reserve(others.size());
  // Joined and linked rooms get an empty list rather than being skipped, so their doorways never
  // match.
  for (const Other& r : others)
    theirs.push_back(r.joined || r.linked ? std::vector<GapFace>{}
                                          : room_gap_faces(*r.room, {0, 0}));
  for (const GapFace& m : mine)
    for (const auto& list : theirs)
      for (const GapFace& o : list) {
        if (o.vertical != m.vertical || o.side + m.side != 0) continue;
        // One wall thickness short of the other doorway, on the moved group's side: with side +1,
        // the other at 1000 and a wall of 64, the target is 936.
        const std::int64_t target = sat_sub(o.at, snap_times(m.side, wall));
        const std::int64_t d = sat_sub(target, m.at);
        if (sat_abs(d) > reach) continue;
        // `middle2` is the sum of an opening's two ends, twice its middle, so the halving waits
        // until the difference is taken. A difference of 1 gives 0, and -1 gives -1.
        const std::int64_t h = half_down(sat_sub(o.middle2, m.middle2));
        // Each pull is held to `reach` by itself, so the score may be as large as twice `reach`.
        if (sat_abs(h) > reach) continue;
        const std::int64_t score = sat_add(sat_abs(d), sat_abs(h));
        if (!best || score < best->score) best = Found{score, d, h, target, m, o};
      }
  if (!best) return std::nullopt;
  Tried t;
  const GapFace& o = best->o;
  const std::int64_t s = best->m.side;
  const std::int64_t mid = half_down(o.middle2);
  // The guide crosses the wall and runs 256 past each face. With side +1, target 936 and the other
  // doorway at 1000 it goes from 680 to 1256.
  const std::int64_t near = sat_sub(best->target, snap_times(s, 256));
  const std::int64_t far = sat_add(o.at, snap_times(s, 256));
  if (o.vertical) {
    t.dx = sat_add(dx, best->d);
    t.dy = sat_add(dy, best->h);
    t.guides.push_back({View{near, mid}, View{far, mid}});
  } else {
    t.dx = sat_add(dx, best->h);
    t.dy = sat_add(dy, best->d);
    t.guides.push_back({View{mid, near}, View{mid, far}});
  }
  // `snapped_x` and `snapped_y` stay false, since they report face snaps only.
  t.kind = t.kind_x = t.kind_y = SnapKind::DoorFacingDoor;
  return t;
}

}  // namespace

std::vector<Face> room_faces(const RoomShape& room, std::pair<std::int64_t, std::int64_t> offset) {
  std::vector<Face> out;
  for (std::size_t i = 0; i < room.walls.size(); ++i) {
    const Wall& w = room.walls[i];
    const View a{sat_add(w.a.x, offset.first), sat_add(w.a.y, offset.second)};
    const View b{sat_add(w.b.x, offset.first), sat_add(w.b.y, offset.second)};
    // The side is opposite to the wall's normal: a normal of (1, 0) gives -1. The ends are sorted
    // so that `from` <= `to` whichever way the wall was drawn, which `overlapping` relies on.
    if (a.x == b.x && w.normal.first != 0)
      out.push_back(
          Face{a.x, std::min(a.y, b.y), std::max(a.y, b.y), -sign(w.normal.first), 0, i, true});
    else if (a.y == b.y && w.normal.second != 0)
      out.push_back(
          Face{a.y, std::min(a.x, b.x), std::max(a.x, b.x), -sign(w.normal.second), 0, i, false});
  }
  return out;
}

std::vector<Face> faces(const std::vector<RoomShape>& rooms,
                        std::pair<std::int64_t, std::int64_t> offset) {
  std::vector<Face> out;
  for (std::size_t r = 0; r < rooms.size(); ++r)
    for (Face f : room_faces(rooms[r], offset)) {
      // `room_faces` leaves 0 here; `snap_group_to` uses the index to get back to the face's own
      // room.
      f.room = r;
      out.push_back(f);
    }
  return out;
}

std::vector<GapFace> room_gap_faces(const RoomShape& room,
                                    std::pair<std::int64_t, std::int64_t> offset) {
  std::vector<GapFace> out;
  for (const OpeningShape& op : room.openings) {
    if (!op.ends) continue;
    const View p{sat_add(op.ends->first.x, offset.first), sat_add(op.ends->first.y, offset.second)};
    const View q{sat_add(op.ends->second.x, offset.first),
                 sat_add(op.ends->second.y, offset.second)};
    const auto [nx, ny] = op.inward;
    // Stricter than `room_faces`: the inward direction must lie exactly along one axis, and a
    // diagonal one gives no face.
    if (ny == 0 && nx != 0 && p.x == q.x)
      out.push_back(GapFace{p.x, sat_add(p.y, q.y), -sign(nx), true});
    else if (nx == 0 && ny != 0 && p.y == q.y)
      out.push_back(GapFace{p.y, sat_add(p.x, q.x), -sign(ny), false});
  }
  return out;
}

std::vector<GapFace> gap_faces(const std::vector<RoomShape>& rooms,
                               std::pair<std::int64_t, std::int64_t> offset) {
  std::vector<GapFace> out;
  for (const RoomShape& r : rooms) {
    const std::vector<GapFace> one = room_gap_faces(r, offset);
    out.insert(out.end(), one.begin(), one.end());
  }
  return out;
}

Tried snap_group_to(const Plan& plan, std::size_t group, std::int64_t dx, std::int64_t dy,
                    std::int64_t reach, const GroupFilter& others, const SnapOptions& options) {
  Tried t;
  t.dx = dx;
  t.dy = dy;
  if (group >= plan.groups.size()) return t;
  const Group& moved = plan.groups[group];

  // Drawn stairs snap as a drawn shape, and that answer is not rounded.
  if (drawn_or_merged(moved) && !moved.rooms.empty() && moved.rooms.front().flight) {
    // The first room's outline alone decides the snap, though the resulting delta is for the whole
    // group.
    Snap s =
        edit::snap_drawn_to(plan, {group, 0}, moved.rooms.front().outline, dx, dy, reach, others);
    t.guides = std::move(s.guides);
    t.dx = s.dx;
    t.dy = s.dy;
    t.kind = t.kind_x = t.kind_y = s.kind;
    return t;
  }

  const std::int64_t wall = plan.wall.v;
  const std::vector<Face> moved_at_rest = faces(moved.rooms, {0, 0});
  std::vector<Other> rooms;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    // An empty filter lets every other group in; it is tested first because calling an empty
    // std::function throws.
    if (g == group || (others && !others(g, plan.groups[g]))) continue;
    for (const RoomShape& r : plan.groups[g].rooms)
      rooms.push_back(Other{&r, joined(moved, moved_at_rest, r), linked(moved, r)});
  }

  const bool mode2 = options.mode == 2;
  // A doorway within reach ends the search, even when some face is nearer, and its delta skips the
  // inch rounding.
  if (!mode2)
    if (std::optional<Tried> door = doorway_snap(moved, rooms, dx, dy, reach, wall)) return *door;

  std::optional<Best> best_x, best_y;
  const std::vector<Face> mine = faces(moved.rooms, {dx, dy});
  std::vector<std::vector<Face>> theirs;
  theirs.reserve(rooms.size());
  for (const Other& r : rooms) theirs.push_back(room_faces(*r.room, {0, 0}));
  for (const Face& f : mine) {
    const RoomShape& own = moved.rooms[f.room];
    const std::int64_t proposed = f.vertical ? dx : dy;
    const std::int64_t drag = f.vertical ? options.drag.first : options.drag.second;
    // A vertical face can only correct x and a horizontal one only y, so the two axes compete
    // separately.
    std::optional<Best>& best = f.vertical ? best_x : best_y;
    for (std::size_t k = 0; k < rooms.size(); ++k) {
      const RoomShape& other = *rooms[k].room;
      for (const Face& o : theirs[k]) {
        if (o.vertical != f.vertical || o.side + f.side != 0 || !overlapping(f, o)) continue;
        // Flush when the rooms are joined, or when either room's `open` entry names the other on
        // exactly the wall being compared.
        const bool flush =
            rooms[k].joined ||
            std::ranges::any_of(
                own.open,
                [&](const auto& e) { return e.first == f.wall && e.second == other.id; }) ||
            std::ranges::any_of(
                other.open, [&](const auto& e) { return e.first == o.wall && e.second == own.id; });
        const std::int64_t gap = snap_times(f.side, wall);
        // With side +1, the other face at 1000 and a wall of 64, a flush pair meets at 1000 and
        // any other pair stops at 936.
        const std::int64_t target = flush ? o.at : sat_sub(o.at, gap);
        const std::int64_t d = sat_sub(target, f.at);
        // A face that has gone past its target is measured from the far side of the wall.
        std::int64_t distance = sat_abs(d);
        // Eases the reach test only; ranking below still uses the full pull. With side +1, target
        // 936 and wall 64, a face at 1050 has d = -114 but counts as 50 away, and one at 980
        // counts as 0.
        if (!flush && d != 0 && (d > 0) != (f.side > 0)) {
          distance = sat_sub(distance, wall);
          if (distance < 1) distance = 0;
        }
        std::int64_t shift = 0;
        if (mode2 && !flush) {
          // The delta that would result if the group also crossed the wall's thickness. The shift
          // is recorded when that delta is zero or points away from the face's side, or when the
          // pointer itself pushes toward the face by more than a quarter of `reach`: with a reach
          // of 100, a drag of 26 counts and 25 doesn't. The product is taken in 128 bits so it
          // can't overflow.
          const std::int64_t landed = sat_add(sat_add(proposed, d), gap);
          const bool back = landed == 0 || (landed > 0) != (f.side > 0);
          const bool pushed = drag != 0 && (drag > 0) == (f.side > 0) &&
                              geom::exact::clamp64(geom::exact::i128{sat_abs(drag)} * 4) > reach;
          if (back || pushed) shift = gap;
        }
        if (distance > reach) continue;
        // The smallest pull wins and ties keep the earlier face, with one exception: at the same
        // signed pull, a candidate with a shift replaces one that has none and isn't flush.
        const bool better = !best || sat_abs(d) < sat_abs(best->d) ||
                            (d == best->d && shift != 0 && best->shift == 0 && !best->flush);
        if (!better) continue;
        // The guide lies on the other room's face and covers both spans, so 0 to 100 and 50 to 200
        // give 0 to 200.
        const std::int64_t lo = std::min(f.from, o.from);
        const std::int64_t hi = std::max(f.to, o.to);
        const std::pair<View, View> guide = f.vertical ? std::pair{View{o.at, lo}, View{o.at, hi}}
                                                       : std::pair{View{lo, o.at}, View{hi, o.at}};
        best = Best{d, shift, flush, guide};
      }
    }
  }

  // Only axes without a face snap are rounded; rounding a snapped one would pull it off its face.
  const auto [rx, ry] = on_inches(plan, moved, dx, dy, !best_x, !best_y);
  t.dx = best_x ? sat_add(dx, best_x->d) : rx;
  t.dy = best_y ? sat_add(dy, best_y->d) : ry;
  auto kind_of = [](const std::optional<Best>& b) -> std::optional<SnapKind> {
    if (!b) return std::nullopt;
    return b->flush ? SnapKind::OnWall : SnapKind::SharedWall;
  };
  // x goes before y, the order of guides the header promises.
  if (best_x) {
    t.guides.push_back(best_x->guide);
    t.snapped_x = true;
    t.flush_x = best_x->shift;
  }
  if (best_y) {
    t.guides.push_back(best_y->guide);
    t.snapped_y = true;
    t.flush_y = best_y->shift;
  }
  t.kind_x = kind_of(best_x);
  t.kind_y = kind_of(best_y);
  // One snapped axis that keeps a wall between is enough for SharedWall; OnWall needs every
  // snapped axis flush. With neither axis snapped the kind stays empty.
  if (best_x || best_y)
    t.kind = (!best_x || best_x->flush) && (!best_y || best_y->flush) ? SnapKind::OnWall
                                                                      : SnapKind::SharedWall;
  return t;
}

}  // namespace plan
