/*
 * Turns running marks and walls into wishes for the label placer, one Want per call, with nothing
 * kept between calls. `want` starts from the pin's spot and direction, then lets the pin's kind
 * replace the slide segment and the directions, while `length_want` fills the same record straight
 * from a wall. A corner goes through ring_at to find its neighbours and through `corner_wall` to
 * choose between the two walls. `rank` later reads the wish's what, kind and ends, so these must
 * be set before a list is sorted.
 */
#include "plan/marks/place_wants.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "geom/exact.hpp"
#include "plan/draw/draw_walls.hpp"
#include "plan/plan.hpp"
#include "plan/shape.hpp"

namespace plan::marks {

using geom::exact::i128;
using geom::exact::sat_neg;
using geom::exact::sat_sub;
using geom::exact::u128;

namespace {

std::pair<std::int64_t, std::int64_t> negated(std::pair<std::int64_t, std::int64_t> d) {
  return {sat_neg(d.first), sat_neg(d.second)};
}

std::int64_t place_wants_on(View p, job::Axis axis) { return axis == job::Axis::x ? p.x : p.y; }

// |a - b| without overflow.
u128 apart(std::int64_t a, std::int64_t b) {
  // Two 64-bit coordinates can lie 2^64 - 1 apart, so the difference is taken in 128 bits, where
  // negating it cannot overflow either.
  const i128 d = i128{a} - b;
  return static_cast<u128>(d < 0 ? -d : d);
}

std::uint64_t to_u64(u128 v) { return v > UINT64_MAX ? UINT64_MAX : static_cast<std::uint64_t>(v); }

// The point of a-b whose coordinate on the axis is `line`, when the segment spans it.
std::optional<View> crossing(View a, View b, std::int64_t line, job::Axis axis) {
  const std::int64_t av = place_wants_on(a, axis), bv = place_wants_on(b, axis);
  // Ends level on the axis would make `whole` zero, so this test also guards the division below.
  if (av == bv || line < std::min(av, bv) || line > std::max(av, bv)) return std::nullopt;
  const i128 share = i128{line} - av, whole = i128{bv} - av;
  const auto at = [&](std::int64_t from, std::int64_t to) {
    // Multiplying before dividing keeps the fraction: from (0, 0) to (192, 96) with the line at 50
    // on x, y is 96 * 50 / 192 = 25.
    const i128 q = geom::exact::div_trunc(geom::exact::mul_sat128(i128{to} - from, share), whole);
    return geom::exact::clamp64(geom::exact::add_sat128(from, q));
  };
  return View{at(a.x, b.x), at(a.y, b.y)};
}

// The first ring of the room's floor (outline, closets, connectors) with A as a point, and A's
// index in it.
std::optional<std::pair<const std::vector<View>*, std::size_t>> ring_at(const RoomShape& room,
                                                                        View a) {
  const auto find = [&](const std::vector<View>& ring)
      -> std::optional<std::pair<const std::vector<View>*, std::size_t>> {
    for (std::size_t i = 0; i < ring.size(); ++i)
      if (ring[i] == a) return std::pair{&ring, i};
    return std::nullopt;
  };
  // The outline comes first, so a point it shares with a closet or connector gets the outline's
  // walls.
  if (auto hit = find(room.outline)) return hit;
  for (const auto& ring : room.closets)
    if (auto hit = find(ring)) return hit;
  for (const auto& ring : room.connectors)
    if (auto hit = find(ring)) return hit;
  return std::nullopt;
}

// Thousandths of the wall's Manhattan length that run along `axis`: a wall of 100 in x and 300 in
// y gives 1000 * 100 / 400 = 250 on x. The division rounds down, so nearly equal walls can tie.
std::uint64_t across_key(job::Axis axis, const Side& side) {
  const u128 dx = apart(side.b.x, side.a.x), dy = apart(side.b.y, side.a.y);
  const u128 across = axis == job::Axis::x ? dx : dy;
  // At least 1, so that a wall of no length does not divide by zero.
  const u128 sum = std::max<u128>(to_u64(dx + dy), 1);
  return to_u64(u128{1000} * across / sum);
}

}  // namespace

draw::TextLook look_of(bool number, std::uint8_t kind) {
  return {std::nullopt, number, number && kind == 4, draw::TextStyle::Dimension};
}

std::optional<Side> corner_wall(job::Axis axis, const Side& before, const Side& after) {
  const bool has_before = before.a != before.b, has_after = after.a != after.b;
  if (!has_before && !has_after) return std::nullopt;
  if (!has_before) return after;
  if (!has_after) return before;
  return across_key(axis, after) < across_key(axis, before) ? after : before;
}

Want want(std::span<const RoomShape> rooms, const RunMark& mark, What what, std::string text,
          std::uint8_t kind) {
  const Pin& pin = mark.pin;
  // Without a room, or with an index past the group, `room` is null: an opening then slides on the
  // pin's segment and a corner gets no slide.
  const RoomShape* room = pin.room && *pin.room < rooms.size() ? &rooms[*pin.room] : nullptr;
  const auto [a, b] = std::pair{pin.a, pin.b};
  const std::int64_t line = mark.value.v;
  const job::Axis axis = mark.plan_axis;

  Want w;
  w.spot = pin.spot;
  w.normal = w.out = pin.toward;
  switch (pin.kind) {
  case PinKind::Opening: {
    // An opening's ends are where it stands on its wall; one without ends slides on the pin.
    const bool opening = room && pin.opening && *pin.opening < room->openings.size() &&
                         room->openings[*pin.opening].ends;
    w.along = opening ? *room->openings[*pin.opening].ends : std::pair{a, b};
    w.spot = crossing(a, b, line, axis).value_or(pin.spot);
    // Behind the spot as the pin sees it: only the component on the axis counts.
    const std::int64_t e = geom::exact::sat_sub(line, place_wants_on(w.spot, axis));
    const std::int64_t d = axis == job::Axis::x ? pin.toward.first : pin.toward.second;
    // With the spot at y = 0, the line at -50 and the pin facing +y, e is -50 and d is positive,
    // so the label flips.
    w.flip = (e < 0 && d > 0) || (e > 0 && d < 0);
    break;
  }
  case PinKind::Wall:
  case PinKind::Crossing:
    w.along = std::pair{a, b};
    if (room && a != b && hole_side(*room, a, b)) {
      w.normal = w.out = negated(pin.toward);
      w.toward_hole = true;
    }
    break;
  case PinKind::Corner: {
    const auto found = room ? ring_at(*room, a) : std::nullopt;
    if (!found) break;
    const std::vector<View>& ring = *found->first;
    // Adding n before taking 1 keeps the unsigned index from wrapping: point 0 of a ring of 4 has
    // point 3 before it.
    const std::size_t n = ring.size(), i = found->second, prev = (i + n - 1) % n;
    const std::vector<View> normals = draw::outward(ring);
    const auto pair_of = [](View v) { return std::pair{v.x, v.y}; };
    // normals[k] goes with the wall from point k to the next, hence prev for the wall before the
    // corner and i for the one after.
    const auto wall = corner_wall(axis, Side{ring[prev], a, pair_of(normals[prev])},
                                  Side{a, ring[(i + 1) % n], pair_of(normals[i])});
    if (!wall) break;
    w.along = std::pair{wall->a, wall->b};
    w.out = negated(wall->normal);
    break;
  }
  case PinKind::Loose: w.flip = true; break;
  }
  w.look = look_of(true, kind);
  w.room = pin.room;
  w.opening = pin.opening;
  w.ends = {a, b};
  w.point = pin.spot;
  w.kind = static_cast<std::uint8_t>(pin.kind);
  w.what = what;
  w.text = std::move(text);
  w.turned = axis == job::Axis::y && what.tag != What::Tag::Zero;
  return w;
}

Want length_want(std::pair<std::size_t, std::size_t> at, const RoomShape& room, const Wall& wall,
                 std::int64_t gap) {
  Want w;
  w.normal = wall.normal;
  if (wall.a != wall.b && hole_side(room, wall.a, wall.b)) {
    w.normal = negated(wall.normal);
    w.toward_hole = true;
  }
  const View c{geom::exact::mid(wall.a.x, wall.b.x), geom::exact::mid(wall.a.y, wall.b.y)};
  w.look = look_of(false, 0);
  w.room = at.second;
  w.ends = {wall.a, wall.b};
  w.point = w.spot = c;
  w.out = w.normal;
  // The same byte as a pin on a wall, which puts wall lengths in class 2 of `rank`.
  w.kind = 1;
  w.along = std::pair{wall.a, wall.b};
  w.gap = gap;
  w.what = What::length(at.first);
  w.text = wall.text;
  return w;
}

std::pair<std::uint8_t, std::int64_t> rank(const Want& want) {
  // Indexed by the pin kind that `want` stores as a byte, so it must follow the order of PinKind's
  // values.
  static constexpr std::uint8_t by_kind[] = {0, 2, 0, 1, 3};
  const std::uint8_t cls =
      want.what.tag == What::Tag::Zero || want.kind > 4 ? 0 : by_kind[want.kind];
  const auto [a, b] = want.ends;
  const u128 sum = u128{to_u64(apart(b.x, a.x))} + to_u64(apart(b.y, a.y));
  const std::uint64_t length = to_u64(sum);
  return {cls, length > static_cast<std::uint64_t>(geom::exact::most)
                   ? geom::exact::most
                   : static_cast<std::int64_t>(length)};
}

}  // namespace plan::marks
