// The job panel's carpet to order: its words, the flash of a new total, and headless frames of
// the section over the whole-house sample laid out inline on one carpet and on two, and the one
// total of a two-roll job wherever the window and the printed set give it.
#include "grimsell/views/carpet_section.hpp"
#include "grimsell/views/carpet_words.hpp"

#include "app/quote.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/views/layout_current.hpp"
#include "grimsell/views/layout_runs_test_util.hpp"
#include "grimsell/views/layout_words.hpp"
#include "grimsell/views/strip_model.hpp"
#include "grimsell/window/panel_frames.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "layout/rolls.hpp"
#include "plan/edit/editor.hpp"
#include "report/page.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>

#include <fmt/core.h>

namespace grimsell {
namespace {

TEST(CarpetWords, UnitsAreSpelledOutAndNumbersSplitAtTheLastSpace) {
  struct Case {
    std::string_view text, number, unit, spelled;
  };
  for (const Case& c : {Case{"60.67 SY", "60.67", "SY", "square yards"},
                        Case{"1,204.50 SF", "1,204.50", "SF", "square feet"},
                        Case{"88 LF", "88", "LF", "feet"}, Case{"3 EA", "3", "EA", "EA"},
                        Case{"12", "12", "", ""}, Case{"1 2 SY", "1 2", "SY", "square yards"}}) {
    const auto [number, unit] = jobpanel::number_and_unit(c.text);
    EXPECT_EQ(number, c.number) << c.text;
    EXPECT_EQ(unit, c.unit) << c.text;
    EXPECT_EQ(jobpanel::unit_spelled(unit), c.spelled) << c.text;
  }
}

TEST(CarpetWords, ANewTotalFlashesOnceAndFadesOverFourTenths) {
  struct Step {
    std::string_view text;
    double now;
    float highlight;
    bool repaint;
  };
  jobpanel::SyShown shown;
  for (const Step& s : {Step{"60.67 SY", 1.0, 0.0f, false},     // the first total: no flash
                        Step{"60.67 SY", 2.0, 0.0f, false},     // the same: nothing
                        Step{"61.00 SY", 3.0, 1.0f, true},      // a new one flashes
                        Step{"61.00 SY", 3.1, 0.75f, true},     // and fades
                        Step{"61.00 SY", 2.9, 1.0f, true},      // a clock behind holds it full
                        Step{"61.00 SY", 3.3, 0.25f, true},     //
                        Step{"61.00 SY", 3.5, 0.0f, false},     // gone after 0.4 s
                        Step{"61.00 SY", 9.0, 0.0f, false},     //
                        Step{"60.67 SY", 10.0, 1.0f, true}}) {  // and again for the next
    const jobpanel::Flash f = jobpanel::sy_flash(shown, s.text, s.now);
    EXPECT_NEAR(f.highlight, s.highlight, 1e-4) << s.text << " at " << s.now;
    EXPECT_EQ(f.repaint, s.repaint) << s.text << " at " << s.now;
    EXPECT_EQ(shown.text, s.text);
  }
}

TEST(CarpetWords, TheCarpetPartFollowsWhatTheJobHas) {
  using P = jobpanel::CarpetPart;
  struct Case {
    jobpanel::CarpetFacts facts;
    P part;
  };
  // carpet on, cut groups, hard surface in use, rooms, a room without a product
  for (const Case& c : {Case{{false, false, false, true, false}, P::floor},
                        Case{{false, true, false, true, true}, P::floor},
                        Case{{true, true, false, true, true}, P::numbers},
                        Case{{true, false, false, false, false}, P::no_rooms},
                        Case{{true, false, false, true, true}, P::no_product},
                        Case{{true, false, false, true, false}, P::no_carpet_cut},
                        Case{{true, true, true, true, false}, P::numbers},
                        Case{{true, false, true, true, true}, P::none},
                        Case{{false, true, true, true, false}, P::none}}) {
    const jobpanel::CarpetFacts& f = c.facts;
    EXPECT_EQ(jobpanel::carpet_part(f), c.part)
        << f.carpet_on << f.cut_groups << f.hard_in_use << f.any_rooms << f.no_product;
  }
}

job::Job carpet_section_house() {
  return test_samples::sample_job("2026-06-22_whole-house").value_or(job::Job{});
}

// The whole house with BR1 and BR2 on a second carpet; with `oak`, oak planks listed too, with
// nothing about their cartons known.
job::Job carpet_section_two_carpets(bool oak) {
  job::Job job = test_views::two_carpets();
  job::Product planks;
  planks.name = "Oak";
  planks.kind = job::ProductKind::boxed;
  if (oak && job.layout) job.layout->products.push_back(planks);
  return job;
}

TEST(CarpetWords, RollLinesOverARealLayout) {
  const std::optional<job::Job> job = test_samples::sample_job("2026-06-22_whole-house");
  ASSERT_TRUE(job);
  const plan::Editor e = test_samples::editor_of(*job);
  const layout::rolls::Rolls rolls =
      layout::rolls::lay_out_rolls(e.plan, e.solved.flights, e.job.layout, e.values());
  layout::Layout laid = rolls.merged;
  ASSERT_FALSE(laid.groups.empty());
  const std::string length = laid.roll_length.fmt_inch();
  const std::string width = laid.settings.width.fmt_inch();
  const std::size_t seams = laid.seams();

  const jobpanel::RollLineWords summary = jobpanel::roll_line_words(laid, true, 7);
  EXPECT_EQ(summary.length, length);
  EXPECT_EQ(summary.words, " off a " + width + " roll") << "the summary counts no cuts";
  ASSERT_TRUE(summary.waste);
  ASSERT_TRUE(laid.waste_text());
  EXPECT_EQ(summary.waste, "waste " + laid.waste_text()->substr(6));

  struct Cuts {
    std::size_t cuts;
    std::string_view cut_word;
  };
  for (const Cuts& c : {Cuts{1, " cut, "}, Cuts{0, " cuts, "}, Cuts{3, " cuts, "}}) {
    const jobpanel::RollLineWords cut = jobpanel::roll_line_words(laid, false, c.cuts);
    EXPECT_EQ(cut.words, " off a " + width + " roll, " + std::to_string(c.cuts) +
                             std::string(c.cut_word) + std::to_string(seams) +
                             (seams == 1 ? " seam" : " seams"));
  }

  // The tip names the roll, and what nothing nested would take when that is longer.
  laid.unnested = laid.roll_length;
  EXPECT_EQ(jobpanel::roll_line_words(laid, true, 0).tip, seams::roll_words(laid));
  laid.unnested.v = laid.roll_length.v + 16 * 24;
  EXPECT_EQ(jobpanel::roll_line_words(laid, true, 0).tip,
            seams::roll_words(laid) + " " + laid.unnested.fmt_inch() +
                " with nothing nested: small pieces are cut from a cut's leftover.");
}

// The summary form drawn in a column of its own each frame. Layouts are made by runs the test
// holds: `finish` lays one out and hands it back.
struct CarpetSection : ::testing::Test, test_views::HeldRunsWindow {
  bool for_properties = false;
  void open(job::Job job) {
    open_job(std::move(job), "/jobs/carpet.json");
    ASSERT_TRUE(v && v->editor);
    hold_runs();
    draw = [this] {
      begin_corner_panel("column", 340, 900);
      v->carpet_section(look.light, for_properties);
      ImGui::End();
    };
  }
  // The last run started laid out and sent back; the next frame shows it.
  void finish() {
    ASSERT_FALSE(started.empty());
    const seams::LaidFrom& from = started.back().second;
    ASSERT_TRUE(started.back().first->send(
        layout::rolls::lay_out_rolls(from.plan, from.flights, from.layout, from.values), from));
  }
  // The tip of the words shown with this label, once the pointer has rested on them.
  std::string rested_tip(std::string_view label) {
    const ui::Drawn* d = find(label);
    if (d == nullptr) return "no control";
    move({d->rect.min.x + d->rect.size.x / 2.0f, d->rect.min.y + d->rect.size.y / 2.0f});
    frame(1.0f);
    frame(1.0f);
    return tip_of(label);
  }
  std::string total() const { return v->laid_from ? v->laid_from->rolls.sy_text() : ""; }
};

TEST_F(CarpetSection, BeforeTheFirstLayoutItSaysUpdating) {
  open(carpet_section_house());
  frame();
  EXPECT_TRUE(find(ui::Role::Text, "Carpet to order"));
  EXPECT_TRUE(find(ui::Role::Text, "Updating"));
  EXPECT_FALSE(find(ui::Role::Text, "square yards"));
}

TEST_F(CarpetSection, TwoCarpetsShowTheSumOfTheRollsAndEachRoll) {
  open(carpet_section_two_carpets(false));
  frame();
  finish();
  frame();
  ASSERT_TRUE(v->layout_current());
  ASSERT_EQ(v->rolls_shown.size(), 2u);
  const std::string sy = total();
  ASSERT_TRUE(sy.ends_with(" SY")) << sy;
  // Each roll's hundredths are rounded before they are added.
  std::int64_t sum = 0;
  for (const strip::RollShown& roll : v->rolls_shown) {
    const std::string own = roll.layout.sy_text();
    const std::size_t point = own.find('.');
    sum += std::stoll(own.substr(0, point)) * 100 + std::stoll(own.substr(point + 1, 2));
    EXPECT_TRUE(find(ui::Role::Button, own)) << own;
  }
  EXPECT_EQ(sy, fmt::format("{}.{:02} SY", sum / 100, sum % 100));
  EXPECT_TRUE(find(ui::Role::Text, "Carpet to order"));
  ASSERT_TRUE(find(ui::Role::Button, sy.substr(0, sy.size() - 3)));
  EXPECT_TRUE(find(ui::Role::Text, "square yards"));
  EXPECT_TRUE(find(ui::Role::Text, "2 rolls, one for each carpet."));
  EXPECT_TRUE(find(ui::Role::Text, "Carpet"));
  EXPECT_TRUE(find(ui::Role::Text, "Berber"));
  EXPECT_FALSE(find(ui::Role::Text, "Updating"));

  // A click on the number copies the whole total and says so.
  click(sy.substr(0, sy.size() - 3));
  EXPECT_EQ(v->message, "Copied " + sy);
  EXPECT_EQ(std::string(ImGui::GetClipboardText()), sy);

  // An edit leaves the layout stale until the next one comes: the numbers stay, with "Updating".
  ASSERT_TRUE(v->editor->set_gap(true));
  frame();
  EXPECT_FALSE(v->layout_current());
  EXPECT_TRUE(find(ui::Role::Button, sy.substr(0, sy.size() - 3)));
  EXPECT_TRUE(find(ui::Role::Text, "Updating"));
}

TEST_F(CarpetSection, OneRollShowsItsLineAndTheSeamsViewLeavesItToProperties) {
  open(carpet_section_house());
  frame();
  finish();
  frame();
  ASSERT_EQ(v->rolls_shown.size(), 1u);
  const jobpanel::RollLineWords line = jobpanel::roll_line_words(*v->layout, true, 0);
  EXPECT_TRUE(find(ui::Role::Button, v->layout->sy_text().substr(0, total().size() - 3)));
  EXPECT_EQ(total(), v->layout->sy_text());
  EXPECT_TRUE(find(ui::Role::Button, line.length));
  EXPECT_TRUE(find(ui::Role::Text, line.words));
  EXPECT_EQ(rested_tip(line.words), hover::glued(line.tip));
  ASSERT_TRUE(line.waste);
  EXPECT_TRUE(find(ui::Role::Text, *line.waste));
  EXPECT_EQ(rested_tip(*line.waste), hover::glued(jobpanel::waste_tip));
  click(line.length);
  EXPECT_EQ(v->message, "Copied " + line.length);

  v->view.plan = window::PlanView::Seams;  // nothing picked: Properties lists the cuts
  frame();
  EXPECT_FALSE(find(ui::Role::Button, line.length));
  EXPECT_TRUE(find(ui::Role::Text, "Carpet to order"));

  // ... under "Cuts off the roll"; with carpet on there is nothing to turn on.
  for_properties = true;
  frame();
  EXPECT_TRUE(find(ui::Role::Text, "Cuts off the roll"));
  EXPECT_FALSE(find(ui::Role::Text, "Carpet: off for this job"));
  v->view.plan = window::PlanView::Plan;
  frame();
  EXPECT_FALSE(find(ui::Role::Text, "Cuts off the roll"));
}

TEST_F(CarpetSection, CarpetOffShowsTheFloorAndPropertiesOffersToTurnItOn) {
  job::Job job = carpet_section_house();
  job::Layout record;
  record.carpet = false;
  job.layout = record;
  open(std::move(job));
  frame();
  finish();
  frame();
  const std::string& area = v->editor->plan.area_total;
  ASSERT_FALSE(area.empty());
  EXPECT_TRUE(find(ui::Role::Text, "Floor"));
  EXPECT_TRUE(find(ui::Role::Button, area.substr(0, area.find(' '))));
  EXPECT_TRUE(find(ui::Role::Text, "No carpet on this job: rooms, SF and perimeter only."));
  EXPECT_FALSE(find(ui::Role::Text, "Carpet to order"));

  for_properties = true;
  frame();
  EXPECT_TRUE(find(ui::Role::Text, "Carpet: off for this job"));
  const std::uint64_t before = v->editor->revision;
  click("Turn on");
  frame();
  EXPECT_GT(v->editor->revision, before);
  EXPECT_TRUE(v->has_carpet());
}

TEST_F(CarpetSection, AHardSurfaceWithoutCartonsSaysNotSet) {
  job::Job job = carpet_section_two_carpets(true);
  job::RoomLayout dining = job::RoomLayout::make("DR");
  dining.product = "Oak";
  job.layout->rooms.push_back(dining);
  open(std::move(job));
  frame();
  finish();
  frame();
  EXPECT_TRUE(find(ui::Role::Text, "Oak to order"));
  EXPECT_TRUE(find(ui::Role::Text, "NOT SET"));
  EXPECT_EQ(
      rested_tip("NOT SET"),
      hover::glued("Cartons need the product's waste and its SF a carton. Nothing is guessed."));
}

// The whole window in the Seams view with nothing picked: Properties lists the cuts under "Cuts
// off the roll", and an edit leaves them there (muted) while the next layout is worked out, the
// summary's total saying "Updating".
struct SeamsProperties : ::testing::Test, test_views::HeldRunsWindow {};

TEST_F(SeamsProperties, TheCutsStayWhileTheNextLayoutIsWorkedOut) {
  display_width = 1600;
  display_height = 1000;
  open_job(carpet_section_house(), "/jobs/carpet.json");
  ASSERT_TRUE(v && v->editor);
  hold_runs();
  v->view.plan = window::PlanView::Seams;
  frame();
  ASSERT_TRUE(finish(0));
  frame();
  ASSERT_TRUE(v->layout_current());
  EXPECT_TRUE(find(ui::Role::Text, "Cuts off the roll"));
  EXPECT_FALSE(find(ui::Role::Text, "Updating"));

  ASSERT_TRUE(v->editor->set_gap(true));
  frame();
  ASSERT_FALSE(v->layout_current());
  EXPECT_TRUE(find(ui::Role::Text, "Cuts off the roll"));
  EXPECT_TRUE(find(ui::Role::Text, "Carpet to order"));
  EXPECT_TRUE(find(ui::Role::Text, "Updating"));
}

// The whole window on a sample, laid out inline: the folded summary line, the open summary, the
// roll strip, the quote and the printed set all give the one total. With two rolls (two-floors:
// two carpets) it is each roll's square yards rounded by itself and then added, not the merged
// layout's area.
struct OneTotal : ::testing::Test, test_views::HeldRunsWindow {
  // Opens the sample, checks every place gives the layout's total, and returns it.
  std::string check_everywhere(std::string_view stem) {
    SCOPED_TRACE(stem);
    open_sample(stem);
    hold_runs();
    refuse = true;
    frame();
    frame();
    EXPECT_TRUE(v->layout_current());
    const std::string total = v->laid_from->rolls.sy_text();
    EXPECT_EQ(v->carpet_sy(), total);
    const std::size_t rolls = v->rolls_shown.size();

    // Open (nothing picked): the summary's number, and the roll strip's line with two rolls.
    frame();
    EXPECT_TRUE(find(ui::Role::Button, total.substr(0, total.size() - 3)));
    if (rolls >= 2) {
      EXPECT_TRUE(std::ranges::any_of(drawn, [&](const ui::Drawn& d) {
        return d.role == ui::Role::Text && d.label.starts_with(total + " on ");
      })) << "the roll strip";
    }

    // Folded (a room picked): the line at the summary's head.
    const std::string room = v->editor->plan.groups.front().rooms.front().id;
    v->selection.set(std::span(&room, 1));
    frame();
    EXPECT_EQ(v->summary_line().main, total);
    EXPECT_TRUE(find(ui::Role::Text, total));

    // The quote gives each roll, or the one roll; they add up to the same total.
    std::int64_t hundredths = 0;
    for (const app::quote::Row& row : v->quote_rows()->rows) {
      if (!(row.key == "sy" || (row.key.starts_with("roll ") && row.key.ends_with(" sy"))))
        continue;
      const std::size_t point = row.shown.find('.');
      if (point == std::string::npos) {
        ADD_FAILURE() << row.shown;
        continue;
      }
      hundredths +=
          std::stoll(row.shown.substr(0, point)) * 100 + std::stoll(row.shown.substr(point + 1, 2));
    }
    EXPECT_EQ(fmt::format("{}.{:02} SY", hundredths / 100, hundredths % 100), total);

    // The work order prints it.
    const auto [set, note] = v->print_set_with(std::nullopt);
    if (!set) {
      ADD_FAILURE() << set.error();
      return total;
    }
    EXPECT_TRUE(std::ranges::any_of(set->pages, [&](const report::Page& p) {
      return std::ranges::find(p.texts, total) != p.texts.end();
    }));
    return total;
  }
};

TEST_F(OneTotal, TheSquareYardsAreOneFigureEverywhere) {
  for (const char* stem : {"2026-06-22_whole-house", "2026-09-22_stairs-hall",
                           "2026-10-02_main-floor", "2026-10-20_bsmt", "2026-10-23_mbr"})
    check_everywhere(stem);
}

TEST_F(OneTotal, TwoRollsAddTheirOwnRoundedSquareYards) {
  const std::string total = check_everywhere("2026-11-09_two-floors");
  ASSERT_EQ(v->rolls_shown.size(), 2u);
  EXPECT_EQ(v->rolls_shown[0].layout.sy_text(), "116.67 SY");
  EXPECT_EQ(v->rolls_shown[1].layout.sy_text(), "60.67 SY");
  EXPECT_EQ(total, "177.34 SY");
  EXPECT_NE(v->layout->sy_text(), total) << "the merged layout counts otherwise";
}

}  // namespace
}  // namespace grimsell
