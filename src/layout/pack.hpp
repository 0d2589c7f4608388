// Packing the pieces of one carpet layout onto the roll: the drops cut off one after another,
// each holding cuts side by side across the roll (rows) or also nested into another cut's
// leftover (nest.hpp). `pack` tries up to four orders and keeps the one that needs the least
// roll; `roll_of` is `pack` remembered, answering with the roll length alone, for the many equal
// candidates that room planning weighs within one search.
//
// Along is the roll's length, across its width; lengths are sixteenths of an inch and every
// position sum saturates. All pure apart from `roll_of`'s memo, which is per thread (no lock, and
// an entry made on one thread is never seen on another) unless a search shares one among its
// threads (`SharedRolls`, memo.hpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

#include "layout/fx.hpp"
#include "layout/nest.hpp"
#include "layout/records.hpp"

namespace layout {

// A cut's size on the roll: `along` it (the length cut off) and `across` it.
struct CutSize {
  Length along{};
  Length across{};
  friend constexpr bool operator==(CutSize, CutSize) = default;
};

// The cut indexes in placing order: the longest first, or with `by_area` the largest area first
// (exact) and then the longest. Equal keys keep index order, which is the piece order.
std::vector<std::size_t> pack_order(const std::vector<CutSize>& sizes, bool by_area);

// `pack_order` into `out`, for one of many questions asked one after another whose sizes differ
// from an earlier one's in a stretch of a room or two: the order is made from the one this thread
// kept for those sizes, the stretch's cuts sorted and merged in. The same order.
void pack_order_kept(const std::vector<CutSize>& sizes, bool by_area,
                     std::vector<std::size_t>& out);

// One row of cuts across the roll: its length (the longest cut plus the gap along), its cuts
// (indexes into the sizes) in the order placed and each one's offset across.
struct Row {
  Length length{};
  std::vector<std::size_t> cuts{};
  std::vector<Length> offsets{};
  friend bool operator==(const Row&, const Row&) = default;
};

// Rows of cuts, first fit in `pack_order`: each cut joins the first row with room across for it
// after the gap, else opens a row. A cut flagged in `apart` (the list may be shorter than the
// sizes, even empty) opens a row of its own that no later cut joins; a cut wider than the usable
// width gets its own row too. Rows in the order they were opened.
std::vector<Row> pack_cuts_apart(const std::vector<CutSize>& sizes, const std::vector<bool>& apart,
                                 const Settings& settings, bool by_area);

// Every [room, piece] key whose piece is at least `least` wide and that `keep` keeps, rooms in
// order and pieces in room order.
std::vector<PieceKey> pack_ids(const std::vector<RoomLay>& rooms, Length least,
                               const std::function<bool(PieceKey)>& keep);

// The nest's cuts for the keys, and the cut lengths of those narrower than the usable width
// (they leave a leftover strip beside them), in key order.
struct Items {
  std::vector<nest::Cut> cuts{};
  std::vector<Length> narrow{};
};
// A cut's outline is its piece's outline on the roll after the pattern allowance (none for a
// piece without a shape or of a stair flight); it is apart when `share` is off and its room is a
// stair flight.
Items pack_items(const std::vector<RoomLay>& rooms, const Settings& settings,
                 const std::vector<PieceKey>& keys, bool share);

// `pack_items` of every piece at least `least` wide, room `room`'s only where `keep` keeps its
// piece index, as addresses of cuts this thread keeps: each room's cuts are made once and kept
// while its words stay the same, for the fills, which ask this of nearly the same rooms for every
// fill drafted. The same cuts and narrow lengths, in the same order; the addresses hold until the
// thread's next call.
struct ItemsKept {
  std::vector<const nest::Cut*> cuts{};
  std::vector<Length> narrow{};
};
const ItemsKept& pack_items_kept(const std::vector<RoomLay>& rooms, const Settings& settings,
                                 Length least, bool share, std::size_t room,
                                 const std::function<bool(std::size_t)>& keep);

// The drops of the rooms' pieces, in roll order. Pieces narrower than `min_piece` are left out.
// Rows, and with `nest` also the nested packing, are tried by length and by area; with `share`,
// the `flight_share` setting and a stair flight present, also with stair cuts sharing drops. The
// packing needing the least roll wins; ties keep rows over nesting and the earlier try. A drop's
// length rounds up to the cut step on plain carpet, never on patterned.
std::vector<Group> pack(const std::vector<RoomLay>& rooms, const Settings& settings, bool nest,
                        bool share);
inline std::vector<Group> pack(const std::vector<RoomLay>& rooms, const Settings& settings,
                               Packing packing) {
  return pack(rooms, settings, packing.nest, packing.share);
}

// The roll length `pack` gives (the saturating sum of its drops), remembered in this thread's
// ROLLS, or in the shared memo while one is in use. The key holds every setting the packing reads
// besides the rooms' pieces, so an answer never comes from other settings, even between two
// emptyings of the memo.
Length roll_of(const std::vector<RoomLay>& rooms, const Settings& settings, bool nest, bool share);

// `roll_of` of the rooms where they lie, the list of them not made.
Length roll_of(std::span<const RoomLay* const> rooms, const Settings& settings, bool nest,
               bool share);

// `roll_of` of the rooms with room `at` (one of theirs) replaced by `instead`, the others read in
// place rather than copied: the same answer as copying the list and replacing it.
Length roll_with(const std::vector<RoomLay>& rooms, std::size_t at, const RoomLay& instead,
                 const Settings& settings, bool nest, bool share);

// A list of rooms that its holder leaves as it is while this lives, but for the rooms it says it
// changed, for the many questions asked about it with one room stood in for: a thread checks
// each room read from it against the words it met there last only once until the room is said
// to have changed, rather than at every question. Each room's stamp is told apart from every
// other ever handed out, so a list changed between two of these is checked again. The list keeps
// its size while held.
class RoomsHeld {
public:
  explicit RoomsHeld(const std::vector<RoomLay>& rooms);
  RoomsHeld(const RoomsHeld&) = delete;
  RoomsHeld& operator=(const RoomsHeld&) = delete;
  const std::vector<RoomLay>& rooms() const { return rooms_; }
  std::size_t size() const { return stamps_.size(); }
  std::uint64_t stamp(std::size_t room) const { return stamps_[room]; }
  // Room `room` was changed where it lies: read again. Not while questions are being asked.
  void changed(std::size_t room);

private:
  const std::vector<RoomLay>& rooms_;
  std::vector<std::uint64_t> stamps_;
};

// `roll_with` of the held list: the same answer.
Length roll_with(const RoomsHeld& rooms, std::size_t at, const RoomLay& instead,
                 const Settings& settings, bool nest, bool share);

// The roll-length memo: the packing question as words to the roll length. The words are the
// settings read and then, for each room in order, the number the memo gave its pieces' words.
using RollMemo = std::unordered_map<std::vector<std::int64_t>, Length, fx::Wide>;
extern thread_local RollMemo ROLLS;

}  // namespace layout
