// The plan view's fit made on a worker: while it is on its way the canvas shows no plan at
// first and keeps its view on a resize; the frame it comes to takes it, camera and drawing,
// exactly as the canvas would have made them itself, and one made for another plan, canvas or
// text size is left. The Seams and Cuts views' fit on a resize comes the same way, through the
// worker that makes their opening.
#include "grimsell/canvas/fit_ahead.hpp"

#include "grimsell/canvas/drawing.hpp"
#include "grimsell/canvas/fit.hpp"
#include "grimsell/canvas/pieces_ahead.hpp"
#include "grimsell/canvas/seams_opening.hpp"
#include "grimsell/views/layout_runs_test_util.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "job/grid_testing.hpp"
#include "plan/edit/editor.hpp"
#include "report/piece_marks.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

namespace grimsell {
namespace {

using FitMaking = Newest<std::shared_ptr<FitAhead>>;
using OpeningMaking = Newest<std::shared_ptr<SeamsOpening>>;

struct FitsAhead : ::testing::Test, test_views::HeldRunsWindow {
  // What the canvas shows now.
  struct Shown {
    Camera camera;
    std::optional<plan::draw::Drawing> drawing;
    std::optional<plan::marks::Marks> marks;
    std::shared_ptr<const report::seams::PieceMarks> pieces;
  };

