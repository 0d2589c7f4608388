#include "plan/across.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "geom/exact.hpp"
#include "plan/geometry.hpp"
#include "plan/plan.hpp"
#include "plan/titles.hpp"

namespace plan {

using namespace geom::exact;

namespace {

// (u - c) . (d - c) with the differences held at the 64-bit limits: each product stays within
// 2^126, and the sum is held at the 128-bit limits.
i128 dot_from(View c, View u, View d) {
  const i128 ux = sat_sub(u.x, c.x), uy = sat_sub(u.y, c.y);
  const i128 dx = sat_sub(d.x, c.x), dy = sat_sub(d.y, c.y);
  return geom::exact::add_sat128(ux * dx, uy * dy);
}

bool in_box(View p, View q, View x) {
  return std::min(p.x, q.x) <= x.x && x.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= x.y &&
         x.y <= std::max(p.y, q.y);
}

// Whether the boxes round p-q and e-f meet: two stretches of one line that share a length do,
// so this cheap test goes first (away from the limits) and spares the exact line tests for the
// few sides near.
bool boxes_meet(View p, View q, View e, View f) {
  return std::max(std::min(p.x, q.x), std::min(e.x, f.x)) <=
             std::min(std::max(p.x, q.x), std::max(e.x, f.x)) &&
         std::max(std::min(p.y, q.y), std::min(e.y, f.y)) <=
             std::min(std::max(p.y, q.y), std::max(e.y, f.y));
}

bool is_stairs(const std::vector<Group>& groups, RoomRef r) {
  return groups[r.first].rooms[r.second].flight.has_value();
}

// The first side of another room, not stairs, that carries the opening a-b directly: on its line
// and sharing a length with it.
// `boxed`: every side and both ends lie away from the limits.
// `filed`: the sides by square, when they are boxed.
const Side* carrying(const std::vector<Group>& groups, const std::vector<Side>& sides, RoomRef own,
                     View a, View b, bool boxed, const SideSquares* filed) {
  if (a == b) return nullptr;
  const auto carries = [&](const Side& s) {
    if (s.room == own || s.a == s.b || (boxed && !boxes_meet(a, b, s.a, s.b))) return false;
    if (!on_line(s.a, s.b, a) || !on_line(s.a, s.b, b) || !overlap_along(a, b, s.a, s.b))
      return false;
    return !is_stairs(groups, s.room);
  };
  // A side whose box meets the opening's is filed in a square the opening's box lies in.
  if (boxed && filed) {
    for (const std::size_t i : filed->near(a, b))
      if (carries(sides[i])) return &sides[i];
    return nullptr;
  }
  for (const Side& s : sides)
    if (carries(s)) return &s;
  return nullptr;
}

DoorMark follow(const std::vector<Group>& groups, const std::vector<Side>& sides, RoomRef own,
                const OpeningShape& opening, std::int64_t wall, bool sides_boxed,
                const SideSquares* filed) {
  DoorMark mark;
  if (!opening.ends) return mark;
  const auto [a, b] = *opening.ends;
  const bool boxed = sides_boxed && !near_limits(a) && !near_limits(b);
  const auto name_of = [&](RoomRef r) { return groups[r.first].rooms[r.second].name; };
  const auto id_of = [&](RoomRef r) { return groups[r.first].rooms[r.second].id; };

  if (wall >= 1) {
    if (const Side* s = carrying(groups, sides, own, a, b, boxed, filed))
      mark.beside = name_of(s->room);
  }

  bool found_floor = false;  // the room through the wall is not stairs
  const auto [nx, ny] = opening.inward;
  if ((nx != 0) != (ny != 0)) {
    // The inward normal points into this room, so the wall lies the other way.
    const auto moved = [&](View p) {
      if (nx != 0) return View{nx > 0 ? sat_sub(p.x, wall) : sat_add(p.x, wall), p.y};
      return View{p.x, ny > 0 ? sat_sub(p.y, wall) : sat_add(p.y, wall)};
    };
    const View ma = moved(a), mb = moved(b);
    // A side whose box holds both moved ends is filed in the square of either.
    std::vector<std::size_t> near;
    if (boxed && filed && !near_limits(ma) && !near_limits(mb)) {
      near = filed->near(ma, ma);
    } else {
      near.resize(sides.size());
      for (std::size_t i = 0; i < sides.size(); ++i) near[i] = i;
    }
    for (const std::size_t i : near) {
      const Side& s = sides[i];
      if (s.room == own) continue;
      if (!in_box(s.a, s.b, ma) || !in_box(s.a, s.b, mb) || !on_line(s.a, s.b, ma) ||
          !on_line(s.a, s.b, mb)) {
        continue;
      }
      mark.across = true;
      mark.other = s.room;
      mark.moved_a = ma;
      mark.moved_b = mb;
      if (!is_stairs(groups, s.room)) {
        found_floor = true;
        mark.other_id = id_of(s.room);
      }
      break;
    }
  }
  if (!found_floor) {
    if (const Side* s = carrying(groups, sides, own, a, b, boxed, filed))
      mark.other_id = id_of(s->room);
  }
  return mark;
}

// Whether the room has its own opening along the stretch a-b, so that a door through the wall
// onto it takes none of its length.
bool has_own_door(const RoomShape& room, View a, View b) {
  if (a == b) return false;
  return std::any_of(room.openings.begin(), room.openings.end(), [&](const OpeningShape& o) {
    if (!o.ends) return false;
    const auto [e, f] = *o.ends;
    const bool boxed = !near_limits(a) && !near_limits(b) && !near_limits(e) && !near_limits(f);
    return e != f && (!boxed || boxes_meet(a, b, e, f)) && on_line(a, b, e) && on_line(a, b, f) &&
           overlap_along(a, b, e, f);
  });
}

// Every opening of every room followed across its wall, groups, rooms and openings in order.
std::vector<DoorMark> door_marks(const std::vector<Group>& groups, const std::vector<Side>& all,
                                 std::int64_t wall) {
  const bool boxed = sides_boxed(all);
  std::optional<SideSquares> filed;
  if (boxed) filed.emplace(all);
  std::vector<DoorMark> marks;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const auto& rooms = groups[g].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
      for (std::size_t o = 0; o < rooms[r].openings.size(); ++o) {
        DoorMark mark = follow(groups, all, {g, r}, rooms[r].openings[o], wall, boxed,
                               filed ? &*filed : nullptr);
        mark.group = g;
        mark.room = r;
        mark.opening = o;
        marks.push_back(std::move(mark));
      }
    }
  }
  return marks;
}

