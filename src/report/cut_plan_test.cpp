#include "report/cut_plan.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ranges>
#include <set>

#include "geom/exact.hpp"
#include "report/ctx.hpp"
#include "report/ctx_test_util.hpp"
#include "report/cut.hpp"
#include "report/cut_labels.hpp"
#include "report/cut_testing.hpp"
#include "report/pdf_fake.hpp"

namespace report::draw {
namespace {

using units::Length;
constexpr std::int64_t plan_ft = 192;

using cut::testing::slot;

// A 12-foot roll of drops `lengths` long, each one piece across the whole width.
cut::CutList plan_roll_of(const std::vector<std::int64_t>& lengths) {
  return cut::testing::roll_of(12 * plan_ft, lengths, "10.00 SY");
}

// A roll of the given drops, each with a nested fill cut too small to show its size on the drop.
cut::CutList plan_roll_with_small_fills(const std::vector<std::int64_t>& lengths) {
  cut::CutList list = plan_roll_of(lengths);
  for (cut::CutGroup& g : list.groups) {
    cut::Slot small = slot(fmt::format("{}.2", g.number), 100, g.start.v + 100, 64, 64);
    small.nested = true;
    g.slots.push_back(small);
  }
  return list;
}

std::string notes_of(const CutPrep& prep) {
  std::string all;
  for (const std::string& line : prep.frame.notes) all += (all.empty() ? "" : " ") + line;
  return all;
}

struct CutPlan : ::testing::Test {
  Look look = testing::paper_look();
  Ctx ctx{&look, &testing::test_fonts(), "2026-12-16", nullptr};
};

TEST_F(CutPlan, PatternNoteOnlyWithARepeatAndHalfDropHalfTheRepeatRoundedUp) {
  struct Case {
    std::int64_t repeat;
    bool half_drop;
    std::string note;
  };
  const Case cases[] = {
      {0, true, ""},
      {27, false,
       "Pattern: every cut is whole 1 11/16\" repeats, started on the room's pattern so seamed "
       "pieces match; no gap along the roll."},
      {27, true,
       "Pattern: every cut is whole 1 11/16\" repeats, started on the room's pattern so seamed "
       "pieces match; no gap along the roll. Half-drop: every other strip in a room starts 7/8\" "
       "over on the pattern."},
  };
  for (const Case& c : cases) {
    cut::CutList list = plan_roll_of({10 * plan_ft});
    list.repeat = Length{c.repeat};
    list.half_drop = c.half_drop;
    EXPECT_EQ(notes_of(ctx.cut_prep(list, std::nullopt)), c.note) << c.repeat;
  }
}

TEST_F(CutPlan, AShortTwelveFootRollFitsOneWindowAtTwoFeetAnInch) {
  const CutPrep prep =
      ctx.cut_prep(plan_roll_of({6 * plan_ft, 4 * plan_ft}), std::string("Berber"));
  EXPECT_EQ(prep.fit, Fit{Fit::OneInch{24}});
  EXPECT_EQ(prep.head, "Berber: 12'0 roll \u00B7 Scale 1\" = 2'0\"");
  ASSERT_EQ(prep.pages.size(), 1u);
  ASSERT_EQ(prep.pages[0].windows.size(), 1u);
  EXPECT_EQ(prep.pages[0].windows[0], (std::pair<std::size_t, std::pair<Length, Length>>{
                                          0, {Length{0}, Length{10 * plan_ft}}}));
  EXPECT_EQ(prep.windows, 1u);
  EXPECT_FLOAT_EQ(prep.scale, 0.25f);
  EXPECT_EQ(prep.frame.content_y, 150.0f);
}

TEST_F(CutPlan, ARollTooLongForFourWindowsIsDealtOntoPagesAtEightFeetAnInch) {
  const CutPrep prep =
      ctx.cut_prep(plan_roll_of(std::vector<std::int64_t>(40, 20 * plan_ft)), std::nullopt);
  EXPECT_EQ(prep.fit, Fit{Fit::OneInch{96}});
  ASSERT_GT(prep.pages.size(), 1u);
  std::size_t next = 0;
  for (const CutPage& page : prep.pages) {
    EXPECT_LE(page.windows.size(), 4u);
    EXPECT_EQ(page.windows.size(), prep.pages[0].windows.size()) << "only the last is short";
    for (const auto& [index, stretch] : page.windows) EXPECT_EQ(index, next++);
    if (&page == &prep.pages[prep.pages.size() - 2]) break;
  }
  std::size_t total = 0;
  for (const CutPage& page : prep.pages) total += page.windows.size();
  EXPECT_EQ(total, prep.windows);
  EXPECT_EQ(prep.pages.back().windows.back().second.second, Length{800 * plan_ft});
}

TEST_F(CutPlan, SlackIsTheLeastThatKeepsTheFullSlacksDrawing) {
  // Lengths around where the content box's last px decide the scale: at least one of them
  // needs some of the slack, and every one takes the least that does.
  bool some_between = false;
  for (std::int64_t feet = 100; feet <= 160 && !some_between; ++feet) {
    const cut::CutList list = plan_roll_of({feet * plan_ft});
    const CutPrep prep = ctx.cut_prep(list, std::nullopt);
    const std::vector<std::string> none;
    const std::string head = "12'0 roll \u00B7 Scale 1\" = 7'10\"";
    const std::vector<Entry> legend =
        legend_of({Swatch::of(Swatch::Kind::Laid), Swatch::of(Swatch::Kind::Waste)},
                  CutGaps{list.width, list.usable, list.along_gap, list.across_gap});
    const CutFitted base = ctx.cut_fit(none, none, legend, head, list, 16);
    const auto same = [&](const CutFitted& f) {
      return f.inches == base.inches && f.pages == base.pages &&
             f.label_column == base.label_column;
    };
    ASSERT_TRUE(same(ctx.cut_fit(none, none, legend, head, list, prep.slack))) << feet;
    for (int k = 0; k < static_cast<int>(prep.slack); ++k) {
      EXPECT_FALSE(same(ctx.cut_fit(none, none, legend, head, list, static_cast<float>(k))))
          << feet << " ft, slack " << k;
    }
    some_between = prep.slack > 0 && prep.slack < 16;
  }
  EXPECT_TRUE(some_between);
}

TEST_F(CutPlan, CutsThatCantShowTheirSizeAreListedInASizesNote) {
  cut::CutList list = plan_roll_of({10 * plan_ft});
  EXPECT_EQ(notes_of(ctx.cut_prep(list, std::nullopt)), "");
  // A 4-inch square fill cut in the big piece: no form with its size fits it.
  cut::Slot small = slot("1.2", 100, 100, 64, 64);
  small.nested = true;
  list.groups[0].slots.push_back(small);
  const CutPrep prep = ctx.cut_prep(list, std::nullopt);
  EXPECT_EQ(notes_of(prep), "Sizes: 1.2 0'4 x 0'4.");
  const auto pairs = list.slots_in_order();
  EXPECT_EQ(ctx.sizeless(pairs, prep.scale), std::vector<std::string>{"1.2 0'4 x 0'4"});
  // At a scale large enough the same cut shows its size.
  EXPECT_TRUE(ctx.sizeless(pairs, 4.0f).empty());
}

// A 13-step flight cut as one step and twelve: the big piece says its steps in its label, the
// one-step piece has no room to, so the note says them for it and the two add up to 13.
TEST_F(CutPlan, AStairPieceWhoseLabelCantSayItsStepsIsListedWithThem) {
  cut::CutGroup drop;
  drop.slots = {slot("6.2", 0, 0, 576, 1920), slot("6.1", 0, 1920, 576, 224)};
  drop.slots[0].room = "Stairs 1 \u00b7 12 steps";
  drop.slots[0].steps = "12 steps";
  drop.slots[1].room = "Stairs 1 \u00b7 1 step";
  drop.slots[1].steps = "1 step";
  const float scale = cut_scale(48);
  const std::optional<LabelPick> big = ctx.label_pick(drop.slots[0], Bx{0, 0, 72, 240});
  ASSERT_TRUE(big && big->has_size() && big->has_steps());
  const std::pair<const cut::CutGroup*, const cut::Slot*> pairs[] = {{&drop, &drop.slots[0]},
                                                                     {&drop, &drop.slots[1]}};
  EXPECT_EQ(ctx.sizeless(pairs, scale), std::vector<std::string>{"6.1 3'0 x 1'2 (1 step)"});
}

// The pieces "N.2" a sizes note names, in order.
std::vector<std::string> sized_in(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : " ") + line;
  std::vector<std::string> out;
  const std::size_t at = text.find("Sizes: ");
  if (at == std::string::npos) return out;
  for (const auto part : std::views::split(text.substr(at + 7), std::string_view(" \u00B7 ")))
    out.emplace_back(std::string_view(part).substr(0, std::string_view(part).find(' ')));
  return out;
}

// Forty 20-foot drops over several pages, each with a fill cut too small for its size.
TEST_F(CutPlan, ARollOverSeveralPagesNamesOnEachOnlyTheSizesOfTheCutsItDraws) {
  cut::CutList list = plan_roll_with_small_fills(std::vector<std::int64_t>(40, 20 * plan_ft));
  const CutPrep prep = ctx.cut_prep(list, std::nullopt);
  ASSERT_GT(prep.pages.size(), 1u);
  EXPECT_EQ(sized_in(prep.frame.notes).size(), 40u) << "the frame keeps room for them all";
  std::vector<std::string> all;
  for (const CutPage& page : prep.pages) {
    std::vector<std::string> drawn;
    for (const cut::CutGroup& g : list.groups) {
      const Length end{g.start.v + g.length.v};
      if (std::ranges::any_of(page.windows, [&](const auto& w) {
            return end > w.second.first && g.start < w.second.second;
          }))
        drawn.push_back(fmt::format("{}.2", g.number));
    }
    ASSERT_TRUE(page.notes);
    EXPECT_EQ(sized_in(*page.notes), drawn);
    all.insert(all.end(), drawn.begin(), drawn.end());
  }
  EXPECT_EQ(sized_in(prep.frame.notes).size(), std::set(all.begin(), all.end()).size());

  // The page prints its own note, and its legend box stays where the whole note puts it.
  pdf::Fake doc;
  const CutHead head{std::nullopt, Heading{nullptr, "Smith", "2026-12-16"}};
  const auto card_top = [&](const CutPage& part, const CutPrep& with) {
    auto page = ctx.cut_page(doc, head, list, with, part, 2, 9);
    EXPECT_TRUE(page);
    const auto first =
        std::ranges::find(page->texts, part.notes ? part.notes->front() : with.frame.notes.front());
    EXPECT_NE(first, page->texts.end());
    const auto legend = std::ranges::find(page->texts, "Carpet that goes down");
    EXPECT_NE(legend, page->texts.end());
    return page->text_boxes[static_cast<std::size_t>(legend - page->texts.begin())].y0;
  };
  CutPage whole = prep.pages[1];
  whole.notes.reset();
  whole.frame.reset();
  EXPECT_EQ(card_top(prep.pages[1], prep), card_top(whole, prep));
  TRACK.clear();
  ctx.fonts->texts.clear();
  ctx.fonts->boxes.clear();
}

// 240 drops of 12'6, each with a fill cut too small for its size, as the benchmarks' big grid
// cuts its closets: the whole roll's sizes note would leave each page room for three drops.
// Each page keeps room for its own note only, so its windows run down to that note.
TEST_F(CutPlan, EachPageOfALongRollKeepsRoomForItsOwnSizesNoteOnly) {
  cut::CutList list = plan_roll_with_small_fills(std::vector<std::int64_t>(240, 150 * 16));
  const CutPrep prep = ctx.cut_prep(list, std::nullopt);
  ASSERT_GT(prep.pages.size(), 1u);
  const auto limit_of = [&](const PageFrame& f) {
    return std::max<std::int64_t>(geom::exact::floor_i64((f.content_height - 22.0f) / prep.scale),
                                  plan_ft);
  };
  const std::size_t per_page = prep.pages.front().windows.size();
  const std::size_t whole_note_pages =
      (cut::windows(list, Length{limit_of(prep.frame)}).size() + per_page - 1) / per_page;
  EXPECT_LT(prep.pages.size() * 3, whole_note_pages) << "the whole note on every page";

  std::size_t index = 0;
  Length at{};
  for (const CutPage& page : prep.pages) {
    ASSERT_TRUE(page.frame);
    ASSERT_TRUE(page.notes);
    // The room kept is the note printed, give or take a line the windows' ends decide.
    EXPECT_LE(page.notes->size(), page.frame->notes.size());
    EXPECT_LE(page.frame->notes.size(), page.notes->size() + 1);
    EXPECT_GT(page.frame->content_height, prep.frame.content_height);
    EXPECT_EQ(page.frame->content_y, prep.frame.content_y);
    for (const auto& [i, w] : page.windows) {
      EXPECT_EQ(i, index++);
      EXPECT_EQ(w.first, at);
      EXPECT_LE(w.second.v - w.first.v, limit_of(*page.frame)) << "a window outruns its page";
      at = w.second;
    }
  }
  EXPECT_EQ(at, list.length);
  EXPECT_EQ(prep.windows, index);
}

TEST_F(CutPlan, ContinuesWidensTheLabelColumnOnlyWhenADropOutrunsTheWindow) {
  const Style figure{fonts::Face::bold, 21, look.mark.spacing * 21 / look.mark.size};
  const float continues =
      ctx.measure(Ctx::run_of(look.paper_small, "continues", look.ink, false)).width;
  struct Case {
    std::int64_t feet;  // one drop this long
    bool outruns;
  };
  for (const Case c : {Case{1, false}, Case{100, true}}) {
    const cut::CutList list = plan_roll_of({c.feet * plan_ft});
    const float fig =
        ctx.measure(Ctx::run_of(figure, fmt::format("{}'0", c.feet), look.ink, true)).width;
    const CutPrep prep = ctx.cut_prep(list, std::nullopt);
    EXPECT_FLOAT_EQ(prep.label_column, (c.outruns ? std::max(fig, continues) : fig) + 14) << c.feet;
    if (!c.outruns) {
      EXPECT_LT(fig, continues);
    }
    EXPECT_EQ(prep.windows > 1, c.outruns) << c.feet;
  }
}

}  // namespace
}  // namespace report::draw
