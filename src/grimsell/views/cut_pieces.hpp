// The carpet pieces of the cut under the pointer, as the plan lights them: each piece's floor
// outline cut into rings without holes, so that the canvas can fill them one by one. No toolkit
// here.
#pragma once

#include "grimsell/views/strip_model.hpp"
#include "plan/view.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace layout {
struct Layout;
}

namespace grimsell::strip {

// One lit ring of a piece and the plan room (group, room) the piece lies in.
struct LitPiece {
  std::pair<std::size_t, std::size_t> room;
  std::vector<plan::View> ring;
  friend bool operator==(const LitPiece&, const LitPiece&) = default;
};

// The pieces of the roll's cut `c` (its place among the roll's cuts), in the roll's order.
std::vector<const OnRoll*> pieces_of_cut(const RollShown& roll, std::size_t c);

// The lit pieces of cut `cut`, numbered across the job as the rolls are walked; with the strip's
// hovered piece (first room of its roll, room in that roll, piece) on the same roll, that piece
// alone. The outlines come from `merged`, the job's merged layout. Stair flights and rooms that
// aren't on the plan give none.
std::vector<LitPiece> cut_pieces(const layout::Layout& merged, std::span<const RollShown> rolls,
                                 std::size_t cut, std::optional<std::array<std::size_t, 3>> piece);

}  // namespace grimsell::strip