// What an opening through a wall takes off the Less doors of the room beyond it: none onto
// stairs, or where that room has its own doorway, which counts there already.
std::optional<std::int64_t> door_share_of(const std::vector<Group>& groups, const DoorMark& m) {
  if (!m.across) return std::nullopt;
  const RoomShape& other = groups[m.other.first].rooms[m.other.second];
  if (other.flight) return std::nullopt;
  if (m.moved_a != m.moved_b && has_own_door(other, m.moved_a, m.moved_b)) return std::nullopt;
  const OpeningShape& o = groups[m.group].rooms[m.room].openings[m.opening];
  return std::min(o.wall_length.v, o.width.v);
}

}  // namespace

SideSquares::SideSquares(const std::vector<Side>& sides) {
  std::int64_t longest = 1;
  for (const Side& s : sides)
    longest = std::max({longest, std::abs(s.a.x - s.b.x), std::abs(s.a.y - s.b.y)});
  // Squares as large as the typical side: a few for each side, a few sides in each.
  i128 sum = 0;
  for (const Side& s : sides) sum += std::max(std::abs(s.a.x - s.b.x), std::abs(s.a.y - s.b.y));
  side_ = sides.empty()
              ? 1
              : std::clamp<std::int64_t>(
                    static_cast<std::int64_t>(sum / static_cast<i128>(sides.size())), 1, longest);
  for (std::size_t i = 0; i < sides.size(); ++i) {
    const Side& s = sides[i];
    const Squares q = squares_of(s.a, s.b);
    if ((q.x1 - q.x0 + 1) * (q.y1 - q.y0 + 1) > 16) {
      long_.push_back(i);
      continue;
    }
    for (std::int64_t x = q.x0; x <= q.x1; ++x)
      for (std::int64_t y = q.y0; y <= q.y1; ++y) filed_[{x, y}].push_back(i);
  }
}

