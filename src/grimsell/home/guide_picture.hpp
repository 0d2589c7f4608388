// The getting-started guide's pictures and its progress row: sketches of the control each step
// talks about and of what it makes, painted every frame from fixed geometry in the colours of the
// theme shown (only the printed page keeps paper colours of its own). All places and sizes are
// in points; the painter turns them into the toolkit's pixels by the zoom, paints them on a draw
// list already clipped to the area, and notes each shape for a test that asks it to.
#pragma once

#include "app/look.hpp"
#include "app/palette.hpp"
#include "app/theme.hpp"

#include <imgui.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell::controls {
struct Kit;
}

namespace grimsell::guide {

// A point or a size in points.
using Pt = ImVec2;

// A rectangle in points.
struct Area {
  Pt min{};
  Pt max{};
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  Pt centre() const { return {(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f}; }
};

// One shape painted, as a test reads it back (points).
struct Shape {
  enum class Kind : std::uint8_t { Fill, Edge, Line, Dashed, Dot, Outline, Text };
  Kind kind = Kind::Fill;
  // Fill and Edge: the rectangle's corners; Line and Dashed: the ends; Dot: the centre, and the
  // radius in `b.x`; Outline: the corners of the box round its points; Text: the top-left corner
  // and the size.
  Pt a{};
  Pt b{};
  app::theme::Rgba colour{};
  float width = 0.0f;  // strokes, points
  std::string text;    // Text only
};

// Paints in points on a draw list (none: nothing is painted), through the kit's fonts and zoom,
// and notes every shape in `shapes` when given.
class Painter {
public:
  Painter(const controls::Kit& kit, ImDrawList* list, std::vector<Shape>* shapes = nullptr);

  const controls::Kit& kit() const { return kit_; }

  void fill(Pt min, Pt max, app::theme::Rgba colour, float radius);
  // An edge drawn inside the rectangle.
  void edge(Pt min, Pt max, app::theme::Rgba colour, float radius, float width);
  void line(Pt from, Pt to, app::theme::Rgba colour, float width);
  // `on` long dashes with `off` gaps, a dash first at `from`.
  void dashed(Pt from, Pt to, float on, float off, app::theme::Rgba colour, float width);
  void dot(Pt centre, float radius, app::theme::Rgba colour);
  // The closed line through the points.
  void outline(std::span<const Pt> points, app::theme::Rgba colour, float width);
  // One line of our words in the family of `style` at `size` points, its top-left corner given.
  void text(const app::theme::Font& style, float size, Pt at, app::theme::Rgba colour,
            std::string_view words);
  // How much room that line takes.
  Pt text_size(const app::theme::Font& style, float size, std::string_view words) const;

private:
  const controls::Kit& kit_;
  ImDrawList* list_;
  std::vector<Shape>* shapes_;

  ImVec2 px(Pt at) const;
  void note(Shape shape);
};

// What one picture draws with: the painter, the look (its type styles) and the palette shown.
struct Draw {
  Painter& pen;
  const app::theme::Look& look;
  const app::theme::Palette& palette;

  // A button's width: its label on one line at 13 points (plain: the body family; primary: the
  // strong one) and 24.
  float button_size(std::string_view label, bool plain) const;
  // A button in the rectangle; given back so that the next piece can be placed against it.
  Area button_in(Area rect, std::string_view label, bool plain, bool highlighted) const;
  // A card with a hard shadow and its title.
  void card(Area rect, std::string_view title) const;
  // A labelled field on a card, its middle line `offset` below the card's top.
  void field_row(Area card, float offset, std::string_view label, std::string_view value,
                 bool highlighted) const;
  // A roll of carpet with three cuts, under a tape measure.
  void strip(Area rect) const;
  // The highlight round the control a step points at: the rectangle grown by `margin`.
  void halo(Area rect, float margin) const;
  // A line with a head at `to`.
  void arrow(Pt from, Pt to) const;
  // Words in the small style and the muted colour, centred on the point.
  void caption(Pt centre, std::string_view words) const;
};

// An L-shaped room drawn wall by wall, `walls` of its six done (solid), the next one dashed,
// with a dot on each corner reached; unit `u` points.
void walls_so_far(Painter& pen, app::theme::Rgba colour, int walls, float x, float y, float u);
// The finished L-shaped room: filled, then outlined (no outline in a fully clear wall colour).
void room_filled(Painter& pen, app::theme::Rgba fill, app::theme::Rgba wall, float x, float y,
                 float u);
// A printed work-order page with its shadow; the paper keeps its own colours in every theme.
void page(Painter& pen, app::theme::Rgba shadow, float shadow_offset, Area rect);

// The picture of the step (0 is the first; 8 and past draw the last) on the area, which the
// painter's list is clipped to: the sheet, its grid, the step's drawing and the frame.
void picture(Painter& pen, const app::theme::Look& look, const app::theme::Palette& palette,
             Area area, std::size_t step);

// The progress row in its area (560 by 18): "Step {} of {}" and a bar for each step.
void progress(Painter& pen, const app::theme::Look& look, const app::theme::Palette& palette,
              Area area, std::size_t step);

}  // namespace grimsell::guide
