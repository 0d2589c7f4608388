/*
 * Collects the holes under a label by testing the label's box against each hole of the grouped
 * rooms; `span` is dereferenced without a check, so `over_hole` must accept only holes that have
 * one.
 */
#include "plan/draw/draw_posts.hpp"

#include "plan/draw/draw_clear.hpp"
#include "plan/geometry.hpp"

namespace plan::draw {

std::vector<std::pair<View, View>> posts_under(const Plan& plan, const Item& text) {
  std::vector<std::pair<View, View>> out;
  const Label* label = text.label();
  if (!label) return out;
  const Bx box = Bx::of_label(*label);
  for (const Group& group : plan.groups)
    for (const RoomShape& room : group.rooms)
      for (const auto& hole : room.holes)
        if (over_hole(hole, box)) out.push_back(*span(hole));
  return out;
}

}  // namespace plan::draw
