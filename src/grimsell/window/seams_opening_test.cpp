// The Seams view's opening made on a worker while the plan view shows: the switch frame takes it
// only when it was made for the plan, the canvas and the legend as they are, and then shows
// exactly what it would have made itself.
#include "grimsell/canvas/seams_opening.hpp"

#include "grimsell/views/layout_runs_test_util.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"
#include "report/piece_marks.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace grimsell {
namespace {

using Making = Newest<std::shared_ptr<SeamsOpening>>;

struct SeamsOpenings : ::testing::Test, test_views::HeldRunsWindow {
  // What the Seams view's first frame showed.
  struct Shown {
    Camera camera;
    std::optional<plan::draw::Drawing> drawing;
    std::shared_ptr<const report::seams::PieceMarks> pieces;
  };

  void opened(job::Job job) {
    open_job(std::move(job), "/jobs/opening.json");
    hold_runs();
    for (Viewer::OpeningSlot& slot : v->openings)
      slot.making = std::make_unique<Making>(WorkRuns::Held);
  }
  // Plan view frames until the openings asked are made and held by the window.
  void made_ahead() {
    frame();
    for (Viewer::OpeningSlot& slot : v->openings) {
      ASSERT_TRUE(slot.making->held()) << "asked while the plan view shows";
      ASSERT_TRUE(slot.making->run_held());
    }
    frame();
    for (const Viewer::OpeningSlot& slot : v->openings)
      ASSERT_TRUE(slot.made && slot.asked && slot.made->key == *slot.asked);
  }
  // The Seams view's opening, or the Cuts view's.
  Viewer::OpeningSlot& slot(shared::Tab tab = shared::Tab::Seams) {
    return v->openings[tab == shared::Tab::Cuts ? 1 : 0];
  }
  // What the canvas shows now.
  Shown shown() const {
    Shown s{v->camera, std::nullopt, nullptr};
    if (v->canvas_caches.base) s.drawing = v->canvas_caches.base->value;
    if (v->canvas_caches.pieces) s.pieces = v->canvas_caches.pieces->value;
    return s;
  }
  Shown switched(shared::Tab tab = shared::Tab::Seams) {
    v->show_tab(tab);
    frame();
    return shown();
  }
  // The whole house with its openings made in the plan view, then `from` shown and the plan
  // moved `feet` to the right there, a frame drawn: the new openings are asked and held.
  void edited_in(shared::Tab from, std::int64_t feet) {
    opened(test_samples::sample_job("2026-06-22_whole-house").value());
    refuse = true;
    made_ahead();
    if (HasFatalFailure()) return;
    v->show_tab(from);
    frame();
    ASSERT_FALSE(ed().move_groups({0}, 16 * 12 * feet, 0));
    frame();
  }
  // The same Seams frame again with nothing made ahead and nothing kept: the canvas's own.
  Shown made_in_frame() {
    for (Viewer::OpeningSlot& slot : v->openings) {
      slot.making = std::make_unique<Making>(WorkRuns::Held);
      slot.made.reset();
    }
    v->canvas_caches = {};
    v->camera.fitted = false;
    frame();
    return shown();
  }
  static void same(const Shown& a, const Shown& b) {
    EXPECT_EQ(a.camera, b.camera);
    ASSERT_TRUE(a.drawing && b.drawing);
    EXPECT_EQ(*a.drawing, *b.drawing);
    ASSERT_EQ(a.pieces != nullptr, b.pieces != nullptr);
    if (a.pieces) {
      EXPECT_EQ(*a.pieces, *b.pieces);
    }
  }
};

// One carpet, and two with the legend at the pane's foot, whose room the fit leaves.
TEST_F(SeamsOpenings, TheSwitchTakesTheOpeningMadeAheadAndShowsWhatItWouldHaveMade) {
  const job::Job house = test_samples::sample_job("2026-06-22_whole-house").value();
  const struct {
    const char* name;
    job::Job job;
    float text;  // the text size's zoom
    shared::Tab tab;
  } cases[] = {
      {"whole house", house, 1.0f, shared::Tab::Seams},
      {"two carpets", test_views::two_carpets(), 1.0f, shared::Tab::Seams},
      // Areas in fractions of a pixel, which the toolkit rounds down.
      {"whole house, Large text", house, ui::zoom_levels[1], shared::Tab::Seams},
      {"two carpets, Large text", test_views::two_carpets(), ui::zoom_levels[1],
       shared::Tab::Seams},
      // The Cuts view's plan stands over the cuts table instead of the roll strip.
      {"two carpets, the Cuts view", test_views::two_carpets(), 1.0f, shared::Tab::Cuts},
      {"whole house, the Cuts view, Large text", house, ui::zoom_levels[1], shared::Tab::Cuts},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    w.scale = ui::Zoom{c.text};
    installed = ui::install(look, w.scale);
    opened(c.job);
    refuse = true;  // laid out at once
    made_ahead();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(v->layout_current());
    ASSERT_TRUE(slot(c.tab).made->pieces) << "the layout was current: its labels were placed";
    const auto ahead = slot(c.tab).made->pieces->marks;

    const Shown taken = switched(c.tab);
    EXPECT_FALSE(slot(c.tab).made) << "taken";
    EXPECT_EQ(taken.pieces, ahead) << "the labels placed ahead are the ones shown";
    same(taken, made_in_frame());
  }
}

TEST_F(SeamsOpenings, AnOpeningForThePlanBeforeAnEditIsLeftAndOneMadeBeforeTheLayoutKeepsItsFit) {
  // The plan changed after the opening was made: the switch fits the plan as it now is.
  opened(test_samples::sample_job("2026-06-22_whole-house").value());
  refuse = true;
  made_ahead();
  if (HasFatalFailure()) return;
  const std::shared_ptr<SeamsOpening> old = slot().made;
  ASSERT_FALSE(ed().move_groups({0}, 16 * 12 * 20, 0));  // 20 feet to the right
  frame();
  v->opening_wait = std::chrono::milliseconds(0);  // the switch doesn't wait for the new one
  ASSERT_TRUE(slot().making->held()) << "asked again for the plan as it is";
  ASSERT_EQ(slot().made, old) << "the one made for the plan before is all there is";
  const Shown stale = switched();
  EXPECT_NE(stale.pieces, old->pieces->marks);
  same(stale, made_in_frame());

  // Made while the first layout was still being made: the fit and the drawing serve, the labels
  // are placed by the frame for the layout that came.
  opened(test_samples::sample_job("2026-06-22_whole-house").value());
  refuse = false;
  made_ahead();
  if (HasFatalFailure()) return;
  ASSERT_FALSE(v->layout_current());
  EXPECT_FALSE(slot().made->pieces);
  const Camera fitted = slot().made->camera;
  ASSERT_FALSE(started.empty());
  ASSERT_TRUE(finish(0));
  v->show_tab(shared::Tab::Seams);
  frame();
  ASSERT_TRUE(v->layout_current());
  EXPECT_EQ(v->camera.scale, fitted.scale) << "the fit made ahead";
  const Shown early = shown();
  same(early, made_in_frame());
}

// The other carpet view, the Quote view and the Work order ask for an opening too when the plan
// changes under them; made there, it is still the one the switch frame would make.
TEST_F(SeamsOpenings, AnOpeningAskedFromAnotherViewIsTheOneTheSwitchWouldMake) {
  const struct {
    const char* name;
    shared::Tab from;
    shared::Tab to;
    float text;
  } cases[] = {
      {"the Seams view to the Cuts view", shared::Tab::Seams, shared::Tab::Cuts, 1.0f},
      {"the Cuts view to the Seams view, Large text", shared::Tab::Cuts, shared::Tab::Seams,
       ui::zoom_levels[1]},
      {"the Quote view to the Seams view", shared::Tab::Quote, shared::Tab::Seams, 1.0f},
      {"the Work order to the Cuts view", shared::Tab::WorkOrder, shared::Tab::Cuts, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    w.scale = ui::Zoom{c.text};
    installed = ui::install(look, w.scale);
    edited_in(c.from, 1);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(slot(c.to).making->held()) << "asked for the plan as it is";
    ASSERT_TRUE(slot(c.to).making->run_held());
    frame();
    ASSERT_TRUE(slot(c.to).made && slot(c.to).made->key == *slot(c.to).asked);
    const Shown taken = switched(c.to);
    EXPECT_FALSE(slot(c.to).made) << "taken";
    same(taken, made_in_frame());
  }
}

TEST_F(SeamsOpenings, ASwitchWaitsForTheOpeningOnItsWayAndOpensWithIt) {
  // Each way into the two views, asked while the plan's new opening is still being made.
  struct Way {
    const char* name;
    shared::Tab view;
    std::function<void(SeamsOpenings&)> ask;
    shared::Tab from = shared::Tab::Plan;
  };
  const Way ways[] = {
      {"the Seams tab", shared::Tab::Seams,
       [](SeamsOpenings& t) { t.v->show_tab(shared::Tab::Seams); }},
      {"the Cuts tab", shared::Tab::Cuts,
       [](SeamsOpenings& t) { t.v->show_tab(shared::Tab::Cuts); }},
      {"the 3 key", shared::Tab::Seams, [](SeamsOpenings& t) { t.feed_key(ui::Key::D3); }},
      {"the Cuts tab from the Seams view", shared::Tab::Cuts,
       [](SeamsOpenings& t) { t.v->show_tab(shared::Tab::Cuts); }, shared::Tab::Seams},
      {"a Needs-a-look row's Show in the Quote view", shared::Tab::Seams,
       [](SeamsOpenings& t) {
         app::progress::Issue issue;
         issue.on_layout = true;
         t.v->look_at(issue, true);
       },
       shared::Tab::Quote},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    edited_in(way.from, 20);
    if (HasFatalFailure()) return;
    const shared::Tab from = v->current_tab();
    ASSERT_TRUE(slot(way.view).making->held()) << "asked for the plan as it is";
    way.ask(*this);
    frame();
    w.repaints.clear();
    frame();
    EXPECT_EQ(v->current_tab(), from) << "the view switched from shows while the opening is made";
    EXPECT_FALSE(w.repaints.empty()) << "and asks for the frames it waits in";
    ASSERT_TRUE(slot(way.view).making->run_held());
    frame();
    EXPECT_TRUE(v->seams_view());
    EXPECT_EQ(v->cuts_view(), way.view == shared::Tab::Cuts);
    EXPECT_FALSE(slot(way.view).made) << "the opening was taken";
    const Shown opened = shown();  // before the frame below changes it
    same(opened, made_in_frame());
  }
}

TEST_F(SeamsOpenings, AWaitingSwitchGivesUpAfterItsTimeAndGoesWhenAnotherViewIsAsked) {
  edited_in(shared::Tab::Plan, 20);
  if (HasFatalFailure()) return;
  // Another view asked meanwhile is the one that opens, and the opening coming later opens
  // nothing.
  v->show_tab(shared::Tab::Seams);
  frame();
  ASSERT_FALSE(v->seams_view());
  v->show_tab(shared::Tab::Quote);
  frame();
  ASSERT_TRUE(slot().making->run_held());
  frame();
  frame();
  EXPECT_TRUE(v->quote_view());
  EXPECT_FALSE(v->seams_view());
  EXPECT_FALSE(v->switch_waits);

  // An opening that doesn't come in time: the view opens and makes its own.
  v->show_tab(shared::Tab::Plan);
  frame();
  ASSERT_FALSE(ed().move_groups({0}, 16 * 12 * 20, 0));
  frame();
  ASSERT_TRUE(slot().making->held());
  v->opening_wait = std::chrono::milliseconds(0);
  v->show_tab(shared::Tab::Seams);
  frame();
  EXPECT_TRUE(v->seams_view());
  const Shown own = shown();
  same(own, made_in_frame());
}

TEST_F(SeamsOpenings, ASwitchWaitsForItsOpeningOnItsWayRatherThanMakingItsOwn) {
  // However long its opening takes, the switch leaves it to the worker: made in the frame it
  // would hold the window's thread for most of a second on a large job. The plan view goes on
  // showing until it comes.
  opened(test_samples::sample_job("2026-06-22_whole-house").value());
  refuse = true;
  made_ahead();
  if (HasFatalFailure()) return;
  ASSERT_FALSE(ed().move_groups({0}, 16 * 12 * 20, 0));
  frame();
  ASSERT_TRUE(slot().making->held()) << "asked again for the plan as it is";
  v->show_tab(shared::Tab::Seams);
  frame();
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  frame();
  EXPECT_FALSE(v->seams_view()) << "still waiting";
  EXPECT_TRUE(v->switch_waits);
  EXPECT_TRUE(slot().making->held()) << "nothing made in the frame";
  ASSERT_TRUE(slot().making->run_held());
  frame();
  ASSERT_TRUE(v->seams_view());
  EXPECT_FALSE(slot().made) << "taken";
  const Shown taken = shown();
  same(taken, made_in_frame());
}

}  // namespace
}  // namespace grimsell
