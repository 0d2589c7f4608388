/*
 * Measures, places and paints the small labels over the plan. Text is set and measured first, the
 * size with its margins goes to a placing function that returns a top-left corner, and then the
 * box, its text and a note for the recorder follow. Margins used for placing must match those used
 * for painting, because tag measures its text again on its own. The placing functions and the
 * angle arithmetic need no pen, so they can be called without a frame.
 */
#include "grimsell/canvas/tags.hpp"

#include "app/look.hpp"
#include "grimsell/canvas/pen.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/text.hpp"

#include <algorithm>
#include <cmath>

namespace grimsell {

namespace {

// The text set in the small style; an empty text takes no room at all.
struct TagsText {
  app::theme::LayoutJob job;
  ImVec2 size;
};

TagsText tags_text(const Pen& pen, std::string_view text, app::theme::Rgba colour) {
  TagsText t{app::theme::Font::job(pen.look.type_ramp.small, text, colour), {0.0f, 0.0f}};
  // Measured at the pen's zoom, so the size can be added directly to margins that went through
  // pen.px.
  if (!text.empty()) t.size = ui::measure(pen.fonts, t.job, pen.zoom);
  return t;
}

// Tests find what the canvas wrote by its words and box.
void tags_note(std::string_view text, const ScreenBox& b) {
  // With no recorder set nothing is noted, and no string is built.
  if (ui::recorder == nullptr) return;
  ui::recorder->push_back({std::string(text),
                           ui::Rect{{b.min_x, b.min_y}, {b.max_x - b.min_x, b.max_y - b.min_y}},
                           ui::Role::Text});
}

// A box filled and then edged inside, both with the same corners.
void tags_box(const Pen& pen, const ScreenBox& b, app::theme::Rgba fill, app::theme::Rgba edge,
              float radius) {
  const ImVec2 min{b.min_x, b.min_y};
  const ImVec2 max{b.max_x, b.max_y};
  // The fill goes down first; painted second it would cover the edge, which lies inside the same
  // rectangle.
  pen.painter.AddRectFilled(min, max, ui::colour_u32(fill), radius);
  ui::stroke_inside(pen.painter, min, max, ui::colour_u32(edge), radius, pen.px(1.0f));
}

}  // namespace

ScreenBox tag(const Pen& pen, std::string_view text, float x, float y) {
  const TagsText t = tags_text(pen, text, pen.palette.ink);
  // The 12 across and 6 down are twice the 6 and 3 the text is inset by below, which centres it.
  // Change them together, and in tag_clear_of and tag_by as well.
  const ScreenBox box{x, y, x + t.size.x + pen.px(12.0f), y + t.size.y + pen.px(6.0f)};
  tags_box(pen, box, pen.palette.panel, pen.palette.accent, pen.px(ui::corner(pen.look.radius_md)));
  if (!text.empty())
    ui::paint(pen.painter, pen.fonts, {x + pen.px(6.0f), y + pen.px(3.0f)}, t.job, pen.zoom);
  tags_note(text, box);
  return box;
}

ScreenBox tag_clear_of(const Pen& pen, std::string_view text, ui::Vec anchor,
                       std::span<const ScreenBox> boxes) {
  const TagsText t = tags_text(pen, text, pen.palette.ink);
  const ui::Vec at = chip_spot(pen.view, boxes, anchor, t.size.x + pen.px(12.0f),
                               t.size.y + pen.px(6.0f), pen.zoom);
  return tag(pen, text, at.x, at.y);
}

ui::Vec tag_by_spot(const ui::Rect& view, ui::Vec size, ui::Vec pointer, ui::Zoom zoom) {
  const float right = view.min.x + view.size.x;
  const float bottom = view.min.y + view.size.y;
  const float off = zoom.px(16.0f), edge = zoom.px(8.0f);
  ui::Vec at{pointer.x + off, pointer.y + off};
  // In a view 800 wide with a tag 60 wide and the pointer at 780, the right end would be 796 + 60
  // = 856, past 792, so the tag flips to 780 - 16 - 60 = 704.
  if (at.x + size.x > right - edge) at.x = pointer.x - off - size.x;
  if (at.y + size.y > bottom - edge) at.y = pointer.y - off - size.y;
  // Clamped after the flip, so the left and top edges win. With a view 70 wide and the pointer at
  // 30, the flip gives -46 and the tag ends at 8, even though its right end at 68 then passes the
  // margin at 62.
  at.x = std::max(at.x, view.min.x + edge);
  at.y = std::max(at.y, view.min.y + edge);
  return at;
}

void tag_by(const Pen& pen, std::string_view text, ui::Vec pointer) {
  const TagsText t = tags_text(pen, text, pen.palette.ink);
  const ui::Vec at =
      tag_by_spot(pen.view, {t.size.x + pen.px(12.0f), t.size.y + pen.px(6.0f)}, pointer, pen.zoom);
  tag(pen, text, at.x, at.y);
}

ui::Vec chip_spot(const ui::Rect& view, std::span<const ScreenBox> boxes, ui::Vec anchor,
                  float width, float height, ui::Zoom zoom) {
  const auto px = [zoom](float points) { return zoom.px(points); };
  const float left = view.min.x + px(4.0f);
  const float top = view.min.y + px(4.0f);
  const float right = view.min.x + view.size.x - px(4.0f);
  const float bottom = view.min.y + view.size.y - px(4.0f);
  // Rows are a chip's height and a gap of 4 apart, so neighbouring rows on one side of the anchor
  // don't overlap. A chip 20 high steps by 24 and starts its rows 14, 38, 62 and so on below the
  // anchor; the floor of 12 keeps flat chips from searching too small an area.
  const float step = std::max(height, px(12.0f)) + px(4.0f);
  const float x_right = anchor.x + px(14.0f);
  const float x_left = anchor.x - px(14.0f) - width;

  // The area of the boxes under the chip grown by 8 on each side. A box that only touches the
  // grown edge adds nothing, while boxes that overlap each other each add their share, so a place
  // covered twice weighs more.
  const auto overlap = [&](ui::Vec at) {
    const float x0 = at.x - px(8.0f), y0 = at.y - px(8.0f);
    const float x1 = at.x + width + px(8.0f), y1 = at.y + height + px(8.0f);
    float sum = 0.0f;
    for (const ScreenBox& b : boxes) {
      const float w = std::min(x1, b.max_x) - std::max(x0, b.min_x);
      const float h = std::min(y1, b.max_y) - std::max(y0, b.min_y);
      if (w > 0.0f && h > 0.0f) sum += w * h;
    }
    return sum;
  };

  std::optional<ui::Vec> best;
  float least = 0.0f;
  for (int i = 0; i < 8; ++i) {
    const float d = static_cast<float>(i) * step + px(14.0f);
    const float below = anchor.y + d;
    const float above = anchor.y - d - height;
    const ui::Vec row[] = {{x_right, below}, {x_left, below}, {x_right, above}, {x_left, above}};
    for (const ui::Vec& at : row) {
      // Fitting is judged on the bare chip; the margin of 8 counts only against the boxes.
      const bool fits =
          at.x >= left && at.y >= top && at.x + width <= right && at.y + height <= bottom;
      if (!fits) continue;
      if (boxes.empty()) return at;
      const float covered = overlap(at);
      if (covered == 0.0f) return at;
      // Strictly less, so the earlier spot stays on a tie: under one box covering the whole view,
      // a chip 40 x 20 is covered by 56 x 36 = 2016 at each spot, and the first that fits is kept.
      if (!best || covered < least) {
        best = at;
        least = covered;
      }
    }
  }
  if (best) return *best;
  // Nowhere fits: right of the anchor, pushed inside; a view too small pins it to its top-left.
  return {std::max(std::min(x_right, right - width), left),
          std::max(std::min(anchor.y + px(14.0f), bottom - height), top)};
}

std::vector<ChipLine> snap_chip(const Pen& pen, std::string_view word,
                                std::optional<std::string_view> second, ui::Vec anchor,
                                std::span<const ScreenBox> boxes) {
  const TagsText first = tags_text(pen, word, pen.palette.accent);
  const ImVec2 first_size{first.size.x + pen.px(16.0f), first.size.y + pen.px(8.0f)};
  std::optional<TagsText> under;
  ImVec2 under_size{0.0f, 0.0f};
  if (second) {
    under = tags_text(pen, *second, pen.palette.muted);
    under_size = {under->size.x + pen.px(16.0f), under->size.y + pen.px(6.0f)};
  }
  // Both lines are measured before either is painted, because the spot must suit the pair as a
  // whole: the wider line, and both heights with the gap of 4. The pills themselves keep their own
  // widths and share the left edge.
  const float width = std::max(first_size.x, under_size.x);
  const float height = second ? first_size.y + pen.px(4.0f) + under_size.y : first_size.y;
  const ui::Vec at = chip_spot(pen.view, boxes, anchor, width, height, pen.zoom);

  std::vector<ChipLine> lines;
  const ScreenBox top{at.x, at.y, at.x + first_size.x, at.y + first_size.y};
  tags_box(pen, top, pen.palette.accent_soft, pen.palette.accent,
           pen.px(ui::corner(pen.zoom.pt(first_size.y) / 2.0f)));
  if (!word.empty())
    ui::paint(pen.painter, pen.fonts, {at.x + pen.px(8.0f), at.y + pen.px(4.0f)}, first.job,
              pen.zoom);
  tags_note(word, top);
  lines.push_back({std::string(word), top});
  if (second) {
    const float y = top.max_y + pen.px(4.0f);
    const ScreenBox box{at.x, y, at.x + under_size.x, y + under_size.y};
    tags_box(pen, box, pen.palette.panel, pen.palette.plan_edge,
             pen.px(ui::corner(pen.zoom.pt(under_size.y) / 2.0f)));
    if (!second->empty())
      ui::paint(pen.painter, pen.fonts, {at.x + pen.px(8.0f), y + pen.px(3.0f)}, under->job,
                pen.zoom);
    tags_note(*second, box);
    lines.push_back({std::string(*second), box});
  }
  return lines;
}

float inner_angle(std::span<const plan::View> corners, std::size_t index) {
  const std::size_t n = corners.size();
  if (n < 3 || index >= n) return 0.0f;
  const auto fx = [](const plan::View& v) { return static_cast<float>(v.x); };
  const auto fy = [](const plan::View& v) { return static_cast<float>(v.y); };
  const plan::View& c = corners[index];
  // n is added before 1 is taken away, since the unsigned index 0 would otherwise wrap round;
  // corner 0 of 4 gives 3.
  const plan::View& p = corners[(index + n - 1) % n];
  const plan::View& q = corners[(index + 1) % n];
  const float ux = fx(p) - fx(c), uy = fy(p) - fy(c);
  const float vx = fx(q) - fx(c), vy = fy(q) - fy(c);
  // The cross and dot products of the two arms give the angle between them, 0 to 180 once the sign
  // is dropped. That alone can't tell a corner from its re-entrant counterpart.
  float angle = std::fabs(std::atan2(ux * vy - uy * vx, ux * vx + uy * vy)) * 57.29578f;
  float twice_area = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const plan::View& a = corners[i];
    const plan::View& b = corners[(i + 1) % n];
    twice_area += fx(a) * fy(b) - fy(a) * fx(b);
  }
  const float turn = (fx(c) - fx(p)) * (fy(q) - fy(c)) - (fy(c) - fy(p)) * (fx(q) - fx(c));
  // The outline's signed area tells which way it runs, so a corner turning against it is
  // re-entrant in either direction. For the L (0,0) (160,0) (160,80) (80,80) (80,160) (0,160), the
  // corner (80,80) has a turn of -6400 against a doubled area of 38400, so 90 becomes 270.
  if (turn * twice_area < 0.0f) angle = 360.0f - angle;
  return angle;
}

std::string angle_words(float degrees) {
  const float whole = std::round(degrees);
  // Clamped before the cast, because converting a float outside the range of long is undefined; an
  // infinity or not-a-number is written as 0.
  const long n = std::isfinite(whole) ? static_cast<long>(std::clamp(whole, -1e6f, 1e6f)) : 0;
  return std::to_string(n) + "\u00B0";
}

void angle_chip(const Pen& pen, std::span<const plan::View> corners, std::size_t index) {
  // Checked here as well as in inner_angle, whose 0 for a bad index would be painted as a real
  // angle, and because corners[index] is read below.
  if (corners.size() < 3 || index >= corners.size()) return;
  const ImVec2 at = pen.screen(corners[index]);
  tag(pen, angle_words(inner_angle(corners, index)), at.x + pen.px(12.0f), at.y + pen.px(8.0f));
}

}  // namespace grimsell
