/*
 * Runs the page kit's drawing calls against a fake PDF writer and compares what they leave behind
 * with numbers worked out by hand. A call can leave two traces: the writer's calls in doc.calls,
 * and the page's own record in TRACK, with the texts and their boxes kept by the fonts. Ctx::start
 * empties the page record, drawing fills it, and Ctx::done hands it over as a Page and leaves it
 * empty for the next one. Text tests measure with the same fonts as the code they check, so their
 * widths follow the font files rather than fixed numbers. TRACK is shared, so tests that draw
 * several cases clear it between them.
 */
#include "report/ctx.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "job/customer.hpp"
#include "job/job.hpp"
#include "report/ctx_test_util.hpp"
#include "report/primitives.hpp"
#include "units/text.hpp"

namespace report::draw {
namespace {

using testing::KitPage;
using K = Swatch::Kind;
namespace pd = plan::draw;

TEST(Start, OpensAPageOfPointsOrRefusesTheSize) {
  pdf::Fake doc;
  TRACK.clear();
  // A leftover line from an earlier page, there to show that a successful start drops it.
  TRACK.lines.push_back({{1, 1}});
  auto page = Ctx::start(doc, 816, 1056);
  ASSERT_TRUE(page);
  // The page size is given in 1/96 inch and passed on in points: 816 * 0.75 = 612 and 1056 * 0.75
  // = 792.
  EXPECT_EQ(doc.calls.back(), "start_page 612x792");
  EXPECT_TRUE(TRACK.lines.empty());  // the page record starts empty
  doc.end_page();

  struct Case {
    float w, h;
  };
  // Zero, negative, NaN and infinite sizes are refused before anything is touched, so a refused
  // start loses neither the writer's state nor the record of the page before.
  for (Case c : {Case{0, 1056}, Case{816, -1}, Case{NAN, 10}, Case{INFINITY, 10}}) {
    TRACK.lines.push_back({{1, 1}});
    const std::size_t calls = doc.calls.size();
    auto refused = Ctx::start(doc, c.w, c.h);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), "page size won't do");
    EXPECT_EQ(doc.calls.size(), calls);  // the writer wasn't asked
    EXPECT_EQ(TRACK.lines.size(), 1u);   // nothing changed
    TRACK.clear();
  }

  // A failure inside the writer comes back as a sentence about the PDF, distinct from the refusal
  // of a size.
  pdf::Fake failing;
  failing.fail_at = 0;
  auto failed = Ctx::start(failing, 816, 1056);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error(), "The PDF couldn't be made: a font or drawing in it failed.");
}

