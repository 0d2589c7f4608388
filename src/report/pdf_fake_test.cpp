/*
 * Runs one scripted two-page document through the fake and checks the lines it records, then runs
 * it again once for each recorded call with that call set to fail. The script stops at the first
 * result that is a fault, so a fault shows up either there or at the finish. A last test covers
 * refusals that need no fail_at.
 */
#include "report/pdf_fake.hpp"

#include <gtest/gtest.h>

namespace report::pdf {
namespace {

// A small document through every kind of call; returns whether each step with a result
// succeeded, and the finish.
std::expected<std::vector<std::uint8_t>, Fault> script(Document& doc) {
  doc.set_metadata({"T", "S", "C", "P"});
  for (int n = 0; n < 2; ++n) {
    auto page = doc.start_page(612.0f, 792.0f);
    if (!page) return std::unexpected(page.error());
    Surface& s = **page;
    s.push_transform(Transform::scale(0.75f, 0.75f));
    s.push_clip(*Rect::make(0, 0, 10, 10));
    Path p;
    p.move_to({1, 2});
    p.line_to({3, 4});
    p.curve_to({5, 6}, {7, 8}, {9, 10});
    p.close();
    // Three equal channels come out as one grey, 128 / 255 = 0.5019608, which is the text expected
    // below.
    s.fill(p, Paint::of({128, 128, 128}));
    s.stroke(p, Stroke{Paint::of({255, 0, 0}), 2.0f, {{4.0f, 2.0f}}});
    s.fill_stroke(p, Paint::of({0, 0, 0}), Stroke{Paint::of({0, 0, 255}), 1.0f, std::nullopt});
    s.pop_clip();
    s.push_transform(Transform::rotate(-1.5f, {3, 4}));
    const Glyph glyphs[] = {{36, 0, 1, 0.5f, 0.0f}};
    s.glyphs(Font{}, 12.0f, {1, 2}, glyphs, "A", Paint::of({0, 0, 0}));
    s.pop_transform();
    auto image = s.image(*Picture::rgb({1, 1}, {1, 2, 3}));
    if (!image) return std::unexpected(image.error());
    s.draw_image(*image, *Size::make(5, 5));
    s.pop_transform();
    doc.end_page();
  }
  return doc.finish();
}

TEST(PdfFake, WritesEveryCallDown) {
  Fake fake;
  ASSERT_TRUE(script(fake).has_value());
  const std::vector<std::string> first_page = {
      "metadata title 'T' subject 'S' creator 'C' producer 'P'",
      "start_page 612x792",
      "push scale 0.75 0.75",
      "push clip 0,0 10x10",
      "fill grey 0.5019608 M1,2 L3,4 C5,6 7,8 9,10 Z",
      "stroke rgb 1,0,0 width 2 dash 4,2 M1,2 L3,4 C5,6 7,8 9,10 Z",
      "fill grey 0 stroke rgb 0,0,1 width 1 M1,2 L3,4 C5,6 7,8 9,10 Z",
      "pop clip",
      "push rotate -1.5 3 4",
      "glyphs 'A' size 12 at 1,2 ids 36 grey 0",
      "pop transform",
      "image 1x1",
      "draw_image 1x1 at 5x5",
      "pop transform",
      "end_page",
  };
  ASSERT_GT(fake.calls.size(), first_page.size());
  // Only the first page is spelt out: 15 lines with the metadata. The second page adds 14 and the
  // finish one, 30 in all.
  EXPECT_EQ(std::vector(fake.calls.begin(), fake.calls.begin() + first_page.size()), first_page);
  EXPECT_EQ(fake.calls.back(), "finish");
  EXPECT_EQ(fake.pages(), 2u);
}

// Whichever call fails, the document comes out as nothing but the fault.
TEST(PdfFake, AFaultAtAnyCallLeavesNoDocument) {
  Fake reference;
  ASSERT_TRUE(script(reference).has_value());
  // When a drawing call on the first page fails, the script carries on until the second start_page
  // refuses. On the second page (calls 16 to 28, save for the image) only the finish can report
  // it.
  for (std::size_t n = 0; n < reference.calls.size(); ++n) {
    Fake fake;
    fake.fail_at = n;
    auto out = script(fake);
    ASSERT_FALSE(out.has_value()) << "call " << n << ": " << reference.calls[n];
    EXPECT_EQ(out.error(), Fault::writer);
    EXPECT_TRUE(fake.faulty());
  }
}

TEST(PdfFake, RefusesWhatTheRealWriterRefuses) {
  Fake fake;
  // The refused page isn't counted, so the finish below still has none.
  EXPECT_EQ(fake.start_page(0.0f, 10.0f).error(), Fault::size);
  EXPECT_EQ(fake.finish().error(), Fault::writer);  // no pages
  Fake twice;
  ASSERT_TRUE(twice.start_page(10.0f, 10.0f).has_value());
  EXPECT_EQ(twice.start_page(10.0f, 10.0f).error(), Fault::writer);  // a page still open
}

}  // namespace
}  // namespace report::pdf
