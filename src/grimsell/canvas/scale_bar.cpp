/*
 * Paints a scale bar at the lower left of the view, on a plate with labels in feet. The camera's
 * scale gives a foot's length in points, `scale_bar_feet` picks a round number of feet from it,
 * and only then is the length turned into pixels for drawing. When no number suits, nothing is
 * painted and no box is returned.
 */
#include "grimsell/canvas/scale_bar.hpp"

#include "app/look.hpp"
#include "grimsell/canvas/pen.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/text.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace grimsell {

namespace {

// The plate is the plan's colour a shade darker, its transparency darkened alike.
std::uint8_t scale_bar_shade(std::uint8_t v) {
  // Adding 0.5 before the floor rounds to the nearest: 255 gives 234.6, then 235.
  return static_cast<std::uint8_t>(
      std::floor(std::min(std::max(static_cast<float>(v) * 0.92f + 0.5f, 0.0f), 255.0f)));
}

// (x, y) is the label's centre, so the text is measured before it can be placed.
void scale_bar_label(const Pen& pen, const std::string& text, float x, float y) {
  const app::theme::LayoutJob job =
      app::theme::Font::job(pen.look.type_ramp.small, text, pen.palette.muted);
  const ImVec2 size = ui::measure(pen.fonts, job, pen.zoom);
  const ImVec2 at{x - size.x / 2.0f, y - size.y / 2.0f};
  ui::paint(pen.painter, pen.fonts, at, job, pen.zoom);
  // Tests read the labels by their words and places.
  if (ui::recorder)
    ui::recorder->push_back({text, ui::Rect{{at.x, at.y}, {size.x, size.y}}, ui::Role::Text});
}

}  // namespace

// Takes the largest step whose bar is 40 to 180 long: at 10 points a foot, 20 ft would be 200, so
// it gives 10 ft at 100.
std::optional<int> scale_bar_feet(float foot) {
  if (!std::isfinite(foot) || foot <= 0.0f) return std::nullopt;
  for (const int k : {100, 50, 20, 10, 5, 2, 1}) {
    const float length = static_cast<float>(k) * foot;
    if (length >= 40.0f && length <= 180.0f) return k;
  }
  // Reached when a foot is longer than 180 or 100 ft is shorter than 40. At 200 a foot it gives 1,
  // over the usual length; at 0.3 it gives 200, a bar of 60. Below 0.08 even 500 ft is too short.
  for (const int k : {1, 2, 5, 10, 20, 50, 100, 200, 500})
    if (static_cast<float>(k) * foot >= 40.0f) return k;
  return std::nullopt;
}

std::optional<ScreenBox> paint_scale_bar(const Pen& pen) {
  // The bar's bounds are points: a foot's length in points picks it, and its pixels draw it.
  const float foot = in_points(pen.camera, pen.zoom).scale * 192.0f;
  const std::optional<int> feet = scale_bar_feet(foot);
  if (!feet) return std::nullopt;
  const float length = pen.px(static_cast<float>(*feet) * foot);
  const auto px = [&pen](float points) { return pen.px(points); };
  const float ox = pen.view.min.x + px(16.0f);
  const float oy = pen.view.min.y + pen.view.size.y - px(26.0f);

  const app::theme::Rgba plan = pen.palette.plan;
  const app::theme::Rgba plate{scale_bar_shade(plan.r), scale_bar_shade(plan.g),
                               scale_bar_shade(plan.b), scale_bar_shade(plan.a)};
  pen.painter.AddRectFilled({ox - px(10.0f), oy - px(6.0f)},
                            {ox + length + px(10.0f), oy + px(26.0f)}, ui::colour_u32(plate),
                            px(2.0f));

  const ImU32 ink = ui::colour_u32(pen.palette.ink);
  // Only the left half is filled while the outline runs the full length, so the edge of the fill
  // marks the middle.
  pen.painter.AddRectFilled({ox, oy}, {ox + length / 2.0f, oy + px(6.0f)}, ink);
  pen.painter.AddRect({ox, oy}, {ox + length, oy + px(6.0f)}, ink, 0.0f, 0, px(1.0f));

  const float label_y = oy + px(15.0f);
  scale_bar_label(pen, "0", ox, label_y);
  // An odd count has no whole number for its middle: 5 / 2 would label it 2', so the label is left
  // off.
  if (*feet % 2 == 0)
    scale_bar_label(pen, std::to_string(*feet / 2) + "'", ox + length / 2.0f, label_y);
  scale_bar_label(pen, std::to_string(*feet) + "'", ox + length, label_y);

  // Reaches 10 further than the plate on either side, because the end labels are centred on the
  // bar's ends and half of each lies beyond them.
  return ScreenBox{ox - px(20.0f), oy - px(6.0f), ox + length + px(20.0f), oy + px(26.0f)};
}

}  // namespace grimsell
