// For the tests of a drawing's room names: every name whose leader runs over the floor of a room
// not its own, which would read as naming that room. A name's leader is the leader line just
// before it in the items, as the drawings set them; a floor is each polygon of a room (its
// outline, closets and doorway floors), and a leader that only touches one's outline doesn't
// run over it.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "geom/shape.hpp"
#include "plan/draw/cross_rings.hpp"
#include "plan/draw/draw_items.hpp"
#include "plan/floors.hpp"
#include "plan/plan.hpp"

namespace plan::testing {

// "name over room" for each such leader, in the items' order.
inline std::vector<std::string> names_led_over_floors(const Plan& plan,
                                                      std::span<const draw::Item> items) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i + 1 < items.size(); ++i) {
    const auto* line = items[i].as<draw::Item::Line>();
    const draw::Label* name = items[i + 1].label();
    if (!line || line->stroke.kind != draw::Stroke::Kind::Leader || !name) continue;
    const auto* of = name->subject.as<draw::Subject::RoomName>();
    if (!of) continue;
    for (std::size_t g = 0; g < plan.groups.size(); ++g)
      for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
        if (g == of->group && r == of->room) continue;
        const RoomShape& room = plan.groups[g].rooms[r];
        for (const auto polygon : pick::polygons_of(room)) {
          geom::Ring ring;
          for (const View p : polygon) ring.push_back({p.x, p.y});
          if (draw::crosses(geom::Shape::simple(ring), {line->a, line->b})) {
            out.push_back(fmt::format("{} over {}", name->text, room.name));
            break;
          }
        }
      }
  }
  return out;
}

}  // namespace plan::testing
