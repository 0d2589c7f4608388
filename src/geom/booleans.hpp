// Union, intersection and difference of integer polygons with holes, exact on the grid of
// sixteenths. All three go through `run`, which hands the rings to the polygon clipper and turns
// what comes back into shapes: collinear vertices and spikes removed, outer rings positive, holes
// negative, shapes ordered by their least vertex. Pure functions: any thread may call them.
//
// Membership is by the positive fill rule: a point is in the subject (or the clip) when the rings
// of that list wind around it a positive number of times; a positive ring adds one, a negative
// ring takes one away. So a list of shapes stands for the set-union of its shapes.
//
// No ring of a result touches itself: none meets a point twice and none has a vertex inside
// another of its edges (`pinched` is false for every ring). Where the region's boundary passes
// through one point twice, the ring is cut there:
// - regions that meet only at a point come out as separate shapes, so rooms touching at one
//   corner never unite into one floor;
// - a hole that meets its outer ring (or another hole) at one point stays a hole of that shape,
//   its own ring, sharing the point; the shape's area is unchanged;
// - a piece inside a hole that meets the hole's ring at one point is a shape of its own.
// Rings of different shapes, or of one shape, may still share such points.
//
// Precision: off-grid crossings are rounded to a grid point less than one unit away. The clipper
// works them out in double: on random polygons they came out as close at 2^51 as at 2^30, but
// from about 2^53 on they move by tens of units, and a crossing can land outside both inputs. So
// the booleans take coordinates within +-coord_limit (2^40, shape.hpp) only, and a call with any
// point beyond it answers TooBig rather than an empty list that would read as "nothing there": a
// caller that can meet it (plan points from crafted lengths) reports the figure as too big to
// work out. The clipper also rounds every edge to the grid as it sweeps, so two edges less than a
// unit apart may be taken as meeting: a sliver thinner than a unit can come out shortened or not
// at all, and a contour it folds into nothing (sum 0) is left out.
#pragma once

#include <cstdint>
#include <expected>
#include <vector>

#include "geom/shape.hpp"

namespace geom {

enum class Op { Intersect, Union, Difference };

// Why a boolean gives no region.
enum class BooleanFail : std::uint8_t {
  TooBig = 0,  // a point of the input lies beyond +-coord_limit
};

// The region as shapes (an empty list when there is no region), or why there is none.
using Region = std::expected<std::vector<Shape>, BooleanFail>;

// The region of `op` applied to the subject list and the clip list. Fails only with TooBig; empty
// lists give an empty region.
Region run(const std::vector<Shape>& subject, const std::vector<Shape>& clip, Op op);

// The region covered by any of the shapes. (`union` itself is a keyword.)
Region union_(const std::vector<Shape>& shapes);

// The region in both lists.
Region intersection(const std::vector<Shape>& subject, const std::vector<Shape>& clip);

// The subject's region less the clip's.
Region difference(const std::vector<Shape>& subject, const std::vector<Shape>& clip);

}  // namespace geom
