/*
 * Turns a cut number counted across all the rolls into the outlines to light for it. The number is
 * first resolved to one roll and a cut within it, then that roll's pieces are matched to their
 * laid rooms and each shape is split into rings.
 */
#include "grimsell/views/cut_pieces.hpp"

#include "geom/cuts.hpp"
#include "layout/records.hpp"

namespace grimsell::strip {

// The pointers go into `roll.pieces`, so they hold only while that roll lives unchanged.
std::vector<const OnRoll*> pieces_of_cut(const RollShown& roll, std::size_t c) {
  std::vector<const OnRoll*> out;
  for (const OnRoll& on : roll.pieces)
    if (on.cut == c) out.push_back(&on);
  return out;
}

std::vector<LitPiece> cut_pieces(const layout::Layout& merged, std::span<const RollShown> rolls,
                                 std::size_t cut, std::optional<std::array<std::size_t, 3>> piece) {
  std::size_t c = cut;
  const RollShown* roll = nullptr;
  for (const RollShown& r : rolls) {
    // With rolls of 3 and 2 cuts, cut 4 passes the first as 4 - 3 = 1 and lands on the second
    // roll's cut 1; cut 5 finds none.
    if (c < r.strip.cuts.size()) {
      roll = &r;
      break;
    }
    c -= r.strip.cuts.size();
  }
  if (roll == nullptr) return {};
  // A `piece` whose first entry isn't this roll's `first_room` is ignored, and the whole cut is
  // lit.
  const bool one = piece && (*piece)[0] == roll->first_room;
  std::vector<LitPiece> out;
  for (const OnRoll* on : pieces_of_cut(*roll, c)) {
    if (one && (on->room != (*piece)[1] || on->index != (*piece)[2])) continue;
    const std::size_t at = roll->first_room + on->room;
    if (at >= merged.rooms.size()) continue;
    const layout::RoomLay& room = merged.rooms[at];
    if (room.flight || !room.at || on->index >= room.pieces.size()) continue;
    const std::optional<geom::Shape>& shape = room.pieces[on->index].shape;
    if (!shape) continue;
    const auto rings = geom::fill_pieces(*shape);
    if (!rings) continue;  // too far out to cut: nothing of it is lit
    for (const geom::Ring& ring : *rings) {
      LitPiece lit{.room = *room.at, .ring = {}};
      lit.ring.reserve(ring.size());
      for (const geom::Point& p : ring) lit.ring.push_back({p.x, p.y});
      out.push_back(std::move(lit));
    }
  }
  return out;
}

}  // namespace grimsell::strip
