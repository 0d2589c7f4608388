#include "plan/marks/place_lengths.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "plan/plan.hpp"
#include "plan/test_util.hpp"

namespace {

using plan::View;
using plan::draw::Item;
using plan::marks::LengthSpot;

// Every text measures 20 by 8 page units: half extents 10 and 4 at num = den = 1.
struct PlaceLengthsFixed {
  plan::draw::TextSize operator()(std::string_view, const plan::draw::TextLook&) const {
    return {20, 8};
  }
};

plan::Plan place_lengths_room(std::int64_t w, std::int64_t h) {
  plan::RoomShape r = plan::testing::walled_rect("A", 0, 0, w, h);
  for (plan::Wall& wall : r.walls) wall.text = "x";
  plan::Plan p = plan::testing::one_group({r});
  p.wall.v = 64;
  return p;
}

plan::marks::LengthsPlaced place(const plan::Plan& p, std::vector<Item> items = {}) {
  plan::draw::Drawing d;
  d.scale = plan::Scale{1, 1};
  d.items = std::move(items);
  PlaceLengthsFixed fixed;
  return plan::marks::wall_lengths_placed(p, d, fixed);
}

TEST(PlaceLengths, ShortestFirstEachAtItsGap) {
  plan::Plan p = place_lengths_room(192, 160);
  p.groups[0].rooms[0].walls[0].overridden = true;
  const auto got = place(p);
  // The two 160 walls (right, left), then the two 192 ones (top, bottom), 12 off the wall plus
  // the label's half extent across it.
  const std::vector<LengthSpot> spots = {{{0, 0}, 1, {170, 80}, {10, 4}, false},
                                         {{0, 0}, 3, {22, 80}, {10, 4}, false},
                                         {{0, 0}, 0, {96, 16}, {10, 4}, false},
                                         {{0, 0}, 2, {96, 144}, {10, 4}, false}};
  EXPECT_EQ(got.spots, spots);
  EXPECT_EQ(got.not_shown, 0u);
  ASSERT_EQ(got.texts.size(), 4u);
  const plan::draw::Label* top = got.texts[2].label();
  ASSERT_TRUE(top);
  EXPECT_TRUE(top->subject.is<plan::draw::Subject::WallLength>());
  EXPECT_EQ(top->ink, plan::draw::Ink::Changed);
  EXPECT_EQ(got.texts[0].label()->ink, plan::draw::Ink::Muted);

  // A locked room's walls and a hole's walls start 4 off; a wall without text or length has no
  // label and isn't counted.
  plan::Plan locked = place_lengths_room(192, 160);
  plan::RoomShape& r = locked.groups[0].rooms[0];
  r.locked = true;
  r.walls[1].text.clear();
  r.walls[2].b = r.walls[2].a;
  r.walls[3].text.clear();
  const auto close = place(locked);
  EXPECT_EQ(close.spots, (std::vector<LengthSpot>{{{0, 0}, 0, {96, 8}, {10, 4}, false}}));
  EXPECT_EQ(close.not_shown, 0u);

  plan::Plan holed = place_lengths_room(192, 192);
  plan::RoomShape& h = holed.groups[0].rooms[0];
  for (std::size_t i = 0; i < 4; ++i) h.walls[i].text.clear();
  h.holes = {{{80, 120}, {112, 120}, {112, 152}, {80, 152}}};
  h.walls.push_back({"y", {80, 120}, {112, 120}, {0, 32}, false});
  // Turned toward the hole's outside, 4 plus the wall's 64 away: farther than a length's tries
  // reach, so it stands straight off the wall, counted as over the grips.
  EXPECT_EQ(place(holed).spots,
            (std::vector<LengthSpot>{{{0, 0}, 4, {96, 120 - 72}, {10, 4}, true}}));

  EXPECT_EQ(place(plan::Plan{}), plan::marks::LengthsPlaced{});
}

Item place_lengths_text_at(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  plan::draw::Label l;
  l.subject = plan::draw::Subject::RoomName{};
  l.centre = {(x0 + x1) / 2, (y0 + y1) / 2};
  l.half = {(x1 - x0) / 2, (y1 - y0) / 2};
  return Item(Item::Text{l});
}

TEST(PlaceLengths, StraightOffTheWallWhenNothingElseFits) {
  // A line 14 below the top wall stops every try of its length; the spot straight off the wall,
  // 4 + 4 down, ignores lines and margins but not the labels' bare boxes or the holes.
  const Item line(Item::Line{{-1000, 14}, {1000, 14}, plan::draw::Stroke::Dimension});
  const struct {
    const char* what;
    std::vector<Item> more;
    bool hole;
    bool shown;
  } cases[] = {
      {"nothing else", {}, false, true},
      {"a label touching its box", {place_lengths_text_at(106, 0, 130, 12)}, false, true},
      {"a label one unit into it", {place_lengths_text_at(105, 0, 130, 12)}, false, false},
      {"a hole under it", {}, true, false},
  };
  for (const auto& c : cases) {
    plan::Plan p = place_lengths_room(192, 192);
    plan::RoomShape& r = p.groups[0].rooms[0];
    for (std::size_t i = 1; i < 4; ++i) r.walls[i].text.clear();
    if (c.hole) r.holes = {{{90, 6}, {100, 6}, {100, 10}, {90, 10}}};
    std::vector<Item> items = c.more;
    items.push_back(line);
    const auto got = place(p, items);
    EXPECT_EQ(got.not_shown, c.shown ? 0u : 1u) << c.what;
    if (c.shown)
      EXPECT_EQ(got.spots, (std::vector<LengthSpot>{{{0, 0}, 0, {96, 8}, {10, 4}, true}}))
          << c.what;
    else
      EXPECT_TRUE(got.spots.empty() && got.texts.empty()) << c.what;
  }
}

}  // namespace
