// The roll a packing needs, worked out without building its drops: the rows of cuts and the
// nesting of `pack` reduced to the lengths of their drops, for the many packings that room
// planning weighs and keeps none of (`roll_of`, the splits of a flight). `pack` builds the drops
// of the one packing it keeps with the full steps (pack.hpp, nest.hpp); these give the same
// lengths.
//
// Two savings, neither of which changes a length:
// - A cut that can only ever stand alone in its drop (it fills the roll's width, leaves no spot
//   any other cut could nest into, and nests nowhere itself) is not placed at all: its drop is
//   its own length, wherever it would fall among the others. A long room laid across gives a
//   drop like that for every roll width of its length.
// - A lower bound on any packing's roll, from those lone cuts, the longest cut and the cuts that
//   can't lie beside it, lets a caller that only wants a roll shorter than one it has skip the
//   packing outright.
//
// Lengths are sixteenths of an inch. The shortcuts are taken only while no sum of the lengths can
// saturate; past that every cut is placed as `pack` places it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "layout/nest.hpp"
#include "layout/pack.hpp"
#include "layout/records.hpp"

namespace layout::packing {

// Lengths up to this add up, a few thousand at a time, far from saturating.
inline constexpr std::int64_t reach = std::int64_t{1} << 48;

// The lengths of a packing's drops summed two ways: as packed, each with the gap along (what
// `pack` compares between its tries), and as cut from the roll, each rounded up to the cut step
// on plain carpet (what `roll_of` answers). Both saturate.
struct Sums {
  Length packed{};
  Length cut{};
  friend constexpr bool operator==(Sums, Sums) = default;
};

// One of `pack`'s tries: whether stair cuts share drops with the rest, and whether cuts are placed
// by area rather than by length.
struct Try {
  bool share = false;
  bool by_area = false;
};

// The tries `pack` makes, in order: by length and by area; with stair cuts sharing drops too
// when `share` is asked, the `flight_share` setting allows it and a stair flight is there.
std::vector<Try> tries_of(const std::vector<RoomLay>& rooms, const Settings& settings, bool share);

// The drop a packed length makes on the roll: rounded up to the cut step on plain carpet.
Length drop_of(Length packed, const Settings& settings);

// The rows of `pack_cuts_apart`, summed.
Sums rows(const std::vector<CutSize>& sizes, const std::vector<bool>& apart,
          const Settings& settings, bool by_area);

// `rows` for one question of many asked one after another, each differing from an earlier one
// in a few cuts: the rows as they stood before the first cut placed otherwise are taken from a
// filling of rows this thread kept, and only the cuts from there on are placed. The same sums.
Sums rows_kept(const std::vector<CutSize>& sizes, const std::vector<bool>& apart,
               const Settings& settings, bool by_area);

// What the lone-cut reasoning reads of one cut. `sound` is false for a cut it can say nothing
// about (no width or length, an outline without area or outside its rectangle, or a length past
// the range it works in).
struct Fact {
  Length length{};
  Length width{};
  Length extent{};  // across, of the outline when it has one
  Length head{};    // along, the roll its outline leaves free before it
  Length tail{};    // and after it
  // Along, the longest stretches where the outline leaves part of the cut's width free: before
  // the first stretch it fills the whole width or after the last (all of it when it fills none),
  // and between two such.
  Length spare_ends{};
  Length spare_gap{};
  bool outline = false;
  bool sound = false;
};
Fact fact_of(const nest::Cut& cut);

// Which cuts stand alone in every packing of exactly these cuts (both rows and nests): each fills
// the usable width, nothing can nest beside its outline, and it can't nest into any other drop.
// All false unless every cut is sound and their lengths sum far from saturating.
std::vector<bool> lone(std::span<const Fact> facts, const Settings& settings);

// A roll no packing of the cuts can beat, rows or nested, whatever the try: the lone cuts' own
// drops, the drop of the longest of the others, and, when that one has no outline, a drop for the
// cuts too wide to lie beside it. With the gap along on each drop; unrounded.
Length least_roll(std::span<const Fact> facts, const std::vector<bool>& alone,
                  const Settings& settings);

// A sharper bound on `nested`'s roll as packed: the cuts up to the last of those marked 1 in
// `early`, in placing order, are placed exactly; each later cut that can get into none of their
// drops, beside or nested, however those fill, needs a drop of its own. For weighing many
// packings that differ only in a few cuts placed early, such as a long flight's pieces.
Length least_nested(std::span<const nest::Cut* const> cuts, std::span<const Fact> facts,
                    std::span<const unsigned char> early, const Settings& settings, bool by_area);

// The drops of `nest::pack_nest`, summed; lone cuts are not placed. `facts` are the cuts' own.
// `passing` as for `nest::bins`.
Sums nested(std::span<const nest::Cut* const> cuts, std::span<const Fact> facts,
            const Settings& settings, bool by_area, std::span<const unsigned char> passing = {});

// `nested` for one question of many asked one after another, each differing from an earlier
// one in a few cuts: the drops come from `nest::bins_kept`, whose promise the caller keeps for
// `table`. `alone` is `lone(facts, settings)`, which a question's tries share: their facts are
// the same, only the cuts' apart flags differ. The same sums.
Sums nested_kept(std::span<const nest::Cut* const> cuts, std::span<const Fact> facts,
                 const std::vector<bool>& alone, const Settings& settings, bool by_area,
                 std::uint64_t table);

}  // namespace layout::packing
