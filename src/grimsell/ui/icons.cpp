#include "grimsell/ui/icons.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

namespace grimsell::ui {

namespace {

IconStroke icons_open(std::initializer_list<ui::Vec> points) { return {points, false}; }
IconStroke icons_closed(std::initializer_list<ui::Vec> points) { return {points, true}; }
IconStroke icons_line(ui::Vec a, ui::Vec b) { return {{a, b}, false}; }

// The point at `degrees` on the circle; with y downward, growing angles turn clockwise.
ui::Vec icons_on_circle(ui::Vec centre, float radius, double degrees) {
  const double a = degrees * std::numbers::pi / 180.0;
  return {static_cast<float>(centre.x + radius * std::cos(a)),
          static_cast<float>(centre.y + radius * std::sin(a))};
}

}  // namespace

void paint_icon(ImDrawList& list, const Icon& icon, ImU32 colour, ImVec2 origin, float scale,
                ui::Zoom zoom) {
  if ((colour & IM_COL32_A_MASK) == 0) return;
  const float width = zoom.px(1.5f);
  std::vector<ImVec2> placed;
  for (const IconStroke& stroke : icon) {
    if (stroke.points.empty()) continue;
    placed.clear();
    for (const ui::Vec p : stroke.points)
      placed.emplace_back(origin.x + scale * p.x, origin.y + scale * p.y);
    if (!stroke.closed && placed.size() == 2) {
      list.AddLine(placed[0], placed[1], colour, width);
      continue;
    }
    list.AddPolyline(placed.data(), static_cast<int>(placed.size()), colour,
                     stroke.closed ? ImDrawFlags_Closed : ImDrawFlags_None, width);
  }
}

IconStroke ring(ui::Vec centre, float radius, int n) {
  IconStroke out{{}, true};
  for (int k = 0; k < n; ++k) out.points.push_back(icons_on_circle(centre, radius, 360.0 * k / n));
  return out;
}

Icon tool_icon(std::uint8_t tool) {
  if (tool == 5)  // Split: the plan draws none of its own
    return {icons_closed({{3, 4}, {17, 4}, {17, 16}, {3, 16}}), icons_line({10, 2}, {10, 18})};
  return grimsell::icon(tool);
}

namespace icons {

Icon add_carpet() {
  Icon out = roll();
  out.pop_back();  // the roll's end without its sheet
  out.push_back(icons_line({13, 10}, {19, 10}));
  out.push_back(icons_line({16, 7}, {16, 13}));
  return out;
}

Icon add_hard() {
  return {icons_closed({{2, 5}, {12, 5}, {12, 15}, {2, 15}}), icons_line({2, 8.3f}, {12, 8.3f}),
          icons_line({2, 11.7f}, {12, 11.7f}), icons_line({14, 10}, {19, 10}),
          icons_line({16.5f, 7.5f}, {16.5f, 12.5f})};
}

Icon add_point() {
  return {icons_line({1, 14.5f}, {5, 14.5f}), ring({8, 14.5f}, 3, 16),
          icons_line({11, 14.5f}, {19, 14.5f}), icons_line({14.5f, 2.5f}, {14.5f, 9.5f}),
          icons_line({11, 6}, {18, 6})};
}

Icon delete_point() {
  return {icons_line({1, 14.5f}, {5, 14.5f}), ring({8, 14.5f}, 3, 16),
          icons_line({11, 14.5f}, {19, 14.5f}), icons_line({11, 6}, {18, 6})};
}

Icon start_corner() {
  return {ring({5.5f, 5.5f}, 3, 16), icons_line({8.5f, 5.5f}, {17.5f, 5.5f}),
          icons_open({{14.5f, 3}, {17.5f, 5.5f}, {14.5f, 8}}),
          icons_line({5.5f, 8.5f}, {5.5f, 17.5f}),
          icons_open({{3, 14.5f}, {5.5f, 17.5f}, {8, 14.5f}})};
}

Icon joists() {
  return {icons_line({2, 10}, {18, 10}),
          icons_open({{5.5f, 7}, {2, 10}, {5.5f, 13}}),
          icons_open({{14.5f, 7}, {18, 10}, {14.5f, 13}}),
          icons_line({7, 6.5f}, {7, 13.5f}),
          icons_line({10, 6.5f}, {10, 13.5f}),
          icons_line({13, 6.5f}, {13, 13.5f})};
}

Icon seams() {
  return {icons_closed({{3, 4}, {17, 4}, {17, 16}, {3, 16}}), icons_line({11, 1.5f}, {11, 4.5f}),
          icons_line({11, 7}, {11, 9.5f}), icons_line({11, 12}, {11, 14.5f}),
          icons_line({11, 16.5f}, {11, 18.5f})};
}

Icon cuts() {
  return {icons_closed({{2.5f, 3.5f}, {17.5f, 3.5f}, {17.5f, 16.5f}, {2.5f, 16.5f}}),
          icons_line({2.5f, 7.8f}, {17.5f, 7.8f}), icons_line({2.5f, 12.2f}, {17.5f, 12.2f}),
          icons_line({7, 3.5f}, {7, 16.5f})};
}

Icon pattern() {
  return {icons_closed({{3, 3}, {17, 3}, {17, 17}, {3, 17}}), icons_line({7.7f, 3}, {7.7f, 17}),
          icons_line({12.3f, 3}, {12.3f, 17}), icons_line({3, 7.7f}, {17, 7.7f}),
          icons_line({3, 12.3f}, {17, 12.3f})};
}

Icon roll() {
  return {ring({6, 10}, 4.5f, 24), ring({6, 10}, 1.5f, 24),
          icons_open({{6, 5.5f}, {17.5f, 5.5f}, {17.5f, 14.5f}, {6, 14.5f}})};
}

Icon rules() {
  return {icons_closed({{3.5f, 3}, {16.5f, 3}, {16.5f, 17}, {3.5f, 17}}),
          icons_line({6, 7}, {14, 7}), icons_line({6, 10.5f}, {14, 10.5f}),
          icons_line({6, 14}, {10.5f, 14})};
}

Icon library() {
  return {icons_closed({{3, 6}, {9, 6}, {9, 17}, {3, 17}}),
          icons_closed({{8, 4.5f}, {14, 4.5f}, {14, 15.5f}, {8, 15.5f}}),
          icons_closed({{13, 3}, {17.5f, 3}, {17.5f, 14}, {13, 14}})};
}

Icon pencil() {
  return {icons_closed({{4, 16}, {4.5f, 12.5f}, {13.5f, 3.5f}, {16.5f, 6.5f}, {7.5f, 15.5f}}),
          icons_line({11.5f, 5.5f}, {14.5f, 8.5f})};
}

Icon printer() {
  return {icons_open({{6, 7}, {6, 2.5f}, {14, 2.5f}, {14, 7}}),
          icons_closed({{2.5f, 7}, {17.5f, 7}, {17.5f, 14}, {2.5f, 14}}),
          icons_closed({{6, 11.5f}, {6, 17.5f}, {14, 17.5f}, {14, 11.5f}})};
}

Icon pdf() {
  return {icons_closed({{4, 2.5f}, {12, 2.5f}, {16, 6.5f}, {16, 17.5f}, {4, 17.5f}}),
          icons_line({10, 7}, {10, 14}), icons_open({{7, 11}, {10, 14}, {13, 11}})};
}

Icon pages() {
  return {icons_closed({{6.5f, 2.5f}, {16.5f, 2.5f}, {16.5f, 14.5f}, {6.5f, 14.5f}}),
          icons_open({{4, 5.5f}, {4, 17.5f}, {13.5f, 17.5f}})};
}

Icon page() {
  return {icons_closed({{4.5f, 2.5f}, {12, 2.5f}, {15.5f, 6}, {15.5f, 17.5f}, {4.5f, 17.5f}}),
          icons_line({7, 9}, {13, 9}), icons_line({7, 12}, {13, 12})};
}

Icon check() {
  return {icons_closed({{3, 3}, {17, 3}, {17, 17}, {3, 17}}),
          icons_open({{6, 10.5f}, {8.8f, 13.3f}, {14.2f, 7}})};
}

Icon handed() {
  return {icons_open({{3, 10.5f}, {6, 13.5f}, {11.5f, 7}}), icons_line({10, 15}, {18, 15}),
          icons_open({{15, 12}, {18, 15}, {15, 18}})};
}

Icon left_panel() {
  return {icons_closed({{2.5f, 3.5f}, {17.5f, 3.5f}, {17.5f, 16.5f}, {2.5f, 16.5f}}),
          icons_line({7.5f, 3.5f}, {7.5f, 16.5f})};
}

Icon right_panel() {
  return {icons_closed({{2.5f, 3.5f}, {17.5f, 3.5f}, {17.5f, 16.5f}, {2.5f, 16.5f}}),
          icons_line({12.5f, 3.5f}, {12.5f, 16.5f})};
}

Icon text() {
  return {icons_open({{4, 16}, {10, 3}, {16, 16}}), icons_line({6.3f, 11}, {13.7f, 11})};
}

Icon compass() {
  return {ring({10, 10}, 7.5f, 24),
          icons_closed({{10, 3.5f}, {12.2f, 10}, {10, 16.5f}, {7.8f, 10}}),
          icons_line({7.8f, 10}, {12.2f, 10})};
}

Icon sheet_choose() {
  return {icons_open({{10, 6}, {10, 2.5f}, {2.5f, 2.5f}, {2.5f, 17.5f}, {10, 17.5f}, {10, 14}}),
          icons_line({5, 7}, {8, 7}),
          icons_line({5, 10}, {8, 10}),
          icons_line({5, 13}, {7, 13}),
          icons_line({18, 10}, {11.5f, 10}),
          icons_open({{14.5f, 7}, {11.5f, 10}, {14.5f, 13}})};
}

Icon photo() {
  return {icons_closed({{4, 2.5f}, {16, 2.5f}, {16, 17.5f}, {4, 17.5f}}),
          icons_line({6.5f, 6}, {13.5f, 6}), icons_line({6.5f, 9}, {13.5f, 9}),
          icons_line({6.5f, 12}, {11, 12})};
}

}  // namespace icons

}  // namespace grimsell::ui

