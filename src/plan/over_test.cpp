// The room overlap test: every stage answers as the polygon intersection does.
#include "plan/over.hpp"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <set>

#include "geom/booleans.hpp"
#include "plan/over_test_util.hpp"
#include "plan/test_util.hpp"

namespace plan::over {
namespace {

using plan::testing::plan_of;
using plan::testing::rect;

// The ends of the 64-bit range, for offsets and rooms whose sums have to saturate.
constexpr std::int64_t over_most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t over_least = std::numeric_limits<std::int64_t>::min();

// The answer of the polygon intersection itself.
bool shares_floor(const RoomShape& moving, const RoomShape& other, std::int64_t dx,
                  std::int64_t dy) {
  const auto a = floor_at(moving, dx, dy);
  const auto b = floor_at(other, 0, 0);
  const auto ba = geom::bounds(a), bb = geom::bounds(b);
  if (!ba || !bb) return false;
  // The comparisons are strict, so boxes that only touch share no floor. Leaving here also keeps
  // pairs that are far apart, such as those moved by the extreme offsets, away from the polygon
  // intersection.
  if (!(ba->least.x < bb->greatest.x && bb->least.x < ba->greatest.x &&
        ba->least.y < bb->greatest.y && bb->least.y < ba->greatest.y)) {
    return false;
  }
  const auto region = geom::intersection(a, b);
  EXPECT_TRUE(region.has_value());
  // The failed expectation above doesn't end the function, so this return keeps an empty result
  // from being read.
  if (!region) return false;
  for (const auto& s : *region) {
    if (s.twice_area() != 0) return true;
  }
  return false;
}

TEST(PairOver, EveryStageAgreesWithTheIntersectionOnRandomRooms) {
  plan::testing::RoomMaker make(20261216);
  // Collects the stages that settled a pair, so that the end of the test can tell whether the
  // random rooms reached all six.
  std::set<Stage> seen;
  const std::array<std::int64_t, 6> far{over_most,      over_most - 7, over_least,
                                        over_least + 9, over_most / 2, over_least / 2};
  for (int round = 0; round < 400; ++round) {
    const RoomShape a = make.room("A"), b = make.room("B");
    const Part pa = Part::of(a), pb = Part::of(b);
    for (int t = 0; t < 24; ++t) {
      // Every third try moves by whole inches, up to 12 either way, and the others by any number
      // of sixteenths up to 200.
      std::int64_t dx = t % 3 == 0 ? 16 * make.pick(-12, 12) : make.pick(-200, 200);
      std::int64_t dy = t % 3 == 0 ? 16 * make.pick(-12, 12) : make.pick(-200, 200);
      // The last of the 24 tries swaps in offsets at or near the limits and at half of them, where
      // the room's moved coordinates may saturate.
      if (t == 23) {
        dx = far[static_cast<std::size_t>(make.pick(0, 5))];
        dy = far[static_cast<std::size_t>(make.pick(0, 5))];
      }
      const bool want = shares_floor(a, b, dx, dy);
      for (const bool skip : {false, true}) {
        // A fresh memo for each call makes both settings of the last argument work out their
        // answer from nothing, and both must match the intersection.
        Memo memo;
        const Decided got = decide(pa, pb, dx, dy, memo, skip);
        ASSERT_EQ(got.over, want) << "round " << round << " offset (" << dx << ", " << dy
                                  << ") stage " << static_cast<int>(got.stage);
        seen.insert(got.stage);
      }
    }
    // The summaries keep their promises: the cover holds the floor, the inner lies on it.
    const Sure& sure = pa.sure();
    for (const Rect& r : sure.inner) {
      // The probe is one sixteenth in from the left edge at mid height. Halving the difference
      // instead of the sum keeps the middle from overflowing.
      const View probe{r.x0 + 1, r.y0 + (r.y1 - r.y0) / 2};
      EXPECT_TRUE(in_room(a, probe)) << "round " << round;
    }
  }
  EXPECT_EQ(seen.size(), 6u) << "every stage should have settled some pair";
}

TEST(PairOver, IsOverAgreesWithTheIntersectionOnRandomPlans) {
  plan::testing::RoomMaker make(77);
  for (int round = 0; round < 60; ++round) {
    std::vector<RoomShape> rooms;
    for (int i = 0; i < 4; ++i) rooms.push_back(make.room("R" + std::to_string(i)));
    const Plan plan = plan_of(rooms);
    // Groups 0 and 2 move together by one offset, so groups 1 and 3 are the standing ones.
    // `over_which` reports these by their position among the standing groups, 0 and 1, not by
    // their index in the plan.
    const std::array<std::size_t, 2> moved{0, 2};
    const Floors floors = Floors::of(plan, moved);
    const Scene scene = Scene::of(plan, moved);
    for (int t = 0; t < 10; ++t) {
      const std::int64_t dx = make.pick(-300, 300), dy = make.pick(-300, 300);
      std::vector<std::size_t> want;
      for (std::size_t o = 0; o < 2; ++o) {
        const auto& other = plan.groups[o == 0 ? 1 : 3].rooms[0];
        for (const std::size_t m : moved) {
          if (shares_floor(plan.groups[m].rooms[0], other, dx, dy)) {
            want.push_back(o);
            // A standing room is listed once even when both moved rooms lie on it; without the
            // break it would appear twice and the comparison would fail.
            break;
          }
        }
      }
      EXPECT_EQ(is_over(floors, dx, dy), !want.empty()) << round;
      EXPECT_EQ(over_which(scene, dx, dy), want) << round;
    }
  }
}

struct Case {
  const char* what;
  RoomShape moving;
  RoomShape other;
  std::int64_t dx, dy;
  bool over;
};

// A square of 320 with a hole of 128 by 128 in its middle, which leaves a rim 96 wide on each
// side.
RoomShape holed() {
  RoomShape r = rect("H", 0, 0, 320, 320);
  r.holes = {{{96, 96}, {224, 96}, {224, 224}, {96, 224}}};
  return r;
}

// The slanted wall runs along x + y = 320, so a point with a smaller sum, right of and below the
// corner at the origin, is on the floor.
RoomShape triangle() {
  RoomShape r;
  r.outline = {{0, 0}, {320, 0}, {0, 320}};
  return r;
}

// The other half of the same 320 square: it shares the slanted wall with `triangle` and none of
// its floor.
RoomShape other_half() {
  RoomShape r;
  r.outline = {{320, 0}, {320, 320}, {0, 320}};
  return r;
}

// The notch is the lower right quarter, from (160, 160) to (320, 320).
RoomShape over_ell() {
  RoomShape r;
  r.outline = {{0, 0}, {320, 0}, {320, 160}, {160, 160}, {160, 320}, {0, 320}};
  return r;
}

TEST(PairOver, Boundaries) {
  // Most cases come in pairs one sixteenth apart, because touching is allowed and the least
  // overlap is not. On the slanted wall, A's upper left corner at (160, 160) has the sum 320 and
  // only touches; at (159, 160) the sum is 319 and the corner is inside. At 190 a room 64 wide
  // reaches 254, past the hole's edge at 224. Moved by the largest offset, A's far faces saturate
  // onto its near ones and it has no area left.
  const Case cases[] = {
      {"sharing a whole wall", rect("A", 0, 0, 160, 160), rect("B", 160, 0, 320, 160), 0, 0, false},
      {"one sixteenth into the wall", rect("A", 0, 0, 160, 160), rect("B", 160, 0, 320, 160), 1, 0,
       true},
      {"sharing one corner", rect("A", 0, 0, 160, 160), rect("B", 160, 160, 320, 320), 0, 0, false},
      {"one sixteenth past the corner", rect("A", 0, 0, 160, 160), rect("B", 160, 160, 320, 320), 1,
       1, true},
      {"inside the hole, touching nothing", rect("A", 0, 0, 64, 64), holed(), 128, 128, false},
      {"filling the hole exactly", rect("A", 0, 0, 128, 128), holed(), 96, 96, false},
      {"reaching out of the hole", rect("A", 0, 0, 64, 64), holed(), 190, 128, true},
      {"a room without points", RoomShape{}, rect("B", 0, 0, 160, 160), 0, 0, false},
      {"without points, underneath", rect("A", 0, 0, 160, 160), RoomShape{}, 0, 0, false},
      {"a box without area", rect("A", 0, 0, 0, 160), rect("B", -80, 0, 80, 160), 0, 0, false},
      {"a corner on the slanted wall", rect("A", 0, 0, 160, 160), triangle(), 160, 160, false},
      {"a corner past the slanted wall", rect("A", 0, 0, 160, 160), triangle(), 159, 160, true},
      {"along the slanted wall", other_half(), triangle(), 0, 0, false},
      {"one sixteenth across it", other_half(), triangle(), -1, 0, true},
      {"an L's notch against the triangle", triangle(), over_ell(), 161, 161, false},
      {"moved by the largest offset", rect("A", 0, 0, 160, 160),
       rect("B", over_least, over_least, 0, 0), over_most, over_most, false},
      {"moved by the least offset", rect("A", 0, 0, 160, 160),
       rect("B", 0, 0, over_most, over_most), over_least, over_least, false},
  };
  for (const Case& c : cases) {
    const Part a = Part::of(c.moving), b = Part::of(c.other);
    Memo memo;
    EXPECT_EQ(pair_over(a, b, c.dx, c.dy, memo, false), c.over) << c.what;
  }
}

// The two summaries cover different shapes. The slanted room has pieces but no boxes, and the
// holed one has boxes but no pieces: its rim splits into four rectangles, for instance a band
// above the hole, one below, and one on either side.
TEST(PairOver, SummariesOfSlantedAndHoledRooms) {
  const RoomShape t = triangle(), h = holed();
  const Part tri = Part::of(t);
  EXPECT_FALSE(tri.boxes().has_value());
  ASSERT_TRUE(tri.pieces().has_value());
  EXPECT_EQ(tri.pieces()->slanted.size(), 1u);
  const Part hole = Part::of(h);
  EXPECT_FALSE(hole.pieces().has_value());
  ASSERT_TRUE(hole.boxes().has_value());
  EXPECT_EQ(hole.boxes()->size(), 4u);
  RoomShape two;
  // Two points enclose nothing, so there are no boxes to give.
  two.outline = {{0, 0}, {16, 0}};
  const Part short_ring = Part::of(two);
  EXPECT_FALSE(short_ring.boxes().has_value());
  // A slanted wall 10 ft across cuts the inner bands 48 sixteenths of run apart (3 in).
  RoomShape wedge;
  wedge.outline = {{0, 0}, {1920, 0}, {1920, 1920}};
  const Part cut = Part::of(wedge);
  const Sure& s = cut.sure();
  EXPECT_FALSE(s.inner.empty());
  for (const Rect& r : s.cover) EXPECT_LE(r.x0, r.x1);
}

TEST(PairOver, CraftedCoordinatesAnswerWithoutHanging) {
  // A slanted wall millions of miles long would need billions of inner bands: the room goes
  // without inner rectangles, and the other stages still answer.
  RoomShape huge;
  // The slanted wall runs along x + y = 2^62. The small room's farthest corner has the sum 400, so
  // at no offset it lies wholly inside, and moved 400 to the left it ends at x -200, outside the
  // upright wall at 0.
  huge.outline = {{0, 0}, {std::int64_t{1} << 62, 0}, {0, std::int64_t{1} << 62}};
  const RoomShape small = rect("A", 100, 100, 200, 200);
  const Part h = Part::of(huge), a = Part::of(small);
  EXPECT_TRUE(h.sure().inner.empty());
  Memo memo;
  EXPECT_TRUE(pair_over(a, h, 0, 0, memo, false));
  EXPECT_FALSE(pair_over(a, h, -400, 0, memo, false));
  // Past the booleans' range the exact stage can't tell, and the pair counts as over.
  RoomShape far_a, far_b;
  const std::int64_t x = std::int64_t{1} << 50;
  // The two halves of a 320 square meet only along the slanted wall, as in the boundary table. The
  // answer of over therefore comes from the exact stage being unable to tell, not from shared
  // floor: in doubt a pair counts as over.
  far_a.outline = {{x, x}, {x + 320, x}, {x, x + 320}};
  far_b.outline = {{x + 320, x + 320}, {x + 320, x}, {x, x + 320}};
  const Part fa = Part::of(far_a), fb = Part::of(far_b);
  Memo far_memo;
  const Decided d = decide(fa, fb, 0, 0, far_memo, true);
  EXPECT_EQ(d.stage, Stage::Exact);
  EXPECT_TRUE(d.over);
}

TEST(PairOver, IsOverWithNothingToMeetIsFalse) {
  const Plan one = plan_of({rect("A", 0, 0, 160, 160)});
  // Three ways to have nothing to compare: the only group moves and none stands, no group moves,
  // or the moved index lies past the end of the plan, which must be harmless.
  const std::array<std::size_t, 1> first{0};
  EXPECT_FALSE(is_over(Floors::of(one, first), 0, 0));
  EXPECT_FALSE(is_over(Floors::of(one, {}), 0, 0));
  const std::array<std::size_t, 1> past{9};
  EXPECT_FALSE(is_over(Floors::of(one, past), 0, 0));
}

TEST(PairOver, GroupsWithoutAPlaceAreNoObstacle) {
  Plan plan = plan_of({rect("A", 0, 0, 160, 160), rect("B", 0, 0, 160, 160)});
  const std::array<std::size_t, 1> first{0};
  // The rooms lie exactly on each other, and this first answer shows that they do count while the
  // group has its place. Without it the checks below could pass for another reason.
  EXPECT_TRUE(is_over(Floors::of(plan, first), 0, 0));
  // The floors and the scene are built again after the change, since each is made from the plan as
  // it stands at that moment.
  plan.groups[1].kind.tag = GroupKind::Tag::Free;
  EXPECT_FALSE(is_over(Floors::of(plan, first), 0, 0));
  EXPECT_TRUE(over_which(Scene::of(plan, first), 0, 0).empty());
}

TEST(WallsMeet, Table) {
  struct Row {
    Segment a, b;
    bool meet;
  };
  const Row rows[] = {
      {{{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, true},  // crossing
      {{{0, 0}, {10, 0}}, {{5, 0}, {20, 0}}, true},    // collinear, overlapping
      {{{0, 0}, {10, 0}}, {{10, 0}, {20, 0}}, true},   // collinear, sharing an end
      {{{0, 0}, {10, 0}}, {{11, 0}, {20, 0}}, false},  // collinear, apart
      {{{0, 0}, {10, 0}}, {{0, 1}, {10, 1}}, false},   // parallel on different lines
      {{{0, 0}, {10, 0}}, {{5, 0}, {5, 9}}, true},     // a T
      {{{3, 3}, {3, 3}}, {{0, 0}, {6, 6}}, true},      // a point on the wall
      {{{3, 4}, {3, 4}}, {{0, 0}, {6, 6}}, false},     // a point beside it
  };
  // Each row is asked both ways round, because meeting doesn't depend on which wall comes first,
  // while the point rows put the degenerate wall in a different argument each time.
  for (const Row& r : rows) {
    EXPECT_EQ(walls_meet(r.a, r.b), r.meet);
    EXPECT_EQ(walls_meet(r.b, r.a), r.meet);
  }
}

}  // namespace
}  // namespace plan::over
