#include "layout/edges.hpp"

#include <gtest/gtest.h>

namespace layout {
namespace {

geom::Shape box(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return geom::Shape::simple({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

TEST(OnLine, TouchingStretchesMergeAndHolesCount) {
  // Two boxes whose top edges meet end to end on y = 0, and a hole whose edge lies on x = 60.
  geom::Shape holed = geom::Shape::with_holes({{40, 0}, {80, 0}, {80, 40}, {40, 40}},
                                              {{{60, 10}, {60, 30}, {70, 30}, {70, 10}}});
  EXPECT_EQ(on_line({box(0, 0, 10, 5), box(10, 0, 20, 5)}, job::Axis::x, 0),
            (std::vector<Stretch>{{0, 20}}));
  EXPECT_EQ(on_line({holed}, job::Axis::y, 60), (std::vector<Stretch>{{10, 30}}));
}

TEST(OnLine, CrossingAndZeroLengthEdgesGiveNothing) {
  // The box's sides cross y = 5; the spike's repeated point is an edge of zero length on y = 9.
  const geom::Shape spike{{{0, 0}, {5, 9}, {5, 9}, {10, 0}}, {}};
  EXPECT_TRUE(on_line({box(0, 0, 10, 10)}, job::Axis::x, 5).empty());
  EXPECT_TRUE(on_line({spike}, job::Axis::x, 9).empty());
}

TEST(Overlap, OnlyCommonPartsLongerThanZero) {
  EXPECT_TRUE(overlap({{0, 10}}, {{10, 20}}).empty());
  EXPECT_EQ(overlap({{0, 10}, {20, 30}}, {{5, 25}}), (std::vector<Stretch>{{5, 10}, {20, 25}}));
}

}  // namespace
}  // namespace layout
