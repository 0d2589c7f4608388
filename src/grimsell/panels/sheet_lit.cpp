// Where lit numbers stand on the measure-sheet photo's texture, and the view that zooms to them.
#include "grimsell/panels/sheet_lit.hpp"

#include "grimsell/canvas/camera.hpp"
#include "job/job.hpp"

#include <algorithm>
#include <cmath>

namespace grimsell::sheetpane {

std::vector<LitBox> lit_boxes(const job::Job& job, std::span<const LitNumber> numbers) {
  std::vector<LitBox> out;
  for (const auto& [section, id] : numbers) {
    if (section.empty()) {
      if (!job.reader) continue;
      for (const job::Unplaced& u : job.reader->unplaced) {
        if (u.id != id) continue;
        out.push_back({id, u.photo});
        break;
      }
      continue;
    }
    for (const job::Section& s : job.sections) {
      if (s.id != section) continue;
      for (const job::Mark& m : s.marks) {
        if (m.id != id || !m.photo) continue;
        out.push_back({id, *m.photo});
        break;
      }
      break;
    }
  }
  return out;
}

std::optional<ui::Rect> box_on_texture(const job::PhotoBox& box,
                                       const app::photo_map::PhotoMap& map) {
  if (map.full.width == 0 || map.full.height == 0) return std::nullopt;
  // In the photo's own pixels, cut to the photo. Doubles: a box may reach past 32 bits.
  const double full_w = map.full.width, full_h = map.full.height;
  const double x0 = std::min<double>(box[0], full_w);
  const double y0 = std::min<double>(box[1], full_h);
  const double x1 = std::min(static_cast<double>(box[0]) + box[2], full_w);
  const double y1 = std::min(static_cast<double>(box[1]) + box[3], full_h);
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  // Scaled as the photo was loaded.
  const double sx = map.shown.width / full_w, sy = map.shown.height / full_h;
  const double w = map.shown.width, h = map.shown.height;
  const double a0 = x0 * sx, b0 = y0 * sy, a1 = x1 * sx, b1 = y1 * sy;
  // Turned clockwise with it, a quarter at a time, as the picture's pixels were.
  double l = a0, t = b0, r = a1, b = b1;
  switch (map.turn) {
  case 1: l = h - b1, t = a0, r = h - b0, b = a1; break;
  case 2: l = w - a1, t = h - b1, r = w - a0, b = h - b0; break;
  case 3: l = b0, t = w - a1, r = b1, b = w - a0; break;
  default: break;
  }
  return ui::Rect{{static_cast<float>(l), static_cast<float>(t)},
                  {static_cast<float>(r - l), static_cast<float>(b - t)}};
}

std::optional<Fit> zoom_to(std::span<const ui::Rect> boxes, ui::Vec area, const Fit& fitted) {
  if (boxes.empty() || !(area.x > 0.0f) || !(area.y > 0.0f) || !std::isfinite(area.x) ||
      !std::isfinite(area.y))
    return std::nullopt;
  float l = boxes.front().min.x, t = boxes.front().min.y;
  float r = l + boxes.front().size.x, b = t + boxes.front().size.y;
  // Room around them on every side as wide as the largest number's larger side: a number is read
  // with its neighbours, and numbers far apart stay in view together.
  float room = 1.0f;
  for (const ui::Rect& box : boxes) {
    l = std::min(l, box.min.x);
    t = std::min(t, box.min.y);
    r = std::max(r, box.min.x + box.size.x);
    b = std::max(b, box.min.y + box.size.y);
    room = std::max({room, box.size.x, box.size.y});
  }
  const float scale =
      std::min({area.x / (r - l + 2.0f * room), area.y / (b - t + 2.0f * room), zoom_in_limit});
  if (!(scale > fitted.scale)) return fitted;
  return Fit{scale,
             {area.x / 2.0f - (l + r) / 2.0f * scale, area.y / 2.0f - (t + b) / 2.0f * scale}};
}

}  // namespace grimsell::sheetpane
