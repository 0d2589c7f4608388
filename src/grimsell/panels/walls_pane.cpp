// The By-wall drawing painted on the plan pane: the walls put with their lengths, the corners,
// the start, a wall offered after running into a room, the closing line, the aimed wall with its
// guides and words, and a corner the start is being offset from. It paints from what it is given
// and changes nothing.
#include "grimsell/panels/walls_pane.hpp"

#include "geom/exact.hpp"
#include "grimsell/canvas/camera.hpp"
#include "grimsell/panels/walls_label.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/widgets.hpp"
#include "plan/plan.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace grimsell::walls {

void paint_pane(const PaneSeen& seen, const ui::Rect& pane, const app::theme::Palette& palette,
                ui::Zoom zoom) {
  const shared::WallDraw& draw = seen.draw;
  const app::theme::Look& look = seen.look;
  const Camera& camera = seen.camera;
  const std::optional<Aim>& aim = seen.aim;
  const controls::Kit kit{look, palette, zoom, seen.installed};
  const plan::Plan& plan = seen.plan;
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
  const auto guides = [&](const Aim& a) {
    for (const Lined& l : a.lined) dashes(screen(l.at), screen(a.point), 6, 4, 1.5f);
  };
  // The aim's words by the pointer, or by the aimed spot when the aim was typed.
  const auto say = [&](const Aim& a) {
    ui::Vec at;
    if (draw.pointer && !a.typed) {
      at = screen_from_plan(camera, pane.min, draw.pointer->at);
    } else {
      const ImVec2 s = screen(a.point);
      at = {s.x, s.y};
    }
    label(list, look, seen.installed, at, palette.accent, palette.on_accent, a.label(), pane);
  };

  // A start being offset from another room's corner.
  if (draw.corner) {
    const auto corners = plan_corners(plan);
    if (*draw.corner < corners.size()) {
      const geom::Point c = corners[*draw.corner].second;
      list.AddCircle(screen(c), 14, ui::colour_u32(palette.this_one_edge), 0, 2.5f);
      if (const auto run = pair_run(draw.pair.value_or(shared::Pair{}), std::nullopt)) {
        const geom::Point end{geom::exact::sat_add(c.x, run->dx.v),
                              geom::exact::sat_sub(c.y, run->dy.v)};
        dashes(screen(c), screen(end), 6, 4, 1.5f);
        list.AddCircle(screen(end), 7, accent, 0, 2.5f);
      }
    }
  }

  if (!draw.walls) {
    if (aim) {
      guides(*aim);
      list.AddCircle(screen(aim->point), 7, aim->on_wall ? warn : accent, 0, 2.5f);
      say(*aim);
    }
    list.PopClipRect();
    return;
  }
  const std::vector<geom::Point>& corners = draw.walls->corners;
  const std::vector<plan::walls_::Run> runs = draw.walls->runs();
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
    const bool fixed = draw.fixing == i;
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
  if (draw.offer) {
    const geom::Point end{geom::exact::sat_add(corners.back().x, draw.offer->dx.v),
                          geom::exact::sat_sub(corners.back().y, draw.offer->dy.v)};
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
    say(*aim);
  }
  list.PopClipRect();
}

}  // namespace grimsell::walls
