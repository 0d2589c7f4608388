/*
 * Checks how a solved drawn room or stair flight becomes a plan group: its outline in plan points,
 * labels, start mark, running numbers, bounds and door openings. Most tests change a copy of one
 * solved room, pass it with a job and an origin to drawn_group and compare the group. The job
 * supplies what the solver's result doesn't carry here, such as the stored start, open walls,
 * locks and the typed tread and riser. Other tests call the steps below the group directly:
 * choosing the start, computing the marks, and placing openings. Lengths count 192 to the foot and
 * 16 to the inch, and plan y grows downward.
 */
#include "plan/drawn.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plan/box_start.hpp"
#include "plan/doors.hpp"
#include "plan/stairs.hpp"

namespace {

constexpr std::int64_t drawn_most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t drawn_least = std::numeric_limits<std::int64_t>::min();

using plan::View;
using Box = job::box_corner::BoxCorner;

// A 16'0 x 8'0 room which, placed at (0, 1536), lies on the plan from (0, 0) to (3072, 1536).
solve::SolvedDrawn drawn_den() {
  solve::SolvedDrawn room;
  room.id = "R1";
  room.name = "Den";
  room.measured_by = "Al";
  // Solver corners have y upward, so with the origin at (0, 1536) the first corner lands on plan
  // (0, 1536 - 1536) = (0, 0). Tests that replace the outline must keep this direction in mind.
  room.outline = {{0, 1536}, {3072, 1536}, {3072, 0}, {0, 0}};
  // Area counts squared length units, 192 * 192 = 36864 to the square foot, so 3072 * 1536 reads
  // as 128.00 SF. The tests set area and perimeter by hand; replacing the outline doesn't update
  // them.
  room.area = units::area::Area{3072 * 1536};
  room.perimeter = units::Length{9216};
  return room;
}

// Without a box the start names an outline corner. With one, the corner index is still stored and
// serves as the fallback.
job::Job with_start(std::string room, std::uint64_t corner, std::optional<Box> box = {}) {
  job::Job job;
  job.starts = std::vector<job::Start>{{std::move(room), corner, box}};
  return job;
}

std::vector<std::string> drawn_texts(const plan::Group& group) {
  std::vector<std::string> out;
  for (const plan::RunMark& m : group.marks) out.push_back(m.text);
  return out;
}

TEST(DrawnGroup, RectangleStartsOnItsCornerWithOneNumberEachWay) {
  const struct {
    const char* what;
    job::Job job;
    View start;
    std::int64_t x_line, y_line, sx, sy;
  } cases[] = {
      {"no start stored: corner 0", job::Job{}, {0, 0}, 3072, 1536, 1, 1},
      {"the far corner", with_start("R1", 2), {3072, 1536}, 0, 0, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const plan::Group g = plan::drawn_group(c.job, drawn_den(), 0, 1536);
    EXPECT_EQ(g.id, "R1");
    EXPECT_EQ(g.name, "drawn R1");
    EXPECT_EQ(g.kind, (plan::GroupKind{plan::GroupKind::Tag::Drawn, 0}));
    ASSERT_EQ(g.rooms.size(), 1u);
    const plan::RoomShape& room = g.rooms[0];
    EXPECT_EQ(room.outline, (std::vector<View>{{0, 0}, {3072, 0}, {3072, 1536}, {0, 1536}}));
    EXPECT_EQ(room.label, "Den 128.00 SF");
    EXPECT_EQ(room.perimeter_text, "48'0");
    EXPECT_EQ(room.less_doors_text, "48'0");
    // Square feet are kept as whole hundredths, so 128.00 SF is 12800.
    EXPECT_EQ(room.sf_hundredths, 12800);
    EXPECT_EQ(room.measured_by, "Al");
    EXPECT_EQ(room.walls.size(), 4u);
    EXPECT_EQ(room.label_at, (View{1536, 768}));
    ASSERT_EQ(g.starts.size(), 1u);
    const plan::StartFrame frame{c.start, {c.sx, 0}, {0, c.sy}};
    // The axes point from the start into the room: from the corner (0, 0) both are +1, from the
    // far corner (3072, 1536) both are -1.
    EXPECT_EQ(g.starts[0], (plan::StartMark{frame, 0, *room.start}));
    EXPECT_EQ(g.zero, frame);
    // The texts are the same for both starts because they give the distance from the start, not
    // the position on the plan.
    EXPECT_EQ(drawn_texts(g), (std::vector<std::string>{"X 16'0", "Y 8'0"}));
    ASSERT_EQ(g.marks.size(), 2u);
    const plan::RunMark& x = g.marks[0];
    EXPECT_EQ(x.mark, "R1 X 16'0");
    EXPECT_EQ(x.label, "16'0");
    EXPECT_EQ(x.value, units::Length{c.x_line});
    EXPECT_EQ(x.axis, job::Axis::x);
    EXPECT_EQ(x.plan_axis, job::Axis::x);
    EXPECT_EQ(x.kind, plan::MarkKind::Computed);
    EXPECT_EQ(x.room, std::optional<std::size_t>{0});
    EXPECT_EQ(x.pin, plan::Pin{});
    EXPECT_EQ(g.marks[1].value, units::Length{c.y_line});
    EXPECT_EQ(g.marks[1].axis, job::Axis::y);
    EXPECT_EQ(g.bounds, (std::pair<View, View>{{0, 0}, {3072, 1536}}));
    EXPECT_EQ(g.centre, (View{1536, 768}));
  }
}

TEST(DrawnGroup, SolverPointsTurnYDownAndSaturateAtTheOrigin) {
  const struct {
    std::int64_t ox, oy;
    solve::Point corner;
    View plan;
  } cases[] = {
      {100, 200, {16, 32}, {116, 168}},
      {5, 0, {drawn_most, 0}, {drawn_most, 0}},
      {-5, 0, {drawn_least, 0}, {drawn_least, 0}},
      {0, 0, {0, drawn_least}, {0, drawn_most}},
      {0, -1, {0, drawn_most}, {0, drawn_least}},
  };
  for (const auto& c : cases) {
    solve::SolvedDrawn room = drawn_den();
    // The tested corner is put second, between two harmless ones. y is the origin minus the
    // solver's y: 200 - 32 = 168. 0 minus the least value is one past the range and stays at the
    // most, while -1 minus the most is exactly the least value and needs no clamping.
    room.outline = {{0, 0}, c.corner, {16, 16}};
    const plan::Group g = plan::drawn_group(job::Job{}, room, c.ox, c.oy);
    EXPECT_EQ(g.rooms.at(0).outline.at(1), c.plan) << c.corner.x << ", " << c.corner.y;
  }
}

TEST(DrawnGroup, LessDoorsTakesEachDoorUpToItsWallAndMayGoNegative) {
  const auto door = [](std::size_t wall, std::int64_t from, std::int64_t width) {
    solve::SolvedDoor d;
    d.wall = wall;
    d.from = units::Length{from};
    d.width = units::Length{width};
    return d;
  };
  const struct {
    const char* what;
    std::vector<solve::SolvedDoor> doors;
    std::int64_t less;
    const char* text;
  } cases[] = {
      {"no doors", {}, 768, "4'0"},
      {"one door", {door(0, 64, 64)}, 704, "3'8"},
      {"wider than its wall", {door(1, 0, 400)}, 576, "3'0"},
      {"past the perimeter",
       {door(0, 0, 192), door(0, 0, 192), door(1, 0, 192), door(2, 0, 192), door(3, 0, 192)},
       -192,
       "-1'0"},
  };
  for (const auto& c : cases) {
    solve::SolvedDrawn room = drawn_den();
    // A square with 1'0 sides, so 192 is the most one door can take off. The door of 400 on such a
    // wall leaves 768 - 192 = 576. Five full-width doors take 960 and leave -192, since doors
    // sharing a wall are each counted and the result isn't held at zero.
    room.outline = {{0, 192}, {192, 192}, {192, 0}, {0, 0}};
    room.perimeter = units::Length{768};
    room.doors = c.doors;
    const plan::RoomShape shape = plan::drawn_group(job::Job{}, room, 0, 0).rooms.at(0);
    // Limiting a door's share of the perimeter doesn't drop its opening: the one wider than its
    // wall is still in the list.
    EXPECT_EQ(shape.openings.size(), c.doors.size()) << c.what;
    EXPECT_EQ(shape.less_doors, units::Length{c.less}) << c.what;
    EXPECT_EQ(shape.less_doors_text, c.text) << c.what;
  }
}

TEST(DrawnGroup, HolesOpenWallsWindowsAndLockFromTheJob) {
  job::Job job;
  job::DrawnRoom record;
  record.id = "R1";
  // The outline has walls 0 to 3, so the entry for wall 4 is left out of the shape, and the others
  // keep their stored order.
  record.open = std::vector<job::OpenWall>{{1, "Hall"}, {4, "Gone"}, {3, "Deck"}};
  job.drawn = std::vector<job::DrawnRoom>{record};
  job.locked = std::vector<std::string>{"R1"};
  solve::SolvedDrawn room = drawn_den();
  room.holes = {{{192, 192}, {384, 192}, {384, 384}}};
  const plan::Group g = plan::drawn_group(job, room, 0, 1536);
  const plan::RoomShape& shape = g.rooms.at(0);
  // Holes go through the same conversion as the outline: solver y 192 becomes 1536 - 192 = 1344.
  EXPECT_EQ(shape.holes, (std::vector<std::vector<View>>{{{192, 1344}, {384, 1344}, {384, 1152}}}));
  EXPECT_EQ(shape.walls.size(), 7u);  // the outline's four, then the hole's three
  EXPECT_EQ(shape.walls[4].a, (View{192, 1344}));
  EXPECT_EQ(shape.open,
            (std::vector<std::pair<std::size_t, std::string>>{{1, "Hall"}, {3, "Deck"}}));
  EXPECT_TRUE(shape.locked);
  // The hole's walls add to the running numbers: x at 192 and 384, y at 1152 and 1344.
  EXPECT_EQ(drawn_texts(g),
            (std::vector<std::string>{"X 1'0", "X 2'0", "X 16'0", "Y 6'0", "Y 7'0", "Y 8'0"}));
}

TEST(DrawnStart, TheStoredStartOrABoxCornerTheOutlineDoesntReach) {
  // An L: the box runs from (0, 0) to (384, 384), and its lower-right corner (384, 384) is not
  // a corner of the outline.
  const std::vector<View> ell{{0, 0}, {384, 0}, {384, 192}, {192, 192}, {192, 384}, {0, 384}};
  job::Job merged = with_start("R1", 3, Box::lower_right);
  // R1 is the second part of the merge, so being any listed part is enough for the box corner to
  // be passed over in favour of the stored corner 3.
  merged.merges = std::vector<job::Merge>{{"M1", "Both", {"R9", "R1"}, std::nullopt}};
  const struct {
    const char* what;
    job::Job job;
    std::size_t corner;
    std::optional<View> at;
  } cases[] = {
      {"nothing stored", job::Job{}, 0, std::nullopt},
      {"another room's start", with_start("R2", 3), 0, std::nullopt},
      {"a corner past the outline", with_start("R1", 6), 0, std::nullopt},
      {"a corner", with_start("R1", 3), 3, std::nullopt},
      {"a box corner the outline has", with_start("R1", 3, Box::upper_right), 1, std::nullopt},
      {"the lower left, y down", with_start("R1", 3, Box::lower_left), 5, std::nullopt},
      {"a box corner off the outline", with_start("R1", 3, Box::lower_right), 3, View{384, 384}},
      {"a merge part keeps its corner", merged, 3, std::nullopt},
  };
  for (const auto& c : cases) {
    // A box corner that the outline has replaces the stored index: upper right is (384, 0), corner
    // 1, although 3 is stored. One that it lacks keeps index 3 and adds the point to stand on.
    // Index 6 is one past the six corners and falls back to 0.
    EXPECT_EQ(plan::box_start::drawn_start(c.job, "R1", ell),
              (std::pair<std::size_t, std::optional<View>>{c.corner, c.at}))
        << c.what;
  }

  // Through the group: the mark stands on the box point with the stored corner's index.
  solve::SolvedDrawn room = drawn_den();
  // The same L with y negated, since drawn_group turns y over and the origin here is (0, 0).
  room.outline = {{0, 0}, {384, 0}, {384, -192}, {192, -192}, {192, -384}, {0, -384}};
  const plan::Group g = plan::drawn_group(with_start("R1", 3, Box::lower_right), room, 0, 0);
  ASSERT_EQ(g.starts.size(), 1u);
  EXPECT_EQ(g.starts[0].frame.at, (View{384, 384}));
  EXPECT_EQ(g.starts[0].corner, 3u);
  EXPECT_EQ(g.rooms[0].start, std::optional<std::size_t>{3});
  // x 384 lies past the box's middle at 192, so the axis points back to the left.
  EXPECT_EQ(g.starts[0].frame.x_axis, (std::pair<std::int64_t, std::int64_t>{-1, 0}));
}

TEST(ComputedMarks, SlantedWallsBothWaysRepeatsOnceNoneAtTheStart) {
  plan::RoomShape room;
  room.id = "K";
  // A slanted wall adds a line at the x and y of its ends. 320 and 240 both appear, while 0 is the
  // start's own line and gets no number.
  room.outline = {{0, 0}, {320, 0}, {240, 160}, {0, 160}};  // the side 320,0-240,160 slants
  room.holes = {{{32, 32}, {64, 32}, {64, 64}, {32, 64}}};
  // The 2 is the room's index in its group and the 0 its start corner; both are passed through to
  // the marks unchanged.
  const auto [start, marks] = plan::computed_marks_at(room, 2, 0, {0, 0});
  EXPECT_EQ(start, (plan::StartMark{{{0, 0}, {1, 0}, {0, 1}}, 2, 0}));
  std::vector<std::pair<job::Axis, std::int64_t>> lines;
  for (const plan::RunMark& m : marks) lines.emplace_back(m.axis, m.value.v);
  // All x lines come before the y lines, each axis in rising order. Although y 160 belongs to two
  // corners and the hole's 32 and 64 to two each, a position is listed once per axis.
  EXPECT_EQ(lines, (std::vector<std::pair<job::Axis, std::int64_t>>{{job::Axis::x, 32},
                                                                    {job::Axis::x, 64},
                                                                    {job::Axis::x, 240},
                                                                    {job::Axis::x, 320},
                                                                    {job::Axis::y, 32},
                                                                    {job::Axis::y, 64},
                                                                    {job::Axis::y, 160}}));
  // The mark joins room id, axis and distance: 32 from the start is two inches.
  EXPECT_EQ(marks.at(0).mark, "K X 0'2");
  EXPECT_EQ(marks.at(0).room, std::optional<std::size_t>{2});

  // A start exactly at the middle of the box points the plain way; past it, back.
  const struct {
    View at;
    std::int64_t sx, sy;
  } directions[] = {{{160, 80}, 1, 1}, {{161, 81}, -1, -1}, {{159, 81}, 1, -1}};
  // The box runs from (0, 0) to (320, 160), so its middle is (160, 80). The axes are judged apart:
  // (159, 81) points right but up. The point needn't lie on the outline.
  for (const auto& d : directions) {
    const plan::StartFrame f = plan::computed_marks_at(room, 0, 0, d.at).first.frame;
    EXPECT_EQ(f.x_axis, (std::pair<std::int64_t, std::int64_t>{d.sx, 0})) << d.at.x;
    EXPECT_EQ(f.y_axis, (std::pair<std::int64_t, std::int64_t>{0, d.sy})) << d.at.y;
  }
}

TEST(OwnGroupFrom, ZeroCountsInTheBoundsAndTheCentreRoundsTowardZero) {
  const struct {
    const char* what;
    std::vector<View> outline;
    std::optional<std::size_t> start;
    View zero;
    std::pair<View, View> bounds;
    View centre;
  } cases[] = {
      {"no start keeps the zero at (0, 0)",
       {{100, 100}, {200, 100}, {200, 200}},
       std::nullopt,
       {0, 0},
       {{0, 0}, {200, 200}},
       {100, 100}},
      {"-3 to 0 centres on -1",
       {{-3, -3}, {0, -3}, {0, 0}},
       0,
       {-3, -3},
       {{-3, -3}, {0, 0}},
       {-1, -1}},
      {"0 to 3 centres on 1", {{0, 0}, {3, 0}, {3, 3}}, 0, {0, 0}, {{0, 0}, {3, 3}}, {1, 1}},
  };
  for (const auto& c : cases) {
    plan::RoomShape room;
    room.outline = c.outline;
    room.start = c.start;
    // No point is passed, so the start mark stands on the outline corner that room.start names.
    const plan::Group g = plan::own_group_from(
        "G", "g", plan::GroupKind{plan::GroupKind::Tag::Merged, 0}, std::move(room), std::nullopt);
    EXPECT_EQ(g.zero.at, c.zero) << c.what;
    EXPECT_EQ(g.starts.size(), c.start ? 1u : 0u) << c.what;
    // The zero stretches the bounds even when no start is set: an outline from 100 to 200 gets
    // bounds from 0 to 200, which puts the centre at 100 instead of 150.
    EXPECT_EQ(g.bounds, c.bounds) << c.what;
    // The sum is halved by dropping the fraction: -3 / 2 gives -1 and 3 / 2 gives 1. A shift or a
    // floor would give -2 for the first.
    EXPECT_EQ(g.centre, c.centre) << c.what;
    EXPECT_TRUE(g.section.empty());
    EXPECT_FALSE(g.zero_hidden);
  }
}

TEST(AddStartsFrom, ThePointGivenServesTheFirstRoomOnly) {
  plan::Group group;
  for (const std::size_t start : {1, 0, 5}) {
    plan::RoomShape room;
    room.id = "R";
    room.outline = {{16, 16}, {48, 16}, {48, 48}};
    room.start = start;
    group.rooms.push_back(room);
  }
  group.rooms.emplace_back();  // no start corner: no mark
  // The given point moves the first room's mark but leaves its corner index at 1; the later rooms
  // use their own outlines.
  plan::add_starts_from(group, View{1, 2});
  ASSERT_EQ(group.starts.size(), 3u);
  EXPECT_EQ(group.starts[0].frame.at, (View{1, 2}));
  EXPECT_EQ(group.starts[0].corner, 1u);
  EXPECT_EQ(group.starts[1].frame.at, (View{16, 16}));
  EXPECT_EQ(group.starts[1].room, 1u);
  EXPECT_EQ(group.starts[2].frame.at, (View{0, 0}));  // corner 5 is past the outline
  EXPECT_EQ(group.starts[2].corner, 5u);
  // Each room's lines in room order: 16 and 48 each way but the start's own.
  std::vector<std::size_t> rooms;
  for (const plan::RunMark& m : group.marks) rooms.push_back(*m.room);
  // The first room starts at (1, 2), off the lines at 16 and 48, so it has four numbers. The
  // second starts on (16, 16) and keeps two. The third falls back to (0, 0) and has four again.
  EXPECT_EQ(rooms, (std::vector<std::size_t>{0, 0, 0, 0, 1, 1, 2, 2, 2, 2}));
}

TEST(DrawnOpenings, EachDoorSitsAtItsOffsetWithItsEndsMiddleAndInward) {
  const std::vector<View> rect{{0, 0}, {3072, 0}, {3072, 1536}, {0, 1536}};
  // Sides of 480 and 640 make a wall exactly 800 long, so a door of 400 from its start ends
  // halfway, at (240, 320), with no rounding.
  const std::vector<View> slant{{0, 0}, {480, 640}, {0, 640}};  // the first wall is 800 long
  const auto door = [](std::size_t wall, std::int64_t from, std::int64_t width) {
    solve::SolvedDoor d;
    d.door = 4;
    d.wall = wall;
    d.from = units::Length{from};
    d.width = units::Length{width};
    d.doorway = units::Length{64};
    d.to = "cpt";
    return d;
  };
  solve::SolvedDrawn room = drawn_den();
  const struct {
    const std::vector<View>* corners;
    bool inside_left;
    solve::SolvedDoor door;
    std::pair<View, View> ends;
    View middle;
    std::pair<std::int64_t, std::int64_t> inward;
  } cases[] = {
      {&rect, true, door(0, 192, 576), {{192, 0}, {768, 0}}, {480, 0}, {0, 1024}},
      {&rect, false, door(0, 192, 576), {{192, 0}, {768, 0}}, {480, 0}, {0, -1024}},
      {&rect, true, door(3, 0, 192), {{0, 1536}, {0, 1344}}, {0, 1440}, {1024, 0}},
      {&slant, true, door(0, 0, 400), {{0, 0}, {240, 320}}, {120, 160}, {-819, 614}},
  };
  for (const auto& c : cases) {
    const std::vector<solve::SolvedDoor> doors{c.door};
    // The flag picks the side of the wall that inward points to: when true, a wall direction (dx,
    // dy) turns into (-dy, dx), and when false into the opposite.
    const auto shapes =
        plan::doors::drawn_openings(doors, *c.corners, c.corners->size(), c.inside_left, room);
    ASSERT_EQ(shapes.size(), 1u);
    const plan::OpeningShape& s = shapes[0];
    // Wall 3 closes the outline, running from the last corner (0, 1536) back to the first, so a
    // door of 192 at its start ends at y 1344.
    EXPECT_EQ(s.ends, c.ends);
    EXPECT_EQ(s.middle, c.middle);
    // Inward has length 1024. The slanted wall's direction (0.6, 0.8) gives (-819.2, 614.4), and
    // the fractions are dropped.
    EXPECT_EQ(s.inward, c.inward);
    EXPECT_EQ(s.wall_start, (*c.corners)[c.door.wall]);
    EXPECT_EQ(s.from_corner, c.door.from);
    EXPECT_EQ(s.width, c.door.width);
    EXPECT_EQ(s.to, std::optional<std::string>{"cpt"});
    EXPECT_EQ(s.door, (plan::OpeningRef{"R1", 4, 0, true, false}));
    EXPECT_FALSE(s.across);
    EXPECT_FALSE(s.beside || s.own_depth || s.leads_to);
  }
  // Walls of a four-cornered outline are numbered 0 to 3, so a door on wall 4 has no place and is
  // left out rather than put on another wall.
  const std::vector<solve::SolvedDoor> off{door(4, 0, 192)};
  EXPECT_TRUE(plan::doors::drawn_openings(off, rect, 4, true, room).empty());
}

TEST(DrawnOpenings, DepthWordsSayWhetherTheDoorTypedItsOwn) {
  const struct {
    std::optional<std::int64_t> into;
    std::int64_t doorway;
    std::int64_t depth;
    bool own;
    const char* words;
  } cases[] = {
      {std::nullopt, 64, 64, false, "4\" (from Settings)"},
      {std::nullopt, 0, 0, false, "Flush at the wall (from Settings)"},
      {96, 64, 96, true, "6\" (measured edge, carried)"},
      {0, 64, 0, true, "Flush at the wall (measured edge, carried)"},
  };
  const std::vector<View> rect{{0, 0}, {3072, 0}, {3072, 1536}, {0, 1536}};
  for (const auto& c : cases) {
    solve::SolvedDoor d;
    d.width = units::Length{576};
    d.doorway = units::Length{c.doorway};
    // An unset depth and a typed zero differ: unset takes the doorway's 64 and says it came from
    // Settings, while a typed 0 counts as the door's own depth even though the doorway is 64.
    if (c.into) d.into = units::Length{*c.into};
    const std::vector<solve::SolvedDoor> doors{d};
    const auto shapes = plan::doors::drawn_openings(doors, rect, 4, true, drawn_den());
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].depth, units::Length{c.depth});
    EXPECT_EQ(shapes[0].has_edge, c.own);
    EXPECT_EQ(shapes[0].depth_text, c.words);
    EXPECT_EQ(shapes[0].width_text, "3'0");
    EXPECT_EQ(shapes[0].wall_length, units::Length{3072});
  }
}

