// The box tool (a box drawn, then sized in the same step) and start points on corners and box
// corners: what a start mark stands on, and where a start lands on a changed outline.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "plan/box_start.hpp"
#include "plan/editor.hpp"
#include "plan/shape.hpp"
#include "plan/test_util.hpp"
#include "solve/solve.hpp"

namespace plan {
namespace {

using Box = job::box_corner::BoxCorner;
using V = std::vector<View>;

constexpr std::uint8_t code(Box b) { return static_cast<std::uint8_t>(b); }

job::Job sample(std::string_view stem) {
  std::ifstream in(fmt::format("../solve/{}/samples/{}.json", GRIMSELL_TESTDATA, stem),
                   std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  auto job = job::Job::from_json(s.str());
  EXPECT_TRUE(job.has_value()) << stem;
  return job ? *std::move(job) : job::Job{};
}

Editor open(job::Job job) {
  auto solved = solve::solve_with(job, job.values({}));
  EXPECT_TRUE(solved.has_value());
  return Editor::with_shop(std::move(job), solved ? *std::move(solved) : solve::Solved{}, {});
}

// Drawn rooms Living, Dining, Den (an L) and Coat closet; no measured rooms.
const char* const kMainFloor = "2026-10-02_main-floor";

// A plan of one group: a box room "B" from (0, 0) to (192, 96) with its start mark at `at`.
Plan one_box(View at) {
  Plan plan;
  plan.groups.resize(1);
  plan.groups[0].rooms.push_back(testing::rect("B", 0, 0, 192, 96));
  StartMark mark;
  mark.frame.at = at;
  plan.groups[0].starts = {mark};
  return plan;
}

TEST(StartPoints, ACornerThatIsAlsoABoxCornerCountsAsABoxCornerOnlyWhenAskedFirst) {
  const Plan plan = one_box({192, 0});  // corner 1, which is also the upper right box corner
  EXPECT_EQ(box_start::start_outside(plan, {0, 0}), box_start::on_corner);
  EXPECT_EQ(box_start::start_here(plan, "B", false),
            (std::pair<View, std::uint8_t>{{192, 0}, box_start::on_corner}));
  EXPECT_EQ(box_start::start_here(plan, "B", true),
            (std::pair<View, std::uint8_t>{{192, 0}, code(Box::upper_right)}));
  EXPECT_EQ(box_start::start_here(plan, "X", true).second, box_start::no_start);
  Plan unmarked = plan;
  unmarked.groups[0].starts.clear();
  EXPECT_EQ(box_start::start_here(unmarked, "B", false).second, box_start::no_start);
  // A mark off every corner and off the box stands on nothing.
  EXPECT_EQ(box_start::start_here(one_box({50, 50}), "B", true).second, box_start::on_corner);
  EXPECT_EQ(box_start::start_outside(one_box({50, 50}), {0, 0}), box_start::on_corner);
  // On a box of no height the lower left wins.
  Plan flat = one_box({0, 0});
  flat.groups[0].rooms[0].outline = {{0, 0}, {192, 0}, {96, 0}};
  EXPECT_EQ(box_start::start_here(flat, "B", true).second, code(Box::lower_left));
}

TEST(StartPoints, PlacedLandsOnACornerOrKeepsTheBoxCornerOnTheNearest) {
  // An L whose notch cuts away the upper right box corner (192, 0); corners 1 (96, 0) and 3
  // (192, 96) are both 96 from it.
  const V ell{{0, 0}, {96, 0}, {96, 96}, {192, 96}, {192, 192}, {0, 192}};
  const struct {
    const char* what;
    View point;
    std::uint8_t code;
    std::pair<std::size_t, std::uint8_t> want;
  } cases[] = {
      {"the point is a corner", {96, 96}, box_start::on_corner, {2, box_start::on_corner}},
      {"a box corner the outline reaches",
       {7, 7},
       code(Box::lower_right),
       {4, box_start::on_corner}},
      {"an unreached box corner: the lower of two nearest",
       {7, 7},
       code(Box::upper_right),
       {1, code(Box::upper_right)}},
      {"no box corner: the corner nearest the point",
       {180, 110},
       box_start::on_corner,
       {3, box_start::on_corner}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(box_start::placed(ell, c.point, c.code), c.want) << c.what;
  }
  EXPECT_EQ(box_start::placed({}, {1, 1}, code(Box::upper_left)),
            (std::pair<std::size_t, std::uint8_t>{0, box_start::on_corner}));
  EXPECT_EQ(box_start::box_point({}, Box::upper_left), std::nullopt);
  EXPECT_EQ(box_start::box_point(ell, Box::lower_left), (View{0, 192}));
}

TEST(StartPoints, BoxCornersFollowMirrorsAndTurnsBackToWhereTheyStarted) {
  for (const Box b : {Box::lower_left, Box::lower_right, Box::upper_right, Box::upper_left}) {
    EXPECT_NE(box_start::mirrored_left_right(b), b);
    EXPECT_EQ(box_start::mirrored_left_right(box_start::mirrored_left_right(b)), b);
    EXPECT_EQ(box_start::mirrored_up_down(box_start::mirrored_up_down(b)), b);
    Box turned = b;
    for (int k = 0; k < 4; ++k) turned = job::box_corner::turned(turned);
    EXPECT_EQ(turned, b);
  }
  EXPECT_EQ(box_start::mirrored_left_right(Box::lower_left), Box::lower_right);
  EXPECT_EQ(box_start::mirrored_left_right(Box::upper_left), Box::upper_right);
  EXPECT_EQ(box_start::mirrored_up_down(Box::lower_left), Box::upper_left);
  EXPECT_EQ(box_start::mirrored_up_down(Box::lower_right), Box::upper_right);
}

TEST(DrawRect, EitherDragGivesTheSameBoxFromWhereTheDragBegan) {
  Editor e = open(sample(kMainFloor));
  const auto forward = e.draw_rect(0, 3072, 960, 3840);
  ASSERT_TRUE(forward.has_value());
  EXPECT_EQ(*forward, "D1");
  EXPECT_EQ(e.undo_steps.back().name, "draw Room 1");
  const auto back = e.draw_rect(960 + 1920, 3840, 1920, 3072);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, "D2");
  const V a = *e.drawn_corners("D1");
  const V b = *e.drawn_corners("D2");
  EXPECT_EQ(a.front(), (View{0, 3072}));
  EXPECT_EQ(b.front(), (View{2880, 3840}));
  EXPECT_GT(twice_area(a), 0);
  EXPECT_GT(twice_area(b), 0);
  // The same four corners, shifted by 1920.
  V shifted = b;
  for (View& p : shifted) p.x -= 1920;
  std::sort(shifted.begin(), shifted.end(), [](View l, View r) {
    return std::pair{l.x, l.y} < std::pair{r.x, r.y};
  });
  V sorted = a;
  std::sort(sorted.begin(), sorted.end(), [](View l, View r) {
    return std::pair{l.x, l.y} < std::pair{r.x, r.y};
  });
  EXPECT_EQ(shifted, sorted);
  // Stored from the plan's origin with y upward, in sheet form; nothing else on the record.
  const job::DrawnRoom& stored = e.job.drawn->back();
  EXPECT_EQ(stored.name, "Room 2");
  EXPECT_EQ(stored.measured_by, "");
  EXPECT_FALSE(stored.holes || stored.doors || stored.open || stored.flight);
}

TEST(DrawRect, ABoxOfNoAreaIsRefusedAndLeavesItsNumberFree) {
  Editor e = open(sample(kMainFloor));
  const job::Job job = e.job;
  const std::uint64_t revision = e.revision;
  EXPECT_EQ(e.draw_rect(0, 3072, 0, 3840), std::unexpected(Refused::WallsWouldCross));
  EXPECT_EQ(e.job, job);
  EXPECT_TRUE(e.undo_steps.empty());
  EXPECT_EQ(e.revision, revision);
  e.new_rooms_no_product = true;
  EXPECT_EQ(e.draw_rect(0, 3072, 960, 3840), "D1");
  ASSERT_TRUE(e.job.layout.has_value());
  ASSERT_NE(e.job.layout->room("D1"), nullptr);
}

TEST(SizeNew, GrowsTowardTheDragAndOneUndoTakesBackTheBoxWithItsSize) {
  Editor e = open(sample(kMainFloor));
  const job::Job before = e.job;
  // Drawn right to left and upward: corner 0 stays, the size grows the same way.
  ASSERT_EQ(e.draw_rect(960, 3840, 0, 3072), "D1");
  EXPECT_EQ(e.size_new("D1", units::Length{2304}, units::Length{2016}), std::nullopt);
  const V sized = *e.drawn_corners("D1");
  EXPECT_EQ(sized.front(), (View{960, 3840}));
  EXPECT_EQ(sized[2], (View{960 - 2304, 3840 - 2016}));
  EXPECT_GT(twice_area(sized), 0);
  ASSERT_EQ(e.undo_steps.size(), 1u);
  EXPECT_EQ(e.undo_steps.back().name, "draw Room 1");
  ASSERT_TRUE(e.undo());
  EXPECT_EQ(e.job, before);

  // Refusals change nothing.
  const job::Job job = e.job;
  const std::uint64_t revision = e.revision;
  EXPECT_EQ(e.size_new("Den", units::Length{192}, units::Length{192}), Refused::WallsWouldCross);
  EXPECT_EQ(e.size_new("Nowhere", units::Length{192}, units::Length{192}), Refused::NotMovable);
  EXPECT_EQ(e.size_new("Coat", units::Length{0}, units::Length{192}), Refused::WallsWouldCross);
  EXPECT_EQ(e.job, job);
  EXPECT_EQ(e.revision, revision);
  EXPECT_TRUE(e.undo_steps.empty());
}

TEST(SetBoxStart, TheNotchedCornerOfAnLIsStoredOnTheNearestCornerWithTheBoxCorner) {
  Editor e = open(sample(kMainFloor));
  // The Den's notch cuts away its upper right box corner (12'0, 24'0 stored, y up): corner 4
  // (9'0, 24'0) is 3'0 from it, corner 2 (12'0, 18'0) 6'0.
  const auto unreached = box_start::box_corners_not_reached(*e.drawn_corners("Den"));
  ASSERT_EQ(unreached.size(), 1u);
  ASSERT_EQ(unreached[0].first, Box::upper_right);
  EXPECT_EQ(e.set_box_start("Den", unreached[0].first), std::nullopt);
  ASSERT_TRUE(e.job.starts.has_value());
  EXPECT_EQ(e.job.starts->back(), (job::Start{"Den", 4, Box::upper_right}));
  EXPECT_EQ(box_start::start_outside(e.plan, {e.drawn_room("Den").value(), 0}),
            code(unreached[0].first));
}

}  // namespace
}  // namespace plan
