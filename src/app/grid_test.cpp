/*
 * Checks the line ranges, spacing, weights and counts of the survey paper, and the union of boxes
 * that the view fits. Expected values are worked out by hand in sixteenths of an inch and compared
 * as whole structs, so one wrong field fails a case. The tests share constants but no changing
 * state, and need no window or file.
 */
#include "app/grid.hpp"

#include "plan/plan.hpp"

#include <limits>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

namespace app::grid {
namespace {

constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t foot = 192;

}  // namespace

// Sits outside the unnamed namespace because GoogleTest finds it through Paper's own namespace; a
// failed comparison then prints the ranges instead of raw bytes.
void PrintTo(const Paper& p, std::ostream* os) {
  *os << "across " << p.first_across << ".." << p.last_across << ", down " << p.first_down << ".."
      << p.last_down << ", spacing " << p.line_spacing;
}

namespace {

TEST(GridPaper, SpacingAndLineRangesOfTheVisibleArea) {
  struct Case {
    const char* name;
    std::int64_t x0, y0, x1, y1, num, den;
    Paper paper;
  };
  // Ranges hold the lines inside the area: x from -100 to 500 meets the multiples 0, 192 and 384,
  // so 0..2, while 10 to 100 meets none and gives the empty range 1..0.
  const Case cases[] = {
      {"a foot is 48 px at a quarter pixel a unit",
       0,
       0,
       100 * foot,
       50 * foot,
       1,
       4,
       {0, 100, 0, 50, foot}},
      {"a foot would be 6 px: five feet",
       0,
       0,
       100 * foot,
       50 * foot,
       1,
       32,
       {0, 20, 0, 10, 5 * foot}},
      {"one pixel a unit", -100, 0, 500, 191, 1, 1, {0, 2, 0, 0, foot}},
      {"corners in either order", 500, 191, -100, 0, 1, 1, {0, 2, 0, 0, foot}},
      {"between two lines across", 10, 0, 100, 191, 1, 1, {1, 0, 0, 0, foot}},
      {"left of the origin, rounded outward from it",
       -385,
       -1,
       -1,
       -193,
       1,
       1,
       {-2, -1, -1, -1, foot}},
      {"too many one-foot lines", 0, 0, 600 * foot, 0, 1, 1, {0, 120, 0, 0, 5 * foot}},
      {"a scale part below 1 counts as 1", -100, 0, 500, 191, 0, -5, {0, 2, 0, 0, foot}},
      {"the whole range",
       least,
       least,
       most,
       most,
       1,
       1,
       {-100, 100, -100, 100, foot * 476837158203125}},  // 192 × 5^21
  };
  for (const Case& c : cases)
    EXPECT_EQ(Paper::of(c.x0, c.y0, c.x1, c.y1, c.num, c.den), c.paper) << c.name;
}

TEST(GridPaper, NoGridWhenTheSpacingWouldOverflow) {
  EXPECT_EQ(Paper::of(0, 0, 10, 10, 1, most), std::nullopt);
}

TEST(GridPaper, CountsBothRangesSkippingEmptyOnesAndSaturates) {
  EXPECT_EQ((Paper{0, 2, 0, 0, foot}.count()), 4);
  EXPECT_EQ((Paper{1, 0, 0, 0, foot}.count()), 1);
  EXPECT_EQ((Paper{1, 0, 5, -5, foot}.count()), 0);
  // The range least..most holds 2^64 lines, one more than even an unsigned 64-bit number can hold,
  // so last - first + 1 can't simply be computed.
  EXPECT_EQ((Paper{least, most, least, most, foot}.count()), most);
}

TEST(GridPaper, EveryFifthLineFromTheOriginIsHeavy) {
  for (std::int64_t i : {-10, -5, 0, 5, 10}) EXPECT_TRUE(Paper::heavy(i)) << i;
  for (std::int64_t i : {-6, -4, -1, 1, 4, 6}) EXPECT_FALSE(Paper::heavy(i)) << i;
}

plan::Group spanning(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  plan::Group g;
  g.bounds = {{x0, y0}, {x1, y1}};
  return g;
}

TEST(GridExtent, UnionOfGroupsAndExtraBoxesOrTheEmptySheet) {
  const std::vector<plan::Group> none;
  const std::vector<plan::Group> two{spanning(-50, 10, 100, 200), spanning(0, -30, 80, 150)};
  const std::vector<Box> no_box;
  const std::vector<Box> one_box{{300, 300, 400, 500}};
  EXPECT_EQ(extent(none), (Box{0, -3072, 4608, 0}));
  EXPECT_EQ(extent_with(none, no_box), (Box{0, -3072, 4608, 0}));
  // The empty sheet isn't merged into a real box: that would give {0, -3072, 4608, 500}.
  EXPECT_EQ(extent_with(none, one_box), one_box[0]);
  EXPECT_EQ(extent(two), (Box{-50, -30, 100, 200}));
  EXPECT_EQ(extent_with(two, one_box), (Box{-50, -30, 400, 500}));
}

}  // namespace
}  // namespace app::grid
