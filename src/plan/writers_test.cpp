/*
 * Checks the placement writers against small hand-built jobs and plans. `two_starts` and `stored`
 * make the job's side, `four_groups` and `doors` the plan's, and each test compares the returned
 * record, or the reason for refusing, with one written out by hand. Where a whole record is
 * compared, a change to a list the writer shouldn't touch fails the test as well. In the expected
 * texts 16 units are one inch and 192 one foot.
 */
#include "plan/writers.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using job::PlacedDoor;
using job::PlacedOrigin;
using job::PlacedRoom;
using plan::Refused;
using Tag = plan::GroupKind::Tag;

// The ends of the 64-bit range, where a plain subtraction or negation would overflow.
constexpr std::int64_t writers_most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t writers_least = std::numeric_limits<std::int64_t>::min();

// Refusals are kept by value in one byte; the writers' three come first.
static_assert(sizeof(Refused) == 1);
static_assert(static_cast<int>(Refused::StartPointAnchors) == 0 &&
              static_cast<int>(Refused::NotMovable) == 1 &&
              static_cast<int>(Refused::DoorSpotMeasured) == 2);

// Gives the expected text for the extreme values, which would be unwieldy written by hand.
std::string writers_sheet(std::int64_t v) { return units::Length{v}.fmt_sheet(); }

// Section "S" with start points "A" and "B".
job::Job two_starts(std::optional<job::Placement> placement) {
  job::Job j;
  job::Section s;
  // The tests that start without a placement expect the frame to be "S"/"A", the first start point
  // of this section.
  s.id = "S";
  s.origins = {job::Origin{.id = "A"}, job::Origin{.id = "B"}};
  j.sections = {s};
  j.placement = std::move(placement);
  return j;
}

// A placement with entries of every list, so a test sees that only one list changes.
job::Placement stored() {
  job::Placement p;
  p.frame = job::OriginId{"S", "A"};
  // In each of the three lists the first key comes back as the third entry with other values, so
  // one write shows both the replacing and the removing.
  p.origins = {
      {"S", "B", "1'0", "2'0", 90}, {"T", "B", "0'0", "0'0", 0}, {"S", "B", "9'0", "9'0", 0}};
  p.rooms = {{"r1", "1'0", "0'0", 0}, {"r2", "0'0", "1'0", 0}, {"r1", "2'0", "0'0", 180}};
  p.doors = {{"r1", 0, "1'0"}, {"r1", 1, "2'0"}, {"r1", 0, "3'0"}};
  return p;
}

plan::Group writers_group(Tag tag, std::string section = "S", std::string id = "B") {
  plan::Group g;
  g.kind.tag = tag;
  g.section = std::move(section);
  g.id = std::move(id);
  // One room without a flight, so that `with_origin` doesn't take the group for a lone measured
  // flight.
  g.rooms.resize(1);
  g.rooms[0].id = "r1";
  return g;
}

// Origin at (100, 200); groups: 0 the frame's, 1 Placed "S"/"B", 2 Free "S"/"B" with room "r1"
// alone, 3 Placed with "r1" alone.
plan::Plan four_groups() {
  plan::Plan p;
  // Not zero, so that a writer which forgot to subtract the origin would give other texts.
  p.origin = {100, 200};
  p.groups = {writers_group(Tag::Frame, "S", "A"), writers_group(Tag::Placed),
              writers_group(Tag::Free), writers_group(Tag::Placed)};
  // The zero point lies 192 right of the plan's origin and 192 above it, which reads as 1'0 both
  // ways.
  p.groups[2].alone = plan::Alone{.room = "r1", .zero = {292, 8}};
  // `zero` stays at its default because `with_room` reads it for Free groups only.
  p.groups[3].alone = plan::Alone{.room = "r1"};
  return p;
}

TEST(PlacementOrNew, CopiesTheStoredRecordElseStartsOneAtTheJobsAnchor) {
  EXPECT_EQ(plan::placement_or_new(two_starts(stored())), stored());

  job::Placement fresh = plan::placement_or_new(two_starts(std::nullopt));
  EXPECT_EQ(fresh.frame, (job::OriginId{"S", "A"}));
  EXPECT_TRUE(fresh.origins.empty() && fresh.rooms.empty() && fresh.doors.empty());

  // A job with no start points has no anchor to copy, so the record equals a default one, frame
  // included.
  EXPECT_EQ(plan::placement_or_new(job::Job{}), job::Placement{});
}