TEST_F(KitPage, DoneTakesThePageKindsLegendInItsOwnOrder) {
  struct Case {
    const char* title;
    std::optional<std::vector<Swatch>> wanted;
    std::vector<Swatch> got;
  };
  // The first three rows leave the choice to the page title. The marks are made as FillCut, Wall,
  // product 3, Waste, yet a cut plan gives Waste before FillCut and drops the rest, so the order
  // is the page's and not that of drawing.
  const std::vector<Case> cases = {
      {"Cut plan", std::nullopt, {Swatch::of(K::Waste), Swatch::of(K::FillCut)}},
      {"Work order", std::nullopt, {}},
      {"Seam plan", std::nullopt, {Swatch::of(K::Wall)}},
      // A room plan asks for its own list.
      {"Room plan",
       std::vector<Swatch>{Swatch::product_at(3), Swatch::of(K::FillCut), Swatch::of(K::Wall)},
       {Swatch::product_at(3), Swatch::of(K::FillCut), Swatch::of(K::Wall)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    mark(Swatch::of(K::FillCut));
    mark(Swatch::of(K::Wall));
    mark(Swatch::product_at(3));
    mark(Swatch::of(K::Waste));
    // The legend is handed over as it stands. Carpet was not marked in this test, so a legend
    // filtered by the marks would come out empty.
    TRACK.legend = {Swatch::of(K::Carpet)};
    const Page page = ctx.done(c.title, 816, 1056, c.wanted);
    EXPECT_EQ(page.swatches, c.got);
    EXPECT_EQ(page.legend, (std::vector<Swatch>{Swatch::of(K::Carpet)}));
    EXPECT_EQ(page.title, c.title);
    EXPECT_TRUE(TRACK.swatches.empty());
    EXPECT_TRUE(TRACK.legend.empty());
  }
}

TEST_F(KitPage, DoneTakesTheWholePageAndLeavesTheRecordsEmpty) {
  clip(*surface, {0, 0, 500, 500});
  const std::vector<V> pts = {{10.2f, 10.2f}, {30.7f, 30.7f}};
  fill_poly(*surface, pts, Rgb{});
  line(*surface, pts, Brush{std::nullopt, 0, Rgb{}});
  const Measured hall =
      ctx.text(*surface, Ctx::run_of(look.paper_small, "Hall", look.ink, false), 100, 100).size;
  const Page page = ctx.done("Room plan", 1056, 816);
  // The inked box is widened to whole pixels: 10.2 goes down to 10. The right edge comes from the
  // text, which starts at 100 and so ends beyond the line's 30.7.
  EXPECT_EQ(page.inked->x0, 10);
  EXPECT_EQ(page.inked->y0, 10);
  EXPECT_EQ(page.inked->x1, ceil_px(100 + hall.width));  // the text reaches past the lines
  EXPECT_EQ(page.texts, (std::vector<std::string>{"Hall"}));
  ASSERT_EQ(page.text_boxes.size(), 1u);
  EXPECT_EQ(page.text_boxes[0].x0, 100);
  // Line points are rounded to the nearest pixel, unlike the box: 10.2 becomes 10 and 30.7 becomes
  // 31.
  EXPECT_EQ(page.lines, (std::vector<std::vector<WholeV>>{{{10, 10}, {31, 31}}}));
  EXPECT_EQ(page.ops.size(), 4u);  // clip, fill, line, text
  EXPECT_TRUE(page.landscape);
  EXPECT_TRUE(page.stretches.empty());
  EXPECT_TRUE(TRACK.clips.empty());
  EXPECT_FALSE(TRACK.inked);
  EXPECT_TRUE(TRACK.ops.empty());
  EXPECT_TRUE(TRACK.lines.empty());
  EXPECT_TRUE(ctx.fonts->texts.empty());
  EXPECT_TRUE(ctx.fonts->boxes.empty());
  // Taking the page emptied the record's clips, but the clip on the surface itself still has to be
  // taken off.
  surface->pop_clip();
}

TEST_F(KitPage, InkedBoxBecomesWholePxOutward) {
  track(10.2f, 10.2f, 30.7f, 30.7f);
  EXPECT_EQ(ctx.done("Work order", 816, 1056).inked, (WholeBox{10, 10, 31, 31}));
  // The first call took the box along, so a second page with nothing drawn has no box at all,
  // rather than one of zero size.
  EXPECT_FALSE(ctx.done("Work order", 816, 1056).inked);
}

TEST(LineLook, PaperBrushesOfTheLineStyles) {
  using S = pd::Stroke;
  using P = std::pair<float, float>;
  struct Case {
    S stroke;
    LineLook want;
  };
  // Each look is a colour role, a width, an optional dash and an optional legend kind. The 2
  // passed to line_look below is the thin wall's width, and a full wall is 1.4 times that, 2.8.
  const Case cases[] = {
      {S::Grid, {0, 1.0f, {}, {}}},
      {S::WallThin, {4, 2.0f, {}, Swatch::of(K::Wall)}},
      {S::Wall, {4, 1.4f * 2.0f, {}, Swatch::of(K::Wall)}},
      {S::door_bar(false, false), {7, 1.6f, P{4, 3}, {}}},
      {S::door_bar(true, true), {17, 1.6f, {}, {}}},
      {S::mark_line(0), {13, 1.0f, P{2, 2}, {}}},
      {S::mark_line(5), {18, 1.0f, P{2, 2}, {}}},
      {S::mark_line(6), {12, 1.0f, P{2, 2}, {}}},
      {S::Plank, {6, 0.6f, {}, Swatch::of(K::HardSurface)}},
      {S::Window, {4, 0.8f, {}, Swatch::of(K::Window)}},
      {S::Doorwall, {4, 1.4f, {}, Swatch::of(K::Doorway)}},
      {S::Threshold, {4, 3.6f, {}, Swatch::of(K::ExteriorDoor)}},
      {S::Furniture, {8, 1.0f, P{2, 2}, Swatch::of(K::Furniture)}},
      {S::Joist, {9, 1.6f, {}, Swatch::of(K::Joists)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.stroke.kind));
    EXPECT_EQ(line_look(c.stroke, 2.0f), c.want);
  }
}

TEST_F(KitPage, ALineItemMarksItsLegendKindEvenWhenNothingIsDrawn) {
  const PlanPlace place{0, 0, 1};
  // A window of no length still marks its kind and leaves an op, which is why the door bar below
  // is the second op. The door bar has no legend kind, so Window stays the one swatch.
  ctx.item_with(*surface, place, pd::Item::Line{{0, 0}, {0, 0}, pd::Stroke::Window}, 1);
  ctx.item_with(*surface, place, pd::Item::Line{{0, 0}, {16, 0}, pd::Stroke::door_bar(false, true)},
                1);
  EXPECT_EQ(TRACK.swatches, (std::vector<Swatch>{Swatch::of(K::Window)}));
  ASSERT_EQ(TRACK.ops.size(), 2u);
  const auto* bar = TRACK.ops[1].as<Op::Line>();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->colour, (Rgb{0x55, 0x55, 0x55}));  // role 17
  EXPECT_EQ(bar->dash, (std::pair{4.0f, 3.0f}));
}

TEST_F(KitPage, FillItemsMarkTheirFloorKinds) {
  // Two floors for products 0 and 1. The default one leaves product 0 with its own legend kind,
  // the second turns product 1 into HardSurface, and product 7 lies past the list and keeps its
  // product kind.
  look.floors = {Floor{}, Floor{0, 255, Rgb{0xFF, 0xFF, 0xFF}, Rgb{}}};
  const PlanPlace place{0, 0, 1};
  const std::vector<plan::View> ring = {{0, 0}, {16, 0}, {16, 16}};
  for (pd::Ink ink :
       {pd::Ink::Carpet, pd::Ink::NoFloor, pd::Ink::product_at(0), pd::Ink::product_at(1),
        pd::Ink::product_at(7), pd::Ink::Furniture, pd::Ink::Wall, pd::Ink::Paper}) {
    ctx.item_with(*surface, place, pd::Item::Fill{ring, ink}, 1);
  }
  // Eight inks give seven kinds, as Paper marks none. The kinds stand in the order they were
  // drawn.
  EXPECT_EQ(TRACK.swatches, (std::vector<Swatch>{Swatch::of(K::Carpet), Swatch::of(K::NoCarpet),
                                                 Swatch::product_at(0), Swatch::of(K::HardSurface),
                                                 Swatch::product_at(7), Swatch::of(K::Furniture),
                                                 Swatch::of(K::Wall)}));
  // A product without a floor is filled in role 1's colour.
  EXPECT_EQ(TRACK.ops[4].as<Op::Fill>()->colour, (Rgb{0xF1, 0xF1, 0xF1}));
}

TEST_F(KitPage, ACircleIsStrokedNeverFilledAndRecordedAsAClosedOutline) {
  // The centre lands at 10 + 100 * 0.5 = 60 and 20 + 50 = 70, and the radius shrinks to 10. The
  // stroke width stays 1.4: the plan's scale does not thin it.
  ctx.item_with(*surface, {10, 20, 0.5f}, pd::Item::Circle{{100, 100}, 20}, 1);
  ASSERT_EQ(doc.calls.size(), 1u);
  // Searching backwards from position 0 tests only the start of the call, so the path that follows
  // is left open. The grey is 0x55 / 255, a third.
  EXPECT_EQ(doc.calls[0].rfind("stroke grey 0.33333334 width 1.4 M", 0), 0u) << doc.calls[0];
  ASSERT_EQ(TRACK.ops.size(), 1u);
  const auto* outline = TRACK.ops[0].as<Op::Line>();
  ASSERT_TRUE(outline);
  EXPECT_TRUE(outline->closed);
  EXPECT_EQ(outline->points.size(), 32u);
  EXPECT_EQ(outline->width, 1.4f);
  EXPECT_EQ(outline->colour, (Rgb{0x55, 0x55, 0x55}));
  EXPECT_EQ(outline->points[0], (V{70, 70}));
  // The box is the centre plus and minus the radius, 50 to 70 across and 60 to 80 down. Half the
  // stroke's width is not added.
  EXPECT_EQ(TRACK.inked, (Span{50, 60, 70, 80}));
}

TEST(CardOutline, NinePointsACornerClockwiseOrFourCorners) {
  // The corners come clockwise from the top right one, nine points each. The first runs from 90, 0
  // to 100, 10, the next starts at 100, 30, and the last point, 10, 0, closes onto the top edge.
  const auto round = card_outline({0, 0, 100, 40}, 10);
  ASSERT_EQ(round.size(), 36u);
  auto near = [](V a, V b) { return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f; };
  EXPECT_TRUE(near(round[0], {90, 0}));    // the top edge
  EXPECT_TRUE(near(round[8], {100, 10}));  // the right edge
  EXPECT_TRUE(near(round[9], {100, 30}));
  EXPECT_TRUE(near(round[35], {10, 0}));
  // A negative radius gives plain corners. The box is a position and a size, so the right edge is
  // 1 + 3 = 4 and the bottom 2 + 4 = 6.
  EXPECT_EQ(card_outline({1, 2, 3, 4}, -5), (std::vector<V>{{1, 2}, {4, 2}, {4, 6}, {1, 6}}));
}

TEST_F(KitPage, CardRecordsItsFillAndOutlineButInksWithoutTheBorder) {
  Ctx::card(*surface, {10, 10, 40, 20}, Rgb{1, 2, 3}, Rgb{0, 0, 0}, 0, 3);
  // The box 10, 10 with size 40 by 20 ends at 50, 30, and the ink stops right there although the
  // card has a border.
  EXPECT_EQ(TRACK.inked, (Span{10, 10, 50, 30}));
  ASSERT_EQ(TRACK.ops.size(), 2u);
  EXPECT_TRUE(TRACK.ops[0].as<Op::Fill>());
  EXPECT_TRUE(TRACK.ops[1].as<Op::Line>()->closed);
  // The outline is an op of the page but not one of its lines, so whatever reads the page's lines
  // does not see card borders.
  EXPECT_TRUE(TRACK.lines.empty());
  ASSERT_EQ(doc.calls.size(), 1u);
  EXPECT_EQ(doc.calls[0].rfind("fill rgb", 0), 0u);
  // A refused box draws and records nothing.
  Ctx::card(*surface, {NAN, 10, 40, 20}, std::nullopt, Rgb{}, 0, 1);
  EXPECT_EQ(TRACK.ops.size(), 2u);
}

TEST(SwatchDots, CentredGridFiveApart) {
  const auto dots = swatch_dots({0, 0, 20, 10});
  ASSERT_EQ(dots.size(), 8u);  // 4 across, 2 down
  // Steps of five fill 20 by 10 exactly, so the first centre is half a step in, at 2.5. A dot is
  // 1.2 wide, hence the 0.6 taken off to get its corner.
  EXPECT_EQ(dots[0], (Bx{2.5f - 0.6f, 2.5f - 0.6f, 1.2f, 1.2f}));
  // One step of five fits each way in 8 by 6, and the dot sits in the middle, at 4, 3.
  const auto one = swatch_dots({0, 0, 8, 6});
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0], (Bx{4 - 0.6f, 3 - 0.6f, 1.2f, 1.2f}));
}

