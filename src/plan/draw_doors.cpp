/*
 * Appends a door's bar to the drawing's items as one line, moved back from the opening's ends by
 * half the band; an opening without ends, or a doorwall, adds nothing.
 */
#include "plan/draw_doors.hpp"

#include <algorithm>

#include "plan/draw_kit.hpp"
#include "plan/exact.hpp"
#include "plan/geometry.hpp"
#include "plan/plan.hpp"
#include "plan/shape.hpp"

namespace plan::draw {

using namespace exact;

namespace {

View add(View a, View b) { return {sat_add(a.x, b.x), sat_add(a.y, b.y)}; }

}  // namespace

void door(const OpeningShape& opening, std::int64_t band, std::vector<Item>& items) {
  if (!opening.ends || opening.kind == job::DoorKind::doorwall) return;
  const View u = unit(opening.inward.first, opening.inward.second);
  // The minus turns the shift against `inward`, and the half is cut to a whole number: a band of 9
  // gives -4.
  const std::int64_t d = -(band / 2);
  const View shift{quotient_or_none(i128{u.x} * d, 1024).value_or(0),
                   quotient_or_none(i128{u.y} * d, 1024).value_or(0)};
  const bool solid = opening.from_corner.has_value();
  const bool filled = opening.door && opening.door->yours;
  push_line(items, add(opening.ends->first, shift), add(opening.ends->second, shift),
            Stroke::door_bar(solid, filled));
}

}  // namespace plan::draw
