// A roll's cut plan and a measure sheet drawn into the cairo writer and read back with poppler's
// tools: the pages' sizes and the words an installer reads on them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "report/ctx_test_util.hpp"
#include "report/cut.hpp"
#include "report/cut_plan.hpp"
#include "report/picture.hpp"
#include "report/tool_testing.hpp"

namespace report::draw {
namespace {

using units::Length;

TEST(CutPagesPdf, ACutPlanAndAMeasureSheetReadBack) {
  for (const char* tool : {"pdfinfo", "pdftotext"}) {
    if (!report::testing::installed(tool)) GTEST_SKIP() << "poppler-utils is not installed";
  }
  const Look look = testing::paper_look();
  Ctx ctx{&look, &testing::test_fonts(), "2026-12-16", nullptr};
  cut::CutList list;
  list.sy = "13.33 SY";
  // A foot is 192 units and an inch 16, so the roll is 12'0 wide. The usable width is 16 less,
  // 11'11, and being below the full width it puts "Trim edge" in the legend.
  list.width = Length{2304};
  list.usable = Length{2288};
  for (std::int64_t i = 0; i < 2; ++i) {
    cut::CutGroup g;
    g.number = static_cast<std::size_t>(i + 1);
    g.start = Length{i * 1920};
    g.length = Length{1920};
    g.longest = g.length;
    cut::Slot s;
    s.piece = fmt::format("{}.1", i + 1);
    s.room = i == 0 ? "Den" : "Hall";
    // Counted from the start of the roll, not of the drop: 0 for the first cut, 1920 for the
    // second.
    s.along = g.start;
    s.width = Length{2288};
    s.length = g.length;
    s.cut = g.length;
    g.slots.push_back(s);
    list.groups.push_back(std::move(g));
  }
  // Must equal the two drops end to end, 2 x 1920 = 3840, which is the 20'0 looked for below.
  list.length = Length{3840};
  const CutPrep prep = ctx.cut_prep(list, std::nullopt);
  ASSERT_EQ(prep.pages.size(), 1u);

  auto doc = pdf::cairo_document();
  const CutHead head{"Waste 4.2%", Heading{nullptr, "Smith, 12 Elm St", "2026-12-16"}};
  auto cut_page = ctx.cut_page(*doc, head, list, prep, prep.pages[0], 1, 2);
  ASSERT_TRUE(cut_page) << cut_page.error();
  // 4 x 2 pixels at three bytes each take the 24 bytes.
  auto picture =
      std::make_shared<const Picture>(*Picture::rgb({4, 2}, std::vector<std::uint8_t>(24, 128)));
  auto sheet = ctx.sheet_page(*doc, head.heading, picture, 2, "Page 2 of 2");
  ASSERT_TRUE(sheet) << sheet.error();
  auto bytes = doc->finish();
  ASSERT_TRUE(bytes);

  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("report_cut_pdf_" + std::to_string(getpid()) + ".pdf");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the tools open it.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes->data()), static_cast<long>(bytes->size()));
  // With a page range pdfinfo prints a size line for each page. A failed run becomes empty text,
  // so the checks below fail with a message.
  const std::string info =
      report::testing::run_tool({"pdfinfo", "-f", "1", "-l", "2", path.string()}).value_or("");
  const std::string text =
      report::testing::run_tool({"pdftotext", "-enc", "UTF-8", path.string(), "-"}).value_or("");
  std::filesystem::remove(path);

  EXPECT_NE(info.find("Page    1 size:  612 x 792 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    2 size:  792 x 612 pts"), std::string::npos) << info;
  // The scale is cut off after the equals sign, so the fitted number of inches may change without
  // breaking this check. "4.2%" stands without "Waste" because the page sets the word and the
  // figure as separate texts.
  for (const char* words : {"Cut plan, page 1", "4.2%", "of 20'0 \u00B7 13.33 SY", "1.1", "Hall",
                            "11'11 x 10'0", "10'0", "12'0 roll \u00B7 Scale 1\" = ", "Trim edge",
                            "Measure sheet, page 2", "Page 2 of 2"}) {
    EXPECT_NE(text.find(words), std::string::npos) << words << "\n" << text;
  }
}

}  // namespace
}  // namespace report::draw
