/*
 * Pins a line to a group by trying searches in a fixed order and taking the first that answers:
 * opening, wall, corner, crossing, then a loose pin that needs no room. Each search walks the
 * rooms its filter lets in and returns nothing on a miss, which passes control to the next. pin_of
 * runs that chain once or twice with different filters to settle on a room. PinsAmongAll looks the
 * first three up in maps filled once, so its order and tie-breaks must stay equal to the walk's.
 */
#include "plan/pins.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "geom/exact.hpp"
#include "plan/geometry.hpp"
#include "plan/shape.hpp"

namespace plan {

using namespace geom::exact;

namespace {

using Vec = std::pair<std::int64_t, std::int64_t>;

View midpoint(View a, View b) { return {mid(a.x, b.x), mid(a.y, b.y)}; }

// The point's coordinate along the line and across it.
struct PinsLine {
  bool horizontal = false;  // the line y = c
  std::int64_t c = 0;

  // A point is on the line exactly when `along` equals c; `other` is what changes while moving on
  // it. For y = 392 the point (192, 392) has along 392 and other 192.
  std::int64_t along(View p) const { return horizontal ? p.y : p.x; }
  std::int64_t other(View p) const { return horizontal ? p.x : p.y; }
  View at(std::int64_t other) const { return horizontal ? View{other, c} : View{c, other}; }
};

// Only the mark's name is compared, so an opening away from the line still wins. The first match
// in room order, then opening order, is taken.
std::optional<Pin> on_opening(const Group& group, const RunMark& mark, const RoomFilter& accepts) {
  for (std::size_t r = 0; r < group.rooms.size(); ++r) {
    if (!accepts(r)) continue;
    const auto& openings = group.rooms[r].openings;
    for (std::size_t i = 0; i < openings.size(); ++i) {
      const OpeningShape& o = openings[i];
      if (!o.edge || *o.edge != mark.mark) continue;
      Pin p;
      p.kind = PinKind::Opening;
      p.room = r;
      if (o.ends) {
        p.opening = i;
        p.a = o.ends->first;
        p.b = o.ends->second;
      } else {
        // p.opening stays unset here, and the pin spans the whole wall.
        p.a = o.wall_start;
        p.b = o.wall_end;
      }
      p.spot = midpoint(p.a, p.b);
      p.toward = o.inward;
      return p;
    }
  }
  return std::nullopt;
}

// A wall's length as the longest-wall pass weighs it, and the pin on it.
std::int64_t pins_wall_length(const Wall& w) {
  // The sum is the true length because the walls weighed lie on an axis line, where one difference
  // is zero: (0, 392) to (0, 200) gives 0 + 192.
  return sat_add(sat_abs(sat_sub(w.a.x, w.b.x)), sat_abs(sat_sub(w.a.y, w.b.y)));
}

Pin pins_wall_pin(std::size_t room, const Wall& w) {
  Pin p;
  p.kind = PinKind::Wall;
  p.room = room;
  p.a = w.a;
  p.b = w.b;
  p.spot = midpoint(w.a, w.b);
  p.toward = w.normal;
  return p;
}

std::optional<Pin> pins_on_wall(const Group& group, const PinsLine& line,
                                const RoomFilter& accepts) {
  std::optional<Pin> kept;
  std::int64_t kept_length = 0;
  for (std::size_t r = 0; r < group.rooms.size(); ++r) {
    if (!accepts(r)) continue;
    for (const Wall& w : group.rooms[r].walls) {
      if (line.along(w.a) != line.c || line.along(w.b) != line.c) continue;
      const std::int64_t length = pins_wall_length(w);
      // Testing kept first lets even a wall of zero length be taken; <= leaves a tie with the
      // earlier wall.
      if (kept && length <= kept_length) continue;
      kept_length = length;
      kept = pins_wall_pin(r, w);
    }
  }
  return kept;
}

// The outward direction of the side (dx, dy) of a polygon with the given twice area.
Vec outward(std::int64_t dx, std::int64_t dy, bool inside_left) {
  // A quarter turn away from the inside: with the inside on the left, a top side (100, 0) becomes
  // unit(0, -100), which points up as y grows downward.
  const View u = inside_left ? unit(dy, sat_neg(dx)) : unit(sat_neg(dy), dx);
  return {u.x, u.y};
}

// The corner pin at point i of the polygon: `toward` leaves the two sides meeting there inward.
Pin corner_pin(std::size_t room, const std::vector<View>& polygon, std::size_t i) {
  const std::size_t n = polygon.size();
  const View p = polygon[i];
  // Adding n first keeps the unsigned index from wrapping at i = 0.
  const View before = polygon[(i + n - 1) % n];
  const View after = polygon[(i + 1) % n];
  const bool inside_left = twice_area(polygon) > 0;
  const Vec in = outward(sat_sub(p.x, before.x), sat_sub(p.y, before.y), inside_left);
  const Vec out = outward(sat_sub(after.x, p.x), sat_sub(after.y, p.y), inside_left);
  Vec s{sat_add(in.first, out.first), sat_add(in.second, out.second)};
  // Sides that fold back on each other cancel, so the incoming one decides alone. A one-point ring
  // has no sides and ends at (0, -1), negated below to point down.
  if (s == Vec{0, 0}) s = in;
  if (s == Vec{0, 0}) s = {0, -1};
  Pin pin;
  pin.kind = PinKind::Corner;
  pin.room = room;
  pin.a = pin.b = pin.spot = p;
  pin.toward = {sat_neg(s.first), sat_neg(s.second)};
  return pin;
}

std::optional<Pin> on_corner(const Group& group, const PinsLine& line, const RoomFilter& accepts) {
  for (std::size_t r = 0; r < group.rooms.size(); ++r) {
    if (!accepts(r)) continue;
    const RoomShape& room = group.rooms[r];
    std::vector<const std::vector<View>*> polygons{&room.outline};
    for (const auto& c : room.closets) polygons.push_back(&c);
    for (const auto& c : room.connectors) polygons.push_back(&c);
    for (const auto* polygon : polygons) {
      for (std::size_t i = 0; i < polygon->size(); ++i) {
        if (line.along((*polygon)[i]) == line.c) return corner_pin(r, *polygon, i);
      }
    }
  }
  return std::nullopt;
}

// The other coordinate where the wall meets the line, or none when the wall misses it or its
// differences leave 64 bits.
std::optional<std::int64_t> pins_crossing(const Wall& w, const PinsLine& line) {
  const std::int64_t a = line.along(w.a);
  const std::int64_t b = line.along(w.b);
  if (line.c < std::min(a, b) || line.c > std::max(a, b)) return std::nullopt;
  // A wall lying on the line gives its smaller end. This also rules out a zero run below, since
  // equal ends that passed the range test are both c.
  if (a == line.c && b == line.c) return std::min(line.other(w.a), line.other(w.b));
  // Measured from w.a: a wall from (0, 200) to (300, 300) meets x = 96 at 200 + 100 * 96 / 300 =
  // 232. Multiplying first keeps the fraction, and the division truncates the offset from w.a, not
  // the final coordinate.
  std::int64_t rise = 0, run = 0, part = 0;
  if (__builtin_sub_overflow(line.other(w.b), line.other(w.a), &rise) ||
      __builtin_sub_overflow(b, a, &run) || __builtin_sub_overflow(line.c, a, &part)) {
    return std::nullopt;
  }
  // Both factors fit 64 bits, so the product fits 127.
  const i128 other = i128{line.other(w.a)} + i128{rise} * part / run;
  if (other < least || other > most) return std::nullopt;
  return static_cast<std::int64_t>(other);
}

std::optional<Pin> on_crossing(const Group& group, const PinsLine& line,
                               const RoomFilter& accepts) {
  std::optional<Pin> kept;
  std::int64_t kept_other = 0;
  for (std::size_t r = 0; r < group.rooms.size(); ++r) {
    if (!accepts(r)) continue;
    for (const Wall& w : group.rooms[r].walls) {
      const auto other = pins_crossing(w, line);
      // Strictly smaller wins, so of two walls crossing at one spot the earlier is kept.
      if (!other || (kept && *other >= kept_other)) continue;
      kept_other = *other;
      kept = Pin{};
      kept->kind = PinKind::Crossing;
      kept->room = r;
      kept->a = w.a;
      kept->b = w.b;
      kept->spot = line.at(*other);
      kept->toward = w.normal;
    }
  }
  return kept;
}

Pin loose(const Group& group, const PinsLine& line) {
  Pin p;
  // The room stays unset, which is how pin_of sees that none was met.
  p.kind = PinKind::Loose;
  if (line.horizontal) {
    p.a = p.b = p.spot = View{group.bounds.first.x, line.c};
    p.toward = {1, 0};
  } else {
    p.a = p.b = p.spot = View{line.c, group.bounds.first.y};
    p.toward = {0, 1};
  }
  return p;
}

bool has_start(const Group& group, std::size_t r) {
  return r < group.rooms.size() && group.rooms[r].start.has_value();
}

}  // namespace

void pin(Pin& out, const Group& group, const RunMark& mark, const RoomFilter& accepts) {
  const PinsLine line{mark.plan_axis == job::Axis::y, mark.value.v};
  if (auto p = on_opening(group, mark, accepts)) {
    out = *p;
  } else if (auto w = pins_on_wall(group, line, accepts)) {
    out = *w;
  } else if (auto c = on_corner(group, line, accepts)) {
    out = *c;
  } else if (auto x = on_crossing(group, line, accepts)) {
    out = *x;
  } else {
    out = loose(group, line);
  }
}

std::pair<Pin, bool> pin_of(const Group& group, const RunMark& mark) {
  const RoomFilter without_start = [&group](std::size_t r) { return !has_start(group, r); };
  Pin p;
  // The mark's own room decides even if it has a start corner, and the pin is never flagged. An
  // index past the last room lets nothing in and gives a loose pin.
  if (mark.room) {
    const std::size_t own = *mark.room;
    pin(p, group, mark, [own](std::size_t r) { return r == own; });
    return {p, false};
  }
  if (mark.carried) {
    pin(p, group, mark, without_start);
    return {p, p.kind == PinKind::Crossing || p.kind == PinKind::Loose};
  }
  pin(p, group, mark, [](std::size_t) { return true; });
  if (!p.room || !has_start(group, *p.room)) return {p, false};
  Pin q;
  pin(q, group, mark, without_start);
  // A crossing or loose q is no reason to leave p, so it falls through to p, flagged.
  if (q.kind == PinKind::Opening || q.kind == PinKind::Wall || q.kind == PinKind::Corner) {
    return {q, false};
  }
  return {p, true};
}

// Rooms are walked in the searches' order and try_emplace keeps the entry already there, so the
// first find wins. The maps hold indices and pointers into the group, which must outlive this
// object with its rooms and polygons unchanged.
PinsAmongAll::PinsAmongAll(const Group& group) : group_(group) {
  for (std::size_t r = 0; r < group.rooms.size(); ++r) {
    const RoomShape& room = group.rooms[r];
    for (std::size_t i = 0; i < room.openings.size(); ++i)
      if (room.openings[i].edge) openings_.try_emplace(*room.openings[i].edge, At{r, nullptr, i});
    for (std::size_t i = 0; i < room.walls.size(); ++i) {
      const Wall& w = room.walls[i];
      // Slanted walls are filed nowhere and matter only to the crossing search. A wall whose ends
      // coincide is filed under both lines, as the walk accepts it for both.
      if (w.a.y == w.b.y) walls_[{true, w.a.y}].push_back({r, nullptr, i});
      if (w.a.x == w.b.x) walls_[{false, w.a.x}].push_back({r, nullptr, i});
    }
    std::vector<const std::vector<View>*> polygons{&room.outline};
    for (const auto& c : room.closets) polygons.push_back(&c);
    for (const auto& c : room.connectors) polygons.push_back(&c);
    for (const auto* polygon : polygons) {
      for (std::size_t i = 0; i < polygon->size(); ++i) {
        corners_.try_emplace({true, (*polygon)[i].y}, At{r, polygon, i});
        corners_.try_emplace({false, (*polygon)[i].x}, At{r, polygon, i});
      }
    }
  }
}

Pin PinsAmongAll::pin(const RunMark& mark) const {
  const RoomFilter all = [](std::size_t) { return true; };
  const PinsLine line{mark.plan_axis == job::Axis::y, mark.value.v};
  if (const auto o = openings_.find(mark.mark); o != openings_.end()) {
    // The first opening naming the mark: the search by opening alone over that room finds it.
    const std::size_t room = o->second.room;
    if (auto p = on_opening(group_, mark, [room](std::size_t r) { return r == room; })) return *p;
  }
  if (const auto w = walls_.find({line.horizontal, line.c}); w != walls_.end()) {
    std::optional<Pin> kept;
    std::int64_t kept_length = 0;
    for (const At& at : w->second) {
      const Wall& wall = group_.rooms[at.room].walls[at.index];
      const std::int64_t length = pins_wall_length(wall);
      if (kept && length <= kept_length) continue;
      kept_length = length;
      kept = pins_wall_pin(at.room, wall);
    }
    if (kept) return *kept;
  }
  if (const auto c = corners_.find({line.horizontal, line.c}); c != corners_.end())
    return corner_pin(c->second.room, *c->second.polygon, c->second.index);
  // Where a line cuts a slanted wall can't be looked up by key, so this step still walks every
  // room.
  if (auto x = on_crossing(group_, line, all)) return *x;
  return loose(group_, line);
}

}  // namespace plan