TEST_F(KitPage, ArrowHeadLengthFollowsTheArrowBetweenFourAndSeven) {
  struct Case {
    float length, head;
  };
  // Short and long arrows meet the limits 4 and 7. The one of 15 lies between them, and its head
  // of 6 is two fifths of its length.
  for (Case c : {Case{5, 4}, Case{15, 6}, Case{30, 7}}) {
    TRACK.clear();
    Ctx::arrow(*surface, Rgb{}, {0, 0}, {c.length, 0});
    ASSERT_EQ(TRACK.ops.size(), 2u);
    // The shaft stops half a head before the tip, so its blunt end is hidden under the head: 15
    // long with a head of 6 ends at 12.
    EXPECT_EQ(TRACK.ops[0].as<Op::Line>()->points[1].x, c.length - c.head / 2);
    const auto& head = TRACK.ops[1].as<Op::Fill>()->points;
    EXPECT_EQ(head[0], (V{c.length, 0}));
    EXPECT_FLOAT_EQ(head[1].x, c.length - c.head);
    EXPECT_FLOAT_EQ(head[1].y, 0.6f * c.head);
  }
  TRACK.clear();
  // An arrow of no length has no direction to turn its head to, so nothing is drawn.
  Ctx::arrow(*surface, Rgb{}, {3, 3}, {3, 3});
  EXPECT_TRUE(TRACK.ops.empty());
}

