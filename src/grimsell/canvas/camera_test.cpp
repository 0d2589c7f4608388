// The canvas's camera (mapping, zoom fraction, reach, pan and zoom, keeping near the plan) and
// the triangles every filled shape goes through.
#include "grimsell/canvas/camera.hpp"
#include "grimsell/canvas/fit.hpp"
#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/canvas/triangulate.hpp"

#include "app/grid.hpp"
#include "job/job.hpp"
#include "plan/build.hpp"
#include "plan/draw/draw_walls.hpp"
#include "plan/marks/place_marks.hpp"
#include "plan/plan.hpp"
#include "solve/solve.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell {
namespace {

constexpr std::int64_t i64_max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t i64_min = std::numeric_limits<std::int64_t>::min();
const float nan = std::numeric_limits<float>::quiet_NaN();

Camera at(float scale, ui::Vec offset = {}) {
  Camera c;
  c.scale = scale;
  c.offset = offset;
  return c;
}

TEST(PlanFromScreen, RoundsHalvesAwayFromZeroAndSaturates) {
  struct Case {
    float scale;
    ui::Vec corner, offset, screen;
    plan::View want;
  } cases[] = {
      {1.0f, {}, {}, {10.5f, -10.5f}, {11, -11}},  // halves away from zero
      {1.0f, {}, {}, {10.49f, -10.49f}, {10, -10}},
      {0.5f, {4, 0}, {4, 6}, {14.25f, 6.25f}, {13, 1}},    // (14.25 - 4 - 4) / 0.5 = 12.5
      {2.0f, {}, {}, {8388609.0f, 0}, {4194305, 0}},       // 4194304.5, away from zero
      {1.0f, {}, {}, {8388609.0f, 0}, {8388609, 0}},       // an odd whole number stays itself
      {0.0f, {}, {}, {1.0f, -1.0f}, {8388608, -8388608}},  // scale 0 divides by 2^-23
      {1.0f / 65536.0f, {}, {}, {1e30f, -1e30f}, {i64_max, i64_min}},
      {1.0f, {}, {}, {nan, 3.0f}, {0, 3}},
      {nan, {}, {}, {3.0f, 3.0f}, {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plan_from_screen(at(c.scale, c.offset), c.corner, c.screen), c.want)
        << c.screen.x << "," << c.screen.y << " at " << c.scale;
  }
}

TEST(ZoomFraction, IsTheFitElseTheScaleIn65536ths) {
  Camera fitted = at(0.25f);
  fitted.fit = Fraction{3, 17};
  EXPECT_EQ(zoom_fraction(fitted), (Fraction{3, 17}));
  EXPECT_EQ(zoom_fraction(at(0.25f)), (Fraction{16384, 65536}));
  EXPECT_EQ(zoom_fraction(at(2.0f / 65536.0f)), (Fraction{2, 65536}));
  EXPECT_EQ(zoom_fraction(at(1.0f / 65536.0f)), (Fraction{1, 65536}));
  EXPECT_EQ(zoom_fraction(at(0.0f)), (Fraction{1, 65536}));
  EXPECT_EQ(zoom_fraction(at(nan)), (Fraction{1, 65536}));
}

TEST(Reach, GrowsWithTheTextSize) {
  // The pointer's reach is in points: at twice the text size the screen's 0.5 pixels a sixteenth
  // are 0.25 points, so a corner reaches 36 sixteenths, not 18.
  EXPECT_EQ(reach_of(in_points(at(0.5f), ui::Zoom{2.0f}), false), (Reach{48, 36, 32, 96}));
  EXPECT_EQ(reach_of(in_points(at(0.5f), ui::Zoom{1.0f}), false), reach_of(at(0.5f), false));
  // A fit's exact fraction is divided exactly by a text size's zoom, and back.
  Camera fitted = at(0.25f);
  fitted.fit = Fraction{3, 17};
  const Camera points = in_points(fitted, ui::Zoom{1.15f});
  EXPECT_EQ(points.fit, (Fraction{60, 391}));
  EXPECT_FLOAT_EQ(points.scale, 0.25f / 1.15f);
  EXPECT_EQ(fraction_in_pixels(*points.fit, ui::Zoom{1.15f}), (Fraction{1380, 7820}));
}

TEST(Reach, FollowsTheScaleAndAltFreesTheSnap) {
  // 0.5 points a sixteenth: 9 points are 18, 8 are 16, 12 are 24 but the wall search keeps 96;
  // the snap reach is 8 points (16) held up to 48.
  EXPECT_EQ(reach_of(at(0.5f), false), (Reach{48, 18, 16, 96}));
  EXPECT_EQ(reach_of(at(0.5f), true), (Reach{0, 18, 16, 96}));
  // 0.08: 112.5 rounds away to 113, 100, 150.
  EXPECT_EQ(reach_of(at(0.08f), false).corner, 113);
  EXPECT_EQ(reach_of(at(0.08f), false).wall, 150);
  // Zoomed far in, a radius stays at least one sixteenth.
  EXPECT_EQ(reach_of(at(64.0f), false), (Reach{48, 1, 1, 96}));
}

Steering wheel_at(ui::Vec pointer, float scroll_y, float zoom = 1.0f) {
  Steering s;
  s.hovered = true;
  s.pointer = pointer;
  s.canvas_min = {100, 50};
  s.wheeled = scroll_y != 0.0f;
  s.scroll_y = scroll_y;
  s.zoom = zoom;
  return s;
}

// The plan point (unrounded) under a screen point.
ui::Vec under(const Camera& c, ui::Vec canvas_min, ui::Vec screen) {
  return {(screen.x - canvas_min.x - c.offset.x) / c.scale,
          (screen.y - canvas_min.y - c.offset.y) / c.scale};
}

TEST(Steer, WheelZoomKeepsThePlanPointUnderThePointer) {
  Camera c = at(0.1f, {30, 40});
  c.fit = Fraction{1, 10};
  c.fitted = true;
  c.fitted_rect = ui::Rect{{100, 50}, {800, 600}};
  const ui::Vec pointer{400, 300};
  const ui::Vec before = under(c, {100, 50}, pointer);
  steer(c, wheel_at(pointer, 200.0f * std::log(2.0f)));
  EXPECT_NEAR(c.scale, 0.2f, 1e-6f);
  const ui::Vec after = under(c, {100, 50}, pointer);
  EXPECT_NEAR(after.x, before.x, 1e-3f);
  EXPECT_NEAR(after.y, before.y, 1e-3f);
  EXPECT_FALSE(c.fit);
  EXPECT_FALSE(c.fitted_rect);
  EXPECT_TRUE(c.moved);
  EXPECT_TRUE(c.fitted);
}

TEST(Steer, AWheelStepAndAZoomFactorMultiply) {
  Camera c = at(1.0f);
  steer(c, wheel_at({100, 50}, 200.0f * std::log(2.0f), 1.5f));
  EXPECT_NEAR(c.scale, 3.0f, 1e-5f);
  EXPECT_EQ(c.offset, (ui::Vec{0, 0}));  // the pointer sat on the plan origin
}

TEST(Steer, ZoomStopsAtItsBoundsButAScaleBeyondStaysUntilZoomed) {
  Camera c = at(32.0f);
  steer(c, wheel_at({500, 500}, 1000.0f));
  EXPECT_EQ(c.scale, 64.0f);
  c = at(1.0f / 1024.0f);
  steer(c, wheel_at({500, 500}, -1000.0f));
  EXPECT_EQ(c.scale, 1.0f / 2048.0f);
  // A fit past the bound isn't snapped back by a frame with no zoom, nor by zooming further out.
  c = at(100.0f);
  c.fit = Fraction{100, 1};
  steer(c, wheel_at({500, 500}, 0.0f));
  steer(c, wheel_at({500, 500}, 10.0f));
  EXPECT_EQ(c.scale, 100.0f);
  EXPECT_EQ(c.fit, (Fraction{100, 1}));
  steer(c, wheel_at({500, 500}, -10.0f));
  EXPECT_LT(c.scale, 100.0f);
}

// The bounds are the plan's points per sixteenth: at a larger text size a point takes more
// pixels, so the bounds in pixels grow with it.
TEST(Steer, TheZoomsBoundsGrowWithTheTextSize) {
  for (const float text : {1.0f, 1.15f, 1.3f}) {
    Camera c = at(32.0f * text);
    Steering in = wheel_at({500, 500}, 1000.0f);
    in.text_zoom = text;
    steer(c, in);
    EXPECT_FLOAT_EQ(c.scale, 64.0f * text) << text;
    c = at(text / 1024.0f);
    in = wheel_at({500, 500}, -1000.0f);
    in.text_zoom = text;
    steer(c, in);
    EXPECT_FLOAT_EQ(c.scale, text / 2048.0f) << text;
  }
}

TEST(Steer, NaNNeitherZoomsNorSpoilsTheView) {
  Camera c = at(1.0f, {5, 5});
  steer(c, wheel_at({500, 500}, nan));
  EXPECT_EQ(c, at(1.0f, {5, 5}));
  steer(c, wheel_at({500, 500}, 10.0f, nan));
  EXPECT_EQ(c, at(1.0f, {5, 5}));
}

TEST(Steer, PanDragAndTrackpadScrollMoveAndTheWheelPansAfterATrackpad) {
  Camera c = at(1.0f);
  c.fitted_rect = ui::Rect{{0, 0}, {10, 10}};
  Steering drag;
  drag.pan = ui::Vec{3, -4};  // not hovered: a held pan still moves
  steer(c, drag);
  EXPECT_EQ(c.offset, (ui::Vec{3, -4}));
  EXPECT_FALSE(c.fitted_rect);
  EXPECT_TRUE(c.moved);

  Steering pad = wheel_at({500, 500}, 6.0f);
  pad.wheeled = false;
  pad.pan_scrolled = true;
  pad.pan_scroll = {0, 6};
  steer(c, pad);
  EXPECT_EQ(c.offset, (ui::Vec{3, 2}));
  EXPECT_EQ(c.scale, 1.0f);  // a trackpad's scroll pans, never zooms
  EXPECT_TRUE(c.trackpad);
  // A wheel frame with no trackpad scroll turns the wheel back to zooming.
  steer(c, wheel_at({500, 500}, 6.0f));
  EXPECT_FALSE(c.trackpad);
  EXPECT_GT(c.scale, 1.0f);
}

TEST(SteeringOf, TrackpadsPanWheelsZoomAndCtrlZoomsEither) {
  const ui::Scroll wheel = ui::scroll_of(0, 1, {});
  const ui::Scroll pad = ui::scroll_of(0.5, -2.5, {});
  const ui::Scroll ctrl_wheel = ui::scroll_of(0, 1, ui::ctrl);
  const ui::Scroll ctrl_pad = ui::scroll_of(0, 10.5, ui::ctrl);

  const ui::Scroll wheels[] = {wheel, wheel};
  Steering s = steering_of(wheels, true, ui::Vec{5, 5}, {}, std::nullopt);
  EXPECT_EQ(s.scroll_y, 2 * ui::points_per_line);
  EXPECT_TRUE(s.wheeled);
  EXPECT_FALSE(s.pan_scrolled);
  EXPECT_EQ(s.zoom, 1.0f);

  const ui::Scroll pads[] = {pad, pad};
  s = steering_of(pads, true, ui::Vec{5, 5}, {}, std::nullopt);
  EXPECT_EQ(s.pan_scroll, (ui::Vec{1, -5}));
  EXPECT_TRUE(s.pan_scrolled);
  EXPECT_FALSE(s.wheeled);

  const ui::Scroll ctrls[] = {ctrl_wheel, ctrl_pad};
  s = steering_of(ctrls, true, ui::Vec{5, 5}, {}, std::nullopt);
  EXPECT_EQ(s.scroll_y, 0.0f);
  EXPECT_EQ(s.pan_scroll, (ui::Vec{0, 0}));
  EXPECT_FLOAT_EQ(s.zoom, std::exp(ui::points_per_line / 200.0f) * std::exp(10.5f / 200.0f));

  // Two wheel steps zoom the plan by exp(0.5) about the pointer, as Ctrl with them does.
  Camera plain = at(1.0f), held = at(1.0f);
  steer(plain, steering_of(wheels, true, ui::Vec{300, 200}, {}, std::nullopt));
  const ui::Scroll held_wheels[] = {ctrl_wheel, ctrl_wheel};
  steer(held, steering_of(held_wheels, true, ui::Vec{300, 200}, {}, std::nullopt));
  EXPECT_FLOAT_EQ(plain.scale, std::exp(0.5f));
  EXPECT_FLOAT_EQ(held.scale, plain.scale);
}

TEST(KeepNear, StopsAPanFortyThousandFeetPastThePlan) {
  const app::grid::Box extent{-1000, -3072, 4608, 0};
  const float r = 4608.0f + 7680000.0f;
  Camera c = at(0.5f, {-1e9f, 1e9f});
  keep_near(c, {800, 600}, extent);
  EXPECT_EQ(under(c, {}, {400, 300}).x, r);
  EXPECT_EQ(under(c, {}, {400, 300}).y, -r);
  // Near the plan the view stays as it is, and a scale of 0 or NaN is left alone.
  Camera near = at(0.5f, {10, 20});
  keep_near(near, {800, 600}, extent);
  EXPECT_EQ(near.offset, (ui::Vec{10, 20}));
  Camera flat = at(0.0f, {-1e9f, 0});
  keep_near(flat, {800, 600}, extent);
  EXPECT_EQ(flat.offset, (ui::Vec{-1e9f, 0}));
  // A NaN offset puts the plan origin at the centre.
  Camera lost = at(0.5f, {nan, 0});
  keep_near(lost, {800, 600}, extent);
  EXPECT_EQ(lost.offset, (ui::Vec{400, 0}));
}

// ---- Fitting the plan ----

// Texts a tenth of an inch a letter and a sixth high, whatever their look.
plan::draw::TextSize fake_size(std::string_view text, const plan::draw::TextLook&) {
  return {static_cast<std::int64_t>(text.size()) * 8, 12};
}

// One of the program's sample jobs, as the job window's plan shows it.
plan::Plan sample_plan(std::string_view stem) {
  const std::optional<job::Job> job = test_samples::sample_job(stem);
  if (!job) return {};
  const job::settings::Values values = job->values({});
  auto solved = solve::solve_with(*job, values);
  EXPECT_TRUE(solved.has_value()) << stem;
  if (!solved) return {};
  return plan::plan_values(*job, *solved, std::nullopt, values);
}

// The box's corners show on the canvas, above the `legend` points kept at its foot.
void expect_corners_shown(const Camera& c, const ui::Rect& canvas, const app::grid::Box& b,
                          float legend) {
  for (const plan::View corner :
       {plan::View{b.least_x, b.least_y}, plan::View{b.greatest_x, b.greatest_y}}) {
    const ui::Vec at = screen_from_plan(c, canvas.min, corner);
    EXPECT_GE(at.x, canvas.min.x);
    EXPECT_LE(at.x, canvas.min.x + canvas.size.x);
    EXPECT_GE(at.y, canvas.min.y);
    EXPECT_LE(at.y, canvas.min.y + canvas.size.y - legend);
  }
}

TEST(FitPlan, AnEmptyPlanFitsTheDefaultSheet) {
  auto measure = fake_size;
  // 24 by 16 feet and a foot around: 4992 by 3456 sixteenths. In 800 by 600 points the width
  // limits; the second, tighter fit (776 points) is smaller, and a third at it gives the same.
  const PlanFit fit = fit_plan(plan::Plan{}, measure, 800, 600, {}, false);
  EXPECT_EQ(fit.fraction, (Fraction{776, 4992}));
  EXPECT_EQ(fit.box, (std::pair<plan::View, plan::View>{{-192, -3264}, {4800, 192}}));

  Camera c;
  fit_to_plan(c, plan::Plan{}, measure, false, {{10, 20}, {842, 680}}, 20);
  EXPECT_EQ(c.fit, (Fraction{776, 4992}));
  EXPECT_EQ(c.scale, 776.0f / 4992.0f);
  EXPECT_TRUE(c.fitted);
  EXPECT_FALSE(c.moved);
  EXPECT_EQ(c.fitted_rect, (ui::Rect{{10, 20}, {842, 680}}));
  // The sheet's middle (2304, -1536) at the canvas's middle, 10 points up for the legend.
  EXPECT_EQ(c.offset.x, 421.0f - c.scale * 2304.0f);
  EXPECT_EQ(c.offset.y, 340.0f - c.scale * -1536.0f - 10.0f);
}

// A crowded number stands at the placer's fallback spot and isn't drawn: the fit makes room only
// for the numbers and "0"s the canvas draws.
TEST(FitPlan, MakesRoomOnlyForTheNumbersItDraws) {
  const auto zero = [](plan::View centre, std::pair<std::int64_t, std::int64_t> half,
                       bool crowded) {
    plan::marks::ZeroSpot z;
    plan::draw::Label label;
    label.text = "0";
    label.centre = centre;
    label.half = half;
    z.label = plan::draw::Item::Text{label};
    z.crowded = crowded;
    return z;
  };
  plan::marks::Marks marks;
  marks.marks.push_back({.mark = {0, 0}, .centre = {100, 100}, .half = {10, 5}});
  marks.marks.push_back(
      {.mark = {0, 1}, .centre = {5000, -5000}, .half = {10, 5}, .crowded = true});
  marks.zeros.push_back(zero({0, 200}, {4, 6}, false));
  marks.zeros.push_back(zero({-9000, 9000}, {4, 6}, true));
  EXPECT_EQ(drawn_marks_box(marks), (std::pair<plan::View, plan::View>{{-4, 95}, {110, 206}}));

  marks.marks.erase(marks.marks.begin());
  marks.zeros.erase(marks.zeros.begin());
  EXPECT_EQ(drawn_marks_box(marks), std::nullopt) << "only crowded ones: nothing drawn";
  EXPECT_EQ(drawn_marks_box({}), std::nullopt);
}

TEST(FitPlan, AFitStandsAtFifteenSixteenthsOfTheLast) {
  EXPECT_TRUE(fit_stands({15, 16}, {1, 1}));
  EXPECT_FALSE(fit_stands({14, 16}, {1, 1}));
  EXPECT_FALSE(fit_stands({149999, 160000}, {1, 1}));
  EXPECT_TRUE(fit_stands({2, 1}, {1, 1}));
  // Products near 2^126, which times 16 would pass 128 bits.
  constexpr std::int64_t big = i64_max;
  EXPECT_TRUE(fit_stands({big, big}, {big, big}));
  constexpr std::int64_t part = big / 16;
  EXPECT_TRUE(fit_stands({part * 15, part * 16}, {big, big}));
  EXPECT_FALSE(fit_stands({part * 15 - 1, part * 16}, {big, big}));
  EXPECT_FALSE(fit_stands({1, big}, {big, 1}));
}

// In a small pane the labels and symbols, which keep their size on screen, would shrink the rooms
// fit after fit; they take a quarter of the rooms' own fit at most, and the rooms stay in view.
TEST(FitPlan, InASmallPaneTheLabelsTakeAQuarterOfTheRoomsFitAtMost) {
  auto measure = fake_size;
  const plan::Plan plan = sample_plan("2026-11-09_two-floors");
  ASSERT_FALSE(plan.groups.empty());
  const ui::Rect canvas{{0, 0}, {490, 378}};
  const float legend = 82;
  Camera c;
  fit_to_plan(c, plan, measure, false, canvas, legend);
  const app::grid::Box e = app::grid::extent(plan.groups);
  const plan::Scale own =
      plan::Scale::fit({e.least_x - 192, e.least_y - 192}, {e.greatest_x + 192, e.greatest_y + 192},
                       490 - 42 + 180, 378 - 60 - 82 + 100);
  const float own_scale = static_cast<float>(own.pixels) / static_cast<float>(own.units);
  EXPECT_GE(c.scale, 0.75f * own_scale * 0.999f);
  EXPECT_LT(c.scale, own_scale) << "the labels still take their room up to the quarter";
  expect_corners_shown(c, canvas, e, legend);
}

TEST(FitPlan, ASampleFitsWithItsSymbolsAndRefitsOnlyWhileNotMoved) {
  auto measure = fake_size;
  const plan::Plan plan = sample_plan("2026-10-02_main-floor");
  ASSERT_FALSE(plan.groups.empty());
  const ui::Rect canvas{{0, 0}, {1000, 700}};
  Camera c;
  ASSERT_TRUE(needs_fit(c, canvas));
  fit_to_plan(c, plan, measure, false, canvas, 0);
  ASSERT_TRUE(c.fit);
  // Every room's corners show inside the canvas.
  for (const plan::Group& g : plan.groups)
    expect_corners_shown(c, canvas, app::grid::extent(std::span(&g, 1)), 0);
  // The first fit alone is no tighter than the one with the symbols.
  const PlanFit alone = fit_plan(plan, measure, 958, 640, {}, false);
  // Fits that keep the walls they drew for the next fit fit the same.
  plan::draw::WallsDrawn walls;
  for (const auto& [w, h] : {std::pair{958, 640}, std::pair{958, 640}, std::pair{900, 600}})
    EXPECT_EQ(fit_plan(plan, measure, w, h, {}, false, &walls),
              fit_plan(plan, measure, w, h, {}, false))
        << w << " x " << h;
  EXPECT_GE(static_cast<double>(alone.fraction.first) / alone.fraction.second,
            static_cast<double>(c.fit->first) / c.fit->second);

  EXPECT_FALSE(needs_fit(c, canvas));
  EXPECT_TRUE(needs_fit(c, {{0, 0}, {900, 700}}));  // resized: fit again
  steer(c, wheel_at({500, 300}, 10.0f));
  EXPECT_FALSE(needs_fit(c, {{0, 0}, {900, 700}}));  // zoomed by hand: the view stays
  c.fitted = false;
  EXPECT_TRUE(needs_fit(c, canvas));  // asked for
}

// ---- Triangles ----

double area_of(const std::vector<ui::Vec>& p) {
  double s = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const ui::Vec a = p[i], b = p[(i + 1) % p.size()];
    s += double(a.x) * b.y - double(a.y) * b.x;
  }
  return std::fabs(s) / 2;
}

double filled(const std::vector<ui::Vec>& p, const std::vector<Triangle>& ts) {
  double s = 0;
  for (const Triangle& t : ts) s += area_of({p[t[0]], p[t[1]], p[t[2]]});
  return s;
}

TEST(Triangulate, FillsSimplePolygonsInEitherWinding) {
  struct Case {
    const char* name;
    std::vector<ui::Vec> points;
    std::size_t triangles;
    double area;
  } cases[] = {
      {"none", {}, 0, 0},
      {"one point", {{1, 1}}, 0, 0},
      {"two points", {{1, 1}, {2, 2}}, 0, 0},
      {"a collinear triangle", {{0, 0}, {1, 1}, {2, 2}}, 1, 0},
      {"a square, y down clockwise", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 2, 100},
      {"a square, the other way", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 2, 100},
      {"a square with a point mid-side", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, 3, 100},
      {"an L", {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, 4, 300},
  };
  for (const Case& c : cases) {
    const std::vector<Triangle> ts = triangulate(c.points);
    EXPECT_EQ(ts.size(), c.triangles) << c.name;
    EXPECT_DOUBLE_EQ(filled(c.points, ts), c.area) << c.name;
    EXPECT_DOUBLE_EQ(filled(c.points, ts), area_of(c.points)) << c.name;
  }
  // The first ear from the first corner, in the points' own order.
  const std::vector<ui::Vec> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_EQ(triangulate(square), (std::vector<Triangle>{{3, 0, 1}, {1, 2, 3}}));
}

TEST(Triangulate, APointOnAnEdgeBlocksAnEarAndOneOnACornerDoesNot) {
  // Corner 3 lies on the closing edge of the ears at 0 and at 1: the first ear is at 2.
  const std::vector<ui::Vec> notch{{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}};
  const std::vector<Triangle> ts = triangulate(notch);
  ASSERT_FALSE(ts.empty());
  EXPECT_EQ(ts.front(), (Triangle{1, 2, 3}));
  EXPECT_DOUBLE_EQ(filled(notch, ts), 75);
  // Corner 3 of a ring that touches itself lies on corner 0 of the ear at 1, which it doesn't
  // block (the ear at 0 is flat).
  const std::vector<ui::Vec> touching{{0, 0}, {10, 0}, {10, 10}, {0, 0}, {-10, 10}, {-10, 0}};
  const std::vector<Triangle> tt = triangulate(touching);
  ASSERT_FALSE(tt.empty());
  EXPECT_EQ(tt.front(), (Triangle{0, 1, 2}));
}

TEST(Triangulate, ABowTieFillsWhatItCanAndStops) {
  const std::vector<ui::Vec> bow{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
  const std::vector<Triangle> ts = triangulate(bow);
  EXPECT_LE(ts.size(), 2u);
  // A long crossing outline ends too, however tangled.
  std::vector<ui::Vec> star;
  for (int i = 0; i < 200; ++i) {
    const double t = i * 2.0 * 3.14159265358979 * 77 / 200;
    star.push_back({float(100 * std::cos(t)), float(100 * std::sin(t))});
  }
  EXPECT_LE(triangulate(star).size(), 198u);
}

}  // namespace
}  // namespace grimsell
