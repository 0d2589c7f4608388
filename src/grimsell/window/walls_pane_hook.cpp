// The job window's side of the By-wall drawing on the plan pane. Before the canvas takes the
// frame's clicks, the drawing learns where the pointer is on the plan (and whether Shift squares
// the wall) and keeps its list of the other rooms current for the editor's revision and the wall
// thickness; after the click, the view is moved to keep the drawing in sight, and the pane paints
// it (panels/walls_pane.cpp) from the drawing, the aim and the camera.
#include "grimsell/canvas/camera.hpp"
#include "grimsell/panels/walls_aim.hpp"
#include "grimsell/panels/walls_pane.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "plan/plan.hpp"

#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace grimsell {

namespace {

bool walls_pane_inside(const ui::Rect& r, ImVec2 p) {
  return p.x >= r.min.x && p.x < r.min.x + r.size.x && p.y >= r.min.y && p.y < r.min.y + r.size.y;
}

// The corners to keep in view, with a typed aim's end: a change of any of them moves the view.
std::uint64_t walls_pane_hash(const std::vector<geom::Point>& points) {
  std::uint64_t h = 1469598103934665603ull;
  const auto mix = [&h](std::int64_t v) {
    for (int i = 0; i < 8; ++i) {
      h ^= static_cast<std::uint64_t>(v) >> (8 * i) & 0xFF;
      h *= 1099511628211ull;
    }
  };
  mix(static_cast<std::int64_t>(points.size()));
  for (const geom::Point& p : points) {
    mix(p.x);
    mix(p.y);
  }
  return h;
}

}  // namespace

void Viewer::walls_track(const ui::Rect& pane) {
  if (!walls || !editor) return;
  // The pointer on the plan; none off the pane or over what lies over it.
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  const bool over = ImGui::IsMousePosValid(&mouse) && walls_pane_inside(pane, mouse) &&
                    ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) &&
                    !(legend_box && walls_pane_inside(*legend_box, mouse)) &&
                    !(tool_row && walls_pane_inside(*tool_row, mouse));
  if (over) {
    walls->pointer = shared::Pointer{plan_from_screen(camera, pane.min, {mouse.x, mouse.y}),
                                     ImGui::GetIO().KeyShift};
  } else {
    walls->pointer.reset();
  }
  // The other rooms, worked out again only for another revision or wall thickness.
  const units::Length wall = walls->walls        ? walls->walls->wall()
                             : walls->open_floor ? units::Length{0}
                                                 : editor->values().wall;
  if (!walls->others || walls->others->revision != editor->revision ||
      walls->others->wall != wall) {
    walls->others.reset();
    auto rooms = walls_rooms(wall);
    auto targets = std::make_shared<const std::vector<Target>>(
        line_targets(*rooms, plan_corners(editor->plan)));
    walls->others =
        shared::OthersCache{std::move(rooms), std::move(targets), editor->revision, wall};
  }
}

void Viewer::walls_follow(const ui::Rect& pane) {
  if (!walls || !editor) return;
  std::vector<geom::Point> points;
  if (walls->walls) points = walls->walls->corners;
  // The aimed wall's end comes along too. One aimed with the pointer is followed only in a frame
  // the pointer moved: the pointer stays put on the screen while the view moves under it, so its
  // end would run on ahead of the view every frame after.
  const ImVec2 moved = ImGui::GetIO().MouseDelta;
  const bool pointer_moved = moved.x != 0.0f || moved.y != 0.0f;
  if (const std::optional<walls::Aim> aim = walls_aim();
      aim && aim->wall() && (aim->typed || pointer_moved))
    points.push_back(aim->point);
  const std::uint64_t hash = walls_pane_hash(points);
  if (walls->framed == hash) return;
  const float margin = 48.0f;
  const float tx0 = pane.min.x + margin, ty0 = pane.min.y + margin;
  const float tx1 = pane.min.x + pane.size.x - margin, ty1 = pane.min.y + pane.size.y - margin;
  if (points.empty() || !(tx1 > tx0 && ty1 > ty0)) return;
  const plan::Plan& plan = editor->plan;
  std::int64_t x0 = std::numeric_limits<std::int64_t>::max(), y0 = x0;
  std::int64_t x1 = std::numeric_limits<std::int64_t>::min(), y1 = x1;
  for (const geom::Point& p : points) {
    const plan::View v = plan::walls_::from_frame(plan, p);
    x0 = std::min(x0, v.x);
    y0 = std::min(y0, v.y);
    x1 = std::max(x1, v.x);
    y1 = std::max(y1, v.y);
  }
  const float bw = std::max(static_cast<float>(x1) - static_cast<float>(x0), 1.0f);
  const float bh = std::max(static_cast<float>(y1) - static_cast<float>(y0), 1.0f);
  const float fit = std::min((tx1 - tx0) / bw, (ty1 - ty0) / bh);
  const Camera was = camera;
  if (camera.scale > fit) {
    // Too big for the pane at this zoom: zoom out to fit, centred.
    camera.scale = fit;
    const float cx = (static_cast<float>(x0) + static_cast<float>(x1)) / 2.0f;
    const float cy = (static_cast<float>(y0) + static_cast<float>(y1)) / 2.0f;
    camera.offset = {(tx0 + tx1) / 2.0f - pane.min.x - fit * cx,
                     (ty0 + ty1) / 2.0f - pane.min.y - fit * cy};
    camera.fit.reset();
  } else {
    // Just far enough to bring the drawing inside, each axis toward its near side.
    const ui::Vec a = screen_from_plan(camera, pane.min, {x0, y0});
    const ui::Vec b = screen_from_plan(camera, pane.min, {x1, y1});
    if (a.x < tx0) {
      camera.offset.x += tx0 - a.x;
    } else if (b.x > tx1) {
      camera.offset.x -= b.x - tx1;
    }
    if (a.y < ty0) {
      camera.offset.y += ty0 - a.y;
    } else if (b.y > ty1) {
      camera.offset.y -= b.y - ty1;
    }
  }
  if (!(camera == was)) {
    camera.fitted_rect.reset();
    camera.moved = true;
    pane_repaint = true;
  }
  walls->framed = hash;
}

void Viewer::walls_paint(const ui::Rect& pane, const app::theme::Palette& palette, ui::Zoom zoom) {
  if (!walls || !editor) return;
  const std::optional<walls::Aim> aim = walls_aim();
  walls::paint_pane({.draw = *walls,
                     .aim = aim,
                     .plan = editor->plan,
                     .camera = camera,
                     .look = look,
                     .installed = installed},
                    pane, palette, zoom);
}

}  // namespace grimsell
