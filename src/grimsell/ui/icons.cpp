/*
 * Builds line icons as lists of strokes with constant coordinates and paints them through ImGui
 * draw lists. The icon functions compose the small stroke helpers and touch no shared state, so
 * they can be called in any order. Placement and scale enter only in the paint routine, which maps
 * the points to pixels while taking the line width from the zoom. The crescent at the end is
 * computed instead of listed: two circles are sampled, filtered against each other and joined into
 * one outline.
 */
#include "grimsell/ui/icons.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

namespace grimsell::ui {

IconStroke open_stroke(std::initializer_list<ui::Vec> points) { return {points, false}; }
// The first corner is not repeated at the end, because the flag makes the painter add the last
// side: four points give four sides.
IconStroke closed_stroke(std::initializer_list<ui::Vec> points) { return {points, true}; }
IconStroke line_stroke(ui::Vec a, ui::Vec b) { return {{a, b}, false}; }

// The angle is worked out in double and narrowed to float only at the end. Centre (10, 10), radius
// 7.5 and 90 degrees give (10, 17.5), the bottom of the circle.
ui::Vec on_circle(ui::Vec centre, float radius, double degrees) {
  const double a = degrees * std::numbers::pi / 180.0;
  return {static_cast<float>(centre.x + radius * std::cos(a)),
          static_cast<float>(centre.y + radius * std::sin(a))};
}

void paint_icon(ImDrawList& list, const Icon& icon, ImU32 colour, ImVec2 origin, float scale,
                ui::Zoom zoom) {
  if ((colour & IM_COL32_A_MASK) == 0) return;
  const float width = zoom.px(1.5f);
  // One buffer serves all strokes; clearing it for each keeps its capacity.
  std::vector<ImVec2> placed;
  for (const IconStroke& stroke : icon) {
    if (stroke.points.empty()) continue;
    placed.clear();
    for (const ui::Vec p : stroke.points)
      placed.emplace_back(origin.x + scale * p.x, origin.y + scale * p.y);
    // A closed stroke of two points does not qualify and goes on to the polyline call, as does a
    // single point, for which ImGui draws nothing.
    if (!stroke.closed && placed.size() == 2) {
      list.AddLine(placed[0], placed[1], colour, width);
      continue;
    }
    list.AddPolyline(placed.data(), static_cast<int>(placed.size()), colour,
                     stroke.closed ? ImDrawFlags_Closed : ImDrawFlags_None, width);
  }
}

// The loop stops before 360 degrees, which would repeat the first point; closing the stroke
// supplies that last side. With n = 16 the points lie 22.5 degrees apart, ending at 337.5. An n of
// zero or less gives a stroke without points, and nothing is divided by it.
IconStroke ring(ui::Vec centre, float radius, int n) {
  IconStroke out{{}, true};
  for (int k = 0; k < n; ++k) out.points.push_back(on_circle(centre, radius, 360.0 * k / n));
  return out;
}

namespace icons {

// Relies on roll() putting the sheet last: with another order there, the pop would remove a ring
// instead.
Icon add_carpet() {
  Icon out = roll();
  out.pop_back();  // the roll's end without its sheet
  out.push_back(line_stroke({13, 10}, {19, 10}));
  out.push_back(line_stroke({16, 7}, {16, 13}));
  return out;
}

Icon add_hard() {
  return {closed_stroke({{2, 5}, {12, 5}, {12, 15}, {2, 15}}), line_stroke({2, 8.3f}, {12, 8.3f}),
          line_stroke({2, 11.7f}, {12, 11.7f}), line_stroke({14, 10}, {19, 10}),
          line_stroke({16.5f, 7.5f}, {16.5f, 12.5f})};
}

// The ring spans x from 5 to 11, so the line stops at 5 and resumes at 11 to leave its inside
// empty.
Icon add_point() {
  return {line_stroke({1, 14.5f}, {5, 14.5f}), ring({8, 14.5f}, 3, 16),
          line_stroke({11, 14.5f}, {19, 14.5f}), line_stroke({14.5f, 2.5f}, {14.5f, 9.5f}),
          line_stroke({11, 6}, {18, 6})};
}

// Matches add_point except for the upright of the plus, which leaves a minus; move shared
// coordinates in both.
Icon delete_point() {
  return {line_stroke({1, 14.5f}, {5, 14.5f}), ring({8, 14.5f}, 3, 16),
          line_stroke({11, 14.5f}, {19, 14.5f}), line_stroke({11, 6}, {18, 6})};
}

Icon start_corner() {
  return {ring({5.5f, 5.5f}, 3, 16), line_stroke({8.5f, 5.5f}, {17.5f, 5.5f}),
          open_stroke({{14.5f, 3}, {17.5f, 5.5f}, {14.5f, 8}}),
          line_stroke({5.5f, 8.5f}, {5.5f, 17.5f}),
          open_stroke({{3, 14.5f}, {5.5f, 17.5f}, {8, 14.5f}})};
}

Icon joists() {
  return {line_stroke({2, 10}, {18, 10}),
          open_stroke({{5.5f, 7}, {2, 10}, {5.5f, 13}}),
          open_stroke({{14.5f, 7}, {18, 10}, {14.5f, 13}}),
          line_stroke({7, 6.5f}, {7, 13.5f}),
          line_stroke({10, 6.5f}, {10, 13.5f}),
          line_stroke({13, 6.5f}, {13, 13.5f})};
}

// Strokes have no dash style, so each dash along x = 11 is a stroke of its own.
Icon seams() {
  return {closed_stroke({{3, 4}, {17, 4}, {17, 16}, {3, 16}}), line_stroke({11, 1.5f}, {11, 4.5f}),
          line_stroke({11, 7}, {11, 9.5f}), line_stroke({11, 12}, {11, 14.5f}),
          line_stroke({11, 16.5f}, {11, 18.5f})};
}

Icon cuts() {
  return {closed_stroke({{2.5f, 3.5f}, {17.5f, 3.5f}, {17.5f, 16.5f}, {2.5f, 16.5f}}),
          line_stroke({2.5f, 7.8f}, {17.5f, 7.8f}), line_stroke({2.5f, 12.2f}, {17.5f, 12.2f}),
          line_stroke({7, 3.5f}, {7, 16.5f})};
}

Icon pattern() {
  return {closed_stroke({{3, 3}, {17, 3}, {17, 17}, {3, 17}}), line_stroke({7.7f, 3}, {7.7f, 17}),
          line_stroke({12.3f, 3}, {12.3f, 17}), line_stroke({3, 7.7f}, {17, 7.7f}),
          line_stroke({3, 12.3f}, {17, 12.3f})};
}

// The sheet starts and ends at x = 6, y = 10 ± 4.5, the top and bottom of the outer ring, so a
// change of radius must move it too. add_carpet depends on this stroke order.
Icon roll() {
  return {ring({6, 10}, 4.5f, 24), ring({6, 10}, 1.5f, 24),
          open_stroke({{6, 5.5f}, {17.5f, 5.5f}, {17.5f, 14.5f}, {6, 14.5f}})};
}

Icon rules() {
  return {closed_stroke({{3.5f, 3}, {16.5f, 3}, {16.5f, 17}, {3.5f, 17}}),
          line_stroke({6, 7}, {14, 7}), line_stroke({6, 10.5f}, {14, 10.5f}),
          line_stroke({6, 14}, {10.5f, 14})};
}

Icon library() {
  return {closed_stroke({{3, 6}, {9, 6}, {9, 17}, {3, 17}}),
          closed_stroke({{8, 4.5f}, {14, 4.5f}, {14, 15.5f}, {8, 15.5f}}),
          closed_stroke({{13, 3}, {17.5f, 3}, {17.5f, 14}, {13, 14}})};
}

Icon pencil() {
  return {closed_stroke({{4, 16}, {4.5f, 12.5f}, {13.5f, 3.5f}, {16.5f, 6.5f}, {7.5f, 15.5f}}),
          line_stroke({11.5f, 5.5f}, {14.5f, 8.5f})};
}

Icon printer() {
  return {open_stroke({{6, 7}, {6, 2.5f}, {14, 2.5f}, {14, 7}}),
          closed_stroke({{2.5f, 7}, {17.5f, 7}, {17.5f, 14}, {2.5f, 14}}),
          closed_stroke({{6, 11.5f}, {6, 17.5f}, {14, 17.5f}, {14, 11.5f}})};
}

Icon pdf() {
  return {closed_stroke({{4, 2.5f}, {12, 2.5f}, {16, 6.5f}, {16, 17.5f}, {4, 17.5f}}),
          line_stroke({10, 7}, {10, 14}), open_stroke({{7, 11}, {10, 14}, {13, 11}})};
}

Icon pages() {
  return {closed_stroke({{6.5f, 2.5f}, {16.5f, 2.5f}, {16.5f, 14.5f}, {6.5f, 14.5f}}),
          open_stroke({{4, 5.5f}, {4, 17.5f}, {13.5f, 17.5f}})};
}

Icon page() {
  return {closed_stroke({{4.5f, 2.5f}, {12, 2.5f}, {15.5f, 6}, {15.5f, 17.5f}, {4.5f, 17.5f}}),
          line_stroke({7, 9}, {13, 9}), line_stroke({7, 12}, {13, 12})};
}

Icon check() {
  return {closed_stroke({{3, 3}, {17, 3}, {17, 17}, {3, 17}}),
          open_stroke({{6, 10.5f}, {8.8f, 13.3f}, {14.2f, 7}})};
}

Icon handed() {
  return {open_stroke({{3, 10.5f}, {6, 13.5f}, {11.5f, 7}}), line_stroke({10, 15}, {18, 15}),
          open_stroke({{15, 12}, {18, 15}, {15, 18}})};
}

Icon left_panel() {
  return {closed_stroke({{2.5f, 3.5f}, {17.5f, 3.5f}, {17.5f, 16.5f}, {2.5f, 16.5f}}),
          line_stroke({7.5f, 3.5f}, {7.5f, 16.5f})};
}

Icon right_panel() {
  return {closed_stroke({{2.5f, 3.5f}, {17.5f, 3.5f}, {17.5f, 16.5f}, {2.5f, 16.5f}}),
          line_stroke({12.5f, 3.5f}, {12.5f, 16.5f})};
}

// The crossbar's ends are the points where the legs reach y = 11: 4 + 6 × 5/13 is about 6.3, and
// 13.7 mirrors it.
Icon text() {
  return {open_stroke({{4, 16}, {10, 3}, {16, 16}}), line_stroke({6.3f, 11}, {13.7f, 11})};
}

Icon compass() {
  return {ring({10, 10}, 7.5f, 24),
          closed_stroke({{10, 3.5f}, {12.2f, 10}, {10, 16.5f}, {7.8f, 10}}),
          line_stroke({7.8f, 10}, {12.2f, 10})};
}

// The outline is left open on the right between y = 6 and y = 14, where the arrow comes in.
Icon sheet_choose() {
  return {open_stroke({{10, 6}, {10, 2.5f}, {2.5f, 2.5f}, {2.5f, 17.5f}, {10, 17.5f}, {10, 14}}),
          line_stroke({5, 7}, {8, 7}),
          line_stroke({5, 10}, {8, 10}),
          line_stroke({5, 13}, {7, 13}),
          line_stroke({18, 10}, {11.5f, 10}),
          open_stroke({{14.5f, 7}, {11.5f, 10}, {14.5f, 13}})};
}

Icon photo() {
  return {closed_stroke({{4, 2.5f}, {16, 2.5f}, {16, 17.5f}, {4, 17.5f}}),
          line_stroke({6.5f, 6}, {13.5f, 6}), line_stroke({6.5f, 9}, {13.5f, 9}),
          line_stroke({6.5f, 12}, {11, 12})};
}

}  // namespace icons

}  // namespace grimsell::ui

