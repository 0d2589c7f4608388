#include "plan/draw/draw_names.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "geom/exact.hpp"
#include "plan/draw/draw_golden_util.hpp"
#include "plan/draw/draw_test_util.hpp"
#include "plan/geometry.hpp"
#include "plan/stairs.hpp"
#include "plan/test_util.hpp"

namespace {

using plan::View;
using plan::draw::Item;
using plan::draw::Label;
using plan::draw::Subject;

// Texts as "text size (x, y)", for comparing what a room got.
std::vector<std::string> draw_names_texts(const std::vector<Item>& items) {
  std::vector<std::string> out;
  for (const Item& item : items)
    if (const Label* l = item.label())
      out.push_back(fmt::format("{} {} ({}, {})", l->text, l->look.size.value_or(0), l->centre.x,
                                l->centre.y));
  return out;
}

plan::RoomShape draw_names_room(std::int64_t w, std::int64_t h, std::string name = "Den") {
  plan::RoomShape r = plan::testing::rect("A", 0, 0, w, h);
  r.name = std::move(name);
  r.area_text = "12.00 SF";
  r.label_at = {w / 2, h / 2};
  return r;
}

struct Labelled {
  std::vector<std::string> inside;
  std::vector<std::string> later;
};

// Screen setup at num = den = 1: the ladder runs (2000, 1600) down to (1400, 1120) with the fake
// measurer, and the area text "12.00 SF" sets how wide a room must be.
Labelled label(const plan::RoomShape& r) {
  const plan::Plan p = plan::testing::one_group({r});
  plan::testing::FakeMeasure fake;
  std::vector<Item> items;
  std::vector<Label> later;
  plan::draw::room_label(p, 0, 0, plan::draw::Setup::screen(), fake, 1, 1, items, later);
  Labelled out{draw_names_texts(items), {}};
  for (const Label& l : later) {
    EXPECT_EQ(l.subject, (Subject{Subject::RoomName{0, 0, true}}));
    out.later.push_back(fmt::format("{} {}", l.text, l.look.size.value_or(0)));
  }
  return out;
}

TEST(RoomLabel, TakesTheLargestRungOfTheLadderThatFits) {
  const struct {
    std::int64_t width;
    std::vector<std::string> inside;
  } cases[] = {
      // The area box (half width 36 at 1600) plus 3 each side needs 78.
      {78, {"Den 2000 (39, 190)", "12.00 SF 1600 (39, 212)"}},
      {77, {"Den 1900 (38, 190)", "12.00 SF 1520 (38, 212)"}},
      {66, {"Den 1700 (33, 191)", "12.00 SF 1360 (33, 211)"}},
      {56, {"Den 1400 (28, 193)", "12.00 SF 1120 (28, 209)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    const Labelled got = label(draw_names_room(c.width, 400));
    EXPECT_EQ(got.inside, c.inside);
    EXPECT_TRUE(got.later.empty());
  }
}

TEST(RoomLabel, TooSmallForABlockKeepsTheAreaInsideAndTheNameForAbove) {
  const struct {
    const char* what;
    std::int64_t height;
    std::vector<std::string> inside;
  } cases[] = {
      {"the area at full size", 30, {"12.00 SF 1600 (200, 15)"}},
      {"the area at its least size", 20, {"12.00 SF 1120 (200, 10)"}},
      {"no area at all", 12, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Labelled got = label(draw_names_room(400, c.height));
    EXPECT_EQ(got.inside, c.inside);
    EXPECT_EQ(got.later, std::vector<std::string>{"Den 2000"});
  }
}

TEST(RoomLabel, ASecondNameFitsWhereTheNameDoesNot) {
  plan::RoomShape r = draw_names_room(100, 400, "Living room and dining");
  r.sheet_name = "LR";
  EXPECT_EQ(label(r).inside,
            (std::vector<std::string>{"LR 2000 (50, 190)", "12.00 SF 1600 (50, 212)"}));
}

TEST(RoomLabel, StairsCountStepsAndKeepClearOfTheArrow) {
  plan::RoomShape r = draw_names_room(200, 400, "Stairs to the basement level");
  r.sheet_name = "Stairs";
  r.flight.emplace();
  r.flight->solved.steps = 13;
  r.flight->head = {{{1000, 1000}, {1010, 1010}}, {{1000, 1000}, {990, 1010}}};
  // Under the second name the area line is the stair text.
  EXPECT_EQ(label(r).inside, (std::vector<std::string>{"Stairs 2000 (100, 190)",
                                                       "13 steps · 12.00 SF 1600 (100, 212)"}));

  // A barb through the label spot leaves no block and no area: the name goes above with the
  // area beside it; one step is "1 step", which only the block would show.
  r.flight->head.first = {{100, 0}, {100, 400}};
  r.flight->solved.steps = 1;
  const Labelled got = label(r);
  EXPECT_TRUE(got.inside.empty());
  EXPECT_EQ(got.later, std::vector<std::string>{"Stairs to the basement level · 12.00 SF 2000"});
}

// A drawn flight's name is the user's and never says its steps: its area line says them, and so
// does the name put above with the area beside it.
TEST(RoomLabel, ADrawnFlightGivesItsStepsWithItsArea) {
  plan::RoomShape r = draw_names_room(200, 400, "Stairs");
  r.flight.emplace();
  r.flight->solved.steps = 13;
  r.flight->head = {{{1000, 1000}, {1010, 1010}}, {{1000, 1000}, {990, 1010}}};
  EXPECT_EQ(label(r).inside, (std::vector<std::string>{"Stairs 2000 (100, 190)",
                                                       "13 steps · 12.00 SF 1600 (100, 212)"}));
  r.flight->head.first = {{100, 0}, {100, 400}};
  r.flight->solved.steps = 1;
  const Labelled got = label(r);
  EXPECT_TRUE(got.inside.empty());
  EXPECT_EQ(got.later, std::vector<std::string>{"Stairs · 1 step · 12.00 SF 2000"});
}

TEST(Ring, WorkedExampleAndNoRings) {
  EXPECT_TRUE(plan::draw::ring({0, 0}, 10, 0, 1, 2, 0, 8).empty());
  // At num 1, den 2 eight page units are 16.
  const std::vector<View> got = plan::draw::ring({100, 200}, 10, 0, 1, 2, 1, 8);
  ASSERT_EQ(got.size(), 16u);
  EXPECT_EQ(got[0], (View{126, 200}));
  EXPECT_EQ(got[2], (View{116, 216}));
  EXPECT_EQ(got[4], (View{100, 216}));
  EXPECT_EQ(got[12], (View{100, 184}));
  EXPECT_EQ(plan::draw::ring({0, 0}, 0, 0, 1, 1, 2, 8).size(), 32u);
  // Sums saturate at the edge of the plane.
  EXPECT_EQ(plan::draw::ring({INT64_MAX - 5, 0}, 10, 0, 1, 1, 1, 8)[0], (View{INT64_MAX, 0}));
}

TEST(Squares, RoundTowardMinusInfinity) {
  EXPECT_EQ(plan::draw::squares(-1, 16, -17, 15, 16), (plan::draw::Cells{-1, 1, -2, 0}));
}

TEST(LineGrid, LongSegmentsAndCellsBothAnswer) {
  const plan::draw::LineGrid grid({{{-100000, 0}, {100000, 0}}, {{40, 40}, {60, 60}}}, 16);
  const struct {
    plan::draw::Bx box;
    bool touches;
  } cases[] = {
      {{500, -5, 510, 5}, true},  // the long line
      {{500, 1, 510, 5}, false},  // just below it
      {{50, 45, 55, 52}, true},   // the short one
      {{52, 45, 58, 49}, false},  // beside it
      {{50, 0, 50, 0}, true},     // a point on the long line
  };
  for (const auto& c : cases) EXPECT_EQ(grid.touches(c.box), c.touches);
}

// A zoomed-out plan packs thousands of walls into one of the caller's squares, and a plan on one
// line has no area: the grid files them in cells of its own, and answers as a test of every line.
TEST(LineGrid, AnswersAsEveryLineWouldWhateverTheCrowd) {
  std::vector<plan::draw::Segment> crowd;  // a 30 x 30 grid of rooms 100 wide, as walls
  for (std::int64_t i = 0; i <= 30; ++i) {
    crowd.push_back({{i * 100, 0}, {i * 100, 3000}});
    crowd.push_back({{0, i * 100}, {3000, i * 100}});
    for (std::int64_t j = 0; j < 30; ++j)
      crowd.push_back({{i * 100 + 10, j * 100 + 40}, {i * 100 + 30, j * 100 + 60}});
  }
  std::vector<plan::draw::Segment> row;  // one line of short level walls, and one diagonal
  for (std::int64_t i = 0; i < 50; ++i) row.push_back({{i * 40, 7}, {i * 40 + 20, 7}});
  row.push_back({{-500, -500}, {2500, 2500}});
  const std::vector<plan::draw::Bx> boxes{
      {50, 50, 55, 55},         {12, 42, 14, 44},     {41, 1, 49, 9},
      {-10, -10, -1, -1},       {-100, 5, 3100, 6},   {2990, 2990, 3010, 3010},
      {21, 7, 39, 7},           {20, 8, 40, 20},      {-9000, -9000, 9000, 9000},
      {4000, 4000, 4001, 4001}, {110, 150, 189, 151}, {1499, 1499, 1501, 1501}};
  for (const auto* lines : {&crowd, &row})
    for (const std::int64_t cell : {std::int64_t{1}, std::int64_t{16}, std::int64_t{1} << 40}) {
      const plan::draw::LineGrid grid(*lines, cell);
      for (const plan::draw::Bx& box : boxes) {
        const bool any = std::ranges::any_of(*lines, [&](const plan::draw::Segment& s) {
          return box.crossed_by(s.first, s.second);
        });
        EXPECT_EQ(grid.touches(box), any) << cell << " " << box.min_x << "," << box.min_y;
      }
    }
}

TEST(BoxGrid, GivesTheBoxesFiledNearAndTheLongOnesEverywhere) {
  // Box 0 covers far more than 4096 cells of 16, box 1 a few: a test sees box 1 only from the
  // cells it covers, and box 0 from anywhere.
  plan::draw::BoxGrid grid(16);
  grid.add({-100000, -100000, 100000, 100000}, 0);
  grid.add({40, 40, 60, 60}, 1);
  const struct {
    plan::draw::Bx box;
    bool sees_one;
  } cases[] = {
      {{50, 50, 50, 50}, true},        // inside it
      {{62, 62, 63, 63}, true},        // in a cell it covers, though clear of it
      {{80, 80, 90, 90}, false},       // cells away
      {{-500, -500, 500, 500}, true},  // over it and much more
  };
  for (const auto& c : cases) {
    EXPECT_EQ(grid.any_near(c.box, [](std::size_t i) { return i == 1; }), c.sees_one);
    EXPECT_TRUE(grid.any_near(c.box, [](std::size_t i) { return i == 0; }));
  }
  // A test asked of a box far too large for its cells to be walked sees every box.
  EXPECT_TRUE(
      grid.any_near({-1000000, -1000000, 1000000, 1000000}, [](std::size_t i) { return i == 1; }));
}

Label name(std::int64_t hw, std::int64_t hh) {
  Label l;
  l.subject = Subject::RoomName{0, 0, true};
  l.text = "Den";
  l.half = {hw, hh};
  return l;
}

Item draw_names_text_at(View centre, std::int64_t hw, std::int64_t hh) {
  Label l;
  l.centre = centre;
  l.half = {hw, hh};
  return Item(Item::Text{l});
}

TEST(NameAbove, TakesTheFirstClearSpotAboveTheRoom) {
  const plan::Plan p = plan::testing::one_group({draw_names_room(400, 400)});
  // pad 8; the first spot is 3 + 0 (no wall) + 8 above the room's top, in its middle, but its
  // padded box reaches the top side until two steps (4 each) up.
  EXPECT_EQ(plan::draw::name_above(p, {}, name(20, 8), 1, 1).centre, (View{200, -19}));
  // A text under that box moves it one step more; a box only touching the text is clear.
  const std::vector<Item> items{draw_names_text_at({200, -4}, 5, 1)};
  EXPECT_EQ(plan::draw::name_above(p, items, name(20, 8), 1, 1).centre, (View{200, -23}));
  // A label that is not a room name, or names no room, comes back as it was.
  Label other = name(20, 8);
  other.subject = Subject::RoomArea{0, 0};
  EXPECT_EQ(plan::draw::name_above(p, {}, other, 1, 1), other);
  Label missing = name(20, 8);
  missing.subject = Subject::RoomName{0, 3, true};
  EXPECT_EQ(plan::draw::name_above(p, {}, missing, 1, 1), missing);
}

TEST(NameAbove, ASpotOverAnotherRoomsFloorLosesToALaterFreeOne) {
  // A small room sits just above the middle of the big one: the spots straight up inside it are
  // free of lines but on its floor; the first spot of the rows beside it whose box clears its
  // left side wins. (Above it, a spot's leader would run down across it: see
  // NameLeaders.ASpotWhoseLeaderRunsOverAnotherRoomsFloorIsRefused.)
  plan::RoomShape above = plan::testing::rect("B", 170, -60, 232, 0);
  const plan::Plan p = plan::testing::one_group({draw_names_room(400, 400), above});
  EXPECT_EQ(plan::draw::name_above(p, {}, name(20, 8), 1, 1).centre, (View{140, -19}));
}

TEST(NameAbove, FallsBackToTheFirstSpotOnAFloorThenToTheFirstSpot) {
  // Inside a far larger room every spot is on a floor: the first one clear of texts and lines.
  plan::RoomShape around = plan::testing::rect("B", -50000, -50000, 50000, 50000);
  const plan::Plan p = plan::testing::one_group({draw_names_room(400, 400), around});
  EXPECT_EQ(plan::draw::name_above(p, {}, name(20, 8), 1, 1).centre, (View{200, -19}));
  // A text over every spot leaves the first spot itself.
  const std::vector<Item> items{draw_names_text_at({0, 0}, 100000, 100000)};
  EXPECT_EQ(plan::draw::name_above(p, items, name(20, 8), 1, 1).centre, (View{200, -11}));
}

TEST(NameAboveNear, TakesTheSpotTheFullSearchTakesNearTheRoomOrNone) {
  // The spots straight up and on the rows above the room reach 39 steps of 4 up and 16 either
  // way: a text over all of them leaves only the rings further out, and inside a far larger room
  // only spots over its floor.
  const plan::Plan lone = plan::testing::one_group({draw_names_room(400, 400)});
  const plan::Plan inside = plan::testing::one_group(
      {draw_names_room(400, 400), plan::testing::rect("B", -50000, -50000, 50000, 50000)});
  const std::vector<Item> beside{draw_names_text_at({200, -4}, 5, 1)};
  const std::vector<Item> roof{draw_names_text_at({200, -100}, 120, 100)};
  struct Case {
    const char* what;
    const plan::Plan& plan;
    const std::vector<Item>& items;
    bool near;
  } cases[] = {
      {"the first spot", lone, {}, true},
      {"a step further up", lone, beside, true},
      {"only the rings", lone, roof, false},
      {"only over a floor", inside, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Label label = name(20, 8);
    const plan::draw::NamesAround around = plan::draw::NamesAround::of(
        c.plan, c.items, plan::draw::name_cell(label), plan::draw::name_mark_cell(label));
    const Label full = plan::draw::name_above_clear_of(c.plan, around, label, 1, 1);
    const std::optional<Label> near = plan::draw::name_above_near(c.plan, around, label, 1, 1);
    if (c.near) {
      EXPECT_EQ(near, full);
    } else {
      EXPECT_EQ(near, std::nullopt) << full.centre.x << ", " << full.centre.y;
    }
  }
  // The rings do find a spot for the roofed name, clear of the roof.
  const Label far = plan::draw::name_above(lone, roof, name(20, 8), 1, 1);
  EXPECT_FALSE(plan::draw::Bx::of_label(far).overlaps(plan::draw::Bx::of_label(*roof[0].label())));
  // Any other label comes back as it is.
  Label other = name(20, 8);
  other.subject = Subject::RoomArea{0, 0};
  const plan::draw::NamesAround none = plan::draw::NamesAround::of(lone, {}, 1);
  EXPECT_EQ(plan::draw::name_above_near(lone, none, other, 1, 1), other);
}

TEST(NameLeader, ANameSetAwayFromItsRoomPointsBackAtIt) {
  // Set above B, the small room over the middle of the big one, the big room's name stands 71
  // from its own floor: it gets a leader to the room's area text, or to its label spot without
  // one. (The search refuses that spot, the leader running across B.)
  plan::RoomShape above = plan::testing::rect("B", 150, -60, 250, 0);
  const plan::Plan p = plan::testing::one_group({draw_names_room(400, 400), above});
  Label placed = name(20, 8);
  placed.centre = {200, -79};
  EXPECT_EQ(plan::draw::name_leader(p, {}, placed, 1, 1),
            (Item(Item::Line{{200, -71}, {200, 200}, plan::draw::Stroke::Leader})));
  Label area;
  area.subject = Subject::RoomArea{0, 0};
  area.centre = {200, 200};
  area.half = {30, 6};
  const std::vector<Item> items{Item(Item::Text{area})};
  EXPECT_EQ(plan::draw::name_leader(p, items, placed, 1, 1),
            (Item(Item::Line{{200, -71}, {200, 194}, plan::draw::Stroke::Leader})));
  // Straight above its own room, or as far off to one side, a name needs none; nor does a name
  // kept inside its room, or any other label.
  placed.centre = {200, -19};
  EXPECT_EQ(plan::draw::name_leader(p, {}, placed, 1, 1), std::nullopt);
  placed.centre = {431, 200};
  EXPECT_EQ(plan::draw::name_leader(p, {}, placed, 1, 1), std::nullopt);
  Label inside = placed;
  inside.subject = Subject::RoomName{0, 0, false};
  inside.centre = {200, -200};
  EXPECT_EQ(plan::draw::name_leader(p, {}, inside, 1, 1), std::nullopt);
  area.centre = {200, -200};
  EXPECT_EQ(plan::draw::name_leader(p, {}, area, 1, 1), std::nullopt);
}

TEST(NameLeader, ANameOffACornerOfItsRoomPointsBackAtIt) {
  // The name's box (40 by 16) within reach of the room's top right corner on both axes but
  // facing neither of its sides: it reads as whatever else stands by that corner.
  const plan::Plan p = plan::testing::one_group({draw_names_room(400, 400)});
  Label placed = name(20, 8);
  placed.centre = {431, -19};
  EXPECT_EQ(plan::draw::name_leader(p, {}, placed, 1, 1),
            (Item(Item::Line{{411, -11}, {200, 200}, plan::draw::Stroke::Leader})));
  // Facing the room's top or its right side from as near, it needs none.
  for (const View at : {View{380, -19}, View{431, 20}}) {
    placed.centre = at;
    EXPECT_EQ(plan::draw::name_leader(p, {}, placed, 1, 1), std::nullopt) << at.x << ", " << at.y;
  }
  // A room without a name shows no words there to lead back.
  placed.centre = {431, -19};
  Label unnamed = placed;
  unnamed.text.clear();
  EXPECT_EQ(plan::draw::name_leader(p, {}, unnamed, 1, 1), std::nullopt);
  // Leaders go in just before their names.
  std::vector<Item> items{Item(Item::Text{placed})};
  plan::draw::lead_names(p, items, 1, 1);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_NE(items[0].as<Item::Line>(), nullptr);
  EXPECT_EQ(items[1].label()->text, placed.text);
}

// A crowded plan for the cell marks: a 6 x 4 grid of rooms with walls between, an L-shaped room,
// a slanted one and a sliver, with texts, a ring, an empty text and lines straight, slanted and
// longer than the marks walk.
struct Crowded {
  plan::Plan plan;
  std::vector<Item> items;
};

Crowded draw_names_crowded() {
  std::vector<plan::RoomShape> rooms;
  for (int c = 0; c < 6; ++c)
    for (int r = 0; r < 4; ++r)
      rooms.push_back(plan::testing::rect("G", c * 108, r * 88, c * 108 + 100, r * 88 + 80));
  plan::RoomShape ell;
  ell.outline = {{700, 0}, {900, 0}, {900, 60}, {760, 60}, {760, 300}, {700, 300}};
  rooms.push_back(ell);
  plan::RoomShape slant;
  slant.outline = {{0, 400}, {300, 430}, {130, 560}};
  rooms.push_back(slant);
  rooms.push_back(plan::testing::rect("S", 400, 400, 401, 500));
  Crowded out{plan::testing::one_group(std::move(rooms)), {}};
  out.items.push_back(draw_names_text_at({50, 40}, 30, 6));
  out.items.push_back(draw_names_text_at({330, 170}, 45, 9));
  out.items.push_back(draw_names_text_at({-60, -20}, 12, 12));
  out.items.push_back(draw_names_text_at({500, 300}, 0, 0));
  out.items.push_back(Item(Item::Circle{{620, 380}, 14}));
  out.items.push_back(Item(Item::Line{{-80, 350}, {950, 350}, plan::draw::Stroke::Leader}));
  out.items.push_back(Item(Item::Line{{200, -90}, {560, 260}, plan::draw::Stroke::Leader}));
  out.items.push_back(Item(Item::Line{{-100, 600}, {1000, -100}, plan::draw::Stroke::Leader}));
  return out;
}

TEST(NamesAround, TheCellMarksGiveTheAnswersOfTheWalkedCells) {
  const Crowded c = draw_names_crowded();
  // Cells of 1 leave the longest slanted line unwalked; 4 and 16 walk every line.
  for (const std::int64_t mark : {1, 4, 16}) {
    plan::draw::NamesAround walked = plan::draw::NamesAround::of(c.plan, c.items, 64);
    plan::draw::NamesAround marked = plan::draw::NamesAround::of(c.plan, c.items, 64, mark);
    ASSERT_TRUE(marked.marks.has_value());
    ASSERT_FALSE(walked.marks.has_value());
    const auto compare = [&](const char* when) {
      int crowded = 0, floors = 0;
      for (std::int64_t x = -130; x <= 1000; x += 7)
        for (std::int64_t y = -130; y <= 640; y += 5) {
          const View p{x, y};
          const bool on = walked.on_floor(p);
          ASSERT_EQ(marked.on_floor(p), on) << when << " mark " << mark << " at " << x << ", " << y;
          floors += on;
          for (const auto& [hw, hh] : {std::pair{0, 0}, {3, 2}, {20, 8}, {60, 14}}) {
            const plan::draw::Bx box = plan::draw::Bx::around(p, hw, hh);
            const bool hit = walked.crowded(box);
            ASSERT_EQ(marked.crowded(box), hit) << when << " mark " << mark << " box " << hw
                                                << " x " << hh << " at " << x << ", " << y;
            crowded += hit;
          }
        }
      // Both answers come up often.
      EXPECT_GT(floors, 1000);
      EXPECT_GT(crowded, 10000);
    };
    compare("as gathered");
    for (const plan::draw::Bx& set :
         {plan::draw::Bx{300, -60, 380, -40}, plan::draw::Bx{820, 120, 900, 140}}) {
      walked.add_box(set);
      marked.add_box(set);
    }
    compare("with names set");
  }
}

TEST(NamesAround, ASpotSurelyCrowdedIsCrowdedByTheWalkedCells) {
  const Crowded c = draw_names_crowded();
  // Boxes from a few units across to wider than a room, the pad as a name's.
  const std::array<std::array<std::int64_t, 3>, 4> sizes{
      {{3, 2, 2}, {20, 8, 8}, {60, 14, 14}, {130, 40, 40}}};
  for (const std::int64_t mark : {4, 16}) {
    plan::draw::NamesAround walked = plan::draw::NamesAround::of(c.plan, c.items, 64);
    plan::draw::NamesAround marked = plan::draw::NamesAround::of(c.plan, c.items, 64, mark);
    EXPECT_EQ(walked.surely_for(20, 8, 8), nullptr);
    // Each size's spots told surely crowded.
    std::array<int, 4> told{};
    const auto compare = [&](const char* when) {
      for (std::size_t k = 0; k < sizes.size(); ++k) {
        const auto& [hw, hh, pad] = sizes[k];
        plan::draw::NamesAround::Surely* memo = marked.surely_for(hw, hh, pad);
        ASSERT_NE(memo, nullptr);
        int sure = 0, crowded = 0;
        for (std::int64_t y = -200; y <= 700; y += 5) {
          for (std::int64_t x = -200; x <= 1100; x += 7) {
            const View p{x, y};
            const bool hit = walked.crowded(plan::draw::name_box(p, hw, hh, pad));
            crowded += hit;
            if (!marked.surely_crowded(memo, p)) continue;
            ++sure;
            ASSERT_TRUE(hit) << when << " mark " << mark << " box " << hw << " x " << hh << " at "
                             << x << ", " << y;
          }
          // A row told surely crowded holds no clear spot.
          for (std::int64_t x0 = -200; x0 <= 1100; x0 += 97) {
            if (!marked.surely_row(memo, y, x0, x0 + 150)) continue;
            for (std::int64_t x = x0; x <= x0 + 150; ++x)
              ASSERT_TRUE(walked.crowded(plan::draw::name_box({x, y}, hw, hh, pad)))
                  << when << " mark " << mark << " box " << hw << " x " << hh << " row " << x0
                  << " to " << x0 + 150 << " at " << x << ", " << y;
          }
        }
        // Most crowded spots are told without their test.
        EXPECT_GT(sure, crowded / 2) << when << " box " << hw << " x " << hh;
        told[k] = sure;
      }
    };
    compare("as gathered");
    const std::array<int, 4> before = told;
    // The answers kept stay true as names are set, and the cells asked since count them.
    for (const plan::draw::Bx& set :
         {plan::draw::Bx{300, -60, 380, -40}, plan::draw::Bx{820, 120, 900, 140},
          plan::draw::Bx{-180, 620, 1000, 660}}) {
      walked.add_box(set);
      marked.add_box(set);
    }
    compare("with names set");
    // The spots the names set crowd are told too, asked before or not.
    for (std::size_t k = 0; k < sizes.size(); ++k) EXPECT_GT(told[k], before[k]) << k;
  }
}

// A row is passed over whole just when each of its spots would be, one by one: rows of a few
// cells and of many, over crowded and clear stretches, before and after names are set.
TEST(NamesAround, ARowIsSurelyCrowdedJustWhenEverySpotOfItIs) {
  const Crowded c = draw_names_crowded();
  plan::draw::NamesAround rows = plan::draw::NamesAround::of(c.plan, c.items, 64, 4);
  plan::draw::NamesAround spots = plan::draw::NamesAround::of(c.plan, c.items, 64, 4);
  const std::array<std::array<std::int64_t, 3>, 3> sizes{{{3, 2, 2}, {20, 8, 8}, {60, 14, 14}}};
  std::array<int, 2> told{};  // rows told crowded, rows not
  for (int round = 0; round < 2; ++round) {
    for (const auto& [hw, hh, pad] : sizes) {
      plan::draw::NamesAround::Surely* by_row = rows.surely_for(hw, hh, pad);
      plan::draw::NamesAround::Surely* by_spot = spots.surely_for(hw, hh, pad);
      ASSERT_NE(by_row, nullptr);
      for (std::int64_t y = -200; y <= 700; y += 3)
        for (std::int64_t x0 = -200; x0 <= 1100; x0 += 41)
          for (const std::int64_t length : {0, 5, 17, 60, 150, 400}) {
            bool every = true;
            for (std::int64_t x = x0; x <= x0 + length && every; ++x)
              every = spots.surely_crowded(by_spot, {x, y});
            ASSERT_EQ(rows.surely_row(by_row, y, x0, x0 + length), every)
                << "round " << round << " box " << hw << " x " << hh << " row " << x0 << " to "
                << x0 + length << " at " << y;
            ++told[every ? 0 : 1];
          }
    }
    for (const plan::draw::Bx& set :
         {plan::draw::Bx{300, -60, 380, -40}, plan::draw::Bx{-180, 620, 1000, 660}}) {
      rows.add_box(set);
      spots.add_box(set);
    }
  }
  EXPECT_GT(told[0], 1000);
  EXPECT_GT(told[1], 1000);
}

TEST(TouchesNear, AnswersAsTouchesForBoxesOnOffAndAcrossThePolygonsBounds) {
  const Crowded c = draw_names_crowded();
  int touching = 0, apart = 0;
  for (const plan::RoomShape& room : c.plan.groups[0].rooms) {
    const std::span<const View> polygon = room.outline;
    const plan::draw::Bx bounds = plan::draw::Bx::of(polygon);
    // Box sides just off, on and just within each side of the bounds, and across the middle;
    // boxes the wrong way round among them.
    const auto near = [](std::int64_t lo, std::int64_t hi) {
      return std::array{lo - 9, lo - 1, lo, lo + 1, (lo + hi) / 2, hi - 1, hi, hi + 1, hi + 9};
    };
    for (const std::int64_t x0 : near(bounds.min_x, bounds.max_x))
      for (const std::int64_t x1 : near(bounds.min_x, bounds.max_x))
        for (const std::int64_t y0 : near(bounds.min_y, bounds.max_y))
          for (const std::int64_t y1 : near(bounds.min_y, bounds.max_y)) {
            const bool plain = plan::touches(polygon, {x0, y0}, {x1, y1});
            ASSERT_EQ(plan::draw::touches_near(polygon, bounds, {x0, y0}, {x1, y1}), plain)
                << x0 << ", " << y0 << " to " << x1 << ", " << y1;
            (plain ? touching : apart) += 1;
          }
  }
  EXPECT_GT(touching, 10000);
  EXPECT_GT(apart, 10000);
}

TEST(NameAbove, EveryNameOfACrowdedPlanSetAsTheWalkedCellsSetIt) {
  const Crowded c = draw_names_crowded();
  plan::draw::NamesAround walked = plan::draw::NamesAround::of(c.plan, c.items, 200);
  plan::draw::NamesAround marked = plan::draw::NamesAround::of(c.plan, c.items, 200, 10);
  std::vector<View> spots;
  for (std::size_t r = 0; r < c.plan.groups[0].rooms.size(); ++r) {
    Label label = name(60, 10);
    label.subject = Subject::RoomName{0, r, true};
    const Label a = plan::draw::name_above_clear_of(c.plan, walked, label, 1, 1);
    const Label b = plan::draw::name_above_clear_of(c.plan, marked, label, 1, 1);
    ASSERT_EQ(b.centre, a.centre) << "room " << r;
    walked.add_box(plan::draw::Bx::of_label(a));
    marked.add_box(plan::draw::Bx::of_label(b));
    spots.push_back(a.centre);
  }
  // Names crowd each other out: no two share a spot.
  std::ranges::sort(spots, {}, [](View v) { return std::pair{v.x, v.y}; });
  EXPECT_EQ(std::ranges::adjacent_find(spots), spots.end());
}

}  // namespace

namespace {

// The floors' answers of a gathering against those of the walked cells, over the crowded plan's
// stretch; how many points lie on a floor.
int draw_names_floors_as_walked(const plan::draw::NamesAround& kept,
                                const plan::draw::NamesAround& walked) {
  int on = 0;
  for (std::int64_t x = -130; x <= 1000; x += 3)
    for (std::int64_t y = -130; y <= 640; y += 2) {
      const bool walked_on = walked.on_floor({x, y});
      EXPECT_EQ(kept.on_floor({x, y}), walked_on) << "at " << x << ", " << y;
      if (kept.on_floor({x, y}) != walked_on) return -1;
      on += walked_on;
    }
  return on;
}

}  // namespace

TEST(FloorsKept, TheCellsKeptAnswerAsWalkedAndAreMarkedAgainWhenAFloorOrTheCellsChange) {
  const Crowded c = draw_names_crowded();
  plan::draw::FloorsKept kept;
  const auto gathered = [&](const plan::Plan& p, std::int64_t mark) {
    return plan::draw::NamesAround::of(p, c.items, 64, mark, &kept);
  };
  const auto cells = [](const plan::draw::NamesAround& a) {
    return a.marks ? a.marks->floors_marked.get() : nullptr;
  };
  const plan::draw::NamesAround walked = plan::draw::NamesAround::of(c.plan, c.items, 64);
  const plan::draw::NamesAround first = gathered(c.plan, 16);
  // Cells fine enough to hold the floors (finer ones leave the slanting room's long side
  // unwalked, and every test walks the floors).
  ASSERT_NE(cells(first), nullptr);
  ASSERT_FALSE(cells(first)->state.empty());
  EXPECT_GT(draw_names_floors_as_walked(first, walked), 10000);
  // The same floors on the same cells: the cells marked before.
  const plan::draw::NamesAround again = gathered(c.plan, 16);
  EXPECT_EQ(cells(again), cells(first));
  EXPECT_GT(draw_names_floors_as_walked(again, walked), 10000);
  // Coarser cells: marked again.
  const plan::draw::NamesAround coarser = gathered(c.plan, 64);
  EXPECT_NE(cells(coarser), cells(first));
  EXPECT_GT(draw_names_floors_as_walked(coarser, walked), 10000);
  // A room moved, a room more and a room fewer, each on the cells of the first: marked again.
  plan::Plan moved = c.plan;
  for (View& v : moved.groups[0].rooms[1].outline) v.x += 37;
  plan::Plan more = c.plan;
  more.groups[0].rooms.push_back(plan::testing::rect("M", 700, 420, 760, 470));
  plan::Plan fewer = c.plan;
  fewer.groups[0].rooms.erase(fewer.groups[0].rooms.begin() + 1);
  for (const plan::Plan* p :
       std::array<const plan::Plan*, 5>{&c.plan, &moved, &more, &fewer, &c.plan}) {
    const plan::draw::NamesAround plain = plan::draw::NamesAround::of(*p, c.items, 64);
    const plan::draw::NamesAround before = gathered(*p, 16);
    ASSERT_FALSE(cells(before)->state.empty());
    EXPECT_GT(draw_names_floors_as_walked(before, plain), 10000);
    EXPECT_EQ(cells(gathered(*p, 16)), cells(before)) << "kept for the next";
  }
}

// The lines that stay where they are (here the floors' sides; the plan's leaders move) are filed
// once and kept for the next gathering of the same lines, whatever the side asked: its answers
// are a fresh gathering's, and a room moved, one more or one fewer files them again.
TEST(FloorsKept, TheLinesKeptAnswerAsAFreshGatheringAndAreFiledAgainWhenALineChanges) {
  const Crowded c = draw_names_crowded();
  plan::Plan moved = c.plan;
  for (View& v : moved.groups[0].rooms[1].outline) v.y += 29;
  plan::Plan more = c.plan;
  more.groups[0].rooms.push_back(plan::testing::rect("M", 700, 420, 760, 470));
  plan::Plan fewer = c.plan;
  fewer.groups[0].rooms.erase(fewer.groups[0].rooms.begin() + 3);
  plan::draw::FloorsKept kept;
  // Held, so that a grid made anew can't take the place of the one before.
  std::shared_ptr<const plan::draw::LineGrid> last;
  const plan::Plan* last_plan = nullptr;
  for (const plan::Plan* p :
       std::array<const plan::Plan*, 6>{&c.plan, &c.plan, &moved, &more, &fewer, &c.plan})
    for (const std::int64_t cell : {200, 400}) {
      const plan::draw::NamesAround plain = plan::draw::NamesAround::of(*p, c.items, cell);
      const plan::draw::NamesAround through =
          plan::draw::NamesAround::of(*p, c.items, cell, cell / 8, &kept);
      ASSERT_NE(through.still_lines, nullptr);
      // Both sides asked start the grid from the lines' own spacing: one grid for both.
      EXPECT_EQ(through.still_lines == last, p == last_plan) << "cell " << cell;
      last = through.still_lines;
      last_plan = p;
      int crowded = 0;
      for (std::int64_t x = -130; x <= 1000; x += 7)
        for (std::int64_t y = -130; y <= 640; y += 5)
          for (const auto& [hw, hh] : {std::pair{0, 0}, {3, 2}, {20, 8}}) {
            const plan::draw::Bx box = plan::draw::Bx::around({x, y}, hw, hh);
            const bool hit = plain.crowded(box);
            ASSERT_EQ(through.crowded(box), hit)
                << "cell " << cell << " box " << hw << " x " << hh << " at " << x << ", " << y;
            crowded += hit;
          }
      EXPECT_GT(crowded, 5000);
    }
}

TEST(RingOffsets, MoveAnyPointAsTheRingsThemselvesDo) {
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
  const View points[] = {{0, 0}, {123, -456}, {most - 5, 17}, {-3, least + 2}, {least, most}};
  const std::array<std::int64_t, 4> cases[] = {
      {0, 0, 1, 1}, {7, 3, 1, 1}, {300, 40, 1, 52}, {12, 900, 3, 7}, {5, 5, 1, 1 << 30}};
  for (const auto& [hw, hh, num, den] : cases)
    for (const std::int64_t count : {0, 1, 80})
      for (const std::int64_t step : {4, 8}) {
        const std::vector<View> offsets = plan::draw::ring_offsets(hw, hh, num, den, count, step);
        ASSERT_EQ(offsets.size(), static_cast<std::size_t>(16 * count));
        for (const View p : points) {
          const std::vector<View> spots = plan::draw::ring(p, hw, hh, num, den, count, step);
          ASSERT_EQ(spots.size(), offsets.size());
          for (std::size_t k = 0; k < spots.size(); ++k)
            ASSERT_EQ(spots[k], (View{geom::exact::sat_add(p.x, offsets[k].x),
                                      geom::exact::sat_add(p.y, offsets[k].y)}))
                << hw << " x " << hh << " at " << num << "/" << den << ", spot " << k << " from "
                << p.x << ", " << p.y;
        }
      }
}

// Names of more sizes than the gathering keeps rings for, at two scales, taking turns round the
// crowded plan: each lands where a gathering made afresh (with the names set before it) sets it.
TEST(NameAbove, NamesOfSizesAndScalesTakingTurnsLandAsInAFreshGathering) {
  const Crowded c = draw_names_crowded();
  plan::draw::NamesAround shared = plan::draw::NamesAround::of(c.plan, c.items, 200, 10);
  std::vector<plan::draw::Bx> set;
  const std::array<std::int64_t, 4> sizes[] = {{60, 10, 1, 1}, {40, 12, 1, 1}, {60, 10, 1, 2},
                                               {24, 6, 1, 1},  {90, 20, 1, 1}, {30, 9, 1, 1}};
  int far = 0;
  for (int turn = 0; turn < 2; ++turn)
    for (std::size_t r = 0; r < c.plan.groups[0].rooms.size(); ++r) {
      const auto& [hw, hh, num, den] = sizes[(r + turn) % std::size(sizes)];
      Label label = name(hw, hh);
      label.subject = Subject::RoomName{0, r, true};
      plan::draw::NamesAround fresh = plan::draw::NamesAround::of(c.plan, c.items, 200, 10);
      for (const plan::draw::Bx& b : set) fresh.add_box(b);
      const Label a = plan::draw::name_above_clear_of(c.plan, shared, label, num, den);
      const Label b = plan::draw::name_above_clear_of(c.plan, fresh, label, num, den);
      ASSERT_EQ(a.centre, b.centre) << "turn " << turn << " room " << r;
      set.push_back(plan::draw::Bx::of_label(a));
      shared.add_box(set.back());
      // Lower than its room's top: only the rings reach there.
      far += a.centre.y > plan::draw::Bx::of(c.plan.groups[0].rooms[r].outline).min_y;
    }
  EXPECT_GT(far, 5) << "names set on the rings";
}
