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

// The lengths of a packing's drops summed two ways: as packed, each with the gap along (what
// `pack` compares between its tries), and as cut from the roll, each rounded up to the cut step
// on plain carpet (what `roll_of` answers). Both saturate.
struct Sums {
  Length packed{};
  Length cut{};
  friend constexpr bool operator==(Sums, Sums) = default;
};

// The drop a packed length makes on the roll: rounded up to the cut step on plain carpet.
Length drop_of(Length packed, const Settings& settings);

// The rows of `pack_cuts_apart`, summed.
Sums rows(const std::vector<CutSize>& sizes, const std::vector<bool>& apart,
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
  bool outline = false;
  bool square = false;  // no outline, or one that is a rectangle the cut's whole width
  bool sound = false;
};
Fact fact_of(const nest::Cut& cut);

// Which cuts stand alone in every packing of exactly these cuts (both rows and nests): each fills
// the usable width, nothing can nest beside its outline, and it can't nest into any other drop.
// All false unless every cut is sound and their lengths sum far from saturating.
std::vector<bool> lone(std::span<const Fact> facts, const Settings& settings);

// A roll no packing of the cuts can beat, rows or nested, whatever the try: the lone cuts' own
// drops, the drop of the longest cut, and, when that one has no outline, a drop for the cuts too
// wide to lie beside it. With the gap along on each drop; unrounded.
Length least_roll(std::span<const Fact> facts, const std::vector<bool>& alone,
                  const Settings& settings);

// The drops of `nest::pack_nest`, summed; lone cuts are not placed. `facts` are the cuts' own.
Sums nested(std::span<const nest::Cut* const> cuts, std::span<const Fact> facts,
            const Settings& settings, bool by_area);

}  // namespace layout::packing
