/*
 * Pairs walls of different rooms that look at each other and measures what lies between them in
 * integers. `united_floor` joins the rooms' shapes, `gaps_apart` takes that floor away from the
 * strip between two faces, and `across` and `doors_facing` read the resulting `Apart`. In it
 * `line` is the first room's face and the signed `gap` leads from there to the second's, so the
 * order of the pair matters throughout. Slanted walls go through `slants_apart` instead, which
 * looks at the walls alone and not at the floor.
 */
#include "plan/gaps.hpp"

#include <algorithm>

#include "geom/booleans.hpp"
#include "geom/exact.hpp"
#include "plan/floors.hpp"
#include "plan/shape.hpp"
#include "plan/snap.hpp"
#include "plan/wide256.hpp"

namespace plan::merge {
namespace {

using geom::exact::sat_add;
using geom::exact::sat_sub;

__int128 twice_of(const geom::Region& region) {
  // A refused boolean counts as no area, so callers can't tell it from an empty region.
  if (!region) return 0;
  __int128 sum = 0;
  for (const geom::Shape& s : *region) sum = geom::exact::add_sat128(sum, s.twice_area());
  return sum;
}

// A box from `c0` to `c1` across and `a0` to `a1` along.
geom::Shape box(bool along_y, std::int64_t c0, std::int64_t c1, std::int64_t a0, std::int64_t a1) {
  // Both branches list the corners in the same turning sense: first along x, then along y.
  if (along_y) return geom::Shape::simple({{c0, a0}, {c1, a0}, {c1, a1}, {c0, a1}});
  return geom::Shape::simple({{a0, c0}, {a1, c0}, {a1, c1}, {a0, c1}});
}

bool within_limit(const Wall& w) {
  const auto in = [](std::int64_t v) { return v <= geom::coord_limit && v >= -geom::coord_limit; };
  return in(w.a.x) && in(w.a.y) && in(w.b.x) && in(w.b.y);
}

wide::W256 w(__int128 v) { return wide::from_i128(v); }

// Whether wall t of one room faces wall s of another across a slant, as `slants_apart` says.
bool slant_faces(const Wall& s, const Wall& t, std::int64_t widest) {
  const bool s_axis = s.a.x == s.b.x || s.a.y == s.b.y;
  const bool t_axis = t.a.x == t.b.x || t.a.y == t.b.y;
  if (s_axis && t_axis) return false;
  if (!within_limit(s) || !within_limit(t)) return false;
  // Widened before subtracting, so the differences are exact.
  const __int128 sx = __int128{s.b.x} - s.a.x, sy = __int128{s.b.y} - s.a.y;
  const __int128 tx = __int128{t.b.x} - t.a.x, ty = __int128{t.b.y} - t.a.y;
  const __int128 ss = sx * sx + sy * sy, tt = tx * tx + ty * ty;
  if (ss == 0 || tt == 0) return false;
  const __int128 cross = sx * ty - sy * tx;
  // cross² / (ss * tt) is the squared sine of the angle, held to 1/800, about 2 degrees. Walls
  // (1000, 0) and (1000, 35) pass, 9.8e11 against 1.001e12; with 36 it is 1.037e12 and they fail.
  // Squaring drops the sign, so walls running opposite ways pass too.
  const wide::W256 lhs = wide::smul(w(800), wide::smul(w(cross), w(cross)));
  if (wide::compare(lhs, wide::smul(w(ss), w(tt))) > 0) return false;
  // The walls' normals point into their rooms: facing rooms have normals pointing apart.
  const __int128 nn =
      __int128{s.normal.first} * t.normal.first + __int128{s.normal.second} * t.normal.second;
  if (nn >= 0) return false;
  // How far each end of t lies out of s's room, times |d_s|.
  const auto out_of = [&](View p) {
    return -(__int128{p.x - s.a.x} * s.normal.first + __int128{p.y - s.a.y} * s.normal.second);
  };
  const __int128 e1 = out_of(t.a), e2 = out_of(t.b);
  const __int128 near = std::min(e1, e2), far = std::max(e1, e2);
  // A negative `near` means an end of t lies on the room's side of s; `far` at 0 means t lies on
  // the line of s, with nothing between them.
  if (near < 0 || far == 0) return false;
  const __int128 wd = widest;
  // Both sides carry the factor |d_s|², which avoids a square root: a wall 1000 long with t 96
  // away gives 96000² against 96² * 1000², still accepted at `widest` 96.
  if (wide::compare(wide::smul(w(near), w(near)), wide::smul(w(wd * wd), w(ss))) > 0) return false;
  const auto along = [&](View p) {
    return __int128{p.x - s.a.x} * sx + __int128{p.y - s.a.y} * sy;
  };
  const __int128 p1 = along(t.a), p2 = along(t.b);
  // Projected on s and scaled by its length, s itself runs from 0 to ss. Strict bounds leave out
  // walls that only meet at an end.
  return std::max(p1, p2) > 0 && std::min(p1, p2) < ss;
}

}  // namespace

geom::Shape across(const Apart& apart, std::int64_t lo, std::int64_t hi) {
  return box(apart.along_y, apart.line, sat_add(apart.line, apart.gap), lo, hi);
}

geom::Region united_floor(std::span<const RoomShape> rooms) {
  std::vector<geom::Shape> floors;
  for (const RoomShape& r : rooms) {
    for (geom::Shape& s : room_geom(r)) floors.push_back(std::move(s));
  }
  return geom::union_(floors);
}

// A refused union gives an empty list, the same as no gaps; a caller that must know the difference
// calls `united_floor` itself and uses the other overload.
std::vector<Apart> gaps_apart(std::span<const RoomShape> rooms, std::int64_t widest) {
  const geom::Region united = united_floor(rooms);
  if (!united) return {};
  return gaps_apart(rooms, *united, widest);
}

std::vector<Apart> gaps_apart(std::span<const RoomShape> rooms, const std::vector<geom::Shape>& u,
                              std::int64_t widest) {
  std::vector<std::vector<Face>> faces;
  faces.reserve(rooms.size());
  for (const RoomShape& r : rooms) faces.push_back(room_faces(r, {0, 0}));
  std::vector<Apart> out;
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    for (std::size_t j = i + 1; j < rooms.size(); ++j) {
      for (const Face& c : faces[i]) {
        for (const Face& r : faces[j]) {
          if (c.vertical != r.vertical || c.side != -r.side) continue;
          const std::int64_t gap = sat_sub(r.at, c.at);
          // Distance counts outward from the first room's face: faces at 1920 (side 1) and 2016
          // give gap 96, and with the rooms swapped gap -96, both 96 apart. Zero or less means the
          // faces touch or have passed each other.
          const std::int64_t distance = c.side > 0 ? gap : geom::exact::sat_neg(gap);
          if (distance <= 0 || distance > widest) continue;
          const std::int64_t from = std::max(c.from, r.from);
          const std::int64_t to = std::min(c.to, r.to);
          if (from >= to) continue;
          const geom::Shape strip =
              box(c.vertical, std::min(c.at, r.at), std::max(c.at, r.at), from, to);
          const __int128 open = twice_of(geom::difference({strip}, u));
          // Zero when floor fills the strip, for instance a third room between the two, and also
          // when the difference was refused.
          if (open == 0) continue;
          Apart a;
          a.first = i;
          a.second = j;
          a.gap = gap;
          a.line = c.at;
          a.first_from = c.from;
          a.first_to = c.to;
          a.second_from = r.from;
          a.second_to = r.to;
          a.along_y = c.vertical;
          if (open != strip.twice_area()) {
            // Cut the strip where floor starts or stops along it and keep the covered cuts.
            std::vector<std::int64_t> at{from, to};
            // With floor over 300..500 of a strip 0..960, `at` becomes 0, 300, 500, 960 and only
            // the cut 300..500 is kept.
            if (const geom::Region in = geom::intersection({strip}, u)) {
              for (const geom::Shape& piece : *in) {
                for (const auto ring : piece.rings()) {
                  for (const geom::Point p : ring) at.push_back(c.vertical ? p.y : p.x);
                }
              }
            }
            std::sort(at.begin(), at.end());
            at.erase(std::unique(at.begin(), at.end()), at.end());
            for (std::size_t k = 0; k + 1 < at.size(); ++k) {
              if (at[k] < from || at[k + 1] > to) continue;
              const geom::Shape cut =
                  box(c.vertical, std::min(c.at, r.at), std::max(c.at, r.at), at[k], at[k + 1]);
              // Floor over part of a cut's thickness is enough to count its whole length as
              // covered.
              if (twice_of(geom::intersection({cut}, u)) == 0) continue;
              // Cuts that meet are joined, so the covered spans stay sorted and apart.
              if (!a.covered.empty() && a.covered.back().second == at[k]) {
                a.covered.back().second = at[k + 1];
              } else {
                a.covered.emplace_back(at[k], at[k + 1]);
              }
            }
          }
          if (std::find(out.begin(), out.end(), a) == out.end()) out.push_back(std::move(a));
        }
      }
    }
  }
  return out;
}

