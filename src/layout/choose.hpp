// The one rule by which the layout weighs roll length against seams ("Extra seams must save"):
// among candidates ranked fewest seams, then shortest roll, then earliest, a candidate with more
// seams replaces the pick only when its roll is shorter by at least the seam pay (tenths of a
// percent) of the pick's roll. Every such choice goes through `seam_step`: a fill's butt lists
// here, whole layouts in the search, so the two can never disagree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "units/length.hpp"

namespace layout {

// What the rule reads of a candidate: its roll length and its seam count.
struct Rank {
  units::Length roll{};
  std::size_t seams = 0;
  friend constexpr bool operator==(Rank, Rank) = default;
};

// Whether `c` pays for its seams against `pick`: more seams, a strictly shorter roll, and
// (pick's roll - its roll) x 1000 >= pick's roll x pay, exactly in 128 bits.
bool pays(Rank c, Rank pick, std::uint16_t pay);

// The index of the candidate the rule picks, none for an empty list.
std::optional<std::size_t> seam_step_index(std::span<const Rank> ranks, std::uint16_t pay);

// A candidate with what it stands for.
template <typename T>
struct Candidate {
  Rank rank{};
  T payload{};
};

// The payload of the picked candidate, none for an empty list.
template <typename T>
std::optional<T> seam_step(std::vector<Candidate<T>> candidates, std::uint16_t pay) {
  std::vector<Rank> ranks;
  ranks.reserve(candidates.size());
  for (const Candidate<T>& c : candidates) ranks.push_back(c.rank);
  const std::optional<std::size_t> at = seam_step_index(ranks, pay);
  if (!at) return std::nullopt;
  return std::move(candidates[*at].payload);
}

}  // namespace layout
