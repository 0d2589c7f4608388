// Headless frames of the Quote view over the sample jobs: the kept rows, copying with its ticks
// kept for the run, spelled units, the go-to buttons, the Rooms band, the way back and the side
// column's width.
#include "grimsell/views/quote_act.hpp"
#include "grimsell/views/quote_rules.hpp"

#include "grimsell/views/layout_current.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "layout/rolls.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/leftover.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace grimsell {
namespace {

using app::quote::Band;
using app::quote::Fix;
using app::quote::Row;

// The job window on a sample, in the Quote view, tall enough for every row to be pressed.
struct QuoteView : testing::Test, test_samples::WindowFrames {
  QuoteView() { display_height = 3000; }
  void open_quote(std::string_view stem) {
    open_sample(stem);
    v->open_quote();
    frame();
  }
  const Row* row(std::string_view key) const {
    for (const Row& r : v->quote_rows()->rows)
      if (r.key == key) return &r;
    return nullptr;
  }
  std::size_t count(ui::Role role, std::string_view name) const {
    return static_cast<std::size_t>(std::ranges::count_if(
        drawn, [&](const ui::Drawn& d) { return d.role == role && d.label == name; }));
  }
};

TEST_F(QuoteView, KeptRowsAreBuiltAgainForANewRevisionOrOtherSettings) {
  open_quote("2026-06-22_whole-house");
  const std::shared_ptr<const app::quote::Quote> rows = v->quote_rows();
  ASSERT_TRUE(rows);
  frame();
  EXPECT_EQ(v->quote_rows(), rows) << "the screen and the tabs share one build";
  ASSERT_TRUE(v->quote_kept);
  v->quote_kept->values.flush = !v->quote_kept->values.flush;
  const std::shared_ptr<const app::quote::Quote> again = v->quote_rows();
  EXPECT_NE(again, rows) << "built for other settings";
  EXPECT_EQ(*again, *rows);
  job::Customer c = *v->editor->job.customer;
  c.last_name = "Lindgren";
  ASSERT_TRUE(v->editor->set_customer(c));
  const std::shared_ptr<const app::quote::Quote> edited = v->quote_rows();
  EXPECT_NE(edited, again) << "an edit";
  ASSERT_TRUE(row("last"));
  EXPECT_EQ(row("last")->shown, "Lindgren");
}

// Not copied, copied, changed since copied; the ticks outlive the job window for the run and go
// with it.
TEST_F(QuoteView, TicksAreKeptForTheRunUnderTheJobsPath) {
  open_quote("2026-06-22_whole-house");
  ASSERT_TRUE(find(ui::Role::Button, "Copy Last name"));
  EXPECT_FALSE(find(ui::Role::Button, "Copied Last name"));
  const auto [entered, total] = v->quote_rows()->entered(v->ticks());
  EXPECT_EQ(entered, 0u);

  click("Copy Last name");
  EXPECT_EQ(v->message, "Copied Lindqvist");
  EXPECT_EQ(std::string(ImGui::GetClipboardText()), "Lindqvist");
  frame();
  EXPECT_TRUE(find(ui::Role::Button, "Copied Last name"));
  EXPECT_EQ(v->quote_rows()->entered(v->ticks()), std::make_pair(std::size_t{1}, total));

  job::Customer c = *v->editor->job.customer;
  c.last_name = "Lindgren";
  ASSERT_TRUE(v->editor->set_customer(c));
  frame();
  EXPECT_TRUE(find(ui::Role::Button, "Copy Last name"));
  EXPECT_TRUE(find(ui::Role::Text, "Changed since you copied Lindqvist. Copy it again."));
  EXPECT_EQ(v->quote_rows()->entered(v->ticks()).first, 0u);

  // The same file opened again in this run finds its ticks; another file has none.
  open_quote("2026-06-22_whole-house");
  EXPECT_TRUE(find(ui::Role::Button, "Copied Last name"));
  open_quote("2026-10-02_main-floor");
  EXPECT_TRUE(find(ui::Role::Button, "Copy Last name"));
  EXPECT_TRUE(v->ticks().by_key.empty());
  // A new run starts with none.
  v.reset();
  toolkit.again();
  open_sample("2026-06-22_whole-house");
  EXPECT_TRUE(v->ticks().by_key.empty());
}

// A row with the spell flag shows its unit in words; its Copy puts the bare value on the
// clipboard and the message line names the shown value.
TEST_F(QuoteView, UnitsAreSpelledOutButCopyCopiesTheCopyText) {
  open_quote("2026-11-09_two-floors");
  std::size_t spelled = 0;
  for (const Row& r : v->quote_rows()->rows) {
    if (r.fix || !r.figure || !r.value || r.band == Band::Rooms) continue;
    const std::string words = quoting::spelled(r.shown);
    EXPECT_TRUE(find(ui::Role::Text, words)) << words;
    if (words == r.shown) continue;
    ++spelled;
    click("Copy " + r.label);
    EXPECT_EQ(std::string(ImGui::GetClipboardText()), *r.value) << r.label;
    EXPECT_EQ(v->message, "Copied " + r.shown);
  }
  EXPECT_GT(spelled, 0u) << "no row spells its unit";
}

TEST_F(QuoteView, AJobWithoutACustomerOffersOneButtonThatOpensTheForm) {
  std::optional<job::Job> job = test_samples::sample_job("2026-06-22_whole-house");
  ASSERT_TRUE(job);
  job->customer.reset();
  open_job(*job, "/jobs/2026-06-22_whole-house.json");
  v->open_quote();
  frame();
  EXPECT_EQ(count(ui::Role::Button, "Add the customer"), 1u);
  EXPECT_TRUE(find(ui::Role::Text, "No first name yet"));
  EXPECT_FALSE(v->customer_open);
  click("Add the customer");
  EXPECT_FALSE(v->quote_view());
  EXPECT_TRUE(v->customer_open);
}

// The go-to presses leave the view for the form or the product editor at the right product.
TEST_F(QuoteView, GoToPressesOpenTheProductEditorAtTheirProduct) {
  using Act = quoting::Act;
  const struct {
    const char* what;
    Fix fix;
    std::size_t index;
  } cases[] = {{"pick the product", Fix{Fix::Kind::PickProduct, 2}, 0},
               {"set waste and carton size", Fix{Fix::Kind::SetWaste, 2}, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    open_quote("2026-11-09_two-floors");
    v->product_form.index = 1;
    v->product_form.roll_typing = true;
    v->quote_press(Act{Act::GoTo{c.fix}});
    EXPECT_FALSE(v->quote_view());
    EXPECT_TRUE(v->product_open);
    EXPECT_FALSE(v->customer_open);
    EXPECT_EQ(v->product_form.index, c.index);
    EXPECT_FALSE(v->product_form.roll_typing) << "the edit in progress is dropped";
    frame();
  }
}

TEST_F(QuoteView, BackToThePlanShowsThePlanSideViewShownBefore) {
  open_sample("2026-06-22_whole-house");
  v->view.plan = window::PlanView::Seams;
  v->open_quote();
  frame();
  EXPECT_TRUE(v->quote_view());
  EXPECT_EQ(tip_of("Back to the plan"), "Go back to the plan\u00a0(Esc)");
  click("Back to the plan");
  EXPECT_FALSE(v->quote_view());
  EXPECT_TRUE(v->seams_view());
}

// Folded at first; a press opens it for every job of the window.
TEST_F(QuoteView, TheRoomsBandFoldsAwayEachRoomsNumbers) {
  open_quote("2026-06-22_whole-house");
  const std::vector<std::size_t> rooms = quoting::room_rows(*v->quote_rows());
  ASSERT_GT(rooms.size(), 1u);
  const Row& first = v->quote_rows()->rows[rooms.front()];
  ASSERT_TRUE(find(ui::Role::Button, "Rooms"));
  EXPECT_TRUE(find(ui::Role::Text, quoting::rooms_words(rooms.size())));
  EXPECT_FALSE(find(ui::Role::Button, "Copy " + first.label));
  click("Rooms");
  frame();
  EXPECT_TRUE(find(ui::Role::Button, "Copy " + first.label));
  open_quote("2026-10-02_main-floor");
  const std::vector<std::size_t> others = quoting::room_rows(*v->quote_rows());
  ASSERT_FALSE(others.empty());
  EXPECT_TRUE(find(ui::Role::Button, "Copy " + v->quote_rows()->rows[others.front()].label));
}

// 28 % of the area, held to 300..360 points.
TEST_F(QuoteView, TheSideColumnIsHeldTo300To360Points) {
  const struct {
    float wide;
    std::optional<float> held;
  } cases[] = {{900.0f, 300.0f}, {1200.0f, {}}, {2400.0f, 360.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wide);
    display_width = c.wide;
    open_quote("2026-06-22_whole-house");
    frame();
    const ui::Drawn* main = find(ui::Role::Panel, "quote-rows");
    const ui::Drawn* side = find(ui::Role::Panel, "quote-side");
    ASSERT_TRUE(main && side);
    const float area = side->rect.min.x + side->rect.size.x - main->rect.min.x;
    EXPECT_NEAR(side->rect.size.x, std::clamp(0.28f * area, 300.0f, 360.0f), 0.01f);
    if (c.held) {
      EXPECT_FLOAT_EQ(side->rect.size.x, *c.held);
    }
    EXPECT_NEAR(side->rect.min.x - (main->rect.min.x + main->rect.size.x), look.space_3, 0.01f);
  }
}

// The layout on show makes the rows only when it was made from this very job; otherwise the
// job is laid out afresh for them.
TEST_F(QuoteView, RowsComeFromTheLayoutOnShowOnlyWhenItFitsTheJob) {
  open_quote("2026-06-22_whole-house");
  const app::quote::Quote afresh = *v->quote_rows();
  const plan::Editor& e = *v->editor;
  seams::LaidFrom from{e.print_plan(), e.solved.flights, e.job.layout, e.values()};
  // Rolls that no layout of this job gives, so that the rows tell where they came from.
  v->laid_from = std::make_unique<seams::Laid>(seams::Laid{from, layout::rolls::Rolls{}});
  v->quote_kept.reset();
  EXPECT_NE(*v->quote_rows(), afresh) << "the rolls on show";
  from.values.flush = !from.values.flush;
  v->laid_from = std::make_unique<seams::Laid>(seams::Laid{from, layout::rolls::Rolls{}});
  v->quote_kept.reset();
  EXPECT_EQ(*v->quote_rows(), afresh) << "a layout made for other settings";
}

// With no layout on show that fits the job, the rows' own layout is made on the worker (held
// here until the test runs it): the last rows stay on show, faded under "Updating", and the
// rows then made are those the window's thread made.
TEST_F(QuoteView, RowsLaidOutOnTheWorkerLeaveTheLastOnShowMeanwhile) {
  open_quote("2026-06-22_whole-house");
  const std::shared_ptr<const app::quote::Quote> rows = v->quote_rows();
  ASSERT_TRUE(rows);
  EXPECT_FALSE(find(ui::Role::Text, "Updating"));
  v->quote_laying = std::make_unique<Newest<app::quote::Summary>>(WorkRuns::Held);
  job::Customer c = *v->editor->job.customer;
  c.last_name = "Lindgren";
  ASSERT_TRUE(v->editor->set_customer(c));
  frame();
  EXPECT_TRUE(v->quote_laying->held()) << "the frame didn't lay the job out";
  EXPECT_EQ(v->quote_rows(), rows) << "the last rows stay on show";
  EXPECT_TRUE(v->quote_updating());
  EXPECT_TRUE(find(ui::Role::Text, "Updating"));
  ASSERT_TRUE(v->quote_laying->run_held());
  frame();
  EXPECT_FALSE(v->quote_updating());
  EXPECT_FALSE(find(ui::Role::Text, "Updating"));
  ASSERT_TRUE(row("last"));
  EXPECT_EQ(row("last")->shown, "Lindgren");
  EXPECT_EQ(*v->quote_rows(),
            app::quote::quote_for(*v->editor, app::quote::page_one(*v->editor, std::string())));
}

TEST_F(QuoteView, OpeningItDropsThePicksButALeftoverWall) {
  open_sample("2026-06-22_whole-house");
  frame();
  const std::string room = v->editor->plan.groups.at(0).rooms.at(0).id;
  const std::string ids[] = {room};
  v->view.screen = window::JobView::WorkOrder;
  v->selection.set(ids);
  v->flight_pick = "stairs";
  v->editing = Editing{room, 0, "12", true};
  v->leftover_pick = plan::leftover::Leftover{};
  v->leftover_pick->room = room;
  v->open_quote();
  EXPECT_TRUE(v->quote_view());
  EXPECT_FALSE(v->order_view());
  EXPECT_TRUE(v->selection.ids().empty());
  EXPECT_FALSE(v->flight_pick);
  EXPECT_FALSE(v->editing);
  ASSERT_TRUE(v->leftover_pick);
  EXPECT_EQ(v->leftover_pick->room, room);
}

TEST_F(QuoteView, AJobThatDidntOpenHasNothingToQuote) {
  open_sample("2026-06-22_whole-house");
  v->editor.reset();
  v->open_quote();
  frame();
  EXPECT_FALSE(v->quote_rows());
  EXPECT_TRUE(find(ui::Role::Text, "This job didn't open, so there's nothing to quote yet."));
  EXPECT_FALSE(find(ui::Role::Panel, "quote-rows"));
}

}  // namespace
}  // namespace grimsell
