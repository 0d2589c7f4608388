// The Properties row grid: rows of facts and choices that touch, so that the thin rule along each
// row's bottom edge is the boundary with the next, while the first row after other content and
// the first content after the last row keep the panel's usual spacing.
//
// Every row notes where it ended in the toolkit's per-id memory, one record per layout area. The
// next row, or a heading, help line or field that wants to sit flush under the last rule, takes
// back the spacing added after that row, but only in the same frame and only when the cursor
// still stands where the row left it (nothing was placed in between).
#pragma once

#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/widgets.hpp"

#include <imgui.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace grimsell::controls {

// The end of the last row placed in a layout area.
struct RowEnd {
  std::uint64_t pass = 0;  // the toolkit's frame counter when the row was placed
  float y = 0;             // the cursor's top just after the row (pixels)
  float gap = 0;           // `y` less the row's bottom edge: the spacing added after it (pixels)
  friend bool operator==(const RowEnd&, const RowEnd&) = default;
};

// The record of the current layout area, if any (of whatever pass).
std::optional<RowEnd> row_end_record();
// Whether a row ended right where the cursor stands, in this pass; its record then.
std::optional<RowEnd> row_ended_here();

// A move of the layout in points rounded to the nearest 1/32 point, halves away from zero.
float to_32nds(float points);

// How a row answers the pointer.
enum class Sense : std::uint8_t { Hover, Click };

// A row allocated on the grid: its rectangle (pixels) and what the pointer did to it.
struct RowSpace {
  ImVec2 min{}, max{};
  ui::Response response;
};

// Allocates one row `width` by `height` points where the layout stands, pulled up under the row
// before it when that row ended here, and records its end. `name` tells the row from the others
// of the area (its toolkit id is a hash of the bytes, never read as a label); the caller notes
// the row to the recorder as what it shows.
RowSpace row_space(const Kit& kit, Sense sense, std::string_view name, float width, float height);
// Records the end of the row just placed, whose bottom edge is at `bottom` (pixels), when the
// spacing after rows (`space-2`) is above 0.
void row_ended(const Kit& kit, float bottom);
// Moves the cursor up by the last row's gap when that row ended here; else nothing. For a
// heading, help line or panel rule that sits directly under the last row.
void flush_under_row(const Kit& kit);
// Moves the cursor up by max((row height - field height) / 2, 0) points when a row ended here;
// else nothing. For a typed field under the last rule.
void field_under_rule(const Kit& kit, float row_height, float field_height);
// The rule of a row: a line along the inside of its bottom edge, `stroke-rule` wide, in
// `row-border`.
void props_rule(const Kit& kit, ImVec2 min, ImVec2 max);

// A row's label and its optional note under it.
struct RowWords {
  std::string_view label;
  std::string_view note;  // empty: none
};

// A full Properties row: the label (and note) at the left and a segmented control beside it
// when both fit the width, else under it across the whole width. The segment clicked this frame.
std::optional<std::size_t> seg_row_noted(const Kit& kit, RowWords words,
                                         std::span<const Seg> segments,
                                         std::optional<std::size_t> current);

}  // namespace grimsell::controls
