/*
 * Turns door openings and flights of stairs into line items for a plan drawing. A door becomes one
 * bar, shifted off its opening line. Stair lines depend on the labels already in the item list,
 * because treads and arrows are cut around the padded boxes of certain texts, so those labels must
 * be in place before the stair pass runs. When labels change later, the second stair entry point
 * drops the old lines and computes new ones at the same place in the drawing order.
 */
#include "plan/draw/draw_doors.hpp"

#include <algorithm>
#include <iterator>
#include <span>

#include "geom/exact.hpp"
#include "plan/draw/draw_clear.hpp"
#include "plan/draw/draw_kit.hpp"
#include "plan/geometry.hpp"
#include "plan/plan.hpp"
#include "plan/shape.hpp"

namespace plan::draw {

using namespace geom::exact;

namespace {

// Q + (V - Q) * k / 4 per coordinate: a barb's far end at k quarters of its length.
View quarter(View q, View v, std::int64_t k) {
  // The product is clamped to 64 bits before the division, which truncates toward zero: an offset
  // of 10 with k = 3 gives 30 / 4 = 7.
  const View d = sub(v, q);
  return add(q, {clamp64(mul_sat128(d.x, k)) / 4, clamp64(mul_sat128(d.y, k)) / 4});
}

void push_pieces(std::vector<Item>& out, const std::vector<Segment>& pieces, Stroke stroke) {
  for (const auto& [a, b] : pieces) push_line(out, a, b, stroke);
}

// The flight room's own name and area, and the wall lengths over it, keep its lines out.
bool keeps_stairs_out(const Label& label, std::size_t g, std::size_t r,
                      std::span<const View> outline) {
  if (const auto* name = label.subject.as<Subject::RoomName>())
    return name->group == g && name->room == r;
  if (const auto* area = label.subject.as<Subject::RoomArea>())
    return area->group == g && area->room == r;
  // A wall length is matched by position, not by group and room, so one belonging to another room
  // counts too if its centre lies over this outline.
  return label.subject.is<Subject::WallLength>() && holds(outline, label.centre);
}

}  // namespace

void door(const OpeningShape& opening, std::int64_t band, std::vector<Item>& items) {
  if (!opening.ends || opening.kind == job::DoorKind::doorwall) return;
  const View u = unit(opening.inward.first, opening.inward.second);
  // The minus sign moves the bar against the inward direction by half the band; a band of 7 gives
  // d = -3. An axis whose quotient has no value is left unshifted.
  const std::int64_t d = -(band / 2);
  const View shift{quotient_or_none(i128{u.x} * d, 1024).value_or(0),
                   quotient_or_none(i128{u.y} * d, 1024).value_or(0)};
  const bool solid = opening.from_corner.has_value();
  const bool filled = opening.door && opening.door->yours;
  push_line(items, add(opening.ends->first, shift), add(opening.ends->second, shift),
            Stroke::door_bar(solid, filled));
}

// Slides the arrow head back from q toward p, one step at a time, and returns the first tip where
// both barbs, ending at b and d when the tip is at q, miss every box. The shaft is not tested
// here; the caller clips it.
std::optional<View> head_clear_of(View p, View q, View b, View d, std::int64_t step,
                                  std::span<const Bx> boxes) {
  const View dir = sub(q, p);
  const std::int64_t len = std::max(sat_abs(dir.x), sat_abs(dir.y));
  const std::int64_t h = std::max({sat_abs(sat_sub(b.x, q.x)), sat_abs(sat_sub(b.y, q.y)),
                                   sat_abs(sat_sub(d.x, q.x)), sat_abs(sat_sub(d.y, q.y))});
  // The tip stops while the shaft still has the head's longest extent left. With len 100, h 20 and
  // step 30 it tries 0, 30 and 60, then gives up at 90 because that exceeds 80. A head larger than
  // the shaft fails at once.
  const std::int64_t last = sat_sub(len, h);
  // Keeps the divisor nonzero when p and q coincide.
  const std::int64_t l1 = len < 2 ? 1 : len;
  step = std::max<std::int64_t>(step, 1);
  for (std::int64_t i = 0;; ++i) {
    const std::int64_t e = clamp64(mul_sat128(i, step));
    if (e > last) return std::nullopt;
    const View t{clamp64(i128{q.x} - i128{e} * dir.x / l1),
                 clamp64(i128{q.y} - i128{e} * dir.y / l1)};
    const View s = sub(t, q);
    const View q2 = add(q, s);
    bool clear = true;
    for (View barb : {b, d}) {
      const View end = add(barb, s);
      const auto pieces = clip_out_slanted(q2, end, boxes);
      // A barb counts as clear only if clipping returns it whole, as a single unchanged piece.
      if (pieces.size() != 1 || pieces[0] != std::pair(q2, end)) {
        clear = false;
        break;
      }
    }
    if (clear) return t;
    // Once the distance saturates it can't grow, so without this exit the loop would never end if
    // `last` were saturated as well.
    if (e == most) return std::nullopt;
  }
}

namespace {

bool stair_line(const Item& item) {
  const Item::Line* line = item.as<Item::Line>();
  return line != nullptr && (line->stroke.kind == Stroke::Kind::Tread ||
                             line->stroke.kind == Stroke::Kind::StairArrow);
}

// The step lines and arrows of every flight, cut clear of the texts among `items`.
std::vector<Item> stair_lines_of(const Plan& plan, std::int64_t num, std::int64_t den,
                                 std::span<const Item> items) {
  const Scale scale{num, den};
  const std::int64_t pad = scale.world(3);
  const std::int64_t step = std::max<std::int64_t>(scale.world(1), 1);
  std::vector<Item> out;
  for (std::size_t gi = 0; gi < plan.groups.size(); ++gi) {
    const Group& group = plan.groups[gi];
    for (std::size_t ri = 0; ri < group.rooms.size(); ++ri) {
      const RoomShape& room = group.rooms[ri];
      if (!room.flight) continue;
      // Boxes are gathered afresh for each room, since which labels block depends on the flight's
      // own room.
      std::vector<Bx> boxes;
      for (const Item& item : items) {
        const Label* label = item.label();
        if (label == nullptr || !keeps_stairs_out(*label, gi, ri, room.outline)) continue;
        boxes.push_back(Bx::of_label(*label).grown(pad));
      }
      const stairs::FlightShape& flight = *room.flight;
      for (const auto& [a, b] : flight.lines)
        push_pieces(out, clip_out(a, b, boxes), Stroke::Tread);

      const View p = flight.arrow.first, q = flight.arrow.second;
      const View b = flight.head.first.second, d = flight.head.second.second;
      bool drawn = false;
      // Tries the head at full size, then three quarters, then half, preferring a large head moved
      // back over a small one at the end: 20-unit barbs become 15, then 10.
      for (std::int64_t k : {4, 3, 2}) {
        const View b2 = quarter(q, b, k), d2 = quarter(q, d, k);
        const auto tip = head_clear_of(p, q, b2, d2, step, boxes);
        if (!tip) continue;
        const View s = sub(*tip, q);
        push_pieces(out, clip_out(p, *tip, boxes), Stroke::StairArrow);
        push_line(out, add(q, s), add(b2, s), Stroke::StairArrow);
        push_line(out, add(q, s), add(d2, s), Stroke::StairArrow);
        drawn = true;
        break;
      }
      // No head size fits, so the shaft alone is drawn at full length, cut around the texts.
      if (!drawn) push_pieces(out, clip_out(p, q, boxes), Stroke::StairArrow);
    }
  }
  return out;
}

}  // namespace

void stair_lines(const Plan& plan, std::int64_t num, std::int64_t den, std::vector<Item>& items) {
  // Built in a separate vector because the function reads `items` through a span, which growing
  // the vector could invalidate.
  std::vector<Item> out = stair_lines_of(plan, num, den, items);
  for (Item& item : out) items.push_back(std::move(item));
}

void stair_lines_again(const Plan& plan, std::int64_t num, std::int64_t den,
                       std::vector<Item>& items) {
  const auto first = std::ranges::find_if(items, stair_line);
  if (first == items.end()) return;
  // An index is kept because erasing invalidates the iterator. Nothing before the first stair line
  // is removed, so the index still marks the same place afterwards.
  const auto at = first - items.begin();
  std::erase_if(items, stair_line);
  std::vector<Item> lines = stair_lines_of(plan, num, den, items);
  items.insert(items.begin() + at, std::make_move_iterator(lines.begin()),
               std::make_move_iterator(lines.end()));
}

}  // namespace plan::draw
