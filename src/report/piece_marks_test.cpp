#include "report/piece_marks.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plan/geometry.hpp"
#include "report/seams_test_util.hpp"

namespace report::seams {
namespace {

using namespace testing;
using plan::View;

using Texts = std::vector<std::string>;

const FakeMeasure fake;

Look paper_look() { return {fake, 1, 1, plan::draw::Setup::seam_sheet()}; }
Look screen_look() { return {fake, 1, 1, plan::draw::Setup::screen()}; }
constexpr FigureSizes paper_figure{};

Texts texts_of(const std::vector<plan::draw::Label>& labels) {
  Texts out;
  for (const auto& l : labels) out.push_back(l.text);
  return out;
}

std::vector<View> centred(std::int64_t w, std::int64_t h) {
  return rect(1000 - w / 2, 1000 - h / 2, 1000 + w / 2, 1000 + h / 2);
}

PieceMarks marks_of(const plan::Plan& plan, const layout::Layout& layout, const Look& look,
                    const std::optional<FigureSizes>& figure) {
  return piece_marks_around(plan, layout, look, figure, {});
}

// A cut of `length` listing the first piece of the first room.
layout::Group cut_of(std::int64_t length, bool nested) {
  layout::Group g;
  g.ids = {{0, 0}};
  g.nested = {nested};
  g.length = units::Length{length};
  return g;
}

TEST(PieceMarks, NarrowerPiecesFallBackToShorterWordingsAndSmallerSizes) {
  // "1.1 Living Room" is 120 units wide at full size and "2'0 x 3'0" 58: the full name drives the
  // width until the short name takes over, and a low piece leaves room for one line only.
  const Texts full{"1.1 Living Room", "2'0 x 3'0"};
  const Texts short_name{"1.1", "2'0 x 3'0"};
  const Texts alone{"1.1"};
  struct Case {
    std::int64_t w, h;
    Texts texts;
    std::int64_t size;  // the first line's
  };
  const Case cases[] = {
      {200, 40, full, 1600},      {110, 40, full, 1440},      {100, 40, full, 1280},
      {90, 40, full, 1120},       {70, 40, short_name, 1600}, {54, 40, short_name, 1440},
      {50, 40, short_name, 1280}, {50, 21, short_name, 1120}, {200, 18, alone, 1600},
      {200, 13, alone, 1280},
  };
  const auto plan = one_room(rect(0, 0, 2000, 2000));
  for (const Case& c : cases) {
    const auto layout = layout_of({drawn("Living Room", {piece("1.1", centred(c.w, c.h))})});
    const auto marks = marks_of(plan, layout, paper_look(), paper_figure);
    ASSERT_EQ(marks.blocks.size(), 1u) << c.w << " x " << c.h;
    EXPECT_FALSE(marks.blocks[0].outside);
    EXPECT_EQ(texts_of(marks.labels), c.texts) << c.w << " x " << c.h;
    EXPECT_EQ(marks.labels[0].look.size, c.size) << c.w << " x " << c.h;
    EXPECT_EQ(marks.labels[0].subject, plan::draw::Subject(plan::draw::Subject::SeamDim{0, 0}));
    EXPECT_EQ(marks.labels[0].ink, plan::draw::Ink::RoomName);
  }
}

TEST(PieceMarks, AWallLineEndingOnTheBlocksEdgeRejectsTheTry) {
  // The full-size block spans x 940 to 1060; the smaller one stops at 1054.
  struct Case {
    std::int64_t end_x;
    std::int64_t size;
  };
  for (const Case c : {Case{1060, 1440}, Case{1061, 1600}}) {
    auto plan = one_room(rect(0, 0, 2000, 2000));
    plan.groups[0].rooms[0].closets = {{{c.end_x, 1000}, {c.end_x + 40, 1000}}};
    const auto layout = layout_of({drawn("Living Room", {piece("1.1", centred(200, 40))})});
    const auto marks = marks_of(plan, layout, paper_look(), paper_figure);
    ASSERT_FALSE(marks.labels.empty());
    EXPECT_EQ(marks.labels[0].look.size, c.size) << c.end_x;
  }
}

TEST(PieceMarks, OnlyTheRoomsFirstPieceCarriesItsName) {
  const auto plan = one_room(rect(0, 0, 2000, 2000));
  auto first = piece("1.1", rect(100, 100, 500, 500));
  const auto second = piece("1.2", rect(600, 100, 1000, 500));
  auto layout = layout_of({drawn("Den", {first, second})});
  auto marks = marks_of(plan, layout, paper_look(), paper_figure);
  ASSERT_EQ(marks.blocks.size(), 2u);
  EXPECT_EQ(marks.blocks[0].texts, (Texts{"1.1 Den", "2'0 x 3'0"}));
  EXPECT_EQ(marks.blocks[1].texts, (Texts{"1.2", "2'0 x 3'0"}));

  // Without a label point the first piece goes unlabelled, and its room's name with it.
  first.label.reset();
  layout = layout_of({drawn("Den", {first, second})});
  marks = marks_of(plan, layout, paper_look(), paper_figure);
  ASSERT_EQ(marks.blocks.size(), 1u);
  EXPECT_EQ(marks.blocks[0].texts, (Texts{"1.2", "2'0 x 3'0"}));
  EXPECT_EQ(marks.blocks[0].key, (layout::PieceKey{0, 1}));
}

TEST(PieceMarks, PaperAddsTheCutsFigureOrFromLineAndTheScreenNeither) {
  const auto plan = one_room(rect(0, 0, 2000, 2000));
  struct Case {
    const char* what;
    std::optional<layout::Group> cut;
    bool paper;
    Texts texts;
    std::int64_t width;  // under the layout's narrowest piece, 3", a piece is a sliver
  };
  const Case cases[] = {
      {"own slot on paper", cut_of(960, false), true, {"5'0", "1.1 Den", "2'0 x 3'0"}, 384},
      {"nested on paper",
       cut_of(960, true),
       true,
       {"1.1 Den", "2'0 x 3'0", "from the 5'0 cut"},
       384},
      {"never cut, on paper", std::nullopt, true, {"1.1 Den", "2'0 x 3'0"}, 384},
      {"a sliver on paper: named so, not sized", std::nullopt, true, {"1.1 sliver"}, 47},
      {"a sliver on screen", std::nullopt, false, {"1.1 Den", "0'3 x 3'0"}, 47},
      {"own slot on screen", cut_of(960, false), false, {"1.1 Den", "2'0 x 3'0"}, 384},
  };
  for (const Case& c : cases) {
    auto layout = layout_of({drawn("Den", {piece("1.1", centred(400, 400), c.width)})});
    if (c.cut) layout.groups.push_back(*c.cut);
    const auto marks = c.paper ? marks_of(plan, layout, paper_look(), paper_figure)
                               : marks_of(plan, layout, screen_look(), std::nullopt);
    EXPECT_EQ(texts_of(marks.labels), c.texts) << c.what;
  }
}

// A piece nested in a drop says which: by the drop's figure while that names one drop of its
// roll, else by the drop's number on its roll, counted again from 1 on each roll of a merged
// layout.
TEST(PieceMarks, ANestedPieceNamesItsCutByItsNumberWhereItsFigureNamesNone) {
  using Roll = std::vector<std::int64_t>;  // the drops' lengths
  struct Case {
    const char* what;
    std::vector<Roll> rolls;
    layout::PieceKey nested;  // (the drop's room, 1): every drop cuts pieces 0 and 1 of a room
    std::string text;
  };
  const Case cases[] = {
      {"drops all one length, the first", {{2400, 2400, 2400}}, {0, 1}, "from cut 1"},
      {"drops all one length, the third", {{2400, 2400, 2400}}, {2, 1}, "from cut 3"},
      {"its figure names it", {{2400, 2208, 2400}}, {1, 1}, "from the 11'6 cut"},
      {"another drop has its figure", {{2400, 2208, 2400}}, {2, 1}, "from cut 3"},
      {"the second roll's second drop", {{2400, 2400, 2400}, {2400, 2400}}, {4, 1}, "from cut 2"},
      {"the third roll's first drop",
       {{2400, 2400}, {2400, 2400}, {2400}},
       {4, 1},
       "from the 12'6 cut"},
      {"a figure of another roll's drop names it", {{2400}, {2400}}, {1, 1}, "from the 12'6 cut"},
  };
  for (const Case& c : cases) {
    layout::Layout layout;
    std::size_t room = 0;
    for (const Roll& roll : c.rolls) {
      std::int64_t start = 0;
      for (const std::int64_t length : roll) {
        layout::Group g = cut_of(length, false);
        g.ids = {{room, 0}, {room, 1}};
        g.nested = {false, true};
        g.start = units::Length{start};
        layout.groups.push_back(g);
        start += length;
        ++room;
      }
    }
    const Big big = Big::of(layout, c.nested);
    EXPECT_EQ(big.kind, Big::Kind::From) << c.what;
    EXPECT_EQ(big.text, c.text) << c.what;
    EXPECT_EQ(Big::of(layout, {c.nested.first, 0}).kind, Big::Kind::Figure) << c.what;
  }
}

TEST(PieceMarks, TheBiggestPieceGetsTheLayArrowTheLaterOneOnATie) {
  const auto plan = one_room(rect(0, 0, 2000, 2000));
  struct Case {
    const char* what;
    std::int64_t first_width;
    job::Axis way;
    std::int64_t piece_h;
    std::vector<Segment> arrows;
  };
  // Blocks are centred on y 300 and end at 314: the arrow sits a gap of 4 and its half thickness
  // (or half length) below, half as long as three size lines are high.
  const Case cases[] = {
      {"equal, along x", 384, job::Axis::x, 400, {{{781, 323}, {819, 323}}}},
      {"first bigger", 400, job::Axis::x, 400, {{{281, 323}, {319, 323}}}},
      {"equal, along y", 384, job::Axis::y, 400, {{{800, 318}, {800, 356}}}},
      {"no room below or above", 384, job::Axis::x, 28, {}},
  };
  for (const Case& c : cases) {
    const std::int64_t top = 300 - c.piece_h / 2;
    const auto layout =
        layout_of({drawn("Living Room",
                         {piece("1.1", rect(100, top, 500, top + c.piece_h), c.first_width),
                          piece("1.2", rect(600, top, 1000, top + c.piece_h))},
                         c.way)});
    const auto marks = marks_of(plan, layout, paper_look(), std::nullopt);
    EXPECT_EQ(marks.blocks.size(), 2u) << c.what;
    EXPECT_EQ(marks.arrows, c.arrows) << c.what;
  }
}

TEST(PieceMarks, ALabelWithNoRoomInsideGoesToTheFirstClearSpotByRingAndDirection) {
  struct Case {
    const char* what;
    std::vector<View> ring;
    bool paper;
    View centre;
    Segment leader;
    std::vector<std::vector<View>> closets{};
  };
  // The block is 16 x 10. On paper it must also keep 3 units off every piece, its own included.
  const Case cases[] = {
      {"first spot up",
       rect(998, 998, 1002, 1002),
       false,
       {1000, 994},
       {{1000, 1000}, {1000, 999}}},
      {"up and up-right reach the wall",
       rect(998, 10, 1002, 14),
       false,
       {1006, 12},
       {{1000, 12}, {1000, 12}}},
      {"a wall line left of the way up",
       rect(998, 998, 1002, 1002),
       false,
       {1006, 994},
       {{1000, 1000}, {1000, 999}},
       {{{990, 980}, {990, 990}}}},
      {"third ring clears the piece on paper",
       rect(995, 995, 1005, 1005),
       true,
       {1000, 982},
       {{1000, 1000}, {1000, 987}}},
  };
  for (const Case& c : cases) {
    auto plan = one_room(rect(0, 0, 2000, 2000));
    plan.groups[0].rooms[0].closets = c.closets;
    const auto layout = layout_of({drawn("Den", {piece("1.1", c.ring)})});
    const auto marks = c.paper ? marks_of(plan, layout, paper_look(), paper_figure)
                               : marks_of(plan, layout, screen_look(), std::nullopt);
    ASSERT_EQ(marks.blocks.size(), 1u) << c.what;
    EXPECT_TRUE(marks.blocks[0].outside) << c.what;
    EXPECT_EQ(texts_of(marks.labels), Texts{"1.1"}) << c.what;
    EXPECT_EQ(marks.labels[0].centre, c.centre) << c.what;
    EXPECT_EQ(marks.leaders, std::vector<Segment>{c.leader}) << c.what;
    EXPECT_TRUE(marks.unplaced.empty()) << c.what;
  }
}

TEST(PieceMarks, ALeaderMayNotCrossASymbolUnlessTheSymbolHoldsTheLabelPoint) {
  const auto plan = one_room(rect(0, 0, 2000, 2000));
  const auto layout = layout_of({drawn("Den", {piece("1.1", rect(998, 998, 1002, 1002))})});
  // Across the leader's end above the point: up and up-right both end there, so the block goes
  // right, over the point itself.
  const std::vector<std::pair<View, View>> across{{{990, 995}, {1010, 999}}};
  auto marks = piece_marks_around(plan, layout, screen_look(), std::nullopt, across);
  ASSERT_EQ(marks.labels.size(), 1u);
  EXPECT_EQ(marks.labels[0].centre, (View{1006, 1000}));
  const std::vector<std::pair<View, View>> holding{{{990, 990}, {1010, 1010}}};
  marks = piece_marks_around(plan, layout, screen_look(), std::nullopt, holding);
  ASSERT_EQ(marks.labels.size(), 1u);
  EXPECT_EQ(marks.labels[0].centre, (View{1000, 994}));
}

// A block set beside its piece keeps off the words already on the plan (a window's size, a
// threshold callout), as it keeps off other blocks; the leader still runs to it.
TEST(PieceMarks, ABlockSetBesideItsPieceKeepsOffThePlansWords) {
  const auto plan = one_room(rect(0, 0, 2000, 2000));
  const auto layout = layout_of({drawn("Den", {piece("1.1", rect(998, 998, 1002, 1002))})});
  const struct {
    const char* what;
    std::vector<plan::draw::Bx> texts;
    View centre;
  } cases[] = {
      {"no words", {}, {1000, 994}},
      {"a word over the first spot up", {{996, 980, 1004, 992}}, {1006, 1000}},
      {"a word far off", {{1500, 1500, 1600, 1520}}, {1000, 994}},
  };
  for (const auto& c : cases) {
    const auto marks = piece_marks_around(plan, layout, screen_look(), std::nullopt, {}, c.texts);
    ASSERT_EQ(marks.labels.size(), 1u) << c.what;
    EXPECT_EQ(marks.labels[0].centre, c.centre) << c.what;
    const plan::draw::Bx box = plan::draw::Bx::of_label(marks.labels[0]);
    for (const plan::draw::Bx& t : c.texts) EXPECT_FALSE(box.overlaps(t)) << c.what;
    ASSERT_EQ(marks.leaders.size(), 1u) << c.what;
    EXPECT_EQ(marks.leaders[0].first, (View{1000, 1000})) << c.what;
  }
}

// A piece sized in the note that is its cut's own slot keeps its cut's figure inside it, with its
// number under it: a figure alone reads as the next label's. Where the two don't fit, it shows
// neither.
TEST(PieceMarks, APieceWithNoPlaceIsListedOnPaperAndKeepsItsFigureWithItsNumberWhenTheyFit) {
  struct Case {
    const char* what;
    std::vector<View> room;
    std::optional<layout::Group> cut;
    bool paper;
    Texts unplaced;
    Texts placed;
    std::int64_t width;
  };
  const Case cases[] = {
      {"never cut", rect(0, 0, 14, 14), std::nullopt, true, {"1.1 2'0 x 3'0"}, {}, 384},
      {"own slot",
       rect(0, 0, 60, 24),
       cut_of(960, false),
       true,
       {"1.1 2'0 x 3'0"},
       {"5'0", "1.1"},
       384},
      {"own slot, room for the figure only",
       rect(0, 0, 60, 16),
       cut_of(960, false),
       true,
       {"1.1 2'0 x 3'0"},
       {},
       384},
      {"nested",
       rect(0, 0, 60, 24),
       cut_of(960, true),
       true,
       {"1.1 2'0 x 3'0 (from the 5'0 cut)"},
       {},
       384},
      // Not cut, so not sized: its check names it.
      {"a sliver", rect(0, 0, 14, 14), std::nullopt, true, {}, {}, 32},
      {"screen", rect(0, 0, 14, 14), cut_of(960, false), false, {}, {}, 384},
  };
  for (const Case& c : cases) {
    auto plan = one_room(c.room);
    plan.wall = units::Length{400};  // every spot within 30 rings is too near a wall
    auto layout = layout_of({drawn("Den", {piece("1.1", c.room, c.width)})});
    if (c.cut) layout.groups.push_back(*c.cut);
    const auto marks = c.paper ? marks_of(plan, layout, paper_look(), paper_figure)
                               : marks_of(plan, layout, screen_look(), std::nullopt);
    EXPECT_EQ(marks.unplaced, c.unplaced) << c.what;
    EXPECT_EQ(texts_of(marks.labels), c.placed) << c.what;
    EXPECT_TRUE(marks.leaders.empty()) << c.what;
    for (const auto& b : marks.blocks) EXPECT_FALSE(b.outside) << c.what;
  }
}

TEST(PieceMarks, FigureSizesStepDownToTheFloorWithoutRepeats) {
  using Sizes = std::vector<std::int64_t>;
  struct Case {
    std::int64_t largest, floor;
    Sizes sizes;
  };
  const Case cases[] = {
      {2100, 1300, {2100, 1890, 1680, 1512, 1386, 1302}},
      {2100, 1600, {2100, 1890, 1680, 1600}},
      {1000, 5000, {5000}},
      {100, 0, {100, 90, 80, 72, 66, 62}},
  };
  for (const Case& c : cases) EXPECT_EQ(Figure::sizes(c.largest, c.floor), c.sizes) << c.largest;
}

TEST(PieceMarks, TriesRunThroughTheWordingsAtFallingPercents) {
  // A mark rule of 1000 at this scale, far from its bounds, shows the percents plainly.
  plan::draw::Setup setup;
  setup.dimension_rule = {10, 0, 100000};
  setup.name_rule = {20, 0, 100000};
  const auto sizes = [](const std::vector<TextTry>& tries, std::size_t line) {
    std::vector<std::int64_t> out;
    for (const auto& t : tries) out.push_back(t.at(line).look.size.value_or(-1));
    return out;
  };
  const auto labels = label_tries("A", "B", "S", setup, 1, 1);
  ASSERT_EQ(labels.size(), 12u);
  EXPECT_EQ(labels[0], (TextTry{{"A", {2000, false, false, plan::draw::TextStyle::RoomName}},
                                {"S", {1000, true, false, plan::draw::TextStyle::Mark}}}));
  EXPECT_EQ(labels[4][0].text, "B");
  EXPECT_EQ(labels[7][1].look.size, 700);
  EXPECT_EQ(labels[8], (TextTry{{"B", {2000, false, false, plan::draw::TextStyle::RoomName}}}));
  EXPECT_EQ(labels[11][0].look.size, 1400);

  const auto from = from_tries("A", "B", "S", setup, 1, 1, "from the 5'0 cut");
  ASSERT_EQ(from.size(), 8u);
  EXPECT_EQ(sizes(from, 2), (std::vector<std::int64_t>{850, 760, 680, 590, 850, 760, 680, 590}));
  EXPECT_EQ(from[2][2].look.style, plan::draw::TextStyle::Small);
  EXPECT_EQ(from[5][0].text, "B");

  const auto figure = figure_tries("A", "B", "S", setup, 1, 1, {2100, 1600}, "5'0");
  ASSERT_EQ(figure.size(), 32u);
  EXPECT_EQ(sizes(figure, 0)[8], 1890);
  EXPECT_EQ(figure[12][1].text, "B");
  EXPECT_EQ(figure[12][1].look.size, 2000);
}

TEST(PieceMarks, WallLinesWalkEveryRingOutlineFirst) {
  auto plan = one_room(rect(0, 0, 10, 10));
  plan.groups[0].rooms[0].holes = {{{2, 2}, {4, 2}, {3, 4}}};
  plan.groups[0].rooms[0].closets = {{{7, 7}}};
  const std::vector<Segment> want{
      {{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, {{10, 10}, {0, 10}}, {{0, 10}, {0, 0}},
      {{2, 2}, {4, 2}},  {{4, 2}, {3, 4}},    {{3, 4}, {2, 2}},    {{7, 7}, {7, 7}},
  };
  EXPECT_EQ(wall_lines(plan), want);
}

TEST(PieceMarks, FitsAndOverlapsCompareExactAreas) {
  // An L: the box over its notch is neither inside nor clear of it.
  const geom::Shape l = geom::Shape::simple({{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}});
  struct Case {
    plan::draw::Bx box;
    bool fits, overlaps;
  };
  const Case cases[] = {
      {{0, 0, 10, 4}, true, true},  {{0, 0, 5, 5}, false, true},  {{5, 5, 9, 9}, false, false},
      {{4, 4, 9, 9}, false, false}, {{2, 2, 2, 3}, false, false}, {{1, 1, 3, 9}, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fits(l, c.box), c.fits) << c.box.min_x << "," << c.box.min_y;
    EXPECT_EQ(overlaps(l, c.box), c.overlaps) << c.box.min_x << "," << c.box.min_y;
  }
}

// A rectangle is told from its bounds alone; every other shape by the booleans. Every box on a
// small grid gets the booleans' own answer on each shape: the rectangle either way round, one
// with a hole, one with a fifth point on an edge, a bow tie through the four corners.
TEST(PieceMarks, FitsAndOverlapsAgreeWithTheBooleansOnEveryShape) {
  const geom::Ring square{{0, 0}, {6, 0}, {6, 4}, {0, 4}};
  const geom::Shape shapes[] = {
      geom::Shape{square, {}},
      geom::Shape{{{0, 0}, {0, 4}, {6, 4}, {6, 0}}, {}},
      geom::Shape{square, {{{2, 1}, {2, 3}, {4, 3}, {4, 1}}}},
      geom::Shape{{{0, 0}, {3, 0}, {6, 0}, {6, 4}, {0, 4}}, {}},
      geom::Shape{{{0, 0}, {6, 4}, {6, 0}, {0, 4}}, {}},
  };
  for (std::size_t k = 0; k < std::size(shapes); ++k) {
    const geom::Shape& shape = shapes[k];
    for (std::int64_t x0 = -1; x0 <= 7; ++x0)
      for (std::int64_t y0 = -1; y0 <= 5; ++y0)
        for (std::int64_t x1 = x0; x1 <= 7; ++x1)
          for (std::int64_t y1 = y0; y1 <= 5; ++y1) {
            const plan::draw::Bx box{x0, y0, x1, y1};
            const geom::Shape rect = geom::Shape::simple({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
            const auto common = geom::intersection({shape}, {rect});
            ASSERT_TRUE(common);
            __int128 area = 0;
            for (const geom::Shape& c : *common) area += c.twice_area();
            const bool empty = x0 == x1 || y0 == y1;
            EXPECT_EQ(fits(shape, box), !empty && area == rect.twice_area())
                << k << ": " << x0 << "," << y0 << " " << x1 << "," << y1;
            EXPECT_EQ(overlaps(shape, box), !empty && area > 0)
                << k << ": " << x0 << "," << y0 << " " << x1 << "," << y1;
          }
  }
}

TEST(PieceMarks, CrossesCountsARunThroughTheInsideNotATouch) {
  // A 12-unit square with a 4-unit hole in its middle, and an L whose notch corner is (4, 4).
  const geom::Shape holed{{{0, 0}, {12, 0}, {12, 12}, {0, 12}}, {{{4, 4}, {4, 8}, {8, 8}, {8, 4}}}};
  const geom::Shape l = geom::Shape::simple({{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}});
  // A square whose turns no 64-bit product holds.
  constexpr std::int64_t far = std::int64_t{1} << 62, most = INT64_MAX;
  const geom::Shape huge =
      geom::Shape::simple({{-far, -far}, {far, -far}, {far, far}, {-far, far}});
  struct Case {
    const char* what;
    const geom::Shape& shape;
    Segment segment;
    bool crosses;
  };
  const Case cases[] = {
      {"misses it", holed, {{20, 0}, {20, 12}}, false},
      {"touches a corner from outside", holed, {{-2, 2}, {2, -2}}, false},
      {"runs along a side and past both ends", holed, {{-2, 0}, {14, 0}}, false},
      {"cuts across a corner", holed, {{-1, 3}, {3, -1}}, true},
      {"corner to corner, through nothing but corners", holed, {{0, 0}, {4, 4}}, true},
      {"corner to corner over the hole", holed, {{0, 0}, {12, 12}}, true},
      {"inside the hole", holed, {{5, 5}, {7, 7}}, false},
      {"out of the hole across its side", holed, {{6, 6}, {6, 10}}, true},
      {"along the hole's side", holed, {{4, 4}, {4, 8}}, false},
      {"ends on a side from outside", holed, {{-3, 6}, {0, 6}}, false},
      {"a point inside", holed, {{2, 2}, {2, 2}}, true},
      {"a point on a side", holed, {{0, 5}, {0, 5}}, false},
      {"from the notch's corner into the notch", l, {{4, 4}, {6, 6}}, false},
      {"from the notch's corner to the far corner", l, {{4, 4}, {0, 0}}, true},
      {"past the notch's corner, along a side's line", l, {{4, 7}, {4, 12}}, false},
      {"a point in the notch, within the bounds", l, {{7, 7}, {7, 7}}, false},
      {"a point beyond the bounds, on a side's line", holed, {{14, 12}, {14, 12}}, false},
      {"from beyond the bounds to a point inside", l, {{-5, 20}, {2, 2}}, true},
      {"across a huge square", huge, {{-most, 1}, {most, -1}}, true},
      {"past a huge square's corner", huge, {{far + 1, -most}, {most, far - 1}}, false},
      {"along a huge square's side", huge, {{-most, far}, {most, far}}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(crosses(c.shape, c.segment), c.crosses) << c.what;
    EXPECT_EQ(crosses(c.shape, {c.segment.second, c.segment.first}), c.crosses) << c.what;
  }
}

TEST(PieceMarks, ALeaderAcrossAnotherPieceGivesWayToALaterClearSpot) {
  // 1.1 is too small for its label: the first clear spot is straight up, three rings out. A
  // sliver of 1.2 lies between, so that leader would cross it; up-right's passes beside it.
  // Walled in by four pieces, every leader crosses one: the first clear spot whose leader runs
  // through no label stands (straight up would cross 1.2's, set inside it).
  const auto small = piece("1.1", rect(995, 995, 1005, 1005));
  struct Case {
    const char* what;
    std::vector<layout::Piece> pieces;
    View centre;
    Segment leader;
  };
  const Case cases[] = {
      {"a sliver under the way up",
       {small, piece("1.2", rect(998, 991, 1002, 994))},
       {1018, 982},
       {{1000, 1000}, {1010, 987}}},
      {"walled in on every side",
       {small, piece("1.2", rect(980, 980, 1020, 995)), piece("1.3", rect(1005, 995, 1020, 1005)),
        piece("1.4", rect(980, 1005, 1020, 1020)), piece("1.5", rect(980, 995, 995, 1005))},
       {1036, 1000},
       {{1000, 1000}, {1028, 1000}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto plan = one_room(rect(0, 0, 2000, 2000));
    const auto layout = layout_of({drawn("Den", c.pieces)});
    const auto marks = marks_of(plan, layout, paper_look(), paper_figure);
    const auto block = std::ranges::find(marks.blocks, std::string("1.1"), &PieceBlock::piece);
    ASSERT_NE(block, marks.blocks.end());
    EXPECT_TRUE(block->outside);
    EXPECT_EQ((View{(block->box.min_x + block->box.max_x) / 2,
                    (block->box.min_y + block->box.max_y) / 2}),
              c.centre);
    EXPECT_NE(std::ranges::find(marks.leaders, c.leader), marks.leaders.end());
  }
}

TEST(PieceMarks, ASpotWhoseLeaderTanglesWithAnotherGivesWayToALaterOne) {
  // Small pieces set beside themselves one after another: the last one's first clear spot has a
  // leader that crosses an earlier leader, runs within 3 of an earlier label, or a block over an
  // earlier leader. Each reads as the other piece's: a later spot clear of them wins, though
  // farther out.
  struct Case {
    const char* what;
    std::vector<std::vector<View>> pieces;
    View centre;  // the last piece's block
    Segment leader;
  };
  const Case cases[] = {
      {"a leader across another leader",
       {rect(971, 996, 975, 1007), rect(976, 983, 980, 989)},
       {966, 974},
       {{978, 986}, {974, 979}}},
      {"a leader by another piece's label",
       {rect(1003, 1000, 1010, 1011), rect(992, 976, 1000, 985), rect(1002, 976, 1007, 980)},
       {1046, 978},
       {{1004, 978}, {1038, 978}}},
      {"a block over another leader",
       {rect(979, 995, 986, 1004), rect(994, 999, 1001, 1009), rect(989, 982, 997, 986),
        rect(1009, 1012, 1018, 1019)},
       {1025, 1003},
       {{1013, 1015}, {1017, 1008}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<layout::Piece> pieces;
    for (std::size_t i = 0; i < c.pieces.size(); ++i)
      pieces.push_back(piece(fmt::format("1.{}", i + 1), c.pieces[i]));
    const auto layout = layout_of({drawn("Den", pieces)});
    const auto marks =
        marks_of(one_room(rect(0, 0, 2000, 2000)), layout, paper_look(), paper_figure);
    ASSERT_EQ(marks.blocks.size(), c.pieces.size());
    ASSERT_EQ(marks.leaders.size(), c.pieces.size());
    const PieceBlock& last = marks.blocks.back();
    EXPECT_TRUE(last.outside);
    EXPECT_EQ((View{(last.box.min_x + last.box.max_x) / 2, (last.box.min_y + last.box.max_y) / 2}),
              c.centre);
    EXPECT_EQ(marks.leaders.back(), c.leader);
  }
}

TEST(PieceMarks, OnPaperAPieceWithNoClearSpotWithinTheAreaIsSizedInstead) {
  // 1.2's one spot whose leader crosses no other leader is up to its left (see above). Kept to
  // the area right of x = 975, every spot left to it tangles with 1.1's: on paper it is sized in
  // the note instead of drawn on a crossing leader, and every block stays within the area.
  using plan::draw::Bx;
  const auto layout = layout_of({drawn(
      "Den", {piece("1.1", rect(971, 996, 975, 1007)), piece("1.2", rect(976, 983, 980, 989))})});
  const Bx area{975, 960, 1060, 1060};
  const auto marks = piece_marks_around(one_room(rect(0, 0, 2000, 2000)), layout, paper_look(),
                                        paper_figure, {}, {}, area);
  ASSERT_EQ(marks.blocks.size(), 1u);
  EXPECT_EQ(marks.blocks[0].piece, "1.1");
  const Bx& b = marks.blocks[0].box;
  EXPECT_TRUE(b.min_x >= area.min_x && b.max_x <= area.max_x && b.min_y >= area.min_y &&
              b.max_y <= area.max_y);
  EXPECT_EQ(marks.unplaced, Texts{"1.2 2'0 x 3'0"});
}

TEST(PieceMarks, ABlockBesideItsPieceStandsByItsOwnRoomOrOnOpenPaperBeforeByAnotherRoom) {
  // A flight's piece 1.1, 12 wide: its 16 x 10 label has no room inside. A kitchen lies above
  // the flight, a bath further right. Words of the plan close the paper around the flight but
  // for the spots each case leaves: a block keeps 3 off every word and wall, so one on a room's
  // edge stands 3 to 9 off its floor (the nearest a block may come, and one step more).
  using plan::draw::Bx;
  const Bx left{700, 700, 980, 1300};       // everything left of the flight
  const Bx under{700, 1103, 1300, 1300};    // everything under it
  const Bx between{1001, 900, 1147, 1100};  // between the flight and the bath
  struct Case {
    const char* what;
    bool hard_kitchen;  // the kitchen has a floor of another product
    std::vector<Bx> words;
    std::optional<View> centre;
  };
  const Case cases[] = {
      // Ring 15 up-right stands 5 under the kitchen's floor; ring 19 down, 9 under the flight's.
      {"on another room's edge gives way to a later spot on its own room's edge",
       false,
       {left, {1003, 900, 1020, 919}, {1006, 919, 1300, 1150}},
       View{994, 1114}},
      // Ring 12 up-right stands 23 under the kitchen: on open paper, nearer the kitchen than the
      // flight, it reads as neither room's and keeps its place before ring 19 down.
      {"open paper near another room stands before a later spot by its own room",
       false,
       {left, {1003, 900, 1300, 915}, {1003, 915, 1030, 940}, {1006, 940, 1300, 1150}},
       View{1066, 928}},
      // Ring 19 up is inside the kitchen, 9 over the flight's floor.
      {"in another room gives way to a later spot on its own room's edge",
       false,
       {left, {1006, 900, 1300, 1150}},
       View{994, 1114}},
      // Ring 19 up and up-right are over the kitchen's other floor, ring 28 right in the bath:
      // each leader runs over another room's floor, so on paper the piece is sized instead.
      {"over another product's floor or in another room: none",
       true,
       {left, under, between},
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto plan = one_room(rect(988, 900, 1000, 1100));
    plan.groups[0].rooms[0].id = "S";
    for (const auto& [id, ring] :
         {std::pair{"K", rect(960, 700, 1200, 900)}, std::pair{"J", rect(1150, 900, 1300, 1100)}}) {
      plan::RoomShape& room = plan.groups[0].rooms.emplace_back();
      room.id = id;
      room.name = id;
      room.outline = ring;
    }
    plan.no_carpet = {"J"};
    if (c.hard_kitchen) plan.other_products = {{"K", 1}};
    const auto layout = layout_of({drawn("Stairs", {piece("1.1", rect(988, 900, 1000, 1100))})});
    const auto marks = piece_marks_around(plan, layout, paper_look(), paper_figure, {}, c.words);
    if (!c.centre) {
      EXPECT_TRUE(marks.blocks.empty());
      EXPECT_EQ(marks.unplaced.size(), 1u);
      continue;
    }
    ASSERT_EQ(marks.blocks.size(), 1u);
    EXPECT_TRUE(marks.blocks[0].outside);
    EXPECT_EQ((View{(marks.blocks[0].box.min_x + marks.blocks[0].box.max_x) / 2,
                    (marks.blocks[0].box.min_y + marks.blocks[0].box.max_y) / 2}),
              *c.centre);
  }
}

TEST(PieceMarks, OnPaperALeaderNeverRunsOverAnotherRoomsFloor) {
  // The flight and its piece 1.1 as above, the paper left and under it and right of it closed by
  // words: its block can only stand above the flight, in the kitchen. That leader would read as
  // naming the kitchen: the piece is sized in the note instead. Without the kitchen the block
  // stands there on open paper.
  using plan::draw::Bx;
  const Bx left{700, 700, 980, 1300};
  const Bx under{700, 1103, 1300, 1300};
  const Bx right{1006, 900, 1300, 1150};
  const std::vector<Bx> words{left, under, right};
  for (const bool kitchen : {true, false}) {
    SCOPED_TRACE(kitchen);
    auto plan = one_room(rect(988, 900, 1000, 1100));
    plan.groups[0].rooms[0].id = "S";
    if (kitchen) {
      plan::RoomShape& room = plan.groups[0].rooms.emplace_back();
      room.id = room.name = "K";
      room.outline = rect(960, 700, 1200, 900);
    }
    const auto layout = layout_of({drawn("Stairs", {piece("1.1", rect(988, 900, 1000, 1100))})});
    const auto marks = piece_marks_around(plan, layout, paper_look(), paper_figure, {}, words);
    if (!kitchen) {
      ASSERT_EQ(marks.blocks.size(), 1u);
      EXPECT_LT(marks.blocks[0].box.max_y, 900);
      continue;
    }
    EXPECT_TRUE(marks.blocks.empty());
    EXPECT_TRUE(marks.leaders.empty());
    ASSERT_EQ(marks.unplaced.size(), 1u);
    EXPECT_TRUE(marks.unplaced[0].starts_with("1.1 ")) << marks.unplaced[0];
    // The screen has no note to size it in: there the leader still goes.
    const auto screen = piece_marks_around(plan, layout, paper_look(), std::nullopt, {}, words);
    EXPECT_EQ(screen.leaders.size(), 1u);
  }
}

TEST(PieceMarks, PrintingLeavesPlanAndLayoutAsTheyWere) {
  const auto plan = one_room(rect(0, 0, 2000, 2000));
  auto layout = layout_of({drawn("Den", {piece("1.1", centred(400, 400))})});
  layout.rooms[0].seams = {{{1000, 0}, {1000, 2000}}};
  layout.groups.push_back(cut_of(960, false));
  const auto plan_before = plan;
  const auto layout_before = layout;
  const auto first = marks_of(plan, layout, paper_look(), paper_figure);
  EXPECT_EQ(plan, plan_before);
  EXPECT_EQ(layout, layout_before);
  EXPECT_EQ(marks_of(plan, layout, paper_look(), paper_figure), first);
}

}  // namespace
}  // namespace report::seams