  // The job open with a worker that holds its requests; no frame drawn yet.
  void opened(job::Job job) {
    open_job(std::move(job), "/jobs/fit.json");
    if (HasFatalFailure()) return;
    v->plan_fit.making = std::make_unique<FitMaking>(WorkRuns::Held);
  }
  FitMaking& making() { return *v->plan_fit.making; }
  Shown shown() const {
    Shown s{v->camera, std::nullopt, std::nullopt, nullptr};
    if (v->canvas_caches.base) s.drawing = v->canvas_caches.base->value;
    if (v->canvas_caches.marks) s.marks = v->canvas_caches.marks->value;
    if (v->canvas_caches.pieces) s.pieces = v->canvas_caches.pieces->value;
    return s;
  }
  // The worker's fit, made and handed over to the window; the drawing's first item, by which
  // the frame that takes it shows it was the worker's and not drawn again.
  const void* made() {
    EXPECT_TRUE(making().held()) << "a fit is asked";
    const int wakes = *w.wakes;
    EXPECT_TRUE(making().run_held());
    EXPECT_EQ(*w.wakes, wakes + 1) << "the window is asked for a frame once the fit is made";
    std::optional<std::shared_ptr<FitAhead>> fit = making().take();
    if (!fit) {
      ADD_FAILURE() << "no fit made";
      return nullptr;
    }
    v->plan_fit.made = *fit;
    return (*fit)->base.value.items.data();
  }
  // The worker that fits the view showing on a resize: the plan view's own, or the one that
  // makes the Seams or Cuts view's opening.
  Viewer::OpeningSlot& opening(shared::Tab tab) {
    return v->openings[tab == shared::Tab::Cuts ? 1 : 0];
  }
  void hold_fits(shared::Tab tab) {
    if (tab == shared::Tab::Plan)
      v->plan_fit.making = std::make_unique<FitMaking>(WorkRuns::Held);
    else
      opening(tab).making = std::make_unique<OpeningMaking>(WorkRuns::Held);
  }
  bool fit_asked(shared::Tab tab) {
    return tab == shared::Tab::Plan ? v->plan_fit.asked.has_value()
                                    : opening(tab).asked.has_value();
  }
  bool fit_held(shared::Tab tab) {
    return tab == shared::Tab::Plan ? making().held() : opening(tab).making->held();
  }
  // A fit made for a canvas a pixel wider than the one asked for, handed to the window.
  void stale_fit(shared::Tab tab) {
    auto text = std::make_shared<const TextCopy>(installed.fonts, look, w.scale);
    if (tab == shared::Tab::Plan) {
      FitKey key = *v->plan_fit.asked;
      key.canvas.x += 1.0f;
      v->plan_fit.made = std::make_shared<FitAhead>(make_fit_ahead(v->editor->plan, text, key));
    } else {
      OpeningKey key = *opening(tab).asked;
      key.canvas.x += 1.0f;
      opening(tab).made =
          std::make_shared<SeamsOpening>(make_opening(v->editor->plan, v->layout.get(), text, key));
    }
  }
  // As `made`, for the view showing.
  const void* made_for(shared::Tab tab) {
    if (tab == shared::Tab::Plan) return made();
    OpeningMaking& worker = *opening(tab).making;
    EXPECT_TRUE(worker.held()) << "a fit is asked";
    const int wakes = *w.wakes;
    EXPECT_TRUE(worker.run_held());
    EXPECT_EQ(*w.wakes, wakes + 1) << "the window is asked for a frame once the fit is made";
    std::optional<std::shared_ptr<SeamsOpening>> fit = worker.take();
    if (!fit) {
      ADD_FAILURE() << "no fit made";
      return nullptr;
    }
    EXPECT_TRUE((*fit)->pieces) << "the layout is current: its labels are placed with the fit";
    opening(tab).made = *fit;
    return (*fit)->base.value.items.data();
  }
  // The same frame with the fit made in it, as without a worker, and nothing kept.
  Shown made_in_frame() {
    const Camera was = v->camera;
    v->plan_fit.making = std::make_unique<FitMaking>(WorkRuns::Inline);
    for (Viewer::OpeningSlot& slot : v->openings) {
      slot.making = std::make_unique<OpeningMaking>(WorkRuns::Inline);
      slot.made.reset();
    }
    v->canvas_caches = {};
    v->camera = {};
    v->camera.trackpad = was.trackpad;
    frame();
    return shown();
  }
  static void same(const Shown& a, const Shown& b) {
    EXPECT_EQ(a.camera, b.camera);
    ASSERT_TRUE(a.drawing && b.drawing);
    EXPECT_EQ(*a.drawing, *b.drawing);
    EXPECT_EQ(a.marks.has_value(), b.marks.has_value());
    if (a.marks && b.marks) {
      EXPECT_EQ(a.marks->marks, b.marks->marks);
      EXPECT_EQ(a.marks->zeros, b.marks->zeros);
    }
    ASSERT_EQ(a.pieces != nullptr, b.pieces != nullptr);
    if (a.pieces) {
      EXPECT_EQ(*a.pieces, *b.pieces);
    }
  }
};

// The three views whose fit a resize asks of a worker.
struct ViewCase {
  const char* name;
  shared::Tab tab;
};
constexpr ViewCase three_views[] = {
    {"the plan view", shared::Tab::Plan},
    {"the Seams view", shared::Tab::Seams},
    {"the Cuts view", shared::Tab::Cuts},
};

TEST_F(FitsAhead, TheOpeningFrameTakesTheFitMadeAheadAndShowsWhatItWouldHaveMade) {
  const job::Job house = test_samples::sample_job("2026-06-22_whole-house").value();
  const job::Job floors = test_samples::sample_job("2026-11-09_two-floors").value();
  // Its running numbers stand far out of the rooms, where wall lengths don't.
  const job::Job grid = job::testing::grid(6, 4);
  const struct {
    const char* name;
    const job::Job& job;
    float text;  // the text size's zoom
    bool walls;  // wall lengths rather than running numbers
  } cases[] = {
      {"whole house", house, 1.0f, false},
      {"two floors, Large text", floors, ui::zoom_levels[1], false},
      {"whole house, wall lengths", house, 1.0f, true},
      {"two floors, wall lengths, Large text", floors, ui::zoom_levels[1], true},
      {"a grid of rooms", grid, 1.0f, false},
      {"a grid of rooms, wall lengths", grid, 1.0f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    w.scale = ui::Zoom{c.text};
    installed = ui::install(look, w.scale);
    opened(c.job);
    if (HasFatalFailure()) return;
    if (c.walls) v->editor->job.numbers = job::Numbers::walls;
    frame();
    EXPECT_FALSE(v->camera.fitted) << "no plan before its fit";
    EXPECT_FALSE(v->canvas_caches.base) << "nothing drawn";
    // The window's own first frames may ask for the next; once settled, the wait asks for none.
    frame();
    frame();
    const std::size_t repaints = w.repaints.size();
    frame();
    frame();
    EXPECT_EQ(w.repaints.size(), repaints) << "no frames asked while the fit is being made";
    EXPECT_FALSE(v->camera.fitted);
    const void* drawn = made();
    frame();
    EXPECT_FALSE(v->plan_fit.made) << "taken";
    EXPECT_FALSE(making().held()) << "asked once";
    ASSERT_TRUE(v->camera.fitted);
    ASSERT_TRUE(v->canvas_caches.base);
    EXPECT_EQ(v->canvas_caches.base->value.items.data(), drawn) << "the worker's drawing shown";
    EXPECT_EQ(v->canvas_caches.marks.has_value(), !c.walls);
    const Shown taken = shown();
    // The plan drawn afresh at the zoom, with walls of its own rather than those the fit drew.
    const CanvasMeasurer measurer{installed.fonts, look, w.scale};
    EXPECT_EQ(*taken.drawing, base_drawing(v->editor->plan, c.walls, plan::draw::Measure(measurer),
                                           zoom_fraction(in_points(taken.camera, w.scale))));
    frame();
    EXPECT_EQ(v->canvas_caches.base->value.items.data(), drawn) << "and kept";
    same(taken, made_in_frame());
  }
}

// In the plan view, and in the Seams and Cuts views with the layout and its labels current.
TEST_F(FitsAhead, AResizeKeepsTheViewUntilItsFitComesAndAMovedViewLeavesIt) {
  for (const ViewCase& c : three_views) {
    SCOPED_TRACE(c.name);
    display_width = 1200;
    display_height = 800;
    opened(test_samples::sample_job("2026-06-22_whole-house").value());
    if (HasFatalFailure()) return;
    hold_runs();
    refuse = true;  // laid out at once
    frame();
    made();
    frame();
    if (c.tab != shared::Tab::Plan) {
      // The switch fits in its frame; the worker is held from then on.
      v->show_tab(c.tab);
      frame();
      ASSERT_TRUE(v->layout_current());
      hold_fits(c.tab);
      frame();
    }
    const Camera first = v->camera;
    ASSERT_TRUE(first.fitted);
    const std::shared_ptr<const report::seams::PieceMarks> pieces = shown().pieces;
    EXPECT_EQ(pieces != nullptr, c.tab != shared::Tab::Plan);

    display_width = 1000;
    display_height = 700;
    frame();
    EXPECT_EQ(v->camera, first) << "the old view while the new fit is made";
    EXPECT_EQ(shown().pieces, pieces) << "and its labels";
    // One made for the canvas as it was a frame ago, as a drag's frames ask one after another.
    ASSERT_TRUE(fit_asked(c.tab));
    stale_fit(c.tab);
    frame();
    EXPECT_EQ(v->camera, first) << "a fit for another canvas is left";
    EXPECT_TRUE(fit_asked(c.tab)) << "the one needed is still asked";
    EXPECT_TRUE(fit_held(c.tab));
    const void* drawn = made_for(c.tab);
    frame();
    EXPECT_NE(v->camera.scale, first.scale) << "the new fit taken";
    EXPECT_FALSE(fit_asked(c.tab));
    EXPECT_FALSE(fit_held(c.tab)) << "asked once";
    ASSERT_TRUE(v->canvas_caches.base);
    EXPECT_EQ(v->canvas_caches.base->value.items.data(), drawn) << "the worker's drawing shown";
    same(shown(), made_in_frame());

    // Zoomed while the fit for a smaller canvas is made: the user's view stays.
    hold_fits(c.tab);
    display_width = 900;
    frame();
    ASSERT_TRUE(fit_held(c.tab));
    const ui::Rect pane = *v->pane_rect;
    scroll({pane.min.x + pane.size.x / 2, pane.min.y + pane.size.y / 2}, 0, 1);
    const Camera zoomed = v->camera;
    ASSERT_TRUE(zoomed.moved);
    if (c.tab == shared::Tab::Plan) {
      ASSERT_TRUE(making().run_held());
      if (std::optional<std::shared_ptr<FitAhead>> fit = making().take()) v->plan_fit.made = *fit;
    } else {
      ASSERT_TRUE(opening(c.tab).making->run_held());
    }
    frame();
    EXPECT_EQ(v->camera, zoomed) << "a fit no longer needed is left";
  }
}

// A fit made for the plan before an edit, or for another canvas, legend, text size, display or
// numbers is left, and the frame asks for the one it needs.
TEST_F(FitsAhead, AFitMadeForAnotherPlanOrCanvasIsLeft) {
  opened(test_samples::sample_job("2026-06-22_whole-house").value());
  if (HasFatalFailure()) return;
  frame();
  ASSERT_TRUE(v->plan_fit.asked);
  const FitKey now = *v->plan_fit.asked;
  auto text = std::make_shared<const TextCopy>(installed.fonts, look, now.zoom);
  const auto other = [&](auto change) {
    FitKey k = now;
    change(k);
    return k;
  };
  const struct {
    const char* name;
    FitKey key;
  } cases[] = {
      {"an earlier plan", other([](FitKey& k) { --k.revision; })},
      {"wall lengths", other([](FitKey& k) { k.numbers = !k.numbers; })},
      {"a wider canvas", other([](FitKey& k) { k.canvas.x += 1.0f; })},
      {"a taller canvas", other([](FitKey& k) { k.canvas.y -= 1.0f; })},
      {"a legend", other([](FitKey& k) { k.legend = 40.0f; })},
      {"Large text", other([](FitKey& k) { k.zoom = ui::Zoom{ui::zoom_levels[1]}; })},
      {"another display", other([](FitKey& k) { k.pixels_per_point = 2.0f; })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    v->plan_fit.made = std::make_shared<FitAhead>(make_fit_ahead(v->editor->plan, text, c.key));
    frame();
    EXPECT_FALSE(v->camera.fitted) << "not taken";
    EXPECT_FALSE(v->canvas_caches.base) << "not taken";
    EXPECT_FALSE(v->plan_fit.made) << "dropped";
    EXPECT_EQ(v->plan_fit.asked, now) << "the one needed is still asked";
  }
  // Made for the plan as it is, it is taken.
  v->plan_fit.made = std::make_shared<FitAhead>(make_fit_ahead(v->editor->plan, text, now));
  frame();
  EXPECT_TRUE(v->camera.fitted);

  // An edit made while its fit is on its way asks for the plan as it is.
  v->plan_fit.making = std::make_unique<FitMaking>(WorkRuns::Held);
  v->camera.fitted = false;
  frame();
  const FitKey before = *v->plan_fit.asked;
  ASSERT_FALSE(v->editor->move_groups({0}, 16 * 12, 0));
  frame();
  ASSERT_TRUE(v->plan_fit.asked);
  EXPECT_EQ(v->plan_fit.asked->revision, v->editor->plan_revision);
  EXPECT_NE(before.revision, v->editor->plan_revision);
}

// On a thread of its own, as the program runs it: frames go on without the plan until the fit
// is made, the window is woken for it, and it is the one the frame would have made; and so on a
// resize of the Seams and Cuts views, through their opening's thread.
TEST_F(FitsAhead, AFitMadeOnItsOwnThreadComesToTheWindow) {
  opened(test_samples::sample_job("2026-06-22_whole-house").value());
  if (HasFatalFailure()) return;
  hold_runs();
  refuse = true;  // laid out at once
  v->plan_fit.making = std::make_unique<FitMaking>(WorkRuns::Threaded);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  frame();
  while (!v->camera.fitted && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    frame();
  }
  ASSERT_TRUE(v->camera.fitted);
  EXPECT_GE(*w.wakes, 1);
  EXPECT_TRUE(v->canvas_caches.base);
  same(shown(), made_in_frame());

  const struct {
    const char* name;
    shared::Tab tab;
    ui::Vec display;  // resized to
  } cases[] = {
      {"the Seams view", shared::Tab::Seams, {1000, 700}},
      {"the Cuts view", shared::Tab::Cuts, {1150, 760}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    v->show_tab(c.tab);
    frame();
    opening(c.tab).making = std::make_unique<OpeningMaking>(WorkRuns::Threaded);
    frame();
    const Camera first = v->camera;
    ASSERT_TRUE(first.fitted);
    const int wakes = *w.wakes;
    display_width = c.display.x;
    display_height = c.display.y;
    frame();
    while (v->camera == first && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      frame();
    }
    ASSERT_NE(v->camera, first) << "the new fit came";
    EXPECT_GT(*w.wakes, wakes);
    same(shown(), made_in_frame());
  }
}

// A worker that answers nothing (its work failed) leaves the fit to the frame, as before: as the
// job opens in the plan view, and on a resize in the Seams and Cuts views.
TEST_F(FitsAhead, AWorkerThatGaveUpLeavesTheFitToTheFrame) {
  for (const ViewCase& c : three_views) {
    SCOPED_TRACE(c.name);
    opened(test_samples::sample_job("2026-06-22_whole-house").value());
    if (HasFatalFailure()) return;
    frame();
    if (c.tab == shared::Tab::Plan) {
      ASSERT_TRUE(making().held());
      making().forget();
      frame();
      EXPECT_TRUE(v->camera.fitted);
      same(shown(), made_in_frame());
      continue;
    }
    display_width = 1200;
    display_height = 800;
    hold_runs();
    refuse = true;  // laid out at once
    made();
    frame();
    v->show_tab(c.tab);
    frame();
    hold_fits(c.tab);
    frame();
    const Camera first = v->camera;
    ASSERT_TRUE(first.fitted);
    display_width = 1000;
    display_height = 700;
    frame();
    ASSERT_TRUE(fit_held(c.tab));
    opening(c.tab).making->forget();
    frame();
    EXPECT_NE(v->camera.scale, first.scale) << "fitted in the frame";
    EXPECT_FALSE(fit_asked(c.tab));
    same(shown(), made_in_frame());
  }
}

}  // namespace
}  // namespace grimsell
