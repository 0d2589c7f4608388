/*
 * Checks the drawing vocabulary by value: text rules, size and grid arithmetic, line styles,
 * equality, the built-in setups, a drawing's bounds and the measurer wrapper. Most tests are
 * tables whose rows hold inputs and the expected result; a loop traces the row and uses EXPECT, so
 * a failing row does not hide the ones after it. Expected numbers are written out rather than
 * computed with the code under test, so a changed rule or constant has to be changed here too. No
 * state passes from one test to another.
 */
#include "plan/draw/draw_items.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plan/draw/draw_test_util.hpp"

namespace {

using plan::View;
using namespace plan::draw;

// The two ends of the 64-bit range drive the saturation rows. They are not mirror images: the
// least value has no positive counterpart, so a row that needs the negative end must spell it out.
constexpr std::int64_t draw_items_most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t draw_items_least = std::numeric_limits<std::int64_t>::min();

// The size is base x num x 100 / den, truncated and then bounded. With base 72 at 1/7 that is 7200
// / 7 = 1028.57, so 1028, which lies inside 900 to 1600. At 1/192 it is 37, raised to 900. The
// extreme rows multiply two 64-bit limits and then by 100, so a plain 128-bit product would
// overflow and could come out with the wrong sign.
TEST(DrawTextRule, AtFollowsTheScaleWithinItsBounds) {
  const struct {
    const char* what;
    TextRule rule;
    std::int64_t num, den, size;
  } cases[] = {
      {"one to one: 7200 held at the maximum", {72, 900, 1600}, 1, 1, 1600},
      {"1/192: 37 raised to the minimum", {72, 900, 1600}, 1, 192, 900},
      {"inside the bounds, truncated", {72, 900, 1600}, 1, 7, 1028},
      {"zero and negative scales read as 1", {72, 900, 1600}, 0, -5, 1600},
      {"a product past 128 bits holds at the maximum",
       {draw_items_most, 0, 5000},
       draw_items_most,
       1,
       5000},
      {"a negative base past 128 bits holds at the minimum",
       {draw_items_least, -7, 5000},
       draw_items_most,
       1,
       -7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.rule.at(c.num, c.den), c.size);
  }
}

// The percentage applies to the already bounded size, not to the raw one: at 1/1 the raw 7200 is
// first held to 1600, then 70 percent gives 1120. Half of it is 800, raised to 900, while 150
// percent gives 2400 and passes the maximum. In the last row the product stops at the 64-bit
// maximum before the division by 100, hence that maximum over 100.
TEST(DrawTextRule, ShrunkCutsToAPercentButNeverBelowTheMinimum) {
  const struct {
    const char* what;
    TextRule rule;
    std::int64_t num, den, percent, size;
  } cases[] = {
      {"at its minimum, 70 percent stays at the minimum", {72, 900, 1600}, 1, 192, 70, 900},
      {"1600 at 70 percent", {72, 900, 1600}, 1, 1, 70, 1120},
      {"1600 at 50 percent floors at 900", {72, 900, 1600}, 1, 1, 50, 900},
      {"the maximum is not applied again", {72, 900, 1600}, 1, 1, 150, 2400},
      {"a huge percent saturates", {72, 900, 1600}, 1, 1, draw_items_most, draw_items_most / 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.rule.shrunk(c.num, c.den, c.percent), c.size);
  }
}

TEST(DrawTextRuleDeathTest, ARuleWithMinAboveMaxStopsWithItsValues) {
  // Building the rule checks nothing, since it is a plain aggregate; the stop comes only when a
  // size is asked for, so both functions are tried.
  const TextRule broken{72, 1600, 900};
  // The text is a regular expression searched for in the error output of the child process, so the
  // message must carry both values.
  EXPECT_DEATH((void)broken.at(1, 1), "min > max. min = 1600, max = 900");
  EXPECT_DEATH((void)broken.shrunk(1, 1, 70), "min > max. min = 1600, max = 900");
}

// Two roundings follow each other. At 3/1 a width of 10 becomes 3.33 plan units, rounded to 4,
// then halved to 2; a height of 3 becomes 1, and its half rounds up to 1. In the last row the
// doubled sizes stop at the 64-bit limits, and the expected half is the truncated one, because
// there is no room left to add one before halving.
TEST(DrawHalfOf, HalvesAPageSizeInPlanUnitsRoundingUp) {
  const struct {
    const char* what;
    TextSize size;
    std::int64_t num, den;
    std::pair<std::int64_t, std::int64_t> half;
  } cases[] = {
      {"nothing", {0, 0}, 1, 1, {0, 0}},
      {"one unit", {1, 1}, 1, 1, {1, 1}},
      {"an odd width rounds up", {9, 4}, 1, 1, {5, 2}},
      {"a negative width rounds toward zero", {-9, 0}, 1, 1, {-4, 0}},
      {"page units to plan units round up", {10, 3}, 3, 1, {2, 1}},
      {"two plan units per page unit", {9, 5}, 1, 2, {9, 5}},
      {"a scale of zero reads as 1", {9, 5}, 0, 0, {5, 3}},
      {"past 64 bits holds at the limit",
       {draw_items_most, draw_items_least},
       1,
       2,
       {draw_items_most / 2, -(draw_items_most / 2)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(half_of(c.size, c.num, c.den), c.half);
  }
}

// A foot is 192 sixteenths, so the rows sit on both sides of a switch: at 1/24 one foot spans
// exactly 8 units and is taken, at 1/25 it spans 7.68 and two feet (384) win. Likewise 50 feet
// span just over 8 at 1/1199 and just under at 1/1201, which falls through to 100 feet. The last
// row would overflow if the span were computed in 64 bits.
TEST(DrawGridStep, TakesTheFirstSpacingOfAtLeastEightPageUnits) {
  const struct {
    std::int64_t num, den, step;
  } cases[] = {
      {1, 24, 192}, {1, 25, 384}, {1, 48, 384},    {1, 49, 960},     {1, 10000, 19200},
      {1, 1, 192},  {0, -3, 192}, {1, 1199, 9600}, {1, 1201, 19200}, {draw_items_most, 1, 192},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.num << "/" << c.den);
    EXPECT_EQ(grid_step(c.num, c.den), c.step);
  }
}

TEST(DrawStroke, EachStyleHasItsInkWidthAndDashes) {
  using D = std::optional<std::pair<int, int>>;
  const struct {
    Stroke stroke;
    Ink ink;
    int width;
    D dashes;
  } cases[] = {
      {Stroke::Grid, Ink::Grid, 10, {}},
      {Stroke::WallThin, Ink::Wall, 10, {}},
      {Stroke::Wall, Ink::Wall, 14, {}},
      {Stroke::Hatch, Ink::WallHatch, 10, {}},
      {Stroke::door_bar(false, false), Ink::DoorBar, 16, D{{4, 3}}},
      {Stroke::door_bar(true, true), Ink::Filled, 16, {}},
      {Stroke::StartArrow, Ink::Start, 14, {}},
      {Stroke::mark_line(0), Ink::Measured, 10, D{{2, 2}}},
      {Stroke::mark_line(5), Ink::Changed, 10, D{{2, 2}}},
      {Stroke::mark_line(7), Ink::Grid, 10, D{{2, 2}}},
      {Stroke::mark_line(9), Ink::Transition, 10, D{{2, 2}}},  // only the low three bits
      {Stroke::Tread, Ink::Wall, 7, {}},
      {Stroke::StairArrow, Ink::Wall, 12, {}},
      {Stroke::Leader, Ink::Muted, 7, {}},
      {Stroke::Plank, Ink::Plank, 6, {}},
      {Stroke::Pattern, Ink::WallHatch, 6, {}},
      {Stroke::Window, Ink::Wall, 8, {}},
      {Stroke::Doorwall, Ink::Wall, 14, {}},
      {Stroke::Dimension, Ink::Wall, 7, {}},
      {Stroke::Threshold, Ink::Wall, 36, {}},
      {Stroke::Callout, Ink::Wall, 8, {}},
      {Stroke::Furniture, Ink::Accent, 10, D{{2, 2}}},
      {Stroke::Joist, Ink::RoomName, 16, {}},
  };
  for (const auto& c : cases) {
    // The trace shows only the kind's number, so both door bars read 4 and the mark lines all read
    // 6; the compared values tell them apart.
    SCOPED_TRACE(static_cast<int>(c.stroke.kind));
    EXPECT_EQ(ink_of(c.stroke), c.ink);
    EXPECT_EQ(width_of(c.stroke), c.width);
    EXPECT_EQ(dashes_of(c.stroke), c.dashes);
  }
}

TEST(DrawVocabulary, PayloadsCountOnlyForTheirOwnKind) {
  EXPECT_EQ(Stroke::mark_line(1), Stroke::mark_line(9));
  EXPECT_NE(Stroke::mark_line(1), Stroke::mark_line(2));
  EXPECT_NE(Stroke::door_bar(true, false), Stroke::door_bar(false, false));
  // The stray payload must not matter for a wall line. The extra parentheses are needed because
  // the preprocessor would otherwise split the braces at their commas into more macro arguments.
  EXPECT_EQ((Stroke{Stroke::Kind::Wall, true, true, 3}), Stroke::Wall);
  EXPECT_EQ(Ink::product_at(3), Ink::product_at(3));
  EXPECT_NE(Ink::product_at(3), Ink::product_at(4));
  EXPECT_EQ(Ink::product_at(1000).product, 255);
  EXPECT_EQ((Ink{Ink::Role::Wall, 7}), Ink::Wall);
  // The declared orders are what other code numbers by.
  EXPECT_EQ(static_cast<int>(Ink::Role::Product), 19);
  EXPECT_EQ(static_cast<int>(Ink::Role::Furniture), 22);
  EXPECT_EQ(static_cast<int>(Stroke::Kind::Joist), 18);
  EXPECT_EQ(Subject(Subject::Joist{}).what.index(), 11u);
  EXPECT_EQ(Subject(Subject::SeamDim{}).what.index(), 6u);
  EXPECT_EQ(static_cast<int>(TextStyle::Start), 5);

  const Subject name = Subject::RoomName{1, 2, true};
  // ASSERT rather than EXPECT, as the next line dereferences the pointer.
  ASSERT_NE(name.as<Subject::RoomName>(), nullptr);
  EXPECT_TRUE(name.as<Subject::RoomName>()->above);
  EXPECT_EQ(name.as<Subject::RoomArea>(), nullptr);
  // Group and room agree, so only the kind of subject makes these two differ.
  EXPECT_NE(name, Subject(Subject::RoomArea{1, 2}));
}

TEST(DrawSetup, TheBuiltInSetups) {
  // The qualified name is needed: a TEST body belongs to a class derived from testing::Test, which
  // has a member called Setup that plain lookup would find first.
  const plan::draw::Setup screen = plan::draw::Setup::screen();
  EXPECT_EQ(screen.dimension_rule, (TextRule{72, 900, 1600}));
  EXPECT_EQ(screen.name_rule, (TextRule{92, 1100, 2000}));
  EXPECT_EQ(screen.area_rule, (TextRule{75, 900, 1600}));
  EXPECT_TRUE(screen.keep_filled);
  EXPECT_FALSE(screen.no_minimum || screen.thin || screen.starts_running_only);
  EXPECT_EQ(screen.thinning, 255);
  EXPECT_EQ(screen.length_ink, 0);

  const plan::draw::Setup seam = plan::draw::Setup::seam_sheet();
  EXPECT_EQ(seam.dimension_rule, (TextRule{72, 1067, 1333}));
  EXPECT_EQ(seam.name_rule, (TextRule{92, 1067, 1600}));
  EXPECT_EQ(seam.area_rule, (TextRule{75, 1067, 1333}));
  EXPECT_FALSE(seam.keep_filled);
  EXPECT_TRUE(seam.no_minimum && seam.thin && seam.starts_running_only);
  // This is an offset from the role Muted: 1 gives Measured, while the screen's 0 stays at Muted.
  EXPECT_EQ(seam.length_ink, 1);
  for (const plan::draw::Setup& s : {screen, seam}) {
    EXPECT_FALSE(s.thin_band || s.numbers_rule || s.keep_spots || s.lengths_placed || s.grips);
  }
}

// Sets the half extents directly, so the bounds test needs no measurer and knows its box exactly.
Label draw_items_text_at(View centre, std::int64_t hx, std::int64_t hy) {
  Label l;
  l.text = "Den";
  l.centre = centre;
  l.half = {hx, hy};
  return l;
}

// In the mixed row the text's box runs from (40, 55) to (60, 65), the line reaches left to -20 and
// the ring right to 100. That makes 120 by 65 plan units, at 1/3 exactly 40 and 21.67, rounded up
// to 22. Grids and empty rings add no point, which must give no bounds rather than a box at the
// origin. In the limit rows both the box corners and the width between them have to saturate.
TEST(DrawDrawing, BoundsAndSizeCountEveryPointOfEveryItem) {
  using Box = std::optional<std::pair<View, View>>;
  const struct {
    const char* what;
    std::vector<Item> items;
    plan::Scale scale;
    Box bounds;
    TextSize size;
  } cases[] = {
      {"nothing", {}, {1, 1}, {}, {0, 0}},
      {"a grid alone", {Item::Grid{192}}, {1, 1}, {}, {0, 0}},
      {"an empty ring", {Item::Grid{192}, Item::Fill{{}, Ink::Carpet}}, {1, 1}, {}, {0, 0}},
      {"a circle around the origin",
       {Item::Circle{{0, 0}, 7}},
       {1, 1},
       Box{{{-7, -7}, {7, 7}}},
       {14, 14}},
      {"a ring, a line and a text",
       {Item::Fill{{{0, 0}, {100, 0}, {100, 50}}, Ink::Carpet},
        Item::Line{{-20, 10}, {30, 10}, Stroke::Wall},
        Item::Text{draw_items_text_at({50, 60}, 10, 5)}},
       {1, 3},
       Box{{{-20, 0}, {100, 65}}},
       {40, 22}},
      {"boxes at the limits saturate",
       {Item::Circle{{draw_items_most, draw_items_least}, 5}},
       {1, 1},
       Box{{{draw_items_most - 5, draw_items_least}, {draw_items_most, draw_items_least + 5}}},
       {5, 5}},
      {"a page size past 64 bits holds",
       {Item::Line{{draw_items_least, 0}, {draw_items_most, 0}, Stroke::Wall}},
       {2, 1},
       Box{{{draw_items_least, 0}, {draw_items_most, 0}}},
       {draw_items_most, 0}},
      {"a scale of zero reads as 1",
       {Item::Line{{0, 0}, {9, 4}, Stroke::Wall}},
       {0, -1},
       Box{{{0, 0}, {9, 4}}},
       {9, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Drawing d;
    d.items = c.items;
    d.scale = c.scale;
    EXPECT_EQ(d.bounds(), c.bounds);
    EXPECT_EQ(d.size(), c.size);
  }
}

// A measurer with state: counts its calls, so the test sees it is referred to, not copied.
struct CountingMeasurer {
  int calls = 0;
  // Not const, so it also proves that the wrapper can call a measurer that changes itself.
  // Doubling the width for italic just makes it visible that the look arrives.
  TextSize operator()(std::string_view text, const TextLook& look) {
    ++calls;
    return {static_cast<std::int64_t>(text.size()) * (look.italic ? 2 : 1), 10};
  }
};

TEST(DrawMeasure, RefersToTheConsumersMeasurer) {
  CountingMeasurer counter;
  const Measure measure = counter;
  EXPECT_EQ(measure("abc", TextLook{}), (TextSize{3, 10}));
  EXPECT_EQ(measure("abc", TextLook{.italic = true}), (TextSize{6, 10}));
  EXPECT_EQ(counter.calls, 2);
  // The measurer needs a name because the wrapper binds to an lvalue and keeps its address; being
  // const, it also covers const measurers.
  const auto fixed = [](std::string_view, const TextLook&) { return TextSize{4, 4}; };
  EXPECT_EQ(Measure(fixed)("", TextLook{}), (TextSize{4, 4}));
}

TEST(DrawItem, ItemsCompareByKindAndContent) {
  const Item a = Item::Line{{0, 0}, {1, 1}, Stroke::Plank};
  Item b = a;
  EXPECT_EQ(a, b);
  // Writes through the pointer into b's own line; a must keep its old stroke, so the copy has to
  // be independent.
  b.as<Item::Line>()->stroke = Stroke::Furniture;
  EXPECT_NE(a, b);
  // Both hold only zeros, so the kind alone must separate them.
  EXPECT_NE(Item(Item::Grid{0}), Item(Item::Circle{}));
  Item t = Item::Text{draw_items_text_at({1, 2}, 3, 4)};
  ASSERT_NE(t.label(), nullptr);
  t.label()->text = "Hall";
  EXPECT_EQ(t.as<Item::Text>()->label.text, "Hall");
  EXPECT_EQ(a.label(), nullptr);
}

}  // namespace

namespace {

// Width goes by characters, not bytes: the middle dot takes two bytes in UTF-8, yet the third text
// counts as 13 characters, and 13 x 11 = 143. Counting its 14 bytes would give 154. An empty text
// has no width but keeps its line height.
TEST(DrawMeasure, TheFakeMeasurerCountsCharactersAndRoundsUp) {
  const plan::testing::FakeMeasure fake;
  const Measure measure = fake;
  const struct {
    std::string_view text;
    TextLook look;
    TextSize size;
  } cases[] = {
      {"12'0", TextLook{.style = TextStyle::Dimension}, {22, 12}},
      {"12'0", TextLook{.italic = true, .style = TextStyle::Dimension}, {24, 12}},
      {"Den \xC2\xB7 3 steps", TextLook{.size = 2000}, {143, 24}},
      {"", TextLook{}, {0, 12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(measure(c.text, c.look), c.size);
  }
}

}  // namespace
