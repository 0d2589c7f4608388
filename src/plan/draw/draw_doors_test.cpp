/*
 * Checks door bars, the search for a clear arrow head and the stair lines, mostly by comparing the
 * one-line text of each drawn item. The door cases start from one opening and change what each
 * needs; the stair cases share one flight and lay labels over it. Order counts as much as
 * position: step lines come first, then the shaft, then the two barbs. The last case draws onto a
 * fresh list with `stair_lines` and takes the result as what `stair_lines_again` has to give.
 */
#include "plan/draw/draw_doors.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plan/draw/draw_clear.hpp"
#include "plan/draw/draw_golden_util.hpp"
#include "plan/plan.hpp"
#include "plan/test_util.hpp"

namespace {

using plan::View;
using plan::draw::Bx;
using plan::draw::Item;
using plan::draw::Stroke;
using Segment = std::pair<View, View>;

// Turning the items to text lets a failed comparison show readable lines, and it compares their
// order too.
std::vector<std::string> draw_doors_texts(const std::vector<Item>& items) {
  std::vector<std::string> out;
  for (const Item& item : items) out.push_back(plan::testing::item_text(item));
  return out;
}

// An opening on the top wall of a room below it, from x = 320 to 640.
plan::OpeningShape draw_doors_opening() {
  plan::OpeningShape o;
  o.wall_start = {0, 0};
  o.wall_end = {960, 0};
  o.ends = std::pair(View{320, 0}, View{640, 0});
  // Points into the room, toward greater y, so a bar moved out of the room lands at negative y.
  o.inward = {0, 1024};
  return o;
}

TEST(Door, OneBarHalfABandOutSolidWhenFixedFilledWhenPutThereByTheUser) {
  plan::OpeningShape fixed = draw_doors_opening();
  fixed.from_corner = units::Length{320};
  plan::OpeningShape yours = draw_doors_opening();
  // The flag lives in the optional door reference, so that has to hold a value before `yours` can
  // be set.
  yours.door = plan::OpeningRef{};
  yours.door->yours = true;
  plan::OpeningShape unplaced = draw_doors_opening();
  unplaced.ends.reset();
  plan::OpeningShape doorwall = draw_doors_opening();
  doorwall.kind = job::DoorKind::doorwall;
  plan::OpeningShape slanted = draw_doors_opening();
  // The normal (3, 4) has length 5, so half of band 100 moves the ends by nearly 30 and 40 against
  // it. Exact steps would end at (290, -40); the expected (291, -39) has both steps truncated.
  slanted.inward = {3, 4};  // not of unit length: made one first
  const struct {
    const char* what;
    plan::OpeningShape o;
    std::int64_t band;
    std::vector<std::string> items;
  } cases[] = {
      {"spot worked out by the plan: dashed",
       draw_doors_opening(),
       96,
       {"line door-bar dashed (320, -48) (640, -48)"}},
      {"spot stored: solid", fixed, 96, {"line door-bar solid (320, -48) (640, -48)"}},
      {"put there by the user: filled",
       yours,
       96,
       {"line door-bar dashed filled (320, -48) (640, -48)"}},
      {"band 0: on the floor edge",
       draw_doors_opening(),
       0,
       {"line door-bar dashed (320, 0) (640, 0)"}},
      {"odd band: half truncated",
       draw_doors_opening(),
       5,
       {"line door-bar dashed (320, -2) (640, -2)"}},
      {"slanted normal", slanted, 100, {"line door-bar dashed (291, -39) (611, -39)"}},
      {"not placed on its wall", unplaced, 96, {}},
      {"doorwall: drawn with the symbols", doorwall, 96, {}},
  };
  for (const auto& c : cases) {
    std::vector<Item> items;
    plan::draw::door(c.o, c.band, items);
    EXPECT_EQ(draw_doors_texts(items), c.items) << c.what;
  }
}

TEST(HeadClearOf, SlidesBackByStepsUntilBothBarbsAreWhole) {
  // Shaft from (0, 0) to (1000, 0); barbs 100 back from the tip.
  const View p{0, 0}, q{1000, 0}, b{900, -60}, d{900, 60};
  EXPECT_EQ(plan::draw::head_clear_of(p, q, b, d, 10, {}), q);
  const std::vector<Bx> label{{850, -70, 950, -50}};  // over the end of barb one
  // Barb one rises 60 over 100, so it reaches the label's lower edge y = -50 about 83.3 behind the
  // tip. It passes left of x = 850 once the tip is at 933.3 or less, and the first step of 10
  // there is 930; at 940 it would still cross the box.
  EXPECT_EQ(plan::draw::head_clear_of(p, q, b, d, 10, label), (View{930, 0}));
  // Nowhere clear before the head would pass the tail.
  const std::vector<Bx> all{{-10, -200, 1100, 200}};
  EXPECT_EQ(plan::draw::head_clear_of(p, q, b, d, 10, all), std::nullopt);
  // A shaft shorter than the head tries nothing.
  EXPECT_EQ(plan::draw::head_clear_of({950, 0}, q, b, d, 10, {}), std::nullopt);
}

// One room of 576 by 1920 with a flight over its whole floor: 11 step lines at y = 160 to 1760, a
// shaft down the middle, and two barbs running 80 back and 80 aside from the tip. Uncut, that
// makes 14 lines, the number the cases below count from.
plan::Plan flight_plan() {
  plan::Plan plan;
  plan.groups.emplace_back();
  plan::RoomShape room = plan::testing::rect("S", 0, 0, 576, 1920);
  plan::stairs::FlightShape flight;
  for (std::int64_t y = 160; y < 1920; y += 160) flight.lines.push_back({{0, y}, {576, y}});
  flight.arrow = {{288, 80}, {288, 1840}};
  flight.head = {{{288, 1840}, {208, 1760}}, {{288, 1840}, {368, 1760}}};
  room.flight = flight;
  plan.groups[0].rooms.push_back(room);
  return plan;
}

// The half sizes reach out from the centre both ways: centre (288, 960) with 100 and 30 covers x
// from 188 to 388 and y from 930 to 990.
Item label_at(plan::draw::Subject subject, View centre, std::int64_t hw, std::int64_t hh) {
  plan::draw::Label label;
  label.subject = subject;
  label.text = "x";
  label.centre = centre;
  label.half = {hw, hh};
  return Item(Item::Text{label});
}

TEST(StairLines, WholeWithoutLabelsAndAppendedAfterEveryFlight) {
  std::vector<Item> items;
  plan::draw::stair_lines(flight_plan(), 1, 1, items);
  ASSERT_EQ(items.size(), 11u + 3u);
  EXPECT_EQ(plan::testing::item_text(items[0]), "line tread (0, 160) (576, 160)");
  EXPECT_EQ(plan::testing::item_text(items[11]), "line stair-arrow (288, 80) (288, 1840)");
  EXPECT_EQ(plan::testing::item_text(items[12]), "line stair-arrow (288, 1840) (208, 1760)");
  EXPECT_EQ(plan::testing::item_text(items[13]), "line stair-arrow (288, 1840) (368, 1760)");
}

// A room's label cuts the lines when its group and room indices name the flight's own room. A wall
// length carries no such indices and goes by its centre: the one at x = 700 reaches back to x =
// 500, over the flight's edge at 576, and still cuts nothing.
TEST(StairLines, OnlyTheFlightsOwnLabelsAndWallLengthsOverItKeepLinesOut) {
  using S = plan::draw::Subject;
  const struct {
    const char* what;
    Item label;
    bool cuts;
  } cases[] = {
      {"its own name", label_at(S::RoomName{0, 0, false}, {288, 960}, 100, 30), true},
      {"its own area", label_at(S::RoomArea{0, 0}, {288, 960}, 100, 30), true},
      {"another room's name", label_at(S::RoomName{0, 1, false}, {288, 960}, 100, 30), false},
      {"a wall length over the flight", label_at(S::WallLength{}, {288, 960}, 100, 30), true},
      {"a wall length outside it", label_at(S::WallLength{}, {700, 960}, 200, 30), false},
  };
  for (const auto& c : cases) {
    std::vector<Item> items{c.label};
    plan::draw::stair_lines(flight_plan(), 1, 1, items);
    // The step line at y = 960 and the shaft run through the label's box.
    EXPECT_EQ(items.size() > 1 + 11 + 3, c.cuts) << c.what;
  }
}

// A text dropped after the step lines were cut leaves no gap: cut again, the lines run whole
// where it stood and stop only at the texts still there, standing where the old ones stood.
TEST(StairLines, CutAgainTheyStopOnlyAtTheTextsLeft) {
  using S = plan::draw::Subject;
  const plan::Plan plan = flight_plan();
  const Item name = label_at(S::RoomName{0, 0, false}, {288, 960}, 100, 30);
  const Item area = label_at(S::RoomArea{0, 0}, {288, 480}, 100, 30);
  const Item wall = Item::Line{{0, 0}, {576, 0}, Stroke::Wall};
  std::vector<Item> items{name, area};
  plan::draw::stair_lines(plan, 1, 1, items);
  // The wall goes in after the stair lines, so that new lines appended at the end, rather than put
  // where the old ones stood, would fail the comparison.
  items.push_back(wall);
  ASSERT_GT(items.size(), 2u + 11u + 3u + 1u) << "both texts cut the lines";

  std::erase_if(items, [](const Item& item) {
    const plan::draw::Label* l = item.label();
    return l != nullptr && l->subject.is<S::RoomName>();
  });
  plan::draw::stair_lines_again(plan, 1, 1, items);
  // The expected list is built in the same order from the one text left: the area label, the stair
  // lines cut at it, then the wall.
  std::vector<Item> want{area};
  plan::draw::stair_lines(plan, 1, 1, want);
  want.push_back(wall);
  EXPECT_EQ(draw_doors_texts(items), draw_doors_texts(want));

  // Without the texts the lines are whole; a drawing without stairs is left as it is.
  std::erase_if(items, [](const Item& item) { return item.label() != nullptr; });
  // With the area gone too, the old stair lines start at index 0, so the new ones must go in at
  // the very front.
  plan::draw::stair_lines_again(plan, 1, 1, items);
  std::vector<Item> whole;
  plan::draw::stair_lines(plan, 1, 1, whole);
  whole.push_back(wall);
  EXPECT_EQ(draw_doors_texts(items), draw_doors_texts(whole));
  std::vector<Item> plain{area, wall};
  plan::draw::stair_lines_again(plan::Plan{}, 1, 1, plain);
  EXPECT_EQ(draw_doors_texts(plain), draw_doors_texts({area, wall}));
}

}  // namespace
