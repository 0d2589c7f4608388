/*
 * Finds free places beside a wall for its dimension line and tag, then paints them with the
 * outline's handles. The entry point turns plan corners into screen points and collects one list
 * of boxes to avoid: the caller's, then the handles', then the dimension line's once its offset is
 * chosen. Each search reads that list as it stands, so the dimension must be placed before the
 * tag. Both searches take the first clear candidate in a fixed order of preference and fall back
 * to a set spot when none is clear. Handles are painted last, over the wall line.
 */
#include "grimsell/canvas/edit_overlay.hpp"

#include "app/look.hpp"
#include "grimsell/canvas/pen.hpp"
#include "grimsell/ui/field.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/text.hpp"
#include "plan/outline.hpp"
#include "solve/doorway.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace grimsell {

namespace {

ui::Vec edit_at(ui::Vec a, float f, ui::Vec b) {
  return {a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)};
}

// Touching edges count as meeting.
bool edit_meets(const ScreenBox& a, const ScreenBox& b) {
  return a.min_x <= b.max_x && b.min_x <= a.max_x && a.min_y <= b.max_y && b.min_y <= a.max_y;
}

ScreenBox edit_grown(const ScreenBox& b, float by) {
  return {b.min_x - by, b.min_y - by, b.max_x + by, b.max_y + by};
}

ScreenBox edit_around(ui::Vec c, float half) {
  return {c.x - half, c.y - half, c.x + half, c.y + half};
}

// The dimension's middle half at offset d, its box grown by 5.
ScreenBox edit_dimension_box(ui::Vec e1, ui::Vec e2, ui::Vec n, float d, ui::Zoom zoom) {
  // For a side from (0, 0) to (100, 0) with n = (0, 1) and d = 14 at zoom 1, the line runs from
  // (25, 14) to (75, 14) and the box is (20, 9) to (80, 19).
  const ui::Vec a = edit_at(e1, 0.25f, e2);
  const ui::Vec b = edit_at(e1, 0.75f, e2);
  const ui::Vec p1{a.x + d * n.x, a.y + d * n.y};
  const ui::Vec p2{b.x + d * n.x, b.y + d * n.y};
  return edit_grown(
      {std::min(p1.x, p2.x), std::min(p1.y, p2.y), std::max(p1.x, p2.x), std::max(p1.y, p2.y)},
      zoom.px(5.0f));
}

// Growing the avoided boxes sets the least gap. As touching counts as meeting, the gap must be
// more than `grow` on at least one axis. With nothing to avoid, any box is clear.
bool edit_clear(const ScreenBox& box, std::span<const ScreenBox> avoid, float grow) {
  return std::none_of(avoid.begin(), avoid.end(),
                      [&](const ScreenBox& b) { return edit_meets(edit_grown(b, grow), box); });
}

// A side's direction, of unit length unless the side has none.
ui::Vec edit_unit(ui::Vec a, ui::Vec b) {
  const ui::Vec d{b.x - a.x, b.y - a.y};
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  // Two corners can fall on one screen point; dividing by that zero length would spread NaN into
  // every position worked out from it.
  if (len == 0.0f) return d;
  return {d.x / len, d.y / len};
}

}  // namespace

float dimension_offset(ui::Vec e1, ui::Vec e2, ui::Vec n, std::span<const ScreenBox> avoid,
                       ui::Zoom zoom) {
  for (int k = 0; k < 20; ++k) {
    // k = 0 gives 14 and k = 9 gives 68; k = 10 changes sides with -18 and k = 19 ends at -72. The
    // order is the preference, as the first clear offset wins.
    const float d = zoom.px(k < 10 ? 14.0f + 6.0f * static_cast<float>(k)
                                   : -18.0f - 6.0f * static_cast<float>(k - 10));
    // The line's box already holds 5 points of margin, so with these 3 the line itself stays more
    // than 8 points from an avoided box.
    if (edit_clear(edit_dimension_box(e1, e2, n, d, zoom), avoid, zoom.px(3.0f))) return d;
  }
  return zoom.px(14.0f);
}

