// The screen painter of the plan's drawing items: each item's colour, stroke width and dashes,
// and its shape handed to the toolkit's painter through the frame's camera. Widths and dashes
// are screen sizes that stay put at every zoom (they grow only with the text size, as the words
// do); only the shapes' places follow the camera.
#pragma once

#include "app/palette.hpp"
#include "grimsell/canvas/camera.hpp"
#include "grimsell/ui/look.hpp"
#include "plan/draw/draw_items.hpp"

#include <imgui.h>

#include <cstdint>
#include <span>

namespace app::theme {
struct Look;
}

namespace grimsell {

// How a line is stroked: solid or dashed (a dash first), its width in tenths of a point, its ink.
struct LineLook {
  bool dashed = false;
  float dash = 0.0f;  // points
  float gap = 0.0f;   // points
  std::uint8_t tenths = 10;
  plan::draw::Ink ink{};
  friend bool operator==(const LineLook&, const LineLook&) = default;
};

// A line style of the drawing as the screen strokes it.
LineLook line_look(const plan::draw::Stroke& stroke);
// An ink's colour in the palette (a product past the job's list takes the job's room fill).
app::theme::Rgba ink_colour(const app::theme::Palette& palette, plan::draw::Ink ink);

// The colour that shows under the polygon: the topmost floor fill (furniture fills don't count)
// holding the polygon's inside point, else the job's room fill. Hover tints are mixed over it.
app::theme::Rgba fill_under(std::span<const plan::draw::Item> items,
                            const app::theme::Palette& palette,
                            std::span<const plan::View> polygon);

// Built by the canvas once a frame and handed to everything that paints over the plan.
struct Pen {
  Camera camera;
  ImDrawList& painter;  // clipped to the canvas
  const app::theme::Look& look;
  const app::theme::Palette& palette;
  const ui::Fonts& fonts;
  ui::Zoom zoom;
  ui::Rect view;  // the canvas on the screen

  ImVec2 screen(plan::View at) const;
  // A size given in points (a stroke, a grip, a gap) in the screen's pixels at the text size.
  float px(float points) const { return zoom.px(points); }
  // The items in the order given; the grid's spacing item paints nothing.
  void paint_items(std::span<const plan::draw::Item> items) const;
  void paint_items(std::span<const plan::draw::Item* const> items) const;
  void paint(const plan::draw::Item& item) const;
  // The polygon filled (its triangles found in plan units, either winding).
  void fill(std::span<const plan::View> polygon, ImU32 colour) const;
  void line(plan::View a, plan::View b, const LineLook& look) const;
  // The label's text centred on its point, turned to read upward when it is turned, underlined
  // in the changed-mark ink.
  void label(const plan::draw::Label& label) const;
};

}  // namespace grimsell
