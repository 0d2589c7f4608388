// The room plan document and the set of a job without carpet pieces, drawn on the recording
// writer: which pages they hold in which order, how each is numbered, the metadata they carry,
// and that every failure ends the document with one sentence and no PDF.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "report/about.hpp"
#include "report/print_testing.hpp"
#include "report/room_prep.hpp"
#include "report/wo.hpp"
#include "report/words.hpp"

namespace report::draw {
namespace {

using testing::FakePress;
using testing::has_text;
using testing::Laid;

// The tests build each document on a recording writer and read back what it noted: page titles,
// texts, boxes, lines, metadata and the list of calls. The two laid out jobs, one with carpet and
// one without, are function statics, solved once and then shared as const, so a test that needs a
// different job works on a copy. Expected values come from preparing the same sheets apart from
// the document, or from a clean first run whose calls show where to make a second run fail. The
// last two tests drive Bound by hand, without a job.
const Laid& room_doc_mbr() {
  static const Laid l = testing::laid(solve::testing::sample("2026-10-23_mbr"));
  return l;
}
const Laid& mbr_off() {
  static const Laid l =
      testing::laid(testing::without_carpet(solve::testing::sample("2026-10-23_mbr")));
  return l;
}

// The test fonts are one object for the whole run and note the texts and boxes they are given, so
// they are emptied after each test along with TRACK; otherwise one test's records would still be
// there in the next.
struct RoomDoc : ::testing::Test {
  void TearDown() override {
    TRACK.clear();
    testing::test_fonts().texts.clear();
    testing::test_fonts().boxes.clear();
  }
  // The room sheets' scale words as the document prepares them.
  static std::string fits_of(const Laid& l, FakePress& p) {
    Ctx ctx{&p.look, &testing::test_fonts(), "2026-12-16", nullptr};
    return sheet_fits(room_prep(ctx, l.job, l.plan, plan::draw::Mode::Running, std::nullopt));
  }
};

// Run without and with a sheet, since the sheet changes the total on every page, the last title
// and the subject line.
TEST_F(RoomDoc, RoomPlanPagesNumberThroughToTheMeasureSheetWhichCarriesTheCountTwice) {
  for (const bool with_sheet : {false, true}) {
    SCOPED_TRACE(with_sheet);
    const Laid& l = room_doc_mbr();
    FakePress p(l);
    const std::string fits = fits_of(l, p);
    const auto sheet = with_sheet ? testing::small_sheet() : nullptr;
    auto set = room_plan_doc_on(p.press(), l.job, l.plan, plan::draw::Mode::Running, "2031-05-04",
                                std::nullopt, sheet, std::nullopt);
    ASSERT_TRUE(set) << set.error();
    const std::size_t n = set->pages.size();
    ASSERT_GE(n, with_sheet ? 2u : 1u);
    // The set must hold as many pages as the writer started, so none is drawn and then lost.
    EXPECT_EQ(p.doc.pages(), n);
    EXPECT_FALSE(set->pdf.empty());
    for (std::size_t i = 0; i < n; ++i)
      EXPECT_TRUE(has_text(set->pages[i], fmt::format("Page {} of {}", i + 1, n))) << i;
    EXPECT_EQ(set->pages.back().title, with_sheet ? "Measure sheet" : "Room plan");
    EXPECT_EQ(set->pages.front().title, "Room plan");
    // The whole metadata is compared at once. The year 2031 in the creator line comes from the
    // date handed in, so a year taken from the clock would fail here.
    EXPECT_EQ(p.doc.metadata,
              (pdf::Metadata{fmt::format("Vandrel Pro room plan {}", paper_title(l.job)),
                             with_sheet ? fits + ", Measure sheet" : fits,
                             "Vandrel Pro 1.0.0, © 2031 Vandrel, LLC", "Vandrel Pro 1.0.0"}));
  }
}

TEST_F(RoomDoc, TheNoCarpetSetIsTheWorkOrderThenTheRoomPlanThenTheSheet) {
  const Laid& l = mbr_off();
  ASSERT_FALSE(l.plan.carpet);
  for (const bool with_sheet : {false, true}) {
    SCOPED_TRACE(with_sheet);
    FakePress p(l);
    const std::string fits = fits_of(l, p);
    const auto sheet = with_sheet ? testing::small_sheet() : nullptr;
    auto set = no_carpet_set_on(p.press(), l.job, l.plan, l.rolls.merged, plan::draw::Mode::Running,
                                "2031-05-04", sheet, std::nullopt);
    ASSERT_TRUE(set) << set.error();
    std::vector<std::string> titles;
    // Runs of the same title fold into one: Work order, Work order, Room plan gives two entries. A
    // title that came back later would be listed again, so this checks the order as well as the
    // presence of the parts.
    for (const Page& page : set->pages)
      if (titles.empty() || titles.back() != page.title) titles.push_back(page.title);
    std::vector<std::string> want{"Work order", "Room plan"};
    if (with_sheet) want.push_back("Measure sheet");
    EXPECT_EQ(titles, want);
    const std::size_t n = set->pages.size();
    for (std::size_t i = 0; i < n; ++i)
      EXPECT_TRUE(has_text(set->pages[i], fmt::format("Page {} of {}", i + 1, n))) << i;
    EXPECT_EQ(p.doc.metadata.title, fmt::format("Vandrel Pro printout {}", paper_title(l.job)));
    const std::string description = fmt::format("Work order, Room plan ({}), no carpet", fits);
    EXPECT_EQ(p.doc.metadata.subject, with_sheet ? description + ", Measure sheet" : description);
    EXPECT_EQ(p.doc.metadata.creator, about::creator("2031-05-04"));
    EXPECT_EQ(p.doc.metadata.producer, "Vandrel Pro 1.0.0");
  }
}

// Each way the writer can fail, in each kind of page, gives the one sentence and no set.
TEST_F(RoomDoc, EveryWriterFailureEndsTheDocumentWithOneSentence) {
  // nth counts from 0 among the calls that start with the given words, so "fill" with 3 is the
  // fourth such call.
  struct Case {
    std::string_view what;
    std::string_view call;  // the call that fails
    std::size_t nth;
  };
  // 99 is no real index but a mark for the last page, whose number differs between the two
  // documents and is known only after a clean run.
  const Case cases[] = {
      {"the first page", "start_page", 0},
      {"the measure sheet's page", "start_page", 99},  // the last page started
      {"a drawing call", "fill", 3},
      {"the finish", "finish", 0},
  };
  for (const bool no_carpet : {false, true}) {
    const Laid& l = no_carpet ? mbr_off() : room_doc_mbr();
    for (const Case& c : cases) {
      SCOPED_TRACE(fmt::format("{} {}", no_carpet ? "no-carpet set" : "room plan", c.what));
      auto build = [&](FakePress& p) {
        const auto sheet = testing::small_sheet();
        return no_carpet
                   ? no_carpet_set_on(p.press(), l.job, l.plan, l.rolls.merged,
                                      plan::draw::Mode::Running, "2026-12-16", sheet, std::nullopt)
                   : room_plan_doc_on(p.press(), l.job, l.plan, plan::draw::Mode::Running,
                                      "2026-12-16", std::nullopt, sheet, std::nullopt);
      };
      // A clean run comes first, to record the calls and find the index of the one that should
      // fail.
      FakePress whole(l);
      ASSERT_TRUE(build(whole));
      std::size_t at = whole.call(c.call, c.nth);
      // Pages count from 1 and calls from 0, so with 3 pages the last start is call number 2. The
      // sheet is always given here, which makes that page the measure sheet.
      if (c.nth == 99) at = whole.call(c.call, whole.doc.pages() - 1);
      // call gives the number of calls when it finds nothing, so this stops a case whose call
      // never happens from passing for the wrong reason.
      ASSERT_LT(at, whole.doc.calls.size());
      // The second run needs a fresh press with the same input: it repeats the calls of the first
      // up to the chosen index.
      FakePress p(l);
      p.doc.fail_at = at;
      auto set = build(p);
      ASSERT_FALSE(set);
      EXPECT_EQ(set.error(), pdf_error());
    }
  }
}

// The benchmarks' grid of 10 x 6 rooms, R0-0 to R5-9: a room table twice as long as a page.
TEST_F(RoomDoc, ATableLongerThanItsPageGoesOnOverPagesOfItsOwnWithEveryRoomOnce) {
  auto planned = layout::testing::planned(solve::testing::job_of(
      solve::testing::file_text(fmt::format("{}/grid_job.json", GRIMSELL_TESTDATA))));
  ASSERT_TRUE(planned);
  // Flights and rolls stay empty, as the room plan document takes neither.
  const Laid l{std::move(planned->job), planned->values, {}, std::move(planned->plan), {}};
  FakePress p(l);
  auto set = room_plan_doc_on(p.press(), l.job, l.plan, plan::draw::Mode::Running, "2026-12-16",
                              std::nullopt, nullptr, std::nullopt);
  ASSERT_TRUE(set) << set.error();
  ASSERT_GE(set->pages.size(), 2u);
  EXPECT_TRUE(has_text(set->pages[1], "Room plan (continued), page 2"));
  std::vector<std::string> names;  // the table's first column, page after page
  for (const Page& page : set->pages) {
    const float width = page.landscape ? 1056.0f : 816.0f;
    std::optional<std::int64_t> rule;  // the footer's: the lowest line across the content width
    for (const auto& line : page.lines) {
      // A rule counts only if it is level and runs from 36 to width - 36, which is 780 on a
      // portrait page and 1020 on a landscape one. y grows downwards, so the largest y is the
      // lowest line.
      if (line.size() == 2 && line[0].x == 36 && line[1].x == width - 36 && line[0].y == line[1].y)
        rule = std::max(rule.value_or(line[0].y), line[0].y);
    }
    ASSERT_TRUE(rule);
    // The heading is looked for on every page, so a continued table has to repeat it.
    const auto head = std::find(page.texts.begin(), page.texts.end(), "Room");
    ASSERT_NE(head, page.texts.end());
    // texts and text_boxes run in parallel: the box of a text has the same index.
    const WholeBox at = page.text_boxes[static_cast<std::size_t>(head - page.texts.begin())];
    for (std::size_t i = 0; i < page.texts.size(); ++i) {
      const WholeBox& box = page.text_boxes[i];
      // A text belongs to the first column if its left edge is exactly the heading's and it lies
      // below it.
      if (box.x0 != at.x0 || box.y0 <= at.y0) continue;
      names.push_back(page.texts[i]);
      // A row has to end above the footer's rule, not merely on the page.
      EXPECT_LT(box.y1, *rule) << page.texts[i];
    }
  }
  // R0-0 to R0-9, then R1-0 and so on to R5-9, then the total: 61 entries. Comparing the full
  // lists catches a row lost or repeated at a page break as well as one out of order.
  std::vector<std::string> want;
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 10; ++c) want.push_back(fmt::format("R{}-{}", r, c));
  want.emplace_back("Total");
  EXPECT_EQ(names, want);
}

// The wall lengths the room plan's drawing finds no room for are told on the printed page, as
// many as the drawing left off: the walls with a length less the lengths it drew.
TEST_F(RoomDoc, ThePageTellsHowManyWallLengthsItsDrawingLeftOff) {
  struct Case {
    std::string_view stem;
    bool some_left_off;  // more than one, so the note reads in the plural
  };
  const Case cases[] = {
      {"2026-09-22_stairs-hall", true},
      {"2026-10-02_main-floor", true},
      {"2026-10-23_mbr", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stem);
    auto planned = layout::testing::planned(solve::testing::sample(c.stem));
    ASSERT_TRUE(planned);
    const Laid l{std::move(planned->job), planned->values, {}, std::move(planned->plan), {}};
    FakePress p(l);
    Ctx ctx{&p.look, &testing::test_fonts(), "2026-12-16", nullptr};
    const std::vector<RoomPrep> sheets =
        room_prep(ctx, l.job, l.plan, plan::draw::Mode::Walls, std::nullopt);
    // With a single sheet, the counts taken from it cover the whole job, and the note can be
    // looked for on the first page alone.
    ASSERT_EQ(sheets.size(), 1u);
    std::size_t walls = 0;
    for (const plan::Group& g : sheets[0].plan.groups)
      for (const plan::RoomShape& r : g.rooms)
        walls += static_cast<std::size_t>(
            std::ranges::count_if(r.walls, [](const plan::Wall& w) { return !w.text.empty(); }));
    std::size_t drawn = 0;
    // label() is null for an item that is not a label, and a label with empty text puts no length
    // on the paper, so neither is counted.
    for (const plan::draw::Item& item : sheets[0].drawing.items) {
      const plan::draw::Label* text = item.label();
      if (text != nullptr && text->subject.is<plan::draw::Subject::WallLength>() &&
          !text->text.empty())
        ++drawn;
    }
    // Both counts are unsigned: if more were drawn than there are walls, the subtraction below
    // would wrap to a huge number.
    ASSERT_LE(drawn, walls);
    const std::size_t left_off = walls - drawn;
    ASSERT_EQ(left_off > 1, c.some_left_off) << left_off << " of " << walls;

    // Drawn in the Walls mode like the sheets counted above; another mode could leave off a
    // different number.
    auto set = room_plan_doc_on(p.press(), l.job, l.plan, plan::draw::Mode::Walls, "2026-12-16",
                                std::nullopt, nullptr, std::nullopt);
    ASSERT_TRUE(set) << set.error();
    ASSERT_FALSE(set->pages.empty());
    std::vector<std::string> said;
    for (const std::string& t : set->pages.front().texts)
      if (t.find("wall length") != std::string::npos) said.push_back(t);
    // When nothing was left off the list stays empty, so the page may not mention wall lengths at
    // all.
    std::vector<std::string> want;
    if (left_off > 0)
      want.push_back(
          fmt::format("{} wall lengths are not shown: no room for them at this size.", left_off));
    EXPECT_EQ(said, want);
  }
}

// The sentence is 45 characters with its space, so 6000 of them make a note of 270,000. Only the
// notes differ from the shared job, so its plan and layout still serve. Zero pages on the writer
// shows that the set gave up before drawing, not partway.
TEST_F(RoomDoc, AWorkOrderTooLongToPrintEndsTheNoCarpetSetBeforeAnyPage) {
  job::Job job = mbr_off().job;
  std::string notes;
  for (int i = 0; i < 6000; ++i) notes += "Carry the offcuts out through the side door. ";
  job.notes = std::vector<std::string>{notes};
  const Laid& l = mbr_off();
  FakePress p(l);
  auto set = no_carpet_set_on(p.press(), job, l.plan, l.rolls.merged, plan::draw::Mode::Running,
                              "2026-12-16", nullptr, std::nullopt);
  ASSERT_FALSE(set);
  EXPECT_EQ(set.error(), too_long());
  EXPECT_EQ(p.doc.pages(), 0u);
}

// Seven good pages against a count of 8: no page failed, so the error can only come from the
// comparison in finish.
TEST(PrintBound, APageShortOfTheCountFailsWithBothNumbersAndNeverFinishes) {
  pdf::Fake doc;
  Bound bound(doc, 8);
  for (int i = 0; i < 7; ++i) {
    ASSERT_TRUE(doc.start_page(612, 792));
    doc.end_page();
    ASSERT_TRUE(bound.add(std::expected<Page, std::string>(Page{})));
  }
  auto set = bound.finish(8);
  ASSERT_FALSE(set);
  EXPECT_EQ(set.error(), "The PDF came out wrong (7 pages drawn, 8 counted). Try Room plan only.");
  // The last call is still the end of page seven, so the writer was never asked to finish a PDF.
  EXPECT_EQ(doc.calls.back(), "end_page");
}

// Once a page has failed, add turns down even a good one, and a later error does not replace the
// first.
TEST(PrintBound, TheFirstSentenceStandsAndLaterPagesAreNotTaken) {
  pdf::Fake doc;
  ASSERT_TRUE(doc.start_page(612, 792));
  Bound bound(doc);
  EXPECT_FALSE(bound.add(std::expected<Page, std::string>(std::unexpected("first"))));
  EXPECT_FALSE(bound.add(std::expected<Page, std::string>(std::unexpected("second"))));
  EXPECT_FALSE(bound.add(std::expected<Page, std::string>(Page{})));
  // drawn() stays at 0 although the writer has started a page: a page that failed or came after
  // the failure is not counted.
  EXPECT_EQ(bound.drawn(), 0u);
  // Without a count to compare, finish still has to give back the stored error.
  auto set = bound.finish(std::nullopt);
  ASSERT_FALSE(set);
  EXPECT_EQ(set.error(), "first");
}

}  // namespace
}  // namespace report::draw
