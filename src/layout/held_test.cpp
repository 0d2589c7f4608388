#include "layout/held.hpp"

#include <gtest/gtest.h>

#include <string>

#include "layout/parallel.hpp"

namespace layout {
namespace {

using job::Axis;

plan::RoomShape box(std::string id, std::int64_t x0, std::int64_t w, std::int64_t h) {
  plan::RoomShape r;
  r.id = id;
  r.name = std::move(id);
  r.outline = {{x0, 0}, {x0 + w, 0}, {x0 + w, h}, {x0, h}};
  return r;
}

// Five 4 ft x 7 ft rooms: each alone lays shortest along x, but the whole job saves roll with the
// first one turned to y, where it shares a drop with another.
plan::Plan narrow_rooms() {
  plan::Plan p;
  plan::Group& g = p.groups.emplace_back();
  for (int i = 0; i < 5; ++i) g.rooms.push_back(box(std::string(1, 'A' + i), 3000 * i, 768, 1344));
  return p;
}

job::Layout holding(std::string_view id, Axis way) {
  job::Layout l;
  job::RoomLayout e = job::RoomLayout::make(std::string(id));
  e.lay = way;
  l.rooms.push_back(std::move(e));
  return l;
}

job::settings::Values values() {
  job::settings::Values v;
  v.seam_pay_tenths = 0;
  return v;
}

TEST(HeldSearch, WithNothingHeldIsOneRunOfTheSearch) {
  const plan::Plan plan = narrow_rooms();
  const Held got = held_search(plan, {}, std::nullopt, values(), 1, false);
  const Starts set_up = starts(plan, {}, std::nullopt, values());
  EXPECT_EQ(got.layout, searched(set_up.main, set_up.second, std::nullopt, 1, false).layout);
  EXPECT_GE(got.layout.unnested, got.layout.roll_length);
  for (const RoomLay& r : got.layout.rooms) EXPECT_EQ(r.why, Why::Best) << r.room;
  EXPECT_FALSE(got.choices);
}

TEST(HeldSearch, MarksEachHeldRoomByWhatItsFreedRunDoes) {
  struct Case {
    const char* what;
    Axis held;
    Why why;    // how room A reads in the answer
    Axis best;  // the way the program would lay it
  };
  const Case cases[] = {
      // The freed run turns A to y as well: the hold agrees with the program's pick.
      {"held the way the program turns it", Axis::y, Why::Best, Axis::y},
      // The freed run turns A to y: held against the program's pick, which stays as preferred.
      {"held the way it lays alone", Axis::x, Why::Held, Axis::y},
  };
  const plan::Plan plan = narrow_rooms();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Held got = held_search(plan, {}, holding("A", c.held), values(), 1, false);
    const RoomLay* a = got.layout.room("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->way, c.held);
    EXPECT_EQ(a->why, c.why);
    EXPECT_EQ(a->best, c.best);
  }
}

TEST(HeldSearch, TheSameAnswerOnAnyNumberOfThreads) {
  const plan::Plan plan = narrow_rooms();
  job::Layout record = holding("A", Axis::y);
  job::RoomLayout b = job::RoomLayout::make("C");
  b.lay = Axis::x;
  record.rooms.push_back(std::move(b));
  const Held serial = held_search(plan, {}, record, values(), 1, true);
  {
    const run::Pose sixteen(16);
    EXPECT_EQ(held_search(plan, {}, record, values(), 0, true).layout, serial.layout);
    EXPECT_EQ(held_search(plan, {}, record, values(), 2, true).layout, serial.layout);
  }
  const run::Pose refused(16, true);
  EXPECT_EQ(held_search(plan, {}, record, values(), 0, true).layout, serial.layout);
}

TEST(WithUnnested, NeverUnderTheRollAndTakesTheSetUpsStairsFlag) {
  const plan::Plan plan = narrow_rooms();
  Start start = starts(plan, {}, std::nullopt, values()).main;
  start.stairs_only = true;
  const Picked p = searched(start, std::nullopt, std::nullopt, 1, true);
  for (const bool plain : {true, false}) {
    const Layout got = with_unnested(start, std::nullopt, *p.chosen, plain);
    EXPECT_GE(got.unnested, got.roll_length);
    EXPECT_TRUE(got.stairs_only);
    EXPECT_EQ(got.rooms, p.chosen->rooms);
    EXPECT_EQ(got.groups, p.chosen->groups);
  }
}

}  // namespace
}  // namespace layout
