#include "plan/doors.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "plan/plan.hpp"
#include "plan/test_util.hpp"
#include "solve/doorway.hpp"

namespace {

using plan::View;
using plan::doors::Gap;
using units::Length;

constexpr std::int64_t big = std::numeric_limits<std::int64_t>::max();

std::string sheet(std::int64_t v) { return Length{v}.fmt_sheet(); }

// A box 10'0 wide and 6'0 deep, wall 0 along the top.
const std::vector<View> box{{0, 0}, {1920, 0}, {1920, 1152}, {0, 1152}};

Gap span(View a, View b, std::int64_t width) {
  Gap gap;
  gap.ends = {a, b};
  gap.width = Length{width};
  return gap;
}

TEST(WallDistances, RoundToTheNearestSixteenthWithHalvesUpEvenRunningBackward) {
  struct Case {
    const char* name;
    View a, b, p;
    std::int64_t want;
  };
  const Case cases[] = {
      {"on an axis wall", {0, 0}, {1920, 0}, {320, 7}, 320},
      {"wall running left", {1920, 1152}, {0, 1152}, {1000, 1152}, 920},
      {"before the start floors, not truncates", {0, 0}, {10, 0}, {-5, 3}, -5},
      {"beyond the end is not clamped", {0, 0}, {10, 0}, {25, 0}, 25},
      {"slanted wall, 1.9 rounds to 2", {0, 0}, {-3, -4}, {-1, -1}, 1},
      {"slanted, 1.4 rounds down", {0, 0}, {3, 4}, {1, 1}, 1},
      {"a half goes up", {0, 0}, {2, 1}, {0, 1}, 1},
      {"a negative half goes up too", {0, 0}, {2, 1}, {0, -1}, 0},
      {"zero-length wall", {5, 5}, {5, 5}, {100, 100}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plan::doors::along_wall(c.a, c.b, c.p), c.want) << c.name;
  }
}

TEST(WallDistances, PointsAlongAWallFloorTheirStepsAndSaturate) {
  struct Case {
    const char* name;
    View a, b;
    std::int64_t t;
    View want;
  };
  const Case cases[] = {
      {"axis wall", {0, 0}, {1920, 0}, 320, {320, 0}},
      {"slanted, 0.6 and 0.8 round up", {0, 0}, {3, 4}, 1, {1, 1}},
      {"backward floors", {0, 0}, {3, 4}, -1, {-1, -1}},
      {"wall running up", {0, 1152}, {0, 0}, 100, {0, 1052}},
      {"zero-length wall gives its start", {7, 9}, {7, 9}, 500, {7, 9}},
      {"sums saturate", {5, 5}, {6, 6}, big, {big, big}},
  };
  for (const Case& c : cases) EXPECT_EQ(plan::doors::at_wall(c.a, c.b, c.t), c.want) << c.name;
}

TEST(DoorsOn, SpansSeatByEndsThenMiddleThenHint) {
  // A corner added at 960 along the top wall; the top wall then ends at 1500 or 1600 for reshapes.
  const std::vector<View> added{{0, 0}, {960, 0}, {1920, 0}, {1920, 1152}, {0, 1152}};
  const std::vector<View> split_late{{0, 0}, {1500, 0}, {1920, 0}, {1920, 1152}, {0, 1152}};
  const std::vector<View> narrower{{0, 0}, {1600, 0}, {1600, 1152}, {0, 1152}};
  Gap hinted = span({5000, 5000}, {5512, 5000}, 512);
  hinted.hint = std::pair{std::uint64_t{2}, Length{100}};
  Gap hinted_far = hinted;
  hinted_far.hint = std::pair{std::uint64_t{2}, Length{1800}};
  Gap hinted_off = span({320, 2}, {832, 2}, 512);
  hinted_off.hint = std::pair{std::uint64_t{0}, Length{300}};
  Gap hinted_past = hinted;
  hinted_past.hint = std::pair{std::uint64_t{4}, Length{0}};
  struct Case {
    const char* name;
    std::vector<View> outline;
    Gap gap;
    bool fallback;
    std::optional<std::pair<std::uint64_t, std::int64_t>> want;  // none: dropped
  };
  const Case cases[] = {
      {"same outline", box, span({320, 0}, {832, 0}, 512), false, std::pair{0, 320}},
      {"ends either way round", box, span({832, 0}, {320, 0}, 512), false, std::pair{0, 320}},
      {"first part of a split wall", added, span({320, 0}, {832, 0}, 512), false,
       std::pair{0, 320}},
      {"second part, renumbered", added, span({1200, 0}, {1712, 0}, 512), false, std::pair{1, 240}},
      {"straddling the new corner: by its middle, slid in", added, span({800, 0}, {1312, 0}, 512),
       false, std::pair{1, 0}},
      {"straddling, the middle's wall too short", split_late, span({1300, 0}, {1812, 0}, 512), true,
       std::nullopt},
      {"wall shortened past one end: centred, then slid back", narrower,
       span({1200, 0}, {1712, 0}, 512), true, std::pair{0, 1088}},
      {"a sixteenth off the line still seats", box, span({320, 1}, {832, 1}, 512), false,
       std::pair{0, 320}},
      {"two sixteenths off, no hint", box, span({320, 2}, {832, 2}, 512), false, std::nullopt},
      {"two sixteenths off, through its hint", box, hinted_off, true, std::pair{0, 300}},
      {"on no wall, hint on", box, hinted, true, std::pair{2, 100}},
      {"on no wall, hint off", box, hinted, false, std::nullopt},
      {"hinted offset kept inside the wall", box, hinted_far, true, std::pair{2, 1408}},
      {"hinted wall past the outline", box, hinted_past, true, std::nullopt},
      {"leaning away from the wall", box, span({320, 0}, {832, 3}, 512), false, std::nullopt},
      {"wider than the wall", box, span({0, 0}, {1152, 0}, 2000), true, std::nullopt},
      {"no width", box, span({320, 0}, {320, 0}, 0), true, std::nullopt},
      {"no corners", {}, hinted, true, std::nullopt},
  };
  for (const Case& c : cases) {
    const plan::doors::Seated got = plan::doors::doors_on(c.outline, {&c.gap, 1}, c.fallback);
    if (!c.want) {
      EXPECT_TRUE(got.doors.empty()) << c.name;
      EXPECT_EQ(got.dropped, 1U) << c.name;
      continue;
    }
    ASSERT_EQ(got.doors.size(), 1U) << c.name;
    EXPECT_EQ(got.dropped, 0U) << c.name;
    EXPECT_EQ(got.doors[0].wall, c.want->first) << c.name;
    EXPECT_EQ(got.doors[0].from_corner, sheet(c.want->second)) << c.name;
    EXPECT_EQ(got.doors[0].width, sheet(c.gap.width.v)) << c.name;
  }
}

job::DrawnRoom den() {
  job::DrawnRoom room;
  room.id = "D1";
  room.name = "Den";
  room.corners = {{"0'0", "0'0"}, {"10'0", "0'0"}, {"10'0", "-6'0"}, {"0'0", "-6'0"}};
  job::DrawnDoor plain{0, "1'8", "2'8"};
  plain.to = "VP";
  plain.into = "0'0";
  job::DrawnDoor unreadable{1, "1'0", "wide"};
  job::DrawnDoor past{7, "1'0", "2'8"};
  job::DrawnDoor wall{2, "2'0", "4'0"};
  wall.kind = job::DoorKind::doorwall;
  wall.exterior = job::Threshold{};
  room.doors = std::vector{plain, unreadable, past, wall};
  return room;
}

TEST(DrawnGaps, ReadableDoorsOnTheOutlineCarryEverythingAndComeBackUnchanged) {
  const job::DrawnRoom room = den();
  const std::vector<Gap> gaps = plan::doors::drawn_gaps(room, box);
  ASSERT_EQ(gaps.size(), 2U);
  EXPECT_EQ(gaps[0].ends, (std::pair{View{320, 0}, View{832, 0}}));
  EXPECT_EQ(gaps[0].hint, (std::pair{std::uint64_t{0}, Length{320}}));
  EXPECT_EQ(gaps[0].into, Length{0});
  EXPECT_EQ(gaps[0].to, "VP");
  EXPECT_EQ(gaps[1].ends, (std::pair{View{1536, 1152}, View{768, 1152}}));
  EXPECT_EQ(gaps[1].kind, job::DoorKind::doorwall);
  EXPECT_TRUE(gaps[1].exterior);

  // Re-seated on the same outline, the readable doors come back as they were stored.
  const plan::doors::Seated again = plan::doors::doors_on(box, gaps, false);
  EXPECT_EQ(again.dropped, 0U);
  EXPECT_EQ(again.doors, (std::vector{(*room.doors)[0], (*room.doors)[3]}));
}

TEST(GapsOf, ACarpetDepthIsCarriedOnlyWhenItIsTheOpeningsOwnAndNotTheDefault) {
  plan::OpeningShape own;
  own.ends = std::pair{View{0, 0}, View{512, 0}};
  own.width = Length{512};
  own.to = "Carpet";
  own.has_edge = true;
  own.depth = Length{96};
  plan::OpeningShape as_default = own;
  as_default.depth = solve::default_doorway(std::string_view{"Carpet"});
  plan::OpeningShape not_own = own;
  not_own.has_edge = false;
  plan::OpeningShape no_ends = own;
  no_ends.ends.reset();
  const std::vector<plan::OpeningShape> shapes{own, as_default, not_own, no_ends};
  const std::vector<Gap> gaps = plan::doors::gaps_of(shapes);
  ASSERT_EQ(gaps.size(), 3U);
  EXPECT_EQ(gaps[0].into, Length{96});
  EXPECT_EQ(gaps[1].into, std::nullopt);
  EXPECT_EQ(gaps[2].into, std::nullopt);
  EXPECT_FALSE(gaps[0].hint);
  EXPECT_EQ(gaps[0].to, "Carpet");
}

TEST(DoorOverlaps, TouchingEndsTheSkippedDoorAndUnreadableTextsDontCount) {
  const std::vector<job::DrawnDoor> doors{
      {0, "2'0", "2'0"}, {1, "0'0", "4'0"}, {0, "bad", "2'0"}, {0, "6'0", "2'0"}};
  struct Case {
    const char* name;
    std::size_t skip;
    std::uint64_t wall;
    std::int64_t offset, width;
    bool want;
  };
  const Case cases[] = {
      {"ends where the door begins", 9, 0, 0, 384, false},
      {"starts where the door ends", 9, 0, 768, 192, false},
      {"one sixteenth in", 9, 0, 0, 385, true},
      {"the door itself skipped", 0, 0, 0, 385, false},
      {"other wall", 9, 1, 800, 100, false},
      {"within the last door", 9, 0, 1200, 10, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plan::doors::overlaps(doors, c.skip, c.wall, c.offset, c.width), c.want) << c.name;
  }
}

TEST(DroppedWords, NoneOneAndMany) {
  EXPECT_EQ(plan::doors::dropped_words(0), std::nullopt);
  EXPECT_EQ(plan::doors::dropped_words(1), "1 door dropped: it no longer sits on a wall.");
  EXPECT_EQ(plan::doors::dropped_words(2), "2 doors dropped: they no longer sit on a wall.");
}

TEST(WallAt, TheNearerLineWinsAndADrawnRoomWinsATie) {
  std::vector<plan::Group> groups(2);
  groups[0].rooms.push_back(plan::testing::rect("M", 0, 0, 1920, 1152));
  plan::RoomShape drawn = plan::testing::rect("D", 0, 0, 1920, 1152);
  drawn.measured_by = "";
  groups[1].rooms.push_back(drawn);
  std::vector<plan::Group> measured_only(1);
  measured_only[0].rooms.push_back(plan::testing::rect("M", 0, 0, 1920, 1152));
  using plan::doors::WallAt;
  struct Case {
    const char* name;
    const std::vector<plan::Group>* groups;
    View p;
    std::int64_t radius;
    std::optional<WallAt> want;
  };
  const Case cases[] = {
      {"near the corner, the side wall's line is nearer",
       &measured_only,
       {1925, 10},
       16,
       WallAt{0, 0, 1, 10}},
      {"beyond the corner, out of reach", &measured_only, {1940, 10}, 16, std::nullopt},
      {"beyond the corner, offset held at the wall's end",
       &measured_only,
       {1940, 10},
       25,
       WallAt{0, 0, 0, 1920}},
      {"a tie goes to the drawn room", &groups, {500, 3}, 16, WallAt{1, 0, 0, 500}},
      {"off the corner, ranked by the walls' lines",
       &measured_only,
       {-3, -4},
       5,
       WallAt{0, 0, 3, 1152}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plan::doors::wall_at(*c.groups, c.p, c.radius), c.want) << c.name;
  }
}

}  // namespace
