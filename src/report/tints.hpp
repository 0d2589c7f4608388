// The three light greys of the seam plan's carpet pieces, so that neighbouring pieces can be told
// apart without colour. Which grey each piece takes is chosen here, deterministically, and each
// piece is cut into hole-free rings the page can fill one at a time. Paper only: the screen's
// canvas paints its pieces its own way.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "geom/shape.hpp"
#include "plan/view.hpp"

namespace layout {
struct Layout;
}

namespace report::seams {

// A piece's tint: 0, 1 or 2; the page maps each to its grey.
using Tint = std::uint8_t;
inline constexpr std::size_t tint_count = 3;

// One fillable ring of a piece with the piece's tint.
struct TintedRing {
  std::vector<plan::View> ring;
  Tint tint = 0;
  friend bool operator==(const TintedRing&, const TintedRing&) = default;
};

// Whether the shapes touch: their closed bounding boxes overlap or meet on both axes and their
// union is exactly one shape. Shapes meeting only at a corner stay two shapes, so they don't.
bool touch(const geom::Shape& a, const geom::Shape& b);

// The tints of one room's pieces: `candidates[i]` in order of preference, `touching[i]` the
// earlier pieces (ascending, each below i) that piece i must differ from. A depth-first search of
// at most 20000 steps looks for a choice where no piece shares a tint with one it touches; when it
// finds none, each piece in order takes its first candidate no touching piece holds, else its
// first candidate.
std::vector<Tint> room_tints(const std::vector<std::array<Tint, tint_count>>& candidates,
                             const std::vector<std::vector<std::size_t>>& touching);

// The rings and tints of every shaped piece of every room the plan shows, rooms in layout order,
// then pieces, then each piece's rings. Each piece's tint rotation starts one further on than the
// previous shaped piece's, across rooms, and a tint already held by a touching piece of an earlier
// room goes to the back of its preferences. Never fails.
std::vector<TintedRing> piece_tints(const layout::Layout& layout);

}  // namespace report::seams
