// The holes of a plan (posts, columns, other places without floor) that lie under a text. The
// room plan pages ask it for each wall-length text of a built drawing and join each hole's box,
// grown by a margin, to the text's own box, so that nothing else is placed over either.
#pragma once

#include <utility>
#include <vector>

#include "plan/draw/draw_items.hpp"
#include "plan/plan.hpp"
#include "plan/view.hpp"

namespace plan::draw {

// The box (least corner, greatest corner) of every hole under the text item: a corner of the
// text's box in the hole, or a side of the hole touching or crossing the box. Holes of every
// group's rooms in order, each room's in order; rooms outside the groups are not looked at. An
// item that is not a text has no holes under it.
std::vector<std::pair<View, View>> posts_under(const Plan& plan, const Item& text);

}  // namespace plan::draw
