// Union, intersection and difference of integer polygons with holes, exact on the grid of
// sixteenths. All three go through `run`, which hands the rings to the polygon clipper and turns
// what comes back into shapes: collinear vertices and spikes removed, outer rings positive, holes
// negative, shapes ordered by their least vertex. Pure functions: any thread may call them.
//
// Membership is by the positive fill rule: a point is in the subject (or the clip) when the rings
// of that list wind around it a positive number of times; a positive ring adds one, a negative
// ring takes one away. So a list of shapes stands for the set-union of its shapes.
//
// Regions that meet only at a corner come out as separate shapes (the clipper's strictly simple
// output), so rooms touching at one corner never unite into one floor.
//
// Precision: off-grid crossings are rounded to a grid point less than one unit away while
// coordinates stay below about 2^40 sixteenths. The clipper rounds every edge to the grid as it
// sweeps, so two edges less than a unit apart may be taken as meeting: a sliver thinner than a
// unit can come out shortened or not at all, and a contour it folds into nothing (sum 0) is left
// out. Coordinates beyond +-coord_limit (shape.hpp) are more than the clipper takes: a call with
// such a point anywhere in its input gives an empty list.
#pragma once

#include <vector>

#include "geom/shape.hpp"

namespace geom {

enum class Op { Intersect, Union, Difference };

// The region of `op` applied to the subject list and the clip list. Never fails; empty lists
// give an empty result.
std::vector<Shape> run(const std::vector<Shape>& subject, const std::vector<Shape>& clip, Op op);

// The region covered by any of the shapes. (`union` itself is a keyword.)
std::vector<Shape> union_(const std::vector<Shape>& shapes);

// The region in both lists.
std::vector<Shape> intersection(const std::vector<Shape>& subject, const std::vector<Shape>& clip);

// The subject's region less the clip's.
std::vector<Shape> difference(const std::vector<Shape>& subject, const std::vector<Shape>& clip);

}  // namespace geom
