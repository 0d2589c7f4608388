/*
 * Tests the choice of orientation and box on its own, then whole pages drawn into a fake document
 * that lists its calls. The page tests share a fixture whose fonts and drawing record outlive a
 * single page, so it empties them after each test. One test covers a page that succeeds, the other
 * a picture that fails midway.
 */
#include "report/sheet_page.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "report/ctx_test_util.hpp"

namespace report::draw {
namespace {

TEST(SheetFit, TurnsSidewaysOnlyWhenThatShowsThePictureLarger) {
  struct Case {
    PixelSize size;
    SheetFit fit;
  };
  const Case cases[] = {
      {{2000, 1000}, {true, {36, 192, 984, 492}}},    // wide: sideways
      {{1000, 2000}, {false, {196, 134, 424, 848}}},  // tall: upright
      {{500, 500}, {false, {36, 186, 744, 744}}},     // square: 744² upright beats 608²
      {{744, 608}, {false, {36, 254, 744, 608}}},     // both fits 744 x 608: upright keeps ties
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sheet_fit(c.size), c.fit) << c.size.width << "x" << c.size.height;
  }
}

// The heading has no job, so these pages are drawn with an empty sub line.
struct SheetPage : ::testing::Test {
  Look look = testing::paper_look();
  Ctx ctx{&look, &testing::test_fonts(), "2026-12-16", nullptr};
  pdf::Fake doc;
  Heading heading{nullptr, "Smith, 12 Elm St", "2026-12-16"};

  // Makes a picture of zero bytes, three per pixel. The product starts from a size_t so that it is
  // computed at that width.
  static std::shared_ptr<const Picture> picture(PixelSize size) {
    return std::make_shared<const Picture>(
        *Picture::rgb(size, std::vector<std::uint8_t>(std::size_t{3} * size.width * size.height)));
  }
  // A test that stops early can leave entries behind, and they would show up in the next test's
  // page.
  void TearDown() override {
    TRACK.clear();
    ctx.fonts->texts.clear();
    ctx.fonts->boxes.clear();
  }
};

TEST_F(SheetPage, PrintsTheTitleThePictureInItsBoxAndTheLabelWithoutAScale) {
  const auto pic = picture({40, 20});
  auto page = ctx.sheet_page(doc, heading, pic, 7, "Page 7 of 7");
  ASSERT_TRUE(page) << page.error();
  EXPECT_EQ(page->title, "Measure sheet");
  EXPECT_TRUE(page->landscape);
  // Letter on its side in points: 11 by 8.5 inches at 72 to the inch.
  EXPECT_EQ(doc.calls.front(), "start_page 792x612");
  const auto has = [&](std::string_view t) {
    return std::ranges::find(page->texts, t) != page->texts.end();
  };
  EXPECT_TRUE(has("Measure sheet, page 7"));
  EXPECT_TRUE(has("Page 7 of 7"));
  for (const std::string& t : page->texts) EXPECT_EQ(t.find("Scale"), std::string::npos) << t;
  const auto shown = std::ranges::find_if(
      page->ops, [](const Op& op) { return std::holds_alternative<Op::Picture>(op.what); });
  ASSERT_NE(shown, page->ops.end());
  // The 40 by 20 picture is enlarged to the full 984 width. Its height of 492 leaves 116 of the
  // box's 608, half of it above: 134 + 58 = 192.
  EXPECT_EQ(std::get<Op::Picture>(shown->what), (Op::Picture{pic, 36, 192, 984, 492}));
  EXPECT_EQ(doc.pages(), 1u);
}

TEST_F(SheetPage, APictureTheWriterRefusesEndsThePageWithItsMessageAndNoRecord) {
  const auto pic = picture({2, 3});
  // A good run first shows at which call the image is written. The second run uses the same input,
  // so failing at that index hits the picture and not an earlier step.
  ASSERT_TRUE(ctx.sheet_page(doc, heading, pic, 1, "Page 1 of 1"));
  const auto at =
      std::ranges::find_if(doc.calls, [](const std::string& c) { return c.starts_with("image "); });
  ASSERT_NE(at, doc.calls.end());
  pdf::Fake failing;
  failing.fail_at = static_cast<std::size_t>(at - doc.calls.begin());
  auto page = ctx.sheet_page(failing, heading, pic, 1, "Page 1 of 1");
  ASSERT_FALSE(page);
  // The picture isn't null here, so this text comes from the drawing call's own error, passed on
  // unchanged.
  EXPECT_EQ(page.error(), "The PDF couldn't be made: the measure sheet's picture failed.");
  EXPECT_TRUE(TRACK.ops.empty());
  EXPECT_TRUE(ctx.fonts->texts.empty());
}

}  // namespace
}  // namespace report::draw
