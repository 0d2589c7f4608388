/*
 * Checks the geometry that keeps doors and windows on walls when an outline changes, using small
 * hand-worked plans. Most tests are tables: a row names its input and the wanted result, and a
 * loop passes the row's name to the failure message. The early tests cover distances along a wall,
 * which the seating tests then rely on; doors come first, then windows carried, merged and
 * previewed. A shared 10'0 by 6'0 box and a drawn room with matching corners feed many of them, so
 * changing either shifts wanted values in several tests. Lengths are whole sixteenths of an inch,
 * 192 to the foot.
 */
#include "plan/doors.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "job/job.hpp"
#include "plan/plan.hpp"
#include "plan/test_util.hpp"
#include "plan/window_carry.hpp"
#include "solve/doorway.hpp"

namespace {

using plan::View;
using plan::doors::Gap;
using units::Length;

// The two ends of the 64-bit range, used as distances so that a step or a sum has to pass the
// limit.
constexpr std::int64_t doors_big = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t doors_least = std::numeric_limits<std::int64_t>::min();

// Stored doors and windows hold their offsets and widths as text, so wanted numbers go through the
// same formatter before they are compared.
std::string doors_sheet(std::int64_t v) { return Length{v}.fmt_sheet(); }

// A box 10'0 wide and 6'0 deep, wall 0 along the top.
const std::vector<View> doors_box{{0, 0}, {1920, 0}, {1920, 1152}, {0, 1152}};

// The width is set apart from the ends and need not match the distance between them; the "wider
// than the wall" row relies on that. With no hint set, such a span can seat by its ends or its
// middle but not by the fallback.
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
  // The half rows work because the wall's length is rounded down: for (2, 1) the root of 5 becomes
  // 2, so a projection of 1 gives 0.5 and rises to 1, while -1 gives -0.5 and rises to 0. Rounding
  // halves away from zero would give -1 for the second.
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
  // In the first row past 64 bits the wall runs 16 to the left, so the most negative distance
  // steps 2^63 to the right. From -5 that lands on 2^63 - 5, which is doors_big - 4 and fits; from
  // 5 it does not fit and is held at doors_big.
  const Case cases[] = {
      {"axis wall", {0, 0}, {1920, 0}, 320, {320, 0}},
      {"slanted, 0.6 and 0.8 round up", {0, 0}, {3, 4}, 1, {1, 1}},
      {"backward floors", {0, 0}, {3, 4}, -1, {-1, -1}},
      {"wall running up", {0, 1152}, {0, 0}, 100, {0, 1052}},
      {"zero-length wall gives its start", {7, 9}, {7, 9}, 500, {7, 9}},
      {"sums saturate", {5, 5}, {6, 6}, doors_big, {doors_big, doors_big}},
      // The step of the most negative distance back along a wall running left is 2^63: the sum
      // is exact when it fits and held at the limit when it doesn't, never the wall's start.
      {"a step past 64 bits still adds", {-5, 3}, {-21, 3}, doors_least, {doors_big - 4, 3}},
      {"a step past 64 bits saturates", {5, 3}, {-11, 3}, doors_least, {doors_big, 3}},
  };
  for (const Case& c : cases) EXPECT_EQ(plan::doors::at_wall(c.a, c.b, c.t), c.want) << c.name;
}

