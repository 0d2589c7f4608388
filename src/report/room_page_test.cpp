#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "job/job.hpp"
#include "plan/plan.hpp"
#include "report/ctx.hpp"
#include "report/ctx_test_util.hpp"
#include "report/pdf_fake.hpp"
#include "report/room_prep.hpp"

namespace report::draw {
namespace {

using plan::draw::Ink;
using plan::draw::Item;

TEST(RoomPage, RunningNumberNote) {
  struct Case {
    std::array<std::uint64_t, 3> dropped;
    std::string want;
  };
  const Case cases[] = {
      {{0, 0, 0}, ""},
      {{0, 1, 0}, "1 running number not shown."},
      {{1, 1, 1}, "3 running numbers not shown."},
  };
  for (const Case& c : cases) EXPECT_EQ(running_note(c.dropped), c.want) << c.want;
}

Item square(Ink ink, std::int64_t at) {
  return Item::Fill{{{at, 0}, {at + 160, 0}, {at + 160, 160}, {at, 160}}, ink};
}

TEST(RoomPage, LabelBoxesStopAtTheEndsOfThePlansRange) {
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
  const auto label = [](plan::View centre, std::int64_t hw, std::int64_t hh) {
    plan::draw::Label l;
    l.text = "Den";
    l.centre = centre;
    l.half = {hw, hh};
    return Item{Item::Text{l}};
  };
  // Rooms out near 2^62, whose labels reach past the 64-bit range.
  constexpr std::int64_t q = std::int64_t{1} << 62;
  plan::draw::Drawing drawing;
  drawing.items = {square(Ink{Ink::Role::Carpet}, 0), label({100, 200}, 20, 10),
                   label({most - 10, least + 10}, 100, 100), label({q, -q}, q + q / 2, q + q / 2)};
  const std::vector<Bx> boxes = label_boxes(drawing, 36.0f, 134.0f, 0.5f);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0], (Bx{36.0f + 40.0f - 1.5f, 134.0f + 95.0f - 1.5f, 23.0f, 13.0f}));
  // Edges past the range are held at its ends instead of wrapping round to the other end.
  const float top = 0x1p62f, bottom = -0x1p62f;  // the ends at half scale
  EXPECT_EQ(boxes[1], (Bx{top, bottom, 3.0f, 3.0f}));
  EXPECT_EQ(boxes[2], (Bx{-0x1p60f, bottom, top + 0x1p60f, 0x1p60f - bottom}));
}

struct RoomPageDraw : ::testing::Test {
  Look look = testing::paper_look();
  Ctx ctx{&look, &testing::test_fonts(), "2026-12-16", nullptr};
  pdf::Fake doc;
  job::Job job;
  plan::Plan whole;
  RoomPrep prep;

  void SetUp() override {
    // Two hatched products told apart by their colours.
    look.floors = {Floor{1, 1, {10, 10, 10}, {1, 1, 1}}, Floor{1, 2, {20, 20, 20}, {2, 2, 2}}};
    whole.area_total = "512 SF";
    Frame& f = prep.frame;
    f.drawing_width = 744;
    f.drawing_height = 500;
    f.table_y = 700;
    f.table_width = 560;
    f.column_widths = {200, 100, 100, 100};
    f.footer_top = 960;
    prep.offset_x = 36;
    prep.offset_y = 134;
    prep.scale = 0.5f;
  }
  void TearDown() override {
    TRACK.clear();
    ctx.fonts->texts.clear();
    ctx.fonts->boxes.clear();
  }
  Page draw() {
    auto page = ctx.room_page(doc, job, whole, prep, "Smith", "Dec 16, 2026", "Room plan, page 2",
                              "Page 2 of 5");
    EXPECT_TRUE(page) << (page ? "" : page.error());
    return page ? *page : Page{};
  }
};

// Each fill and pattern line of the two products as a token, a pattern's lines counted once.
std::string fills_and_patterns(const Page& page) {
  std::string out;
  std::string last;
  for (const Op& op : page.ops) {
    std::string token;
    if (const auto* f = op.as<Op::Fill>()) {
      if (f->colour == Rgb{10, 10, 10}) token = "F0";
      if (f->colour == Rgb{20, 20, 20}) token = "F1";
    } else if (const auto* l = op.as<Op::Line>()) {
      if (l->colour == Rgb{1, 1, 1}) token = "P0";
      if (l->colour == Rgb{2, 2, 2}) token = "P1";
    }
    if (token.empty() || (token[0] == 'P' && token == last)) continue;
    out += (out.empty() ? "" : " ") + token;
    last = token;
  }
  return out;
}

TEST_F(RoomPageDraw, PatternsFollowTheirWholeRunAndOnlyFillsBeforeTheLastBeforeText) {
  plan::draw::Label name;
  name.text = "Den";
  name.centre = {600, 80};
  name.half = {40, 20};
  prep.drawing.items = {Item::Grid{},
                        square(Ink::product_at(0), 0),
                        square(Ink::product_at(0), 200),
                        square(Ink::WindowLight, 400),
                        square(Ink::product_at(0), 600),
                        square(Ink::product_at(1), 800),
                        square(Ink::product_at(0), 1000),
                        square(Ink::product_at(1), 1200),
                        Item::Text{name}};
  // The window light rides along in product 0's run; product 1's fill flushes it; the last
  // fill before the text gets no pattern.
  EXPECT_EQ(fills_and_patterns(draw()), "F0 F0 F0 P0 F1 P1 F0 P0 F1");
}