TEST(FlightGroup, ADrawnFlightGetsTheStairsGroupWithItsCut) {
  solve::SolvedFlight flight;
  flight.id = "S1";
  flight.width = units::Length{576};
  flight.steps = 12;
  flight.step = units::Length{336};
  flight.length = units::Length{4032};
  flight.area = units::area::Area{576 * 4032};
  // The counted area is 12 steps of 1'0 by the 3'0 width, 36 SF, while the full cut of 3'0 by 21'0
  // is 63 SF. The two differ on purpose, so the label below shows which one is used.
  flight.counted = units::area::Area{12 * 192 * 576};
  solve::SolvedDrawn room = drawn_den();
  room.id = "S1";
  room.name = "Stairs 1";
  room.outline = {{0, 0}, {576, 0}, {576, -4032}, {0, -4032}};
  room.flight = flight;
  room.doors = {solve::SolvedDoor{}};  // never seated: stairs have no doors

  const struct {
    const char* tread;
    std::int64_t tread_len, riser_len;
  } cases[] = {{"0'11", 176, 112}, {"eleven", 160, 128}};
  // When the tread text doesn't read, tread and riser fall back together to 160 and 128 (10 and 8
  // inches), although the riser "0'7" reads well. A typed riser is never paired with a default
  // tread.
  for (const auto& c : cases) {
    job::Job job;
    job::DrawnRoom record;
    record.id = "S1";
    record.flight = job::DrawnFlight{12, c.tread, "0'7", job::StairStyle::waterfall};
    job.drawn = std::vector<job::DrawnRoom>{record};
    const plan::Group g = plan::drawn_group(job, room, 0, 0);
    EXPECT_EQ(g.id, "S1");
    EXPECT_EQ(g.name, "stairs S1");
    EXPECT_EQ(g.kind, (plan::GroupKind{plan::GroupKind::Tag::Drawn, 0}));
    EXPECT_TRUE(g.starts.empty());
    const plan::RoomShape& shape = g.rooms.at(0);
    // Flights turn y over like other drawn rooms: -4032 from the solver becomes 4032 downward on
    // the plan.
    EXPECT_EQ(shape.outline, (std::vector<View>{{0, 0}, {576, 0}, {576, 4032}, {0, 4032}}));
    EXPECT_TRUE(shape.openings.empty());
    EXPECT_EQ(shape.measured_by, "Al");
    EXPECT_EQ(shape.label, "Stairs 1 36.00 SF");
    // 3600 hundredths is the counted 36 SF, not the 63 SF held in the flight's area.
    EXPECT_EQ(shape.sf_hundredths, 3600);
    ASSERT_TRUE(shape.flight);
    EXPECT_EQ(shape.flight->solved, flight);
    EXPECT_EQ(shape.flight->tread, units::Length{c.tread_len}) << c.tread;
    EXPECT_EQ(shape.flight->riser, units::Length{c.riser_len}) << c.tread;
    EXPECT_EQ(shape.flight->style, job::StairStyle::waterfall);
    EXPECT_TRUE(shape.flight->vertical);
    // The cut is width by length: 576 is 3'0 and 4032, twelve steps of 336, is 21'0.
    EXPECT_EQ(shape.flight->cut_text(), "3'0 x 21'0");
  }
}

}  // namespace
