#include "grimsell/canvas/fit.hpp"

#include "app/grid.hpp"
#include "geom/exact.hpp"
#include "plan/draw/draw_openings.hpp"
#include "plan/draw/draw_walls.hpp"
#include "plan/geometry.hpp"
#include "plan/marks/draw_base.hpp"
#include "plan/marks/place_marks.hpp"
#include "plan/plan.hpp"

#include <algorithm>
#include <vector>

namespace grimsell {

namespace {

using geom::exact::sat_add;
using geom::exact::sat_mul;
using geom::exact::sat_sub;
using u128 = unsigned __int128;

struct Bounds {
  plan::View least;
  plan::View greatest;
  void take(plan::View a, plan::View b) {
    least = {std::min({least.x, a.x, b.x}), std::min({least.y, a.y, b.y})};
    greatest = {std::max({greatest.x, a.x, b.x}), std::max({greatest.y, a.y, b.y})};
  }
  void take_box(plan::View centre, std::pair<std::int64_t, std::int64_t> half) {
    take({sat_sub(centre.x, half.first), sat_sub(centre.y, half.second)},
         {sat_add(centre.x, half.first), sat_add(centre.y, half.second)});
  }
};

// The drawing at the fraction, its marks placed when it shows them, and the box over it all and
// the extent.
Bounds drawn_bounds(const plan::Plan& plan, plan::draw::Measure measure, Fraction at,
                    const Bounds& extent, bool numbers, plan::draw::WallsDrawn* walls) {
  const plan::draw::Drawing drawing = plan::draw::base_in(
      plan, numbers ? plan::draw::Mode::Walls : plan::draw::Mode::Running, measure, at.first,
      at.second, plan::draw::Setup::screen(), std::nullopt, plan::draw::AboveNames::all, walls);
  Bounds b = extent;
  if (const auto box = drawing.bounds()) b.take(box->first, box->second);
  if (!numbers) {
    if (const auto box = drawn_marks_box(plan::marks::place_marks(plan, drawing, measure)))
      b.take(box->first, box->second);
  }
  return b;
}

Fraction fraction_of(plan::Scale s) { return {s.pixels, s.units}; }

// The plan's groups and the extra boxes, grown by a foot on every side.
Bounds fit_extent(const plan::Plan& plan, std::span<const app::grid::Box> extra) {
  const app::grid::Box e = app::grid::extent_with(plan.groups, extra);
  return {{sat_sub(e.least_x, 192), sat_sub(e.least_y, 192)},
          {sat_add(e.greatest_x, 192), sat_add(e.greatest_y, 192)}};
}

// The zoom that fits the bounds into `width` by `height` points and the margins `Scale::fit`
// keeps, handed over as `more_w` and `more_h`.
Fraction fit_into(const Bounds& b, std::int64_t width, std::int64_t height, std::int64_t more_w,
                  std::int64_t more_h) {
  return fraction_of(
      plan::Scale::fit(b.least, b.greatest, sat_add(width, more_w), sat_add(height, more_h)));
}

// a < b, exactly; both fractions have positive parts (as `Scale::fit` gives them).
bool smaller(Fraction a, Fraction b) {
  return u128(a.first) * u128(b.second) < u128(b.first) * u128(a.second);
}

}  // namespace

std::optional<std::pair<plan::View, plan::View>> drawn_marks_box(const plan::marks::Marks& marks) {
  std::optional<Bounds> b;
  const auto take = [&](plan::View centre, std::pair<std::int64_t, std::int64_t> half) {
    if (!b) b = Bounds{centre, centre};
    b->take_box(centre, half);
  };
  for (const plan::marks::MarkSpot& m : marks.marks)
    if (!m.crowded) take(m.centre, m.half);
  for (const plan::marks::ZeroSpot& z : marks.zeros) {
    if (z.crowded) continue;
    if (const auto* text = std::get_if<plan::draw::Item::Text>(&z.label.what))
      take(text->label.centre, text->label.half);
  }
  if (!b) return std::nullopt;
  return std::pair{b->least, b->greatest};
}

// 16·a.n·b.d ≥ 15·b.n·a.d, whose products times 16 may pass 2^128: compared as
// (b.n·a.d) − (a.n·b.d) ≤ (b.n·a.d) / 16, which for whole numbers is the same.
bool fit_stands(Fraction a, Fraction b) {
  const u128 x = u128(a.first) * u128(b.second), y = u128(b.first) * u128(a.second);
  return x >= y || y - x <= y / 16;
}

PlanFit fit_plan(const plan::Plan& plan, plan::draw::Measure measure, std::int64_t width,
                 std::int64_t height, std::span<const app::grid::Box> extra, bool numbers,
                 plan::draw::WallsDrawn* walls) {
  const Bounds extent = fit_extent(plan, extra);
  const auto fit = [&](const Bounds& b, std::int64_t more_w, std::int64_t more_h) {
    return fit_into(b, width, height, more_w, more_h);
  };
  const Fraction first = fit(extent, 180, 100);
  const Bounds once = drawn_bounds(plan, measure, first, extent, numbers, walls);
  const Fraction second = fit(once, 156, 76);
  if (!smaller(second, first)) return {first, {once.least, once.greatest}};
  const Bounds twice = drawn_bounds(plan, measure, second, extent, numbers, walls);
  const Fraction third = fit(twice, 156, 76);
  return {smaller(third, second) ? third : second, {twice.least, twice.greatest}};
}

bool needs_fit(const Camera& camera, const ui::Rect& canvas) {
  if (!camera.fitted) return true;
  return camera.fitted_rect && (camera.fitted_rect->size.x != canvas.size.x ||
                                camera.fitted_rect->size.y != canvas.size.y);
}

void fit_to_plan(Camera& camera, const plan::Plan& plan, plan::draw::Measure measure, bool numbers,
                 const ui::Rect& canvas, float legend, ui::Zoom zoom,
                 plan::draw::WallsDrawn* walls) {
  const std::int64_t width = geom::exact::floor_i64(zoom.pt(canvas.size.x) - 42.0f);
  const std::int64_t height =
      geom::exact::floor_i64(zoom.pt(canvas.size.y) - 60.0f - zoom.pt(legend));
  // The fits draw the plan at nearby zooms, mostly with the walls in one look.
  plan::draw::WallsDrawn own_walls;
  if (!walls) walls = &own_walls;
  PlanFit fit = fit_plan(plan, measure, width, height, {}, numbers, walls);
  for (int fits = 1; fits < 4; ++fits) {
    const std::vector<std::pair<plan::View, plan::View>> symbols =
        plan::symbols::symbol_boxes(plan, measure, sat_mul(fit.fraction.first, 15),
                                    sat_mul(fit.fraction.second, 16), plan::draw::Setup::screen());
    if (symbols.empty()) break;
    std::vector<app::grid::Box> extra;
    extra.reserve(symbols.size());
    for (const auto& [a, b] : symbols) extra.push_back({a.x, a.y, b.x, b.y});
    const PlanFit next = fit_plan(plan, measure, width, height, extra, numbers, walls);
    const bool stands = fit_stands(next.fraction, fit.fraction);
    fit = next;
    if (stands) break;
  }
  // The labels and symbols keep their size on screen at every zoom: in a small pane each fit that
  // makes room for them makes them larger beside the rooms, and the fits shrink the rooms to a
  // speck. They may take a quarter of the rooms' own fit at most; past that they overhang or
  // hide, and the rooms sit in the middle.
  const Bounds rooms = fit_extent(plan, {});
  const Fraction own = fit_into(rooms, width, height, 180, 100);
  const Fraction least{sat_mul(own.first, 3), sat_mul(own.second, 4)};
  if (smaller(fit.fraction, least)) fit = {least, {rooms.least, rooms.greatest}};
  fit.fraction = fraction_in_pixels(fit.fraction, zoom);
  const float scale =
      std::max(static_cast<float>(fit.fraction.first) / static_cast<float>(fit.fraction.second),
               least_scale);
  const auto [x0, y0] = fit.box.first;
  const auto [x1, y1] = fit.box.second;
  // The centre of the box in sixteenths, as the exact midpoint.
  const float cx = static_cast<float>(geom::exact::mid(x0, x1));
  const float cy = static_cast<float>(geom::exact::mid(y0, y1));
  camera.offset = {canvas.size.x / 2.0f - scale * cx,
                   canvas.size.y / 2.0f - scale * cy - legend / 2.0f};
  camera.scale = scale;
  camera.fit = fit.fraction;
  camera.fitted_rect = canvas;
  camera.fitted = true;
  camera.moved = false;
}

}  // namespace grimsell