TEST_F(KitPage, CompassNorthNinetyPointsRight) {
  ctx.compass(*surface, {0, 0, 200, 100}, 90);
  // The centre is set from the box's top right corner: 200 - 32 across and 34 down.
  const V c{168, 34};
  std::vector<const Op::Text*> letters;
  const Op::Fill* needle = nullptr;
  for (const Op& op : TRACK.ops) {
    if (const auto* t = op.as<Op::Text>()) letters.push_back(t);
    // The needle is told from the compass's other fills by its three points.
    if (const auto* f = op.as<Op::Fill>(); f && f->points.size() == 3) needle = f;
  }
  ASSERT_TRUE(needle);
  EXPECT_NEAR(needle->points[0].x, c.x + 12.8f, 1e-4);
  EXPECT_NEAR(needle->points[0].y, c.y, 1e-4);
  ASSERT_EQ(letters.size(), 4u);
  // The recorded x is the left edge of the text, so half the width is added to get the middle that
  // the compass places.
  auto centre = [](const Op::Text* t) { return V{t->x + t->width / 2, t->y}; };
  EXPECT_EQ(letters[0]->text, "N");
  EXPECT_NEAR(centre(letters[0]).x, c.x + 23, 1e-3);
  EXPECT_EQ(letters[3]->text, "W");
  EXPECT_NEAR(centre(letters[3]).x, c.x, 1e-3);
  // With north to the right, west points up. The recorded y is not the letter's middle, so this
  // checks only that it lies clearly above.
  EXPECT_LT(letters[3]->y, c.y - 20);  // above the centre
  EXPECT_EQ(letters[0]->size, look.paper_label.size);
  EXPECT_EQ(letters[3]->colour, look.muted);
}

