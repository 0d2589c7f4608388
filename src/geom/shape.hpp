// Integer polygons with holes: the record on which all plan geometry rests (room floors, merged
// rooms, cut-outs, carpet strips and pieces). Points are whole sixteenths of an inch and every
// measure here is exact: shoelace sums are taken in 128 bits. The booleans (booleans.hpp) and the
// cuts (cuts.hpp) take and give these shapes.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace geom {

// A point in sixteenths of an inch. The geometry doesn't care which way the axes point; on the
// plan x grows to the right and y downward. Ordered by x, then y.
struct Point {
  std::int64_t x = 0;
  std::int64_t y = 0;

  friend constexpr bool operator==(Point, Point) = default;
  friend constexpr auto operator<=>(Point, Point) = default;
};

// A closed ring: the edge from the last point back to the first is implied. Nothing else is
// required of a ring: it may repeat points, touch itself or have fewer than three points.
using Ring = std::vector<Point>;

// The largest magnitude of a coordinate that the booleans work with: 2^40 sixteenths, about ten
// million miles, far beyond any floor plan. Within it their crossings land less than a unit from
// the true point; see booleans.hpp for why the bound and what a call beyond it gives.
inline constexpr std::int64_t coord_limit = std::int64_t{1} << 40;

// The shoelace sum of a ring: twice its signed area. Positive means counter-clockwise with y up,
// which is clockwise as seen on the plan (y down). Fewer than two points give 0. A sum beyond the
// 128-bit range (only possible with coordinates near the 64-bit limits) saturates.
__int128 shoelace(const Ring& ring);

// The same points, reversed when the ring's orientation differs from `positive`. A ring whose
// sum is 0 counts as not positive; rings of fewer than two points come back unchanged.
Ring wound(const Ring& ring, bool positive);
// The same in place: reverses the ring when `wound` would.
void wind(Ring& ring, bool positive);

// True when the ring touches itself: some point occurs in it more than once, next to itself or
// anywhere else, or a vertex lies inside another of its edges (the ring passes through that point
// twice, once in the middle of an edge).
bool pinched(const Ring& ring);

// An outer ring with the holes inside it. Shapes built by `simple` and `with_holes` have a
// positive outer ring (or one of sum 0 when it encloses no area) and holes whose sums are not
// positive. Nothing checks that holes lie inside the outer ring or that rings don't cross.
struct Shape {
  Ring outer;
  std::vector<Ring> holes;

  // The ring as an outer ring, wound positive; no holes.
  static Shape simple(const Ring& ring);
  // The outer ring wound positive, each hole (in the given order) wound not positive.
  static Shape with_holes(const Ring& outer, const std::vector<Ring>& holes);
  // The same winding given to this shape's own rings, in place.
  void wind();
  // `wind`, giving `twice_area` from the sums the winding works out anyway (a ring run backwards
  // has the same |S|, saturated alike).
  __int128 wind_and_twice_area();

  // Twice the area in square sixteenths: |S(outer)| minus the sum of |S(hole)|; independent of
  // how the rings run. A shape whose outer ring is empty gives minus the sum of its holes.
  __int128 twice_area() const;

  // The rings in order: the outer ring first, then each hole. The views borrow from the shape.
  std::vector<std::span<const Point>> rings() const;

  // Outer rings compared point by point, then the holes in order.
  friend bool operator==(const Shape&, const Shape&) = default;
};

// Calls f(ring) for the outer ring, then each hole in order: `rings()` without building a list,
// for loops run on every shape of a packing.
template <typename F>
void each_ring(const Shape& shape, F&& f) {
  f(shape.outer);
  for (const Ring& hole : shape.holes) f(hole);
}

// A box given by its least and its greatest corner.
struct Box {
  Point least;
  Point greatest;

  friend constexpr bool operator==(const Box&, const Box&) = default;
};

// The bounding box of every point of every ring (holes included) of the shapes; none when there
// is no point at all.
std::optional<Box> bounds(const std::vector<Shape>& shapes);
// The same of one shape, read where it lies.
std::optional<Box> bounds_of(const Shape& shape);

}  // namespace geom
