// Nesting: the cuts of one carpet layout packed into drops, either side by side across the roll
// at the start of a drop (first fit) or nested into a drop's leftovers, the area its cuts'
// outlines leave free beside and between them. A nested cut never makes its drop longer or
// wider, so every cut that nests saves roll. The roll packing (pack.hpp) weighs `pack_nest`
// against plain rows; the fills ask `free_lengths` what their leftovers could hold. The spot
// finder these rest on, with its per-thread memo, is spots.hpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "layout/records.hpp"
#include "layout/spots.hpp"

namespace layout::nest {

// One packed drop, ready to become a `Group`: the drop's cuts, spots and nested flags, and the
// roll it takes up to the next drop (its length plus the gap along).
struct Packed {
  std::vector<std::size_t> cuts{};
  std::vector<Spot> spots{};
  std::vector<bool> nested{};
  Length length{};
  friend bool operator==(const Packed&, const Packed&) = default;
};

// The gaps the settings ask between cuts: across the roll when gaps are in force and
// `gap_across` is on; along it when they are in force, `gap_along` is on and the carpet is plain.
Gaps gaps_of(const Settings& settings);

// Spans across the roll, as (least, greatest) of a cut's left edge, where a cut may not stand.
using Blocked = std::vector<std::pair<__int128, __int128>>;
// Adds to `blocked` the spans where a cut `width` wide is kept out by the plain rectangles
// standing at the drop's start and reaching past `top` (they block their whole column).
void block_columns(const Bin& bin, __int128 width, __int128 top, Gaps g, Blocked& blocked);
// Whether some left edge from 0 to `right` lies clear of every span (sorts `blocked`).
bool clear_across(Blocked& blocked, __int128 right);

// The drops, in the order they were opened. Cuts go in `pack_order` (by area or by length);
// each goes side by side in the first drop with room across, else nests into the first drop
// with a spot for it, else opens a drop of its own. A cut wider than the usable width always
// opens one.
std::vector<Bin> bins(const std::vector<Cut>& cuts, const Settings& settings, bool by_area);
// The same over cuts held elsewhere; the drops' cut indexes are positions in `cuts`. A question
// about a drop holding a cut marked in `passing` (1), or about nesting such a cut, is answered
// without the spot memo: a caller weighing many packings that differ in those cuts would fill
// the memo with questions never asked again.
std::vector<Bin> bins(std::span<const Cut* const> cuts, const Settings& settings, bool by_area,
                      std::span<const unsigned char> passing = {});
// The same in drops this thread keeps and fills again at its next call: for a caller that reads
// the drops and drops them, many times over.
std::span<const Bin> bins_again(std::span<const Cut* const> cuts, const Settings& settings,
                                bool by_area, std::span<const unsigned char> passing = {});

// `bins_again` for a caller that asks one question after another whose cuts, in placing order,
// mostly begin as those of an earlier question did: the drops as they stood before the first cut
// placed otherwise are taken from the filling of that question, kept on this thread, and only the
// cuts from there on are placed. The drops are those `bins_again` gives, but for their cut
// indexes, which may be an earlier question's. A caller that passes a `table` above 0 promises
// that while it passes that table a cut at one address is the same cut: its cuts are then known
// by their addresses alone (two addresses are taken for two cuts), and with 0 by what they are.
std::span<const Bin> bins_kept(std::span<const Cut* const> cuts, const Settings& settings,
                               bool by_area, std::uint64_t table);

// The drops of `bins` as packed records, each length grown by `gap_along` (saturating).
std::vector<Packed> pack_nest(const std::vector<Cut>& cuts, const Settings& settings, bool by_area,
                              Length gap_along);

// The lengths, whole numbers of `step` (at least 1), of a fill `width` wide that the leftovers
// of the cuts' drops can hold: for each drop the longest that fits beside or nests, longest
// first without repeats. Empty when the fill is wider than the usable width.
std::vector<Length> free_lengths(const std::vector<Cut>& cuts, const Settings& settings,
                                 Length width, Length step);
// The same over cuts held elsewhere.
std::vector<Length> free_lengths(std::span<const Cut* const> cuts, const Settings& settings,
                                 Length width, Length step);

}  // namespace layout::nest
