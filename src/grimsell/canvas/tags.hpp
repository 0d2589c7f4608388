// The two label shapes the canvas writes over the plan, in screen points: the tag (a panel box
// with an accent edge, for sizes, lengths and angles) and the chip (one or two pills, for what a
// point snapped to and the tape's readings), with the placing rules that keep them inside the
// canvas and off the labels already there.
#pragma once

#include "grimsell/ui/window.hpp"
#include "plan/view.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell {

struct Pen;

// A rectangle on the screen, in points.
struct ScreenBox {
  float min_x = 0.0f;
  float min_y = 0.0f;
  float max_x = 0.0f;
  float max_y = 0.0f;
  friend bool operator==(const ScreenBox&, const ScreenBox&) = default;
};

// Paints a tag with its top-left corner at (x, y); its box.
ScreenBox tag(const Pen& pen, std::string_view text, float x, float y);
// Paints a tag at the chip spot near the anchor (`chip_spot`: right of and below it, flipped to
// stay inside the view and clear of the boxes); its box.
ScreenBox tag_clear_of(const Pen& pen, std::string_view text, ui::Vec anchor,
                       std::span<const ScreenBox> boxes);

// Where a tag of this size goes beside the pointer: below and right of it, flipped to the other
// side on each axis where it would pass the view's edge less 8, then kept 8 inside the view's
// left and top edges.
ui::Vec tag_by_spot(const ui::Rect& view, ui::Vec size, ui::Vec pointer, ui::Zoom zoom = {});
// Paints a tag beside the pointer, there.
void tag_by(const Pen& pen, std::string_view text, ui::Vec pointer);

// The top-left corner for a chip of this size near the anchor: the first of up to 32 spots (rows
// outward from the anchor; in each row right-below, left-below, right-above, left-above) that lies
// inside the view less 4 and clear of the boxes, else the least covered of them, else one pushed
// inside the view. Its gaps are points, `zoom` times as many pixels.
ui::Vec chip_spot(const ui::Rect& view, std::span<const ScreenBox> boxes, ui::Vec anchor,
                  float width, float height, ui::Zoom zoom = {});

// One line of a chip as painted.
struct ChipLine {
  std::string text;
  ScreenBox box;
  friend bool operator==(const ChipLine&, const ChipLine&) = default;
};

// Paints a chip with the word and, when given, a second line under it, at the chip spot near the
// anchor clear of the boxes; its lines, the word's first.
std::vector<ChipLine> snap_chip(const Pen& pen, std::string_view word,
                                std::optional<std::string_view> second, ui::Vec anchor,
                                std::span<const ScreenBox> boxes);

// The inner angle in degrees at corner `index` of the closed outline (at least three corners),
// worked out on single-precision differences; a re-entrant corner's is over 180.
float inner_angle(std::span<const plan::View> corners, std::size_t index);
// An angle as the chip writes it: whole degrees, halves away from zero, then the degree sign.
std::string angle_words(float degrees);
// Tags the corner at `index` with its inner angle, 12 right of and 8 below it; an outline of
// fewer than three corners gets none.
void angle_chip(const Pen& pen, std::span<const plan::View> corners, std::size_t index);

}  // namespace grimsell
