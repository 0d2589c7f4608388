// Three cuts of shapes made with the booleans: fill pieces (hole-free rings for painters that
// fill one simple polygon at a time), the half-plane rectangle on one side of a line, and the
// split of shapes along a chord (the plan editor's split command). Pure functions.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <vector>

#include "geom/booleans.hpp"
#include "geom/shape.hpp"

namespace geom {

// Hole-free rings whose areas add up to the shape's. A shape without holes gives a copy of its
// outer ring, points as stored; otherwise the shape is cut into vertical strips at every x of a
// hole point, strips from left to right, each strip's pieces in the booleans' order. A shape with
// holes and a point beyond +-coord_limit can't be cut: TooBig, as from the booleans.
std::expected<std::vector<Ring>, BooleanFail> fill_pieces(const Shape& shape);

// The rectangle covering every point of the box [low, high] on the positive side of the line
// from a to b (the left of the direction a->b when y points up); none when a == b or when it
// can't be built in signed 64-bit coordinates.
std::optional<Shape> half_plane(Point a, Point b, Point low, Point high);

// Why `split_chord` gives no sides. The numbers are fixed: the plan editor maps them onto its
// refusals.
enum class SplitFail : std::uint8_t {
  NoLine = 0,       // the points are equal, or the line can't be worked with at this size
  NoCut = 1,        // no shape, or the line cuts no stretch of them within the chord
  CrossesHole = 2,  // the chord touches or crosses an edge of a hole
  NotAcross = 3,    // several cuts within the chord, or the cut runs on past an end of it
  NotApart = 4,     // the pieces don't fall into two sides
};

// What lies on each side of the chord: the positive side (s > 0, see split_chord) first.
struct Sides {
  std::vector<Shape> positive;
  std::vector<Shape> negative;

  friend bool operator==(const Sides&, const Sides&) = default;
};

// Splits the shapes along the chord from a to b. The positive side is where
// d.x*(p.y - a.y) - d.y*(p.x - a.x) > 0 with d = b - a. Points within one unit of the line count
// as on it. Points beyond the booleans' range (+-coord_limit), or a half-plane that reaches
// beyond it, give NoLine.
std::expected<Sides, SplitFail> split_chord(const std::vector<Shape>& shapes, Point a, Point b);

}  // namespace geom
