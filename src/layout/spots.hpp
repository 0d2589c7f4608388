// The drop being filled and the leftover spot finder of the nesting. A drop (`Bin`) records the
// shapes its cuts take; `Bin::clear` tells whether a rectangle keeps clear of them, and
// `spot_known` finds the first place in the drop's leftovers where a cut's rectangle, grown by
// the gaps, fits. The search is a sweep over candidate spots (nest.hpp's packing asks it once per
// cut and drop), and every answer is remembered per thread under a key that holds every input the
// answer reads, so a question asked again, by any packing of any layout, costs one lookup.
//
// Coordinates are those of a drop: x across the roll from the near edge of the usable width, y
// along the roll from the drop's start, in sixteenths of an inch. Cuts are never turned. On plain
// carpet every nested spot lies on whole inches; on patterned carpet a nested cut starts a whole
// number of repeats into its drop, so its pattern matches. Tests of points against sloped edges
// are exact (128-bit cross products, no rounding) while coordinates stay within +-2^61, far
// beyond any roll; sums of coordinates saturate at the 64-bit limits.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "geom/shape.hpp"
#include "layout/fx.hpp"
#include "units/length.hpp"

namespace layout::nest {

// A place in a drop: x across the roll, y along it.
struct Spot {
  units::Length x{};
  units::Length y{};
  friend constexpr bool operator==(Spot, Spot) = default;
};

// One cut to place. Its rectangle spans 0 to `width` across and 0 to `length` along; `outline`,
// in that frame, is the piece's own outline when it has one (none for stair pieces and probes).
struct Cut {
  std::optional<geom::Shape> outline{};
  units::Length length{};
  units::Length width{};
  bool apart = false;  // shares its drop with nothing laid beside it
  friend bool operator==(const Cut&, const Cut&) = default;
};

// One shape a drop holds, in drop coordinates, with its bounding box (the cut's spot twice when
// the shape has no point).
struct Taken {
  geom::Shape shape{};
  Spot least{};
  Spot greatest{};
  friend bool operator==(const Taken&, const Taken&) = default;
};

// A refused size: the spot finder found no place for a cut this wide and this long.
struct Size {
  units::Length width{};
  units::Length length{};
  friend constexpr bool operator==(Size, Size) = default;
};

// One drop being filled. `cuts`, `spots`, `nested` and `taken` hold one entry per placed cut;
// `length` and `used` change only when a cut is laid beside the others, never when one nests.
struct Bin {
  __int128 twice_area = 0;          // the taken shapes' twice areas, summed
  std::vector<std::size_t> cuts{};  // indexes into the caller's cut list, in placing order
  std::vector<Spot> spots{};        // each cut's spot
  std::vector<bool> nested{};       // placed by the spot finder
  std::vector<Taken> taken{};       // what each cut takes
  std::vector<Size> refused{};      // sizes that found no spot since the drop last changed
  std::vector<std::int64_t> key{};  // the taken shapes as words, for the spot memo's key
  std::uint64_t key_state = 0;      // `key`'s words folded as the spot memo's hash folds them
  units::Length length{};           // along the roll
  units::Length used{};             // across: the furthest edge of the cuts laid side by side
  bool apart = false;               // the first cut's flag: nothing else goes beside it

  // Records the cut at the spot. A nested cut, or one without an outline, takes its whole
  // rectangle; a cut laid beside the others takes only its outline and leaves the rest of its
  // rectangle to later nesting.
  void put(std::size_t index, const Cut& cut, Spot spot, bool nested_here);

  // What `put` changes of the drop besides appending to its lists and emptying its refused
  // sizes, read just before it: `take_back` needs it.
  struct Was {
    __int128 twice_area = 0;
    std::size_t key = 0;  // words
    std::uint64_t key_state = 0;
    units::Length length{};
    units::Length used{};
  };
  Was was() const { return {twice_area, key.size(), key_state, length, used}; }

  // Takes the last cut put back out: the drop is again as it was before that `put`, given what
  // `was` read then and the refused sizes it had. Its shape's rings are kept as `reset` keeps them.
  void take_back(const Was& before, std::span<const Size> refused_before);

  // Empties the drop to be filled again on this thread, keeping the storage of its lists; its
  // shapes' rings are kept for this thread's next `put`s.
  void reset();