TEST(WithOrigin, WritesTheSpotFromThePlansOriginYUpwardAndTheTurnInDegrees) {
  struct Case {
    std::int64_t x, y;
    std::uint8_t turns;
    PlacedOrigin written;
  };
  // In the first case 740 - 100 = 640 is 3'4 and 200 - 392 = -192 is -1'0. In the third 200 - 8 =
  // 192 is 1'0, and 7 turns count as 3. In the last, the least value minus 100 stays at the least,
  // and 200 minus the least stops at the most.
  const Case cases[] = {
      {740, 392, 1, {"S", "B", "3'4", "-1'0", 90}},
      {100, 200, 0, {"S", "B", "0'0", "0'0", 0}},
      {100, 8, 7, {"S", "B", "0'0", "1'0", 270}},  // only the two low bits of the turns count
      {writers_least,
       writers_least,
       2,
       {"S", "B", writers_sheet(writers_least), writers_sheet(writers_most),
        180}},  // saturated, not wrapped
  };
  for (const Case& c : cases) {
    std::expected<job::Placement, Refused> got =
        plan::with_origin(two_starts(std::nullopt), four_groups(), 1, c.x, c.y, c.turns);
    ASSERT_TRUE(got) << c.x;
    // Comparing the whole list also shows that exactly one entry was written.
    EXPECT_EQ(got->origins, std::vector<PlacedOrigin>{c.written}) << c.x;
    EXPECT_EQ(got->frame, (job::OriginId{"S", "A"}));
  }
}

TEST(WithOrigin, ReplacesTheFirstEntryWithItsKeyAndRemovesLaterOnes) {
  std::expected<job::Placement, Refused> got =
      plan::with_origin(two_starts(stored()), four_groups(), 1, 100, 200, 0);
  ASSERT_TRUE(got);
  job::Placement want = stored();
  // "T"/"B" stays although it shares the origin id, since the key is section and id together. The
  // new entry takes the first one's place ahead of it, and the old third entry is gone.
  want.origins = {{"S", "B", "0'0", "0'0", 0}, {"T", "B", "0'0", "0'0", 0}};
  EXPECT_EQ(*got, want);
}

TEST(WithOrigin, Refusals) {
  // The four groups take indexes 0 to 3, so the ones added below are 4 to 7 and index 8 is past
  // the end.
  plan::Plan p = four_groups();
  p.groups.push_back(writers_group(Tag::Drawn));
  p.groups.push_back(writers_group(Tag::Merged));
  p.groups.push_back(writers_group(Tag::PlacedFlight));
  p.groups.push_back(writers_group(Tag::Placed));  // 7: a measured flight alone
  p.groups[7].rooms[0].flight.emplace();
  struct Case {
    std::size_t group;
    Refused why;
  };
  const Case cases[] = {{0, Refused::StartPointAnchors}, {4, Refused::NotMovable},
                        {5, Refused::NotMovable},        {6, Refused::NotMovable},
                        {7, Refused::NotMovable},        {8, Refused::NotMovable}};
  for (const Case& c : cases)
    EXPECT_EQ(plan::with_origin(two_starts(stored()), p, c.group, 0, 0, 0), std::unexpected(c.why))
        << c.group;

  // A flight drawn by the user, or a flight beside another room, moves with its section.
  p.groups[7].rooms[0].measured_by = "d1";
  EXPECT_TRUE(plan::with_origin(two_starts(stored()), p, 7, 0, 0, 0));
  // Taking the mark off again makes the second room the only reason the next call succeeds.
  p.groups[7].rooms[0].measured_by.reset();
  p.groups[7].rooms.resize(2);
  EXPECT_TRUE(plan::with_origin(two_starts(stored()), p, 7, 0, 0, 0));
}

TEST(WithRoom, WritesTheSpotYUpwardOverTheFirstEntryAndRemovesLaterOnes) {
  std::expected<job::Placement, Refused> got =
      plan::with_room(two_starts(stored()), four_groups(), 3, 192, 384, 1);
  ASSERT_TRUE(got);
  job::Placement want = stored();
  // 192 right is 1'0, and 384 down is written as -2'0. The second "r1" entry goes and "r2" keeps
  // its values.
  want.rooms = {{"r1", "1'0", "-2'0", 90}, {"r2", "0'0", "1'0", 0}};
  EXPECT_EQ(*got, want);

  // The least value has no positive counterpart in 64 bits, so its negation stops at the most.
  got = plan::with_room(two_starts(std::nullopt), four_groups(), 3, 0, writers_least, 0);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->rooms, (std::vector<PlacedRoom>{{"r1", "0'0", writers_sheet(writers_most), 0}}));
}

TEST(WithRoom, ARoomAtRestIsRemovedNotWrittenAsZeros) {
  // Four turns are a full circle and count as none, so this room is at rest.
  std::expected<job::Placement, Refused> got =
      plan::with_room(two_starts(stored()), four_groups(), 3, 0, 0, 4);
  ASSERT_TRUE(got);
  job::Placement want = stored();
  want.rooms = {{"r2", "0'0", "1'0", 0}};
  EXPECT_EQ(*got, want);

  // With nothing stored there is nothing to remove, and no entry of zeros may appear either.
  got = plan::with_room(two_starts(std::nullopt), four_groups(), 3, 0, 0, 0);
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->rooms.empty());
}

