/*
 * Checks the symbols of openings by drawing them into an item list, turning the items into text
 * and comparing that text with exact coordinates in drawing order. The fake measurer fixes the
 * text extents, so positions can be worked out by hand from the band, the gaps and the half
 * heights. Doors come from one builder and mostly go through one helper, which gives back the
 * drawn texts and, on request, the callout's box. The last test feeds hand-made items, then a
 * whole plan, to the functions that collect the boxes of drawn symbols.
 */
#include "plan/draw/draw_openings.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "job/threshold.hpp"
#include "plan/draw/draw_golden_util.hpp"
#include "plan/draw/draw_test_util.hpp"
#include "plan/shape.hpp"
#include "plan/test_util.hpp"
#include "plan/windows.hpp"

namespace {

using plan::View;
using plan::draw::Item;

// At num = den = 1 with the screen setup the dimension look is 1600 and the callout look 1440:
// with the fake measurer "W 3'0" has half extents (22, 10).
constexpr std::int64_t band = 96;
const plan::draw::Setup setup = plan::draw::Setup::screen();

std::vector<std::string> draw_openings_texts(const std::vector<Item>& items) {
  std::vector<std::string> out;
  for (const Item& item : items) out.push_back(plan::testing::item_text(item));
  return out;
}

// A door on the top wall (y = 0) from x = 0 to `width`, opening down into the room.
plan::OpeningShape draw_openings_door(std::int64_t width, bool doorwall) {
  plan::OpeningShape o;
  // The wall starts 192 (one foot) before the door, so the opening does not begin at the wall's
  // own start. The room lies towards positive y, which puts what is drawn outside at negative y.
  o.wall_start = {-192, 0};
  o.wall_end = {2000, 0};
  o.ends = {{{0, 0}, {width, 0}}};
  o.width = units::Length{width};
  o.inward = {0, 1024};
  o.kind = doorwall ? job::DoorKind::doorwall : job::DoorKind::door;
  return o;
}

std::vector<std::string> marks(const plan::OpeningShape& o,
                               const std::optional<plan::symbols::CalloutRoom>& room,
                               std::optional<plan::draw::Bx>* box = nullptr) {
  plan::testing::FakeMeasure fake;
  std::vector<Item> items;
  const auto got = plan::symbols::opening_marks(o, band, fake, 1, 1, setup, room, items);
  // Written even when no box came back, so a caller can put a value in first and see that it is
  // cleared.
  if (box) *box = got;
  return draw_openings_texts(items);
}

TEST(WindowSymbol, ThreeLinesAcrossTheBandAndItsLabelOutside) {
  plan::testing::FakeMeasure fake;
  plan::windows::WindowShape w;
  w.wall = {{-192, 0}, {2000, 0}};
  w.ends = {{0, 0}, {576, 0}};
  w.width = units::Length{576};
  w.inward = {0, 1024};
  std::vector<Item> items;
  plan::symbols::window(w, 3, band, fake, 1, 1, setup, items);
  // The lines lie at 0, half the band (48) and the whole band (96) outwards. The label's centre is
  // 110 out: the band 96, a gap of 4 and the half height 10.
  EXPECT_EQ(draw_openings_texts(items), (std::vector<std::string>{
                                            "line window (0, 0) (576, 0)",
                                            "line window (0, -48) (576, -48)",
                                            "line window (0, -96) (576, -96)",
                                            "text \"W 3'0\" (288, -110) half (22, 10) room-name",
                                        }));
  // The label follows the three lines, hence index 3; the subject's 3 is the window number passed
  // in above.
  EXPECT_EQ(items[3].label()->subject, (plan::draw::Subject{plan::draw::Subject::Window{3}}));
  EXPECT_FALSE(items[3].label()->turned);

  // On a vertical wall the label reads upward, its extents swapped.
  w.wall = {{0, -192}, {0, 2000}};
  // The room is now towards positive x, so the label goes to x = -110, the same distance out as
  // before.
  w.ends = {{0, 0}, {0, 576}};
  w.inward = {1024, 0};
  items.clear();
  plan::symbols::window(w, 0, band, fake, 1, 1, setup, items);
  EXPECT_EQ(draw_openings_texts(items).back(),
            "text \"W 3'0\" (-110, 288) half (10, 22) room-name");
  EXPECT_TRUE(items.back().label()->turned);
}

TEST(DoorwallSymbol, PanelsDimensionAndLabel) {
  std::optional<plan::draw::Bx> box;
  // The panels lie at a third and two thirds of the band, 32 and 64. Each covers about 55 percent
  // of 1152, so they overlap from 518 to 633. The dimension line is 4 past the band with ticks 3
  // either way, and the label's centre is 100 + 3 + 10 = 113 out.
  EXPECT_EQ(marks(draw_openings_door(1152, true), std::nullopt, &box),
            (std::vector<std::string>{
                "line doorwall (0, -32) (633, -32)",
                "line doorwall (518, -64) (1152, -64)",
                "line dimension (0, -100) (1152, -100)",
                "line dimension (0, -97) (0, -103)",
                "line dimension (1152, -97) (1152, -103)",
                "text \"DW 6'0\" (576, -113) half (27, 10) room-name",
            }));
  EXPECT_EQ(box, std::nullopt);
}

TEST(DoorwallSymbol, LabelNamesWhereItLeads) {
  job::Threshold patio;
  patio.leads_to = " Patio ";
  job::Threshold blank;
  blank.leads_to = "  ";
  // A threshold's destination is trimmed and wins over the neighbouring room in `to`. Without a
  // threshold `to` is used, and a blank destination with no `to` leaves the size alone.
  const struct {
    std::optional<job::Threshold> exterior;
    std::optional<std::string> to;
    const char* label;
  } cases[] = {
      {patio, std::string("CER"), "DW 6'0 - to Patio"},
      {std::nullopt, std::string("CER"), "DW 6'0 - to CER"},
      {blank, std::nullopt, "DW 6'0"},
  };
  for (const auto& c : cases) {
    plan::OpeningShape o = draw_openings_door(1152, true);
    o.exterior = c.exterior;
    o.to = c.to;
    EXPECT_EQ(plan::symbols::doorwall_label(o), c.label);
  }
}

TEST(ExteriorDoor, ThresholdLineAndCallout) {
  plan::OpeningShape o = draw_openings_door(576, false);
  o.exterior = job::Threshold{};
  std::optional<plan::draw::Bx> box;
  // The box: half width 88 + 4, half height 10 + 9 + 9 + 4, its near side 2 x 4 past the base
  // distance 4 + 96.
  EXPECT_EQ(marks(o, std::nullopt, &box),
            (std::vector<std::string>{
                "line threshold (0, -96) (576, -96)",
                "fill paper (196, -172) (380, -172) (380, -108) (196, -108)",
                "line callout (196, -172) (380, -172)",
                "line callout (380, -172) (380, -108)",
                "line callout (380, -108) (196, -108)",
                "line callout (196, -108) (196, -172)",
                "line callout (288, -96) (288, -108)",
                "text \"EXT - 3'0\" (240, -158) half (40, 10) room-name",
                "text \"leads to NOT MEASURED\" (284, -139) half (84, 9) room-sub",
                "text \"Threshold NOT MEASURED\" (288, -121) half (88, 9) room-sub",
            }));
  // The box handed back is the paper backing's, least corner first.
  EXPECT_EQ(box, (plan::draw::Bx{196, -172, 380, -108}));
}

TEST(ExteriorDoor, ADoorwallsLeaderStartsBeyondItsLabel) {
  plan::OpeningShape o = draw_openings_door(1152, true);
  o.exterior = job::Threshold{};
  const std::vector<std::string> got = marks(o, std::nullopt);
  // The label's far side is 123 out; the callout's near side 4 + 8 beyond it.
  ASSERT_EQ(got.size(), 16u);
  // Items 0 to 5 are the doorwall's own marks. The threshold line is 6, the backing 7, its four
  // edges 8 to 11, the leader 12 and the texts 13 to 15.
  EXPECT_EQ(got[6], "line threshold (0, -96) (1152, -96)");
  EXPECT_EQ(got[12], "line callout (576, -123) (576, -135)");
}

TEST(ExteriorDoor, APlacedCalloutKeepsLaterOnesOff) {
  plan::OpeningShape o = draw_openings_door(576, false);
  o.exterior = job::Threshold{};
  std::optional<plan::draw::Bx> first;
  // Nothing is placed yet and the area is far larger than the callout, so in the second call the
  // first callout's box is the one thing in the way.
  const plan::symbols::CalloutRoom open{{}, {-10000, -10000, 10000, 10000}};
  EXPECT_EQ(marks(o, open, &first).size(), 10u);
  ASSERT_TRUE(first);
  const std::vector<plan::draw::Bx> placed{*first};
  std::optional<plan::draw::Bx> second;
  // The same door again would put its callout on the first one. The callout is left out whole, but
  // the threshold line stays, since it belongs to the wall and not to the callout.
  EXPECT_EQ(marks(o, plan::symbols::CalloutRoom{placed, open.area}, &second),
            std::vector<std::string>{"line threshold (0, -96) (576, -96)"});
  EXPECT_EQ(second, std::nullopt);
}

TEST(OpeningMarks, PlainAndUnplacedOpeningsDrawNothing) {
  plan::OpeningShape unplaced = draw_openings_door(1152, true);
  unplaced.exterior = job::Threshold{};
  unplaced.ends.reset();
  // An interior hinged door has no marks here, and an opening without ends has no place to draw
  // at, even as an exterior doorwall.
  for (const plan::OpeningShape& o : {draw_openings_door(576, false), unplaced}) {
    // Starts with a value, so the check below proves that the call cleared it.
    std::optional<plan::draw::Bx> box{plan::draw::Bx{}};
    EXPECT_TRUE(marks(o, std::nullopt, &box).empty());
    EXPECT_EQ(box, std::nullopt);
  }
}

TEST(SymbolBoxes, LabelsCalloutBackingsAndFurnitureLabels) {
  EXPECT_TRUE(plan::symbols::drawn_symbol_boxes({}).empty());
  const auto text = [](plan::draw::Subject subject) {
    plan::draw::Label l;
    l.subject = subject;
    l.centre = {10, 20};
    l.half = {3, 4};
    return Item(Item::Text{l});
  };
  // The furniture label has the same box as the room name and the carpet fill the same ring as the
  // paper one, and neither adds a box to the result. A paper fill without points still gives one,
  // all zeros.
  const std::vector<Item> items{
      text(plan::draw::Subject::RoomName{}),
      text(plan::draw::Subject::Furniture{2}),
      Item(Item::Fill{{{5, 5}, {9, 1}, {7, 8}}, plan::draw::Ink::Paper}),
      Item(Item::Fill{{{5, 5}, {9, 1}, {7, 8}}, plan::draw::Ink::Carpet}),
      Item(Item::Fill{{}, plan::draw::Ink::Paper}),
  };
  using Box = std::pair<View, View>;
  EXPECT_EQ(plan::symbols::drawn_symbol_boxes(items),
            (std::vector<Box>{{{7, 16}, {13, 24}}, {{5, 1}, {9, 8}}, {{0, 0}, {0, 0}}}));

  // The whole plan's symbols, drawn with the wall thickness as band.
  plan::RoomShape room = plan::testing::rect("A", 0, 0, 2000, 2000);
  plan::OpeningShape o = draw_openings_door(576, false);
  o.exterior = job::Threshold{};
  room.openings = {o, draw_openings_door(576, false)};
  plan::Plan p = plan::testing::one_group({room});
  // The same 96 as `band`, so the backing must land where the exterior door test has it. The plain
  // second door adds nothing.
  p.wall = units::Length{96};
  plan::testing::FakeMeasure fake;
  const std::vector<Box> got = plan::symbols::symbol_boxes(p, fake, 1, 1, setup);
  ASSERT_EQ(got.size(), 4u);  // the backing and the three callout lines
  EXPECT_EQ(got[0], (Box{{196, -172}, {380, -108}}));
}

}  // namespace
