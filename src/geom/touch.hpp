// Where a ring touches itself: a vertex met twice, or a vertex lying inside another of its edges.
// The booleans cut their result rings at such points so that no ring they give touches itself,
// and `pinched` reports them. Both must stay near-linear on rings of tens of thousands of
// vertices, so each edge looks up the vertices near it in a tree of boxes rather than testing
// every vertex. Internal to geom.
#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "geom/shape.hpp"

namespace geom::touch {

// True when v lies on the segment from p to q and is neither end. Exact for any 64-bit points.
bool strictly_inside(Point p, Point q, Point v);

// Every (edge, vertex) pair of the ring where the vertex lies strictly inside the edge; edge i
// runs from ring[i] to the next point. Any order.
std::vector<std::pair<std::size_t, std::size_t>> on_edges(std::span<const Point> ring);

// The ring cut at every point where it touches itself: each vertex lying inside another edge is
// first made a vertex of that edge too, then the ring is cut into loops at every point it meets
// again, each loop closed at that point. Loops keep the ring's direction and may be degenerate
// (fewer than three points, collinear vertices). A ring that doesn't touch itself comes back
// alone and unchanged.
std::vector<Ring> loops(const Ring& ring);

}  // namespace geom::touch
