// The By-wall drawing on the plan pane. Before the canvas takes the frame's clicks, the drawing
// learns where the pointer is on the plan (and whether Shift squares the wall) and keeps its
// list of the other rooms current for the editor's revision and the wall thickness; after the
// click, the pane keeps the drawing in view and paints it: the walls put with their lengths, the
// corners, the start, a wall offered after running into a room, the closing line, the aimed
// wall with its guides and words, and a corner the start is being offset from.
#include "geom/exact.hpp"
#include "grimsell/canvas/camera.hpp"
#include "grimsell/panels/walls_aim.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "plan/plan.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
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
    walls->pointer = walls::Pointer{plan_from_screen(camera, pane.min, {mouse.x, mouse.y}),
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
    auto targets = std::make_shared<const std::vector<walls::Target>>(
        walls::line_targets(*rooms, walls::plan_corners(editor->plan)));
    walls->others =
        walls::OthersCache{std::move(rooms), std::move(targets), editor->revision, wall};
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
  const controls::Kit kit{look, palette, zoom, installed};
  const plan::Plan& plan = editor->plan;
  ImDrawList& list = *ImGui::GetWindowDrawList();
  list.PushClipRect({pane.min.x, pane.min.y}, {pane.min.x + pane.size.x, pane.min.y + pane.size.y},
                    true);
  const auto screen = [&](geom::Point p) {
    const ui::Vec s = screen_from_plan(camera, pane.min, plan::walls_::from_frame(plan, p));
    return ImVec2{s.x, s.y};
  };
  const ImU32 accent = ui::colour_u32(palette.accent);
  const ImU32 ink = ui::colour_u32(palette.ink);
  const ImU32 warn = ui::colour_u32(palette.warn_ink);
  const auto dashes = [&](ImVec2 a, ImVec2 b, float on, float off, float width) {
    const ImVec2 path[] = {a, b};
    ui::dashed(list, path, false, on, off, accent, width);
  };
  const std::optional<walls::Aim> aim = walls_aim();
  const auto guides = [&](const walls::Aim& a) {
    for (const walls::Lined& l : a.lined) dashes(screen(l.at), screen(a.point), 6, 4, 1.5f);
  };
  // The aim's words by the pointer, or by the aimed spot when the aim was typed.
  const auto label = [&](const walls::Aim& a) {
    ui::Vec at;
    if (walls->pointer && !a.typed) {
      at = screen_from_plan(camera, pane.min, walls->pointer->at);
    } else {
      const ImVec2 s = screen(a.point);
      at = {s.x, s.y};
    }
    walls_label(list, at, palette.accent, palette.on_accent, a.label(), pane);
  };

  // A start being offset from another room's corner.
  if (walls->corner) {
    const auto corners = walls::plan_corners(plan);
    if (*walls->corner < corners.size()) {
      const geom::Point c = corners[*walls->corner].second;
      list.AddCircle(screen(c), 14, ui::colour_u32(palette.this_one_edge), 0, 2.5f);
      if (const auto run = walls::pair_run(walls->pair.value_or(walls::Pair{}), std::nullopt)) {
        const geom::Point end{geom::exact::sat_add(c.x, run->dx.v),
                              geom::exact::sat_sub(c.y, run->dy.v)};
        dashes(screen(c), screen(end), 6, 4, 1.5f);
        list.AddCircle(screen(end), 7, accent, 0, 2.5f);
      }
    }
  }

  if (!walls->walls) {
    if (aim) {
      guides(*aim);
      list.AddCircle(screen(aim->point), 7, aim->on_wall ? warn : accent, 0, 2.5f);
      label(*aim);
    }
    list.PopClipRect();
    return;
  }
  const std::vector<geom::Point>& corners = walls->walls->corners;
  const std::vector<plan::walls_::Run> runs = walls->walls->runs();
  // Which side of each wall is outside: the sign of the outline's area with the aim's end.
  std::vector<ImVec2> outline;
  for (const geom::Point& p : corners) outline.push_back(screen(p));
  if (aim && aim->wall()) outline.push_back(screen(aim->point));
  double twice_area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const ImVec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    twice_area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  const float outward = twice_area < 0 ? -1.0f : 1.0f;

  // The walls put, each with its length pushed outward across it.
  const controls::KitFont strong = controls::font_of(kit, look.type_ramp.strong);
  const controls::KitFont small = controls::font_of(kit, look.type_ramp.small);
  for (std::size_t i = 0; i < runs.size() && i + 1 < corners.size(); ++i) {
    const ImVec2 a = screen(corners[i]), b = screen(corners[i + 1]);
    const bool fixed = walls->fixing == i;
    list.AddLine(a, b, fixed ? accent : ink, 4.0f);
    const plan::walls_::Run& r = runs[i];
    const units::Length shown =
        (r.dx.v == 0) != (r.dy.v == 0)
            ? units::Length{geom::exact::sat_abs(r.dx.v != 0 ? r.dx.v : r.dy.v)}
            : r.shown_len();
    const std::string words = shown.fmt_sheet();
    const ImVec2 size{controls::text_w(strong, words), strong.size};
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (!(len > 0.0f)) continue;
    // The normal to the right of the wall's way on the screen, flipped to the outside.
    const float nx = -dy / len * outward, ny = dx / len * outward;
    const ImVec2 mid{(a.x + b.x) / 2 + nx * (size.x / 2 + 4),
                     (a.y + b.y) / 2 + ny * (size.y / 2 + 4)};
    list.AddText(strong.font, strong.size, {mid.x - size.x / 2, mid.y - size.y / 2}, ink,
                 words.c_str());
  }
  if (!runs.empty() || corners.size() >= 2)
    for (std::size_t i = 1; i < corners.size(); ++i)
      list.AddCircleFilled(screen(corners[i]), 4, ink);
  // The start.
  const ImVec2 start = screen(corners.front());
  list.AddCircleFilled(start, 7, ui::colour_u32(palette.plan));
  list.AddCircle(start, 7, ink, 0, 2.5f);
  {
    const char* word = "start";
    const ImVec2 size{controls::text_w(small, word), small.size};
    list.AddText(small.font, small.size, {start.x - 12 - size.x, start.y - 10 - size.y},
                 ui::colour_u32(palette.muted), word);
  }
  // The wall offered after running into a room, waiting for Enter.
  const ImVec2 last = screen(corners.back());
  if (walls->offer) {
    const geom::Point end{geom::exact::sat_add(corners.back().x, walls->offer->dx.v),
                          geom::exact::sat_sub(corners.back().y, walls->offer->dy.v)};
    list.AddLine(last, screen(end), accent, 3.0f);
    list.AddCircle(screen(end), 9, accent, 0, 2.5f);
  }
  // The line that would close the room.
  if (aim && aim->wall() && !runs.empty()) {
    dashes(screen(aim->point), start, 3, 6, 1.5f);
  } else if (!aim && runs.size() >= 2) {
    dashes(last, start, 3, 6, 1.5f);
  }
  // The aimed wall.
  if (aim && aim->wall()) {
    guides(*aim);
    const ImVec2 end = screen(aim->point);
    list.AddLine(last, end, aim->on_wall ? warn : accent, 3.0f);
    if (aim->closes) {
      list.AddCircle(end, 11, accent, 0, 2.5f);
    } else {
      list.AddCircleFilled(end, 5, accent);
    }
    label(*aim);
  }
  list.PopClipRect();
}

}  // namespace grimsell
