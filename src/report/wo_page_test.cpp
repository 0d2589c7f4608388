// The work order page, on the page records and once through the PDF read back with poppler.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "report/ctx_test_util.hpp"
#include "report/summary.hpp"
#include "report/tool_testing.hpp"
#include "report/wo.hpp"

namespace report::draw {
namespace {

using summary::Summary;

// The context keeps the address of `look`, so `look` is declared before it, and a test may change
// a style there and see it in the next drawing.
struct WoPageTest : ::testing::Test {
  Look look = testing::paper_look();
  Ctx ctx{&look, &testing::test_fonts(), "2026-12-16", nullptr};
  pdf::Fake doc;

  // The records of drawn text and boxes are shared state outside the fixture's own page, so they
  // are emptied after each test. Two tests also call this between drawings.
  void TearDown() override {
    TRACK.clear();
    ctx.fonts->texts.clear();
    ctx.fonts->boxes.clear();
  }
  Page draw(const Summary& s, const WoPrep& prep, std::size_t index) {
    // Draws with a heading that has no job. A refused page is reported as a failure and comes back
    // empty, so the caller's checks can still run.
    auto page = wo_page(ctx, doc, Heading{nullptr, "Smith, 12 Elm St", "2026-12-16"}, s, prep,
                        index, "Page 1 of 3");
    EXPECT_TRUE(page) << page.error();
    return page ? *page : Page{};
  }
};

// Matches one recorded text in full, so it suits runs that are not tabular; tabular words have to
// be looked for in the joined text.
bool has(const Page& page, std::string_view text) {
  return std::find(page.texts.begin(), page.texts.end(), text) != page.texts.end();
}

// The texts of a tabular run are recorded a character each: the page's texts joined.
std::string all_text(const Page& page) {
  std::string out;
  for (const std::string& t : page.texts) out += t;
  return out;
}

// The figures agree with each other: 45 feet of a 12 foot roll are 540 square feet or 60 square
// yards, the rooms add up to 540, and the two cuts of 20 and 25 feet fill the roll from end to
// end.
Summary one_roll() {
  Summary s;
  s.carpet = true;
  s.who = "Ann Smith";
  s.place = "12 Elm St";
  s.product_name = "Harbor Twist";
  s.sy = "60.00 SY";
  s.roll_length = "45'0";
  s.length_sy = "45'0 · 60.00 SY";
  s.cuts = "2 cuts";
  s.stock_line = "12'0 roll. Plain: no pattern to match.";
  s.total_sf = "540 SF";
  s.perimeter = {"100'0", "100 LF"};
  s.less_doors = {"94'0", "94 LF"};
  s.drops = {{"20'0", "Den", 1}, {"25'0", "Hall, Bedroom", 2}};
  s.room_rows = {{"Den", "240 SF", ""}, {"Hall", "300 SF", ""}};
  strip::Strip st;
  st.length = units::Length{45 * 192};
  st.width = units::Length{12 * 192};
  st.cuts = {{"20'0", {}, {}, {}, 1, units::Length{0}, units::Length{20 * 192}},
             {"25'0", {}, {}, {}, 2, units::Length{20 * 192}, units::Length{25 * 192}}};
  s.strip = st;
  return s;
}

TEST_F(WoPageTest, PageOneCarriesTheTopTheBlocksAndTheClosingLines) {
  const Summary s = one_roll();
  const WoPrep prep = wo_prep(ctx, s);
  ASSERT_EQ(prep.pages.size(), 1u);
  const Page page = draw(s, prep, 0);
  EXPECT_EQ(page.title, "Work order");
  for (const char* t : {"Cuts, in roll order", "Rooms, SF", "Floor", "Roll to cut", "Installer",
                        "Date", "Notes for the installer", "Harbor Twist", "Den"}) {
    EXPECT_TRUE(has(page, t)) << t;
  }
  // The address is set, so the card that replaces it must not appear.
  EXPECT_FALSE(has(page, "No address on the job"));
  const std::string text = all_text(page);
  EXPECT_NE(text.find("45'0"), std::string::npos);
  EXPECT_NE(text.find("Check all measurements"), std::string::npos);
}

TEST_F(WoPageTest, WithoutAPlaceTheNoAddressCardStandsAboveTheJobLines) {
  Summary s = one_roll();
  s.place.reset();
  s.asbestos = "Possible asbestos tile: Kitchen";
  const WoPrep prep = wo_prep(ctx, s);
  const Page page = draw(s, prep, 0);
  EXPECT_TRUE(has(page, "No address on the job"));
  EXPECT_TRUE(has(page, "Possible asbestos tile: Kitchen"));
  // The asbestos band ends at 146 + 36 = 182, and the box follows 12 below it.
  EXPECT_EQ(prep.strip_top, 194.0f);
}

TEST_F(WoPageTest, ALongRollNameIsShortenedWithAnEllipsis) {
  Summary s = one_roll();
  s.product_name = std::string(200, 'W');
  const Page page = draw(s, wo_prep(ctx, s), 0);
  EXPECT_NE(all_text(page).find("…"), std::string::npos);
  // The ellipsis alone would not prove the cut, so the full name must also be absent.
  EXPECT_EQ(all_text(page).find(std::string(200, 'W')), std::string::npos);
}

TEST_F(WoPageTest, APagePastTheLastDrawsNoBlocksAndNoClosingLines) {
  const Summary s = one_roll();
  // One page was prepared, so index 5 lies well past the end.
  const Page page = draw(s, wo_prep(ctx, s), 5);
  EXPECT_FALSE(has(page, "Cuts, in roll order"));
  EXPECT_FALSE(has(page, "Installer"));
}

TEST_F(WoPageTest, ACheckRunReadsAsOneBox) {
  pdf::Fake fake;
  auto surface = Ctx::start(fake, 816, 1056);
  ASSERT_TRUE(surface);
  const std::vector<Wo> blocks{wo::Check{"Check:", {"a"}}, wo::Check{"Check:", {"b"}},
                               wo::Check{"Check:", {"c"}}};
  const float end = wo_blocks(ctx, **surface, Summary{}, blocks, 100, 200, 300);
  // Each item has one line and takes 19.5 + 10 = 29.5, with no gap between items.
  EXPECT_EQ(end, 300.0f + 3 * 29.5f);
  const Page page = ctx.done("Work order", 816, 1056);
  std::size_t across = 0;
  for (const auto& l : page.lines) {
    // Counts the level rules. The sides are upright and are drawn for each item, so they would not
    // show whether the items were joined.
    if (l.size() == 2 && l[0].y == l[1].y) ++across;
  }
  EXPECT_EQ(across, 2u);  // one top edge and one bottom edge for the three items
}

TEST_F(WoPageTest, StripCutsShowTheirNumberAndFigureOnlyWhenTheyFit) {
  strip::Strip st;
  st.length = units::Length{300 * 192};
  st.width = units::Length{12 * 192};
  // 1 foot (2.24 wide): nothing; 10 feet (22.4): the number alone; 50 feet: both.
  st.cuts = {{"AB", {}, {}, {}, 7, units::Length{0}, units::Length{192}},
             {"CD", {}, {}, {}, 8, units::Length{192}, units::Length{10 * 192}},
             {"XY", {}, {}, {}, 9, units::Length{11 * 192}, units::Length{50 * 192}}};
  pdf::Fake fake;
  auto surface = Ctx::start(fake, 816, 1056);
  ASSERT_TRUE(surface);
  roll_strip(ctx, **surface, st, 72, 400, 672);
  const Page page = ctx.done("Work order", 816, 1056);
  EXPECT_FALSE(has(page, "7"));
  EXPECT_FALSE(has(page, "AB"));
  EXPECT_TRUE(has(page, "8"));
  EXPECT_FALSE(has(page, "CD"));
  EXPECT_TRUE(has(page, "9"));
  EXPECT_TRUE(has(page, "XY"));
  // A foot is 2.24 long: no one-foot ticks (3 long), but the five- and ten-foot ones.
  std::size_t by_length[10] = {};
  for (const auto& l : page.lines) {
    // The ticks are the upright lines that start on the strip's baseline, 16 below its top at 400;
    // the filter keeps other upright lines out of the count.
    if (l.size() == 2 && l[0].x == l[1].x && l[0].y == 416) {
      const auto len = static_cast<std::size_t>(l[0].y - l[1].y);
      if (len < 10) ++by_length[len];
    }
  }
  EXPECT_EQ(by_length[3], 0u);
  // From 0 to 300 there are 31 multiples of ten, both ends included, and 30 fives between them.
  EXPECT_EQ(by_length[6], 30u);
  EXPECT_EQ(by_length[9], 31u);
}

TEST_F(WoPageTest, ARightAlignedLastColumnIsFlushWithTheTableEdge) {
  pdf::Fake fake;
  auto surface = Ctx::start(fake, 816, 1056);
  ASSERT_TRUE(surface);
  const Wo table =
      wo::Table{{ThRow{{{"Front"}, {"Oak"}, {"1"}, {"2"}}, {}}}, TableKind::thresholds};
  // The heading band of 26, one text line of 16 and the row's 10.
  EXPECT_EQ(wo_block(ctx, **surface, Summary{}, table, 100, 500, 200), 200.0f + 26 + 16 + 10);
  const Page page = ctx.done("Work order", 816, 1056);
  const auto at = std::find(page.texts.begin(), page.texts.end(), "Door bottom");
  ASSERT_NE(at, page.texts.end());
  // Texts and their boxes are recorded in step, so the position of the one finds the other. The
  // right end expected is that of the table, 100 + 500.
  EXPECT_NEAR(page.text_boxes[static_cast<std::size_t>(at - page.texts.begin())].x1, 600, 1);
  const auto rise = std::find(page.texts.begin(), page.texts.end(), "Rise");
  ASSERT_NE(rise, page.texts.end());
  // The Rise column ends 8 before the last column's edge: 100 + 500 * (0.31 + 0.24 + 0.17).
  EXPECT_NEAR(page.text_boxes[static_cast<std::size_t>(rise - page.texts.begin())].x1,
              100 + 500 * 0.72 - 8, 1);
}

TEST_F(WoPageTest, AWarnLineWithoutLinesDrawsItsBoxAndMarkOnly) {
  pdf::Fake fake;
  auto surface = Ctx::start(fake, 816, 1056);
  ASSERT_TRUE(surface);
  // The top margin is 14, the empty line counts as one of 19.5, and 7 follow. The lead is given
  // but must not be drawn, as the texts below show.
  EXPECT_EQ(wo_block(ctx, **surface, Summary{}, wo::Line{"Lead:", {}, true, false}, 100, 300, 50),
            50.0f + 19.5f + 14 + 7);
  const Page page = ctx.done("Work order", 816, 1056);
  EXPECT_TRUE(page.texts.empty());
  EXPECT_FALSE(page.lines.empty());
}

TEST_F(WoPageTest, ALastPageWithLittleRoomKeepsOnlyTheSignatureLines) {
  const Summary s = one_roll();
  WoPrep prep = wo_prep(ctx, s);
  const float bottom = prep.frame.content_y + prep.frame.content_height;
  // Follows the height of the left column: 32 for the total placed there first, then 18 for each
  // gap added.
  float used = prep.blocks_top + 32;
  prep.pages[0].left = {wo::Total{}};
  // Stops once fewer than 139 remain after the gap of 20, which is clearly under the 140 that the
  // space for notes needs.
  while (bottom - (used + 20) >= 139) {
    prep.pages[0].left.push_back(wo::Gap{});
    used += 18;
  }
  const Page page = draw(s, prep, 0);
  EXPECT_TRUE(has(page, "Installer"));
  EXPECT_FALSE(has(page, "Notes for the installer"));
}

TEST_F(WoPageTest, ALogoTheWriterRefusesFailsThePageWithThePdfSentence) {
  const Summary s = one_roll();
  const WoPrep prep = wo_prep(ctx, s);
  // Four by two pixels with three bytes each make the 24 bytes.
  auto logo = Picture::rgb(PixelSize{4, 2}, std::vector<std::uint8_t>(24, 0x80));
  ASSERT_TRUE(logo);
  ShopHead shop{"Vandrel Floors", "555 0100", "", "", std::make_shared<const Picture>(*logo)};
  ctx.shop = &shop;
  const Page page = draw(s, prep, 0);
  EXPECT_TRUE(has(page, "Vandrel Floors"));
  // The first, successful drawing serves to find at which call the picture is placed; the second
  // document is then told to fail at that call.
  const auto image = std::find_if(doc.calls.begin(), doc.calls.end(),
                                  [](const std::string& c) { return c.starts_with("image"); });
  ASSERT_NE(image, doc.calls.end());
  // Clears what the first drawing recorded before the same context draws again.
  TearDown();
  pdf::Fake failing;
  failing.fail_at = static_cast<std::size_t>(image - doc.calls.begin());
  const auto refused = wo_page(ctx, failing, Heading{}, s, prep, 0, "Page 1 of 1");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), pdf_error());
}