std::vector<std::size_t> SideSquares::near(View p, View q) const {
  std::vector<std::size_t> out = long_;
  const Squares c = squares_of(p, q);
  for (std::int64_t x = c.x0; x <= c.x1; ++x)
    for (std::int64_t y = c.y0; y <= c.y1; ++y)
      if (const auto found = filed_.find({x, y}); found != filed_.end())
        out.insert(out.end(), found->second.begin(), found->second.end());
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::int64_t SideSquares::down(std::int64_t v) const { return v / side_ - (v % side_ < 0 ? 1 : 0); }

SideSquares::Squares SideSquares::squares_of(View p, View q) const {
  return {down(std::min(p.x, q.x)), down(std::max(p.x, q.x)), down(std::min(p.y, q.y)),
          down(std::max(p.y, q.y))};
}

bool sides_boxed(const std::vector<Side>& sides) {
  return std::none_of(sides.begin(), sides.end(),
                      [](const Side& s) { return near_limits(s.a) || near_limits(s.b); });
}

bool near_limits(View v) {
  constexpr std::int64_t big = std::int64_t{1} << 61;
  return v.x <= -big || v.x >= big || v.y <= -big || v.y >= big;
}

std::vector<Side> room_sides(const std::vector<Group>& groups) {
  std::vector<Side> out;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const auto& rooms = groups[g].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
      for (const auto& [a, b] : sides(rooms[r].outline)) out.push_back({{g, r}, a, b});
      for (const auto& ring : rooms[r].closets) {
        for (const auto& [a, b] : sides(ring)) out.push_back({{g, r}, a, b});
      }
    }
  }
  return out;
}

bool on_line(View p, View q, View x) {
  const i128 qx = i128{q.x} - p.x, qy = i128{q.y} - p.y;
  return product(qx, i128{p.y} - x.y) == product(qy, i128{p.x} - x.x);
}

bool overlap_along(View c, View d, View e, View f) {
  const i128 ge = dot_from(c, e, d), gf = dot_from(c, f, d), whole = dot_from(c, d, d);
  const i128 lo = std::max<i128>(std::min(ge, gf), 0);
  const i128 hi = std::min(whole, std::max(ge, gf));
  return lo < hi;
}

std::vector<DoorOnto> doors_onto(const std::vector<Group>& groups, units::Length wall,
                                 RoomRef room) {
  std::vector<DoorOnto> out;
  if (room.first >= groups.size() || room.second >= groups[room.first].rooms.size()) return out;
  for (const DoorMark& m : door_marks(groups, room_sides(groups), wall.v)) {
    if (!m.across || m.other != room) continue;
    if (const auto taken = door_share_of(groups, m)) {
      out.push_back({{m.group, m.room}, m.opening, units::Length{*taken}});
    }
  }
  return out;
}

void mark_across(std::vector<Group>& groups, units::Length wall) {
  const std::vector<DoorMark> marks = door_marks(groups, room_sides(groups), wall.v);

  // Each room's share of other rooms' doors through a wall onto it, in group and room order.
  std::vector<std::vector<std::int64_t>> share(groups.size());
  for (std::size_t g = 0; g < groups.size(); ++g) share[g].assign(groups[g].rooms.size(), 0);
  for (const DoorMark& m : marks) {
    if (const auto taken = door_share_of(groups, m)) {
      std::int64_t& s = share[m.other.first][m.other.second];
      s = sat_add(s, *taken);
    }
  }

  for (const DoorMark& m : marks) {
    OpeningShape& o = groups[m.group].rooms[m.room].openings[m.opening];
    o.across = m.across;
    o.beside = m.beside;
    o.leads_to = m.other_id;
    if (!o.own_depth) continue;
    if (m.across && o.own_depth->first != wall) {
      o.depth = wall;
      o.depth_text = o.door && o.door->yours ? ft_in(wall) + " (through the wall)"
                                             : ft_in(wall) + " (through the wall, none measured)";
    } else {
      o.depth = o.own_depth->first;
      o.depth_text = o.own_depth->second;
    }
  }

  for (std::size_t g = 0; g < groups.size(); ++g) {
    for (std::size_t r = 0; r < groups[g].rooms.size(); ++r) {
      RoomShape& room = groups[g].rooms[r];
      const std::int64_t now = share[g][r];
      if (now == room.door_share) continue;
      room.less_doors.v = sat_sub(sat_add(room.less_doors.v, room.door_share), now);
      room.less_doors_text = room.less_doors.fmt_inch();
      room.door_share = now;
    }
  }
}

}  // namespace plan
