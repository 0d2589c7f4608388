// The By-wall tool's finished walls written as a new drawn room.
#include <algorithm>

#include "plan/edit/by_wall.hpp"
#include "plan/edit/editor.hpp"
#include "plan/wide256.hpp"

namespace plan {
namespace {

using wide::W256;
using i128 = __int128;

// A side of some room of the plan, with the room it belongs to.
struct WallSide {
  View a{};
  View b{};
  const RoomShape* room = nullptr;
};

void add_sides(std::vector<WallSide>& out, const std::vector<View>& ring, const RoomShape& room) {
  for (std::size_t i = 0; i < ring.size(); ++i)
    out.push_back({ring[i], ring[(i + 1) % ring.size()], &room});
}

W256 cross(View o, View u, View v) {
  const i128 ux = i128{u.x} - o.x, uy = i128{u.y} - o.y, vx = i128{v.x} - o.x, vy = i128{v.y} - o.y;
  return wide::sub(wide::smul(wide::from_i128(ux), wide::from_i128(vy)),
                   wide::smul(wide::from_i128(uy), wide::from_i128(vx)));
}

W256 dot(View o, View u, i128 dx, i128 dy) {
  return wide::add(wide::smul(wide::from_i128(i128{u.x} - o.x), wide::from_i128(dx)),
                   wide::smul(wide::from_i128(i128{u.y} - o.y), wide::from_i128(dy)));
}

// Whether side p-q of the new room runs along side a-b for some length: the same line, and a
// shared stretch longer than a point.
bool shared(View p, View q, View a, View b) {
  if (wide::sign(cross(p, q, a)) != 0 || wide::sign(cross(p, q, b)) != 0) return false;
  const i128 dx = i128{b.x} - a.x, dy = i128{b.y} - a.y;
  const W256 tp = dot(a, p, dx, dy), tq = dot(a, q, dx, dy);
  const W256 len2 = wide::add(wide::smul(wide::from_i128(dx), wide::from_i128(dx)),
                              wide::smul(wide::from_i128(dy), wide::from_i128(dy)));
  const bool p_first = wide::compare(tp, tq) <= 0;
  W256 lo = p_first ? tp : tq, hi = p_first ? tq : tp;
  if (wide::negative(lo)) lo = W256{};
  if (wide::compare(hi, len2) > 0) hi = len2;
  return wide::compare(lo, hi) < 0;
}

}  // namespace

std::expected<std::string, Refused> Editor::draw_walls(const walls_::Walls& walls) {
  std::vector<View> points;
  points.reserve(walls.corners.size());
  for (const walls_::Point& p : walls.corners) points.push_back(walls_::from_frame(plan, p));
  std::expected<std::string, Refused> id = draw_shape(points, std::nullopt);
  if (!id) return id;

  // Walls drawn with no thickness in a job that has one are meant to be open to the rooms they
  // run along; with a thickness the rooms stand apart and nothing is open.
  if (walls.wall().v != 0 || plan.wall.v <= 0 || plan.groups.empty()) return id;
  const RoomShape* made = nullptr;
  std::vector<WallSide> sides;
  for (const Group& g : plan.groups) {
    for (const RoomShape& r : g.rooms) {
      if (!made && r.id == *id) made = &r;
      add_sides(sides, r.outline, r);
      for (const std::vector<View>& c : r.closets) add_sides(sides, c, r);
    }
  }
  if (!made) return id;

  std::vector<job::OpenWall> open;
  const std::vector<View>& outline = made->outline;
  for (std::size_t k = 0; k < outline.size(); ++k) {
    const View p = outline[k], q = outline[(k + 1) % outline.size()];
    if (p == q) continue;
    for (const WallSide& s : sides) {
      if (s.room == made || s.room->flight || s.a == s.b || !shared(p, q, s.a, s.b)) continue;
      const job::OpenWall w{k, s.room->id};
      if (std::ranges::find(open, w) == open.end()) open.push_back(w);
    }
  }
  if (open.empty()) return id;
  amend([&](job::Job& working) {
    if (const std::optional<std::size_t> i = working.drawn_index(*id))
      (*working.drawn)[*i].open = open;
  });
  return id;
}

}  // namespace plan
