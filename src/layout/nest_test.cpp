#include "layout/nest.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace layout::nest {
namespace {

// Settings with a usable width of `usable`, no trims, and gaps when `gap` is given.
Settings roll(std::int64_t usable, std::optional<std::int64_t> gap = std::nullopt) {
  Settings s;
  s.width = Length{usable};
  s.values.trim = Length{0};
  s.gap = gap.has_value();
  s.values.gap_size = Length{gap.value_or(0)};
  return s;
}

Cut plain(std::int64_t width, std::int64_t length, bool apart = false) {
  return Cut{std::nullopt, Length{length}, Length{width}, apart};
}

// A cut 400 wide and 500 long whose outline leaves a notch free: x 200 to 400, y 300 to 500.
Cut notched_cut() {
  Cut cut = plain(400, 500);
  cut.outline =
      geom::Shape::simple({{0, 0}, {400, 0}, {400, 300}, {200, 300}, {200, 500}, {0, 500}});
  return cut;
}

Spot at(std::int64_t x, std::int64_t y) { return {Length{x}, Length{y}}; }

class Nesting : public ::testing::Test {
protected:
  void SetUp() override { forget(); }
};

TEST_F(Nesting, BesideFirstThenIntoTheLeftover) {
  // The first cut's outline leaves x 150 to 300 free from y 200 on; the second goes beside it,
  // the third can't and nests into that leftover, leaving the drop's length and width alone.
  Cut ell = plain(300, 400);
  ell.outline =
      geom::Shape::simple({{0, 0}, {300, 0}, {300, 200}, {150, 200}, {150, 400}, {0, 400}});
  const std::vector<Bin> out = bins({ell, plain(100, 300), plain(128, 192)}, roll(400), false);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].cuts, (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(out[0].spots, (std::vector<Spot>{at(0, 0), at(300, 0), at(160, 208)}));
  EXPECT_EQ(out[0].nested, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(out[0].length, Length{400});
  EXPECT_EQ(out[0].used, Length{400});
}

TEST_F(Nesting, BesideGrowsTheDropAndLeavesTheGapAcross) {
  // By area the wide short cut goes first; the long narrow one fits nowhere and opens drop 2;
  // the third goes beside the first in drop 1, after the gap, and makes it longer.
  const std::vector<Bin> out =
      bins({plain(400, 300), plain(100, 400), plain(34, 350)}, roll(450, 16), true);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].cuts, (std::vector<std::size_t>{0, 2}));
  EXPECT_EQ(out[0].spots, (std::vector<Spot>{at(0, 0), at(416, 0)}));
  EXPECT_EQ(out[0].length, Length{350});
  EXPECT_EQ(out[0].used, Length{450});
  EXPECT_EQ(out[1].cuts, (std::vector<std::size_t>{1}));
}

TEST_F(Nesting, BesideInAnyDropComesBeforeNesting) {
  // The small cut could nest into drop 1's notch, but fits beside the cut of drop 2.
  const std::vector<Bin> out =
      bins({notched_cut(), plain(300, 450), plain(96, 160)}, roll(400), false);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].cuts, (std::vector<std::size_t>{0}));
  EXPECT_EQ(out[1].cuts, (std::vector<std::size_t>{1, 2}));
  EXPECT_EQ(out[1].spots[1], at(300, 0));
  EXPECT_EQ(out[1].nested, (std::vector<bool>{false, false}));
}

TEST_F(Nesting, ApartCutsStandAloneButMayNestIntoOtherDrops) {
  const std::vector<Bin> out =
      bins({notched_cut(), plain(100, 480, true), plain(160, 160, true), plain(100, 100)},
           roll(400), false);
  ASSERT_GE(out.size(), 2u);
  // The long apart cut finds no spot in drop 1 and opens drop 2, which nothing joins.
  EXPECT_TRUE(out[1].apart);
  EXPECT_EQ(out[1].cuts, (std::vector<std::size_t>{1}));
  // The short apart cut nests into drop 1's notch, the least y first, then the least x.
  EXPECT_EQ(out[0].cuts[1], 2u);
  EXPECT_EQ(out[0].spots[1], at(208, 304));
  EXPECT_TRUE(out[0].nested[1]);
}

TEST_F(Nesting, WideCutsOpenTheirOwnDropAndPackedLengthsTakeTheGapAlong) {
  const std::vector<Packed> out =
      pack_nest({plain(500, 100), plain(100, 90)}, roll(400), false, Length{48});
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].length, Length{148});
  EXPECT_EQ(out[1].cuts, (std::vector<std::size_t>{1}));
  EXPECT_EQ(out[1].length, Length{138});
}

TEST_F(Nesting, GapsFollowTheSettings) {
  struct Case {
    bool gap, across, along;
    std::int64_t repeat;
    Gaps gaps;
  } cases[] = {
      {true, true, true, 0, {Length{48}, Length{48}}},
      {true, true, true, 432, {Length{48}, Length{0}}},  // patterned: no gap along
      {true, false, true, 0, {Length{0}, Length{48}}},
      {false, true, true, 0, {Length{0}, Length{0}}},  // gaps not in force
  };
  for (const Case& c : cases) {
    Settings s = roll(400, 48);
    s.gap = c.gap;
    s.values.gap_across = c.across;
    s.values.gap_along = c.along;
    s.repeat = Length{c.repeat};
    EXPECT_EQ(gaps_of(s), c.gaps);
  }
}

TEST_F(Nesting, FreeLengthsPerDropLongestFirstWithoutRepeats) {
  // Two notched drops hold the same 192 (whole inches: the notch starts at y 304 on the grid);
  // an apart drop and a drop shorter than a step give nothing.
  const std::vector<Cut> cuts{notched_cut(), notched_cut(), plain(400, 600, true), plain(400, 10)};
  struct Case {
    std::int64_t width, step;
    std::vector<Length> lengths;
  } cases[] = {
      {128, 16, {Length{192}}},
      {128, 0, {Length{196}}},  // a step under 1 counts as 1
      {192, 16, {Length{192}}},
      {200, 16, {}},  // it would fit only at x 200, off the whole inches
      {401, 16, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(free_lengths(cuts, roll(400), Length{c.width}, Length{c.step}), c.lengths)
        << c.width << " " << c.step;
  }
}

}  // namespace
}  // namespace layout::nest
