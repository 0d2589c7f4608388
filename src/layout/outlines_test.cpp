#include "layout/outlines.hpp"

#include <gtest/gtest.h>

namespace layout {
namespace {

// A room outline with a hole: outer (32, 16) to (96, 80) with a notch, hole (48, 32) to (64, 48).
const geom::Shape holed =
    geom::Shape::with_holes({{32, 16}, {96, 16}, {96, 80}, {64, 80}, {64, 64}, {32, 64}},
                            {{{48, 32}, {64, 32}, {64, 48}, {48, 48}}});

TEST(OnRoll, StripsAlongYMoveAndAlongXTurn) {
  struct Case {
    job::Axis way;
    geom::Shape rolled;
  } cases[] = {
      // Moved so its least corner lies at (across, along) = (5, 7).
      {job::Axis::y,
       geom::Shape::with_holes({{5, 7}, {69, 7}, {69, 71}, {37, 71}, {37, 55}, {5, 55}},
                               {{{21, 23}, {37, 23}, {37, 39}, {21, 39}}})},
      // Turned: along = 7 + x - 32, across = 5 + 80 - y, so the largest y is at the near edge.
      {job::Axis::x,
       geom::Shape::with_holes({{69, 7}, {69, 71}, {5, 71}, {5, 39}, {21, 39}, {21, 7}},
                               {{{53, 23}, {53, 39}, {37, 39}, {37, 23}}})},
  };
  for (const Case& c : cases) {
    const auto rolled = on_roll(holed, c.way, Length{5}, Length{7});
    ASSERT_TRUE(rolled.has_value());
    EXPECT_EQ(*rolled, c.rolled);
    EXPECT_EQ(rolled->twice_area(), holed.twice_area());
  }
  EXPECT_EQ(on_roll(geom::Shape{}, job::Axis::x, Length{0}, Length{0}), std::nullopt);
}

TEST(CutsOf, CutOffsetWidthThenTheRingsOnTheRoll) {
  RoomLay room;
  room.way = job::Axis::y;
  Piece shaped;
  shaped.cut = Length{96};
  shaped.offset = Length{16};
  shaped.width = Length{64};
  shaped.shape = geom::Shape::simple({{100, 200}, {164, 200}, {164, 280}, {100, 280}});
  Piece bare;
  bare.cut = Length{30};
  bare.offset = Length{0};
  bare.width = Length{20};
  room.pieces = {shaped, bare};
  EXPECT_EQ(cuts_of(room), (std::vector<std::vector<std::int64_t>>{
                               {96, 16, 64, 4, 0, 16, 64, 16, 64, 96, 0, 96}, {30, 0, 20}}));
}

TEST(GroupZero, FrameAndPlacedCountFromThePlanZeroFreeFromTheirOrigin) {
  plan::Plan p;
  p.origin = {10, 20};
  auto group = [](plan::GroupKind::Tag tag, std::string section, std::string id, plan::View at,
                  bool hidden) {
    plan::Group g;
    g.kind.tag = tag;
    g.section = std::move(section);
    g.id = std::move(id);
    g.zero.at = at;
    g.zero_hidden = hidden;
    return g;
  };
  using Tag = plan::GroupKind::Tag;
  p.groups = {
      group(Tag::Frame, "s1", "o1", {1, 1}, false),
      group(Tag::Placed, "s1", "o2", {2, 2}, false),
      group(Tag::Free, "s2", "o3", {3, 3}, true),   // left out: not the zero of its origin
      group(Tag::Free, "s2", "o3", {4, 4}, false),  // the first of s2/o3 not left out
      group(Tag::Free, "s2", "o3", {5, 5}, false),
      group(Tag::Free, "s3", "o4", {6, 6}, true),  // alone and left out: itself
      group(Tag::Drawn, "", "r1", {7, 7}, false),
  };
  const std::optional<plan::View> want[] = {
      plan::View{10, 20}, plan::View{10, 20}, plan::View{4, 4},   plan::View{4, 4},
      plan::View{4, 4},   plan::View{6, 6},   plan::View{10, 20}, std::nullopt};
  for (std::size_t g = 0; g < std::size(want); ++g) EXPECT_EQ(group_zero(p, g), want[g]) << g;
}

}  // namespace
}  // namespace layout