TEST(DoorsOn, SpansSeatByEndsThenMiddleThenHint) {
  // A corner added at 960 along the top wall; the top wall then ends at 1500 or 1600 for reshapes.
  const std::vector<View> added{{0, 0}, {960, 0}, {1920, 0}, {1920, 1152}, {0, 1152}};
  // The span from 1300 to 1812 has its middle at 1556, on the second part, which is 420 long. The
  // door needs 512, so it is dropped instead of being tried on the longer first part.
  const std::vector<View> split_late{{0, 0}, {1500, 0}, {1920, 0}, {1920, 1152}, {0, 1152}};
  // The span from 1200 to 1712 now ends past the wall, so its middle, 1456, picks the wall.
  // Centring 512 there starts it at 1200, and the last start that fits is 1600 - 512 = 1088.
  const std::vector<View> narrower{{0, 0}, {1600, 0}, {1600, 1152}, {0, 1152}};
  // Both ends lie far outside every outline used here, so whether this span seats depends on the
  // hint and the fallback flag alone.
  Gap hinted = span({5000, 5000}, {5512, 5000}, 512);
  hinted.hint = std::pair{std::uint64_t{2}, Length{100}};
  Gap hinted_far = hinted;
  // Wall 2 is 1920 long, so a 512 door hinted at 1800 would run past its end; the offset is pulled
  // back to 1408.
  hinted_far.hint = std::pair{std::uint64_t{2}, Length{1800}};
  // The hint says 300 while the ends project to 320, so a result of 300 shows that the hint placed
  // the door and not the ends.
  Gap hinted_off = span({320, 2}, {832, 2}, 512);
  hinted_off.hint = std::pair{std::uint64_t{0}, Length{300}};
  // The box has walls 0 to 3, so index 4 is the first one past the outline. It must lead to a
  // drop, not to a read beyond the corners.
  Gap hinted_past = hinted;
  hinted_past.hint = std::pair{std::uint64_t{4}, Length{0}};
  struct Case {
    const char* name;
    std::vector<View> outline;
    Gap gap;
    bool fallback;
    std::optional<std::pair<std::uint64_t, std::int64_t>> want;  // none: dropped
  };
  // In the "slid in" row the middle of 800 to 1312 is 1056, on the part that starts at 960.
  // Centring the door would start it at 800, which is 160 before that part, so its offset becomes
  // 0. The rows one and two sixteenths off the line fix the tolerance at one sixteenth.
  const Case cases[] = {
      {"same outline", doors_box, span({320, 0}, {832, 0}, 512), false, std::pair{0, 320}},
      {"ends either way round", doors_box, span({832, 0}, {320, 0}, 512), false, std::pair{0, 320}},
      {"first part of a split wall", added, span({320, 0}, {832, 0}, 512), false,
       std::pair{0, 320}},
      {"second part, renumbered", added, span({1200, 0}, {1712, 0}, 512), false, std::pair{1, 240}},
      {"straddling the new corner: by its middle, slid in", added, span({800, 0}, {1312, 0}, 512),
       false, std::pair{1, 0}},
      {"straddling, the middle's wall too short", split_late, span({1300, 0}, {1812, 0}, 512), true,
       std::nullopt},
      {"wall shortened past one end: centred, then slid back", narrower,
       span({1200, 0}, {1712, 0}, 512), true, std::pair{0, 1088}},
      {"a sixteenth off the line still seats", doors_box, span({320, 1}, {832, 1}, 512), false,
       std::pair{0, 320}},
      {"two sixteenths off, no hint", doors_box, span({320, 2}, {832, 2}, 512), false,
       std::nullopt},
      {"two sixteenths off, through its hint", doors_box, hinted_off, true, std::pair{0, 300}},
      {"on no wall, hint on", doors_box, hinted, true, std::pair{2, 100}},
      {"on no wall, hint off", doors_box, hinted, false, std::nullopt},
      {"hinted offset kept inside the wall", doors_box, hinted_far, true, std::pair{2, 1408}},
      {"hinted wall past the outline", doors_box, hinted_past, true, std::nullopt},
      {"leaning away from the wall", doors_box, span({320, 0}, {832, 3}, 512), false, std::nullopt},
      {"wider than the wall", doors_box, span({0, 0}, {1152, 0}, 2000), true, std::nullopt},
      {"no width", doors_box, span({320, 0}, {320, 0}, 0), true, std::nullopt},
      {"no corners", {}, hinted, true, std::nullopt},
  };
  for (const Case& c : cases) {
    const plan::doors::Seated got = plan::doors::doors_on(c.outline, {&c.gap, 1}, c.fallback);
    // One span goes in per row, so it must come back either as a door or as a drop count of 1.
    // Rows wanting a drop leave here, because the checks below read the first door.
    if (!c.want) {
      EXPECT_TRUE(got.doors.empty()) << c.name;
      EXPECT_EQ(got.dropped, 1U) << c.name;
      continue;
    }
    // This has to be an assertion that stops the test: the lines below index the first door, which
    // an empty list does not have.
    ASSERT_EQ(got.doors.size(), 1U) << c.name;
    EXPECT_EQ(got.dropped, 0U) << c.name;
    EXPECT_EQ(got.doors[0].wall, c.want->first) << c.name;
    EXPECT_EQ(got.doors[0].from_corner, doors_sheet(c.want->second)) << c.name;
    EXPECT_EQ(got.doors[0].width, doors_sheet(c.gap.width.v)) << c.name;
  }
}