TEST_F(WoPageTest, ATallShopHeadSetsTheNameAtTheSmallSize) {
  look.paper_small.size = 20;  // three detail lines then stand more than 72 high
  const Summary s = one_roll();
  const WoPrep prep = wo_prep(ctx, s);
  auto name_size = [&](ShopHead shop) {
    ctx.shop = &shop;
    // The page is complete in itself, so the shared records can be cleared before its operations
    // are searched.
    const Page page = draw(s, prep, 0);
    TearDown();
    for (const Op& op : page.ops) {
      const auto* t = std::get_if<Op::Text>(&op.what);
      if (t && t->text == "Vandrel Floors") return t->size;
    }
    return 0.0f;
  };
  // One detail line leaves room for the name at the body size; three push the head over 72 and
  // bring the name down to the small size.
  EXPECT_EQ(name_size({"Vandrel Floors", "555 0100", "", "", nullptr}), look.paper_body.size);
  EXPECT_EQ(name_size({"Vandrel Floors", "555 0100", "1 Mill Rd", "vandrel.example", nullptr}),
            look.paper_small.size);
}

TEST_F(WoPageTest, ThePageReadsBackFromThePdf) {
  Summary s = one_roll();
  // The words before the colon and after it are expected back as separate sentences, "Check Den."
  // and "The closet is not measured."
  s.needs_look = {"Den: the closet is not measured"};
  s.installer_notes = {"Move the piano first"};
  s.thresholds = {{"Front door", "Oak", "1/2\"", "3/4\"", "Metal reducer"}};
  const WoPrep prep = wo_prep(ctx, s);
  auto document = pdf::cairo_document();
  auto page =
      wo_page(ctx, *document, Heading{nullptr, "Smith", "2026-12-16"}, s, prep, 0, "Page 1 of 1");
  ASSERT_TRUE(page) << page.error();
  auto bytes = document->finish();
  ASSERT_TRUE(bytes);
  // The process number keeps test runs going on at the same time from writing to the same file.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("report_wo_" + std::to_string(getpid()) + ".pdf");
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes->data()), static_cast<long>(bytes->size()));
  // If the tool gives no result the text is empty, so the searches below fail with a message and
  // the test does not crash.
  const std::string text =
      report::testing::run_tool({"pdftotext", "-enc", "UTF-8", path.string(), "-"}).value_or("");
  // Removed before the checks, so that a failed one leaves no file behind.
  std::filesystem::remove(path);
  for (const char* t :
       {"Work order, page 1", "Cuts, in roll order", "Check Den.", "The closet is not measured.",
        "Job notes:", "Move the piano first.", "Thresholds", "Door bottom",
        "Transition: Metal reducer", "Installer", "Page 1 of 1"}) {
    EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
  }
}

}  // namespace
}  // namespace report::draw
