/*
 * Builds the plan groups for flights of stairs and picks the number for new ones. Drawn and
 * measured flights share one path: settle four corners, let flight_shape place the step lines and
 * arrow, add the carpet repeat, wrap the result with flight_room, make a group of it, then replace
 * the group's box and centre with the flight's own. The order of the corners carries the direction
 * of the steps, so turning or moving a flight must keep it. Lengths are in sixteenths of an inch,
 * and coordinate sums saturate.
 */
#include "plan/stairs.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "geom/exact.hpp"
#include "job/job.hpp"
#include "plan/drawn.hpp"
#include "plan/geometry.hpp"
#include "plan/outline.hpp"
#include "plan/plan.hpp"
#include "plan/titles.hpp"

namespace plan::stairs {

namespace {

using geom::exact::i128;
using geom::exact::sat_add;
using geom::exact::sat_mul;
using geom::exact::sat_sub;
using geom::exact::sign;

View stairs_moved(View p, std::int64_t by, std::pair<std::int64_t, std::int64_t> dir) {
  return {sat_add(p.x, sat_mul(by, dir.first)), sat_add(p.y, sat_mul(by, dir.second))};
}

View middle(View p, View q) { return {geom::exact::mid(p.x, q.x), geom::exact::mid(p.y, q.y)}; }

// The length repeat of the patterned roll carpet the layout gives room `id`; 0 for none.
units::Length repeat_of(const job::Job& job, std::string_view id) {
  if (!job.layout) return {};
  const job::Product* product = job.layout->room_product(id);
  // A repeat of 0 makes cut_text round by the cut step instead, so boxed goods, plain carpet and a
  // repeat that doesn't read all end up there.
  if (!product || product->is_boxed() || !product->patterned()) return {};
  return product->length_repeat_length().value_or(units::Length{});
}

// The group with its box and centre taken from the flight's outline alone.
Group with_own_span(Group group, std::span<const View> outline) {
  const insert::Bounds box = insert::bounds(outline);
  group.bounds = {{box.min_x, box.min_y}, {box.max_x, box.max_y}};
  group.centre = middle(group.bounds.first, group.bounds.second);
  return group;
}

}  // namespace

FlightShape flight_shape(std::span<const View> corners, const solve::SolvedFlight& solved,
                         units::Length tread, units::Length riser, job::StairStyle style) {
  View p[4]{};
  for (std::size_t i = 0; i < 4 && i < corners.size(); ++i) p[i] = corners[i];
  // Only the signs are kept, so for a side along an axis `down` and `across` are unit steps that
  // stairs_moved can scale. Corners that coincide give (0, 0), and nothing moves.
  const std::pair<std::int64_t, std::int64_t> down{sign(sat_sub(p[2].x, p[1].x)),
                                                   sign(sat_sub(p[2].y, p[1].y))};
  const std::pair<std::int64_t, std::int64_t> across{sign(sat_sub(p[1].x, p[0].x)),
                                                     sign(sat_sub(p[1].y, p[0].y))};
  const std::int64_t run = std::max(geom::exact::sat_abs(sat_sub(p[2].x, p[1].x)),
                                    geom::exact::sat_abs(sat_sub(p[2].y, p[1].y)));

  FlightShape shape;
  shape.solved = solved;
  shape.tread = tread;
  shape.riser = riser;
  shape.style = style;
  shape.cut_step = units::Length{48};
  shape.vertical = p[2].x == p[1].x;
  // The solver keeps flights over 99 steps off the plan, so the count here stays small.
  for (std::uint32_t i = 1; i < solved.steps; ++i) {
    const std::int64_t offset = sat_mul(static_cast<std::int64_t>(i), tread.v);
    shape.lines.emplace_back(stairs_moved(p[0], offset, down), stairs_moved(p[1], offset, down));
  }
  const std::int64_t inset = std::min(run / 4, tread.v / 2);
  const View tip = stairs_moved(middle(p[2], p[3]), geom::exact::sat_neg(inset), down);
  shape.arrow = {stairs_moved(middle(p[0], p[1]), inset, down), tip};
  // At most a third of the arrow's shaft and a quarter of the width, but never under 1. One step
  // 160 deep and 576 wide has an inset of 40 and a shaft of 80, so the head is min(26, 144) = 26.
  const std::int64_t head =
      std::max<std::int64_t>(std::min(sat_sub(run, sat_mul(2, inset)) / 3, solved.width.v / 4), 1);
  // Each stroke goes `head` back and `head` sideways, so both lean 45 degrees from the shaft.
  const View back = stairs_moved(tip, geom::exact::sat_neg(head), down);
  shape.head = {{tip, stairs_moved(back, head, across)},
                {tip, stairs_moved(back, geom::exact::sat_neg(head), across)}};
  return shape;
}

RoomShape flight_room(std::string id, std::string name, FlightShape shape,
                      std::span<const View> outline, bool locked) {
  RoomShape shown;
  shown.id = std::move(id);
  shown.name = std::move(name);
  // What the totals count for stairs: the width by a foot a step, not the floor's area.
  shown.area = shape.solved.counted;
  shown.sf_hundredths = shape.solved.counted.sf_hundredths();
  shown.area_text = shape.solved.counted.fmt();
  shown.label = fmt::format("{} {}", shown.name, shown.area_text);
  shown.outline.assign(outline.begin(), outline.end());
  shown.walls = walls(shown.outline, twice_area(shown.outline) > 0);
  shown.label_at = inside_point(outline);
  shown.locked = locked;
  // `shape` is moved last because the area and label above still read its solved values.
  shown.flight = std::move(shape);
  return shown;
}

std::string inches(units::Length length) {
  const i128 v = length.v;
  // Adding 8 and clearing the low four bits rounds to a multiple of 16. Negatives are rounded as
  // positives and negated back, so halves go away from zero both ways; 128 bits let even the
  // lowest length be negated.
  const i128 whole = v < 0 ? -((-v + 8) & ~i128{15}) : ((v + 8) & ~i128{15});
  // Tested after rounding, so 184 (11 1/2 inches) becomes 192 and reads 1'0, not 12\".
  if (whole > -192 && whole < 192)
    return fmt::format("{}\"", static_cast<std::int64_t>(whole / 16));
  return units::Length{geom::exact::clamp64(whole)}.fmt_sheet();
}

std::string FlightShape::step_words() const {
  // The sum is rounded once, from the exact lengths. With 168 and 120 the words read 11\" + 8\" =
  // 1'6, since the exact sum is 288.
  const units::Length sum{sat_add(tread.v, riser.v)};
  const std::string added = fmt::format("{} + {} = {}", inches(tread), inches(riser), inches(sum));
  constexpr units::Length least_cut{336};  // 1'9
  if (sum.v >= least_cut.v)
    return fmt::format("{}: each step cuts at {}.", added, inches(solved.step));
  return fmt::format("{}, under {}: each step cuts at {}.", added, least_cut.fmt_sheet(),
                     inches(solved.step));
}

Group flight_group(const job::Job& job, const solve::SolvedDrawn& room,
                   const solve::SolvedFlight& flight, std::span<const View> corners) {
  units::Length tread{160};
  units::Length riser{128};
  job::StairStyle style = job::StairStyle::hollywood;
  if (const auto at = job.drawn_index(room.id); at && (*job.drawn)[*at].flight) {
    const job::DrawnFlight& drawn = *(*job.drawn)[*at].flight;
    // Set before the lengths are read, so a record whose tread or riser doesn't read keeps its
    // style. The tread and riser fall back together.
    style = drawn.style;
    if (const auto lengths = drawn.lengths()) {
      tread = lengths->tread;
      riser = lengths->riser;
    }
  }
  FlightShape shape = flight_shape(corners, flight, tread, riser, style);
  // Must come before `shape` is moved into flight_room.
  shape.repeat = repeat_of(job, room.id);
  RoomShape shown =
      flight_room(room.id, room.name, std::move(shape), corners, job.is_locked(room.id));
  shown.measured_by = room.measured_by;
  Group group = own_group_from(room.id, fmt::format("stairs {}", room.id),
                               GroupKind{GroupKind::Tag::Drawn, 0}, std::move(shown), std::nullopt);
  // A flight has no start corner, so its zero stays at (0, 0): spanned with it, the group would
  // reach back to the plan origin and turn about a centre far off the stairs.
  return with_own_span(std::move(group), corners);
}

Group measured_flight_group(const job::Job& job, const solve::SolvedFlight& flight,
                            std::optional<job::RoomAt> placed, std::int64_t ox, std::int64_t oy) {
  const std::int64_t w = flight.width.v;
  const std::int64_t half_down = sat_mul(80, flight.steps);
  // Every step is drawn 10 inches deep, whatever was measured.
  View corners[4] = {
      {0, 0}, {w, 0}, {w, sat_mul(160, flight.steps)}, {0, sat_mul(160, flight.steps)}};
  if (placed) {
    // Each pass turns the corners a quarter clockwise on the sheet about the flight's middle; 5
    // quarters count as 1. For a width of 576 and 12 steps, (0, 0) goes to (1248, 672).
    for (std::uint8_t q = 0; q < placed->quarters % 4; ++q) {
      for (View& c : corners) {
        c = {sat_sub(w / 2, sat_sub(c.y, half_down)), sat_add(half_down, sat_sub(c.x, w / 2))};
      }
    }
  }
  // The job's y grows up the floor and the plan's down the sheet, as for the rooms.
  const View target = placed ? View{sat_add(ox, placed->x.v), sat_sub(oy, placed->y.v)} : View{};
  // A turn moves the smallest corner: the flight above now spans from (-672, 672). Taking the box
  // afterwards and subtracting its corner puts the flight on the target whatever the turn, and
  // cancels any rounding in the halves.
  const insert::Bounds box = insert::bounds(corners);
  for (View& c : corners) {
    c = {sat_add(target.x, sat_sub(c.x, box.min_x)), sat_add(target.y, sat_sub(c.y, box.min_y))};
  }
  // The tread equals the drawn depth of a step, so the lines divide the rectangle evenly.
  FlightShape shape = flight_shape(corners, flight, units::Length{160}, units::Length{},
                                   job::StairStyle::hollywood);
  shape.repeat = repeat_of(job, flight.id);
  const std::string name = fmt::format(
      "{} · {}", flight.id,
      flight.steps == 1 ? std::string("1 step") : fmt::format("{} steps", flight.steps));
  RoomShape shown =
      flight_room(flight.id, name, std::move(shape), corners, job.is_locked(flight.id));
  shown.sheet_name = flight.id;
  const GroupKind kind{placed ? GroupKind::Tag::PlacedFlight : GroupKind::Tag::Free, 0};
  Group group = own_group_from(flight.id, "", kind, std::move(shown), std::nullopt);
  group.section = flight.section;
  return with_own_span(std::move(group), corners);
}

namespace {

bool stairs_id_taken(const job::Job& job, std::string_view id) {
  if (job.room_index(id) || job.drawn_index(id) || job.merge_index(id)) return true;
  if (job.layout && job.layout->room(id)) return true;
  for (const job::Section& section : job.sections) {
    if (!section.flights) continue;
    for (const job::Flight& flight : *section.flights) {
      if (flight.id == id) return true;
    }
  }
  return false;
}

}  // namespace

std::uint64_t next_stairs(const job::Job& job) {
  std::uint64_t n = 1;
  // Both the id and the name must be free for the same n: with S1 taken and a room showing
  // \"Stairs 2\", the answer is 3. Gaps are reused, so S1 and S3 alone give 2.
  while (stairs_id_taken(job, fmt::format("S{}", n)) ||
         name_shown(job, fmt::format("Stairs {}", n))) {
    ++n;
  }
  return n;
}

}  // namespace plan::stairs
