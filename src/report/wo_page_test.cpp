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

struct WoPageTest : ::testing::Test {
  Look look = testing::paper_look();
  Ctx ctx{&look, &testing::test_fonts(), "2026-12-16", nullptr};
  pdf::Fake doc;

  void TearDown() override {
    TRACK.clear();
    ctx.fonts->texts.clear();
    ctx.fonts->boxes.clear();
  }
  Page draw(const Summary& s, const WoPrep& prep, std::size_t index) {
    auto page = wo_page(ctx, doc, Heading{nullptr, "Smith, 12 Elm St", "2026-12-16"}, s, prep,
                        index, "Page 1 of 3");
    EXPECT_TRUE(page) << page.error();
    return page ? *page : Page{};
  }
};

bool has(const Page& page, std::string_view text) {
  return std::find(page.texts.begin(), page.texts.end(), text) != page.texts.end();
}

// The texts of a tabular run are recorded a character each: the page's texts joined.
std::string all_text(const Page& page) {
  std::string out;
  for (const std::string& t : page.texts) out += t;
  return out;
}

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
  EXPECT_EQ(prep.strip_top, 194.0f);
}

TEST_F(WoPageTest, ALongRollNameIsShortenedWithAnEllipsis) {
  Summary s = one_roll();
  s.product_name = std::string(200, 'W');
  const Page page = draw(s, wo_prep(ctx, s), 0);
  EXPECT_NE(all_text(page).find("…"), std::string::npos);
  EXPECT_EQ(all_text(page).find(std::string(200, 'W')), std::string::npos);
}

TEST_F(WoPageTest, APagePastTheLastDrawsNoBlocksAndNoClosingLines) {
  const Summary s = one_roll();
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
  EXPECT_EQ(end, 300.0f + 3 * 29.5f);
  const Page page = ctx.done("Work order", 816, 1056);
  std::size_t across = 0;
  for (const auto& l : page.lines) {
    if (l.size() == 2 && l[0].y == l[1].y) ++across;
  }
  EXPECT_EQ(across, 2u);  // one top edge and one bottom edge for the three items
}

TEST_F(WoPageTest, ThePageReadsBackFromThePdf) {
  Summary s = one_roll();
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
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("report_wo_" + std::to_string(getpid()) + ".pdf");
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes->data()), static_cast<long>(bytes->size()));
  const std::string text =
      report::testing::run_tool({"pdftotext", "-enc", "UTF-8", path.string(), "-"}).value_or("");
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