// The corners are those of the box with the vertical axis turned over: -6'0 here is 1152 on the
// plan. Of the four doors, the first and last can be read and sit on a wall; the two between them
// fail for different reasons, so a result that goes by position would show up.
job::DrawnRoom doors_den() {
  job::DrawnRoom room;
  room.id = "D1";
  room.name = "Den";
  room.corners = {{"0'0", "0'0"}, {"10'0", "0'0"}, {"10'0", "-6'0"}, {"0'0", "-6'0"}};
  job::DrawnDoor plain{0, "1'8", "2'8"};
  plain.to = "VP";
  // A stated depth of zero differs from no depth at all, and the round trip must keep that
  // difference.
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
  const job::DrawnRoom room = doors_den();
  const std::vector<Gap> gaps = plan::doors::drawn_gaps(room, doors_box);
  ASSERT_EQ(gaps.size(), 2U);
  EXPECT_EQ(gaps[0].ends, (std::pair{View{320, 0}, View{832, 0}}));
  EXPECT_EQ(gaps[0].hint, (std::pair{std::uint64_t{0}, Length{320}}));
  EXPECT_EQ(gaps[0].into, Length{0});
  EXPECT_EQ(gaps[0].to, "VP");
  // Wall 2 runs right to left from x = 1920, so an offset of 2'0 (384) puts the first end at 1536
  // and a width of 4'0 (768) puts the second at 768.
  EXPECT_EQ(gaps[1].ends, (std::pair{View{1536, 1152}, View{768, 1152}}));
  EXPECT_EQ(gaps[1].kind, job::DoorKind::doorwall);
  EXPECT_TRUE(gaps[1].exterior);

  // Re-seated on the same outline, the readable doors come back as they were stored.
  const plan::doors::Seated again = plan::doors::doors_on(doors_box, gaps, false);
  // The unreadable door and the one on wall 7 were left out when the spans were made, so they
  // don't count as dropped here. The fallback is off, which shows that the ends alone bring the
  // doors back.
  EXPECT_EQ(again.dropped, 0U);
  EXPECT_EQ(again.doors, (std::vector{(*room.doors)[0], (*room.doors)[3]}));
}

TEST(GapsOf, ACarpetDepthIsCarriedOnlyWhenItIsTheOpeningsOwnAndNotTheDefault) {
  // The other three shapes are copies of this one with a single field changed, so a lost depth or
  // a missing span can be traced to that field.
  plan::OpeningShape own;
  own.ends = std::pair{View{0, 0}, View{512, 0}};
  own.width = Length{512};
  own.to = "Carpet";
  own.has_edge = true;
  own.depth = Length{96};
  plan::OpeningShape as_default = own;
  as_default.depth = solve::default_doorway(std::string_view{"Carpet"});
  // The depth stays at 96 and differs from the default, yet it must not be carried, since the flag
  // no longer marks it as the opening's own.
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
  // In sixteenths, wall 0 is covered from 384 to 768 and from 1152 to 1536, and wall 1 from 0 to
  // 768. The third door's offset can't be read, so it covers nothing.
  const std::vector<job::DrawnDoor> doors{
      {0, "2'0", "2'0"}, {1, "0'0", "4'0"}, {0, "bad", "2'0"}, {0, "6'0", "2'0"}};
  struct Case {
    const char* name;
    std::size_t skip;
    std::uint64_t wall;
    std::int64_t offset, width;
    bool want;
  };
  // Index 9 is past the list and so skips no door. A stretch from 0 to 384 only touches the first
  // door, while 385 reaches one sixteenth into it.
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
  // A count of zero gives no sentence, not an empty one, so callers can tell that there is nothing
  // to report.
  EXPECT_EQ(plan::doors::dropped_words(0), std::nullopt);
  EXPECT_EQ(plan::doors::dropped_words(1), "1 door dropped: it no longer sits on a wall.");
  EXPECT_EQ(plan::doors::dropped_words(2), "2 doors dropped: they no longer sit on a wall.");
}

