// The scale words and the scale search: the ratio table walked and halved to the smallest whole
// ratio, ties to the earlier try, later tries giving up once they can't win, and the fallback
// to "Not to scale".
#include "report/fit.hpp"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace report {
namespace {

TEST(FitWords, EachKindReadsAsThePrintedScale) {
  const std::pair<Fit, const char*> cases[] = {
      {Fit{Fit::OneInch{24}}, "Scale 1\" = 2'0\""},
      {Fit{Fit::OneInch{160}}, "Scale 1\" = 13'4\""},
      {Fit{Fit::OneInch{141}}, "Scale 1\" = 11'9\""},
      {Fit{Fit::OneInch{2400}}, "Scale 1\" = 200'0\""},
      {Fit{Fit::Fraction{3, 16}}, "Scale 3/16\" = 1'0\""},
      {Fit{Fit::NotToScale{65, 65536}}, "Not to scale"},
  };
  for (const auto& [fit, words] : cases) EXPECT_EQ(fit.text(), words);
}

// A drawing `extent` sixteenths of an inch square, measured at a factor num / den with its size
// rounded up to whole px, as a page would measure it; every probe is written down.
struct Square {
  std::array<std::int64_t, 3> extent{};
  std::vector<std::tuple<std::size_t, std::int64_t, std::int64_t>> probes{};

  Measure measure() {
    return [this](std::size_t i, std::int64_t num, std::int64_t den) {
      probes.emplace_back(i, num, den);
      const __int128 p = static_cast<__int128>(extent[i]) * num;
      const auto px = static_cast<std::int64_t>((p + den - 1) / den);
      return std::pair{px, px};
    };
  }
};

constexpr std::pair<std::int64_t, std::int64_t> box1000{1000, 1000};
constexpr std::pair<std::int64_t, std::int64_t> nothing{0, 0};

TEST(FitScaleBy, HalvesBetweenTableRatiosToTheSmallestWholeRatioThatFits) {
  // 23500 sixteenths at 6 / r px each fit 1000 px from r = 141: past 128, short of 160.
  Square s{{23500, 23500, 23500}};
  const Fitted f = fit_scale_by(s.measure(), {box1000, nothing, nothing});
  EXPECT_EQ(f.fit, Fit{Fit::OneInch{141}});
  EXPECT_EQ(f.fit.text(), "Scale 1\" = 11'9\"");
  EXPECT_EQ(f.layout, (Layout{false, false}));
}

TEST(FitScaleBy, ATieKeepsTheEarlierTryAndASmallerRatioWins) {
  Square tie{{23500, 23500, 23500}};
  EXPECT_EQ(fit_scale_by(tie.measure(), {nothing, box1000, box1000}).layout, (Layout{true, true}));
  // Try 2 has more room, so a smaller ratio: it wins over try 1.
  Square better{{23500, 23500, 23500}};
  const Fitted f = fit_scale_by(better.measure(), {nothing, box1000, {2000, 2000}});
  EXPECT_EQ(f.fit, Fit{Fit::OneInch{71}});
  EXPECT_EQ(f.layout, (Layout{true, false}));
}

TEST(FitScaleBy, LaterTriesGiveUpOnceTheyCanNoLongerWin) {
  // Try 0 fits at the first ratio; the others are probed at 24 only and then give up.
  Square s{{1000, 100000, 100000}};
  const Fitted f = fit_scale_by(s.measure(), {box1000, box1000, box1000});
  EXPECT_EQ(f.fit, Fit{Fit::OneInch{24}});
  const std::vector<std::tuple<std::size_t, std::int64_t, std::int64_t>> probes{
      {0, 96, 384}, {1, 96, 384}, {2, 96, 384}};
  EXPECT_EQ(s.probes, probes);
}

TEST(FitScaleBy, NothingStandardFitsGivesTheLargestFactorOfAnyTry) {
  // At ratio 2400 (1/400 px a sixteenth) 10^6 sixteenths take 2500 px; the largest n with
  // 10^6 n / 65536 <= 1000 is 65, and try 1's bigger box allows 131.
  Square s{{1000000, 1000000, 1000000}};
  const Fitted f = fit_scale_by(s.measure(), {box1000, {2000, 2000}, {2000, 2000}});
  EXPECT_EQ(f.fit, (Fit{Fit::NotToScale{131, 65536}}));
  EXPECT_EQ(f.fit.text(), "Not to scale");
  EXPECT_EQ(f.layout, (Layout{true, true}));
  // Nothing fits at all: n is 1, taken for the first try.
  Square none{{100000000, 100000000, 100000000}};
  EXPECT_EQ(fit_scale_by(none.measure(), {nothing, nothing, nothing}),
            (Fitted{Fit{Fit::NotToScale{1, 65536}}, Layout{false, false}}));
}

TEST(FitScaleBy, FractionsAreTriedInOrderWhenNoRatioFits) {
  // A measure that refuses every ratio but takes 3/32 of an inch to the foot on try 2 only.
  const Measure m = [](std::size_t i, std::int64_t num, std::int64_t den) {
    const bool yes = i == 2 && num == 3 && den == 64;
    return std::pair<std::int64_t, std::int64_t>{yes ? 1 : 5, 1};
  };
  const Fitted f = fit_scale_by(m, {std::pair{1, 1}, std::pair{1, 1}, std::pair{1, 1}});
  EXPECT_EQ(f.fit, (Fit{Fit::Fraction{3, 32}}));
  EXPECT_EQ(f.layout, (Layout{true, false}));
}

}  // namespace
}  // namespace report
