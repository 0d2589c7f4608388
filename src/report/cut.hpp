// The cut list of one carpet roll: its drops in the layout's order and, in each drop, the pieces
// cut side by side with their place, size and outline on the roll, their room and whether they
// nest in another piece's leftover. The cut plan pages, the job summary, the legend words and the
// screens read it; it also answers the cut plan's geometric questions: which piece hosts a
// nested one, the order in which a drop is cut, where a long roll is split into windows and the
// hatch that marks waste. Built afresh from a `layout::Layout` on every call, never failing:
// entries the layout can't resolve are left out, short offset and flag lists read as 0 and false,
// and positions saturate. Lengths are sixteenths of an inch on the roll: x across from its edge,
// y along from its head.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geom/shape.hpp"
#include "units/length.hpp"

namespace layout {
struct Layout;
}

namespace report::cut {

using units::Length;

// One piece in a drop.
struct Slot {
  std::string piece;  // the piece's label, "3.2"
  std::string room;   // the room's words: its name, or the stair words of a flight
  // The outline placed on the roll; none for a piece without one and for a stair flight's.
  std::optional<geom::Shape> outline;
  Length across;        // offset across the roll
  Length along;         // position along the roll: the drop's start plus the slot's own offset
  Length width;         // across the roll
  Length length;        // along the roll
  Length cut;           // cut off the roll: its length with allowance and rounding in
  Length trim;          // the head trim cut off before the piece begins; 0 for none
  bool nested = false;  // a fill cut nested in the leftover of another slot of the drop
  std::optional<std::string> steps;  // a stair piece's steps, "1 step", also in its room words

  // "{width} x {cut}", each in whole inches, sheet form: "12'0 x 9'6"; the size the seam plan
  // gives the same piece, so the installer cuts what the seam plan asks for.
  std::string cut_text() const;
  // Where its cut ends along the roll: `along` + `cut`. The cut, not the floor piece, is what
  // takes the roll: its head trim and its allowance past the floor are in it.
  Length cut_end() const;

  friend bool operator==(const Slot&, const Slot&) = default;
};

// One drop: a cut across the roll and the pieces taken from it.
struct CutGroup {
  std::vector<Slot> slots;  // in the layout's slot order; unresolvable entries left out
  // The stretches across the roll between neighbouring host (not nested) slots.
  std::vector<std::pair<Length, Length>> gaps;
  std::size_t number = 0;  // the layout's group index + 1, whatever slots were left out
  Length start;
  Length length;
  // How far its slots' cuts reach along the roll from its start (the greatest cut, unless a
  // slot sits further down); 0 without slots. What lies beyond it is the gap and the waste.
  Length longest;

  // The slot that hosts the nested slot `slot`: the first host slot that contains it, else the
  // host slot with the most overlap along the roll (the later one on a tie). Null for a slot
  // that isn't nested, an index past the slots, or a drop without host slots.
  const Slot* host(std::size_t slot) const;
  // The slots in cutting order: each host slot followed by the nested slots it hosts, then the
  // nested slots without a host; every slot once. The pointers borrow from `slots`.
  std::vector<const Slot*> in_order() const;

  friend bool operator==(const CutGroup&, const CutGroup&) = default;
};

// The cut list of one roll.
struct CutList {
  std::string sy;  // the roll's square yards, "13.44 SY"
  std::vector<CutGroup> groups;
  Length width;       // the roll width
  Length usable;      // the roll width less the edge trim, never under an inch
  Length length;      // the roll length the layout uses
  Length along_gap;   // gap between cuts along the roll; 0 when off or the carpet repeats along
  Length across_gap;  // gap between pieces side by side; 0 when off
  Length repeat;      // the pattern's length repeat; 0 for plain carpet
  bool gap = false;   // the layout's gap choice
  bool half_drop = false;

  // Every (drop, slot) of the roll: drops in order, each drop's slots in cutting order. The
  // pointers borrow from the list.
  std::vector<std::pair<const CutGroup*, const Slot*>> slots_in_order() const;
  // "Trim 0'1 off the head of 3.2" for each slot, in the order above, whose head trim is more
  // than 7 sixteenths (so it prints as at least an inch).
  std::vector<std::string> trims() const;
  // The gap left along the roll after a drop's cuts, (from, to): `along_gap` long from where its
  // cuts end, cut short by the drop's end. None when no gap is left along the roll or the drop
  // has no room past its cuts; whatever else lies past the cuts is waste.
  std::optional<std::pair<Length, Length>> gap_after(const CutGroup& drop) const;
  // Whether the cut plan draws some gap on the roll: one along the roll after a drop's cuts, or
  // one between pieces side by side. The legend shows the gap swatch only for a gap drawn.
  bool gap_along_drawn() const;
  bool gap_across_drawn() const;

  friend bool operator==(const CutList&, const CutList&) = default;
};

// The cut list of a layout. Never fails.
CutList cut_list(const layout::Layout& layout);

// The stretches (start, end) along the roll into which a long roll is split for drawing, each at
// most `window` long (taken as at least a foot), ending at a drop's start where one falls in
// reach, else at a whole foot: together they cover 0 to the roll length without gap or overlap.
// None for a roll length of 0 or less. One per stretch, as long as the roll asks: no cap.
std::vector<std::pair<Length, Length>> windows(const CutList& list, Length window);
// Where the window that starts at `from` ends, as `windows` ends it: the roll's length when the
// rest of the roll is in reach.
Length window_end(const CutList& list, Length from, Length window);

// One hatch line: its first end (x0, y0) and its second (x1, y1).
struct HatchLine {
  Length x0;
  Length y0;
  Length x1;
  Length y1;
  friend bool operator==(const HatchLine&, const HatchLine&) = default;
};

// The hatch lines over the rectangle xs x ys: with `rising` clear the lines x - y = k, with it
// set x + y = k, for every multiple k of `spacing` (counted from 0, so neighbouring rectangles'
// hatch lines up) strictly inside the rectangle's range, each clipped to the rectangle. None for
// an empty rectangle or a spacing of 0 or less.
std::vector<HatchLine> hatch(std::pair<Length, Length> xs, std::pair<Length, Length> ys,
                             Length spacing, bool rising);

}  // namespace report::cut
