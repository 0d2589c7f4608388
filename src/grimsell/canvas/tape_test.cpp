// The tape measure's points snapped on the main-floor sample: a corner in reach, another room's
// wall, a corner lined up with, level and plumb legs, and Alt taking the point as it lies; the
// clicks that lay a tape; the rooms it snaps to, made once per revision; and its words.
#include "grimsell/canvas/tape.hpp"
#include "grimsell/canvas/lining.hpp"
#include "grimsell/canvas/samples_test_util.hpp"

#include "job/job.hpp"
#include "plan/edit/editor.hpp"
#include "plan/other_walls.hpp"
#include "plan/plan.hpp"
#include "plan/snap_points.hpp"
#include "solve/solve.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

namespace grimsell {
namespace {

using geom::Point;
namespace w = plan::walls_;

struct TapeOnPlan : ::testing::Test {
  plan::Editor editor = test_samples::sample_editor("2026-10-02_main-floor");
  const plan::Plan& plan = editor.plan;
  std::vector<w::Other> others = w::others(plan, units::Length{0});
  std::vector<std::pair<std::string, Point>> corners = walls::plan_corners(plan);

  // The rightmost corner of the plan (the first of them), and the lowest y of every corner.
  Point right() const {
    return std::ranges::max_element(corners, {}, [](const auto& c) { return c.second.x; })->second;
  }
  std::int64_t lowest() const {
    return std::ranges::min_element(corners, {}, [](const auto& c) { return c.second.y; })
        ->second.y;
  }
  // Below and right of the whole plan, on whole inches, where nothing snaps or lines up.
  Point away() const {
    return {units::Length{right().x}.round_inch().v + 20 * 192,
            units::Length{lowest()}.round_inch().v - 30 * 192};
  }
  plan::View on_plan(Point p) const { return w::from_frame(plan, p); }
  walls::TapeAim aim(Point at, std::optional<Point> start = std::nullopt, std::int64_t reach = 8,
                     bool free = false) const {
    return walls::tape_aim(plan, others, reach, start, on_plan(at), free);
  }
};

TEST_F(TapeOnPlan, TheCornersAreEveryRoomsInPlanOrderWithTheirOwnersWords) {
  ASSERT_FALSE(corners.empty());
  const plan::RoomShape& first = plan.groups[0].rooms[0];
  ASSERT_GE(first.outline.size(), 3u);
  EXPECT_EQ(corners[2].first, job::possessive(first.name) + " corner 3");
  EXPECT_EQ(corners[2].second, w::to_frame(plan, first.outline[2]));
}

TEST_F(TapeOnPlan, APointSnapsToACornerOrAWallInReachOrLinesUpWithACorner) {
  const Point c = right();
  // A corner in reach on both axes is taken exactly, with nothing lined up.
  const walls::TapeAim corner = aim({c.x + 3, c.y - 2});
  EXPECT_EQ(corner.point, c);
  EXPECT_TRUE(corner.lined.empty());
  EXPECT_TRUE(corner.words) << "a corner lies on its room's wall";
  EXPECT_EQ(aim({c.x + 9, c.y}).point == c, false) << "just past the reach";

  // A first point near another room's wall lands on it, on whole inches from its corner.
  const auto faces = w::line_faces(others);
  const auto face = std::ranges::find_if(faces, [](const auto& f) {
    const auto& [room, a, b] = f;
    return a.x == b.x && std::llabs(a.y - b.y) > 1000;
  });
  ASSERT_NE(face, faces.end());
  const auto& [room, a, b] = *face;
  const Point mid{a.x, (a.y + b.y) / 2 + 5};
  const walls::TapeAim on = aim({mid.x + 4, mid.y});
  EXPECT_EQ(on.point.x, a.x);
  EXPECT_TRUE(on.words);
  EXPECT_TRUE(on.lined.empty());
  EXPECT_TRUE((on.point.y - a.y) % 16 == 0 || (on.point.y - b.y) % 16 == 0);

  // Far below the plan, near the rightmost corners' line, the point lines up with it; the
  // nearest along that line is their lowest end.
  const Point far{c.x + 5, lowest() - 30 * 192};
  const walls::TapeAim lined = aim(far, std::nullopt, 40);
  EXPECT_EQ(lined.point.x, c.x);
  EXPECT_EQ(lined.point.y, units::Length{far.y}.round_inch().v);
  ASSERT_EQ(lined.lined.size(), 1u);
  std::int64_t low = c.y;
  for (const auto& [label, p] : corners)
    if (p.x == c.x) low = std::min(low, p.y);
  EXPECT_EQ(lined.lined[0], (Point{c.x, low}));
  ASSERT_TRUE(lined.words);
  EXPECT_EQ(lined.words->rfind("lined up with ", 0), 0u) << *lined.words;

  // With Alt nothing snaps: whole inches from the plan's origin, no words, no guides.
  for (const std::optional<Point> start : {std::optional<Point>{}, std::optional<Point>{far}}) {
    const plan::View at = on_plan({c.x + 12, c.y + 12});
    const walls::TapeAim free = walls::tape_aim(plan, others, 8, start, at, true);
    const auto [x, y] = plan::edit::frame_inch(plan, at.x, at.y, true, true);
    EXPECT_EQ(free.point, w::to_frame(plan, {x, y}));
    EXPECT_NE(free.point, c);
    EXPECT_FALSE(free.words);
    EXPECT_TRUE(free.lined.empty());
  }
}

TEST_F(TapeOnPlan, ASecondPointNearlyLevelOrPlumbIsHeldSoAndADiagonalIsNot) {
  const Point s = away();
  struct Case {
    const char* what;
    Point at;
    Point want;
  };
  const Case cases[] = {
      {"off level by less than the reach", {s.x + 1600, s.y + 30}, {s.x + 1600, s.y}},
      {"off plumb by less than the reach", {s.x - 30, s.y - 1600}, {s.x, s.y - 1600}},
      {"a diagonal keeps both legs", {s.x + 32, s.y - 32}, {s.x + 32, s.y - 32}},
      {"past the reach keeps both legs", {s.x + 1600, s.y + 64}, {s.x + 1600, s.y + 64}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const walls::TapeAim end = aim(k.at, s, 40);
    EXPECT_EQ(end.point, k.want);
    EXPECT_TRUE(end.lined.empty());
  }
}

TEST_F(TapeOnPlan, ClicksSetTheStartThenTheEndAndAThirdStartsAgain) {
  measure::Tape tape;
  const Point s = away();
  tape.click(plan, others, 8, on_plan(s), false);
  ASSERT_TRUE(tape.start);
  EXPECT_EQ(tape.start->point, s);
  EXPECT_FALSE(tape.end);
  tape.click(plan, others, 8, on_plan({s.x + 5, s.y}), false);
  EXPECT_FALSE(tape.end) << "a second click that snaps onto the first point does nothing";
  tape.click(plan, others, 8, on_plan({s.x + 1600, s.y + 3}), false);
  ASSERT_TRUE(tape.end);
  EXPECT_EQ(tape.end->point, (Point{s.x + 1600, s.y}));
  tape.click(plan, others, 8, on_plan({s.x + 320, s.y - 320}), false);
  ASSERT_TRUE(tape.start);
  EXPECT_EQ(tape.start->point, (Point{s.x + 320, s.y - 320}));
  EXPECT_FALSE(tape.end) << "a third click starts a new tape";

  tape.dragged(plan, others, 8, on_plan(s), on_plan({s.x + 3, s.y - 800}), false);
  ASSERT_TRUE(tape.start && tape.end);
  EXPECT_EQ(tape.start->point, s);
  EXPECT_EQ(tape.end->point, (Point{s.x, s.y - 800})) << "held plumb";
  EXPECT_TRUE(tape.drop_in_hand());
  EXPECT_FALSE(tape.start || tape.end);
  EXPECT_FALSE(tape.drop_in_hand());
}

TEST_F(TapeOnPlan, TheRoomsAreMadeAgainOnlyWhenTheRevisionChanges) {
  measure::Tape tape;
  const measure::Rooms first = tape.rooms(plan, 7);
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, others);
  EXPECT_EQ(tape.rooms(plan, 7), first) << "the same list, shared";
  const measure::Rooms again = tape.rooms(plan, 8);
  EXPECT_NE(again, first);
  EXPECT_EQ(tape.rooms_key, 8u);
}

TEST(TapeWords, TheLengthToTheInchAndTheLegsOnlyOnASlant) {
  constexpr std::int64_t big = std::numeric_limits<std::int64_t>::max();
  struct Case {
    Point a, b;
    std::optional<measure::TapeWords> want;
  };
  const Case cases[] = {
      {{0, 0}, {192, 0}, measure::TapeWords{"1'0", std::nullopt}},
      {{10, 10}, {10, -2390}, measure::TapeWords{"12'6", std::nullopt}},
      {{0, 0}, {576, -768}, measure::TapeWords{"5'0", "3'0 across, 4'0 down"}},
      {{0, 0}, {192, 3}, measure::TapeWords{"1'0", "1'0 across, 0'0 down"}},
      {{-big, 0}, {big, 0}, std::nullopt},
      {{0, 0}, {big, big}, std::nullopt},
  };
  for (const Case& k : cases) EXPECT_EQ(measure::tape_words(k.a, k.b), k.want);
  EXPECT_EQ(measure::tape_sentence({"5'0", "3'0 across, 4'0 down"}), "5'0, 3'0 across, 4'0 down");
  EXPECT_EQ(measure::tape_sentence({"1'0", std::nullopt}), "1'0");
}

}  // namespace
}  // namespace grimsell
