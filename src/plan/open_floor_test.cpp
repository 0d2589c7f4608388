#include "plan/open_floor.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/plan.hpp"
#include "plan/stairs.hpp"

namespace plan {
namespace {

constexpr std::int64_t ft = 192;

RoomShape open_rect(std::string id, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                    std::int64_t y1) {
  RoomShape r;
  r.name = id;
  r.id = std::move(id);
  r.outline = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  return r;
}

OpeningShape door_at(View a, View b) {
  OpeningShape o;
  o.ends = std::pair{a, b};
  return o;
}

// Dining (11' by 12') beside a Living room 14' deep, in the ways a user draws them; each room's
// open floor in sixteenths.
TEST(OpenFloor, FlushRoomsLeaveOutTheSideTheyShareOnce) {
  struct Case {
    const char* what;
    std::vector<RoomShape> rooms;
    std::vector<std::int64_t> open;
  };
  RoomShape dining = open_rect("Dining", 0, 0, 12 * ft, 11 * ft);
  RoomShape with_door = dining;
  // A door standing on the open side is off Less doors already.
  with_door.openings.push_back(door_at({12 * ft, 2 * ft}, {12 * ft, 5 * ft}));
  RoomShape stairs = open_rect("Stairs", 12 * ft, 0, 15 * ft, 11 * ft);
  stairs.flight = stairs::FlightShape{};
  const Case cases[] = {
      {"flush, open along Dining's 11' side",
       {dining, open_rect("Living", 12 * ft, -ft, 26 * ft, 13 * ft)},
       {11 * ft, 11 * ft}},
      {"a 4\" wall between",
       {dining, open_rect("Living", 12 * ft + 64, 0, 26 * ft, 11 * ft)},
       {0, 0}},
      {"corner to corner only",
       {dining, open_rect("Living", 12 * ft, 11 * ft, 20 * ft, 20 * ft)},
       {0, 0}},
      {"part of the side",
       {dining, open_rect("Hall", 12 * ft, 4 * ft, 16 * ft, 20 * ft)},
       {7 * ft, 7 * ft}},
      {"a door on the open side counts once",
       {with_door, open_rect("Living", 12 * ft, 0, 26 * ft, 11 * ft)},
       {8 * ft, 11 * ft}},
      {"stairs give and take none", {dining, stairs}, {0, 0}},
  };
  for (const Case& c : cases) {
    std::vector<Group> groups(1);
    groups[0].rooms = c.rooms;
    const std::vector<std::vector<units::Length>> open = open_floor(groups);
    ASSERT_EQ(open.size(), 1u) << c.what;
    ASSERT_EQ(open[0].size(), c.open.size()) << c.what;
    for (std::size_t i = 0; i < c.open.size(); ++i)
      EXPECT_EQ(open[0][i].v, c.open[i]) << c.what << ": " << c.rooms[i].name;
  }
}

// Rooms in two groups meet as they do in one: the plan's rooms are all one floor.
TEST(OpenFloor, RoomsOfTwoGroupsMeetAcrossThem) {
  std::vector<Group> groups(2);
  groups[0].rooms = {open_rect("Dining", 0, 0, 12 * ft, 11 * ft)};
  groups[1].rooms = {open_rect("Living", 12 * ft, 0, 26 * ft, 11 * ft)};
  const auto open = open_floor(groups);
  EXPECT_EQ(open[0][0].v, 11 * ft);
  EXPECT_EQ(open[1][0].v, 11 * ft);
}

}  // namespace
}  // namespace plan
