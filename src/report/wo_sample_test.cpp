// A sample job's work order end to end: solved, planned and laid out by the search, summed up,
// prepared into pages and printed through the cairo writer, then read back with poppler. The
// texts checked come from the layout itself (the roll's square yards and length, its drops and
// rooms), so a break anywhere between the search and the printed page shows here.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "layout/samples_testing.hpp"
#include "report/ctx_test_util.hpp"
#include "report/summary.hpp"
#include "report/tool_testing.hpp"
#include "report/wo.hpp"
#include "report/words.hpp"
#include "solve/testing.hpp"

namespace report::draw {
namespace {

TEST(WoSample, TheMainFloorPrintsEveryPageAndReadsBack) {
  if (!report::testing::installed("pdftotext")) GTEST_SKIP() << "poppler-utils is not installed";
  const auto sample = layout::testing::planned(solve::testing::sample("2026-10-02_main-floor"));
  ASSERT_TRUE(sample.has_value());
  const job::Job& kept = sample->job;
  const summary::Summary s =
      summary::summary_of(kept, sample->plan, layout::testing::laid(*sample), "2026-12-16");

  Look look = testing::paper_look();
  Ctx ctx{&look, &testing::test_fonts(), "2026-12-16", nullptr};
  const WoPrep prep = wo_prep(ctx, s);
  ASSERT_FALSE(prep.cut_short);
  ASSERT_EQ(prep.pages.size(), 1u);

  auto document = pdf::cairo_document();
  const Heading heading{&kept, paper_title(kept), "2026-12-16"};
  for (std::size_t i = 0; i < prep.pages.size(); ++i) {
    const std::string label =
        "Page " + std::to_string(i + 1) + " of " + std::to_string(prep.pages.size());
    auto page = wo_page(ctx, *document, heading, s, prep, i, label);
    ASSERT_TRUE(page) << page.error();
  }
  TRACK.clear();
  ctx.fonts->texts.clear();
  ctx.fonts->boxes.clear();
  auto bytes = document->finish();
  ASSERT_TRUE(bytes);
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("report_wo_sample_" + std::to_string(getpid()) + ".pdf");
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes->data()), static_cast<long>(bytes->size()));
  const std::string text =
      report::testing::run_tool({"pdftotext", "-enc", "UTF-8", path.string(), "-"}).value_or("");
  std::filesystem::remove(path);
  // The drops in cutting order with their rooms, the roll's length and yards, the room table,
  // the sliver the search left in the dining room, and the footer the caller labelled.
  for (const char* t :
       {"Work order, page 1", "Okafor, main floor", "Roll to cut", "41'0 \u00b7 54.67 SY",
        "4 cuts. Waste 12.4%.", "16'3", "10'9", "Den, Living", "8'3", "5'9",
        "Living, Den, Coat closet", "Coat closet", "425.50 SF", "Check Dining.",
        "Tack strip and base: 163 LF of wall, 126 LF", "Page 1 of 1"}) {
    EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
  }
}

}  // namespace
}  // namespace report::draw
