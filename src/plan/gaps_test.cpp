// Doors on a stretch where two rooms face each other a wall apart: which of a room's openings
// count, and whether each lies wholly on the stretch both rooms share.
#include "plan/gaps.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "plan/shape.hpp"

namespace plan::merge {
namespace {

// Den's right face at x = 1920 runs y 0..1920; Hall's left face at x = 2016 runs y 0..960.
Apart den_and_hall() {
  Apart a;
  a.first = 0;
  a.second = 1;
  a.gap = 96;
  a.line = 1920;
  a.first_from = 0;
  a.first_to = 1920;
  a.second_from = 0;
  a.second_to = 960;
  a.along_y = true;
  return a;
}

// An opening of a drawn room on the line x = `x` from y0 to y1, facing `inward_x` into the room.
OpeningShape door_at(std::int64_t x, std::int64_t y0, std::int64_t y1, std::int64_t inward_x,
                     std::size_t index) {
  OpeningShape o;
  o.ends = std::pair{View{x, y0}, View{x, y1}};
  o.inward = {inward_x, 0};
  o.width = units::Length{y1 > y0 ? y1 - y0 : y0 - y1};
  o.door = OpeningRef{"D1", index, 0, true, false};
  return o;
}

TEST(DoorsFacing, OnlyDoorsOnTheFaceTowardTheOtherRoomThatReachTheSharedStretch) {
  RoomShape den;
  den.openings = {
      door_at(1920, 0, 960, -1024, 0),     // exactly the shared stretch: whole
      door_at(1920, 960, 1344, -1024, 1),  // only touches its end: not listed
      door_at(1920, 1344, 576, -1024, 2),  // half on it, ends given high first: not whole
      door_at(1920, 96, 480, 1024, 3),     // faces away from Hall
      door_at(1900, 96, 480, -1024, 4),    // not on the face's line
  };
  OpeningShape no_ref = door_at(1920, 96, 480, -1024, 5);
  no_ref.door.reset();
  den.openings.push_back(no_ref);
  const std::vector<GapDoor> got = doors_facing(den, den_and_hall(), true);
  ASSERT_EQ(got.size(), 2U);
  EXPECT_EQ(got[0], (GapDoor{0, 960, 0, units::Length{960}, 0, true}));
  EXPECT_EQ(got[1], (GapDoor{576, 1344, 2, units::Length{768}, 0, false}));

  // Hall, the second room, faces the other way from x = 2016.
  RoomShape hall;
  hall.openings = {door_at(2016, 96, 480, 1024, 7), door_at(2016, 96, 480, -1024, 8)};
  const std::vector<GapDoor> theirs = doors_facing(hall, den_and_hall(), false);
  ASSERT_EQ(theirs.size(), 1U);
  EXPECT_EQ(theirs[0].door, 7U);
  EXPECT_TRUE(theirs[0].whole);
}

}  // namespace
}  // namespace plan::merge
