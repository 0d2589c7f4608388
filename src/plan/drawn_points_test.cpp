/*
 * Checks the conversion between stored corner texts and plan points, the rebuilding of a drawn
 * room on a new outline, the numbering of new rooms and stairs, and the start marks that stand on
 * a corner of a room's bounding box. The tests build small jobs and plans in memory, call one
 * function and compare whole values. Lengths are 64-bit counts at 192 to the foot and 16 to the
 * inch, so 10'0 is 1920 and 5 3/4 inches is 92. Plan y grows downward while stored y grows upward,
 * which is why expected y values change sign between the two forms.
 */
#include "plan/drawn_points.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plan/box_start.hpp"
#include "plan/edit.hpp"
#include "plan/stairs.hpp"
#include "plan/test_util.hpp"

namespace {

using plan::View;
using plan::edit::Holes;
using Box = job::box_corner::BoxCorner;

constexpr std::int64_t drawn_points_most = std::numeric_limits<std::int64_t>::max();

// A 10'0 by 6'0 drawn room with its lower left corner on the plan's origin.
job::DrawnRoom drawn_points_box_room(std::string id) {
  job::DrawnRoom room;
  room.id = std::move(id);
  // The name takes its number from the id without its first letter, so "D3" becomes "Room 3". The
  // numbering test relies on this: one such room takes both the id and the name of its number.
  room.name = "Room " + room.id.substr(1);
  room.corners = {{"0'0", "0'0"}, {"10'0", "0'0"}, {"10'0", "6'0"}, {"0'0", "6'0"}};
  return room;
}

job::Job drawn_points_with_rooms(std::vector<job::DrawnRoom> rooms) {
  job::Job job;
  job.drawn = std::move(rooms);
  return job;
}

TEST(DrawnPoints, CornerTextsReadBackToTheSamePlanPoint) {
  // Neither coordinate is zero and the two differ, so a conversion that drops the origin or swaps
  // its axes fails.
  const View origin{100, 200};
  const struct {
    const char* what;
    View point;
    job::CornerText texts;
  } cases[] = {
      {"on the origin", {100, 200}, {"0'0", "0'0"}},
      {"right of and above it", {100 + 1920, 200 - 1152}, {"10'0", "6'0"}},
      {"left of it", {100 - 92, 200}, {"-0'5 3/4", "0'0"}},
      {"below it on screen", {100, 200 + 192}, {"0'0", "-1'0"}},
      {"left of and below it", {100 - 200, 200 + 8}, {"-1'0 1/2", "-0'0 1/2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case runs both ways: point to texts here, then the same texts through the room's own
    // length reader and back to the point. For 92 left of the origin, 100 - 92 = 8 is stored as
    // -0'5 3/4 and must read back as 8.
    EXPECT_EQ(plan::edit::stored_corner(origin, c.point), c.texts);
    job::DrawnRoom room;
    room.corners = {c.texts};
    const auto read = room.lengths();
    ASSERT_TRUE(read);
    EXPECT_EQ(plan::edit::plan_point(origin, read->front()), c.point);
  }
}

TEST(DrawnPoints, FarPointsSaturateInsteadOfWrapping) {
  // x would be most - 1 + 5, which is past the 64-bit range and stays at the limit. y is 0 - (-5)
  // = 5, an ordinary result, so saturating one coordinate leaves the other alone.
  EXPECT_EQ(
      plan::edit::plan_point({drawn_points_most - 1, 0}, {units::Length{5}, units::Length{-5}}),
      (View{drawn_points_most, 5}));
}

TEST(DrawnPoints, CornersAndHolesReadAsPlanPoints) {
  job::DrawnRoom room = drawn_points_box_room("D1");
  room.holes = std::vector<std::vector<job::CornerText>>{
      {{"1'0", "1'0"}, {"2'0", "1'0"}, {"2'0", "2'0"}, {"1'0", "2'0"}}};
  const job::Job job = drawn_points_with_rooms({room});
  // An origin 1152 (6'0) down puts the top of the 6'0 high room on plan y 0. The hole's corner at
  // 1'0, 1'0 becomes (192, 1152 - 192) = (192, 960).
  const View o{0, 1152};
  EXPECT_EQ(plan::edit::drawn_corners(job, o, "D1"),
            (std::vector<View>{{0, 1152}, {1920, 1152}, {1920, 0}, {0, 0}}));
  EXPECT_EQ(plan::edit::drawn_holes(job, o, "D1"),
            (Holes{{{192, 960}, {384, 960}, {384, 768}, {192, 768}}}));
}

TEST(DrawnPoints, UnreadableCornersAndHolesAreRefusedNoHolesIsAnEmptyList) {
  job::DrawnRoom bad_corner = drawn_points_box_room("D1");
  // One bad text out of eight is enough to refuse the whole list of corners; no partial outline
  // comes back.
  bad_corner.corners[2][0] = "ten feet";
  job::DrawnRoom bad_hole = drawn_points_box_room("D2");
  bad_hole.holes =
      std::vector<std::vector<job::CornerText>>{{{"1'0", "1'0"}, {"2'0", "x"}, {"2'0", "2'0"}}};
  const job::Job job = drawn_points_with_rooms({bad_corner, bad_hole, drawn_points_box_room("D3")});
  using plan::Refused;
  EXPECT_EQ(plan::edit::drawn_corners(job, {}, "D1"), std::unexpected(Refused::NotMovable));
  EXPECT_EQ(plan::edit::drawn_corners(job, {}, "D9"), std::unexpected(Refused::NotMovable));
  // A hole that doesn't read must not look like no holes: writers would drop it.
  EXPECT_EQ(plan::edit::drawn_holes(job, {}, "D2"), std::unexpected(Refused::NotMovable));
  EXPECT_EQ(plan::edit::drawn_holes(job, {}, "D3"), Holes{});
  // The same unknown id that drawn_corners refuses gives an empty list here, so an empty list of
  // holes doesn't prove that the room exists.
  EXPECT_EQ(plan::edit::drawn_holes(job, {}, "D9"), Holes{});
}

TEST(DrawnPoints, DrawnRoomIsTheFirstDrawnGroupWithTheId) {
  plan::Plan plan;
  plan.groups.resize(4);
  plan.groups[0].id = "D2";  // a measured group's origin of the same name
  plan.groups[1].id = "D1";
  plan.groups[1].kind.tag = plan::GroupKind::Tag::Drawn;
  plan.groups[2].id = "D2";
  plan.groups[2].kind.tag = plan::GroupKind::Tag::Drawn;
  plan.groups[3] = plan.groups[2];
  // Group 0 has the id but not the drawn kind, and group 3 is a copy of group 2, so the answer 2
  // shows both that the kind is checked and that the first match wins.
  EXPECT_EQ(plan::edit::drawn_room(plan, "D2"), 2u);
  EXPECT_EQ(plan::edit::drawn_room(plan, "D3"), std::nullopt);
}

TEST(WithShapeIn, WritesTheOutlineAndKeepsReplacesOrRemovesTheHoles) {
  job::DrawnRoom room = drawn_points_box_room("D1");
  room.holes = std::vector<std::vector<job::CornerText>>{
      {{"1'0", "1'0"}, {"2'0", "1'0"}, {"2'0", "2'0"}, {"1'0", "2'0"}}};
  const job::Job job = drawn_points_with_rooms({room});
  const View o{0, 0};
  // The same 10'0 by 6'0 box moved one foot left. With the origin at (0, 0), plan y -1152 is
  // stored as 6'0.
  const std::vector<View> moved{{-192, 0}, {1728, 0}, {1728, -1152}, {-192, -1152}};
  const Holes other{{{0, -192}, {192, -192}, {192, -384}, {0, -384}}};
  const struct {
    const char* what;
    std::optional<Holes> holes;
    std::optional<std::vector<std::vector<job::CornerText>>> stored;
  } cases[] = {
      {"none passed: kept", std::nullopt, room.holes},
      {"an empty list: removed", Holes{}, std::nullopt},
      {"a list: replaced", other,
       std::vector<std::vector<job::CornerText>>{
           {{"0'0", "1'0"}, {"1'0", "1'0"}, {"1'0", "2'0"}, {"0'0", "2'0"}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto made = plan::edit::with_shape_in(job, o, "D1", moved, c.holes);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->corners,
              (std::vector<job::CornerText>{
                  {"-1'0", "0'0"}, {"9'0", "0'0"}, {"9'0", "6'0"}, {"-1'0", "6'0"}}));
    // Passing none and passing an empty list must stay distinct: the first keeps the stored hole,
    // the second leaves the field unset instead of storing an empty list.
    EXPECT_EQ(made->holes, c.stored);
    EXPECT_EQ(made->name, "Room 1");
  }
  EXPECT_EQ(job.drawn->front(), room) << "the job itself is not changed";
}

TEST(WithShapeIn, RefusesLockedThenMissingThenCrossing) {
  job::Job job = drawn_points_with_rooms({drawn_points_box_room("D1")});
  const std::vector<View> good{{0, 0}, {192, 0}, {192, 192}, {0, 192}};
  // The second and third corners of the square are swapped, so the wall from (0, 0) to (192, 192)
  // cuts the wall from (192, 0) to (0, 192) at (96, 96).
  const std::vector<View> crossed{{0, 0}, {192, 192}, {192, 0}, {0, 192}};
  using plan::Refused;
  EXPECT_EQ(plan::edit::with_shape_in(job, {}, "D1", crossed, {}),
            std::unexpected(Refused::WallsWouldCross));
  EXPECT_EQ(plan::edit::with_shape_in(job, {}, "D9", good, {}),
            std::unexpected(Refused::NotMovable));
  // D9 is locked although no drawn room has that id. Both calls below would be refused for another
  // reason without the lock, so they show that the lock is looked at first.
  job.locked = std::vector<std::string>{"D1", "D9"};
  EXPECT_EQ(plan::edit::with_shape_in(job, {}, "D1", crossed, {}),
            std::unexpected(Refused::Locked));
  EXPECT_EQ(plan::edit::with_shape_in(job, {}, "D9", good, {}), std::unexpected(Refused::Locked));
}

TEST(NewNumbers, SkipEveryIdAndNameInUse) {
  job::Job job =
      drawn_points_with_rooms({drawn_points_box_room("D1"), drawn_points_box_room("D3")});
  // The gap between D1 and D3 is used: the number is the smallest free one, not the highest plus
  // one. Each step below takes the number just answered in a different place, so the order of the
  // steps matters.
  EXPECT_EQ(plan::edit::next_number(job), 2u);
  job.layout = job::Layout{};
  job.layout->rooms.push_back(job::RoomLayout::make("D2"));
  EXPECT_EQ(plan::edit::next_number(job), 4u) << "a layout entry keeps its id taken";
  (*job.drawn)[0].open = std::vector<job::OpenWall>{{1, "D4"}};
  EXPECT_EQ(plan::edit::next_number(job), 5u) << "so does an open wall";
  job.merges = std::vector<job::Merge>{{"M1", "Room 5", {"D1", "D3"}, std::nullopt}};
  EXPECT_EQ(plan::edit::next_number(job), 6u) << "a merge shows the name";
  job.sections.push_back(job::Section{});
  job.sections[0].rooms.push_back(job::Room{});
  job.sections[0].rooms[0].id = "D6";
  EXPECT_EQ(plan::edit::next_number(job), 7u) << "a measured room holds the id";

  job::DrawnRoom flight = drawn_points_box_room("S1");
  flight.name = "Flight";
  job.drawn->push_back(flight);
  job.sections[0].flights = std::vector<job::Flight>{job::Flight{}};
  (*job.sections[0].flights)[0].id = "S2";
  job.drawn->push_back(drawn_points_box_room("D8"));
  job.drawn->back().name = "Stairs 3";
  // Three sources each take one number: the drawn room's id S1, the measured flight's id S2 and
  // the shown name "Stairs 3".
  EXPECT_EQ(plan::stairs::next_stairs(job), 4u);
}

TEST(BoxCorners, NotReachedAreListedLowerLeftFirstGoingClockwise) {
  // An L whose notch cuts away the upper right corner of its box (y grows down).
  const std::vector<View> ell{{0, 0}, {96, 0}, {96, 96}, {192, 96}, {192, 192}, {0, 192}};
  EXPECT_EQ(plan::box_start::box_corners_not_reached(ell),
            (std::vector<std::pair<Box, View>>{{Box::upper_right, {192, 0}}}));
  const std::vector<View> diamond{{96, 0}, {192, 96}, {96, 192}, {0, 96}};
  // The diamond touches the middle of each side of its box and none of the box's corners, so all
  // four are listed and their order can be checked.
  EXPECT_EQ(plan::box_start::box_corners_not_reached(diamond),
            (std::vector<std::pair<Box, View>>{{Box::lower_left, {0, 192}},
                                               {Box::upper_left, {0, 0}},
                                               {Box::upper_right, {192, 0}},
                                               {Box::lower_right, {192, 192}}}));
  EXPECT_TRUE(plan::box_start::box_corners_not_reached({}).empty());
}

TEST(BoxCorners, FollowATurnOnlyForTheRoomsStartsOnABoxCorner) {
  job::Job job;
  job.starts = std::vector<job::Start>{
      {"D1", 2, Box::lower_left}, {"D2", 1, Box::lower_left}, {"D1", 3, std::nullopt}};
  // A turn carries the lower left box corner to the upper left. D2's start belongs to another
  // room, and D1's second start names no box corner, so both stay as they were.
  plan::box_start::box_corner_follows(job, "D1", job::box_corner::turned);
  EXPECT_EQ(*job.starts,
            (std::vector<job::Start>{
                {"D1", 2, Box::upper_left}, {"D2", 1, Box::lower_left}, {"D1", 3, std::nullopt}}));
}

TEST(BoxCorners, StartOutsideIsTheBoxCornerAStartMarkStandsOn) {
  plan::Plan plan;
  plan.groups.resize(1);
  plan.groups[0].rooms.push_back(plan::testing::rect("D1", 0, 0, 192, 96));
  // The notch takes away the box's upper right corner: the outline still spans (0, 0) to (192,
  // 96), but has no corner at (192, 0), where the mark is put.
  plan.groups[0].rooms[0].outline = {{0, 0}, {96, 0}, {96, 48}, {192, 48}, {192, 96}, {0, 96}};
  plan::StartMark mark;
  mark.frame.at = {192, 0};
  plan.groups[0].starts = {mark};
  EXPECT_EQ(plan::box_start::start_outside(plan, {0, 0}),
            static_cast<std::uint8_t>(Box::upper_right));
  plan.groups[0].starts[0].frame.at = {96, 0};
  EXPECT_EQ(plan::box_start::start_outside(plan, {0, 0}), plan::box_start::on_corner)
      << "a room corner";
  // An index past the last entry, in the group or among the groups, answers on_corner and must not
  // read out of range.
  EXPECT_EQ(plan::box_start::start_outside(plan, {0, 1}), plan::box_start::on_corner);
  EXPECT_EQ(plan::box_start::start_outside(plan, {1, 0}), plan::box_start::on_corner);
}

}  // namespace