TEST_F(RoomPageDraw, NoPatternLineCrossesAPostUnderAWallLength) {
  look.floors = {Floor{1, 0, {10, 10, 10}, {1, 1, 1}}};  // rows of dashes, 5 px apart
  // A room 5'0 square with a 1'0 post; the wall length's box covers only the post's top corner.
  plan::RoomShape room;
  room.outline = {{0, 0}, {960, 0}, {960, 960}, {0, 960}};
  room.holes = {{{480, 480}, {672, 480}, {672, 672}, {480, 672}}};
  prep.plan.groups.emplace_back().rooms.push_back(room);
  plan::draw::Label length;
  length.text = "5'0";
  length.subject = plan::draw::Subject::WallLength{};
  length.centre = {420, 500};
  length.half = {100, 30};
  prep.drawing.items = {Item::Grid{}, Item::Fill{room.outline, Ink::product_at(0)},
                        Item::Line{{0, 0}, {960, 0}, plan::draw::Stroke::Wall}, Item::Text{length}};
  const Page page = draw();

  // The post on the page: 36 + 480 / 2 to 36 + 672 / 2 across, 134 + 240 to 134 + 336 down.
  const float x0 = 276, x1 = 372, y0 = 374, y1 = 470;
  std::size_t beside = 0;
  for (const Op& op : page.ops) {
    const auto* l = op.as<Op::Line>();
    if (!l || l->colour != Rgb{1, 1, 1}) continue;
    ASSERT_EQ(l->points.size(), 2u);
    const float y = l->points[0].y;
    if (y <= y0 || y >= y1) continue;
    const auto [from, to] = std::minmax(l->points[0].x, l->points[1].x);
    EXPECT_TRUE(to <= x0 || from >= x1) << "a pattern dash over the post at y " << y;
    ++beside;
  }
  EXPECT_GT(beside, 0u) << "the rows through the post still run on either side of it";
}

TEST_F(RoomPageDraw, TitleNoteAndTableCells) {
  prep.drawing.dropped = {1, 0, 0};
  prep.rows = RoomTable{{{"Den", "  ", "", "40'0"}}, {"Total", "512", "", "80'0"}};
  const Page page = draw();
  const auto has = [&](std::string_view t) {
    return std::ranges::count(page.texts, std::string(t));
  };
  EXPECT_EQ(has("1 running number not shown."), 1);
  EXPECT_EQ(has("Total"), 2);  // the callout and the total row
  EXPECT_EQ(has("512 SF"), 1);
  // Two blank cells in the row print dashes; the empty total cell prints nothing.
  EXPECT_EQ(has("\u2013"), 2);
  EXPECT_EQ(has("Less doors"), 1);
  EXPECT_EQ(page.title, "Room plan");
}

// Wall lengths and room names left off at the drawing's size are told under the total, after any
// running numbers left off.
TEST_F(RoomPageDraw, TheTitleBlockSaysHowManyWallLengthsAndRoomNamesWereLeftOff) {
  struct Case {
    std::array<std::uint64_t, 3> dropped;
    std::uint64_t lengths;
    std::uint64_t names;
    std::vector<std::string> want;  // from the top line down
  };
  const Case cases[] = {
      {{0, 0, 0}, 1, 0, {"1 wall length is not shown: no room for it at this size."}},
      {{0, 0, 0}, 12, 0, {"12 wall lengths are not shown: no room for them at this size."}},
      {{0, 2, 0},
       3,
       0,
       {"2 running numbers not shown.",
        "3 wall lengths are not shown: no room for them at this size."}},
      {{0, 0, 0}, 0, 1, {"1 room name not shown."}},
      {{0, 0, 0}, 0, 184, {"184 room names not shown."}},
      {{1, 0, 0},
       1,
       2,
       {"1 running number not shown.", "2 room names not shown.",
        "1 wall length is not shown: no room for it at this size."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.want));
    prep.drawing.dropped = c.dropped;
    prep.drawing.lengths_crowded = c.lengths;
    prep.drawing.names_crowded = c.names;
    const Page page = draw();
    std::vector<std::string> said;
    for (const std::string& t : page.texts)
      if (t.find("not shown") != std::string::npos) said.push_back(t);
    std::ranges::reverse(said);  // drawn from the bottom line up
    EXPECT_EQ(said, c.want);
  }
}

TEST_F(RoomPageDraw, NoRowsNoTableNoNoteNoCompass) {
  const Page page = draw();
  EXPECT_EQ(std::ranges::count(page.texts, std::string("Less doors")), 0);
  EXPECT_EQ(std::ranges::count_if(
                page.texts,
                [](const std::string& t) { return t.find("not shown") != std::string::npos; }),
            0);
}

TEST_F(RoomPageDraw, PagesAreNamedAndNumberedAcrossTheSet) {
  std::vector<RoomPrep> two{prep, prep};
  auto pages = ctx.room_pages(doc, job, whole, two, 3, 7, "Smith", "Dec 16, 2026");
  ASSERT_TRUE(pages);
  ASSERT_EQ(pages->size(), 2u);
  const auto has = [](const Page& p, std::string_view t) {
    return std::ranges::count(p.texts, std::string(t));
  };
  EXPECT_EQ(has((*pages)[0], "Room plan 1 of 2, page 3"), 1);
  EXPECT_EQ(has((*pages)[1], "Room plan 2 of 2, page 4"), 1);
  EXPECT_EQ(has((*pages)[1], "Page 4 of 7"), 1);
}

}  // namespace
}  // namespace report::draw
