/*
 * Checks the seam plan from its parts up to the finished value. The helpers build bare items,
 * labels and laid rooms, so `strip_base`, `clearing_boxes` and `seam_lines` can be tested on
 * hand-made input with exact coordinates. The later tests run `seam_drawing` on small plans and
 * compare its base with one from `base_in`, put through the same steps or used as a before
 * picture. A fixed text measure keeps label sizes independent of fonts. Several tests first assert
 * that the thing to be removed or moved is there, so that they can't pass on an empty case.
 */
#include "report/seam_drawing.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "layout/records.hpp"
#include "layout/search_test_util.hpp"
#include "plan/draw/joist_arrows.hpp"
#include "plan/furniture.hpp"
#include "plan/marks/draw_base.hpp"
#include "plan/plan.hpp"

namespace report::seams {
namespace {

using plan::View;
using plan::draw::Ink;
using plan::draw::Item;
using plan::draw::Label;
using plan::draw::Stroke;
using plan::draw::Subject;

// Every text a px wide a character and 10 px high.
const auto fixed_measure = [](std::string_view text, const plan::draw::TextLook&) {
  return plan::draw::TextSize{static_cast<std::int64_t>(text.size()), 10};
};

// The words matter little here: stripping picks texts by their subject, and by the plan's list of
// rooms without carpet.
Item text(Subject subject, std::string words = "x") {
  Label l;
  l.subject = std::move(subject);
  l.text = std::move(words);
  return Item::Text{std::move(l)};
}

Item line(Stroke stroke, View a = {0, 0}, View b = {10, 0}) { return Item::Line{a, b, stroke}; }

// The half sizes are plan units either side of the centre, so {100, 100} with 20 and 10 covers
// 80..120 by 90..110. They are set by hand and not measured from the text.
Label label_at(View centre, std::int64_t hx, std::int64_t hy) {
  Label l;
  l.text = "1.1";
  l.centre = centre;
  l.half = {hx, hy};
  return l;
}

TEST(SeamDrawing, StrippingKeepsWhatTheSeamPlanShows) {
  // Room 0 takes carpet, room 1 doesn't.
  plan::Plan p = layout::testing::plan_of(
      {layout::testing::rect("A", 0, 0, 100, 100), layout::testing::rect("B", 100, 0, 100, 100)});
  // Rooms are listed here by name, while the cases below point at them by group and room index:
  // {0, 1} is B.
  p.no_carpet = {"B"};
  struct Case {
    const char* what;
    Item item;
    bool kept;
  };
  const Case cases[] = {
      {"a carpeted room's name", text(Subject::RoomName{0, 0}), false},
      {"the name of a room without carpet", text(Subject::RoomName{0, 1}), true},
      {"a room's area", text(Subject::RoomArea{0, 0}), false},
      {"a start letter", text(Subject::StartLetter{0}), false},
      {"a wall length", text(Subject::WallLength{}), false},
      {"a seam distance", text(Subject::SeamDim{0, 0}), false},
      {"a window label", text(Subject::Window{0}), true},
      {"a furniture label", text(Subject::Furniture{0}), true},
      {"a joist label", text(Subject::Joist{0, 0}), true},
      {"a running number", text(Subject::Number{}), true},
      {"a start mark's ring", Item::Circle{{5, 5}, 3}, false},
      {"a start mark's arrow", line(Stroke::StartArrow), false},
      {"a wall", line(Stroke::Wall), true},
      {"a stair step line", line(Stroke::Tread), true},
      {"a fill", Item::Fill{{{0, 0}, {1, 0}, {1, 1}}, Ink::Carpet}, true},
  };
  for (const Case& c : cases) {
    // The item under test stands between two that stay, so the comparison also shows that its
    // neighbours are left alone and keep their order.
    std::vector<Item> items{Item::Grid{16}, c.item, line(Stroke::Wall, {1, 1}, {2, 2})};
    strip_base(p, items);
    const std::vector<Item> want =
        c.kept ? std::vector<Item>{Item::Grid{16}, c.item, line(Stroke::Wall, {1, 1}, {2, 2})}
               : std::vector<Item>{Item::Grid{16}, line(Stroke::Wall, {1, 1}, {2, 2})};
    EXPECT_EQ(items, want) << c.what;
  }
}

TEST(SeamDrawing, OnlyLabelsAStairLineReachesGetAClearingBox) {
  // At 1/1 one page unit is one sixteenth: every box grows by 1.
  const Label piece = label_at({100, 100}, 20, 10);  // 80..120 by 90..110
  struct Case {
    const char* what;
    Item item;
    bool cleared;
  };
  // The grown box is 79..121 by 89..111. The second line has both ends on the label's centre, so
  // only the test for an end inside can find it. The arrow stops exactly on the corner (79, 111),
  // which shows that touching the edge counts; y 112 is one unit beyond it.
  const Case cases[] = {
      {"a step line crossing the label", line(Stroke::Tread, {50, 100}, {150, 100}), true},
      {"a step line ending inside, crossing no side", line(Stroke::Tread, {100, 100}, {100, 100}),
       true},
      {"a stair arrow ending in the grown margin", line(Stroke::StairArrow, {0, 111}, {79, 111}),
       true},
      {"a step line just past the margin", line(Stroke::Tread, {0, 112}, {200, 112}), false},
      {"a wall crossing the label", line(Stroke::Wall, {50, 100}, {150, 100}), false},
      {"no line at all", Item::Grid{16}, false},
  };
  for (const Case& c : cases) {
    const std::vector<plan::draw::Bx> boxes = clearing_boxes({c.item}, {piece}, 1, 1);
    const std::vector<plan::draw::Bx> want =
        c.cleared ? std::vector<plan::draw::Bx>{{79, 89, 121, 111}} : std::vector<plan::draw::Bx>{};
    EXPECT_EQ(boxes, want) << c.what;
  }
  // At 1/4 a page unit is four sixteenths, and labels keep their order.
  const Label other = label_at({300, 100}, 5, 5);
  // The step line meets the piece label first on its way from x 0, yet the other label's box comes
  // out first, because the result follows the label list. With a pad of 4, 295..305 becomes
  // 291..309 and 80..120 becomes 76..124.
  const std::vector<plan::draw::Bx> both =
      clearing_boxes({line(Stroke::Tread, {0, 100}, {400, 100})}, {other, piece}, 1, 4);
  EXPECT_EQ(both, (std::vector<plan::draw::Bx>{{291, 91, 309, 109}, {76, 86, 124, 114}}));
}

// The place is a group index and a room index into the plan; nullopt stands for a room the plan
// doesn't draw.
layout::RoomLay laid(std::optional<std::pair<std::size_t, std::size_t>> at) {
  layout::RoomLay r;
  r.at = at;
  return r;
}

TEST(SeamDrawing, SeamsRunRoomByRoomLinesBeforeButtsAndSkipUndrawnRooms) {
  layout::Layout l;
  l.rooms.push_back(laid(std::pair<std::size_t, std::size_t>{0, 0}));
  l.rooms[0].seams = {{{0, 0}, {0, 10}}, {{5, 0}, {5, 10}}};
  l.rooms[0].butts = {{{0, 3}, {5, 3}, 0, 0}};
  l.rooms.push_back(laid(std::nullopt));  // a flight known only by its number
  // This seam must be missing from the result, as its room has no place.
  l.rooms[1].seams = {{{9, 9}, {9, 19}}};
  l.rooms.push_back(laid(std::pair<std::size_t, std::size_t>{0, 1}));
  // A room with butts and no seams still adds its lines, after those of the rooms before it.
  l.rooms[2].butts = {{{7, 7}, {8, 8}, 0, 0}};
  EXPECT_EQ(seam_lines(l),
            (std::vector<Segment>{
                {{0, 0}, {0, 10}}, {{5, 0}, {5, 10}}, {{0, 3}, {5, 3}}, {{7, 7}, {8, 8}}}));
}

TEST(SeamDrawing, UndrawnRoomsGiveNoTintsOrSeamsButTheirChecksStillMark) {
  const plan::Plan p = layout::testing::plan_of({layout::testing::rect("A", 0, 0, 960, 960)});
  layout::Layout l;
  layout::RoomLay stairs = laid(std::nullopt);
  stairs.name = "Basement stairs";
  // The piece has a full outline and a label spot, so the empty tints below come from the room's
  // missing place and not from an incomplete piece.
  layout::Piece piece;
  piece.name = "1.1";
  piece.shape = geom::Shape::simple({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  piece.label = View{50, 50};
  stairs.pieces = {piece};
  stairs.seams = {{{0, 50}, {100, 50}}};
  // Only the first check has a spot. The second is about the room as a whole and must add nothing
  // to `check_spots`.
  stairs.checks = {{View{40, 40}, "1.1 is a sliver", layout::CheckKind::Sliver},
                   {std::nullopt, "Too wide", layout::CheckKind::TooWide}};
  l.rooms = {stairs};
  const SeamDrawing d = seam_drawing(p, l, fixed_measure, 1, 8);
  EXPECT_TRUE(d.tints.empty());
  EXPECT_TRUE(d.seams.empty());
  EXPECT_EQ(d.check_spots, (std::vector<View>{{40, 40}}));
}

TEST(SeamDrawing, TheBaseIsThePlanDrawingStrippedWithJoistsAndCleared) {
  // No furniture: after the piece marks nothing is placed again, so the base is the plan's own
  // drawing stripped, with its joists, cleared, and without furniture fills.
  plan::Plan p = layout::testing::plan_of(
      {layout::testing::rect("A", 0, 0, 960, 960), layout::testing::rect("B", 960, 0, 480, 960)});
  p.no_carpet = {"B"};
  const plan::draw::Setup setup = plan::draw::Setup::seam_sheet();
  plan::draw::Drawing want =
      plan::draw::base_in(p, plan::draw::Mode::Running, fixed_measure, 1, 8, setup, std::nullopt);
  // Without a room name to begin with, the comparison below would say nothing about stripping.
  ASSERT_TRUE(std::any_of(want.items.begin(), want.items.end(), [](const Item& i) {
    return i.label() != nullptr && i.label()->subject.is<Subject::RoomName>();
  }));
  // These steps follow the order in `seam_drawing`: strip, add joists, clear the planks. The item
  // lists are compared in order, so a step moved there may need moving here too.
  strip_base(p, want.items);
  plan::joists::add_joists(want, p, fixed_measure);
  plan::draw::clear_planks(want.items, 1, 8);

  const SeamDrawing d = seam_drawing(p, layout::Layout{}, fixed_measure, 1, 8);
  EXPECT_EQ(d.base.items, want.items);
  EXPECT_EQ(d.base.scale, (plan::Scale{1, 8}));
  // Room B keeps its name; room A's went.
  std::vector<std::string> names;
  for (const Item& i : d.base.items)
    if (i.label() != nullptr && i.label()->subject.is<Subject::RoomName>())
      names.push_back(i.label()->text);
  // Comparing the whole list also catches a name drawn twice.
  EXPECT_EQ(names, std::vector<std::string>{"B"});
}

bool furniture_label(const Item& i) {
  return i.label() != nullptr && i.label()->subject.is<Subject::Furniture>();
}

TEST(SeamDrawing, FurnitureWordsArePlacedAgainClearOfTheSeamsAndItsFillsGo) {
  plan::Plan p = layout::testing::plan_of({layout::testing::rect("A", 0, 0, 1536, 960)});
  // The sofa fills x 96..1440 and y 192..768, so its middle lies at y 480, exactly on the seam
  // below. That leaves 288 sixteenths of sofa on either side, while a text 10 page units high
  // takes 40 at 1/4, so the words have somewhere to go.
  const job::furniture::Furniture sofa{"Sofa",
                                       job::furniture::Size::of(units::Length{1344}),
                                       job::furniture::Size::of(units::Length{576}),
                                       {},
                                       job::furniture::Turned::no};
  p.groups[0].rooms[0].furniture = {
      plan::furniture::FurnitureShape{{"A", 0, true}, sofa, {96, 192}, {1440, 768}}};
  layout::Layout l;
  l.rooms.push_back(laid(std::pair<std::size_t, std::size_t>{0, 0}));
  const Segment seam{{0, 480}, {1536, 480}};
  l.rooms[0].seams = {{seam.first, seam.second}};

  // Where the plan drawing puts the words, the seam runs through them.
  const plan::draw::Drawing plain =
      plan::draw::base_in(p, plan::draw::Mode::Running, fixed_measure, 1, 4,
                          plan::draw::Setup::seam_sheet(), std::nullopt);
  const auto first = std::find_if(plain.items.begin(), plain.items.end(), furniture_label);
  ASSERT_NE(first, plain.items.end());
  // Makes sure the words really start out on the seam; otherwise finding them clear of it later
  // would prove nothing.
  ASSERT_TRUE(box_meets(plan::draw::Bx::of_label(*first->label()), seam));

  const SeamDrawing d = seam_drawing(p, l, fixed_measure, 1, 4);
  // Words placed again are appended to the items, so the last text must be the sofa's.
  const auto last_text = std::find_if(d.base.items.rbegin(), d.base.items.rend(),
                                      [](const Item& i) { return i.label() != nullptr; });
  ASSERT_NE(last_text, d.base.items.rend());
  ASSERT_TRUE(furniture_label(*last_text));
  // A count of one shows that the old words were erased and not left beside the new ones.
  EXPECT_EQ(std::count_if(d.base.items.begin(), d.base.items.end(), furniture_label), 1);
  EXPECT_FALSE(box_meets(plan::draw::Bx::of_label(*last_text->label()), seam));
  // The outline stays, the fill goes: the tints show through the furniture.
  EXPECT_TRUE(std::any_of(d.base.items.begin(), d.base.items.end(), [](const Item& i) {
    return i.as<Item::Line>() != nullptr && i.as<Item::Line>()->stroke == Stroke::Furniture;
  }));
  const auto furniture_fill = [](const Item& i) {
    return i.as<Item::Fill>() != nullptr && i.as<Item::Fill>()->ink == Ink::Furniture;
  };
  // The plain drawing does have the fill, so its absence from the seam plan is the work of
  // `seam_drawing`.
  ASSERT_TRUE(std::any_of(plain.items.begin(), plain.items.end(), furniture_fill));
  EXPECT_FALSE(std::any_of(d.base.items.begin(), d.base.items.end(), furniture_fill));
}

TEST(SeamDrawing, TheWholeDrawingAddsTheLabelsAsTexts) {
  SeamDrawing d;
  d.base.scale = {1, 2};
  d.base.items = {Item::Grid{16}, line(Stroke::Wall, {0, 0}, {100, 40})};
  // With no labels the size is the wall's alone: 100 by 40 sixteenths at 1/2. The grid adds
  // nothing to it.
  EXPECT_EQ(d.size(), (plan::draw::TextSize{50, 20}));
  d.labels = {label_at({100, 40}, 20, 10), label_at({0, 0}, 2, 2)};
  const plan::draw::Drawing whole = d.whole();
  // Stops the test before the lookups below if an item is missing: the base's two come first, then
  // the labels in their own order.
  ASSERT_EQ(whole.items.size(), 4u);
  EXPECT_EQ(*whole.items[2].label(), d.labels[0]);
  EXPECT_EQ(*whole.items[3].label(), d.labels[1]);
  // From (-2, -2) to (120, 50): 122 by 52 sixteenths at half a unit each.
  EXPECT_EQ(d.size(), (plan::draw::TextSize{61, 26}));
  EXPECT_EQ(d.size(), whole.size());
}

}  // namespace
}  // namespace report::seams
