#include "plan/marks/place_clear.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "plan/plan.hpp"
#include "plan/test_util.hpp"

namespace {

using plan::View;
using plan::marks::LengthSpot;
using plan::marks::Marks;
using plan::marks::MarkSpot;

using Rooms = std::vector<std::pair<std::size_t, std::size_t>>;

plan::Plan place_clear_square() {
  plan::RoomShape room = plan::testing::walled_rect("A", 0, 0, 192, 192);
  for (plan::Wall& w : room.walls) w.text = "1'0";
  plan::Plan p = plan::testing::one_group({room});
  p.wall.v = 64;
  plan::RunMark m;
  m.label = "0'6";
  m.value.v = 96;
  m.pin = {0, std::nullopt, {0, 0}, {192, 0}, {96, 0}, {0, 1}, plan::PinKind::Crossing};
  p.groups[0].marks = {m, m};
  return p;
}

plan::draw::Item length_text(View c) {
  plan::draw::Label l;
  l.subject = plan::draw::Subject::WallLength{};
  l.centre = c;
  l.half = {10, 4};
  return plan::draw::Item::Text{l};
}

TEST(LengthsClearOf, MovesOnlyWhatLiesUnderTheGrips) {
  const plan::Plan p = place_clear_square();
  plan::draw::Drawing d;
  d.scale = plan::Scale{1, 1};
  // Top wall under its middle grip; the bottom wall clear; a spot whose wall is gone, under the
  // right wall's middle grip.
  d.lengths = {{{0, 0}, 0, {96, 6}, {10, 4}, false},
               {{0, 0}, 2, {96, 170}, {10, 4}, false},
               {{0, 0}, 99, {180, 96}, {10, 4}, false}};
  d.items = {length_text({96, 6}), length_text({96, 170})};

  plan::draw::Drawing untouched = d;
  EXPECT_EQ(plan::marks::lengths_clear_of(p, untouched, Rooms{{5, 0}}), 0u);
  EXPECT_EQ(untouched, d);

  EXPECT_EQ(plan::marks::lengths_clear_of(p, d, Rooms{{0, 0}}), 1u);
  // 12 off the picked room's outline wall, clear of the grip grown by its margin.
  EXPECT_EQ(d.lengths[0], (LengthSpot{{0, 0}, 0, {96, 16}, {10, 4}, false}));
  EXPECT_EQ(d.items[0].label()->centre, (View{96, 16}));
  EXPECT_EQ(d.lengths[1].centre, (View{96, 170}));
  EXPECT_EQ(d.items[1].label()->centre, (View{96, 170}));
  // Given up on: kept where it was, flagged.
  EXPECT_EQ(d.lengths[2], (LengthSpot{{0, 0}, 99, {180, 96}, {10, 4}, true}));

  // Stuck right under the top one's new spot, the given-up spot blocks it too: nothing moves.
  plan::draw::Drawing blocked;
  blocked.scale = plan::Scale{1, 1};
  blocked.lengths = {{{0, 0}, 0, {96, 6}, {10, 4}, false}, {{0, 0}, 99, {96, 4}, {10, 4}, false}};
  EXPECT_EQ(plan::marks::lengths_clear_of(p, blocked, Rooms{{0, 0}}), 0u);
  EXPECT_TRUE(blocked.lengths[0].over_grips && blocked.lengths[1].over_grips);
}

TEST(MarksClearOf, MovesNumbersOffTheGrips) {
  const plan::Plan p = place_clear_square();
  plan::draw::Drawing d;
  d.scale = plan::Scale{1, 1};
  Marks m;
  m.marks = {{std::nullopt, {0, 0}, {96, 6}, {10, 4}, false, false, false},
             {std::nullopt, {0, 1}, {96, 6}, {10, 4}, false, true, false}};
  EXPECT_EQ(plan::marks::marks_clear_of(p, d, m, Rooms{{5, 0}}), m);
  const Marks moved = plan::marks::marks_clear_of(p, d, m, Rooms{{0, 0}});
  ASSERT_EQ(moved.marks.size(), 2u);
  // Slid along its wall past the middle grip grown by its margin (+x comes first).
  EXPECT_EQ(moved.marks[0].centre, (View{118, 7}));
  EXPECT_FALSE(moved.marks[0].over_grips);
  EXPECT_EQ(moved.marks[1], m.marks[1]);  // crowded: never moved
}

}  // namespace
