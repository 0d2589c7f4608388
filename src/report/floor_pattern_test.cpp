#include "report/floor_pattern.hpp"

#include <gtest/gtest.h>

#include "report/ctx.hpp"
#include "report/ctx_test_util.hpp"

namespace report::draw {
namespace {

using Spans = std::vector<std::pair<float, float>>;
using Segments = std::vector<std::pair<V, V>>;

const std::vector<V> box20x10{{0, 0}, {20, 0}, {20, 10}, {0, 10}};

TEST(FloorPattern, DashedRowsStartOnWholeModulesShiftedHalfAPeriodOnOddRows) {
  // Rows at y = 0 and 5 (the edge at y = 10 isn't crossed from inside); dashes 1 long, 5 apart,
  // on multiples of 5 on row 0 and of 5 plus 2.5 on row 1, each part ending on a dash's end.
  EXPECT_EQ(pattern_segments(box20x10, families_of(0)[0], {}),
            (Segments{{{0, 0}, {16, 0}}, {{2.5f, 5}, {18.5f, 5}}}));
  // On row 1 a dash starts at 7.5: a sliver from 3 to 4.4 holds no whole dash, one from 7 to
  // 8.6 holds the dash from 7.5 to 8.5.
  const auto sliver = [](float from, float to) {
    return pattern_segments(std::vector<V>{{from, 4}, {to, 4}, {to, 6}, {from, 6}},
                            families_of(0)[0], {});
  };
  EXPECT_EQ(sliver(3, 4.4f), Segments{});
  EXPECT_EQ(sliver(7, 8.6f), (Segments{{{7.5f, 5}, {8.5f, 5}}}));
}

TEST(FloorPattern, LabelBoxesCutTheirStretchOutOfEachLine) {
  const Family across = families_of(0)[0];               // y = c
  const Family up{false, 0, 0, 0.0f, 1.0f, 5.0f, 1.0f};  // x = -c
  struct Case {
    const char* what;
    Family family;
    float c;
    Bx box;
    Spans want;
  };
  const Case cases[] = {
      {"a box across the line", across, 5, {8, 0, 4, 10}, {{0, 8}, {12, 20}}},
      {"a box beside the line", across, 5, {8, 6, 4, 4}, {{0, 20}}},
      {"a box over one end", across, 5, {-1, 0, 3, 10}, {{2, 20}}},
      {"a box over it all", across, 5, {-1, 0, 30, 10}, {}},
      {"an upright line", up, -5, {4, 2, 2, 1}, {{0, 2}, {3, 20}}},
      {"an upright line missed", up, -5, {6.5f, 2, 2, 1}, {{0, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Bx boxes[1] = {c.box};
    EXPECT_EQ(pattern_runs({{0, 20}}, boxes, c.family, c.c), c.want);
  }
  // The whole pattern: a dashed row through a label is broken at the box's edges.
  const Bx label[1] = {{8, 4, 4, 2}};
  EXPECT_EQ(pattern_segments(box20x10, across, label),
            (Segments{{{0, 0}, {16, 0}}, {{2.5f, 5}, {3.5f, 5}}, {{12.5f, 5}, {18.5f, 5}}}));
}

TEST(FloorPattern, FamiliesOfEachHatch) {
  EXPECT_EQ(families_of(0).size(), 1u);
  EXPECT_EQ(families_of(3).size(), 2u);
  EXPECT_EQ(families_of(3)[1].dy, -0.70710677f);
  EXPECT_EQ(families_of(2)[0].h, 6.0f);
  EXPECT_TRUE(families_of(4).empty());
  EXPECT_TRUE(families_of(255).empty());
  // A diagonal family over a square: every segment lies inside it.
  const std::vector<V> square{{0, 0}, {30, 0}, {30, 30}, {0, 30}};
  const Segments s = pattern_segments(square, families_of(1)[0], {});
  EXPECT_FALSE(s.empty());
  for (const auto& [a, b] : s) {
    for (const V& p : {a, b}) {
      EXPECT_GE(p.x, -1e-3f);
      EXPECT_LE(p.x, 30.001f);
      EXPECT_GE(p.y, -1e-3f);
      EXPECT_LE(p.y, 30.001f);
    }
  }
}

using FloorPatternPage = testing::KitPage;

TEST_F(FloorPatternPage, DrawsEachPartAsADashedLineInThePatternColour) {
  Floor floor;
  floor.hatch = 0;
  floor.line = {1, 2, 3};
  TRACK.clear();
  ctx.floor_pattern(*surface, box20x10, floor, {});
  ASSERT_EQ(TRACK.ops.size(), 2u);
  const Op::Line* l = std::get_if<Op::Line>(&TRACK.ops[1].what);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->points, (std::vector<V>{{2.5f, 5}, {18.5f, 5}}));
  EXPECT_EQ(l->dash, (std::pair{1.0f, 4.0f}));
  EXPECT_EQ(l->colour, (Rgb{1, 2, 3}));

  // No hatch, or too few points: nothing.
  TRACK.clear();
  ctx.floor_pattern(*surface, box20x10, Floor{}, {});
  ctx.floor_pattern(*surface, std::span(box20x10).first(2), floor, {});
  EXPECT_TRUE(TRACK.ops.empty());
}

}  // namespace
}  // namespace report::draw
