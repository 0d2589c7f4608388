/*
 * Draws a set of polygons scaled into a card at the cursor. `plan_thumb` reserves the space,
 * paints the background and border, then asks `thumb_fit` for one scale and origin shared by the
 * whole set, so the rooms keep their places relative to each other. Without a fit it writes a line
 * of words instead.
 */
#include "grimsell/shared/plan_thumb.hpp"

#include "grimsell/canvas/triangulate.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/note_at.hpp"
#include "grimsell/ui/painter.hpp"

#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace grimsell::shared {

namespace {

// Words at the cursor the recorder sees as one text, centred in the card at (pixels).
void thumb_centred(const controls::Kit& kit, ImDrawList& list, ImVec2 min, ImVec2 max,
                   const app::theme::Font& style, app::theme::Rgba colour, std::string_view words) {
  const controls::KitFont f = controls::font_of(kit, style);
  const float w = controls::text_w(f, words);
  // The font's size stands for the height of the words, here and in the noted box.
  const ImVec2 at((min.x + max.x - w) / 2.0f, (min.y + max.y - f.size) / 2.0f);
  list.AddText(f.font, f.size, at, ui::colour_u32(colour), words.data(),
               words.data() + words.size());
  ui::note_at(ui::Role::Text, words, ui::Rect{{at.x, at.y}, {w, f.size}});
}

}  // namespace

std::optional<ThumbFit> thumb_fit(std::span<const std::vector<plan::View>> polygons, double left,
                                  double top, double width, double height) {
  // The bounds start inside out, so the first point sets all four.
  std::int64_t lo_x = std::numeric_limits<std::int64_t>::max(), lo_y = lo_x;
  std::int64_t hi_x = std::numeric_limits<std::int64_t>::min(), hi_y = hi_x;
  bool any = false;
  for (const std::vector<plan::View>& polygon : polygons) {
    for (const plan::View& p : polygon) {
      any = true;
      lo_x = std::min(lo_x, p.x);
      lo_y = std::min(lo_y, p.y);
      hi_x = std::max(hi_x, p.x);
      hi_y = std::max(hi_y, p.y);
    }
  }
  // Without a point the bounds are still the extreme starting values and mean nothing.
  if (!any) return std::nullopt;
  // In doubles: the difference of two far-apart plan points doesn't fit 64 bits.
  const double w = std::max(static_cast<double>(hi_x) - static_cast<double>(lo_x), 1.0);
  // At least 1, so that a lone point or a flat row of points doesn't divide by zero below.
  const double h = std::max(static_cast<double>(hi_y) - static_cast<double>(lo_y), 1.0);
  ThumbFit fit;
  fit.least_x = static_cast<double>(lo_x);
  fit.least_y = static_cast<double>(lo_y);
  // The tighter direction sets the scale and the other is centred. A plan 200 by 100 in an area
  // 100 by 100 at (10, 10) gets scale 0.5, origin x 10 + 50 - 50 = 10 and origin y 10 + 50 - 25 =
  // 35.
  fit.scale = std::min(width / w, height / h);
  fit.origin_x = left + width / 2.0 - w * fit.scale / 2.0;
  fit.origin_y = top + height / 2.0 - h * fit.scale / 2.0;
  return fit;
}

void plan_thumb(const controls::Kit& kit, std::span<const std::vector<plan::View>> polygons,
                app::theme::Rgba fill, float height) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  const ImVec2 min = ImGui::GetCursorScreenPos();
  const ImVec2 size(std::max(ImGui::GetContentRegionAvail().x, 1.0f), std::max(z.px(height), 1.0f));
  const ImVec2 max(min.x + size.x, min.y + size.y);
  // Hover only: the card answers no click.
  ImGui::Dummy(size);
  ui::note(ui::Role::Box, "plan thumbnail");

  ImDrawList& list = *ImGui::GetWindowDrawList();
  const float radius = z.px(ui::corner(kit.look.radius_md));
  list.AddRectFilled(min, max, ui::colour_u32(p.plan), radius);
  if (p.stroke_rule > 0) {
    // The line is drawn centred on its path, so moving it in by half its width keeps it inside the
    // card.
    const float w = z.px(p.stroke_rule), in = w / 2.0f;
    list.AddRect({min.x + in, min.y + in}, {max.x - in, max.y - in}, ui::colour_u32(p.border),
                 radius, 0, w);
  }

  const float margin = z.px(16.0f);
  // Margins wider than the card leave an area of 0, which makes the scale 0; a negative area would
  // turn the plan over.
  const std::optional<ThumbFit> fit =
      thumb_fit(polygons, min.x + margin, min.y + margin, std::max(size.x - 2 * margin, 0.0f),
                std::max(size.y - 2 * margin, 0.0f));
  if (!fit) {
    thumb_centred(kit, list, min, max, kit.look.type_ramp.body, p.muted, "No rooms yet");
    return;
  }
  const ImU32 fill_u32 = ui::colour_u32(fill);
  const ImU32 wall = ui::colour_u32(p.wall);
  std::vector<ui::Vec> points;
  std::vector<ImVec2> outline;
  for (const std::vector<plan::View>& polygon : polygons) {
    // Fewer than three corners enclose nothing. Their points still counted in `thumb_fit`, so a
    // set of only such polygons leaves the card bare, without the words.
    if (polygon.size() < 3) continue;
    points.clear();
    outline.clear();
    for (const plan::View& v : polygon) {
      const ImVec2 at(static_cast<float>(fit->origin_x +
                                         (static_cast<double>(v.x) - fit->least_x) * fit->scale),
                      static_cast<float>(fit->origin_y +
                                         (static_cast<double>(v.y) - fit->least_y) * fit->scale));
      points.push_back({at.x, at.y});
      outline.push_back(at);
    }
    // One mesh, not a smoothed fill a triangle: those show their seams inside a room.
    ui::mesh(list, outline, triangulate(points), fill_u32);
    if (p.wall.a != 0)
      list.AddPolyline(outline.data(), static_cast<int>(outline.size()), wall, ImDrawFlags_Closed,
                       z.px(1.2f));
  }
}

}  // namespace grimsell::shared
