/*
 * Draws documents with the cairo writer and checks them from outside: the poppler tools read back
 * metadata, fonts and text, and a search of the raw bytes counts the stored images. three_pages
 * builds the document that the first two tests share, from pictures and runs made by the small
 * helpers. The remaining tests cover refused sizes, JPEG headers, awkward Info strings, and
 * with_info on hand-written PDF text. Tests that need a poppler tool are skipped where it isn't
 * installed.
 */
#include "report/pdf.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "report/about.hpp"
#include "report/fonts.hpp"
#include "report/pdf_fake.hpp"
#include "report/tool_testing.hpp"

namespace report::pdf {
namespace {

using draw::Rgb;
using draw::Run;
using fonts::Face;

// The finished bytes in a file the poppler tools can read; removed with the test.
class PdfFile {
public:
  // The process id and test name keep tests that run side by side apart. Two of these objects
  // alive in one test would share a path.
  explicit PdfFile(const std::vector<std::uint8_t>& bytes) {
    path_ = std::filesystem::temp_directory_path() /
            ("report_pdf_test_" + std::to_string(getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".pdf");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a tool opens the file.
    std::ofstream(path_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  }
  ~PdfFile() {
    // Setting KEEP_PDF to anything, even an empty value, leaves the file there to look at.
    if (!std::getenv("KEEP_PDF")) std::filesystem::remove(path_);
  }
  std::string path() const { return path_.string(); }

private:
  std::filesystem::path path_;
};

Path pdf_box(float x, float y, float w, float h) {
  Path p;
  p.move_to({x, y});
  p.line_to({x + w, y});
  p.line_to({x + w, y + h});
  p.line_to({x, y + h});
  p.close();
  return p;
}

// The same arguments give the same bytes, so two separately made checkers can stand for one
// picture. With alpha, the opacity climbs by 7 a pixel: side 6 ends at 35 * 7 = 245, while a side
// of 7 or more would wrap past 255.
Picture checker(std::uint32_t side, bool alpha) {
  std::vector<std::uint8_t> bytes;
  for (std::uint32_t i = 0; i < side * side; ++i) {
    // Column plus row, so each row starts on the other shade: with side 8, pixel 0 is dark and
    // pixel 8, the first of the second row, is light.
    bool dark = ((i % side) + (i / side)) % 2 == 0;
    std::uint8_t v = dark ? 30 : 220;
    bytes.insert(bytes.end(), {v, static_cast<std::uint8_t>(255 - v), 90});
    if (alpha) bytes.push_back(static_cast<std::uint8_t>(i * 7));
  }
  auto picture = alpha ? Picture::rgba({side, side}, std::move(bytes))
                       : Picture::rgb({side, side}, std::move(bytes));
  return *picture;
}

Run run(std::string text, float size, Face face = Face::regular) {
  Run r;
  r.face = face;
  r.size = size;
  r.text = std::move(text);
  r.colour = {20, 20, 20};
  return r;
}

std::size_t count(const std::vector<std::uint8_t>& bytes, std::string_view what) {
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  std::size_t n = 0;
  // Moves on by one byte after a hit, so overlapping matches count too: "aa" is found twice in
  // "aaa".
  for (std::size_t at = text.find(what); at != std::string_view::npos;
       at = text.find(what, at + 1)) {
    ++n;
  }
  return n;
}

// Three pages in px through the 0.75 scale, as the page kit draws them.
std::vector<std::uint8_t> three_pages(const Metadata& metadata) {
  auto fonts = draw::Fonts::load();
  EXPECT_TRUE(fonts.has_value());
  auto doc = cairo_document();
  doc->set_metadata(metadata);
  Picture plain = checker(8, false);
  Picture masked = checker(6, true);

  // 816 x 1056 px at 0.75 is 612 x 792 points, US letter. The same scale is pushed below so that
  // the drawing can stay in px.
  auto page = doc->start_page(816 * 0.75f, 1056 * 0.75f);
  EXPECT_TRUE(page.has_value());
  Surface& s = **page;
  s.push_transform(Transform::scale(0.75f, 0.75f));
  fonts->draw(s, std::vector{run("Work order for Smith", 24.0f, Face::serif_semibold)}, 36, 40);
  // One line in two faces; the text test expects it back as a single phrase.
  fonts->draw(s, std::vector{run("Hall carpet ", 12.0f), run("12'4\"", 12.0f, Face::bold)}, 36, 90);
  s.fill(pdf_box(36, 134, 200, 100), Paint::of(Rgb{235, 235, 235}));
  s.stroke(pdf_box(36, 134, 200, 100), Stroke{Paint::of(Rgb{200, 30, 30}), 2.0f, {{6.0f, 3.0f}}});
  s.push_clip(*Rect::make(300, 134, 100, 100));
  // The box reaches past the clip on all four sides (280 to 480 across against 300 to 400), so its
  // outline falls outside and only fill shows.
  s.fill_stroke(pdf_box(280, 120, 200, 200), Paint::of(Rgb{10, 120, 200}),
                Stroke{Paint::of(Rgb{0, 0, 0}), 1.0f, std::nullopt});
  s.pop_clip();
  s.push_transform(Transform::translate(500, 134));
  auto image = s.image(plain);
  EXPECT_TRUE(image.has_value());
  s.draw_image(*image, *Size::make(80, 80));
  s.pop_transform();
  s.push_transform(Transform::translate(600, 134));
  auto soft = s.image(masked);
  EXPECT_TRUE(soft.has_value());
  s.draw_image(*soft, *Size::make(60, 60));
  s.pop_transform();
  s.pop_transform();
  doc->end_page();

  // The sides are swapped for a landscape page. `s` still refers to the surface of the first page,
  // so from here on the drawing goes through `page`.
  page = doc->start_page(1056 * 0.75f, 816 * 0.75f);
  EXPECT_TRUE(page.has_value());
  (*page)->push_transform(Transform::scale(0.75f, 0.75f));
  (*page)->push_transform(Transform::rotate(-1.5707964f, {500, 400}));
  // Drawn under a quarter turn, -1.5707964 being -π/2, about the point (500, 400). The circled
  // one, U+2460, is expected to read back as "(1)".
  fonts->draw(**page, std::vector{run("Turned \u2460 label", 14.0f, Face::italic)}, 450, 390);
  (*page)->pop_transform();
  (*page)->push_transform(Transform::translate(40, 40));
  auto again = (*page)->image(plain);  // the same picture: stored once
  EXPECT_TRUE(again.has_value());
  (*page)->draw_image(*again, *Size::make(40, 40));
  (*page)->pop_transform();
  (*page)->pop_transform();
  doc->end_page();

  page = doc->start_page(816 * 0.75f, 1056 * 0.75f);
  EXPECT_TRUE(page.has_value());
  (*page)->push_transform(Transform::scale(0.75f, 0.75f));
  draw::Run digits = run("1,234.50 SY", 11.0f, Face::semibold_italic);
  digits.tabular = true;
  fonts->draw(**page, std::vector{digits}, 36, 200);
  (*page)->pop_transform();
  // The pushes are popped by now, but end_page is left out on purpose to exercise the finish with
  // a page open.
  auto bytes = doc->finish();  // ends the open page
  EXPECT_TRUE(bytes.has_value());
  // A failed finish gives an empty vector, after the expectation above has recorded it, so callers
  // get a value they can test rather than an exception.
  return bytes.value_or(std::vector<std::uint8_t>{});
}

TEST(Pdf, AMultiPageDocumentReadsBackWithItsMetadataFontsAndText) {
  if (!testing::installed("pdfinfo") || !testing::installed("pdffonts") ||
      !testing::installed("pdftotext")) {
    GTEST_SKIP() << "poppler-utils is not installed";
  }
  // The title has parentheses and a backslash, which delimit and escape literal strings in PDF,
  // and letters outside ASCII. The creator gets a fixed date so that the expected year doesn't
  // move with the clock.
  Metadata metadata{"Vandrel Pro printout Smith (hall) \\ \u00E9t\u00E9",
                    "Work order, Room plan (Scale 1\" = 8'), Measure sheet",
                    about::creator("2031-05-04"), about::producer()};
  std::vector<std::uint8_t> bytes = three_pages(metadata);
  ASSERT_FALSE(bytes.empty());
  PdfFile file(bytes);

  std::string info = testing::run_tool({"pdfinfo", "-enc", "UTF-8", file.path()}).value();
  EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Producer:        Vandrel Pro 1.0.0\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Title:           " + metadata.title + "\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Subject:         " + metadata.subject + "\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Creator:         Vandrel Pro 1.0.0, \u00A9 2031 Vandrel, LLC\n"),
            std::string::npos)
      << info;
  // Without a page range pdfinfo gives the size of the first page, so the landscape second page
  // doesn't show here.
  EXPECT_NE(info.find("Page size:       612 x 792 pts (letter)"), std::string::npos) << info;
  EXPECT_NE(info.find("CreationDate:"), std::string::npos) << info;  // kept from cairo's Info

  // Every face drawn is embedded as a subset (a six-letter tag before its name).
  std::string fonts = testing::run_tool({"pdffonts", file.path()}).value();
  // One name for each of the five faces that three_pages draws with; a run in a new face needs its
  // name added here.
  for (std::string_view face : {"SourceSans3-Regular", "SourceSans3-Bold", "SourceSans3-It",
                                "SourceSans3-SemiboldIt", "SourceSerif4-Semibold"}) {
    std::size_t at = fonts.find(std::string("+") + std::string(face));
    ASSERT_NE(at, std::string::npos) << face << "\n" << fonts;
    // `at` is the plus sign, with the six-letter tag before it, so at - 7 is the line break before
    // the tag. The slice runs from there to the end of the font's line.
    std::string line = fonts.substr(at - 7, fonts.find('\n', at) - (at - 7));
    EXPECT_NE(line.find(" yes yes "), std::string::npos) << line;  // embedded, subset
  }

  std::string text = testing::run_tool({"pdftotext", "-enc", "UTF-8", file.path(), "-"}).value();
  for (std::string_view words :
       {"Work order for Smith", "Hall carpet 12'4\"", "Turned (1) label", "1,234.50 SY"}) {
    EXPECT_NE(text.find(words), std::string::npos) << words << "\n" << text;
  }
}

TEST(Pdf, APictureDrawnOnTwoPagesIsStoredOnce) {
  // The plain picture is drawn on the first and second pages, so storing it each time would make
  // four. Searching the raw bytes works because a stream's dictionary is written uncompressed.
  std::vector<std::uint8_t> bytes = three_pages({});
  // The plain picture (twice) and the masked one with its soft mask: three image objects.
  EXPECT_EQ(count(bytes, "/Subtype /Image"), 3u);
}

TEST(Pdf, SizesThatArentPositiveAndFiniteAreRefused) {
  const float nan = std::nanf("");
  const float inf = INFINITY;
  const float bad[][2] = {{0, 10}, {10, 0}, {-1, 10}, {nan, 10}, {10, inf}, {-inf, 10}};
  for (const auto& size : bad) {
    // A new document for each pair, so that an earlier refusal can't be the reason for a later
    // one.
    auto doc = cairo_document();
    auto page = doc->start_page(size[0], size[1]);
    ASSERT_FALSE(page.has_value()) << size[0] << " " << size[1];
    EXPECT_EQ(page.error(), Fault::size);
    EXPECT_FALSE(Size::make(size[0], size[1]));
    EXPECT_FALSE(Rect::make(0, 0, size[0], size[1]));
  }
  EXPECT_FALSE(Rect::make(nan, 0, 1, 1));
  // A rectangle may start at a negative position; only its width and height have to be positive.
  EXPECT_TRUE(Rect::make(-5, -5, 1, 1));
  // No page, no document.
  EXPECT_EQ(cairo_document()->finish().error(), Fault::writer);
}

TEST(Pdf, AJpegWhoseHeaderDoesntMatchThePictureIsRefused) {
  // SOI, then a baseline frame header for 8 × 8 (height first).
  std::vector<std::uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x4A, 0x46,  // APP0
                                    0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x08, 0x00,
                                    0x08, 0x01, 0x01, 0x11, 0x00};
  // The extra parentheses are needed because the preprocessor would otherwise split the macro's
  // arguments at the comma inside the braces.
  EXPECT_EQ(jpeg_size(jpeg), (PixelSize{8, 8}));
  EXPECT_EQ(jpeg_size(std::span(jpeg).first(12)), std::nullopt);  // cut inside the frame
  EXPECT_EQ(jpeg_size(std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'}), std::nullopt);

  auto doc = cairo_document();
  Surface& s = **doc->start_page(100, 100);
  // The header says 8 x 8, which fits the first checker and not the second, 6 x 6.
  Picture right = Picture::with_jpeg(checker(8, false), jpeg);
  Picture wrong = Picture::with_jpeg(checker(6, false), jpeg);
  auto taken = s.image(right);
  ASSERT_TRUE(taken.has_value());
  EXPECT_TRUE(taken->jpeg);
  EXPECT_EQ(s.image(wrong).error(), Fault::writer);
  // Same pixels as `right` but without the JPEG, so only the attached bytes can make the ids
  // differ.
  EXPECT_NE(taken->id, picture_id(checker(8, false), true));  // the JPEG bytes count
  EXPECT_NE(picture_id(right, true), picture_id(right, false));
}

TEST(Pdf, InfoStringsCantBreakOutOfTheirDictionary) {
  if (!testing::installed("pdfinfo")) GTEST_SKIP() << "poppler-utils is not installed";
  // The title would escape the closing parenthesis of a literal string, and the subject would
  // close the dictionary and open another object. U+1F600 lies above U+FFFF and takes two UTF-16
  // units, D83D DE00.
  Metadata hostile{"a) /Producer (evil\\", ">> endobj\r\n1 0 obj", "\u2460 \U0001F600", "mine"};
  auto doc = cairo_document();
  doc->set_metadata(hostile);
  ASSERT_TRUE(doc->start_page(100, 100).has_value());
  auto bytes = doc->finish();
  ASSERT_TRUE(bytes.has_value());
  PdfFile file(*bytes);
  std::string info = testing::run_tool({"pdfinfo", "-enc", "UTF-8", file.path()}).value();
  EXPECT_NE(info.find("Title:           a) /Producer (evil\\\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Creator:         \u2460 \U0001F600\n"), std::string::npos) << info;
  // Also shows that neither the "/Producer" inside the title nor the subject's ">>" displaced the
  // real entry.
  EXPECT_NE(info.find("Producer:        mine\n"), std::string::npos) << info;
}

TEST(Pdf, AnUpdateNeedsAClassicTrailerToFollow) {
  auto text = [](std::string_view s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
  EXPECT_FALSE(with_info(text(""), {}));
  // The word "trailer" is there but startxref isn't, and that is looked for first. The next case
  // has both and fails for want of /Size.
  EXPECT_FALSE(with_info(text("%PDF-1.5\nno trailer here\n%%EOF\n"), {}));
  EXPECT_FALSE(with_info(text("%PDF-1.5\ntrailer\n<< /Root 1 0 R >>\nstartxref\n9\n%%EOF"), {}));
  // /Size 4 means objects 0 to 3 are taken, so the new Info becomes object 4 and the size 5, while
  // the old startxref value, 9, turns into /Prev. The input ends without a line break, so one is
  // added before "4 0 obj".
  auto updated =
      with_info(text("%PDF-1.5\nxref\ntrailer\n<< /Size 4 /Root 1 0 R >>\nstartxref\n9\n%%EOF"),
                {"T", "", "", ""});
  ASSERT_TRUE(updated);
  std::string_view out(reinterpret_cast<const char*>(updated->data()), updated->size());
  EXPECT_NE(out.find("\n4 0 obj\n<< /Title <FEFF0054>"), std::string_view::npos) << out;
  EXPECT_NE(out.find("/Size 5\n   /Root 1 0 R\n   /Info 4 0 R\n   /Prev 9\n"),
            std::string_view::npos)
      << out;
  EXPECT_TRUE(out.ends_with("%%EOF\n"));
}

}  // namespace
}  // namespace report::pdf
