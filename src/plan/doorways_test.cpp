#include "plan/doorways.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plan/plan.hpp"

namespace {

using plan::RoomRef;
using plan::View;

plan::RoomShape doorways_rect(std::string name, std::int64_t x0, std::int64_t x1) {
  plan::RoomShape room;
  room.id = name;
  room.name = std::move(name);
  room.outline = {{x0, 0}, {x1, 0}, {x1, 1920}, {x0, 1920}};
  return room;
}

// A 3'0 doorway on a vertical wall at x, from y to y + 576.
plan::OpeningShape doorway(std::int64_t x, std::int64_t y, std::int64_t inward_x) {
  plan::OpeningShape o;
  o.ends = std::pair{View{x, y}, View{x, y + 576}};
  o.middle = View{x, y + 288};
  o.inward = {inward_x, 0};
  o.width = units::Length{576};
  return o;
}

// Room A (group 0) and room B (group 1) with a wall between them, A's doorways on its right wall
// and B's on its left, at the given places along the wall.
plan::Plan doorways_two_rooms(const std::vector<std::int64_t>& in_a,
                              const std::vector<std::int64_t>& in_b, bool a_stairs = false,
                              bool b_stairs = false) {
  plan::Plan p;
  p.wall = units::Length{64};
  plan::RoomShape a = doorways_rect("A", 0, 1920), b = doorways_rect("B", 1984, 3904);
  for (auto y : in_a) a.openings.push_back(doorway(1920, y, -1024));
  for (auto y : in_b) b.openings.push_back(doorway(1984, y, 1024));
  if (a_stairs) a.flight = plan::stairs::FlightShape{};
  if (b_stairs) b.flight = plan::stairs::FlightShape{};
  p.groups.resize(2);
  p.groups[0].rooms.push_back(std::move(a));
  p.groups[1].rooms.push_back(std::move(b));
  return p;
}

using Doors = std::vector<std::pair<RoomRef, std::size_t>>;
constexpr RoomRef A{0, 0}, B{1, 0};

TEST(TwoDoorways, DoorwaysOnOneWallThatDontLineUp) {
  const struct {
    const char* what;
    plan::Plan plan;
    std::vector<plan::TwoDoorways> found;
  } cases[] = {
      {"no doorways", doorways_two_rooms({}, {}), {}},
      {"lined up across the wall", doorways_two_rooms({500}, {500}), {}},
      {"overlapping for part of their width", doorways_two_rooms({500}, {900}), {}},
      {"two feet apart", doorways_two_rooms({200}, {1160}), {{Doors{{A, 0}, {B, 0}}, {A, B}}}},
      {"three on one wall, none lined up",
       doorways_two_rooms({1300, 100}, {700}),
       {{Doors{{A, 0}, {A, 1}, {B, 0}}, {A, B}}}},
      {"touching end to end only",
       doorways_two_rooms({500}, {1076}),
       {{Doors{{A, 0}, {B, 0}}, {A, B}}}},
      {"stairs beyond the wall", doorways_two_rooms({200}, {1160}, false, true), {}},
      {"a doorway of stairs", doorways_two_rooms({200}, {1160}, true, false), {}},
      {"one room only has a doorway", doorways_two_rooms({500}, {}), {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plan::two_doorways(c.plan), c.found) << c.what;
  }
}

TEST(SameDoorways, DoorwaysThatLineUpAcrossTheWallAreOneDoorway) {
  using Same = std::vector<plan::SameDoorway>;
  const struct {
    const char* what;
    plan::Plan plan;
    Same found;
  } cases[] = {
      {"lined up across the wall", doorways_two_rooms({500}, {500}), Same{{{A, 0}, {B, 0}}}},
      {"overlapping for part of their width", doorways_two_rooms({500}, {900}),
       Same{{{A, 0}, {B, 0}}}},
      {"two feet apart", doorways_two_rooms({200}, {1160}), {}},
      {"two of each, the second pair lined up", doorways_two_rooms({100, 1300}, {700, 1300}),
       Same{{{A, 1}, {B, 1}}}},
      {"one room only has a doorway", doorways_two_rooms({500}, {}), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(plan::same_doorways(c.plan), c.found) << c.what;
}

TEST(TwoDoorways, OneFindingPerPairOfRoomsInOrderOfRooms) {
  // Room C (group 0, room 1) to the left of A, with a doorway off A's left wall: the findings
  // come out sorted by their rooms whatever order they were found in.
  plan::Plan p = doorways_two_rooms({200}, {1160});
  p.groups[0].rooms[0].openings.push_back(doorway(0, 100, 1024));
  plan::RoomShape c = doorways_rect("C", -3904, -64);
  c.openings.push_back(doorway(-64, 1000, -1024));
  p.groups[0].rooms.push_back(std::move(c));
  std::swap(p.groups[0].rooms[0], p.groups[0].rooms[1]);  // C is room 0, A room 1
  const RoomRef a{0, 1}, cc{0, 0};
  const std::vector<plan::TwoDoorways> want = {
      {Doors{{cc, 0}, {a, 1}}, {cc, a}},
      {Doors{{a, 0}, {B, 0}}, {a, B}},
  };
  EXPECT_EQ(plan::two_doorways(p), want);
}

TEST(Landing, OnlyAcrossAWallOnAnAxis) {
  const plan::Plan p = doorways_two_rooms({}, {});
  const auto sides = plan::room_sides(p.groups);
  const struct {
    const char* what;
    std::pair<std::int64_t, std::int64_t> inward;
    bool has_ends;
    std::optional<plan::Landing> landing;
  } cases[] = {
      {"across to B",
       {-1024, 0},
       true,
       plan::Landing{{{1984, 500}, {1984, 1076}}, {{1984, 1920}, {1984, 0}}, B}},
      {"an angled wall", {-724, 724}, true, std::nullopt},
      {"no direction", {0, 0}, true, std::nullopt},
      {"pointing out of the room", {1024, 0}, true, std::nullopt},
      {"no ends", {-1024, 0}, false, std::nullopt},
  };
  for (const auto& c : cases) {
    plan::OpeningShape o = doorway(1920, 500, 0);
    o.inward = c.inward;
    if (!c.has_ends) o.ends.reset();
    EXPECT_EQ(plan::landing(sides, A, o, p.wall), c.landing) << c.what;
  }
}

TEST(Landing, AnAngledDoorwayReachesAFindingOnlyThroughTheOtherRoomsLanding) {
  plan::Plan p = doorways_two_rooms({500}, {500});
  p.groups[0].rooms[0].openings[0].inward = {-724, 724};
  // B's doorway lines up through its own landing, so both stay quiet...
  EXPECT_EQ(plan::two_doorways(p), std::vector<plan::TwoDoorways>{});
  // ...and when B's doorway lands on A's wall nowhere near A's, A's doorway is found by B's.
  p.groups[1].rooms[0].openings[0] = doorway(1984, 1200, 1024);
  EXPECT_EQ(plan::two_doorways(p),
            (std::vector<plan::TwoDoorways>{{Doors{{A, 0}, {B, 0}}, {A, B}}}));
}

TEST(NoWallAt, AnotherRoomsFloorRunningAlongTheSpan) {
  plan::Plan touching = doorways_two_rooms({}, {});
  for (auto& pt : touching.groups[1].rooms[0].outline) pt.x -= 64;  // B's left side on x = 1920
  plan::Plan stairs = touching;
  stairs.groups[1].rooms[0].flight = plan::stairs::FlightShape{};
  const plan::Plan apart = doorways_two_rooms({}, {});
  const struct {
    const char* what;
    const plan::Plan* plan;
    View a, b;
    std::optional<plan::Side> side;
  } cases[] = {
      {"floor on floor",
       &touching,
       {1920, 500},
       {1920, 1076},
       plan::Side{B, {1920, 1920}, {1920, 0}}},
      {"a span reaching past the side",
       &touching,
       {1920, 1800},
       {1920, 2500},
       plan::Side{B, {1920, 1920}, {1920, 0}}},
      {"a wall thickness apart", &apart, {1920, 500}, {1920, 1076}, std::nullopt},
      {"stairs", &stairs, {1920, 500}, {1920, 1076}, std::nullopt},
      {"end to end", &touching, {1920, 1920}, {1920, 2500}, std::nullopt},
      {"a span of no length", &touching, {1920, 500}, {1920, 500}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plan::no_wall_at(c.plan->groups, A, c.a, c.b), c.side) << c.what;
  }
  // The room's own sides never count.
  EXPECT_EQ(plan::no_wall_at(touching.groups, B, {1920, 500}, {1920, 1076}),
            (plan::Side{A, {1920, 0}, {1920, 1920}}));
}

TEST(DoorwayWords, NamesGoInAsTheyAre) {
  EXPECT_EQ(plan::no_wall_words("Kitchen", "Hall {}"),
            "Kitchen has a door on open floor: no wall between it and Hall {}. Open floor needs "
            "no door.");
  EXPECT_EQ(plan::two_doorways_words("Den {0}", "Hall"),
            "Den {0} and Hall: two doorways on one wall. Same one?");
}

}  // namespace
