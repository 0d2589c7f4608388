#include "plan/marks/place_labels.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "plan/marks/place_slides.hpp"
#include "plan/plan.hpp"
#include "plan/test_util.hpp"

namespace {

using plan::View;
using plan::draw::Item;
using plan::draw::Stroke;
using plan::marks::Placer;
using plan::marks::Try;
using plan::marks::Want;
using plan::marks::What;

constexpr std::int64_t place_labels_most = std::numeric_limits<std::int64_t>::max();

// One 1'0 square room with 4" walls; a closet on its right, a hole in its middle when asked.
plan::Plan place_labels_square(bool hole = false) {
  plan::RoomShape room = plan::testing::walled_rect("A", 0, 0, 192, 192);
  room.closets = {{{192, 64}, {256, 64}, {256, 128}, {192, 128}}};
  if (hole) room.holes = {{{80, 80}, {112, 80}, {112, 112}, {80, 112}}};
  plan::Plan p = plan::testing::one_group({room});
  p.wall.v = 64;
  return p;
}

plan::draw::Drawing place_labels_drawing(std::int64_t num, std::int64_t den,
                                         std::vector<Item> items = {}) {
  plan::draw::Drawing d;
  d.scale = plan::Scale{num, den};
  d.items = std::move(items);
  return d;
}

Item place_labels_text(plan::draw::Subject subject, View centre) {
  plan::draw::Label l;
  l.subject = subject;
  l.text = "x";
  l.centre = centre;
  l.half = {10, 4};
  return Item(Item::Text{l});
}

std::vector<std::int64_t> rings_of(const std::vector<Try>& tries) {
  std::vector<std::int64_t> out;
  for (const Try& t : tries)
    if (out.empty() || out.back() != t.ring) out.push_back(t.ring);
  return out;
}

TEST(PlacerPx, PageUnitsToPlanUnits) {
  const struct {
    std::int64_t n, num, den, want;
  } cases[] = {
      {5, 1, 1, 5},   {5, 2, 1, 3},
      {5, 1, 3, 15},  {5, 0, 0, 5},
      {5, -4, 2, 10}, {-3, 1, 2, 6},
      {0, 7, 9, 0},   {place_labels_most, 1, place_labels_most, place_labels_most},
  };
  for (const auto& c : cases)
    EXPECT_EQ(plan::marks::px(c.n, c.num, c.den), c.want) << c.n << " " << c.num << "/" << c.den;
}

TEST(Placer, GathersWhatLabelsKeepClearOf) {
  const plan::Plan p = place_labels_square();
  std::vector<Item> items = {
      Item(Item::Grid{192}),
      Item(Item::Line{{0, 0}, {192, 0}, Stroke::WallThin}),
      Item(Item::Line{{0, 4}, {192, 4}, Stroke::Wall}),
      Item(Item::Line{{0, 8}, {192, 8}, Stroke::Hatch}),
      Item(Item::Line{{0, 9}, {192, 9}, Stroke::mark_line(2)}),
      Item(Item::Line{{0, 10}, {192, 10}, Stroke::Plank}),
      Item(Item::Line{{0, 11}, {192, 11}, Stroke::Pattern}),
      Item(Item::Line{{0, 12}, {192, 12}, Stroke::Furniture}),
      Item(Item::Line{{0, 13}, {192, 13}, Stroke::Window}),
      Item(Item::Circle{{50, 50}, 7}),
      place_labels_text(plan::draw::Subject::RoomName{}, {96, 96}),
      place_labels_text(plan::draw::Subject::Furniture{}, {20, 20}),
      place_labels_text(plan::draw::Subject::WallLength{}, {96, 20}),
      // A wall end: shares no side with a line.
      Item(Item::Fill{{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, plan::draw::Ink::Wall}),
  };
  // At num 1, den 2 every page unit is two plan units.
  const Placer placer = Placer::of(p, place_labels_drawing(1, 2, items));
  EXPECT_EQ(placer.lines.size(), 3u);  // the two wall lines and the window
  ASSERT_EQ(placer.heavy_lines.size(), 2u);
  EXPECT_EQ(placer.heavy_lines[1], (plan::draw::Segment{{0, 4}, {192, 4}}));
  ASSERT_EQ(placer.label_boxes.size(), 3u);  // circle, name, length; never the furniture label
  EXPECT_EQ(placer.label_boxes[0], (plan::marks::Ob{{43, 43, 57, 57}, 4}));
  EXPECT_EQ(placer.label_boxes[1], (plan::marks::Ob{{86, 92, 106, 100}, 10}));
  ASSERT_EQ(placer.end_boxes.size(), 1u);
  EXPECT_EQ(placer.end_boxes[0], (plan::marks::Ob{{0, 0, 4, 4}, 8}));
  EXPECT_TRUE(placer.grip_boxes.empty());
  EXPECT_FALSE(placer.grip_gap);
  EXPECT_EQ(placer.base_gap, 6);
  EXPECT_EQ(placer.label_margin, 10);
  EXPECT_EQ(placer.line_margin, 4);
  EXPECT_EQ(placer.wall_gap, 64);
  EXPECT_FALSE(placer.wide_rings);
  EXPECT_FALSE(placer.told);

  // Placing lengths again for named rooms: the lengths drawn are no obstacles, the rooms' grips
  // are (a corner and a wall middle per corner).
  const std::pair<std::size_t, std::size_t> rooms[] = {{0, 0}};
  const Placer again = Placer::with(p, place_labels_drawing(1, 2, items), rooms);
  EXPECT_EQ(again.label_boxes.size(), 2u);
  ASSERT_GE(again.grip_boxes.size(), 8u);
  EXPECT_EQ(again.grip_boxes[0], (plan::marks::Ob{{-12, -12, 12, 12}, 12}));
  EXPECT_EQ(again.grip_gap, 24);
  // A room list naming no room on the plan gathers no grip but still keeps the grip ring.
  const std::pair<std::size_t, std::size_t> nowhere[] = {{3, 0}};
  const Placer none = Placer::with(p, place_labels_drawing(1, 2, items), nowhere);
  EXPECT_TRUE(none.grip_boxes.empty());
  EXPECT_EQ(none.grip_gap, 24);
}

TEST(Placer, FollowingADrawingMatchesAPlacerMadeAfresh) {
  const plan::Plan p = place_labels_square();
  const Item end = Item(Item::Fill{{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, plan::draw::Ink::Wall});
  const std::vector<std::vector<Item>> appended = {
      {place_labels_text(plan::draw::Subject::RoomName{}, {96, 96}),
       Item(Item::Circle{{50, 50}, 7}),
       place_labels_text(plan::draw::Subject::Furniture{}, {20, 20}),
       place_labels_text(plan::draw::Subject::WallLength{}, {96, 20})},
      // Lines, one heavy, one ignored: the wall piece then shares two sides with lines (one
      // given end first) and is no wall end any more.
      {Item(Item::Line{{0, 0}, {4, 0}, Stroke::Leader}),
       Item(Item::Line{{4, 4}, {4, 0}, Stroke::Wall}),
       Item(Item::Line{{0, 9}, {192, 9}, Stroke::Hatch})},
      {},
  };
  const std::pair<std::size_t, std::size_t> rooms[] = {{0, 0}};
  for (const bool some : {false, true}) {
    plan::draw::Drawing d = place_labels_drawing(1, 2, {end});
    const auto made = [&] { return some ? Placer::with(p, d, rooms) : Placer::of(p, d); };
    Placer followed = made();
    for (const std::vector<Item>& more : appended) {
      const std::size_t from = d.items.size();
      d.items.insert(d.items.end(), more.begin(), more.end());
      followed.follow(d, from);
      const Placer fresh = made();
      EXPECT_EQ(followed.lines, fresh.lines);
      EXPECT_EQ(followed.heavy_lines, fresh.heavy_lines);
      EXPECT_EQ(followed.label_boxes, fresh.label_boxes);
      EXPECT_EQ(followed.end_boxes, fresh.end_boxes);
      EXPECT_EQ(followed.grip_boxes, fresh.grip_boxes);
    }
    EXPECT_TRUE(followed.end_boxes.empty());
    EXPECT_EQ(followed.label_boxes.size(), some ? 2u : 3u);
  }
}

TEST(Placer, SetupSwitches) {
  const plan::Plan p = place_labels_square(true);
  plan::draw::Drawing d = place_labels_drawing(1, 1);
  d.setup.thin = true;
  d.setup.no_minimum = true;
  d.setup.grips = true;
  const Placer placer = Placer::of(p, d);
  EXPECT_EQ(placer.wall_gap, 3);  // the thinner of the wall and 3 page units
  EXPECT_TRUE(placer.wide_rings);
  EXPECT_EQ(placer.grip_gap, 12);
  EXPECT_FALSE(placer.grip_boxes.empty());
  ASSERT_EQ(placer.holes.size(), 1u);
  EXPECT_EQ(placer.holes[0].data(), p.groups[0].rooms[0].holes[0].data());
}

Want free_wish(What what, View spot, std::pair<std::int64_t, std::int64_t> out) {
  Want w;
  w.what = what;
  w.spot = spot;
  w.out = out;
  return w;
}

TEST(PlacerTries, FreeWishRingsAndSlides) {
  const plan::Plan p = place_labels_square();
  Placer placer = Placer::of(p, place_labels_drawing(1, 1));

  // No direction: the one try at the spot.
  EXPECT_EQ(placer.tries(free_wish(What::zero(0), {7, 9}, {0, 0}), 10, 5),
            (std::vector<Try>{{{7, 9}, false, 0}}));

  // A "0" pushed down: rings 0 and 1, 33 slides each (16 steps of 2 either way), sliding along
  // -x first. Ring 0 stands gap 3 plus half the height 5 out; ring 1 another 2 x 5 + 3.
  const auto zero = placer.tries(free_wish(What::zero(0), {100, 100}, {0, 7}), 10, 5);
  ASSERT_EQ(zero.size(), 66u);
  EXPECT_EQ(rings_of(zero), (std::vector<std::int64_t>{0, 1}));
  const std::vector<Try> head{
      {{100, 108}, false, 0}, {{98, 108}, false, 0}, {{102, 108}, false, 0}, {{96, 108}, false, 0}};
  EXPECT_EQ(std::vector<Try>(zero.begin(), zero.begin() + 4), head);
  EXPECT_EQ(zero[32], (Try{{132, 108}, false, 0}));
  EXPECT_EQ(zero[33], (Try{{100, 121}, false, 1}));

  // A running number gets the far rings 2 to 7, each 2 x min(hw, hh) + 3 further.
  const auto run = placer.tries(free_wish(What::run(0, 1), {100, 100}, {0, 7}), 10, 5);
  EXPECT_EQ(rings_of(run), (std::vector<std::int64_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  for (const Try& t : run) EXPECT_EQ(t.far, t.ring >= 2);
  EXPECT_EQ(run[33 * 2].spot, (View{100, 134}));
  EXPECT_EQ(run[33 * 7].spot, (View{100, 199}));

  // The grip ring comes between rings 0 and 1 when it is farther than the first gap.
  placer.grip_gap = 12;
  const auto gripped = placer.tries(free_wish(What::zero(0), {100, 100}, {0, 7}), 10, 5);
  ASSERT_EQ(gripped.size(), 99u);
  EXPECT_EQ(gripped[33], (Try{{100, 117}, false, 0}));
  Want wide = free_wish(What::zero(0), {100, 100}, {0, 7});
  wide.gap = 12;
  EXPECT_EQ(placer.tries(wide, 10, 5).size(), 66u);
}

TEST(PlacerTries, FirstDistance) {
  const plan::Plan p = place_labels_square();
  const Placer placer = Placer::of(p, place_labels_drawing(1, 1));
  const struct {
    const char* what;
    std::optional<std::size_t> room;
    std::optional<std::int64_t> gap;
    bool flip, toward_hole;
    std::int64_t y;  // of the first try, the label 5 high pushed down (or up when flipped)
  } cases[] = {
      {"base gap", std::nullopt, std::nullopt, false, false, 108},
      {"own gap", std::nullopt, 20, false, false, 125},
      {"toward a hole: the wall too", std::nullopt, 20, false, true, 189},
      {"toward a hole, base gap", std::nullopt, std::nullopt, false, true, 172},
      {"flipped with a room: the wall and the base gap", 0, 20, true, false, 100 - 72},
      {"flipped without a room", std::nullopt, 20, true, false, 100 - 25},
  };
  for (const auto& c : cases) {
    Want w = free_wish(What::zero(0), {100, 100}, {0, 1});
    w.room = c.room;
    w.gap = c.gap;
    w.flip = c.flip;
    w.toward_hole = c.toward_hole;
    EXPECT_EQ(placer.tries(w, 10, 5).front().spot, (View{100, c.y})) << c.what;
  }
}

Want on_wall(What what, View a, View b, View spot) {
  Want w = free_wish(what, spot, {0, 1});
  w.along = std::pair{a, b};
  return w;
}

TEST(PlacerTries, SlidingAlongASegment) {
  const plan::Plan p = place_labels_square();
  const Placer placer = Placer::of(p, place_labels_drawing(1, 1));

  // A wall length slides at most 16 either way: 17 tries, and ring 1 (27 out) is dropped.
  Want length = on_wall(What::length(0), {0, 0}, {192, 0}, {96, 0});
  length.gap = 4;
  const auto l = placer.tries(length, 40, 10);
  ASSERT_EQ(l.size(), 17u);
  EXPECT_EQ(rings_of(l), (std::vector<std::int64_t>{0}));
  EXPECT_EQ(l[0].spot, (View{96, 14}));
  EXPECT_EQ(l[1].spot, (View{98, 14}));
  EXPECT_EQ(l[16].spot, (View{80, 14}));
  // Further than 16 out it has no tries at all, and falls back on its spot.
  length.gap = 17;
  EXPECT_TRUE(placer.tries(length, 40, 10).empty());
  EXPECT_EQ(placer.first(length, 40, 10), (View{96, 0}));

  // The spot is held where the label fits on the segment: at 10 from the end, the label's half
  // width, so it slides only inward.
  const auto held = placer.tries(on_wall(What::zero(0), {0, 0}, {192, 0}, {-50, 0}), 10, 5);
  EXPECT_EQ(held[0].spot, (View{10, 8}));
  EXPECT_EQ(held[1].spot, (View{12, 8}));
  EXPECT_EQ(held.size(), 2u * 87u);  // 172 to slide: steps of 2, only inward

  // A label longer than its segment is centred on it: one try per ring.
  const auto centred = placer.tries(on_wall(What::run(0, 0), {0, 0}, {50, 0}, {0, 0}), 40, 5);
  ASSERT_EQ(centred.size(), 8u);
  EXPECT_EQ(centred[0].spot, (View{25, 8}));

  // A long segment: the step grows so that 60 steps reach either end.
  const auto long_wall =
      placer.tries(on_wall(What::zero(0), {0, 0}, {100000, 0}, {50000, 0}), 10, 5);
  ASSERT_EQ(long_wall.size(), 2u * 121u);
  EXPECT_EQ(long_wall[1].spot, (View{50833, 8}));
  EXPECT_EQ(long_wall[120].spot, (View{50000 - 60 * 833, 8}));

  // A segment whose ends meet slides like a free wish.
  EXPECT_EQ(placer.tries(on_wall(What::zero(0), {5, 5}, {5, 5}, {100, 100}), 10, 5).size(), 66u);
}

// The slides of a ring in the order the placer walks them, against every step out to k each way
// looked at in turn: the same slides for every range a wish can have (one-sided, narrow, wide,
// beyond the k steps, empty of all but 0) and a stop anywhere along the way.
TEST(PlacerTries, SlidesStopOnceBothWaysLeaveTheRange) {
  const auto walked = [](std::int64_t step, std::int64_t k, std::int64_t low, std::int64_t high,
                         std::size_t stop) {
    std::vector<std::int64_t> out;
    for (std::int64_t j = 0; j <= 2 * k; ++j) {
      const std::int64_t s = j == 0 ? 0 : (j % 2 == 1 ? (j / 2 + 1) * step : -(j / 2) * step);
      if (s < low || s > high) continue;
      out.push_back(s);
      if (out.size() == stop) break;
    }
    return out;
  };
  // Every bound within 40 of 0, every 7th past it.
  const auto near_then_sparse = [](std::int64_t from, std::int64_t to) {
    std::vector<std::int64_t> out;
    for (std::int64_t v = from; v <= to; v += (v < -40 || v > 40) ? 7 : 1) out.push_back(v);
    return out;
  };
  std::int64_t ranges = 0;
  for (const std::int64_t step : {1, 2, 3, 7})
    for (const std::int64_t k : {0, 1, 2, 5, 16, 60})
      for (const std::int64_t low : near_then_sparse(-step * (k + 2), 1))
        for (const std::int64_t high : near_then_sparse(-1, step * (k + 2))) {
          const std::vector<std::int64_t> all = walked(step, k, low, high, 0);
          for (const std::size_t stop :
               {std::size_t{0}, std::size_t{1}, std::size_t{2}, all.size() / 2 + 1, all.size()}) {
            std::vector<std::int64_t> got;
            const bool through = plan::marks::each_slide(step, k, low, high, [&](std::int64_t s) {
              got.push_back(s);
              return got.size() != stop;
            });
            const std::vector<std::int64_t> want = walked(step, k, low, high, stop);
            ASSERT_EQ(got, want) << "step " << step << " k " << k << " [" << low << ", " << high
                                 << "] stop " << stop;
            EXPECT_EQ(through, stop == 0 || want.size() < stop);
          }
          ++ranges;
        }
  EXPECT_GT(ranges, 10000);
}

TEST(PlacerRoomTest, FloorAndOffTheFloor) {
  const plan::Plan p = place_labels_square();
  const Placer placer = Placer::of(p, place_labels_drawing(1, 1));
  Want in = free_wish(What::zero(0), {0, 0}, {0, 1});
  in.room = 0;
  Want off = in;
  off.flip = true;
  Want stray = in;
  stray.room = 4;
  const struct {
    const Want* want;
    View spot;
    bool ok;
  } cases[] = {
      {&in, {96, 96}, true},
      {&in, {10, 96}, true},  // a corner on the wall counts as on the floor
      {&in, {9, 96}, false},
      {&in, {200, 96}, true},  // the closet is floor too
      {&in, {200, 60}, false},
      {&off, {96, 96}, false},
      {&off, {0, 96}, false},  // the centre on the wall is on the floor
      {&off, {-1, 96}, true},
      {&off, {220, 96}, false},
      {&stray, {1000, 1000}, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(placer.room_ok(*c.want, c.spot, 10, 4), c.ok) << c.spot.x << "," << c.spot.y;
}

TEST(PlacerFirst, SkipsTriesOverHoles) {
  const plan::Plan p = place_labels_square(true);
  const Placer placer = Placer::of(p, place_labels_drawing(1, 1));
  // Only touching the hole's edge counts as over it.
  EXPECT_TRUE(Placer::over_a_hole(placer.holes, {60, 60, 80, 80}));
  EXPECT_FALSE(Placer::over_a_hole(placer.holes, {60, 60, 79, 80}));
  EXPECT_TRUE(Placer::over_a_hole(placer.holes, {0, 0, 192, 192}));
  EXPECT_FALSE(Placer::over_a_hole({}, {0, 0, 192, 192}));

  // The first tries stand on the hole; the first clear one is 10 steps along (+x comes second
  // in the slide order, so -20 loses to +20).
  const Want w = free_wish(What::zero(0), {96, 76}, {0, 1});
  EXPECT_EQ(placer.tries(w, 2, 2)[0].spot, (View{96, 81}));
  EXPECT_EQ(placer.first(w, 2, 2), (View{76, 81}));
  // A big label covers the hole from every spot of ring 0: ring 1's first, however far.
  const Want big = free_wish(What::zero(0), {96, 96}, {0, 1});
  EXPECT_EQ(placer.first(big, 100, 100), (View{96, 402}));
  // Every try over the hole: the first try.
  const Want stuck = free_wish(What::zero(0), {96, 90}, {0, 0});
  EXPECT_EQ(placer.first(stuck, 2, 2), (View{96, 90}));
}

}  // namespace