// Distance and overlap are measured against the wall of the earlier room, and the search stops at
// the first hit.
std::optional<std::pair<std::size_t, std::size_t>> slants_apart(std::span<const RoomShape> rooms,
                                                                std::int64_t widest) {
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    for (std::size_t j = i + 1; j < rooms.size(); ++j) {
      for (const Wall& s : rooms[i].walls) {
        for (const Wall& t : rooms[j].walls) {
          if (slant_faces(s, t, widest)) return std::pair{i, j};
        }
      }
    }
  }
  return std::nullopt;
}

std::vector<GapDoor> doors_facing(const RoomShape& room, const Apart& apart, bool first) {
  const std::int64_t line = first ? apart.line : sat_add(apart.line, apart.gap);
  // The side the room's face looks toward: the sign of `gap` for the first room, the opposite for
  // the second.
  const int side = first ? (apart.gap > 0) - (apart.gap < 0) : (apart.gap < 0) - (apart.gap > 0);
  const std::int64_t own_from = first ? apart.first_from : apart.second_from;
  const std::int64_t own_to = first ? apart.first_to : apart.second_to;
  const std::int64_t shared_from = std::max(apart.first_from, apart.second_from);
  const std::int64_t shared_to = std::min(apart.first_to, apart.second_to);
  std::vector<GapDoor> out;
  for (const OpeningShape& op : room.openings) {
    if (!op.ends || !op.door) continue;
    const auto [p, q] = *op.ends;
    const std::int64_t pa = apart.along_y ? p.x : p.y, qa = apart.along_y ? q.x : q.y;
    if (pa != line || qa != line) continue;
    const std::int64_t in = apart.along_y ? op.inward.first : op.inward.second;
    // `inward` points into the room, so its negated sign is the way the door faces out; only the
    // sign counts, not the length.
    if (-((in > 0) - (in < 0)) != side) continue;
    const std::int64_t lo = std::min(apart.along_y ? p.y : p.x, apart.along_y ? q.y : q.x);
    const std::int64_t hi = std::max(apart.along_y ? p.y : p.x, apart.along_y ? q.y : q.x);
    // The door must lie within the room's own face and share more than a point with the common
    // stretch.
    if (lo < own_from || hi > own_to || hi <= shared_from || lo >= shared_to) continue;
    GapDoor d;
    d.lo = lo;
    d.hi = hi;
    d.door = op.door->index;
    d.width = op.width;
    d.kind = op.kind == job::DoorKind::doorwall ? 1 : 0;
    // A door at 576..1344 on a shared stretch 0..960 is listed, but isn't whole.
    d.whole = lo >= shared_from && hi <= shared_to;
    out.push_back(d);
  }
  return out;
}

}  // namespace plan::merge
