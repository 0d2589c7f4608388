#include "layout/choose.hpp"

#include <algorithm>
#include <numeric>

namespace layout {

bool pays(Rank c, Rank pick, std::uint16_t pay) {
  if (c.seams <= pick.seams || c.roll >= pick.roll) return false;
  const __int128 saved = static_cast<__int128>(pick.roll.v) - c.roll.v;
  return saved * 1000 >= static_cast<__int128>(pick.roll.v) * pay;
}

std::optional<std::size_t> seam_step_index(std::span<const Rank> ranks, std::uint16_t pay) {
  if (ranks.empty()) return std::nullopt;
  std::vector<std::size_t> order(ranks.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // The index is the last key, so a stable sort on the first two gives the same order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t l, std::size_t r) {
    if (ranks[l].seams != ranks[r].seams) return ranks[l].seams < ranks[r].seams;
    return ranks[l].roll < ranks[r].roll;
  });
  std::size_t pick = order.front();
  for (std::size_t k = 1; k < order.size(); ++k) {
    if (pays(ranks[order[k]], ranks[pick], pay)) pick = order[k];
  }
  return pick;
}

}  // namespace layout
