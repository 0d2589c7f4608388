// Choosing among whole-job tries by the seam-pay rule ("Extra seams must save"). Two ways, both
// over tries in list order with the earliest winning every tie:
// - `pick_step` is the seam step of choose.hpp applied to tries: each try that pays for its
//   seams becomes the yardstick for the next;
// - `pick` measures every try once against the fewest-seams try, then takes the shortest roll
//   among those that pay.
// They can differ: with pay 50 (5 %), tries (roll 1000, 2 seams), (940, 3), (900, 4) give (940, 3)
// stepwise but (900, 4) in one step.
#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "layout/choose.hpp"
#include "layout/records.hpp"

namespace layout {

// A whole job finished one way, with the packing flags it was packed with.
using Try = std::pair<Layout, Packing>;

// What the seam-pay rule reads of a try: its roll length and its seam count.
Rank rank_of(const Layout& layout);

// The try the seam step picks; null for no tries.
const Try* pick_step(std::span<const Try> tries, std::uint16_t pay);

// The shortest roll among the tries that pay for their seams against the fewest-seams try (that
// one included); null for no tries.
const Try* pick(std::span<const Try> tries, std::uint16_t pay);

}  // namespace layout