ui::Vec wall_tag_spot(const ui::Rect& view, ui::Vec e1, ui::Vec e2, ui::Vec n, ui::Vec size,
                      std::span<const ScreenBox> avoid, ui::Zoom zoom) {
  const auto px = [zoom](float points) { return zoom.px(points); };
  const float left = view.min.x + px(4.0f);
  const float top = view.min.y + px(4.0f);
  const float right = view.min.x + view.size.x - px(4.0f);
  const float bottom = view.min.y + view.size.y - px(4.0f);
  const auto fits = [&](ui::Vec at) {
    // The whole tag has to lie inside the margins; resting exactly on one is allowed.
    if (at.x < left || at.y < top || at.x + size.x > right || at.y + size.y > bottom) return false;
    return edit_clear({at.x, at.y, at.x + size.x, at.y + size.y}, avoid, px(4.0f));
  };
  for (const float f : {0.5f, 0.25f, 0.75f, 0.1f, 0.9f}) {
    const ui::Vec q = edit_at(e1, f, e2);
    for (int j = 0; j < 8; ++j) {
      const float d = px(34.0f + 16.0f * static_cast<float>(j));
      // `at` is the tag's top-left corner, set 40 left of and 10 above the point reached along the
      // normal, whatever the tag's size.
      const ui::Vec at{q.x + d * n.x - px(40.0f), q.y + d * n.y - px(10.0f)};
      if (fits(at)) return at;
    }
    for (int j = 0; j < 6; ++j) {
      // The tag hangs down from `at`, so a side whose outward direction is up needs the tag's
      // height as extra distance. With n = (0, 1) and a height of 20, the first try is d = 54: the
      // tag spans 64 to 44 above the side.
      const float d = size.y + px(34.0f + 16.0f * static_cast<float>(j));
      const ui::Vec at{q.x - d * n.x - px(40.0f), q.y - d * n.y - px(10.0f)};
      if (fits(at)) return at;
    }
  }
  const ui::Vec q = edit_at(e1, 0.5f, e2);
  const ui::Vec at{q.x + px(34.0f) * n.x - px(40.0f), q.y + px(34.0f) * n.y - px(10.0f)};
  // Each axis moves by its overhang alone: with left at 4, a tag at x = -6 moves right by 10. The
  // avoided boxes are not consulted here, so the tag may cover one.
  return {at.x + std::max(left - at.x, 0.0f) - std::max(at.x + size.x - right, 0.0f),
          at.y + std::max(top - at.y, 0.0f) - std::max(at.y + size.y - bottom, 0.0f)};
}