namespace grimsell {

using ui::Icon;
using ui::IconStroke;

ui::Icon icon(std::uint8_t tool) {
  using ui::icons_closed;
  using ui::icons_line;
  using ui::icons_open;
  switch (tool) {
  case 0:  // Select: a pointer arrow
    return {icons_closed(
        {{5, 2.5f}, {5, 16.5f}, {8.6f, 13}, {11.2f, 18}, {13.4f, 17}, {10.8f, 12}, {15.5f, 12}})};
  case 1:  // Measure: a rule with four ticks down from its top edge
    return {icons_closed({{2, 7}, {18, 7}, {18, 13.5f}, {2, 13.5f}}),
            icons_line({5, 7}, {5, 10.5f}), icons_line({8, 7}, {8, 9}),
            icons_line({11, 7}, {11, 10.5f}), icons_line({14, 7}, {14, 9})};
  case 3:  // Box: a box with a plus
    return {icons_closed({{3.5f, 5}, {16.5f, 5}, {16.5f, 15}, {3.5f, 15}}),
            icons_line({10, 8}, {10, 12}), icons_line({8, 10}, {12, 10})};
  case 4:  // By wall: an L-shaped room with its start
    return {icons_closed(
                {{3.5f, 16.5f}, {3.5f, 3.5f}, {12, 3.5f}, {12, 9}, {16.5f, 9}, {16.5f, 16.5f}}),
            ui::ring({3.5f, 16.5f}, 1.8f, 24)};
  case 6: {  // Door: a leaf with its swing, between two wall stubs
    IconStroke swing{{}, false};
    for (int k = 0; k <= 12; ++k)
      swing.points.push_back(ui::icons_on_circle({6, 16}, 8, -90.0 + 7.5 * k));
    return {icons_line({2, 16}, {6, 16}), icons_line({14, 16}, {18, 16}),
            icons_line({6, 16}, {6, 8}), swing};
  }
  case 7:  // Doorwall: two offset panels between two wall stubs
    return {icons_line({1.5f, 10}, {3.5f, 10}), icons_line({16.5f, 10}, {18.5f, 10}),
            icons_closed({{3.5f, 7.5f}, {11, 7.5f}, {11, 10}, {3.5f, 10}}),
            icons_closed({{9, 10}, {16.5f, 10}, {16.5f, 12.5f}, {9, 12.5f}})};
  case 8:  // Window: three lines across, two slanted below
    return {icons_line({1.5f, 5}, {18.5f, 5}), icons_line({4, 7}, {16, 7}),
            icons_line({1.5f, 9}, {18.5f, 9}), icons_line({5, 11}, {2.5f, 17.5f}),
            icons_line({15, 11}, {17.5f, 17.5f})};
  case 9:  // Stairs: a stair profile
    return {icons_open({{3, 17}, {3, 13}, {7.5f, 13}, {7.5f, 9}, {12, 9}, {12, 5}, {17, 5}})};
  case 10:  // Furniture: a box with a band across its top and three uprights
    return {icons_closed({{2.5f, 6}, {17.5f, 6}, {17.5f, 15.5f}, {2.5f, 15.5f}}),
            icons_line({2.5f, 9}, {17.5f, 9}), icons_line({5.5f, 9}, {5.5f, 15.5f}),
            icons_line({14.5f, 9}, {14.5f, 15.5f}), icons_line({10, 9}, {10, 15.5f})};
  default:  // Box select and Split are drawn by the ribbon itself
    return {};
  }
}

std::vector<std::size_t> moon_run(const std::vector<bool>& kept) {
  const std::size_t n = kept.size();
  std::size_t start = 0;
  for (std::size_t i = 0; i < n; ++i)
    if (kept[i] && !kept[(i + n - 1) % n]) {
      start = i;
      break;
    }
  std::vector<std::size_t> out;
  for (std::size_t k = 0; k < n && kept[(start + k) % n]; ++k) out.push_back((start + k) % n);
  return out;
}

ui::Icon moon() {
  constexpr ui::Vec a_centre{10, 10.5f}, b_centre{13.8f, 6.8f};
  constexpr float a_radius = 7, b_radius = 6;
  std::vector<ui::Vec> a, b;
  for (int k = 0; k < 120; ++k) {
    a.push_back(ui::icons_on_circle(a_centre, a_radius, 3.0 * k));
    b.push_back(ui::icons_on_circle(b_centre, b_radius, 3.0 * k));
  }
  const auto distance = [](ui::Vec p, ui::Vec q) { return std::hypot(p.x - q.x, p.y - q.y); };
  std::vector<bool> a_kept, b_kept;
  for (const ui::Vec p : a) a_kept.push_back(distance(p, b_centre) > b_radius);
  for (const ui::Vec p : b) b_kept.push_back(distance(p, a_centre) < a_radius);
  std::vector<ui::Vec> a_run, b_run;
  for (const std::size_t i : moon_run(a_kept)) a_run.push_back(a[i]);
  for (const std::size_t i : moon_run(b_kept)) b_run.push_back(b[i]);
  if (!a_run.empty() && !b_run.empty() &&
      distance(a_run.back(), b_run.front()) > distance(a_run.back(), b_run.back()))
    std::reverse(b_run.begin(), b_run.end());
  IconStroke outline{std::move(a_run), true};
  outline.points.insert(outline.points.end(), b_run.begin(), b_run.end());
  return {outline};
}

}  // namespace grimsell