TEST(WallAt, TheNearerLineWinsAndADrawnRoomWinsATie) {
  std::vector<plan::Group> groups(2);
  groups[0].rooms.push_back(plan::testing::rect("M", 0, 0, 1920, 1152));
  plan::RoomShape drawn = plan::testing::rect("D", 0, 0, 1920, 1152);
  // An empty value here is what makes the room count as drawn. It sits in the second group, so
  // without the drawn-room rule the tie would go to the first group's wall.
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
  // Reach is measured to the wall itself but ranking goes by its line. From (1940, 10) the side
  // wall is 20 away and the top wall about 22.4, so radius 16 finds neither. Radius 25 reaches
  // both, and the top wall wins because its line is 10 away against 20. From (-3, -4) both walls
  // are exactly 5 away, so the radius is inclusive, and the left wall's line wins by 3 to 4.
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

// Windows of drawn room D1 on `box`: two readable ones on walls 0 and 1, one that doesn't read,
// one on a wall the room lacks, and one on the bottom wall (which runs right to left).
job::Job windowed() {
  job::DrawnRoom room = doors_den();
  room.doors.reset();
  room.windows = std::vector<job::Window>{{0, "1'8", "2'8"},
                                          {1, "1'0", "3'0"},
                                          {2, "0'0", "bad"},
                                          {9, "1'0", "1'0"},
                                          {2, "2'0", "2'0"}};
  job::Job job;
  job.drawn = std::vector{room};
  return job;
}

TEST(WindowsAfter, EachWindowFollowsTheOutlineOrIsCountedLost) {
  const job::Job job = windowed();
  const plan::windows::PointMap same = [](View p) { return p; };
  // Sends the box's corners to those of the flipped outline in the same order, so walls keep their
  // numbers and windows keep their offsets. The top window's first end moves from 320 to 1600,
  // which is again 320 from the corner at 1920.
  const plan::windows::PointMap mirror = [](View p) { return View{1920 - p.x, p.y}; };
  const std::vector<View> flipped{{1920, 0}, {0, 0}, {0, 1152}, {1920, 1152}};
  // Without the top right corner, the top and right walls give way to one diagonal. Their windows
  // are lost, and the bottom wall becomes wall 1.
  const std::vector<View> corner_gone{{0, 0}, {1920, 1152}, {0, 1152}};
  const std::vector<View> narrower{{0, 0}, {1600, 0}, {1600, 1152}, {0, 1152}};
  const std::vector<View> shallow{{0, 0}, {1920, 0}, {1920, 400}, {0, 400}};
  using W = job::Window;
  struct Case {
    const char* name;
    std::vector<View> after;
    const plan::windows::PointMap* moved;
    plan::windows::Carried want;
  };
  // The unreadable window and the one on wall 9 are lost in each row, so a count of 2 means that
  // no other window was lost. In the moved-wall row the bottom window starts at x = 1536 and the
  // wall now starts at 1600, which gives the offset of 64. The shallow row leaves a side wall of
  // 400, too short for a window of 576.
  const Case cases[] = {
      {"a flip keeps every readable window",
       flipped,
       &mirror,
       {std::vector<W>{{0, "1'8", "2'8"}, {1, "1'0", "3'0"}, {2, "2'0", "2'0"}}, 2}},
      {"a corner deleted keeps the window whose ends still share a wall, renumbered",
       corner_gone,
       &same,
       {std::vector<W>{{1, "2'0", "2'0"}}, 4}},
      {"a wall moved: by the ends, else the old wall as a fallback, sliding to fit",
       narrower,
       &same,
       {std::vector<W>{{0, "1'8", "2'8"}, {1, "1'0", "3'0"}, {2, doors_sheet(64), "2'0"}}, 2}},
      {"a wall now shorter than its window loses it",
       shallow,
       &same,
       {std::vector<W>{{0, "1'8", "2'8"}, {2, "2'0", "2'0"}}, 3}},
      {"none left: the list goes", {}, &same, {std::nullopt, 5}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plan::windows::windows_after(job, "D1", doors_box, c.after, *c.moved), c.want)
        << c.name;
  }
  // An unknown room id gives the default result, with no windows counted as lost.
  EXPECT_EQ(plan::windows::windows_after(job, "D9", doors_box, doors_box, same),
            plan::windows::Carried{});
}

TEST(WindowsOnto, OnlyWallsHoldingAWindowKeepItAndLeftOutSpansAreNotCounted) {
  // The second span lies beyond the top wall's end and finds no wall. The third lies on the right
  // wall and would seat, so its absence from the result comes from the leave-out list.
  const std::vector<Gap> spans{span({320, 0}, {832, 0}, 512), span({5000, 0}, {5200, 0}, 200),
                               span({1920, 100}, {1920, 300}, 200)};
  const std::size_t leave_out[] = {2};
  const plan::windows::Onto got = plan::windows::windows_onto(doors_box, spans, leave_out);
  EXPECT_EQ(got.windows, (std::vector<job::Window>{{0, "1'8", "2'8"}}));
  EXPECT_EQ(got.carried, std::vector<std::size_t>{0});
  EXPECT_EQ(plan::windows::windows_onto(doors_box, {}, {}), plan::windows::Onto{});
}

TEST(MergedWindows, APartsWindowShowsAlongTheMergedSideFromWhereItsStretchBegins) {
  // Part A is the box; part B sits above its left half, so A's top wall is a merged side only
  // from 960 on.
  const std::vector<View> merged{{0, -600}, {960, -600},  {960, 0},
                                 {1920, 0}, {1920, 1152}, {0, 1152}};
  plan::RoomShape a = plan::testing::rect("A", 0, 0, 1920, 1152);
  plan::windows::WindowShape outside;
  outside.from = Length{1152};
  outside.width = Length{384};
  outside.wall = {{0, 0}, {1920, 0}};
  outside.ends = {{1152, 0}, {1536, 0}};
  outside.at = {"A", 0, Length{0}, true};
  // This window, from 192 to 576, lies on the stretch that part B covers. That stretch is inside
  // the merged room and no longer a side, so the window must not show.
  plan::windows::WindowShape between = outside;
  between.from = Length{192};
  between.ends = {{192, 0}, {576, 0}};
  between.at.index = 1;
  // The list order is the reverse of the windows' own indexes, so the 0 in the wanted reference
  // must come from the window and not from its place in the list.
  a.windows = {between, outside};
  const job::Job job;
  const std::vector<plan::windows::WindowShape> got =
      plan::windows::merged_windows(job, "M1", {&a, 1}, merged);
  ASSERT_EQ(got.size(), 1U);
  EXPECT_EQ(got[0].from, Length{192});
  EXPECT_EQ(got[0].width, Length{384});
  EXPECT_EQ(got[0].wall, (std::pair{View{960, 0}, View{1920, 0}}));
  EXPECT_EQ(got[0].wall_len, Length{960});
  EXPECT_EQ(got[0].ends, outside.ends);
  EXPECT_EQ(got[0].inward, (std::pair<std::int64_t, std::int64_t>{0, 1024}));
  // The reference keeps the distance along the part's own wall at which the merged side begins.
  // Adding it to the shown offset gives back the stored one: 192 + 960 = 1152.
  EXPECT_EQ(got[0].at, (plan::windows::WindowRef{"A", 0, Length{960}, true}));
}

TEST(WindowGeometry, LightRayAndSegmentCrossings) {
  const plan::RoomShape room = plan::testing::rect("R", 0, 0, 3840, 1920);
  EXPECT_EQ(plan::windows::depth_into(room, {0, 0}, {3840, 0}, {0, 1024}), 1920);
  EXPECT_EQ(plan::windows::depth_into(room, {0, 0}, {3840, 0}, {0, -1024}), std::nullopt);
  struct Case {
    const char* name;
    View p, q, s0, s1;
    std::optional<View> want;
  };
  // The last two rows are the same crossing with the second segment reversed. The exact height is
  // -1/3, and it comes out as -1 or 0 depending on that direction, so swapping a segment's ends
  // can move the point by a sixteenth. Collinear segments give no point even where they overlap.
  const Case cases[] = {
      {"meeting only at an end", {0, 0}, {10, 0}, {10, 0}, {10, 10}, View{10, 0}},
      {"collinear and overlapping", {0, 0}, {10, 0}, {5, 0}, {15, 0}, std::nullopt},
      {"apart", {0, 0}, {10, 0}, {11, -5}, {11, 5}, std::nullopt},
      {"a third, positive divisor floors", {0, 0}, {3, -1}, {1, -5}, {1, 5}, View{1, -1}},
      {"a third, negative divisor gives the ceiling", {0, 0}, {3, -1}, {1, 5}, {1, -5}, View{1, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plan::windows::cross_at(c.p, c.q, c.s0, c.s1), c.want) << c.name;
  }
}

TEST(OpeningPreviews, PutTheEndsBackOnTheWallAndIgnoreIndexesOutOfRange) {
  plan::Plan shown;
  shown.groups.resize(1);
  plan::RoomShape room = plan::testing::rect("R", 0, 0, 1920, 1152);
  plan::windows::WindowShape window;
  window.wall = {{1920, 1152}, {0, 1152}};
  room.windows = {window};
  plan::OpeningShape door;
  door.wall_start = {0, 0};
  door.wall_end = {0, 1152};
  room.openings = {door};
  shown.groups[0].rooms = {room};
  // A copy of the whole plan, so the comparison below also catches a bad index that changes some
  // other room or field. The four calls name in turn a missing room, window, group and opening.
  const plan::Plan before = shown;
  plan::windows::set_window_shape(shown, {0, 1}, 0, 100, 200);
  plan::windows::set_window_shape(shown, {0, 0}, 1, 100, 200);
  plan::windows::set_door_shape(shown, {1, 0}, 0, 100, 200);
  plan::windows::set_door_shape(shown, {0, 0}, 3, 100, 200);
  EXPECT_EQ(shown, before);

  plan::windows::set_window_shape(shown, {0, 0}, 0, 100, 200);
  // The odd width puts the exact middle at 200.5, and the wanted 200 shows that it is rounded
  // down.
  plan::windows::set_door_shape(shown, {0, 0}, 0, 100, 201);
  const plan::RoomShape& got = shown.groups[0].rooms[0];
  // The wall runs right to left from x = 1920, so the offset and width are taken away: 1920 - 100
  // = 1820, then 1820 - 200 = 1620.
  EXPECT_EQ(got.windows[0].ends, (std::pair{View{1820, 1152}, View{1620, 1152}}));
  EXPECT_EQ(got.windows[0].from, Length{100});
  EXPECT_EQ(got.openings[0].ends, (std::pair{View{0, 100}, View{0, 301}}));
  EXPECT_EQ(got.openings[0].middle, (View{0, 200}));
  EXPECT_EQ(got.openings[0].width_text, doors_sheet(201));
  EXPECT_EQ(got.openings[0].from_corner, Length{100});
}

}  // namespace
