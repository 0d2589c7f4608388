// Small plans and layouts for the seam plan's label and dimension tests, measured by a fake whose
// sizes are easy to work out by hand: a character is size / 200 page units wide and a line
// size / 100 tall (size in hundredths), so at one page unit per sixteenth of an inch a 16-unit
// name is 8 units a character.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "geom/shape.hpp"
#include "layout/records.hpp"
#include "plan/draw/draw_items.hpp"
#include "plan/plan.hpp"
#include "report/piece_marks.hpp"

namespace report::seams::testing {

struct FakeMeasure {
  plan::draw::TextSize operator()(std::string_view text, const plan::draw::TextLook& look) const {
    const std::int64_t size = look.size.value_or(1000);
    return {static_cast<std::int64_t>(text.size()) * size / 200, size / 100};
  }
};

inline std::vector<plan::View> rect(std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                    std::int64_t y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

inline geom::Shape shape_of(const std::vector<plan::View>& ring) {
  geom::Ring out;
  for (const plan::View& p : ring) out.push_back({p.x, p.y});
  return geom::Shape::simple(out);
}

// One group of one room with the given outline.
inline plan::Plan one_room(std::vector<plan::View> outline) {
  plan::RoomShape room;
  room.name = "Den";
  room.outline = std::move(outline);
  plan::Group group;
  group.rooms.push_back(std::move(room));
  plan::Plan plan;
  plan.groups.push_back(std::move(group));
  return plan;
}

// A piece laid on the floor as `ring`, its label point in the ring's box's middle, its record
// sized width x cut (sixteenths).
inline layout::Piece piece(std::string name, const std::vector<plan::View>& ring,
                           std::int64_t width = 384, std::int64_t cut = 576) {
  layout::Piece p;
  p.name = std::move(name);
  p.shape = shape_of(ring);
  const auto b = geom::bounds({*p.shape});
  p.label = plan::View{(b->least.x + b->greatest.x) / 2, (b->least.y + b->greatest.y) / 2};
  p.width = units::Length{width};
  p.length = units::Length{cut};
  p.cut = units::Length{cut};
  return p;
}

// A room of the layout drawn as the plan's first room.
inline layout::RoomLay drawn(std::string name, std::vector<layout::Piece> pieces,
                             job::Axis way = job::Axis::x) {
  layout::RoomLay r;
  r.name = std::move(name);
  r.at = std::pair<std::size_t, std::size_t>{0, 0};
  r.way = way;
  r.pieces = std::move(pieces);
  return r;
}

inline layout::Layout layout_of(std::vector<layout::RoomLay> rooms) {
  layout::Layout l;
  l.rooms = std::move(rooms);
  return l;
}

}  // namespace report::seams::testing
