// The By-wall aim's own rules: snapping to the step, squaring a run, an angled wall typed across
// and down, the corners a typed wall lines up with, and the words the aim shows beside the
// pointer. No window and no toolkit: the aim is worked out from the drawing alone.
#include "grimsell/panels/walls_aim.hpp"
#include "plan/other_walls.hpp"
#include "units/length.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grimsell {
namespace {

using geom::Point;

// Each wall case switches off what won in the case before, so the list walks down the label's
// ranking: words, closing, the other wall, lining up, then the bare length.
TEST(WallsAim, TheLabelTakesTheFirstOfWhatTheEndMeets) {
  using plan::walls_::Run;
  plan::walls_::OnWall wall;
  wall.name = "Kitchen";
  // A foot is 192 units here, so 2304 is 12 feet. The run is negative because it goes left, yet
  // the label shows the plain length.
  const Run left{units::Length{-2304}, units::Length{0}};
  const auto aim = [&](std::optional<Run> run, std::optional<std::string> words, bool closes,
                       bool on, bool lined) {
    walls::Aim a;
    a.run = run;
    a.words = std::move(words);
    a.closes = closes;
    if (on) a.on_wall = wall;
    // Two entries, so that the expected text proves only the first is named.
    if (lined) a.lined = {{"with Kitchen's corner 3", {}}, {"with the start", {}}};
    return a;
  };
  struct Case {
    walls::Aim aim;
    std::string want;
  };
  // The 2396 run is 12 feet and 92 sixteenths, or 5.75 inches over, and is shown as 12'6. The last
  // three cases have no run: words win over the wall, and a start that is merely lined up still
  // reads "Start here".
  const Case cases[] = {
      {aim(left, "runs into Kitchen", true, true, true), "12'0, runs into Kitchen"},
      {aim(left, std::nullopt, true, true, true), "12'0, closes on the start"},
      {aim(left, std::nullopt, false, true, true), "12'0, " + wall.corner_words()},
      {aim(left, std::nullopt, false, false, true), "12'0, lined up with Kitchen's corner 3"},
      {aim(Run{units::Length{0}, units::Length{2396}}, std::nullopt, false, false, false), "12'6"},
      {aim(std::nullopt, "Inside Kitchen", false, true, true), "Inside Kitchen"},
      {aim(std::nullopt, std::nullopt, false, true, false), wall.words()},
      {aim(std::nullopt, std::nullopt, false, false, true), "Start here"},
  };
  for (const Case& k : cases) EXPECT_EQ(k.aim.label(), k.want);
}

TEST(WallsAim, ATypedWallListsEveryCornerExactlyAtItsEndInTargetOrder) {
  shared::WallDraw draw;
  auto started = plan::walls_::Walls::among({0, 0}, {});
  ASSERT_TRUE(started);
  draw.walls = std::move(*started);
  // Ten feet to the right, which puts the last corner at (1920, 0); the typed wall is measured
  // from there.
  draw.walls->put(units::Length{1920}, units::Length{0});
  draw.typed = "8'0";
  draw.way = shared::Way::Down;
  // The typed 8'0 is 1536 down, so the end is (1920, -1536). Two corners share that point and both
  // must be listed, in this order. Den's corner is one sixteenth away and must be left out, even
  // though the reach is 8.
  const std::vector<std::pair<std::string, Point>> corners = {
      {"Hall's corner 1", {1920, -1536}},
      {"Den's corner 2", {1921, -1536}},
      {"Kitchen's corner 3", {1920, -1536}},
  };
  const std::vector<plan::walls_::Other> none;
  // Without a pointer the picked way alone has to be enough for an aim.
  const auto aim = walls::aim_of({.draw = draw,
                                  .others = none,
                                  .corners = corners,
                                  .pointer = std::nullopt,
                                  .reach = 8,
                                  .step = 16});
  ASSERT_TRUE(aim);
  EXPECT_EQ(aim->point, (Point{1920, -1536}));
  EXPECT_EQ(aim->lined, (std::vector<Lined>{{"with Hall's corner 1", {1920, -1536}},
                                            {"with Kitchen's corner 3", {1920, -1536}}}));
  EXPECT_EQ(aim->label(), "8'0, lined up with Hall's corner 1");
}

TEST(WallsAim, AStepRoundsTheMagnitudeHalvesUpAndARunIsSquaredThenCleaned) {
  // Half a step goes away from zero on both sides: 8 is half of 16 and gives 16, -8 gives -16,
  // while 7 falls back to 0.
  const std::pair<std::int64_t, std::int64_t> steps[] = {{-8, -16}, {-7, 0},  {7, 0},
                                                         {8, 16},   {24, 32}, {-40, -48}};
  for (const auto& [in, want] : steps) EXPECT_EQ(walls::to_step(in, 16), want) << in;
  // A step of one or less returns the value untouched.
  EXPECT_EQ(walls::to_step(-7, 1), -7);

  struct Case {
    std::int64_t dx, dy;
    bool square;
    std::int64_t step, reach;
    std::int64_t want_dx, want_dy;
  };
  // In the third case 1072 is five steps of 192 and 112 over, more than half, so it goes up to
  // 1152, and 16 rounds to 0 by itself. In the fourth, 20 rounds to 16 and isn't zero until the
  // reach of 32 drops it.
  const Case cases[] = {
      {100, -100, true, 16, 8, 96, 0},       // a tie keeps dx
      {90, -100, true, 16, 8, 0, -96},       // the larger part
      {1072, 16, false, 192, 8, 1152, 0},    // 5'7 right and an inch down at a foot: 6'0 right
      {1000, 20, false, 16, 32, 1008, 0},    // a part within the reach drops
      {20, -1000, false, 16, 32, 0, -1008},  // across too
      {40, 40, false, 16, 32, 48, 48},       // equal parts stay
  };
  for (const Case& k : cases) {
    const auto run = walls::square_run(k.dx, k.dy, k.square, k.step, k.reach);
    EXPECT_EQ(run.dx.v, k.want_dx) << k.dx << "," << k.dy;
    EXPECT_EQ(run.dy.v, k.want_dy) << k.dx << "," << k.dy;
  }
}

TEST(WallsAim, AnAngledWallTakesThePickedWaysElseThePointersElseAsks) {
  using W = shared::Way;
  using plan::walls_::Run;
  // Just the signs of this run matter: a pointer 10 units away still gives walls of 576 and 768,
  // the typed 3 and 4 feet.
  const Run right_down{units::Length{10}, units::Length{10}};
  struct Case {
    shared::Pair pair;
    std::optional<Run> pointer;
    std::expected<Run, std::string> want;
  };
  // The fourth case has a blank across, which asks for nothing, and a pointer with no down part,
  // so the question is about down. In the last, blank texts give a zero run and not an error.
  const Case cases[] = {
      {{"3", "4", false, std::nullopt, std::nullopt},
       right_down,
       Run{units::Length{576}, units::Length{768}}},
      {{"3", "4", false, W::Left, W::Up},
       right_down,
       Run{units::Length{-576}, units::Length{-768}}},
      {{"3", "4", false, std::nullopt, std::nullopt},
       std::nullopt,
       std::unexpected("Pick which way across: the left or right arrow.")},
      {{"", "4", false, std::nullopt, std::nullopt},
       Run{units::Length{10}, units::Length{0}},
       std::unexpected("Pick which way down: the up or down arrow.")},
      {{" ", "", false, std::nullopt, std::nullopt}, std::nullopt, Run{}},
  };
  for (const Case& k : cases) EXPECT_EQ(walls::pair_run(k.pair, k.pointer), k.want);
  // A way is picked here, so the error can only come from reading the text.
  const auto bad = walls::pair_run({"3x", "", false, W::Right, std::nullopt}, std::nullopt);
  ASSERT_FALSE(bad);
  // Compared with the parser's own message, so the test holds if that wording changes.
  EXPECT_EQ(bad.error(), units::Length::parse_typed("3x", false).error());
}

}  // namespace
}  // namespace grimsell
