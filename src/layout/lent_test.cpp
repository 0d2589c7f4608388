#include "layout/lent.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "layout/fills.hpp"
#include "layout/fills_test_util.hpp"

namespace layout {
namespace {

TEST(RoomLists, ListsLentAreTheirBaseOverSeriesOfChangesGivenBack) {
  // Three bases of one size, each differing from the others in a few rooms, lent by turns as a
  // climb lends them, with rooms of other lists or other butts stood in before each is given back.
  Settings s;
  s.width = Length{2304};
  const std::vector<RoomLay> plain = competing_fills(8);
  std::vector<std::vector<RoomLay>> bases{plain, plain, plain};
  bases[1][2] = plain[5];
  bases[1][6] = plain[0];
  for (std::size_t r = 0; r < bases[2].size(); ++r) {
    if (!bases[2][r].fills.empty()) {
      set_butts(bases[2][r], 0, {Length{1600}}, s);
    }
  }
  ASSERT_NE(bases[0], bases[1]);
  ASSERT_NE(bases[0], bases[2]);

  RoomLists lists;
  std::mt19937 pick(7);
  auto below = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(pick);
  };
  for (int step = 0; step < 200; ++step) {
    SCOPED_TRACE(step);
    // A base stays for a run of steps, as the climb's rooms stay between kept turns.
    const std::size_t b = static_cast<std::size_t>(step / 7) % bases.size();
    const std::vector<RoomLay>& base = bases[b];
    const std::uint64_t stamp = b + 1;
    std::vector<std::unique_ptr<std::vector<RoomLay>>> lent;
    for (std::size_t k = 0, n = 1 + below(3); k < n; ++k) {
      lent.push_back(lists.lend(base, stamp));
      ASSERT_EQ(*lent.back(), base);
    }
    for (auto& list : lent) {
      std::vector<std::size_t> changed;
      for (std::size_t k = 0, n = below(3); k < n; ++k) {
        const std::size_t r = below(base.size());
        (*list)[r] = bases[below(bases.size())][below(base.size())];
        if (!(*list)[r].fills.empty()) {
          set_butts((*list)[r], 0, {Length{static_cast<std::int64_t>(800 + 16 * below(40))}}, s);
        }
        changed.push_back(r);
      }
      // Now and then a list comes back changed anywhere, unnamed.
      const bool named = below(6) != 0;
      lists.give_back(std::move(list), base, stamp,
                      named ? std::optional<std::span<const std::size_t>>(changed) : std::nullopt);
    }
    EXPECT_GE(lists.kept(), lent.size());
  }
  lists.clear();
  EXPECT_EQ(lists.kept(), 0u);
  EXPECT_EQ(*lists.lend(bases[1], 2), bases[1]);
}

}  // namespace
}  // namespace layout