TEST(WithRoom, AFreeGroupsOriginIsFixedWhereItWasLaidOutFirst) {
  std::expected<job::Placement, Refused> got =
      plan::with_room(two_starts(std::nullopt), four_groups(), 2, 16, 0, 2);
  ASSERT_TRUE(got);
  // 292 - 100 and 200 - 8 are both 192, so 1'0 each. The origin is written unturned while the room
  // gets the 180 degrees.
  EXPECT_EQ(got->origins, (std::vector<PlacedOrigin>{{"S", "B", "1'0", "1'0", 0}}));
  EXPECT_EQ(got->rooms, (std::vector<PlacedRoom>{{"r1", "0'1", "0'0", 180}}));

  // The origin's refusal is the answer: a measured flight alone is placed by its own command.
  plan::Plan p = four_groups();
  p.groups[2].rooms[0].flight.emplace();
  EXPECT_EQ(plan::with_room(two_starts(std::nullopt), p, 2, 16, 0, 0),
            std::unexpected(Refused::NotMovable));
}

TEST(WithRoom, AGroupWithoutAnAloneRecordOrOutOfRangeIsRefused) {
  // Groups 0 and 1 exist but hold no `alone` record; 4 is one past the last group.
  for (std::size_t g : {std::size_t{0}, std::size_t{1}, std::size_t{4}})
    EXPECT_EQ(plan::with_room(two_starts(stored()), four_groups(), g, 16, 16, 0),
              std::unexpected(Refused::NotMovable))
        << g;
}

// Group 0 holds room "r1" with openings: 0 its own, 1 a merged part's (offset 32 onto room
// "p2"'s opening 3), 2 a drawn room's door, 3 measured and pointing at a drawn door.
plan::Plan doors() {
  plan::Plan p;
  p.groups = {writers_group(Tag::Placed)};
  std::vector<plan::OpeningShape>& o = p.groups[0].rooms[0].openings;
  o.resize(4);
  o[1].door = plan::OpeningRef{.room = "p2", .index = 3, .offset = 32};
  o[2].door = plan::OpeningRef{.room = "d1", .index = 0, .drawn = true};
  // Pointing at a drawn door as well gives this opening two grounds for refusal, so the answer
  // shows which is tested first.
  o[3].door = o[2].door;
  o[3].spot_measured = true;
  return p;
}

TEST(DoorMoved, WritesTheRoomsOwnDoorOrThePartRoomsWithItsOffsetCarried) {
  std::expected<job::Placement, Refused> got =
      plan::door_moved(two_starts(stored()), doors(), {0, 0}, 0, 40);
  ASSERT_TRUE(got);
  job::Placement want = stored();
  // 40 units are two and a half inches. Opening 1 of the same room stays, as the key is room and
  // opening together.
  want.doors = {{"r1", 0, "0'2 1/2"}, {"r1", 1, "2'0"}};
  EXPECT_EQ(*got, want);

  got = plan::door_moved(two_starts(std::nullopt), doors(), {0, 0}, 1, 160);
  ASSERT_TRUE(got);
  // 160 along the shown wall plus the carried 32 is 192, written for the part room "p2" and its
  // opening 3, not for "r1".
  EXPECT_EQ(got->doors, (std::vector<PlacedDoor>{{"p2", 3, "1'0"}}));

  // Adding the carried 32 to the largest value must stop there and not wrap.
  got = plan::door_moved(two_starts(std::nullopt), doors(), {0, 0}, 1, writers_most);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->doors, (std::vector<PlacedDoor>{{"p2", 3, writers_sheet(writers_most)}}));
}

TEST(DoorMoved, Refusals) {
  struct Case {
    plan::RoomRef door;
    std::size_t opening;
    Refused why;
  };
  // The last three go past the end one level at a time: no group 1, no room 1 in group 0, no
  // opening 4 among four.
  const Case cases[] = {
      {{0, 0}, 3, Refused::DoorSpotMeasured},  // measured wins before the drawn door is seen
      {{0, 0}, 2, Refused::NotMovable},        // a drawn room's door
      {{1, 0}, 0, Refused::NotMovable},       {{0, 1}, 0, Refused::NotMovable},
      {{0, 0}, 4, Refused::NotMovable},
  };
  for (const Case& c : cases)
    EXPECT_EQ(plan::door_moved(two_starts(stored()), doors(), c.door, c.opening, 16),
              std::unexpected(c.why))
        << c.door.first << ' ' << c.door.second << ' ' << c.opening;
}

}  // namespace