TEST_F(KitPage, FitTextDropsCharactersUntilTheEllipsisFits) {
  const std::string text = "Living room";  // eleven characters
  auto width = [&](std::string s) {
    return ctx.measure(Ctx::run_of(look.paper_small, std::move(s), look.ink, true)).width;
  };
  const float six = width("Living…");
  // Makes sure the next longer cut, the one keeping the space, really is wider. Otherwise the
  // answer expected below would be the wrong one.
  ASSERT_LT(six, width("Living …"));
  EXPECT_EQ(ctx.fit_text(text, look.paper_small, six), "Living…");
  EXPECT_EQ(ctx.fit_text(text, look.paper_small, width(text)), text);
  // When even the ellipsis alone is too wide, the result is empty rather than an ellipsis that
  // sticks out.
  EXPECT_EQ(ctx.fit_text(text, look.paper_small, 0), "");
  EXPECT_EQ(ctx.fit_text(text, look.paper_small, width("…")), "…");
  // Characters, not bytes: the cut never splits one.
  EXPECT_EQ(ctx.fit_text("Ünïcödé wörds", look.paper_small, width("Ünï…")), "Ünï…");
}

// Fitting as first written: each shorter text with the ellipsis measured in turn, longest first.
std::string fit_by_measuring_each(const Ctx& ctx, std::string_view text, const Style& style,
                                  float width) {
  auto fits = [&](std::string s) {
    return ctx.measure(Ctx::run_of(style, std::move(s), ctx.look->ink, true)).width <= width;
  };
  if (fits(std::string(text))) return std::string(text);
  std::vector<std::size_t> ends;
  // Collects the byte offset after each character, so that a cut at one of them leaves whole
  // characters.
  for (std::size_t i = 0; i < text.size();) {
    i = units::text::decode(text, i).next;
    ends.push_back(i);
  }
  // The count drops before its first use, so the first try already leaves out one character:
  // "Living room" has eleven, and "Living roo…" comes first. At zero the ellipsis stands alone.
  for (std::size_t n = ends.size(); n-- > 0;) {
    std::string cut(text.substr(0, n == 0 ? 0 : ends[n - 1]));
    cut += "…";
    if (fits(cut)) return cut;
  }
  return {};
}

TEST_F(KitPage, FitTextCutsWhereMeasuringEveryShorterTextWould) {
  // Besides plain words these hold accents, combining marks, an unassigned character, broken
  // UTF-8, tabs and trailing spaces, where cutting by bytes and by characters would part ways.
  const std::string texts[] = {"Living room",
                               "Ünïcödé wörds",
                               "Hall \u2460 and \u32BF, 10'4\" x 12'0\"",
                               "smile \U0001F600 \u0378 done",
                               "bad \xFF byte, cut \xE2\x82 short \xF0\x9F end",
                               "e\u0301\u0301 tab\there   ",
                               "\xE2\x80",
                               "…",
                               "",
                               "0123456789"};
  const Style styles[] = {look.paper_small, look.paper_title, Style{fonts::Face::bold, 12, -6},
                          Style{fonts::Face::regular, 0, 0}};
  for (const Style& style : styles) {
    for (const std::string& text : texts) {
      // Every width at which the answer can change, and the floats on either side of it.
      std::vector<float> widths{0.0f, -1.0f, 1e9f, std::numeric_limits<float>::quiet_NaN(),
                                std::numeric_limits<float>::infinity()};
      // Steps by bytes, so some cuts fall inside a character. Those only add widths to try. The
      // full length is measured without an ellipsis, as that is the text that may stay whole.
      for (std::size_t i = 0; i <= text.size(); ++i) {
        std::string cut = text.substr(0, i) + (i < text.size() ? "…" : "");
        const float w = ctx.measure(Ctx::run_of(style, cut, look.ink, true)).width;
        // A text as wide as the room still fits and one float less does not, so both neighbours
        // are tried. The zero case takes w directly, as zero times infinity is NaN.
        for (const float d : {-1.0f, 0.0f, 1.0f})
          widths.push_back(d == 0.0f ? w : std::nextafter(w, d * INFINITY));
      }
      for (const float w : widths) {
        EXPECT_EQ(ctx.fit_text(text, style, w), fit_by_measuring_each(ctx, text, style, w))
            << "'" << text << "' in " << w << " px, size " << style.size;
      }
    }
  }
}