  // Whether the open rectangle from `low` to `high` keeps clear of every taken shape: no edge
  // passes through its inside and its centre is outside every shape. Touching its sides or
  // corners is clear; an empty rectangle is clear.
  bool clear(Spot low, Spot high) const;

  friend bool operator==(const Bin&, const Bin&) = default;
};

// The gaps left around a nested cut: `across` on both sides, `along` at both ends.
struct Gaps {
  units::Length across{};
  units::Length along{};
  friend constexpr bool operator==(Gaps, Gaps) = default;
};

// The first spot, least y and then least x among the candidates, where the cut's rectangle grown
// by the gaps is clear of the drop's taken shapes; none when there is none (or the drop is
// shorter than the cut, or the roll narrower). `repeat` is the pattern's length repeat, 0 for
// plain carpet. Remembered in this thread's SPOTS.
std::optional<Spot> spot_known(const Bin& bin, const Cut& cut, units::Length usable, Gaps gaps,
                               units::Length repeat);

// Empties this thread's SPOTS (keeping its storage).
void forget();

// The spot memo's hashing: the words folded as `fx::mix` folds them from 0, their count mixed in
// last, so that a drop folds its own key's words once as its cuts are put (`Bin::key_state`) and
// a question mixes in only its own few. A lookup may name the words with their hash worked out
// so (`SpotAsked`).
struct SpotAsked {
  std::size_t hash = 0;
  std::span<const std::int64_t> words;
};
struct SpotHash {
  using is_transparent = void;
  std::size_t operator()(const std::vector<std::int64_t>& key) const noexcept;
  std::size_t operator()(const SpotAsked& asked) const noexcept { return asked.hash; }
};
struct SpotSame {
  using is_transparent = void;
  bool operator()(std::span<const std::int64_t> a, std::span<const std::int64_t> b) const {
    return std::ranges::equal(a, b);
  }
  bool operator()(const SpotAsked& a, std::span<const std::int64_t> b) const {
    return (*this)(a.words, b);
  }
  bool operator()(std::span<const std::int64_t> a, const SpotAsked& b) const {
    return (*this)(a, b.words);
  }
};

// The spot finder's memo: the question as words (the drop's key, then usable width, gap across,
// gap along, repeat, drop length, cut width, cut length) to the answer. `KEY` is the one list
// each question is written into, so a question answered before allocates nothing.
using SpotMemo =
    std::unordered_map<std::vector<std::int64_t>, std::optional<Spot>, SpotHash, SpotSame>;
extern thread_local SpotMemo SPOTS;
extern thread_local std::vector<std::int64_t> KEY;

// The finder's own steps, open to its tests.
namespace inner {

// The candidate positions, each list ascending without repeats: where one side of the grown
// rectangle meets a vertex of a taken shape, the roll's edge or the drop's start (whole inches on
// plain carpet; whole repeats along the drop on patterned carpet). Both empty when the cut can't
// fit the drop at all.
//
// On patterned carpet the y candidates are every whole repeat up to the last that fits; with
// `stepped` they are given as that step (`every`, with the last in `top`) instead of one by one,
// since a repeat may be as short as a sixteenth and the drop a thousand feet long.
struct Candidates {
  std::vector<std::int64_t> xs{};
  std::vector<std::int64_t> ys{};
  std::int64_t every = 0;  // when above 0, the ys are 0, every, 2 every, ... up to `top`
  std::int64_t top = 0;
};
Candidates candidates(const Bin& bin, const Cut& cut, units::Length usable, Gaps gaps,
                      units::Length repeat);
void candidates(const Bin& bin, const Cut& cut, units::Length usable, Gaps gaps,
                units::Length repeat, bool stepped, Candidates& at);

// The sweep: the first candidate (y, then x) whose grown rectangle is clear. It looks again only
// at a y where something begins or ends, or in the band of a sloped edge.
std::optional<Spot> first_clear(const Bin& bin, const Cut& cut, Gaps gaps, const Candidates& at);

// The spot finder's answer worked out, without its memo: for questions that won't come again.
std::optional<Spot> spot_of(const Bin& bin, const Cut& cut, units::Length usable, Gaps gaps,
                            units::Length repeat);

// Whether the point, given doubled, lies inside the shape (even-odd over every ring).
bool inside2(const geom::Shape& shape, __int128 x2, __int128 y2);

}  // namespace inner

}  // namespace layout::nest
