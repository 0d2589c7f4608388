/*
 * Collects the wishes of a plan, making a "0" for each zero corner and axis that has numbers. For
 * each "0" it builds a temporary mark whose line runs through the corner, pins it to the nearest
 * wall along that line or else through the pin search, and hands it to `want` like any running
 * number. Each wish carries the group and mark indices, so they refer to the plan as it was when
 * the list was made.
 */
#include "plan/marks/place_zeros.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "geom/exact.hpp"
#include "plan/marks/place_wants.hpp"
#include "plan/pins.hpp"
#include "plan/plan.hpp"

namespace plan::marks {

using geom::exact::i128;
using geom::exact::u128;

namespace {

// 2 feet, squared: 384 sixteenths.
constexpr u128 reach = 384 * 384;

std::int64_t place_zeros_on(View p, job::Axis axis) { return axis == job::Axis::x ? p.x : p.y; }

View nearest(View z, View a, View b) {
  const i128 dx = i128{b.x} - a.x, dy = i128{b.y} - a.y;
  const i128 n =
      geom::exact::add_sat128(geom::exact::mul_sat128(dx, dx), geom::exact::mul_sat128(dy, dy));
  // A segment of no length has just one point, and dividing by n would fail.
  if (n == 0) return a;
  // Clamping t to 0..n keeps the result on the segment: for z = (0, 0) and a wall from (50, 0) to
  // (100, 0), t is -2500, becomes 0 and gives (50, 0).
  const i128 t = std::clamp(geom::exact::add_sat128(geom::exact::mul_sat128(i128{z.x} - a.x, dx),
                                                    geom::exact::mul_sat128(i128{z.y} - a.y, dy)),
                            i128{0}, n);
  const auto at = [&](std::int64_t from, i128 d) {
    return geom::exact::clamp64(
        geom::exact::add_sat128(from, geom::exact::div_trunc(geom::exact::mul_sat128(d, t), n)));
  };
  return {at(a.x, dx), at(a.y, dy)};
}

u128 squared(View p, View q) {
  const i128 dx = i128{p.x} - q.x, dy = i128{p.y} - q.y;
  const u128 ax = static_cast<u128>(dx < 0 ? -dx : dx), ay = static_cast<u128>(dy < 0 ? -dy : dy);
  const u128 sx = ax * ax, sy = ay * ay;  // each below 2^130 only past the 64-bit range: held
  // The sum of two squares can pass 128 bits; it is held at the largest value, so a far point
  // never looks near.
  return sx > ~u128{0} - sy ? ~u128{0} : sx + sy;
}

// Without a room it is the group's origin, which may use walls of every room; with one it is that
// room's start point and keeps to that room.
struct Corner {
  View at{};
  std::optional<std::size_t> room{};
};

bool has_numbers(const Group& group, const Corner& z, job::Axis axis) {
  for (const RunMark& m : group.marks) {
    if (m.hidden || m.plan_axis != axis) continue;
    const bool computed = m.kind == MarkKind::Computed;
    if (!z.room ? !computed : (computed && m.room == z.room)) return true;
  }
  return false;
}

std::optional<Want> place_zeros_zero_of(const Group& group, std::size_t g, const Corner& z,
                                        job::Axis axis) {
  if (!has_numbers(group, z, axis)) return std::nullopt;
  const std::int64_t u = place_zeros_on(z.at, axis);
  const bool own = z.room && *z.room < group.rooms.size();
  // A start point that is not a point of its room's outline may take a wall at any distance; other
  // corners are held to `reach`.
  const bool off_corner =
      own && std::find(group.rooms[*z.room].outline.begin(), group.rooms[*z.room].outline.end(),
                       z.at) == group.rooms[*z.room].outline.end();

  RunMark zero;
  zero.label = "0";
  zero.value.v = u;
  zero.axis = zero.plan_axis = axis;
  zero.room = z.room;

  std::optional<std::pair<u128, Pin>> best;
  for (std::size_t r = 0; r < group.rooms.size(); ++r) {
    if (z.room && r != *z.room) continue;
    for (const Wall& w : group.rooms[r].walls) {
      // Both ends must be on the line: on x with u = 0, a wall from (0, 0) to (0, 192) counts and
      // one from (0, 0) to (192, 0) does not.
      if (place_zeros_on(w.a, axis) != u || place_zeros_on(w.b, axis) != u || w.a == w.b) continue;
      const View p = nearest(z.at, w.a, w.b);
      const u128 d = squared(p, z.at);
      if (!off_corner && d > reach) continue;
      // At equal distance the wall found first stays.
      if (best && best->first <= d) continue;
      Pin pin;
      pin.room = r;
      pin.a = w.a;
      pin.b = w.b;
      pin.spot = p;
      pin.toward = w.normal;
      pin.kind = PinKind::Wall;
      best = std::pair{d, pin};
    }
  }
  if (best) {
    zero.pin = best->second;
  } else {
    const std::optional<std::size_t> only = z.room;
    pin(zero.pin, group, zero, [&](std::size_t r) { return !only || r == *only; });
    const PinKind k = zero.pin.kind;
    // The search may also settle on an opening or the group's box, where no "0" is wanted, and
    // here `reach` holds for every corner.
    if ((k != PinKind::Wall && k != PinKind::Corner && k != PinKind::Crossing) ||
        squared(zero.pin.spot, z.at) > reach)
      return std::nullopt;
  }
  return want(group.rooms, zero, What::zero(g), "0", 0);
}

}  // namespace

std::vector<Want> zeros_and(const Group& group, std::size_t g) {
  std::vector<Corner> corners;
  using Tag = GroupKind::Tag;
  const bool measured =
      group.kind.tag == Tag::Frame || group.kind.tag == Tag::Placed || group.kind.tag == Tag::Free;
  const bool lone_flight = group.measured_flight();
  if (measured && !group.zero_hidden && !lone_flight) corners.push_back({group.zero.at, {}});
  for (const StartMark& s : group.starts) corners.push_back({s.frame.at, s.room});

  std::vector<Want> out;
  for (const Corner& z : corners)
    for (const job::Axis axis : {job::Axis::x, job::Axis::y})
      if (auto w = place_zeros_zero_of(group, g, z, axis)) out.push_back(std::move(*w));
  return out;
}

std::vector<Want> wants(const Plan& plan) {
  std::vector<Want> out;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const Group& group = plan.groups[g];
    for (std::size_t m = 0; m < group.marks.size(); ++m) {
      const RunMark& mark = group.marks[m];
      // Skipped marks still count in m, so What::run(g, m) remains an index into group.marks.
      if (mark.hidden) continue;
      out.push_back(want(group.rooms, mark, What::run(g, m), mark.label,
                         static_cast<std::uint8_t>(mark.kind)));
    }
  }
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    auto zeros = zeros_and(plan.groups[g], g);
    for (Want& w : zeros) out.push_back(std::move(w));
  }
  return out;
}

}  // namespace plan::marks
