#include "plan/draw/draw_lengths.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "plan/draw/draw_golden_util.hpp"
#include "plan/test_util.hpp"

namespace {

using plan::View;
using plan::draw::Item;
using plan::draw::Label;

// Every text measures 80 by 20 page units: half extents 40 and 10 at num = den = 1.
struct DrawLengthsFixed {
  plan::draw::TextSize operator()(std::string_view, const plan::draw::TextLook&) const {
    return {80, 20};
  }
};

// The worked example's room: a 1'0 square, its walls top, right, bottom, left.
plan::Plan draw_lengths_square() {
  plan::RoomShape room = plan::testing::walled_rect("A", 0, 0, 192, 192);
  for (plan::Wall& w : room.walls) w.text = "1'0";
  return plan::testing::one_group({room});
}

std::vector<View> centres(const std::vector<Item>& items) {
  std::vector<View> out;
  for (const Item& item : items)
    if (const Label* l = item.label(); l && l->subject.is<plan::draw::Subject::WallLength>())
      out.push_back(l->centre);
  return out;
}

plan::draw::GroupLengths draw_lengths_run(const plan::Plan& p, std::vector<Item>& items,
                                          plan::draw::Setup setup = plan::draw::Setup::screen()) {
  DrawLengthsFixed fixed;
  return plan::draw::wall_lengths(p, 0, 1, 1, setup, fixed, items);
}

Item end_block(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return Item(Item::Fill{{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, plan::draw::Ink::Wall});
}

TEST(LengthSpot, WorkedExample) {
  const plan::Plan p = draw_lengths_square();
  const plan::RoomShape& room = p.groups[0].rooms[0];
  const auto [base, n] = plan::draw::length_spot(room, room.walls[0], 40, 10, 0, 1, 1, 0);
  EXPECT_EQ(base, (View{96, 14}));
  EXPECT_EQ(n, (View{0, 1024}));
  // Stage 1's pushes are one and two steps (24) further out.
  EXPECT_EQ(plan::draw::length_spot(room, room.walls[0], 40, 10, 24, 1, 1, 0).first,
            (View{96, 38}));
  // The right wall's label is pushed by its half width; a hole's wall goes out of the hole.
  EXPECT_EQ(plan::draw::length_spot(room, room.walls[1], 40, 10, 0, 1, 1, 0).first,
            (View{148, 96}));
  plan::RoomShape holed = room;
  holed.holes = {{{80, 80}, {112, 80}, {112, 112}, {80, 112}}};
  const plan::Wall hole_top{"", {80, 80}, {112, 80}, {0, 32}, false};
  EXPECT_EQ(plan::draw::length_spot(holed, hole_top, 40, 10, 0, 1, 1, 96).first,
            (View{96, 80 - 4 - 96 - 10}));
}

TEST(WallLengths, BaseSpotsAndTheSearches) {
  const std::vector<View> base{{96, 14}, {148, 96}, {96, 178}, {44, 96}};
  const struct {
    const char* what;
    std::vector<Item> before;
    std::vector<std::vector<View>> holes;
    std::vector<View> placed;
  } cases[] = {
      {"nothing in the way", {}, {}, base},
      // An end block by the top wall pushes its length one step out.
      {"end block", {end_block(40, 0, 54, 10)}, {}, {{96, 38}, {148, 96}, {96, 178}, {44, 96}}},
      // A small hole under the top label: no slide clears it, the third pushed spot does.
      {"small hole",
       {},
       {{{94, 20}, {98, 20}, {98, 30}, {94, 30}}},
       {{96, 50}, {148, 96}, {96, 178}, {44, 96}}},
      // A strip of hole crossing both horizontal labels: only the second pass, which minds
      // corners alone, takes their base spots.
      {"hole strip", {}, {{{90, 2}, {100, 2}, {100, 190}, {90, 190}}}, base},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    plan::Plan p = draw_lengths_square();
    p.groups[0].rooms[0].holes = c.holes;
    std::vector<Item> items = c.before;
    const plan::draw::GroupLengths got = draw_lengths_run(p, items);
    EXPECT_EQ(centres(items), c.placed);
    EXPECT_EQ(got.left_out, 0u);
    ASSERT_EQ(got.spots.size(), 4u);
    for (std::size_t w = 0; w < 4; ++w)
      EXPECT_EQ(got.spots[w], (plan::marks::LengthSpot{{0, 0}, w, c.placed[w], {40, 10}, false}));
  }
}

TEST(WallLengths, ATakenBaseSpotIsLeftOutAndCountedUnlessItsTextIsEmpty) {
  plan::Plan p = draw_lengths_square();
  Label name;
  name.centre = {96, 30};
  name.half = {10, 10};
  std::vector<Item> items{Item(Item::Text{name})};
  EXPECT_EQ(draw_lengths_run(p, items).left_out, 1u);
  EXPECT_EQ(centres(items), (std::vector<View>{{148, 96}, {96, 178}, {44, 96}}));

  p.groups[0].rooms[0].walls[0].text.clear();
  items = {Item(Item::Text{name})};
  const plan::draw::GroupLengths got = draw_lengths_run(p, items);
  EXPECT_EQ(got.left_out, 0u);
  EXPECT_EQ(got.spots.size(), 3u);
}

TEST(WallLengths, InkFollowsTheSetupAndAChangedWall) {
  plan::Plan p = draw_lengths_square();
  p.groups[0].rooms[0].walls[1].overridden = true;
  plan::draw::Setup paper = plan::draw::Setup::screen();
  paper.length_ink = 1;
  for (const auto& [setup, ink, tabular] :
       {std::tuple{plan::draw::Setup::screen(), plan::draw::Ink::Muted, false},
        std::tuple{paper, plan::draw::Ink::Measured, true}}) {
    std::vector<Item> items;
    draw_lengths_run(p, items, setup);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].label()->ink, ink);
    EXPECT_EQ(items[0].label()->look.tabular, tabular);
    EXPECT_EQ(items[1].label()->ink, plan::draw::Ink::Changed);
    EXPECT_EQ(items[0].label()->text, "1'0");
  }
}