void edit_overlay(const Pen& pen, std::span<const plan::View> corners, const Editing* typed,
                  ImU32 colour, int lit_kind, std::size_t lit_index,
                  std::span<const ScreenBox> avoid) {
  const std::size_t n = corners.size();
  if (n == 0) return;
  std::vector<ui::Vec> at;
  std::vector<ui::Vec> middles;
  at.reserve(n);
  middles.reserve(n);
  for (const plan::View& c : corners) {
    const ImVec2 s = pen.screen(c);
    at.push_back({s.x, s.y});
  }
  // Entry i is the middle of the side from corner i to the next, the last side closing back to
  // corner 0. `lit_index` counts sides the same way.
  for (std::size_t i = 0; i < n; ++i) {
    const plan::View& a = corners[i];
    const plan::View& b = corners[(i + 1) % n];
    // Halves toward zero, with no overflow on the way.
    const plan::View mid{static_cast<std::int64_t>((static_cast<__int128>(a.x) + b.x) / 2),
                         static_cast<std::int64_t>((static_cast<__int128>(a.y) + b.y) / 2)};
    const ImVec2 s = pen.screen(mid);
    middles.push_back({s.x, s.y});
  }
  std::vector<ScreenBox> boxes(avoid.begin(), avoid.end());
  // A disc of radius 5 with half of its 1.6 stroke outside reaches 5.8. The squares below are
  // stroked inside their edge, so their half width of 4.5 is enough.
  for (const ui::Vec& c : at) boxes.push_back(edit_around(c, pen.px(5.8f)));
  for (const ui::Vec& m : middles) boxes.push_back(edit_around(m, pen.px(4.5f)));

  // Twice the signed area by the shoelace sum; its sign tells which way round the corners run on
  // screen. The square (0, 0), (10, 0), (10, 10), (0, 10) gives +200.
  float twice_area = 0.0f;
  for (std::size_t i = 0; i < n; ++i)
    twice_area += at[i].x * at[(i + 1) % n].y - at[i].y * at[(i + 1) % n].x;

  const ImU32 accent = ui::colour_u32(pen.palette.accent);
  const ImU32 panel = ui::colour_u32(pen.palette.panel);
  // `typed` may be null, its wall unset, or its index past the outline's end; any of these leaves
  // just the handles to paint.
  if (typed && typed->wall && *typed->wall < n) {
    const auto [ia, ib] = plan::edit::wall_ends(*typed->wall, n);
    const ui::Vec a = at[ia];
    const ui::Vec b = at[ib];
    pen.painter.AddLine({a.x, a.y}, {b.x, b.y}, accent, pen.px(4.0f));
    const ui::Vec u = edit_unit(a, b);
    // Picks the perpendicular that points into the room. In the +200 square the first side has u =
    // (1, 0), and (0, 1) leads inside; corners running the other way need the opposite one.
    const ui::Vec normal = twice_area >= 0.0f ? ui::Vec{-u.y, u.x} : ui::Vec{u.y, -u.x};
    // e2 is the corner that will move, so the arrow drawn at p2 is on its side.
    const ui::Vec e1 = typed->moves_end ? a : b;
    const ui::Vec e2 = typed->moves_end ? b : a;

    const float d = dimension_offset(e1, e2, normal, boxes, pen.zoom);
    // Added before the tag is placed, so that the tag keeps off the dimension line too.
    boxes.push_back(edit_dimension_box(e1, e2, normal, d, pen.zoom));
    const ui::Vec q1 = edit_at(e1, 0.25f, e2);
    const ui::Vec q2 = edit_at(e1, 0.75f, e2);
    const ImVec2 p1{q1.x + d * normal.x, q1.y + d * normal.y};
    const ImVec2 p2{q2.x + d * normal.x, q2.y + d * normal.y};
    pen.painter.AddLine(p1, p2, accent, pen.px(2.4f));
    const ui::Vec back = edit_unit({p2.x, p2.y}, {p1.x, p1.y});
    const ui::Vec v{back.x * pen.px(9.0f), back.y * pen.px(9.0f)};
    // Cosine and sine of half a radian. Turning the 9-point vector that runs back along the line
    // by that angle both ways gives the two strokes of the arrowhead.
    constexpr float cos_half = 0.877583f;
    constexpr float sin_half = 0.479426f;
    for (const float s : {sin_half, -sin_half}) {
      const ImVec2 tip{p2.x + v.x * cos_half - v.y * s, p2.y + v.x * s + v.y * cos_half};
      pen.painter.AddLine(p2, tip, accent, pen.px(2.4f));
    }

    const plan::View& pa = corners[ia];
    const plan::View& pb = corners[ib];
    // Measured from the plan's own coordinates, not the screen points, so zoom and rounding on
    // screen don't change the words.
    const auto length = solve::wall_length(pa.x, pa.y, pb.x, pb.y);
    const std::string words = length ? length->fmt_inch() : std::string("?");
    const std::string text = typed->typed.empty()
                                 ? words + ". Type a length, Enter."
                                 : typed->typed + "|" + field::preview(typed->typed, false);
    const ImVec2 size = ui::measure(
        pen.fonts, app::theme::Font::job(pen.look.type_ramp.small, text, pen.palette.ink),
        pen.zoom);
    // The search gets the measured text plus padding, 12 across and 6 down, so the text has to be
    // final by now.
    const ui::Vec spot = wall_tag_spot(
        pen.view, e1, e2, normal, {size.x + pen.px(12.0f), size.y + pen.px(6.0f)}, boxes, pen.zoom);
    tag(pen, text, spot.x, spot.y);
  }

  for (std::size_t i = 0; i < n; ++i) {
    const float half = pen.px(4.5f);
    const ImVec2 min{middles[i].x - half, middles[i].y - half};
    const ImVec2 max{middles[i].x + half, middles[i].y + half};
    const bool lit = lit_kind == lit_side && i == lit_index;
    pen.painter.AddRectFilled(min, max, lit ? colour : panel);
    ui::stroke_inside(pen.painter, min, max, colour, 0.0f, pen.px(1.6f));
  }
  for (std::size_t i = 0; i < n; ++i) {
    const bool lit = lit_kind == lit_corner && i == lit_index;
    pen.painter.AddCircleFilled({at[i].x, at[i].y}, pen.px(5.0f), lit ? colour : panel);
    pen.painter.AddCircle({at[i].x, at[i].y}, pen.px(5.0f), colour, 0, pen.px(1.6f));
  }
}

}  // namespace grimsell
