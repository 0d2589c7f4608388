// Fills and their butt seams. A fill is a strip narrower than the usable roll width: it can be
// cut from what the roll leaves beside wider cuts, and it may be cut into several pieces end to
// end. Where its butts go decides which pieces there are to cut, and so how much roll the whole
// layout needs: `draft_fill` tries the current butts, even spacings and (when asked) single butts
// that make one end piece fit a leftover, packs the whole layout for each and keeps the list the
// seam-pay rule (choose.hpp) picks.
//
// Butt positions are measured along the strip from the fill's start. Sums saturate; products of
// lengths are taken in 128 bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "geom/shape.hpp"
#include "job/layout_record.hpp"
#include "job/section.hpp"
#include "layout/records.hpp"

namespace layout {

// The length cut off the roll for a stretch of strip from `start` along, `length` long: on
// patterned carpet the allowance ((start - origin) - shift) mod repeat is added and the sum (0
// when negative) rounded up to whole repeats; on plain carpet the length rounded up to the cut
// step.
Length cut_of(Length start, Length length, Length origin, Length shift, const Settings& settings);

// The most pieces a fill with that cut may be cut into: 3 up to 24 ft, else 5.
std::size_t most_pieces(Length cut);

// The room's fills, in strip order: every strip narrower than the usable width, with its cut
// length (whole repeats from the pattern origin on patterned carpet, else up to the cut step)
// and its butts: those of the first edit naming its strip number when they hold, even ones with
// the edit's count when they don't (held either way), none without an edit.
std::vector<Fill> fills_of(const std::vector<geom::Shape>& strips, job::Axis way,
                           const Settings& settings, const std::vector<job::FillEdit>& edits,
                           Length pattern_origin, const std::vector<Length>& pattern_shifts);

// Butts that cut `length` into `n` even pieces, each on the nearest whole inch (halves away from
// zero); positions that round onto 0, the end or the one before are left out, so the list may be
// shorter than n - 1. Empty for n <= 1.
std::vector<Length> even_butts(Length length, std::int64_t n);

// Gives the fill (which must be one of the room's) these butts and builds the room's pieces again.
void set_butts(RoomLay& room, std::size_t fill, std::vector<Length> butts,
               const Settings& settings);

// Single butts that make the fill's first or last piece as long as a leftover of the rest of the
// layout could hold, worked out from the layout as it stands: at most 12 lists of one butt each,
// each at least `min_butt` from both ends of the fill, no butt twice.
std::vector<std::vector<Length>> leftover_butts(const std::vector<RoomLay>& rooms, std::size_t room,
                                                std::size_t fill, const Settings& settings,
                                                bool share);

// Chooses the butts of one fill (room and fill must be in range) against the whole layout: the
// current butts, even ones into 1 up to `most` pieces and with `leftovers` the leftover butts,
// each packed once (`roll_of` with nest and share), the pick by the seam-pay rule with `pay`.
// The layout ends exactly as `set_butts` with the pick leaves it. `threads` other than 1 packs the
// lists side by side on the runner (0 lets it choose), with the same pick.
void draft_fill(std::vector<RoomLay>& rooms, std::size_t room, std::size_t fill,
                const Settings& settings, bool nest, bool share, std::uint16_t pay, bool leftovers,
                std::size_t threads = 1);

// `draft_fill` for each listed fill (room and fill indexes, all in range), in list order, each with
// the ones before it drafted; answers for each whether its butts changed (fewer answers when the
// search was called off). `threads` other than 1 weighs the fills of a large layout side by side
// on the runner (0 lets it choose), weighing again those after a fill that changed the layout, so
// that the layout ends the same.
std::vector<bool> draft_in_order(std::vector<RoomLay>& rooms,
                                 std::span<const std::pair<std::size_t, std::size_t>> fills,
                                 const Settings& settings, bool nest, bool share, std::uint16_t pay,
                                 bool leftovers, std::size_t threads);

// `draft_fill` for every fill the job does not hold, of every room with at least two strips (or
// of `only` alone), rooms and fills in order, each with the ones before it drafted
// (`draft_in_order`, with its `threads`).
void draft_fills(std::vector<RoomLay>& rooms, const Settings& settings, bool nest, bool share,
                 std::uint16_t pay, std::optional<std::size_t> only, bool leftovers,
                 std::size_t threads = 1);

// The indexes, ascending, of the room's pieces whose outline's box lies within the box of the
// fill's strip; empty when the room has no such strip.
std::vector<std::size_t> fill_pieces(const RoomLay& room, const Fill& fill);

}  // namespace layout
