// A document of three pages drawn through the page kit into the cairo writer, read back with
// poppler's tools: the page sizes, the subset fonts and the texts, turned ones included.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "report/about.hpp"
#include "report/ctx_test_util.hpp"
#include "report/primitives.hpp"
#include "report/tool_testing.hpp"

namespace report::draw {
namespace {

namespace pd = plan::draw;

TEST(KitPdf, ThreePagesReadBackWithTheirSizesFontsAndTexts) {
  // The checks need all three programs, so one missing program skips the test instead of failing
  // it.
  for (const char* tool : {"pdfinfo", "pdffonts", "pdftotext"}) {
    if (!report::testing::installed(tool)) GTEST_SKIP() << "poppler-utils is not installed";
  }
  const Look look = testing::paper_look();
  Ctx ctx{&look, &testing::test_fonts(), "2026-12-16", nullptr};
  auto doc = pdf::cairo_document();
  doc->set_metadata({"Vandrel Pro printout Smith", "Work order, Room plan, Seam plan",
                     about::creator("2026-12-16"), about::producer()});
  struct Sheet {
    const char* title;
    float w, h;
  };
  const Sheet sheets[] = {
      {"Work order", 816, 1056}, {"Room plan", 1056, 816}, {"Seam plan", 816, 1056}};
  std::vector<Page> pages;
  for (const Sheet& s : sheets) {
    auto surface = Ctx::start(*doc, s.w, s.h);
    ASSERT_TRUE(surface) << surface.error();
    pdf::Surface& page = **surface;
    // Drawing uses 96 units to the inch and a PDF page 72 points, so 0.75 brings 816 x 1056 to 612
    // x 792. Without it the drawing would be a third too large for its page.
    page.push_transform(pdf::Transform::scale(0.75f, 0.75f));
    ctx.top_inked(page, "Smith, 12 Elm St", s.title, s.w, "Printed 2026-12-16.",
                  {"Total", "1,204 SF", ""}, look.muted, false);
    pd::Label turned;
    turned.text = "Hallway 14'2";
    turned.centre = {800, 800};
    turned.look.style = pd::TextStyle::Dimension;
    turned.turned = true;
    // The place is an offset and a scale: the centre 800, 800 lands at 100 + 800 * 0.25 = 300
    // across and 300 + 200 = 500 down.
    ctx.item_with(page, {100, 300, 0.25f}, pd::Item::Text{turned}, 1);
    ctx.item_with(page, {100, 300, 0.25f}, pd::Item::Line{{0, 0}, {960, 0}, pd::Stroke::Doorwall},
                  1);
    ctx.compass(page, {36, 134, s.w - 72, 600}, 0);
    page.pop_transform();
    doc->end_page();
    // Takes the record of what was drawn since start, so it has to run before the next sheet
    // starts and clears that record.
    pages.push_back(ctx.done(s.title, s.w, s.h));
  }
  auto bytes = doc->finish();
  ASSERT_TRUE(bytes);

  // The process id keeps test runs going on at the same time from writing the same file.
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("report_kit_pdf_" + std::to_string(getpid()) + ".pdf");
  // The stream is a temporary that closes at the end of this statement, so the bytes are written
  // out before pdfinfo opens the file.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes->data()), static_cast<long>(bytes->size()));
  // The page range makes pdfinfo print a numbered size line for each page. A tool that fails gives
  // an empty text, and the searches below then fail.
  const std::string info =
      report::testing::run_tool({"pdfinfo", "-f", "1", "-l", "3", path.string()}).value_or("");
  const std::string fonts = report::testing::run_tool({"pdffonts", path.string()}).value_or("");
  const std::string text =
      report::testing::run_tool({"pdftotext", "-enc", "UTF-8", path.string(), "-"}).value_or("");
  std::filesystem::remove(path);

  EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    1 size:  612 x 792 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    2 size:  792 x 612 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Subject:         Work order, Room plan, Seam plan"), std::string::npos);
  // A subset font is listed with a tag and a plus before its name, so the plus here tells it from
  // a font embedded whole.
  for (const char* face : {"+SourceSans3-Regular", "+SourceSans3-Semibold", "+SourceSans3-Bold",
                           "+SourceSerif4-Semibold"}) {
    EXPECT_NE(fonts.find(face), std::string::npos) << face << "\n" << fonts;
  }
  for (const char* words : {"Work order", "Room plan", "Seam plan", "Smith, 12 Elm St", "1,204 SF",
                            "Hallway 14'2", "Printed 2026-12-16."}) {
    EXPECT_NE(text.find(words), std::string::npos) << words << "\n" << text;
  }

  ASSERT_EQ(pages.size(), 3u);
  EXPECT_FALSE(pages[0].landscape);
  EXPECT_TRUE(pages[1].landscape);
  // The same Doorwall line was drawn on each sheet; the page's title decides whether its kind is
  // kept.
  EXPECT_EQ(pages[2].swatches, (std::vector<Swatch>{Swatch::of(Swatch::Kind::Doorway)}));
  EXPECT_TRUE(pages[0].swatches.empty());  // a work order offers no legend kinds of its own
  for (const Page& p : pages) EXPECT_EQ(p.texts.size(), p.text_boxes.size());
}

}  // namespace
}  // namespace report::draw
