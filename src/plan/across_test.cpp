/*
 * Checks how doors are followed through walls: the list of sides that is searched, the exact line
 * tests, and what mark_across writes back to openings and rooms. Most cases set room A beside room
 * B at a chosen gap and put a door on A's right wall. The door's ends are moved by the wall
 * thickness, and the side they land on decides whether the door leads across, where it leads and
 * how much of B's Less doors it takes. Since mark_across edits the groups in place and remembers
 * the share it took, some tests run it twice to show that nothing is taken off twice.
 */
#include "plan/across.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plan/plan.hpp"
#include "plan/test_util.hpp"

namespace {

using plan::View;

constexpr std::int64_t across_most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t across_least = std::numeric_limits<std::int64_t>::min();

plan::RoomShape across_rect(std::string id, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                            std::int64_t y1) {
  // The name differs from the id because `beside` reports the name and `leads_to` the id. The text
  // "stale" is replaced only when a room's door share changes, which shows whether mark_across
  // rewrote it.
  plan::RoomShape room = plan::testing::rect(id, x0, y0, x1, y1);
  room.name = "Room " + id;
  room.less_doors = units::Length{5000};
  room.less_doors_text = "stale";
  return room;
}

// A 3'0 door on a vertical wall at x, from y to y + 576.
plan::OpeningShape across_door(std::int64_t x, std::int64_t y,
                               std::pair<std::int64_t, std::int64_t> in) {
  plan::OpeningShape o;
  o.ends = std::pair{View{x, y}, View{x, y + 576}};
  o.middle = View{x, y + 288};
  // Only the signs count: the wall lies opposite the inward normal, so {-1024, 0} moves the ends
  // toward greater x. With both parts nonzero they are not moved at all.
  o.inward = in;
  o.width = units::Length{576};
  // A door takes the lesser of wall_length and width, here min(1920, 576) = 576.
  o.wall_length = units::Length{1920};
  return o;
}

// Gives each room a group of its own, so the room at place i is addressed as {i, 0}.
std::vector<plan::Group> across_groups_of(std::vector<plan::RoomShape> rooms) {
  std::vector<plan::Group> groups;
  for (auto& r : rooms) {
    groups.emplace_back();
    groups.back().rooms.push_back(std::move(r));
  }
  return groups;
}

TEST(RoomSides, OutlineThenClosetsRoomByRoomGroupByGroup) {
  plan::RoomShape a = across_rect("A", 0, 0, 10, 10);
  a.closets = {{{10, 0}, {20, 0}, {20, 10}}};
  plan::RoomShape b = across_rect("B", 30, 0, 40, 10);
  auto groups = across_groups_of({a});
  groups[0].rooms.push_back(b);
  groups.emplace_back();
  groups.back().rooms.push_back(across_rect("C", 50, 0, 60, 10));
  const auto sides = plan::room_sides(groups);
  // A has 4 outline sides and 3 closet sides, B and C have 4 each: 7 + 4 + 4 = 15. So A's closet
  // starts at 4, B at 7 and C at 11, and a ring's last side, such as 3 or 6, runs back to its
  // first corner.
  ASSERT_EQ(sides.size(), 15u);
  EXPECT_EQ(sides[3], (plan::Side{{0, 0}, {0, 10}, {0, 0}}));
  EXPECT_EQ(sides[4], (plan::Side{{0, 0}, {10, 0}, {20, 0}}));
  EXPECT_EQ(sides[6], (plan::Side{{0, 0}, {20, 10}, {10, 0}}));
  EXPECT_EQ(sides[7], (plan::Side{{0, 1}, {30, 0}, {40, 0}}));
  EXPECT_EQ(sides[11], (plan::Side{{1, 0}, {50, 0}, {60, 0}}));
}

TEST(LineTests, ExactAtTheLimitsAndNoOverlapAtAPoint) {
  // Differences of 2^64 - 1 multiply past the signed 128-bit range.
  EXPECT_TRUE(plan::on_line({across_least, across_least}, {across_most, across_most}, {0, 0}));
  EXPECT_FALSE(plan::on_line({across_least, across_least}, {across_most, across_most}, {0, 1}));
  // Signs aside, this compares (2^64 - 1) * (2^64 - 2) with (2^64 - 1) * (2^64 - 1). A product
  // that was rounded or wrapped could lose the difference and put the point on the line.
  EXPECT_FALSE(plan::on_line({across_least, across_least}, {across_most, across_most},
                             {across_most, across_most - 1}));
  EXPECT_TRUE(plan::on_line({across_least, 5}, {across_most, 5}, {3, 5}));
  EXPECT_TRUE(plan::on_line({7, 7}, {7, 7}, {-3, 12}));  // a side of no length

  // The stretch e-f is projected onto c-d and clipped to it. For 50..150 on 0..100 the values are
  // 5000 and 15000 against a whole of 10000, leaving 5000 < 10000, an overlap; for 100..200 both
  // bounds are 10000, so there is none. In the last case c and d are 2^63 - 1 apart, the greatest
  // difference that is not held at the limit.
  const struct {
    View c, d, e, f;
    bool overlap;
  } cases[] = {
      {{0, 0}, {0, 100}, {0, 50}, {0, 150}, true},
      {{0, 0}, {0, 100}, {0, 150}, {0, 50}, true},
      {{0, 0}, {0, 100}, {0, 100}, {0, 200}, false},  // end to end
      {{0, 0}, {0, 100}, {0, -50}, {0, 0}, false},
      {{0, 0}, {0, 100}, {0, -50}, {0, 500}, true},  // covering it
      {{0, 0}, {0, 0}, {0, -50}, {0, 50}, false},    // no length
      {{0, across_least / 2}, {0, across_most / 2}, {0, 0}, {0, 1}, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plan::overlap_along(c.c, c.d, c.e, c.f), c.overlap)
        << c.e.y << ".." << c.f.y << " on " << c.c.y << ".." << c.d.y;
  }
}

struct Pair {
  const char* what;
  // The thickness handed to mark_across, set apart from the gap so that the two can disagree.
  std::int64_t wall;
  std::int64_t gap;  // between room A's right wall and room B's left wall
  std::pair<std::int64_t, std::int64_t> inward;
  bool b_stairs;
  bool b_door;  // B has its own door facing A's
  bool across;
  std::optional<std::string> beside;
  std::optional<std::string> leads_to;
  // What B has left afterwards; 5000 means that no door took anything.
  std::int64_t b_less_doors;
};

TEST(MarkAcross, ADoorOnTheWallBetweenTwoRooms) {
  // With wall and gap both 64, A's door moves from x = 1920 to 1984, onto B's left side. With gap
  // 0 it lands inside B, on no side, but still lies on the shared side, hence "beside". With gap
  // 128 it stops halfway, at 1984, short of B at 2048. With wall 0 it does not move, and `beside`
  // is not looked for.
  const Pair cases[] = {
      {"no wall setting: a shared side counts as across",
       0,
       0,
       {-1024, 0},
       false,
       false,
       true,
       std::nullopt,
       "B",
       5000 - 576},
      {"a wall apart: across, and B gives up the door's width",
       64,
       64,
       {-1024, 0},
       false,
       false,
       true,
       std::nullopt,
       "B",
       5000 - 576},
      {"a shared side with a wall setting: beside, not across",
       64,
       0,
       {-1024, 0},
       false,
       false,
       false,
       "Room B",
       "B",
       5000},
      {"B has its own door there: it gives up nothing",
       64,
       64,
       {-1024, 0},
       false,
       true,
       true,
       std::nullopt,
       "B",
       5000},
      {"a slanted door is never across",
       64,
       64,
       {-724, 724},
       false,
       false,
       false,
       std::nullopt,
       std::nullopt,
       5000},
      {"onto stairs: across, but stairs give up nothing",
       64,
       64,
       {-1024, 0},
       true,
       false,
       true,
       std::nullopt,
       std::nullopt,
       5000},
      {"stairs on the shared side are not beside",
       64,
       0,
       {-1024, 0},
       true,
       false,
       false,
       std::nullopt,
       std::nullopt,
       5000},
      {"two walls apart: nothing beyond",
       64,
       128,
       {-1024, 0},
       false,
       false,
       false,
       std::nullopt,
       std::nullopt,
       5000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    plan::RoomShape a = across_rect("A", 0, 0, 1920, 1920);
    a.openings.push_back(across_door(1920, 500, c.inward));
    const std::int64_t bx = 1920 + c.gap;
    plan::RoomShape b = across_rect("B", bx, 0, bx + 1920, 1920);
    // An empty flight is enough, since mark_across only asks whether the room has one.
    if (c.b_stairs) b.flight = plan::stairs::FlightShape{};
    // This door points the other way and moves back onto A's right side. A has its own door along
    // that stretch, so A gives up nothing either, and the list of doors onto A stays empty.
    if (c.b_door) b.openings.push_back(across_door(bx, 500, {1024, 0}));
    auto groups = across_groups_of({a, b});
    plan::mark_across(groups, units::Length{c.wall});

    const auto& o = groups[0].rooms[0].openings[0];
    EXPECT_EQ(o.across, c.across);
    EXPECT_EQ(o.beside, c.beside);
    EXPECT_EQ(o.leads_to, c.leads_to);
    const auto& after_b = groups[1].rooms[0];
    EXPECT_EQ(after_b.less_doors.v, c.b_less_doors);
    EXPECT_EQ(after_b.door_share, 5000 - c.b_less_doors);
    if (c.b_less_doors != 5000) {
      // 5000 - 576 = 4424. The text is checked only when a share was taken, as otherwise it still
      // reads "stale".
      EXPECT_EQ(after_b.less_doors_text, units::Length{4424}.fmt_inch());
    }
    // The door B's Less doors takes off is the one listed onto B, and none onto A.
    std::vector<plan::DoorOnto> onto_b;
    if (c.b_less_doors != 5000) onto_b.push_back({{0, 0}, 0, units::Length{576}});
    EXPECT_EQ(plan::doors_onto(groups, units::Length{c.wall}, {1, 0}), onto_b);
    EXPECT_TRUE(plan::doors_onto(groups, units::Length{c.wall}, {0, 0}).empty());

    const auto once = groups;
    // A second run finds the same share as the one stored in door_share and leaves Less doors
    // alone; without that record it would take 576 off again.
    plan::mark_across(groups, units::Length{c.wall});
    EXPECT_EQ(groups, once) << "a second run changed something";
  }
}

TEST(MarkAcross, MovingApartGivesTheShareBack) {
  plan::RoomShape a = across_rect("A", 0, 0, 1920, 1920);
  a.openings.push_back(across_door(1920, 500, {-1024, 0}));
  auto groups = across_groups_of({a, across_rect("B", 1984, 0, 3904, 1920)});
  plan::mark_across(groups, units::Length{64});
  ASSERT_EQ(groups[1].rooms[0].less_doors.v, 5000 - 576);

  // Shifting B's outline puts its left side at 1984 + 500 = 2484, while A's door still moves to
  // 1984 and meets nothing. The stored share then goes back: 4424 + 576 - 0 = 5000.
  for (auto& p : groups[1].rooms[0].outline) p.x += 500;
  plan::mark_across(groups, units::Length{64});
  EXPECT_FALSE(groups[0].rooms[0].openings[0].across);
  EXPECT_EQ(groups[1].rooms[0].less_doors.v, 5000);
  EXPECT_EQ(groups[1].rooms[0].less_doors_text, units::Length{5000}.fmt_inch());
  EXPECT_EQ(groups[1].rooms[0].door_share, 0);
}

TEST(MarkAcross, DepthThroughTheWallFromTheOpeningsOwnDepth) {
  const struct {
    const char* what;
    std::int64_t gap;
    std::int64_t own;
    bool yours;
    std::int64_t depth;
    const char* text;
  } cases[] = {
      {"yours, through the wall", 64, 0, true, 64, "4\" (through the wall)"},
      {"not yours, through the wall", 64, 0, false, 64, "4\" (through the wall, none measured)"},
      {"own depth equal to the wall keeps its words", 64, 64, false, 64, "own words"},
      {"not across keeps its own depth", 500, 32, true, 32, "own words"},
  };
  // The depth becomes the wall's 64, or 4 inches, only if the door leads across and its own depth
  // differs from 64. With a gap of 500, B starts at 2420 and is not reached, so the door keeps its
  // own 32.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    plan::RoomShape a = across_rect("A", 0, 0, 1920, 1920);
    a.openings.push_back(across_door(1920, 500, {-1024, 0}));
    // Refers into `a`, which is copied into the groups below, so the edits have to be finished
    // before that copy.
    auto& o = a.openings.back();
    o.own_depth = std::pair{units::Length{c.own}, std::string{"own words"}};
    o.door = plan::OpeningRef{};
    o.door->yours = c.yours;
    auto groups = across_groups_of({a, across_rect("B", 1920 + c.gap, 0, 3840 + c.gap, 1920)});
    plan::mark_across(groups, units::Length{64});
    EXPECT_EQ(groups[0].rooms[0].openings[0].depth.v, c.depth);
    EXPECT_EQ(groups[0].rooms[0].openings[0].depth_text, c.text);
  }
}

TEST(MarkAcross, AnOpeningWithoutEndsIsClearedAndLeftAlone) {
  plan::RoomShape a = across_rect("A", 0, 0, 1920, 1920);
  a.openings.push_back(across_door(1920, 500, {-1024, 0}));
  auto& o = a.openings.back();
  // Without ends the opening cannot be followed, so its marks go back to empty. No own_depth is
  // set either, so depth and its text stay as they were. B stands exactly one wall away and would
  // lose 576 if the ends were still there.
  o.ends.reset();
  o.middle.reset();
  o.across = true;
  o.beside = "old";
  o.leads_to = "old";
  o.depth = units::Length{7};
  o.depth_text = "kept";
  auto groups = across_groups_of({a, across_rect("B", 1984, 0, 3904, 1920)});
  plan::mark_across(groups, units::Length{64});
  const auto& after = groups[0].rooms[0].openings[0];
  EXPECT_FALSE(after.across);
  EXPECT_EQ(after.beside, std::nullopt);
  EXPECT_EQ(after.leads_to, std::nullopt);
  EXPECT_EQ(after.depth.v, 7);
  EXPECT_EQ(after.depth_text, "kept");
  EXPECT_EQ(groups[1].rooms[0].less_doors.v, 5000);
}

TEST(MarkAcross, AWallAtTheLimitsSaturatesTheMove) {
  plan::RoomShape a = across_rect("A", across_most - 1920, 0, across_most - 10, 1920);
  a.openings.push_back(across_door(across_most - 10, 500, {-1024, 0}));
  plan::RoomShape b = across_rect("B", across_most, 0, across_most, 1920);  // a sliver at the limit
  auto groups = across_groups_of({a, b});
  // The door at most - 10 moved by this wall would pass the 64-bit range, so its x is held at the
  // limit, where B's side stands. Points this near the limits also rule out filing sides by
  // square, so the search walks the whole list.
  plan::mark_across(groups, units::Length{across_most});
  EXPECT_TRUE(groups[0].rooms[0].openings[0].across);
  EXPECT_EQ(groups[0].rooms[0].openings[0].leads_to, "B");
}

TEST(MarkAcross, EachDoorOfALongRowLeadsToItsOwnNeighbour) {
  // Twelve rooms a wall apart, each with a door onto the next, and one long room under them all
  // (its top side many rooms long), which the first room's bottom door leads to.
  constexpr std::int64_t wall = 64, w = 1920, n = 12;
  std::vector<plan::RoomShape> rooms;
  for (std::int64_t i = 0; i < n; ++i) {
    // Rooms repeat every 1920 + 64 = 1984, so a door on one room's right wall, moved by 64, lands
    // exactly on the next room's left side.
    const std::int64_t x = i * (w + wall);
    plan::RoomShape r = across_rect(std::to_string(i), x, 0, x + w, w);
    if (i + 1 < n) r.openings.push_back(across_door(x + w, 500, {-1024, 0}));
    rooms.push_back(r);
  }
  plan::OpeningShape down;
  down.ends = std::pair{View{100, w}, View{676, w}};
  down.middle = View{388, w};
  // Inward is toward smaller y, so the ends move down from 1920 to 1984, the top side of the long
  // room.
  down.inward = {0, -1024};
  down.width = units::Length{576};
  down.wall_length = units::Length{w};
  rooms[0].openings.push_back(down);
  // The 52 sides average about 5506, which becomes the size of a square. The top side, 4 * 12 *
  // 1984 = 95232 long, would span 18 squares, over the limit of 16, so it goes on the list that
  // every search walks and must still be found there.
  rooms.push_back(across_rect("L", 0, w + wall, 4 * n * (w + wall), 2 * w));
  auto groups = across_groups_of(rooms);
  plan::mark_across(groups, units::Length{wall});
  for (std::int64_t i = 0; i + 1 < n; ++i) {
    const auto& o = groups[static_cast<std::size_t>(i)].rooms[0].openings[0];
    EXPECT_TRUE(o.across) << i;
    EXPECT_EQ(o.leads_to, std::to_string(i + 1)) << i;
  }
  // Opening 1, because room 0 already holds its door to the next room at 0.
  const auto& o = groups[0].rooms[0].openings[1];
  EXPECT_TRUE(o.across);
  EXPECT_EQ(o.leads_to, "L");
  // Only the bottom door lands on the long room, so its share is a single door's width.
  EXPECT_EQ(groups.back().rooms[0].door_share, 576);
}

}  // namespace
