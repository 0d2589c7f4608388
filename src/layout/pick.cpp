#include "layout/pick.hpp"

#include <vector>

namespace layout {

Rank rank_of(const Layout& layout) { return {layout.roll_length, layout.seams()}; }

const Try* pick_step(std::span<const Try> tries, std::uint16_t pay) {
  std::vector<Rank> ranks;
  ranks.reserve(tries.size());
  for (const Try& t : tries) ranks.push_back(rank_of(t.first));
  const std::optional<std::size_t> at = seam_step_index(ranks, pay);
  return at ? &tries[*at] : nullptr;
}

const Try* pick(std::span<const Try> tries, std::uint16_t pay) {
  if (tries.empty()) return nullptr;
  std::vector<Rank> ranks;
  ranks.reserve(tries.size());
  for (const Try& t : tries) ranks.push_back(rank_of(t.first));
  // The reference: least (seams, roll), the earliest of equals.
  Rank ref = ranks.front();
  for (const Rank r : ranks) {
    if (r.seams < ref.seams || (r.seams == ref.seams && r.roll < ref.roll)) ref = r;
  }
  // Among the tries that qualify, least (roll, seams), the earliest of equals; the reference
  // always qualifies.
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    const Rank r = ranks[i];
    if (r != ref && !pays(r, ref, pay)) continue;
    if (!best || r.roll < ranks[*best].roll ||
        (r.roll == ranks[*best].roll && r.seams < ranks[*best].seams)) {
      best = i;
    }
  }
  return &tries[*best];
}

}  // namespace layout
