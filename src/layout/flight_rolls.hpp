// The roll a whole layout needs with one stair flight cut at each split list room planning
// weighs (seams.hpp's `draft_splits`), without packing the whole layout once per list. A flight
// of n steps offers about n²/2 lists, some 2,400 cutting different lengths at 99 steps, and the
// layout search weighs them again for every layout it finishes: packing the layout for each
// took seconds, a minute with held rooms.
//
// A flight's pieces are plain rectangles of one width, so the packing reads of a list only the
// lengths its pieces cut. What the rest of the layout needs is worked out once; per list:
// - a list whose layout can't beat the best roll so far is passed over on a lower bound alone
//   (packing.hpp's `least_roll`);
// - each try's nest is packed only when a sharper bound, with the pieces placed at the start of
//   a drop where they come first, could beat that try's rows and the best roll;
// - where stair cuts stand apart, a piece longer than any drop it could nest into only adds its
//   own drop, so only the shorter pieces are placed among the rest, and each set of those is
//   packed once;
// - cuts that stand alone in their drops are not placed, and spot questions about drops holding
//   a piece are not remembered, as they don't come again (packing.hpp, nest.hpp).
// The roll given is `roll_of`'s for the layout with those pieces, exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "layout/nest.hpp"
#include "layout/pack.hpp"
#include "layout/packing.hpp"
#include "layout/records.hpp"

namespace layout {

// Made for one flight of one layout, and asked about many of its split lists.
class FlightRolls {
public:
  // For the layout `rooms` with the flight at `flight` cut into pieces `width` wide; the pieces
  // the flight has now are not read. `nest` and `share` as for `roll_of`.
  FlightRolls(const std::vector<RoomLay>& rooms, std::size_t flight, Length width,
              const Settings& settings, bool nest, bool share);

  // Whether the shortcuts hold for this layout: every length lies far from where sums saturate.
  // When not, the caller packs the layout itself.
  bool ready() const { return ready_; }

  // `roll_of` of the layout with the flight's pieces cutting `cuts` (piece order), when it is
  // less than `bound`; none when it is not.
  std::optional<Length> below(std::span<const Length> cuts, Length bound);

private:
  struct Other {
    CutSize size;
    bool stairs = false;
    nest::Cut cut;
    packing::Fact fact;
    bool whole = false;         // fills the roll's width and nests nowhere
    bool beside_whole = false;  // may nest beside another that does
  };

  std::optional<packing::Sums> tried(const packing::Try& t, std::span<const Length> cuts,
                                     Length bound, Length least);
  packing::Sums nest_with(const packing::Try& t, std::span<const Length> cuts);
  // Fills `list_`, `list_facts_` and `early_` with the others and the flight's pieces cutting
  // `cuts`, as the try places them.
  void list_for(const packing::Try& t, std::span<const Length> cuts);
  // A bound like `packing::least_nested`'s, worked out directly when the cuts the try places up
  // to the flight's last piece, but those filling the width, are plain rectangles (stair pieces)
  // lying side by side at the start of one drop; none when they aren't.
  std::optional<Length> columns_bound(const packing::Try& t, std::span<const Length> cuts,
                                      Length least);

  Settings settings_;
  bool nest_ = false;
  bool ready_ = false;
  bool packed_ = false;  // the flight's pieces are wide enough to be packed
  bool sound_ = false;   // every other's outline has an area within its rectangle
  Length width_;
  Length gap_along_;
  std::vector<packing::Try> tries_;
  std::vector<Other> others_;         // every packed piece but the flight's, in piece order
  std::size_t at_ = 0;                // where the flight's pieces come among them
  Length longest_apart_;              // the longest cut that is never apart where stair cuts are
  std::vector<bool> alone_;           // the others standing alone whatever the flight's pieces
  std::vector<packing::Fact> facts_;  // the others' facts, then the flight's pieces'
  std::vector<packing::Sums> apart_rows_;  // per try, the others' rows where stairs stand apart
  // Per try, the others that don't fill the width, in placing order.
  std::vector<std::vector<std::size_t>> first_order_;
  std::int64_t whole_spare_ = -1;  // the longest cut that may nest beside one filling the width
  // Per try, the nests of the others with the flight's shorter pieces, by those pieces' lengths.
  std::map<std::vector<std::int64_t>, packing::Sums> apart_nests_;
  // Scratch for one packing, kept to spare allocations.
  std::vector<nest::Cut> flight_cuts_;
  std::vector<const nest::Cut*> list_;
  std::vector<packing::Fact> list_facts_;
  std::vector<unsigned char> early_;  // 1 for the flight's pieces among `list_`
  // One cut in `columns_bound`'s placing order: its key, its place in piece order (the flight's
  // pieces at `at_`), its width and length, whether it is a plain rectangle and a flight piece.
  struct Column {
    std::pair<__int128, __int128> key;
    std::size_t index;
    __int128 width, height;
    bool plain, flight;
  };
  std::vector<Column> columns_;
  nest::Blocked blocked_;
  std::vector<std::size_t> homeless_;
  std::vector<CutSize> sizes_;
  std::vector<bool> apart_;
};

}  // namespace layout
