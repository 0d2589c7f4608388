// The plan view's fit made on a worker: while it is on its way the canvas shows no plan at
// first and keeps its view on a resize; the frame it comes to takes it, camera and drawing,
// exactly as the canvas would have made them itself, and one made for another plan, canvas or
// text size is left. The Seams and Cuts views' fit on a resize comes the same way, through the
// worker that makes their opening.
#include "grimsell/canvas/fit_ahead.hpp"

#include "app/shop.hpp"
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
#include <vector>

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
  // The camera after a wheel notch in at the middle of the plan's pane, as the user zooms.
  Camera wheeled_in() {
    const ui::Rect pane = *v->pane_rect;
    scroll({pane.min.x + pane.size.x / 2, pane.min.y + pane.size.y / 2}, 0, 1);
    return v->camera;
  }
  // The job open in the view, laid out and fitted at Normal text in a 1200 x 800 window, the
  // view's fit worker held from then on (a switch fits in its frame).
  void fitted_in(shared::Tab tab) {
    w.scale = ui::Zoom{};
    installed = ui::install(look, w.scale);
    display_width = 1200;
    display_height = 800;
    opened(test_samples::sample_job("2026-06-22_whole-house").value());
    if (HasFatalFailure()) return;
    hold_runs();
    refuse = true;  // laid out at once
    frame();
    made();
    frame();
    v->show_tab(tab);
    frame();
    ASSERT_TRUE(v->layout_current());
    hold_fits(tab);
    frame();
    ASSERT_TRUE(v->camera.fitted);
    ASSERT_FALSE(v->refit_waits);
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
    fitted_in(c.tab);
    if (HasFatalFailure()) return;
    const Camera first = v->camera;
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
    const Camera zoomed = wheeled_in();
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

// What lets the Seams or Cuts view's fitted camera go without a switch: a text size chosen from
// the View menu (the fonts baked again for the next frame, as the shell does), or the legend's
// room changing.
enum class Refit { TextSize, Legend, FitPlan };
struct RefitCase {
  const char* name;
  shared::Tab tab;
  Refit refit;
};
constexpr RefitCase refits[] = {
    {"the Seams view, Large text", shared::Tab::Seams, Refit::TextSize},
    {"the Cuts view, Large text", shared::Tab::Cuts, Refit::TextSize},
    {"the Seams view, the legend's room", shared::Tab::Seams, Refit::Legend},
    {"the Cuts view, the legend's room", shared::Tab::Cuts, Refit::Legend},
    {"the Seams view, Fit plan", shared::Tab::Seams, Refit::FitPlan},
    {"the Cuts view, Fit plan", shared::Tab::Cuts, Refit::FitPlan},
};

struct Refits : FitsAhead {
  // The camera as `first` showed it, let go for its refit.
  bool kept(const Camera& first) const {
    Camera c = v->camera;
    c.fitted = first.fitted;
    return c == first;
  }
  void refit(Refit how) {
    if (how == Refit::TextSize) {
      v->set_text_size(app::shop::TextSize::Large);
      v->message.reset();  // its words on the status bar ask frames of their own
      w.scale = ui::Zoom{ui::zoom_levels[1]};
      installed = ui::install(look, w.scale);
    } else if (how == Refit::Legend) {
      // As if the legend had needed more room last frame: this one gives it back.
      v->legend_reserve += 12.0f;
    } else {
      v->act(w, shared::Act::FitPlan);
    }
  }
};

// The refit comes from the view's worker as a resize's does: the old view kept while it is made,
// its drawing and labels as they were drawn (at the old text size), no frames asked meanwhile,
// the window woken once when it is made, and then the camera and the drawing the frame would
// have made itself. The plan view's fit after a text size change came from its worker already;
// its waiting frames keep the old drawing too.
TEST_F(Refits, ATextSizeOrLegendRefitKeepsTheViewUntilTheWorkersFitComes) {
  std::vector<RefitCase> cases(std::begin(refits), std::end(refits));
  cases.push_back({"the plan view, Large text", shared::Tab::Plan, Refit::TextSize});
  for (const RefitCase& c : cases) {
    SCOPED_TRACE(c.name);
    fitted_in(c.tab);
    if (HasFatalFailure()) return;
    const Camera first = v->camera;
    ASSERT_TRUE(v->canvas_caches.base);
    const void* was_drawn = v->canvas_caches.base->value.items.data();
    const std::shared_ptr<const report::seams::PieceMarks> pieces = shown().pieces;
    refit(c.refit);
    frame();
    EXPECT_TRUE(kept(first)) << "the old view while the new fit is made";
    EXPECT_TRUE(fit_held(c.tab)) << "the fit asked of the worker";
    EXPECT_TRUE(v->refit_waits);
    const std::size_t repaints = w.repaints.size();
    frame();
    frame();
    EXPECT_TRUE(kept(first));
    ASSERT_TRUE(v->canvas_caches.base);
    EXPECT_EQ(v->canvas_caches.base->value.items.data(), was_drawn) << "the old drawing kept";
    EXPECT_EQ(shown().pieces, pieces) << "and its labels";
    EXPECT_EQ(w.repaints.size(), repaints) << "no frames asked while the fit is being made";
    const void* drawn = made_for(c.tab);
    frame();
    EXPECT_TRUE(v->camera.fitted) << "the new fit taken";
    if (c.refit == Refit::TextSize) {
      EXPECT_NE(v->camera, first);
    }
    EXPECT_FALSE(v->refit_waits);
    EXPECT_FALSE(fit_asked(c.tab));
    EXPECT_FALSE(fit_held(c.tab)) << "asked once";
    ASSERT_TRUE(v->canvas_caches.base);
    EXPECT_EQ(v->canvas_caches.base->value.items.data(), drawn) << "the worker's drawing shown";
    same(shown(), made_in_frame());
  }
}

// Panned or zoomed while its refit is made, the view stays as the user left it: the fit that
// comes is left, and no other is asked. In the plan view too, whose fit comes from its own worker.
TEST_F(Refits, AViewMovedWhileItsRefitIsMadeStays) {
  std::vector<RefitCase> cases(std::begin(refits), std::end(refits));
  cases.push_back({"the plan view, Large text", shared::Tab::Plan, Refit::TextSize});
  cases.push_back({"the plan view, the legend's room", shared::Tab::Plan, Refit::Legend});
  cases.push_back({"the plan view, Fit plan", shared::Tab::Plan, Refit::FitPlan});
  for (const RefitCase& c : cases) {
    SCOPED_TRACE(c.name);
    fitted_in(c.tab);
    if (HasFatalFailure()) return;
    refit(c.refit);
    frame();
    ASSERT_TRUE(fit_held(c.tab));
    const Camera zoomed = wheeled_in();
    ASSERT_TRUE(zoomed.moved);
    made_for(c.tab);
    frame();
    EXPECT_TRUE(v->camera.fitted);
    EXPECT_EQ(v->camera.scale, zoomed.scale) << "the fit that came is left";
    EXPECT_EQ(v->camera.offset, zoomed.offset);
    EXPECT_FALSE(v->refit_waits);
    EXPECT_FALSE(fit_held(c.tab)) << "nothing more asked";
    EXPECT_FALSE(fit_asked(c.tab));
  }
}

// Fit plan in a carpet view the user zoomed: the zoomed view stays while the fit is made on the
// view's worker, and then the frame shows what it would have fitted itself.
TEST_F(Refits, FitPlanAfterAZoomKeepsTheZoomedViewUntilTheWorkersFitComes) {
  for (const shared::Tab tab : {shared::Tab::Seams, shared::Tab::Cuts}) {
    SCOPED_TRACE(tab == shared::Tab::Seams ? "Seams" : "Cuts");
    fitted_in(tab);
    if (HasFatalFailure()) return;
    const Camera fitted = v->camera;
    const ui::Rect pane = *v->pane_rect;
    scroll({pane.min.x + pane.size.x / 3, pane.min.y + pane.size.y / 3}, 0, 2);
    frame();
    const Camera zoomed = v->camera;
    ASSERT_TRUE(zoomed.moved);
    ASSERT_NE(zoomed.scale, fitted.scale);
    refit(Refit::FitPlan);
    frame();
    EXPECT_TRUE(fit_held(tab)) << "the fit asked of the worker";
    EXPECT_EQ(v->camera.scale, zoomed.scale) << "the zoomed view while the fit is made";
    EXPECT_EQ(v->camera.offset, zoomed.offset);
    made_for(tab);
    frame();
    EXPECT_TRUE(v->camera.fitted);
    EXPECT_FALSE(v->camera.moved);
    EXPECT_FALSE(v->refit_waits);
    EXPECT_EQ(v->camera.scale, fitted.scale) << "fitted as before the zoom";
    EXPECT_EQ(v->camera.offset, fitted.offset);
    same(shown(), made_in_frame());
  }
}

// A text size chosen by its keys is chosen inside a frame whose fonts are still the old size's:
// that frame asks no fit, which would be made at the old size for nothing and hold up the one
// needed, and the next frame, at the new size, asks the one fit needed.
TEST_F(Refits, ATextSizeKeyedInAFrameAsksOneFitAtTheNewSize) {
  for (const shared::Tab tab : {shared::Tab::Plan, shared::Tab::Seams, shared::Tab::Cuts}) {
    SCOPED_TRACE(tab == shared::Tab::Plan ? "plan" : tab == shared::Tab::Seams ? "Seams" : "Cuts");
    fitted_in(tab);
    if (HasFatalFailure()) return;
    const Camera first = v->camera;
    v->set_text_size(app::shop::TextSize::Large);
    v->message.reset();
    frame();  // still at Normal: the shell bakes the fonts between frames
    EXPECT_TRUE(kept(first)) << "the old view";
    EXPECT_FALSE(fit_asked(tab)) << "no fit at the old size";
    EXPECT_FALSE(fit_held(tab));
    w.scale = ui::Zoom{ui::zoom_levels[1]};
    installed = ui::install(look, w.scale);
    frame();
    EXPECT_TRUE(kept(first)) << "the old view while the fit is made";
    ASSERT_TRUE(fit_asked(tab));
    EXPECT_EQ(tab == shared::Tab::Plan ? v->plan_fit.asked->zoom : opening(tab).asked->zoom,
              w.scale);
    made_for(tab);
    frame();
    EXPECT_TRUE(v->camera.fitted);
    EXPECT_FALSE(fit_held(tab)) << "asked once";
    same(shown(), made_in_frame());
  }
}

// Made for the old text size, for the other carpet view's canvas or by the plan view's own
// worker, a fit isn't taken: the one needed is still on its way.
TEST_F(Refits, AFitMadeForTheOldTextSizeOrAnotherViewIsLeft) {
  for (const shared::Tab tab : {shared::Tab::Seams, shared::Tab::Cuts}) {
    fitted_in(tab);
    if (HasFatalFailure()) return;
    const Camera first = v->camera;
    const ui::Zoom normal = w.scale;
    refit(Refit::TextSize);
    frame();
    ASSERT_TRUE(opening(tab).asked);
    const OpeningKey now = *opening(tab).asked;
    ASSERT_EQ(now.zoom, w.scale);
    const auto other = [&](auto change) {
      OpeningKey k = now;
      change(k);
      return k;
    };
    const auto text = std::make_shared<const TextCopy>(installed.fonts, look, w.scale);
    const auto old_text = std::make_shared<const TextCopy>(installed.fonts, look, normal);
    // The other view's plan area is taller or shorter by its strip or its table.
    const float other_view = tab == shared::Tab::Cuts ? 90.0f : -90.0f;
    const struct {
      const char* name;
      OpeningKey key;
      std::shared_ptr<const TextCopy> text;
    } cases[] = {
        {"made at Normal text", other([&](OpeningKey& k) { k.zoom = normal; }), old_text},
        {"made for the other view's canvas",
         other([&](OpeningKey& k) { k.canvas.y += other_view; }), text},
    };
    for (const auto& k : cases) {
      SCOPED_TRACE(k.name);
      opening(tab).made = std::make_shared<SeamsOpening>(
          make_opening(v->editor->plan, v->layout.get(), k.text, k.key));
      frame();
      EXPECT_TRUE(kept(first)) << "not taken";
      EXPECT_FALSE(opening(tab).made) << "dropped";
      EXPECT_EQ(opening(tab).asked, now) << "the one needed is still asked";
      EXPECT_TRUE(fit_held(tab));
    }
    {
      SCOPED_TRACE("the plan view's fit");
      const FitKey key{now.revision, false, now.canvas, now.legend, now.zoom, now.pixels_per_point};
      v->plan_fit.made = std::make_shared<FitAhead>(make_fit_ahead(v->editor->plan, text, key));
      frame();
      EXPECT_TRUE(kept(first)) << "not taken";
    }
    // The one asked for is taken.
    made_for(tab);
    frame();
    EXPECT_NE(v->camera, first);
    same(shown(), made_in_frame());
  }
}

// A switch lets the camera go as a refit does, but its first frame shows the view switched to
// fitted as it fits itself, never the camera of the view switched from, though the worker has
// no fit for it: from the plan view, from the other carpet view, and away from a refit still on
// its way.
TEST_F(Refits, ASwitchShowsTheViewSwitchedToInItsFirstFrame) {
  const struct {
    const char* name;
    shared::Tab from, to;
    bool refit;  // a text size change's refit waiting in the view switched from
  } cases[] = {
      {"the plan view to the Seams view", shared::Tab::Plan, shared::Tab::Seams, false},
      {"the plan view to the Cuts view", shared::Tab::Plan, shared::Tab::Cuts, false},
      {"the Seams view to the Cuts view", shared::Tab::Seams, shared::Tab::Cuts, false},
      {"the Cuts view to the Seams view", shared::Tab::Cuts, shared::Tab::Seams, false},
      {"the Seams view refitting to the Cuts view", shared::Tab::Seams, shared::Tab::Cuts, true},
      {"the Cuts view refitting to the Seams view", shared::Tab::Cuts, shared::Tab::Seams, true},
      {"the Seams view refitting to the plan view and back", shared::Tab::Seams, shared::Tab::Seams,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fitted_in(c.from == shared::Tab::Plan ? shared::Tab::Seams : c.from);
    if (HasFatalFailure()) return;
    if (c.from == shared::Tab::Plan) {
      v->show_tab(shared::Tab::Plan);
      v->plan_fit.making = std::make_unique<FitMaking>(WorkRuns::Inline);
      frame();
      ASSERT_TRUE(v->camera.fitted);
    }
    if (c.refit) {
      refit(Refit::TextSize);
      frame();
      ASSERT_TRUE(fit_held(c.from));
    }
    // Nothing made ahead for the view switched to, and nothing on its way: the switch is at once.
    for (Viewer::OpeningSlot& slot : v->openings) {
      slot.making = std::make_unique<OpeningMaking>(WorkRuns::Held);
      slot.asked.reset();
      slot.made.reset();
    }
    const Camera was = v->camera;
    if (c.from == c.to) v->show_tab(shared::Tab::Plan);
    v->show_tab(c.to);
    ASSERT_EQ(v->current_tab(), c.to);
    frame();
    EXPECT_TRUE(v->camera.fitted) << "fitted in its first frame";
    EXPECT_NE(v->camera, was);
    EXPECT_FALSE(fit_held(c.to));
    same(shown(), made_in_frame());
  }
}

// Where the work runs inline (no thread to be had) the refit is made in its frame, as before.
TEST_F(Refits, InlineTheRefitIsMadeInItsFrame) {
  for (const RefitCase& c : refits) {
    SCOPED_TRACE(c.name);
    fitted_in(c.tab);
    if (HasFatalFailure()) return;
    opening(c.tab).making = std::make_unique<OpeningMaking>(WorkRuns::Inline);
    refit(c.refit);
    frame();
    EXPECT_TRUE(v->camera.fitted) << "fitted in its frame";
    EXPECT_FALSE(fit_asked(c.tab));
    EXPECT_FALSE(opening(c.tab).made);
    EXPECT_FALSE(opening(c.tab).making->take()) << "nothing made beside the frame's own fit";
    Shown fitted = shown();
    fitted.marks.reset();  // the plan view's running numbers, kept from before
    frame();
    EXPECT_FALSE(v->refit_waits);
    same(fitted, made_in_frame());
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
