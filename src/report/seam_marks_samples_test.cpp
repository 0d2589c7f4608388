// The marks the seam plan sets over the sample jobs and the benchmarks' grid, read as an
// installer reads them: a flight's steps are left out only under a text the page draws, a
// piece label's leader never takes a seam's distance, and a figure standing alone on a piece
// names that piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "job/grid_testing.hpp"
#include "layout/rolls.hpp"
#include "layout/samples_testing.hpp"
#include "plan/draw/stair_blanks_testing.hpp"
#include "plan/plan.hpp"
#include "report/ctx.hpp"
#include "report/ctx_test_util.hpp"
#include "report/piece_marks.hpp"
#include "report/seam_drawing.hpp"
#include "report/seam_prep.hpp"
#include "solve/testing.hpp"

namespace report::draw {
namespace {

struct MarksLaid : layout::testing::Planned {
  layout::rolls::Rolls rolls;
};

MarksLaid marks_laid(job::Job job) {
  auto p = layout::testing::planned(std::move(job));
  EXPECT_TRUE(p.has_value());
  if (!p) return {};
  layout::rolls::Rolls rolls =
      layout::rolls::lay_out_rolls(p->plan, p->flights, p->job.layout, p->values);
  return {std::move(*p), std::move(rolls)};
}

struct SeamMarks : ::testing::Test {
  Look look = testing::paper_look();
  Ctx ctx{&look, &testing::test_fonts(), "2026-12-16", nullptr};
  std::function<plan::draw::TextSize(std::string_view, const plan::draw::TextLook&)> sizes =
      [this](std::string_view text, const plan::draw::TextLook& how) {
        return ctx.text_size(text, how);
      };
  plan::draw::Measure measure() { return plan::draw::Measure(sizes); }
  void TearDown() override {
    TRACK.clear();
    ctx.fonts->texts.clear();
    ctx.fonts->boxes.clear();
  }
};

std::vector<std::pair<std::string, job::Job>> every_job() {
  std::vector<std::pair<std::string, job::Job>> out;
  for (const std::string_view stem : solve::testing::sample_stems)
    out.emplace_back(stem, solve::testing::sample(stem));
  out.emplace_back("the 60-room grid", job::testing::grid(10, 6));
  return out;
}

// The seam plan drops the rooms' own words after the flights' steps were cut around them: the
// whole house's flight lost two of its thirteen treads and its walk line between 7.2 and 7.3,
// where its name had stood, and the two-floor house's flight its walk line. Each step line and
// walk line is left out only under a text the seam plan draws, at the scales its pages take.
TEST_F(SeamMarks, AFlightsStepsAreLeftOutOnlyUnderATextTheSeamPlanDraws) {
  for (const std::string_view stem : solve::testing::sample_stems) {
    SCOPED_TRACE(stem);
    const MarksLaid l = marks_laid(solve::testing::sample(stem));
    for (const std::int64_t den : {464, 928, 1344, 1824}) {
      SCOPED_TRACE(den);
      const seams::SeamDrawing d = seams::seam_drawing(l.plan, l.rolls.merged, measure(), 96, den);
      EXPECT_EQ(plan::testing::stair_blanks_without_text(l.plan, d.base.items, d.labels, 96, den),
                std::vector<std::string>{});
    }
  }
  // The whole house's page: every one of its flight's 12 step lines whole, its 13 treads.
  const MarksLaid l = marks_laid(solve::testing::sample("2026-06-22_whole-house"));
  const SeamPrep prep =
      ctx.seam_prep(l.job, l.plan, l.rolls.merged, l.flights, l.job.layout, l.values, std::nullopt);
  const plan::RoomShape* stairs = nullptr;
  for (const plan::Group& g : l.plan.groups)
    for (const plan::RoomShape& r : g.rooms)
      if (r.flight) stairs = &r;
  ASSERT_NE(stairs, nullptr);
  ASSERT_EQ(stairs->flight->lines.size(), 12u);
  std::size_t whole = 0;
  for (const auto& [a, b] : stairs->flight->lines)
    for (const plan::draw::Item& item : prep.drawing.base.items)
      if (const auto* line = item.as<plan::draw::Item::Line>();
          line && line->stroke == plan::draw::Stroke::Tread &&
          ((line->a == a && line->b == b) || (line->a == b && line->b == a)))
        ++whole;
  EXPECT_EQ(whole, 12u);
}

// A piece label's leader running through a seam's distance reads as measuring its piece. The
// seam keeps its distance, and paper sizes the piece in its note instead: in the two-floor
// house's try at 1" = 9'4", the upstairs hall's 2.1, sized in the note, keeps its cut's figure
// and number where the hall's seam distance would have gone, whose only spot left is over 2.2's
// leader. On every page no leader runs through a distance's text.
TEST_F(SeamMarks, ASeamKeepsItsDistanceAndALeaderThroughItIsTakenOff) {
  const MarksLaid two = marks_laid(solve::testing::sample("2026-11-09_two-floors"));
  const seams::SeamDrawing d = seams::seam_drawing(two.plan, two.rolls.merged, measure(), 96, 1792);
  const auto hall_seam = std::ranges::find(d.dims, seams::Segment{{10752, -960}, {10752, -2032}});
  EXPECT_NE(hall_seam, d.dims.end()) << "the upstairs hall's seam, 5'7 from the wall by it";
  EXPECT_EQ(std::ranges::count(d.unplaced, std::string("2.2 5'7 x 4'9 (from the 10'9 cut)")), 1);
  EXPECT_EQ(std::ranges::find(d.blocks, std::string("2.2"), &seams::PieceBlock::piece),
            d.blocks.end());

  for (auto& [what, job] : every_job()) {
    SCOPED_TRACE(what);
    const MarksLaid l = marks_laid(std::move(job));
    const SeamPrep prep = ctx.seam_prep(l.job, l.plan, l.rolls.merged, l.flights, l.job.layout,
                                        l.values, std::nullopt);
    const seams::SeamDrawing& page = prep.drawing;
    // The distances are the labels after the pieces'.
    std::size_t pieces = 0;
    for (const seams::PieceBlock& b : page.blocks) pieces += b.texts.size();
    ASSERT_EQ(page.labels.size(), pieces + page.dims.size());
    for (std::size_t i = pieces; i < page.labels.size(); ++i)
      for (const seams::Segment& leader : page.leaders)
        EXPECT_FALSE(seams::box_meets(plan::draw::Bx::of_label(page.labels[i]), leader))
            << page.labels[i].text << " under a leader";
  }
}

// A piece the note sizes that is its cut's own slot showed that cut's figure alone inside it: on
// the two-floor house the boxed "10'9" at the top of the flight was 7.3's, beside 7.2's label
// saying 10'9 too. Every block on every page names its piece: a figure keeps the piece's number
// beside it.
TEST_F(SeamMarks, EveryFigureOnThePlanHasItsPiecesNumberBesideIt) {
  for (auto& [what, job] : every_job()) {
    SCOPED_TRACE(what);
    const MarksLaid l = marks_laid(std::move(job));
    const SeamPrep prep = ctx.seam_prep(l.job, l.plan, l.rolls.merged, l.flights, l.job.layout,
                                        l.values, std::nullopt);
    std::size_t sized_with_figure = 0;
    for (const seams::PieceBlock& b : prep.drawing.blocks) {
      const bool named = std::ranges::any_of(b.texts, [&](const std::string& t) {
        return t == b.piece || t.starts_with(b.piece + " ");
      });
      EXPECT_TRUE(named) << b.piece;
      if (std::ranges::any_of(prep.drawing.unplaced,
                              [&](const std::string& t) { return t.starts_with(b.piece + " "); }))
        ++sized_with_figure;
    }
    if (what == "2026-11-09_two-floors") {
      const auto b =
          std::ranges::find(prep.drawing.blocks, std::string("7.3"), &seams::PieceBlock::piece);
      ASSERT_NE(b, prep.drawing.blocks.end());
      EXPECT_FALSE(b->outside);
      EXPECT_EQ(b->texts, (std::vector<std::string>{"10'9", "7.3"}));
      EXPECT_EQ(sized_with_figure, 1u);
    }
  }
}

}  // namespace
}  // namespace report::draw