namespace grimsell {

// Only one run is returned: {true, false, true, false} gives {0}, and index 2 is left out. When no
// point qualifies as a start, it stays 0, and the second loop then yields either every index or
// none.
std::vector<std::size_t> moon_run(const std::vector<bool>& kept) {
  const std::size_t n = kept.size();
  std::size_t start = 0;
  // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero at i = 0. For
  // an empty ring the loop body, and so the modulo by zero, is never reached.
  for (std::size_t i = 0; i < n; ++i)
    if (kept[i] && !kept[(i + n - 1) % n]) {
      start = i;
      break;
    }
  std::vector<std::size_t> out;
  for (std::size_t k = 0; k < n && kept[(start + k) % n]; ++k) out.push_back((start + k) % n);
  return out;
}

// The centres are about 5.3 apart, between the radii's difference of 1 and their sum of 13, so the
// circles cross at two points and each contributes a single arc. That is why one run per circle is
// enough; constants that break this would lose the crescent.
ui::Icon moon() {
  constexpr ui::Vec a_centre{10, 10.5f}, b_centre{13.8f, 6.8f};
  constexpr float a_radius = 7, b_radius = 6;
  std::vector<ui::Vec> a, b;
  for (int k = 0; k < 120; ++k) {
    a.push_back(ui::on_circle(a_centre, a_radius, 3.0 * k));
    b.push_back(ui::on_circle(b_centre, b_radius, 3.0 * k));
  }
  const auto distance = [](ui::Vec p, ui::Vec q) { return std::hypot(p.x - q.x, p.y - q.y); };
  std::vector<bool> a_kept, b_kept;
  for (const ui::Vec p : a) a_kept.push_back(distance(p, b_centre) > b_radius);
  for (const ui::Vec p : b) b_kept.push_back(distance(p, a_centre) < a_radius);
  std::vector<ui::Vec> a_run, b_run;
  for (const std::size_t i : moon_run(a_kept)) a_run.push_back(a[i]);
  for (const std::size_t i : moon_run(b_kept)) b_run.push_back(b[i]);
  // Both runs follow growing angles, so the first ends at the same horn as the second. Without the
  // reversal the outline would jump about 11.7 units across to the other horn. The empty checks
  // come first because front() and back() need an element.
  if (!a_run.empty() && !b_run.empty() &&
      distance(a_run.back(), b_run.front()) > distance(a_run.back(), b_run.back()))
    std::reverse(b_run.begin(), b_run.end());
  // a_run is moved from here, so the comparison of ends has to come before. The closed flag joins
  // the last point of the second arc to the start of the first.
  ui::IconStroke outline{std::move(a_run), true};
  outline.points.insert(outline.points.end(), b_run.begin(), b_run.end());
  return {outline};
}

}  // namespace grimsell
