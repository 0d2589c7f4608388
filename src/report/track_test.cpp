/*
 * Checks the page record without a PDF: whole-pixel conversion, the inked box under clips, the
 * order and equality of legend kinds, and the operation list. Tests that touch `TRACK` use the
 * `Fresh` fixture and either call the drawing functions or set the record's fields directly, then
 * read the record back.
 */
#include "report/track.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace report::draw {
namespace {

using K = Swatch::Kind;

// `TRACK` outlives a single test, so it is emptied on both sides: nothing leaks in from an earlier
// test or out to a later one.
struct Fresh : ::testing::Test {
  void SetUp() override { TRACK.clear(); }
  void TearDown() override { TRACK.clear(); }
};

TEST(WholePx, RoundsFloorsAndCeilsWithoutUndefinedCasts) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr auto top = std::numeric_limits<std::int64_t>::max();
  constexpr auto bottom = std::numeric_limits<std::int64_t>::min();
  struct Case {
    float v;
    std::int64_t round, floor, ceil;
  };
  // 2.5 and -2.5 are exact in binary, so they are true halves and show rounding away from zero: 3
  // and -3. 1e30 is finite but far above the 64-bit limit of about 9.2e18, so it saturates as
  // infinity does.
  const Case cases[] = {
      {10.2f, 10, 10, 11},    {30.7f, 31, 30, 31},
      {2.5f, 3, 2, 3},        {-2.5f, -3, -3, -2},
      {-0.4f, 0, -1, 0},      {nan, 0, 0, 0},
      {inf, top, top, top},   {-inf, bottom, bottom, bottom},
      {1e30f, top, top, top}, {-1e30f, bottom, bottom, bottom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(round_px(c.v), c.round);
    EXPECT_EQ(floor_px(c.v), c.floor);
    EXPECT_EQ(ceil_px(c.v), c.ceil);
  }
}

TEST_F(Fresh, TrackWidensTheInkedBoxToCoverEveryDrawing) {
  track(9, 9, 21, 11);
  EXPECT_EQ(TRACK.inked, (Span{9, 9, 21, 11}));
  // The second box moves the left edge from 9 to 0 and the bottom from 11 to 40; top 9 and right
  // 21 already cover it.
  track(0, 10, 5, 40);
  EXPECT_EQ(TRACK.inked, (Span{0, 9, 21, 40}));
}

TEST_F(Fresh, TrackCountsOnlyWhatNestedClipsLetThrough) {
  TRACK.clips = {{0, 0, 100, 100}, {50, 20, 100, 30}};
  track(10, 10, 90, 90);
  // Left is the greatest of 10, 0 and 50; right the least of 90, 100 and 150; bottom the least of
  // 90, 100 and 20 + 30.
  EXPECT_EQ(TRACK.inked, (Span{50, 20, 90, 50}));
  // Wholly outside the clip: nothing changes.
  track(200, 200, 300, 300);
  EXPECT_EQ(TRACK.inked, (Span{50, 20, 90, 50}));
}

TEST_F(Fresh, AClipEdgeThatIsNotANumberDoesNotCut) {
  // `x` and `x + w` are both not a number, so 0 to 20 stands across, while y is still cut to 5 and
  // 5 + 10.
  TRACK.clips = {{std::nanf(""), 5, std::nanf(""), 10}};
  track(0, 0, 20, 20);
  EXPECT_EQ(TRACK.inked, (Span{0, 5, 20, 15}));
}

TEST_F(Fresh, MarkKeepsEachLegendEntryOnceInFirstMarkedOrder) {
  mark(Swatch::of(K::Wall));
  mark(Swatch::product_at(2));
  mark(Swatch::product_at(5));
  mark(Swatch::of(K::Wall));
  mark(Swatch::product_at(2));
  // The product index counts for the product kind alone.
  mark(Swatch{K::Window, 3});
  // Equal to the entry with index 3, so it isn't added.
  mark(Swatch{K::Window, 4});
  EXPECT_EQ(TRACK.swatches, (std::vector<Swatch>{Swatch::of(K::Wall), Swatch::product_at(2),
                                                 Swatch::product_at(5), Swatch::of(K::Window)}));
}

TEST(SwatchOrder, ByKindThenProductIndex) {
  EXPECT_LT(Swatch::of(K::Carpet), Swatch::product_at(0));
  EXPECT_LT(Swatch::product_at(1), Swatch::product_at(2));
  // The kind is compared first, so even a high product index stays below the next kind.
  EXPECT_LT(Swatch::product_at(200), Swatch::of(K::NoCarpet));
  EXPECT_EQ(Swatch({K::Seam, 1}), Swatch::of(K::Seam));
}

TEST_F(Fresh, TakeLegendKeepsTheWantedOrderAndEmptiesBothLists) {
  mark(Swatch::of(K::FillCut));
  mark(Swatch::of(K::Wall));
  mark(Swatch::of(K::Waste));
  TRACK.legend = {Swatch::of(K::Carpet)};
  const std::vector<Swatch> cut = {Swatch::of(K::Laid), Swatch::of(K::Waste),
                                   Swatch::of(K::TrimEdge), Swatch::of(K::Gap),
                                   Swatch::of(K::FillCut)};
  TakenLegend got = take_legend(cut);
  // Marked as FillCut, Wall, Waste, but returned in the order of `cut`; Wall isn't wanted, so it
  // is left out.
  EXPECT_EQ(got.drawn, (std::vector<Swatch>{Swatch::of(K::Waste), Swatch::of(K::FillCut)}));
  EXPECT_EQ(got.legend, (std::vector<Swatch>{Swatch::of(K::Carpet)}));
  // Wall is gone too: the marks are emptied whole, not just the ones returned.
  EXPECT_TRUE(TRACK.swatches.empty());
  EXPECT_TRUE(TRACK.legend.empty());
}

TEST_F(Fresh, RecordAppendsInDrawingOrder) {
  record(Op::Clip{{1, 2, 3, 4}});
  record(Op::Unclip{});
  ASSERT_EQ(TRACK.ops.size(), 2u);
  EXPECT_EQ(TRACK.ops[0], Op(Op::Clip{{1, 2, 3, 4}}));
  // Differs in the box height alone, so equality must compare the contents and not just the kind
  // of operation.
  EXPECT_NE(TRACK.ops[0], Op(Op::Clip{{1, 2, 3, 5}}));
  EXPECT_TRUE(TRACK.ops[1].as<Op::Unclip>());
}

}  // namespace
}  // namespace report::draw
