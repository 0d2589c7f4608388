// The spot of a room's tag and the rooms that get one. Screen points are floats: the candidates
// are made by index from the first, never by adding the step again and again, so that a long
// row ends where the rule says and not where the rounding drifted.
#include "grimsell/canvas/room_marks.hpp"

#include "job/job.hpp"
#include "plan/details.hpp"
#include "plan/plan.hpp"

#include <algorithm>
#include <cstddef>

namespace grimsell {

namespace {

struct RoomMarksCandidate {
  float x = 0, y = 0;
  float d2 = 0;  // squared distance from the first candidate
};

// Closed intervals on both axes: boxes that only touch meet.
bool room_marks_meet(const ScreenBox& a, const ScreenBox& b) {
  return a.min_x <= b.max_x && b.min_x <= a.max_x && a.min_y <= b.max_y && b.min_y <= a.max_y;
}

ScreenBox room_marks_grown(const ScreenBox& b, float by) {
  return {b.min_x - by, b.min_y - by, b.max_x + by, b.max_y + by};
}

// Even-odd rule, the closing edge included: edges that a ray from the point toward +x crosses.
bool room_marks_inside(std::span<const ui::Vec> outline, float x, float y) {
  bool in = false;
  const std::size_t n = outline.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const ui::Vec a = outline[j];
    const ui::Vec b = outline[i];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// Whether the segment meets the closed box: clipped to it, something is left (Liang-Barsky).
bool room_marks_cuts(ui::Vec a, ui::Vec b, const ScreenBox& box) {
  float t0 = 0.0f, t1 = 1.0f;
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float p[4] = {-dx, dx, -dy, dy};
  const float q[4] = {a.x - box.min_x, box.max_x - a.x, a.y - box.min_y, box.max_y - a.y};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0.0f) {
      if (q[k] < 0.0f) return false;  // parallel to that side and outside it
      continue;
    }
    const float t = q[k] / p[k];
    if (p[k] < 0.0f) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  return true;
}

bool room_marks_walls_clear(std::span<const ui::Vec> outline, const ScreenBox& box) {
  const std::size_t n = outline.size();
  for (std::size_t i = 0; i < n; ++i)
    if (room_marks_cuts(outline[i], outline[(i + 1) % n], box)) return false;
  return true;
}

}  // namespace

std::optional<ScreenBox> mark_spot(std::span<const ui::Vec> outline,
                                   std::span<const ScreenBox> taken, float w, float h) {
  if (outline.empty()) return std::nullopt;
  ScreenBox room{outline[0].x, outline[0].y, outline[0].x, outline[0].y};
  for (const ui::Vec p : outline) {
    room.min_x = std::min(room.min_x, p.x);
    room.min_y = std::min(room.min_y, p.y);
    room.max_x = std::max(room.max_x, p.x);
    room.max_y = std::max(room.max_y, p.y);
  }
  const float room_w = room.max_x - room.min_x;
  const float room_h = room.max_y - room.min_y;
  if (!(room_w >= w + 8.0f) || !(room_h >= h + 8.0f)) return std::nullopt;

  std::vector<ScreenBox> near;
  const ScreenBox reach = room_marks_grown(room, 4.0f);
  for (const ScreenBox& b : taken)
    if (room_marks_meet(b, reach)) near.push_back(b);

  const float x0 = room.min_x + w / 2.0f + 8.0f;
  const float y0 = room.min_y + h / 2.0f + 8.0f;
  const float x1 = room.max_x - w / 2.0f - 4.0f;
  const float y1 = room.max_y - h / 2.0f - 4.0f;
  if (x1 < x0 || y1 < y0) return std::nullopt;
  const float step = std::max(std::max(room_w, room_h) / 40.0f, 6.0f);
  std::vector<RoomMarksCandidate> candidates;
  for (int row = 0;; ++row) {
    const float y = y0 + static_cast<float>(row) * step;
    if (!(y <= y1)) break;
    for (int col = 0;; ++col) {
      const float x = x0 + static_cast<float>(col) * step;
      if (!(x <= x1)) break;
      candidates.push_back({x, y, (x - x0) * (x - x0) + (y - y0) * (y - y0)});
    }
  }
  std::stable_sort(
      candidates.begin(), candidates.end(),
      [](const RoomMarksCandidate& a, const RoomMarksCandidate& b) { return a.d2 < b.d2; });

  for (const RoomMarksCandidate& c : candidates) {
    const ScreenBox box{c.x - w / 2.0f, c.y - h / 2.0f, c.x + w / 2.0f, c.y + h / 2.0f};
    if (outline.size() >= 2 && !(room_marks_inside(outline, box.min_x + 1.0f, box.min_y + 1.0f) &&
                                 room_marks_inside(outline, box.max_x - 1.0f, box.min_y + 1.0f) &&
                                 room_marks_inside(outline, box.min_x + 1.0f, box.max_y - 1.0f) &&
                                 room_marks_inside(outline, box.max_x - 1.0f, box.max_y - 1.0f)))
      continue;
    if (!room_marks_walls_clear(outline, room_marks_grown(box, 2.0f))) continue;
    const ScreenBox spaced = room_marks_grown(box, 4.0f);
    if (std::any_of(near.begin(), near.end(),
                    [&](const ScreenBox& b) { return room_marks_meet(b, spaced); }))
      continue;
    return box;
  }
  return std::nullopt;
}

std::vector<const plan::RoomShape*> rooms_with_problems(const std::vector<plan::Group>& groups,
                                                        const job::Job& job) {
  std::vector<const plan::RoomShape*> out;
  for (const plan::Group& g : groups)
    for (const plan::RoomShape& r : g.rooms) {
      if (r.flight) continue;
      if (!r.merged && job.merge_of(r.id) != nullptr) continue;
      if (plan::details::room_details(job, r.id).subfloor_problems.empty()) continue;
      out.push_back(&r);
    }
  return out;
}

}  // namespace grimsell
