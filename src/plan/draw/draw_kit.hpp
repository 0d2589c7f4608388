// Small helpers the shape builders of the plan drawing share: point sums, appending items and
// picking the texts they keep clear of.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "geom/exact.hpp"
#include "plan/draw/draw_items.hpp"
#include "plan/view.hpp"

namespace plan::draw {

// Point sums and differences, each coordinate held within 64 bits.
inline View add(View a, View b) {
  return {geom::exact::sat_add(a.x, b.x), geom::exact::sat_add(a.y, b.y)};
}
inline View sub(View a, View b) {
  return {geom::exact::sat_sub(a.x, b.x), geom::exact::sat_sub(a.y, b.y)};
}

inline void push_line(std::vector<Item>& items, View a, View b, Stroke stroke) {
  items.emplace_back(Item::Line{a, b, stroke});
}

inline void push_fill(std::vector<Item>& items, std::vector<View> ring, Ink ink) {
  items.emplace_back(Item::Fill{std::move(ring), ink});
}

inline void push_circle(std::vector<Item>& items, View centre, std::int64_t radius) {
  items.emplace_back(Item::Circle{centre, radius});
}

// A room's name or area line, of any room.
inline bool names_a_room(const Label& label) {
  return label.subject.is<Subject::RoomName>() || label.subject.is<Subject::RoomArea>();
}

// p moved by d along the direction u (1024 = 1): each coordinate gains d x u / 1024, truncated;
// a quotient past 64 bits moves that coordinate nothing, and the sum saturates.
inline View moved(View p, std::int64_t d, View u) {
  // The products stay within 64 bits for a unit's components and any length a plan holds, and
  // truncate as the 128-bit quotients do.
  constexpr std::int64_t short_length = std::int64_t{1} << 52;
  if (-short_length < d && d < short_length && -1024 <= u.x && u.x <= 1024 && -1024 <= u.y &&
      u.y <= 1024)
    return {geom::exact::sat_add(p.x, d * u.x / 1024), geom::exact::sat_add(p.y, d * u.y / 1024)};
  return {geom::exact::sat_add(
              p.x, geom::exact::quotient_or_none(geom::exact::i128{d} * u.x, 1024).value_or(0)),
          geom::exact::sat_add(
              p.y, geom::exact::quotient_or_none(geom::exact::i128{d} * u.y, 1024).value_or(0))};
}

}  // namespace plan::draw
