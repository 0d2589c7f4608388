#include "layout/spots.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <random>

namespace layout::nest {
namespace {

using units::Length;

geom::Shape spot_box(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return geom::Shape::simple({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

Cut spot_cut(std::int64_t width, std::int64_t length) {
  return Cut{std::nullopt, Length{length}, Length{width}, false};
}

Spot spot_at(std::int64_t x, std::int64_t y) { return {Length{x}, Length{y}}; }

// A drop whose first cut lies at [0, 0].
Bin opened(const Cut& first) {
  Bin bin;
  bin.length = first.length;
  bin.put(0, first, spot_at(0, 0), false);
  return bin;
}

class SpotFinder : public ::testing::Test {
protected:
  void SetUp() override { forget(); }
};

TEST_F(SpotFinder, PutRecordsTheOutlineBesideAndTheRectangleWhenNested) {
  // An L-shaped first cut takes its outline only; a nested cut takes its whole rectangle.
  Cut ell = spot_cut(200, 300);
  ell.outline =
      geom::Shape::simple({{0, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 300}, {0, 300}});
  Bin bin = opened(ell);
  EXPECT_EQ(bin.length, Length{300});
  EXPECT_EQ(bin.used, Length{200});
  EXPECT_EQ(bin.taken[0].shape, *ell.outline);
  EXPECT_EQ(bin.twice_area, 2 * (200 * 100 + 100 * 200));

  bin.refused.push_back({Length{1}, Length{1}});
  bin.put(1, ell, spot_at(100, 100), true);
  EXPECT_EQ(bin.taken[1].shape, spot_box(100, 100, 300, 400));
  EXPECT_EQ(bin.taken[1].least, spot_at(100, 100));
  EXPECT_EQ(bin.taken[1].greatest, spot_at(300, 400));
  EXPECT_TRUE(bin.refused.empty());
  // Nesting leaves the drop's length and width as they were.
  EXPECT_EQ(bin.length, Length{300});
  EXPECT_EQ(bin.used, Length{200});
  EXPECT_EQ(bin.nested, (std::vector<bool>{false, true}));
  // The key: per shape its ring count, then per ring its point count and points.
  EXPECT_EQ(bin.key.size(), (1 + 1 + 12) + (1 + 1 + 8));
  EXPECT_EQ(bin.key[0], 1);
  EXPECT_EQ(bin.key[1], 6);
}

TEST_F(SpotFinder, ClearAgainstStraightAndSlopedEdges) {
  Cut wedge = spot_cut(160, 160);
  wedge.outline = geom::Shape::simple({{0, 0}, {160, 0}, {0, 160}});  // the slope x + y = 160
  const Bin bin = opened(wedge);
  struct Case {
    Spot low, high;
    bool clear;
  } cases[] = {
      {spot_at(160, 0), spot_at(200, 50), true},    // beside it, touching the corner
      {spot_at(80, 80), spot_at(160, 160), true},   // its corner on the slope: touching only
      {spot_at(79, 80), spot_at(160, 160), false},  // one sixteenth over the slope
      {spot_at(10, 10), spot_at(20, 20),
       false},  // wholly inside: no edge through it, centre inside
      {spot_at(-20, 10), spot_at(10, 20), false},    // across the straight side
      {spot_at(100, 100), spot_at(100, 200), true},  // empty
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bin.clear(c.low, c.high), c.clear)
        << c.low.x.v << "," << c.low.y.v << " " << c.high.x.v << "," << c.high.y.v;
  }
}

TEST_F(SpotFinder, InsideUsesEvenOddSoHolesAreOutside) {
  const geom::Shape holed = geom::Shape::with_holes({{0, 0}, {100, 0}, {100, 100}, {0, 100}},
                                                    {{{40, 40}, {60, 40}, {60, 60}, {40, 60}}});
  EXPECT_TRUE(inner::inside2(holed, 2 * 20, 2 * 20));
  EXPECT_FALSE(inner::inside2(holed, 2 * 50, 2 * 50));
  EXPECT_FALSE(inner::inside2(holed, 2 * 150, 2 * 50));
  EXPECT_TRUE(inner::inside2(holed, 2 * 39 + 1, 2 * 50));  // half a sixteenth left of the hole
}

TEST_F(SpotFinder, PlainCarpetSpotsLieOnWholeInches) {
  // Usable 200, a taken rectangle from x 0 to 100 the drop's whole length, no gaps: a cut 92 wide
  // could sit at x 100 but its candidates are 0 and 96, and both overlap.
  const Bin bin = opened(spot_cut(100, 400));
  struct Case {
    std::int64_t width;
    std::optional<Spot> spot;
  } cases[] = {{92, std::nullopt}, {80, spot_at(112, 0)}, {96, std::nullopt}, {208, std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(spot_known(bin, spot_cut(c.width, 200), Length{200}, {}, Length{0}), c.spot)
        << c.width;
  }
}

TEST_F(SpotFinder, PatternedCarpetNestsAtWholeRepeats) {
  // A first cut whose outline leaves the far half of its rectangle free from y 100 on.
  Cut stepped = spot_cut(400, 640);
  stepped.outline =
      geom::Shape::simple({{0, 0}, {400, 0}, {400, 100}, {200, 100}, {200, 640}, {0, 640}});
  const Bin bin = opened(stepped);
  EXPECT_EQ(spot_known(bin, spot_cut(160, 200), Length{400}, {}, Length{0}), spot_at(208, 112));
  // Along the drop only 0 and whole repeats are tried (up to 440, the room left along).
  EXPECT_EQ(spot_known(bin, spot_cut(160, 200), Length{400}, {}, Length{216}), spot_at(208, 216));
  EXPECT_EQ(spot_known(bin, spot_cut(160, 200), Length{400}, {}, Length{432}), spot_at(208, 432));
  EXPECT_EQ(spot_known(bin, spot_cut(160, 200), Length{400}, {}, Length{448}), std::nullopt);
}

TEST_F(SpotFinder, GapsMayTouchTakenEdgesButNotCrossThem) {
  // Two taken rectangles 160 apart across; a cut 128 wide with a gap of 16 just fits between.
  // The drop's start is no obstacle, so the gap along doesn't push it down.
  Bin bin = opened(spot_cut(96, 480));
  bin.put(1, spot_cut(96, 480), spot_at(256, 0), false);
  const Gaps gaps{Length{16}, Length{16}};
  EXPECT_EQ(spot_known(bin, spot_cut(128, 160), Length{400}, gaps, Length{0}), spot_at(112, 0));
  EXPECT_EQ(spot_known(bin, spot_cut(144, 160), Length{400}, gaps, Length{0}), std::nullopt);
  EXPECT_EQ(spot_known(bin, spot_cut(144, 160), Length{400}, {}, Length{0}), spot_at(96, 0));
}

TEST_F(SpotFinder, NestsIntoAHole) {
  Cut frame = spot_cut(320, 320);
  frame.outline = geom::Shape::with_holes({{0, 0}, {320, 0}, {320, 320}, {0, 320}},
                                          {{{64, 64}, {256, 64}, {256, 256}, {64, 256}}});
  const Bin bin = opened(frame);
  EXPECT_EQ(spot_known(bin, spot_cut(160, 160), Length{320}, {}, Length{0}), spot_at(64, 64));
  EXPECT_EQ(spot_known(bin, spot_cut(208, 160), Length{320}, {}, Length{0}), std::nullopt);
}

TEST_F(SpotFinder, EmptyCutsGoAtTheDropStart) {
  const Bin bin = opened(spot_cut(400, 400));
  EXPECT_EQ(spot_known(bin, spot_cut(0, 100), Length{400}, {}, Length{0}), spot_at(0, 0));
  EXPECT_EQ(spot_known(bin, spot_cut(100, 0), Length{400}, {}, Length{0}), spot_at(0, 0));
  // With a gap across, the rectangle is no longer empty, and the full drop has no spot for it.
  EXPECT_EQ(spot_known(bin, spot_cut(0, 100), Length{400}, {Length{16}, Length{0}}, Length{0}),
            std::nullopt);
}

TEST_F(SpotFinder, AnswersAreRememberedAndStayTheSameAfterForget) {
  const Bin bin = opened(spot_cut(100, 400));
  const auto yes = spot_known(bin, spot_cut(80, 200), Length{200}, {}, Length{0});
  const auto no = spot_known(bin, spot_cut(92, 200), Length{200}, {}, Length{0});
  EXPECT_EQ(SPOTS.size(), 2u);
  EXPECT_EQ(spot_known(bin, spot_cut(80, 200), Length{200}, {}, Length{0}), yes);
  EXPECT_EQ(spot_known(bin, spot_cut(92, 200), Length{200}, {}, Length{0}), no);
  EXPECT_EQ(SPOTS.size(), 2u);
  // A remembered answer is served as stored: plant a false one to see the lookup answer.
  SPOTS[KEY] = spot_at(16, 16);
  EXPECT_EQ(spot_known(bin, spot_cut(92, 200), Length{200}, {}, Length{0}), spot_at(16, 16));
  forget();
  EXPECT_TRUE(SPOTS.empty());
  EXPECT_EQ(spot_known(bin, spot_cut(80, 200), Length{200}, {}, Length{0}), yes);
  EXPECT_EQ(spot_known(bin, spot_cut(92, 200), Length{200}, {}, Length{0}), no);
}

// The sweep must find exactly what testing every candidate pair with `Bin::clear` finds.
TEST_F(SpotFinder, AnswersAreFoundAgainAfterDropsChangeByPutsAndTakeBacks) {
  // A drop keeps its words folded for the memo's hash as cuts are put and taken back, as kept
  // fillings take them back: every question must be found again under the words it is asked
  // with (a planted answer is served), and every answer is the finder's own.
  std::mt19937 pick(11);
  auto upto = [&](std::int64_t n) {
    return std::uniform_int_distribution<std::int64_t>(0, n)(pick);
  };
  Cut ell = spot_cut(400, 600);
  ell.outline =
      geom::Shape::simple({{0, 0}, {400, 0}, {400, 160}, {160, 160}, {160, 600}, {0, 600}});
  Bin bin = opened(ell);
  std::vector<Bin::Was> was;
  const Spot planted = spot_at(-16, -16);
  for (int step = 0; step < 120; ++step) {
    SCOPED_TRACE(step);
    if (!was.empty() && upto(2) == 0) {
      bin.take_back(was.back(), {});
      was.pop_back();
    } else {
      const Cut c = spot_cut(16 * (1 + upto(9)), 16 * (1 + upto(12)));
      was.push_back(bin.was());
      bin.put(bin.cuts.size(), c, spot_at(16 * upto(20), 16 * upto(30)), true);
    }
    for (int ask = 0; ask < 3; ++ask) {
      const Cut c = spot_cut(16 * (1 + upto(12)), 16 * (1 + upto(16)));
      const auto answer = spot_known(bin, c, Length{800}, {}, Length{0});
      ASSERT_EQ(answer, inner::spot_of(bin, c, Length{800}, {}, Length{0}));
      ASSERT_EQ(SPOTS.count(KEY), 1u);
      SPOTS[KEY] = planted;
      ASSERT_EQ(spot_known(bin, c, Length{800}, {}, Length{0}), planted);
      SPOTS[KEY] = answer;
    }
  }
}

TEST_F(SpotFinder, SweepAgreesWithTestingEveryCandidate) {
  std::mt19937_64 random(20261216);
  auto pick = [&](std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(random);
  };
  int found = 0;
  for (int round = 0; round < 300; ++round) {
    const std::int64_t usable = pick(20, 60) * 16;
    Bin bin;
    bin.length = Length{pick(20, 80) * 16};
    const int shapes = static_cast<int>(pick(3, 12));
    for (int s = 0; s < shapes; ++s) {
      const std::int64_t x = pick(0, usable), y = pick(0, bin.length.v);
      const std::int64_t w = pick(8, 600), h = pick(8, 600);
      Cut cut = spot_cut(w, h);
      switch (pick(0, 2)) {
      case 0: cut.outline = geom::Shape::simple({{0, 0}, {w, 0}, {0, h}}); break;
      case 1:
        cut.outline = geom::Shape::simple({{w / 2, 0}, {w, h / 2}, {w / 2, h}, {0, h / 2}});
        break;
      default: break;
      }
      bin.put(static_cast<std::size_t>(s), cut, spot_at(x, y), pick(0, 1) == 1);
    }
    const Cut cut = spot_cut(pick(4, 60) * 8, pick(4, 60) * 8);
    const Gaps gaps{Length{pick(0, 2) * 8}, Length{pick(0, 2) * 8}};
    const Length repeat{pick(0, 3) == 0 ? pick(10, 40) * 8 : 0};
    const auto c = inner::candidates(bin, cut, Length{usable}, gaps, repeat);
    std::optional<Spot> expected;
    for (const std::int64_t y : c.ys) {
      for (const std::int64_t x : c.xs) {
        if (bin.clear(spot_at(x - gaps.across.v, y - gaps.along.v),
                      spot_at(x + cut.width.v + gaps.across.v, y + cut.length.v + gaps.along.v))) {
          expected = spot_at(x, y);
          break;
        }
      }
      if (expected) break;
    }
    ASSERT_EQ(spot_known(bin, cut, Length{usable}, gaps, repeat), expected) << "round " << round;
    found += expected ? 1 : 0;
  }
  EXPECT_GT(found, 30);
  EXPECT_LT(found, 270);
}

}  // namespace
}  // namespace layout::nest