TEST_F(KitPage, FitTextOfAVeryLongTextEnds) {
  // Once every shorter text was measured in turn: 50,000 characters never finished.
  std::string text;
  while (text.size() < 50'825) text += "Measured by J\u00f6rg \u2460 Smith-Jones, ";
  const std::string fitted = ctx.fit_text(text, look.paper_small, 300);
  // Has to hold before the next line, which takes off the ellipsis as three bytes of UTF-8.
  ASSERT_TRUE(fitted.ends_with("…"));
  EXPECT_TRUE(text.starts_with(fitted.substr(0, fitted.size() - 3)));
  EXPECT_LE(ctx.measure(Ctx::run_of(look.paper_small, fitted, look.ink, true)).width, 300);
}

TEST_F(KitPage, WrapBreaksAtSpacesAndKeepsALongWordWhole) {
  auto width = [&](std::string s) {
    return ctx.measure(Ctx::run_of(look.paper_small, std::move(s), look.ink, false)).width;
  };
  // The room is exactly the width of the first two words, so a line that just fits is not broken
  // early.
  const float two = width("Check the");
  EXPECT_EQ(ctx.wrap("Check the doorways", look.paper_small, two),
            (std::vector<std::string>{"Check the", "doorways"}));
  EXPECT_EQ(ctx.wrap("Unbreakable", look.paper_small, 5),
            (std::vector<std::string>{"Unbreakable"}));
  // Spaces inside a line that fits are kept as they are, not squeezed to one.
  EXPECT_EQ(ctx.wrap("a  b", look.paper_small, 1000), (std::vector<std::string>{"a  b"}));
  EXPECT_TRUE(ctx.wrap("", look.paper_small, 100).empty());
}

// A list of sizes breaks between its entries, never inside one, unless an entry is wider than a
// line; a page that ends on a line so never parts a piece from its size.
TEST_F(KitPage, WrapBreaksAListBetweenItsEntries) {
  auto width = [&](std::string s) {
    return ctx.measure(Ctx::run_of(look.paper_small, std::move(s), look.ink, false)).width;
  };
  const std::string list = "Sizes: 1.2 0'11 x 4'0 \u00b7 2.2 0'11 x 4'0";
  // Room up to the last "x": filling the line word by word would leave "4'0" alone on the next
  // one. The break moves back to the dot, and the dot stays at the end of its line.
  const float to_x = width("Sizes: 1.2 0'11 x 4'0 \u00b7 2.2 0'11 x");
  EXPECT_EQ(ctx.wrap(list, look.paper_small, to_x),
            (std::vector<std::string>{"Sizes: 1.2 0'11 x 4'0 \u00b7", "2.2 0'11 x 4'0"}));
  // No entry fits this width, so the break falls back to the spaces inside the entries, and the
  // dot still ends the first entry.
  const float narrow = width("2.2 0'11");
  EXPECT_EQ(ctx.wrap("1.2 0'11 x 4'0 \u00b7 2.2 0'11 x 4'0", look.paper_small, narrow),
            (std::vector<std::string>{"1.2 0'11", "x 4'0 \u00b7", "2.2 0'11", "x 4'0"}));
}

TEST_F(KitPage, ALongSubLineTakesTwoLinesBrokenBetweenItsSentences) {
  auto width = [&](std::string s) {
    return ctx.measure(Ctx::run_of(look.paper_small, std::move(s), look.ink, true)).width;
  };
  const std::string who = "Ann Lee, 12 Elm Road.";
  const std::string by = "Measured 11-09-2026 by Tom Reyes.";
  const std::string printed = "Printed 12-18-2026.";
  const std::string sub = who + " " + by + " " + printed;
  using Lines = std::vector<std::string>;
  EXPECT_EQ(ctx.sub_lines(sub, width(sub)), Lines{sub});
  // As many whole sentences as fit go on the first line, here two of the three.
  EXPECT_EQ(ctx.sub_lines(sub, width(who + " " + by)), (Lines{who + " " + by, printed}));
  // This room holds the last two sentences together but not the first two, so the break moves up
  // to after the customer.
  EXPECT_EQ(ctx.sub_lines(sub, width(by + " " + printed)), (Lines{who, by + " " + printed}));
  // A customer's words too long for a line break between words; only the second line is cut.
  EXPECT_EQ(ctx.sub_lines(sub, width("Ann Lee, 12")),
            (Lines{"Ann Lee, 12", ctx.fit_text("Elm Road. " + by + " " + printed, look.paper_small,
                                               width("Ann Lee, 12"))}));
}

TEST_F(KitPage, LabelStylesByKindSizeAndItalic) {
  using F = fonts::Face;
  using TS = pd::TextStyle;
  struct Case {
    pd::TextLook tl;
    F face;
    float size, spacing;
  };
  // A size in the look is in hundredths, so 2600 gives 26; without one the style's own size holds.
  // Marks and room areas are set tighter by 0.03 of the size, 13 * 0.03 = 0.39, while dimensions
  // and room names are not.
  const Case cases[] = {
      {{std::nullopt, false, false, TS::Mark}, F::bold, 13, -0.39f},
      {{std::nullopt, false, true, TS::Mark}, F::semibold_italic, 13, -0.39f},
      {{2600, false, false, TS::Mark}, F::bold, 26, -0.78f},
      {{std::nullopt, false, true, TS::RoomSf}, F::italic, 13, -0.39f},
      {{std::nullopt, true, false, TS::Dimension}, F::semibold, 15, 0},
      {{std::nullopt, false, true, TS::RoomName}, F::semibold_italic, 16, 0},
  };
  for (const Case& c : cases) {
    const draw::Run r = ctx.label_run("12", c.tl, look.ink);
    EXPECT_EQ(r.face, c.face);
    EXPECT_FLOAT_EQ(r.size, c.size);
    EXPECT_NEAR(r.spacing, c.spacing, 1e-5);
    EXPECT_EQ(r.tabular, c.tl.tabular);
  }
}

TEST_F(KitPage, TextSizeRoundsUpAndAddsAnEighthForItalic) {
  pd::TextLook upright{std::nullopt, false, false, pd::TextStyle::Mark};
  pd::TextLook italic = upright;
  italic.italic = true;
  const Measured m = ctx.measure(ctx.label_run("Hall 12", italic, look.ink));
  // Slanted letters lean past their measured width, so an eighth of the size, 13 / 8 = 1.625, is
  // added before rounding up. Adding it afterwards could give another number.
  EXPECT_EQ(ctx.text_size("Hall 12", italic),
            (pd::TextSize{static_cast<std::int64_t>(std::ceil(m.width + 13.0f / 8)),
                          static_cast<std::int64_t>(std::ceil(m.height))}));
  const Measured bold = ctx.measure(ctx.label_run("Hall 12", upright, look.ink));
  EXPECT_EQ(ctx.text_size("Hall 12", upright).first, ceil_px(bold.width));
  // It serves as the plan drawings' measurer.
  auto measurer = [&](std::string_view t, const pd::TextLook& l) { return ctx.text_size(t, l); };
  pd::Measure measure(measurer);
  EXPECT_EQ(measure("Hall 12", italic), ctx.text_size("Hall 12", italic));
}

TEST_F(KitPage, AChangedLabelIsUnderlinedOutsideTheLinesAndTheInk) {
  pd::Label l;
  l.text = "9'4";
  l.centre = {0, 0};
  l.ink = pd::Ink::Changed;
  ctx.label(*surface, {100, 100, 1}, l);
  ASSERT_EQ(TRACK.ops.size(), 2u);
  const auto* text = TRACK.ops[0].as<Op::Text>();
  const auto* under = TRACK.ops[1].as<Op::Line>();
  ASSERT_TRUE(text && under);
  EXPECT_FALSE(under->closed);
  EXPECT_EQ(under->width, 0.75f);
  // The underline lies a tenth of the text size below the baseline, which is the text's top plus
  // its ascent.
  EXPECT_FLOAT_EQ(under->points[0].y, text->y + text->ascent + 0.1f * text->size);
  EXPECT_TRUE(TRACK.lines.empty());
  // The box still starts at the text, so marking a label as changed does not make the page's inked
  // area any larger.
  EXPECT_EQ(TRACK.inked->x0, text->x);
}

TEST_F(KitPage, TurnedTextIsBracketedAndItsBoxesTurned) {
  const std::vector<draw::Run> runs = {Ctx::run_of(look.paper_small, "Hall", look.ink, false)};
  const Measured m = ctx.measure(runs[0]);
  const std::vector<std::pair<float, float>> sizes = {{m.width, m.height}};
  ctx.text_block(*surface, runs, sizes, 200, 100, true);
  ASSERT_EQ(TRACK.ops.size(), 3u);
  EXPECT_EQ(TRACK.ops[0], Op(Op::Turn{200, 100}));
  EXPECT_EQ(TRACK.ops[2], Op(Op::Unturn{}));
  // A quarter turn in radians about the block's centre, 200, 100. The op record keeps only that
  // centre.
  EXPECT_EQ(doc.calls.front().rfind("push rotate -1.5707964 200 100", 0), 0u) << doc.calls.front();
  const TextBox b = ctx.fonts->boxes.at(0);
  // Upright the box would be (200 - w/2, 100 - h/2, ...); turned it stands upright around the
  // centre: as tall as the text is wide.
  EXPECT_EQ(b.bottom - b.top, ceil_px(200 + m.width / 2) - floor_px(200 - m.width / 2));
  // The upright box is rounded first and then turned, so its top edge becomes the left one: 200 +
  // (top - 100), which is top + 100.
  EXPECT_EQ(b.left, floor_px(100 - m.height / 2) + 100);
}

TEST_F(KitPage, TitleSizesStayWithinTheirCaps) {
  ctx.top_inked(*surface, "A", "Work order", 816, "", {"Total", "1,204 SF", ""}, look.muted, false);
  // Both start at zero, so the lower limits below also fail when no text in that face was drawn.
  float job = 0, headline = 0;
  for (const Op& op : TRACK.ops) {
    if (const auto* t = op.as<Op::Text>()) {
      // The serif face picks out the job title. Several texts may be bold, so the largest of them
      // is taken as the headline.
      if (t->face == static_cast<std::uint8_t>(fonts::Face::serif_semibold)) job = t->size;
      if (t->face == static_cast<std::uint8_t>(fonts::Face::bold))
        headline = std::max(headline, t->size);
    }
  }
  EXPECT_GT(job, 20.0f);
  EXPECT_LE(job, 32.0f);
  EXPECT_GT(headline, 10.0f);
  EXPECT_LE(headline, 28.0f);
}

TEST_F(KitPage, ShopNameBesideThePageTitleOnlyWithRoomAndALetter) {
  struct Case {
    const char* name;
    float corner;  // the corner's width, which eats the title room
    bool shown;
  };
  // The first name has spaces around it and still counts. The others fail for lack of room, for
  // having no letter, and for being blank.
  const Case cases[] = {
      {"  Vandrel Floors ", 100, true},
      {"Vandrel Floors", 600, false},  // under 40 px left
      {"!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!", 520, false},  // no letter
      {" \t ", 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TRACK.clear();
    // The shop lives for one pass only and ctx keeps a pointer to it, so the pointer is set anew
    // in each pass and cleared after the loop.
    ShopHead shop{c.name, "", "", "", nullptr};
    ctx.shop = &shop;
    ctx.title_block_in(*surface, "Work order", "Smith", 816, 0, "", c.corner, c.corner);
    bool shown = false;
    for (const Op& op : TRACK.ops) {
      // The shop name is recognised by its colour and its height on the page, not by its words, so
      // a change of either in the title block has to be made here too.
      if (const auto* t = op.as<Op::Text>(); t && t->colour == Rgb{0x33, 0x33, 0x33} && t->y == 42)
        shown = true;
    }
    EXPECT_EQ(shown, c.shown);
  }
  ctx.shop = nullptr;
}

TEST_F(KitPage, JobTitleShrinksForTheReserveButNotBelowTwenty) {
  auto job_size = [&](std::string_view title, float reserve) {
    TRACK.clear();
    ctx.title_block_in(*surface, "Room plan", title, 816, reserve, "", 0, 0);
    for (const Op& op : TRACK.ops) {
      if (const auto* t = op.as<Op::Text>();
          t && t->face == static_cast<std::uint8_t>(fonts::Face::serif_semibold))
        return t->size;
    }
    return 0.0f;
  };
  const float full = job_size("Smith", 0);
  // A short title still fits beside a reserve of 300, so it keeps its full size.
  EXPECT_EQ(job_size("Smith", 300), full);
  // Two hundred wide letters fit at no allowed size, so the shrinking stops at 20.
  EXPECT_EQ(job_size(std::string(200, 'W'), 300), 20.0f);
  const float some = job_size("Smith and Jones, 1200 Long Avenue", 300);
  EXPECT_LT(some, full);
  EXPECT_GE(some, 20.0f);
  // Big small print leaves the job title under 20 to start with: the reserve never raises it.
  look.paper_small.size = 28;
  const float small = job_size("Smith", 0);
  ASSERT_LT(small, 20.0f);
  EXPECT_EQ(job_size(std::string(200, 'W'), 300), small);
}

TEST_F(KitPage, TopPrintsThePaperTitleAndTheSubLineWithTheCustomer) {
  // The names and the city for the sub line come from the job's customer, while the title "Smith,
  // Avon" is passed in ready made. The date goes in as year-month-day and is printed month first.
  job::Job j;
  j.case_ = "main";
  j.customer.emplace();
  j.customer->first_name = "Jo";
  j.customer->last_name = "Smith";
  j.customer->city = "Avon";
  ctx.top(*surface, {&j, "Smith, Avon", "2026-11-13"}, "Work order", {"Total", "12 SY", "Roll 1"},
          816);
  const auto& texts = ctx.fonts->texts;
  for (const char* want : {"Work order", "Smith, Avon", "Jo Smith, Avon. Printed 11-13-2026.",
                           "Total", "12 SY", "Roll 1"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << want;
  }
  // The corner's extra lines are muted.
  for (const Op& op : TRACK.ops) {
    if (const auto* t = op.as<Op::Text>(); t && t->text == "R") {
      EXPECT_EQ(t->colour, look.muted);
    }
  }
}

}  // namespace
}  // namespace report::draw
