/*
 * Builds summaries, runs them through wo_prep and compares the blocks, texts and positions that
 * come back. carpet_job makes jobs of a chosen size, and check_paging adds up each page again from
 * wo_h, so the distances written there must follow those in the paging code. Other tests pin exact
 * wording and headings on small jobs or call take, continued_at, lead_wrap and check_words
 * directly. Nothing is drawn: the one call to wo_page expects a refusal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "report/ctx_test_util.hpp"
#include "report/summary.hpp"
#include "report/wo.hpp"

namespace report::draw {
namespace {

using summary::Summary;

// ctx is given the address of look, and members are built in the order they are declared, so look
// has to stay first.
struct WoPrepTest : ::testing::Test {
  Look look = testing::paper_look();
  Ctx ctx{&look, &testing::test_fonts(), "2026-12-16", nullptr};
};

// Returns copies in their original order, so a test can compare a sequence as well as count it.
template <class T>
std::vector<T> all_of(const std::vector<Wo>& blocks) {
  std::vector<T> out;
  for (const Wo& b : blocks) {
    if (const T* t = std::get_if<T>(&b)) out.push_back(*t);
  }
  return out;
}

std::vector<std::string> heads(const std::vector<Wo>& blocks) {
  std::vector<std::string> out;
  for (const wo::Head& h : all_of<wo::Head>(blocks)) out.push_back(h.text);
  return out;
}

// The blocks of one column over every page, continuation headings left out.
std::vector<Wo> column(const WoPrep& prep, std::vector<Wo> WoPage::*side) {
  std::vector<Wo> out;
  for (const WoPage& page : prep.pages) {
    for (const Wo& b : page.*side) {
      const auto* h = std::get_if<wo::Head>(&b);
      // take adds these headings page by page. Without them the result is the list as it was
      // built, less any gap skipped at the top of a page.
      if (!h || !h->text.ends_with("(continued)")) out.push_back(b);
    }
  }
  return out;
}

// Repeats the helper of wo_prep.cpp, which sits in an unnamed namespace there and can't be called
// from here.
float sum_h(const std::vector<Wo>& blocks) {
  float h = 0.0f;
  for (const Wo& b : blocks) h += wo_h(b);
  return h;
}

// A carpet job with `drops` drops, `rooms` rooms, `rows` threshold rows, `looks` problems and
// `notes` notes, its texts varied by the seed so that wrapping differs from job to job.
Summary carpet_job(std::size_t drops, std::size_t rooms, std::size_t rows, std::size_t looks,
                   std::size_t notes, std::size_t seed) {
  Summary s;
  s.carpet = true;
  s.sy = "120.05 SY";
  s.roll_length = "100'0";
  s.length_sy = "100'0 · 120.05 SY";
  s.stock_line = "12'0 roll. Plain: no pattern to match.";
  s.total_sf = "1,200 SF";
  s.perimeter = {"300'0", "300 LF"};
  s.less_doors = {"280'0", "280 LF"};
  for (std::size_t i = 0; i < drops; ++i) {
    // Adds none to three closets to the text, so cuts differ in length and in the lines they may
    // need.
    std::string rooms_text = "Bedroom " + std::to_string(i);
    for (std::size_t k = 0; k < (i + seed) % 4; ++k)
      rooms_text += ", Hall closet " + std::to_string(k);
    s.drops.push_back({"12'6", rooms_text, i + 1});
  }
  for (std::size_t i = 0; i < rooms; ++i) {
    s.room_rows.push_back({"Room " + std::to_string(i), "120 SF", "1 piece"});
  }
  for (std::size_t i = 0; i < rows; ++i) {
    summary::ThresholdRow t{"Front door " + std::to_string(i), "Oak", "1/2\"", "3/4\"", {}};
    // One row in three has a note, which makes it taller and shifts the places where the table is
    // cut.
    if ((i + seed) % 3 == 0) t.note = "Reducer to tile in the hall, metal cap, brushed finish";
    s.thresholds.push_back(t);
  }
  for (std::size_t i = 0; i < looks; ++i) {
    // The colon and space send each problem through the branch of needs_look that splits off a
    // "Check Bedroom 0." lead.
    s.needs_look.push_back("Bedroom " + std::to_string(i) + ": the door swing is not measured");
  }
  for (std::size_t i = 0; i < notes; ++i) {
    s.installer_notes.push_back("Move the piano before the crew arrives and cover the stairs " +
                                std::to_string(i + seed));
  }
  return s;
}

// What every prepared work order must keep: each block placed once (or the preparation cut
// short), no heading alone at the end of a column, tables that fit an empty page, pages that
// hold what they are given, and room for the closing lines on the last page.
void check_paging(const WoPrep& prep, const Summary& s) {
  const float bottom = prep.frame.content_y + prep.frame.content_height;
  std::vector<std::size_t> cuts;
  std::size_t rooms = 0;
  std::size_t rows = 0;
  std::size_t checks = 0;
  std::string notes;
  float used = 0.0f;
  for (std::size_t p = 0; p < prep.pages.size(); ++p) {
    const WoPage& page = prep.pages[p];
    // Follows Pager: page one starts under the boxes, later pages 4 below the top of the content.
    const float top = p == 0 ? prep.blocks_top : prep.frame.content_y + 4.0f;
    for (const auto* col : {&page.left, &page.right, &page.tables}) {
      if (!col->empty()) {
        EXPECT_FALSE(std::holds_alternative<wo::Head>(col->back())) << "page " << p;
      }
      // Gathered page by page, so the comparison with 0, 1, 2 and so on below catches a cut that
      // is lost, repeated or out of order.
      for (const wo::Cut& c : all_of<wo::Cut>(*col)) cuts.push_back(c.drop);
      rooms += all_of<wo::Room>(*col).size();
      checks += all_of<wo::Check>(*col).size();
      for (const wo::Table& t : all_of<wo::Table>(*col)) {
        rows += t.rows.size();
        // 28 for the heading, and 24 for the 4 at the top of the page and the 20 before the band.
        EXPECT_LE(28.0f + wo_h(t) + 24.0f, prep.frame.content_height);
      }
    }
    used = std::max(sum_h(page.left), sum_h(page.right));
    // Pages with at most one block in each column are let off, because take may force in a block
    // taller than the page.
    if (page.left.size() > 1 || page.right.size() > 1) {
      EXPECT_LE(top + used, bottom);
    }
    // Added in the order wo_prep lays them down: the taller column, then the tables and then the
    // notes, each with 20 above.
    if (!page.tables.empty()) used += 20.0f + sum_h(page.tables);
    if (page.notes) {
      for (const std::string& l : page.notes->lines) notes += l + " ";
      used += 20.0f + wo_h(*page.notes);
      EXPECT_LE(top + used, bottom) << "page " << p;
    }
    // A job cut short in the columns or tables returns before the step that makes room for the
    // closing lines, so the check is left out for it.
    if (p + 1 == prep.pages.size() && !prep.cut_short) {
      EXPECT_GE(bottom - top - used - 20.0f, 40.0f);
    }
  }
  // Blocks past the limit were not placed, so the totals below hold only for a complete job.
  if (prep.cut_short) return;
  std::vector<std::size_t> want(s.drops.size());
  std::iota(want.begin(), want.end(), 0);
  EXPECT_EQ(cuts, want);
  EXPECT_EQ(rooms, s.room_rows.size());
  // Thresholds are the only table carpet_job fills, so each row counted belongs to them.
  EXPECT_EQ(rows, s.thresholds.size());
  EXPECT_EQ(checks, s.needs_look.size());
  // Only their presence is compared, because joining, spelling and wrapping change the text of the
  // notes.
  EXPECT_EQ(notes.empty(), s.installer_notes.empty());
  EXPECT_LE(prep.pages.size(), wo_page_limit);
}

TEST_F(WoPrepTest, PagingHoldsOverGeneratedSummaries) {
  for (std::size_t seed = 0; seed < 24; ++seed) {
    // The multipliers give the seeds different mixes: an empty job at seed 0, and 41 drops, 4
    // rooms, 73 rows, 5 problems and 19 notes at seed 23.
    const Summary s =
        carpet_job(seed * 7 % 60, seed * 5 % 37, seed * 11 % 90, seed % 9, seed * 13 % 70, seed);
    const WoPrep prep = wo_prep(ctx, s);
    SCOPED_TRACE(seed);
    EXPECT_FALSE(prep.cut_short);
    check_paging(prep, s);
  }
}

TEST_F(WoPrepTest, AnOrderPastTwentyOnePagesIsCutShortAndRefusedWithOneSentence) {
  // A cut takes at least 40, so 900 of them need 36,000, more than 1,700 on each of 21 pages. The
  // columns alone reach the limit.
  const Summary s = carpet_job(900, 4, 0, 0, 0, 1);
  const WoPrep prep = wo_prep(ctx, s);
  EXPECT_TRUE(prep.cut_short);
  EXPECT_EQ(prep.pages.size(), wo_page_limit);
  check_paging(prep, s);
  EXPECT_EQ(
      too_long(),
      "The work order is too long to print: it needs more than 21 pages. Try Room plan only.");
  pdf::Fake doc;
  // The refusal must come before any drawing, so the document may not have received a single call.
  const auto page = wo_page(ctx, doc, Heading{}, s, prep, 0, "Page 1 of 30");
  ASSERT_FALSE(page);
  EXPECT_EQ(page.error(), too_long());
  EXPECT_TRUE(doc.calls.empty());
}

TEST_F(WoPrepTest, TablesPastThePageLimitCutTheOrderShort) {
  // The columns are short here, so the limit is met in the table band: 2,000 rows of at least 26
  // each make 52,000.
  const WoPrep prep = wo_prep(ctx, carpet_job(2, 2, 2000, 0, 0, 0));
  EXPECT_TRUE(prep.cut_short);
}

TEST_F(WoPrepTest, AJobWithoutCarpetOrHardSurfaceShowsRoomsFloorAndPerimeterOnly) {
  Summary s;
  s.total_sf = "400 SF";
  s.room_rows = {{"Den", "400 SF", ""}};
  s.perimeter = {"80'0", "80 LF"};
  s.less_doors = {"77'0", "77 LF"};
  const WoPrep prep = wo_prep(ctx, s);
  EXPECT_EQ(prep.intro,
            std::vector<std::string>{"Rooms, floor and perimeter only: there's no carpet on this "
                                     "job."});
  EXPECT_EQ(box_right(ctx, s).label, "Floor");
  EXPECT_EQ(box_right(ctx, s).figure, "400 SF");
  ASSERT_EQ(prep.pages.size(), 1u);
  const WoPage& page = prep.pages[0];
  EXPECT_EQ(page.left, (std::vector<Wo>{wo::Head{"Rooms, SF"}, wo::Room{0}, wo::FloorTotal{}}));
  ASSERT_EQ(page.right.size(), 1u);
  const auto& line = std::get<wo::Line>(page.right[0]);
  EXPECT_EQ(line.lead, "Perimeter:");
  EXPECT_EQ(line.lines, std::vector<std::string>{"80 LF of wall, 77 LF after doors."});
  EXPECT_EQ(prep.left_w, std::floor((prep.frame.content_width - 36.0f) / 2.0f));

  // Only the second value of the pair, in linear feet, reaches the line; less_open adds the words
  // about open floor.
  s.less_doors = {"66'0", "66 LF"};
  s.less_open = true;
  const WoPrep less_open = wo_prep(ctx, s);
  const auto& open = std::get<wo::Line>(less_open.pages.at(0).right.at(0));
  EXPECT_EQ(open.lines,
            std::vector<std::string>{"80 LF of wall, 66 LF after doors and open floor."});
}

TEST_F(WoPrepTest, RollsMakeBoxesHeadingsAndCutIndexesAcrossRolls) {
  Summary one = carpet_job(2, 1, 0, 0, 0, 0);
  one.strip = strip::Strip{};
  const WoPrep single = wo_prep(ctx, one);
  EXPECT_TRUE(single.rolls.empty());
  EXPECT_EQ(box_right(ctx, one).label, "Roll to cut");
  EXPECT_EQ(box_right(ctx, one).figure, "100'0");
  EXPECT_EQ(heads(single.pages[0].left), std::vector<std::string>{"Cuts, in roll order"});
  EXPECT_EQ(single.pages[0].left.back(), Wo{wo::Total{}});
  // No asbestos, so the strip starts at 146; then come the intro box, 22 below it and 66 for the
  // strip.
  EXPECT_EQ(single.blocks_top, 146.0f + single.intro_h + 22.0f + 66.0f);

  Summary three = carpet_job(5, 1, 0, 0, 0, 0);
  three.asbestos = "Kitchen";
  for (const auto& [name, n] : {std::pair{"Carpet", 2}, {"Carpet 2", 1}, {"Berber", 2}}) {
    summary::RollSummary r;
    r.name = name;
    // The counts 2, 1 and 2 add up to the five drops of carpet_job. The rolls' own drops can stay
    // at their defaults, as cut_block reads only how many there are and takes the rooms from
    // s.drops.
    r.drops.resize(static_cast<std::size_t>(n));
    r.stock_line = "12'0 roll. Plain: no pattern to match.";
    three.rolls.push_back(r);
  }
  const WoPrep prep = wo_prep(ctx, three);
  EXPECT_EQ(box_right(ctx, three).label, "Carpet to order");
  ASSERT_EQ(prep.rolls.size(), 3u);
  EXPECT_EQ(prep.strip_top, 194.0f);
  EXPECT_EQ(prep.rolls[0].top, 194.0f);
  EXPECT_EQ(prep.rolls[1].top, 194.0f + prep.rolls[0].height + 82.0f);
  // Under the last box's strip, the line with the carpet to order, then the blocks.
  EXPECT_EQ(prep.total_top, prep.rolls[2].top + prep.rolls[2].height + 88.0f);
  EXPECT_EQ(prep.blocks_top, prep.total_top + wo_total_line);
  const std::vector<Wo> left = column(prep, &WoPage::left);
  EXPECT_EQ(heads(left), (std::vector<std::string>{"Carpet: cuts, in roll order",
                                                   "Carpet 2: cuts, in roll order",
                                                   "Berber: cuts, in roll order"}));
  // One gap before each roll but the first.
  EXPECT_EQ(all_of<wo::Gap>(left).size(), 2u);
  std::vector<std::size_t> idx;
  for (const wo::Cut& c : all_of<wo::Cut>(left)) idx.push_back(c.drop);
  // The numbering runs on from roll to roll instead of starting again at 0.
  EXPECT_EQ(idx, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(all_of<wo::RollTotal>(left).size(), 3u);
}

TEST_F(WoPrepTest, NeedsALookItemsTakeTheirLeadAndWords) {
  struct Case {
    std::string problem, lead, words;
  };
  // In order: a second space after the colon that has to be trimmed, a text without a colon that
  // keeps its question mark, the estimates wording, and a first letter that takes two bytes.
  const Case cases[] = {
      {"Bedroom 2:  the closet is not measured ", "Check Bedroom 2.",
       "The closet is not measured."},
      {"Is the hall square?", "Check:", "Is the hall square?"},
      {"Estimates (ISH); check on site: den width", "Check on site.",
       "Estimates (ISH): den width."},
      {"Kitchen: éclair stain", "Check Kitchen.", "Éclair stain."},
  };
  for (const Case& c : cases) {
    Summary s;
    s.needs_look = {c.problem};
    const WoPrep prep = wo_prep(ctx, s);
    // With no rooms and no carpet the right column is the shorter one, so the checks land there.
    const auto checks = all_of<wo::Check>(column(prep, &WoPage::right));
    ASSERT_EQ(checks.size(), 1u) << c.problem;
    EXPECT_EQ(checks[0].lead, c.lead);
    EXPECT_EQ(checks[0].lines, std::vector<std::string>{c.words});
  }
}

TEST_F(WoPrepTest, NeedsALookGoesToTheShorterColumn) {
  Summary s;  // left: heading and floor total, 60; right: the perimeter line, 33.5
  s.needs_look = {"Look"};
  s.perimeter = {"1'0", "1 LF"};
  EXPECT_FALSE(all_of<wo::Check>(wo_prep(ctx, s).pages[0].right).empty());
  s.room_rows = {{"A", "1 SF", ""}};
  s.no_product = {"A"};  // the right column grows by a gap and a warn line: 18 + 40.5
  // left: 28 + 24 + 32 = 84; right: 18 + 40.5 + 33.5 = 92: the left is shorter.
  EXPECT_FALSE(all_of<wo::Check>(wo_prep(ctx, s).pages[0].left).empty());
}

TEST_F(WoPrepTest, LeadWrapKeepsUnitsWithTheirNumbersAndCanLeaveTheLeadAlone) {
  const Style& sm = look.paper_small;
  const Style lead{fonts::Face::bold, sm.size, sm.spacing};
  // One more than the text's own width, so rounding can't push the unit to the next row.
  const float unit_w = ctx.measure(Ctx::run_of(sm, "wall 12 SF.", look.ink, false)).width + 1.0f;
  // lead_wrap takes off a space even for an empty lead, so the width passed in is larger by one
  // space.
  const auto lines = lead_wrap(ctx, "", "wall 12 SF. more", lead, sm,
                               unit_w + ctx.measure(Ctx::run_of(sm, " ", look.ink, false)).width);
  EXPECT_EQ(lines, (std::vector<std::string>{"wall 12 SF.", "more"}));
  // "12 SF" moves down as one piece, which leaves an empty first row beside the lead.
  const auto narrow = lead_wrap(ctx, "Tack strip and base:", "12 SF", lead, sm, 140.0f);
  EXPECT_EQ(narrow, (std::vector<std::string>{"", "12 SF"}));
  EXPECT_EQ(lead_wrap(ctx, "Lead:", "", lead, sm, 300.0f), std::vector<std::string>{""});
  EXPECT_EQ(check_words("  done! "), "done!");
  EXPECT_EQ(check_words("done"), "done.");
}

TEST_F(WoPrepTest, ALongTableIsCutIntoPartsHeadedAsContinued) {
  const Summary s = carpet_job(1, 1, 200, 0, 0, 1);
  const WoPrep prep = wo_prep(ctx, s);
  ASSERT_FALSE(prep.cut_short);
  check_paging(prep, s);
  std::size_t continued = 0;
  // Starts at the second page, since the first part of a table has the plain heading.
  for (std::size_t p = 1; p < prep.pages.size(); ++p) {
    const auto& t = prep.pages[p].tables;
    // A page may have no tables, such as an empty last one kept for the closing lines.
    if (t.empty()) continue;
    ASSERT_TRUE(std::holds_alternative<wo::Head>(t.front())) << p;
    if (t.front() == Wo{wo::Head{"Thresholds (continued)"}}) ++continued;
  }
  EXPECT_GE(continued, 2u);
}

TEST_F(WoPrepTest, LongNotesContinueOnTheNextPage) {
  Summary s = carpet_job(2, 2, 0, 0, 0, 0);
  s.installer_notes = {std::string(30, 'x')};
  // The trailing spaces must be trimmed before the full stop is added, and the blank note pushed
  // after the loop must vanish.
  for (int i = 0; i < 400; ++i) s.installer_notes.push_back("Cover the stairs  ");
  s.installer_notes.push_back("  ");
  const WoPrep prep = wo_prep(ctx, s);
  ASSERT_GE(prep.pages.size(), 2u);
  ASSERT_TRUE(prep.pages[0].notes);
  EXPECT_EQ(prep.pages[0].notes->lead, "Job notes:");
  // The full stop after the x's comes from job_notes, as the note itself has no closing mark.
  EXPECT_TRUE(prep.pages[0].notes->lines[0].starts_with(std::string(30, 'x') + ". Cover"));
  ASSERT_TRUE(prep.pages[1].notes);
  EXPECT_EQ(prep.pages[1].notes->lead, "Job notes, continued:");
  check_paging(prep, s);
}

TEST_F(WoPrepTest, ALastPageWithoutRoomForTheClosingLinesIsFollowedByAnEmptyOne) {
  // Grow the notes one at a time until the closing lines no longer fit: the last page is empty.
  bool seen = false;
  // Growing the job step by step finds the right length without tying the test to the font's
  // widths. 119 notes is the most it tries.
  for (std::size_t n = 1; n < 120 && !seen; ++n) {
    const Summary s = carpet_job(3, 2, 0, 0, n, 0);
    const WoPrep prep = wo_prep(ctx, s);
    check_paging(prep, s);
    const WoPage& last = prep.pages.back();
    // The page before the empty one must hold notes, which shows that the notes used up the room.
    seen = prep.pages.size() >= 2 && last == WoPage{} && prep.pages[prep.pages.size() - 2].notes;
  }
  EXPECT_TRUE(seen);
}

TEST_F(WoPrepTest, TakeNeverLeavesAHeadingAloneAndResumesUnderAContinuedHeading) {
  const std::vector<Wo> blocks{wo::Head{"Cuts"}, wo::Cut{{}, 0}, wo::Cut{{}, 1}, wo::Head{"More"},
                               wo::Cut{{}, 2}};
  std::size_t c = 0;
  // 28 + 40 + 40 fit in 110; the next heading needs its cut too (28 + 40).
  EXPECT_EQ(take(blocks, c, std::nullopt, 135.0f, false).size(), 3u);
  EXPECT_EQ(c, 3u);
  EXPECT_EQ(continued_at(blocks, 2), "Cuts (continued)");
  // The cursor stands on a heading, so nothing is being continued.
  EXPECT_EQ(continued_at(blocks, 3), std::nullopt);
  std::size_t d = 2;
  // The continued heading and the cut need 28 + 40 = 68, more than 50. Nothing is taken, and the
  // cursor has to stay where it was for the next page.
  EXPECT_TRUE(take(blocks, d, continued_at(blocks, 2), 50.0f, false).empty());
  EXPECT_EQ(d, 2u);
  // The same call with force places the cut in spite of its height, still under the heading it
  // continues.
  const auto forced = take(blocks, d, continued_at(blocks, 2), 50.0f, true);
  EXPECT_EQ(forced, (std::vector<Wo>{wo::Head{"Cuts (continued)"}, wo::Cut{{}, 1}}));
}

}  // namespace
}  // namespace report::draw
