// Small plans and records the layout search's tests share.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "job/layout_record.hpp"
#include "plan/plan.hpp"

namespace layout::testing {

// A room `w` by `h` with its least corner at (x, y), named by its id, its label in the middle.
inline plan::RoomShape rect(std::string id, std::int64_t x, std::int64_t y, std::int64_t w,
                            std::int64_t h) {
  plan::RoomShape r;
  r.id = id;
  r.name = std::move(id);
  r.outline = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  r.label_at = {x + w / 2, y + h / 2};
  return r;
}

// A plan of one group holding `rooms`.
inline plan::Plan plan_of(std::vector<plan::RoomShape> rooms) {
  plan::Plan p;
  p.groups.emplace_back().rooms = std::move(rooms);
  return p;
}

// A record whose only carpet repeats every 24 inches (384 sixteenths).
inline job::Layout patterned() {
  job::Layout l;
  job::Product& p = l.products.emplace_back();
  p.name = "Tartan";
  p.length_repeat = "24\"";
  return l;
}

}  // namespace layout::testing
