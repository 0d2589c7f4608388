// Whether some stretch of a segment runs through the inside of a shape: how a label's leader is
// told to run over a floor (a room's, or a carpet piece's), where touching the floor's outline at
// a point or running along one of its sides doesn't count. Exact for any 64-bit points.
#pragma once

#include <vector>

#include "geom/shape.hpp"
#include "plan/draw/draw_clear.hpp"
#include "plan/view.hpp"

namespace plan::draw {

// Whether some stretch of the segment, however short, runs through the inside of the shape:
// touching its outline at a point or running along a side doesn't count. Exact for any points.
bool crosses(const geom::Shape& shape, Segment segment);
// A shape's rings as `crosses` reads them, worked out once for testing many segments against it.
struct CrossRings {
  struct Ring {
    std::vector<View> points;  // without repeated points
    int side = 0;              // the shape lies where side x turn(from, to, p) > 0
  };
  std::vector<Ring> rings;  // the outline first; none for an outline with no inside
  Bx box{};                 // the outline's bounds: no point beyond them is inside
  static CrossRings of(const geom::Shape& shape);
};
bool crosses(const CrossRings& shape, Segment segment);

}  // namespace plan::draw
