#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "report/ctx_test_util.hpp"
#include "report/cut.hpp"
#include "report/cut_plan.hpp"
#include "report/cut_testing.hpp"
#include "solve/testing.hpp"

namespace report::draw {
namespace {

using units::Length;
constexpr std::int64_t ft = 192;

using cut::testing::slot;

cut::CutList roll_of(std::int64_t width, const std::vector<std::int64_t>& lengths) {
  return cut::testing::roll_of(width, lengths, "8.00 SY");
}

struct CutPageTest : ::testing::Test {
  Look look = testing::paper_look();
  Ctx ctx{&look, &testing::test_fonts(), "2026-12-16", nullptr};
  pdf::Fake doc;
  CutHead head{std::nullopt, Heading{nullptr, "Smith", "2026-12-16"}};

  // A prep drawn at 1 inch = 2'0 (0.25 px a sixteenth) with the given windows on one page.
  CutPrep prep_of(std::vector<std::pair<std::int64_t, std::int64_t>> windows, std::size_t total) {
    CutPrep prep;
    prep.fit = Fit{Fit::OneInch{24}};
    prep.frame = ctx.page_frame_with(false, {}, {}, {}, std::string("6'0 roll"), false);
    prep.frame.content_y += 16;
    prep.frame.content_height -= 16;  // no slack
    prep.head = "6'0 roll \u00B7 Scale 1\" = 2'0\"";
    prep.scale = 0.25f;
    prep.label_column = 60;
    prep.slack = 0;
    prep.windows = total;
    prep.pages.emplace_back();
    for (std::size_t i = 0; i < windows.size(); ++i) {
      prep.pages[0].windows.push_back({i, {Length{windows[i].first}, Length{windows[i].second}}});
    }
    return prep;
  }
  void TearDown() override {
    TRACK.clear();
    ctx.fonts->texts.clear();
    ctx.fonts->boxes.clear();
  }
  static bool has(const Page& page, std::string_view t) {
    return std::ranges::find(page.texts, t) != page.texts.end();
  }
};

TEST_F(CutPageTest, StretchesTellWhereEachDropStartsContinuesAndEnds) {
  const cut::CutList list = roll_of(6 * ft, {6 * ft, 6 * ft, 6 * ft});
  const CutPrep prep = prep_of({{0, 9 * ft}, {9 * ft, 18 * ft}}, 2);
  auto page = ctx.cut_page(doc, head, list, prep, prep.pages[0], 3, 5);
  ASSERT_TRUE(page) << page.error();
  // Roll 288 px wide, columns 348 wide and 24 apart, centred: x 48 and 420; tops at 166.
  const std::vector<std::tuple<std::size_t, std::size_t, std::int64_t, std::int64_t, std::int64_t,
                               std::int64_t, std::int64_t, bool>>
      want{
          {1, 0, 0, 6 * ft, 344, 168, 453, true},         // 167.5 .. 452.5, both ticks
          {2, 0, 6 * ft, 9 * ft, 344, 456, 598, true},    // runs on: no lower tick
          {2, 1, 9 * ft, 12 * ft, 716, 166, 309, false},  // continues: no upper tick
          {3, 1, 12 * ft, 18 * ft, 716, 312, 597, true},  // ends at the window's end: ticked
      };
  ASSERT_EQ(page->stretches.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    const Stretch& s = page->stretches[i];
    const auto [drop, window, from, to, x, top, bottom, starts] = want[i];
    EXPECT_EQ(s.drop, drop) << i;
    EXPECT_EQ(s.window, window) << i;
    EXPECT_EQ(s.from, Length{from}) << i;
    EXPECT_EQ(s.to, Length{to}) << i;
    EXPECT_EQ(s.x, x) << i;
    EXPECT_EQ(s.top, top) << i;
    EXPECT_EQ(s.bottom, bottom) << i;
    EXPECT_EQ(s.starts, starts) << i;
    ASSERT_LT(s.text_index, page->texts.size());
    EXPECT_EQ(page->texts[s.text_index], starts ? "6'0" : "continues") << i;
  }
  EXPECT_TRUE(has(*page, "Part 1 of 2"));
  EXPECT_TRUE(has(*page, "Part 2 of 2"));
  EXPECT_TRUE(has(*page, "Cut plan, page 3"));
  EXPECT_TRUE(has(*page, "Page 3 of 5"));
  EXPECT_EQ(page->title, "Cut plan");
  // Laid and waste drawn; no trim edge, gap or fill cut on this roll.
  EXPECT_EQ(page->swatches,
            (std::vector<Swatch>{Swatch::of(Swatch::Kind::Laid), Swatch::of(Swatch::Kind::Waste)}));
}

TEST_F(CutPageTest, OneWindowHasNoCaptionAndTheTopShowsTheWasteWithoutItsWord) {
  cut::CutList list = roll_of(6 * ft, {6 * ft});
  list.usable = Length{6 * ft - 32};
  CutPrep prep = prep_of({{0, 6 * ft}}, 1);
  prep.name = "Berber";
  head.waste = "Waste 12.3%";
  auto page = ctx.cut_page(doc, head, list, prep, prep.pages[0], 1, 1);
  ASSERT_TRUE(page) << page.error();
  for (const std::string& t : page->texts) EXPECT_FALSE(t.starts_with("Part ")) << t;
  EXPECT_TRUE(has(*page, "Cut plan, page 1 \u00B7 Berber"));
  EXPECT_TRUE(has(*page, "Waste"));
  EXPECT_TRUE(has(*page, "12.3%"));
  EXPECT_TRUE(has(*page, "of 6'0 \u00B7 8.00 SY"));
  EXPECT_NE(std::ranges::find(page->swatches, Swatch::of(Swatch::Kind::TrimEdge)),
            page->swatches.end());
}

TEST_F(CutPageTest, FiguresArePushedApartThenPulledUpAboveTheContentBottom) {
  // Six 2-inch drops at the very end of a window that reaches the content bottom: their figures
  // can't sit on their drops, so they stack 2 px apart and the last ends at the limit.
  const CutPrep probe = prep_of({{0, 1}}, 1);
  const float limit = probe.frame.content_y + probe.frame.content_height;
  const std::int64_t window =
      static_cast<std::int64_t>((limit - (probe.frame.content_y + 16)) / 0.25f);
  std::vector<std::int64_t> lengths{window - 6 * 32};
  for (int i = 0; i < 6; ++i) lengths.push_back(32);
  const cut::CutList list = roll_of(6 * ft, lengths);
  const CutPrep prep = prep_of({{0, window}}, 1);
  auto page = ctx.cut_page(doc, head, list, prep, prep.pages[0], 1, 1);
  ASSERT_TRUE(page) << page.error();
  ASSERT_EQ(page->stretches.size(), 7u);
  const float h = ctx.measure(Ctx::run_of({fonts::Face::bold, 21, 0}, "0'2", {}, true)).height;
  for (std::size_t i = 2; i < 7; ++i) {
    const WholeBox above = page->text_boxes[page->stretches[i - 1].text_index];
    const WholeBox below = page->text_boxes[page->stretches[i].text_index];
    EXPECT_NEAR(static_cast<float>(below.y0 - above.y0), h + 2, 1.0f) << i;
  }
  EXPECT_LE(page->text_boxes[page->stretches[6].text_index].y1, std::ceil(limit));
  EXPECT_GE(page->text_boxes[page->stretches[6].text_index].y1, std::floor(limit) - 1);
}

TEST_F(CutPageTest, ACutTooSmallForAnyLabelGetsItsPieceLabelBesideItOrElseOnIt) {
  // One window of a 6'0 roll, centred: x 234 .. 522, from y 166. The 6 px square cut at
  // across 200, along 300 is at x 284 .. 290, y 241 .. 247, centre (287, 244).
  struct Case {
    const char* what;
    bool under_a_host;  // nested in a piece that covers the whole window: no free spot
  };
  for (const Case c : {Case{"free waste around it", false}, Case{"inside a host", true}}) {
    cut::CutList list = roll_of(6 * ft, {6 * ft});
    cut::Slot small = slot("1.2", 200, 300, 24, 24);
    small.nested = c.under_a_host;
    if (c.under_a_host) {
      list.groups[0].slots.push_back(small);
    } else {
      list.groups[0].slots = {small};
      list.groups[0].longest = list.groups[0].length;
    }
    const CutPrep prep = prep_of({{0, 6 * ft}}, 1);
    auto page = ctx.cut_page(doc, head, list, prep, prep.pages[0], 1, 1);
    ASSERT_TRUE(page) << page.error();
    const auto at = std::ranges::find(page->texts, "1.2");
    ASSERT_NE(at, page->texts.end()) << c.what;
    const WholeBox box = page->text_boxes[at - page->texts.begin()];
    const bool apart = box.x1 <= 284 || box.x0 >= 290 || box.y1 <= 241 || box.y0 >= 247;
    const float cx = static_cast<float>(box.x0 + box.x1) / 2,
                cy = static_cast<float>(box.y0 + box.y1) / 2;
    if (c.under_a_host) {
      EXPECT_NEAR(cx, 287, 1) << c.what;
      EXPECT_NEAR(cy, 244, 1) << c.what;
    } else {
      EXPECT_TRUE(apart) << c.what << " at " << box.x0 << ", " << box.y0;
      // A leader joins the cut's centre to the label.
      const bool leader = std::ranges::any_of(page->lines, [](const auto& l) {
        return l.size() == 2 && l[0] == WholeV{287, 244};
      });
      EXPECT_TRUE(leader) << c.what;
    }
  }
}

TEST_F(CutPageTest, ALabelStandsBesideAPostOfItsPieceAndOffItsWaste) {
  // One window of a 6'0 roll at x 234 .. 522 from y 166, one 6'0 cut filling it. A 1'0 post in
  // the piece's middle is at x 354 .. 402, y 286 .. 334; a piece notched 3'0 square at its top
  // left keeps waste at x 234 .. 378, y 166 .. 310, where its label would stand.
  struct Case {
    const char* what;
    geom::Shape outline;
    WholeBox waste;
  };
  const Case cases[] = {
      {"a post",
       geom::Shape::with_holes({{0, 0}, {1152, 0}, {1152, 1152}, {0, 1152}},
                               {{{480, 480}, {672, 480}, {672, 672}, {480, 672}}}),
       {354, 286, 402, 334}},
      {"a notch",
       geom::Shape::simple({{576, 0}, {1152, 0}, {1152, 1152}, {0, 1152}, {0, 576}, {576, 576}}),
       {234, 166, 378, 310}},
  };
  for (const Case& c : cases) {
    cut::CutList list = roll_of(6 * ft, {6 * ft});
    list.groups[0].slots[0].outline = c.outline;
    const CutPrep prep = prep_of({{0, 6 * ft}}, 1);
    // The label only just fits the whole cut: a smaller one would stand clear of a post anyway.
    list.groups[0].slots[0].room = "Family room";
    auto page = ctx.cut_page(doc, head, list, prep, prep.pages[0], 1, 1);
    ASSERT_TRUE(page) << page.error();
    std::size_t lines = 0;
    for (std::size_t i = 0; i < page->texts.size(); ++i) {
      const std::string& t = page->texts[i];
      if (t != "1.1" && t != "Family room" && t != "6'0 x 6'0") continue;
      ++lines;
      const WholeBox b = page->text_boxes[i];
      EXPECT_TRUE(b.x1 <= c.waste.x0 || b.x0 >= c.waste.x1 || b.y1 <= c.waste.y0 ||
                  b.y0 >= c.waste.y1)
          << c.what << ": " << t << " at " << b.x0 << ", " << b.y0 << " .. " << b.x1 << ", "
          << b.y1;
    }
    EXPECT_EQ(lines, 3u) << c.what;
  }
}

// A small sample roll: trim edge, two pieces side by side with a gap between, a drop whose
// longest piece stops short of its end, and a fill cut nested in a host.
cut::CutList sample_roll() {
  cut::CutList list = roll_of(12 * ft, {10 * ft, 8 * ft});
  list.usable = Length{12 * ft - 16};
  list.across_gap = Length{48};
  list.gap = true;
  cut::CutGroup& first = list.groups[0];
  first.slots = {slot("1.1", 0, 0, 7 * ft, 10 * ft), slot("2.1", 7 * ft + 48, 0, 4 * ft, 9 * ft)};
  first.slots[1].room = "Hall \u00B7 closet";
  first.gaps = {{Length{7 * ft}, Length{7 * ft + 48}}};
  cut::CutGroup& second = list.groups[1];
  second.longest = Length{7 * ft};
  second.slots = {slot("1.2", 0, 10 * ft, 12 * ft - 16, 7 * ft)};
  cut::Slot fill = slot("2.2", 2 * ft, 11 * ft, 20, 20);
  fill.nested = true;
  second.slots.push_back(fill);
  return list;
}

TEST_F(CutPageTest, ASampleRollsPageMatchesItsGoldenRecord) {
  const cut::CutList list = sample_roll();
  const CutPrep prep = ctx.cut_prep(list, std::string("Berber"));
  ASSERT_EQ(prep.pages.size(), 1u);
  head.waste = "Waste 6.5%";
  auto page = ctx.cut_page(doc, head, list, prep, prep.pages[0], 2, 4);
  ASSERT_TRUE(page) << page.error();
  std::string text = testing::page_text(*page);
  for (const Stretch& s : page->stretches) {
    text += fmt::format("stretch drop {} window {} {}..{} x {} {}..{} text {}{}\n", s.drop,
                        s.window, s.from.v, s.to.v, s.x, s.top, s.bottom, s.text_index,
                        s.starts ? " starts" : "");
  }
  solve::testing::expect_golden(fmt::format("{}/cut_page.txt", GRIMSELL_TESTDATA), text);
}

TEST_F(CutPageTest, APageThatCantStartReturnsTheKitsMessage) {
  const cut::CutList list = roll_of(6 * ft, {6 * ft});
  CutPrep prep = prep_of({{0, 6 * ft}}, 1);
  prep.frame.page_width = 0;
  auto page = ctx.cut_page(doc, head, list, prep, prep.pages[0], 1, 1);
  ASSERT_FALSE(page);
  EXPECT_EQ(page.error(), "page size won't do");
}

}  // namespace
}  // namespace report::draw
