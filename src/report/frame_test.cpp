// Page frames and footers: the footer's height for each part it may hold, column entries per
// row, legend lines and the scale's own line, the scale bar's lengths, a legend cut to what the
// page drew, and the bottom line's words.
#include "report/frame.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "report/ctx_test_util.hpp"
#include "solve/testing.hpp"

namespace report::draw {
namespace {

using testing::KitPage;
using K = Swatch::Kind;

using FrameKit = KitPage;

float width_of(const Ctx& ctx, std::string text, bool tabular) {
  return ctx.measure(Ctx::run_of(ctx.look->paper_small, std::move(text), Rgb{}, tabular)).width;
}

TEST_F(FrameKit, AnEmptyFooterLeavesTheRuleAndTheBottomLine) {
  EXPECT_EQ(ctx.footer_top({}, std::nullopt, 1056.0f, 744.0f, 0.0f, false), 994.0f);
  const PageFrame f = ctx.page_frame_with(false, {}, {}, {}, std::nullopt, false);
  EXPECT_EQ(f.footer_top, 994.0f);
  EXPECT_EQ(f.content_height, 994.0f - 146.0f);
  EXPECT_EQ(f.per_row, 1u);
  EXPECT_EQ(f.column_width, 16.0f);
  const PageFrame side = ctx.page_frame_with(true, {}, {}, {}, std::nullopt, false);
  EXPECT_EQ(side.page_width, 1056.0f);
  EXPECT_EQ(side.footer_top, 816.0f - 62.0f);

  // A room plan page without a legend keeps a scale line of its own: 18 px higher.
  const Frame room = ctx.frame(false, false, {}, std::nullopt, {});
  EXPECT_EQ(room.footer_top, 976.0f);
  EXPECT_EQ(room.drawing_width, 744.0f);
  EXPECT_EQ(room.drawing_height, 976.0f - 146.0f);
  EXPECT_EQ(room.table_y, 976.0f);
}

TEST_F(FrameKit, ColumnsNotesAndLegendEachTakeTheirHeight) {
  const float small = ctx.small_line();
  EXPECT_GE(small, 16.0f);
  const std::vector<std::string> columns(10, "Trim 2\"");
  const float w = 16.0f + ctx.measure(Ctx::run_of(Style{fonts::Face::semibold, 13.0f, 0.0f},
                                                  "Trim 2\"", Rgb{}, false))
                              .width;
  const PageFrame f = ctx.page_frame_with(false, {"One note."}, columns, {}, std::nullopt, false);
  EXPECT_EQ(f.column_width, w);
  const auto per_row = std::min<std::size_t>(10, static_cast<std::size_t>(std::floor(760.0f / w)));
  EXPECT_EQ(f.per_row, per_row);
  const float rows = static_cast<float>((10 + per_row - 1) / per_row);
  EXPECT_EQ(f.notes, (std::vector<std::string>{"One note."}));
  EXPECT_EQ(f.footer_top, 1056.0f - 36.0f - 18.0f - (rows * small + 5.0f + small) - 6.0f - 8.0f);

  // One legend line: 18 + 4 and 4 above it.
  const std::vector<Entry> legend{{Swatch::of(K::Wall), "Wall"}};
  EXPECT_EQ(ctx.footer_top(legend, std::nullopt, 1056.0f, 744.0f, 0.0f, true),
            1056.0f - 36.0f - 18.0f - 26.0f - 6.0f - 8.0f);
}

TEST_F(FrameKit, LegendLinesBreakAndATailThatDoesntFitTakesALineOfItsOwn) {
  const std::string words(20, 'W');
  const float item = width_of(ctx, words, false) + 31.0f;
  const std::vector<Entry> legend(3, Entry{Swatch::of(K::Wall), words});
  // Two items fit a line exactly as wide as both with their gap, the third starts line 1.
  const float width = 20.0f + item + 18.0f + item;
  const Spots spots = ctx.legend_spots(legend, false, 0.0f, width);
  EXPECT_EQ(spots.spots, (std::vector<Spot>{{0, 0.0f}, {0, item + 18.0f}, {1, 0.0f}}));
  EXPECT_EQ(spots.last, 1u);
  const float x = item + 18.0f;  // after the last entry
  EXPECT_EQ(ctx.legend_spots(legend, true, width - 20.0f - x, width).last, 1u);
  EXPECT_EQ(ctx.legend_spots(legend, true, width - 20.0f - x + 1.0f, width).last, 2u);
  EXPECT_EQ(ctx.legend_spots({}, true, 500.0f, width), Spots{});
}

TEST_F(FrameKit, ScaleBarsTakeTheLongestRoundLengthUpTo192Px) {
  struct Case {
    Fit fit;
    const char* feet;
    float bar;
    std::size_t segments;
  };
  const Case cases[] = {
      {Fit{Fit::Fraction{1, 4}}, "8'", 192.0f, 4}, {Fit{Fit::OneInch{192}}, "20'", 120.0f, 4},
      {Fit{Fit::OneInch{2400}}, "40'", 19.2f, 4},  {Fit{Fit::OneInch{24}}, "4'", 192.0f, 4},
      {Fit{Fit::Fraction{1, 2}}, "4'", 192.0f, 4}, {Fit{Fit::OneInch{72}}, "10'", 160.0f, 5},
  };
  for (const Case& c : cases) {
    const float words = width_of(ctx, c.fit.text(), true);
    EXPECT_FLOAT_EQ(ctx.tail_w(c.fit), words + 16.0f + width_of(ctx, "0", false) + 4.0f + c.bar +
                                           4.0f + width_of(ctx, c.feet, false))
        << c.fit.text();
    TRACK.clear();
    ctx.fonts->texts.clear();
    ctx.scale_at(*surface, c.fit, 100.0f, 500.0f);
    EXPECT_EQ(ctx.fonts->texts, (std::vector<std::string>{c.fit.text(), "0", c.feet}));
    // Each segment is a filled and outlined card: black, white, black, ...
    std::vector<Rgb> fills;
    for (const Op& op : TRACK.ops) {
      if (const auto* f = op.as<Op::Fill>()) fills.push_back(f->colour);
    }
    ASSERT_EQ(fills.size(), c.segments) << c.fit.text();
    EXPECT_EQ(fills[0], look.ink);
    EXPECT_EQ(fills[1], look.paper);
  }
  const Fit none{Fit::NotToScale{10, 65536}};
  EXPECT_EQ(ctx.tail_w(none), width_of(ctx, "Not to scale", true));
  ctx.fonts->texts.clear();
  ctx.scale_at(*surface, none, 100.0f, 500.0f);
  EXPECT_EQ(ctx.fonts->texts, (std::vector<std::string>{"Not to scale"}));
}

TEST_F(FrameKit, TheFooterShowsOnlyWhatThePageDrewAndEndsWithTheBottomLine) {
  mark(Swatch::of(K::Seam));
  mark(Swatch::of(K::Furniture));
  const std::vector<Entry> legend{{Swatch::of(K::Wall), "Wall"},
                                  {Swatch::of(K::Furniture), "Furniture"},
                                  {Swatch::of(K::Seam), "Seam"},
                                  {Swatch::of(K::Furniture), "Chairs"}};
  ctx.foot(*surface, 816.0f, 1056.0f, {"A note."}, legend, std::string("Scale words"), 900.0f,
           908.0f, std::nullopt, "Page 1 of 2");
  EXPECT_EQ(TRACK.legend, (std::vector<Swatch>{Swatch::of(K::Furniture), Swatch::of(K::Seam)}));
  EXPECT_EQ(ctx.fonts->texts,
            (std::vector<std::string>{"A note.", "Furniture", "Seam", "Scale words", "Vandrel Pro",
                                      "Page 1 of 2", "\xC2\xA9 2026 Vandrel, LLC"}));
  // Beside a seam the furniture sample is its dashed outline alone: no grey fill anywhere.
  for (const Op& op : TRACK.ops) {
    if (const auto* f = op.as<Op::Fill>()) {
      EXPECT_NE(f->colour, (Rgb{0xD4, 0xD4, 0xD4}));
    }
  }
}

TEST_F(FrameKit, WithoutALegendOnlyAScaleIsPrintedAtTheLeft) {
  const std::vector<Entry> legend{{Swatch::of(K::Wall), "Wall"}};
  ctx.foot(*surface, 816.0f, 1056.0f, {}, legend, std::string("Scale words"), 900.0f, 908.0f,
           std::nullopt, "Page 1 of 1");
  EXPECT_TRUE(TRACK.legend.empty());
  EXPECT_EQ(std::count(ctx.fonts->texts.begin(), ctx.fonts->texts.end(), "Scale words"), 0);

  ctx.fonts->texts.clear();
  ctx.fonts->boxes.clear();
  const Fit fit{Fit::OneInch{192}};
  ctx.foot(*surface, 816.0f, 1056.0f, {}, legend, std::nullopt, 900.0f, 908.0f, fit, "P");
  ASSERT_GE(ctx.fonts->texts.size(), 3u);
  EXPECT_EQ(ctx.fonts->texts[0], fit.text());
  // Its words start at the left margin, centred 63 px above the page's bottom edge.
  const auto& box = ctx.fonts->boxes[0];
  EXPECT_EQ(box.left, 36);
  EXPECT_NEAR(static_cast<float>(box.top + box.bottom) / 2.0f, 1056.0f - 63.0f, 1.0f);
}

TEST_F(FrameKit, AProductPastTheFloorsGetsThePlainCarpetSample) {
  ctx.legend_sample(*surface, Swatch::product_at(7), 50.0f, 50.0f, {});
  ASSERT_FALSE(TRACK.ops.empty());
  const auto* fill = TRACK.ops.front().as<Op::Fill>();
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill->colour, (Rgb{0xF1, 0xF1, 0xF1}));
}

TEST_F(FrameKit, ARoomTableGoesBesideOrUnderTheDrawing) {
  RoomTable table;
  table.table_rows = {{"Living", "100.00 SF", "40'0", "37'0"}};
  table.total_row = {"Total", "100.00 SF", "40'0", "37'0"};
  const Frame under = ctx.frame(false, false, {}, table, {});
  const Frame beside = ctx.frame(true, true, {}, table, {});
  const float tw = under.column_widths[0] + under.column_widths[1] + under.column_widths[2] +
                   under.column_widths[3] + 48.0f;
  EXPECT_EQ(under.table_width, tw);
  EXPECT_EQ(under.table_height, 3.0f * 18.0f + 4.0f);
  EXPECT_EQ(under.table_y, under.footer_top - 12.0f - under.table_height);
  EXPECT_EQ(under.drawing_height, under.table_y - 146.0f);
  EXPECT_GE(under.column_widths[2],
            ctx.measure(Ctx::run_of(look.paper_label, "Perimeter", Rgb{}, false)).width);
  EXPECT_EQ(beside.table_x, 1056.0f - 36.0f - tw);
  EXPECT_EQ(beside.table_y, 134.0f);
  EXPECT_EQ(beside.drawing_width, beside.table_x - 48.0f);
}

// A landscape page with the table beside the drawing holds 30 rows and the total; an upright
// page of its own holds 44 rows and the total, or 45 rows that go on.
TEST_F(FrameKit, ARoomTableTooLongForItsPageGoesOnInPartsThatEachFit) {
  struct Case {
    std::size_t rows;
    std::size_t here;                                        // rows beside the drawing
    std::vector<std::pair<std::size_t, std::size_t>> parts;  // each further page's rows
  };
  const Case cases[] = {
      {30, 30, {}},
      {31, 30, {{30, 1}}},  // the last row goes on with the total rather than leave it alone
      {40, 31, {{31, 9}}},
      {100, 31, {{31, 45}, {76, 24}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    RoomTable table;
    table.table_rows.assign(c.rows, {"Den", "100.00 SF", "40'0", "37'0"});
    table.total_row = {"Total", "100.00 SF", "40'0", "37'0"};
    const Frame f = ctx.frame(true, true, {}, table, {});
    EXPECT_EQ(c.rows - f.rows_later, c.here);
    EXPECT_LE(f.table_y + f.table_height, f.footer_top - 12.0f);
    std::vector<std::pair<std::size_t, std::size_t>> parts;
    for (const Frame& more : ctx.table_pages(table, f)) {
      parts.emplace_back(more.rows_from, c.rows - more.rows_from - more.rows_later);
      EXPECT_LT(more.page_width, more.page_height);
      EXPECT_LE(more.table_y + more.table_height, more.footer_top - 12.0f);
    }
    EXPECT_EQ(parts, c.parts);
  }
}

// A page that keeps only its first note lines is the page those lines alone would make; the
// lines it leaves out go on over pages of their own as large as it, each as full as its content
// box allows above a footer of the bottom line alone, every line once and in order.
TEST_F(FrameKit, NoteLinesLeftOffAPageGoOnOverPagesOfTheirOwnThatEachFit) {
  const std::vector<Entry> legend = legend_of({Swatch::of(K::Seam), Swatch::of(K::CarpetWay)});
  struct Case {
    bool landscape;
    std::size_t lines, kept;
  };
  const Case cases[] = {{false, 100, 3}, {true, 100, 0}, {false, 12, 12}, {true, 45, 44}};
  for (const Case& c : cases) {
    SCOPED_TRACE(
        fmt::format("{} lines, {} kept{}", c.lines, c.kept, c.landscape ? ", sideways" : ""));
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < c.lines; ++i) lines.push_back(fmt::format("Line {}.", i));
    const PageFrame full = ctx.page_frame_with(c.landscape, lines, {}, legend, std::nullopt, true);
    ASSERT_EQ(full.notes, lines);
    const PageFrame kept = ctx.notes_kept(full, c.kept);
    const std::vector<std::string> first(lines.begin(),
                                         lines.begin() + static_cast<std::ptrdiff_t>(c.kept));
    EXPECT_EQ(kept, ctx.page_frame_with(c.landscape, first, {}, legend, std::nullopt, true));
    std::vector<std::string> over;
    const std::vector<PageFrame> pages = ctx.note_pages(full, c.kept);
    for (std::size_t p = 0; p < pages.size(); ++p) {
      const PageFrame& page = pages[p];
      EXPECT_EQ(page.page_width, full.page_width);
      EXPECT_EQ(page.page_height, full.page_height);
      EXPECT_TRUE(page.legend.empty());
      EXPECT_EQ(page.footer_top, page.page_height - 62.0f);  // the bottom line alone
      const float bottom =
          page.content_y + static_cast<float>(page.notes.size()) * ctx.small_line();
      EXPECT_LE(bottom, page.footer_top - 12.0f) << p;
      if (p + 1 < pages.size()) {
        EXPECT_GT(bottom + ctx.small_line(), page.footer_top - 12.0f) << p;  // as full as it goes
      }
      over.insert(over.end(), page.notes.begin(), page.notes.end());
    }
    EXPECT_EQ(over, std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(c.kept),
                                             lines.end()));
  }
}

TEST_F(FrameKit, AGeneralPageFooterSetsItsColumnsInRowsAboveTheNotes) {
  const std::vector<std::string> columns{"A", "B", "C"};
  PageFrame f = ctx.page_frame_with(false, {"Note."}, columns, {}, std::nullopt, false);
  f.per_row = 2;  // two a row, whatever the widths allow
  ctx.page_footer(*surface, f, std::nullopt, std::nullopt, "Page 2 of 3");
  ASSERT_GE(ctx.fonts->boxes.size(), 4u);
  EXPECT_EQ(ctx.fonts->texts[0], "A");
  EXPECT_EQ(ctx.fonts->texts[3], "Note.");
  const auto& boxes = ctx.fonts->boxes;
  EXPECT_EQ(boxes[1].left, static_cast<std::int64_t>(std::floor(36.0f + f.column_width)));
  EXPECT_EQ(boxes[2].left, 36);  // the second row
  EXPECT_GT(boxes[2].top, boxes[0].top);
  EXPECT_GT(boxes[3].top, boxes[2].top);
}

// A general page's whole footer: column entries, a note, every legend kind that the page marked
// (one given but never marked) with a scale at the end, and the bottom line.
TEST_F(FrameKit, AFooterPageMatchesItsGoldenRecord) {
  look.floors = {Floor{1, 0, Rgb{0xE6, 0xE6, 0xE6}, Rgb{0x80, 0x80, 0x80}}};
  std::vector<Swatch> kinds;
  for (int k = 0; k <= 16; ++k) kinds.push_back(Swatch::of(static_cast<K>(k)));
  kinds[1] = Swatch::product_at(0);
  std::vector<Entry> legend = legend_of(kinds);
  legend.emplace_back(Swatch::product_at(5), "Never drawn");
  for (Swatch s : kinds) mark(s);
  const PageFrame f = ctx.page_frame_with(false, {"Trims are taken off the usable width."},
                                          {"Trim A 2\"", "Trim B 1\""}, legend, std::nullopt, true);
  surface->push_transform(pdf::Transform::scale(0.75f, 0.75f));
  ctx.page_footer(*surface, f, Fit{Fit::Fraction{1, 4}}, std::nullopt, "Page 3 of 4");
  surface->pop_transform();
  doc.end_page();
  const Page page = ctx.done("Cut plan", f.page_width, f.page_height, kinds);

  solve::testing::expect_golden(fmt::format("{}/footer_page.txt", GRIMSELL_TESTDATA),
                                testing::page_text(page));
}

}  // namespace
}  // namespace report::draw