TEST(EndBlocks, WallFillsSharingAtMostOneSideWithALine) {
  using plan::draw::Stroke;
  const std::vector<Item> items{
      end_block(0, 0, 10, 10),  // no side drawn
      end_block(20, 0, 30, 10),
      Item(Item::Line{{30, 0}, {20, 0}, Stroke::Wall}),  // one side, drawn backwards
      end_block(40, 0, 50, 10),
      Item(Item::Line{{40, 0}, {50, 0}, Stroke::Wall}),
      Item(Item::Line{{50, 10}, {40, 10}, Stroke::Wall}),  // two sides: a band
      Item(Item::Fill{{{60, 0}, {70, 0}, {70, 10}, {60, 10}}, plan::draw::Ink::Carpet}),
      Item(Item::Fill{{{80, 0}, {90, 0}}, plan::draw::Ink::Wall}),  // too few points
  };
  EXPECT_EQ(plan::marks::end_blocks(items),
            (std::vector<plan::draw::Bx>{{0, 0, 10, 10}, {20, 0, 30, 10}}));
}

// Kept up to date as the list grows, the blocks are those of the whole list at every length: a
// later line takes an earlier fill's block away, the same line twice is one side, a later fill
// finds the lines drawn before it, and a list that shrank is looked at afresh.
TEST(EndBlocks, KeptAsTheListGrowsTheyAreTheWholeListsAtEveryLength) {
  using plan::draw::Stroke;
  const std::vector<Item> items{
      end_block(0, 0, 10, 10),
      Item(Item::Line{{0, 0}, {10, 0}, Stroke::Wall}),
      Item(Item::Line{{10, 0}, {0, 0}, Stroke::StartArrow}),  // the same side again
      Item(Item::Line{{30, 0}, {20, 0}, Stroke::Wall}),
      Item(Item::Line{{20, 10}, {30, 10}, Stroke::Wall}),
      end_block(20, 0, 30, 10),  // both its sides were drawn before it
      end_block(40, 0, 50, 10),
      Item(Item::Line{{10, 10}, {0, 10}, Stroke::Wall}),  // the first fill's second side
      Item(Item::Line{{40, 0}, {40, 10}, Stroke::Wall}),
  };
  const std::span<const Item> all(items);
  plan::marks::EndBlocks kept;
  for (const std::size_t n : {0, 1, 2, 3, 5, 6, 7, 8, 9, 4, 9}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(kept.of(all.first(n)), plan::marks::end_blocks(all.first(n)));
  }
  EXPECT_EQ(kept.of(all), (std::vector<plan::draw::Bx>{{40, 0, 50, 10}}));
}

}  // namespace
