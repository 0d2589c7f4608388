// The Contents panel's pieces: the layer switches (their names, tips and the order the panel
// lists them in) and one switch row, the rooms table's row and floor words, and the totals
// pinned under the table. The panel itself is the job window's (`Viewer::left_panel`).
#pragma once

#include "grimsell/canvas/layers.hpp"
#include "grimsell/ui/widgets.hpp"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace job {
struct Layout;
}
namespace plan {
struct Plan;
}
namespace grimsell::controls {
struct Kit;
}

namespace grimsell::chrome {

// The layers as the panel lists them, top down: not their numbers' order.
inline constexpr std::array<Layer, layer_count> layer_order{
    Layer::Rooms,      Layer::Walls,    Layer::Seams,   Layer::Doors,
    Layer::Dimensions, Layer::Grid,     Layer::Windows, Layer::Furniture,
    Layer::Joists,     Layer::Subfloor, Layer::Heights};

std::string_view layer_name(Layer layer);
std::string_view layer_tip(Layer layer);

// One switch row at the cursor across the width left, 28 points high: the tick box (ticked while
// the layer is `shown`), the layer's small picture and its name, cut with "…" when too long
// (its tip then starts with the whole name). Whether it was clicked this frame.
bool layer_row(const controls::Kit& kit, Layer layer, bool shown);

// A total under the rooms table: its label and its square feet without the unit.
struct TotalRow {
  std::string label;
  std::string value;
  friend bool operator==(const TotalRow&, const TotalRow&) = default;
};

// The text with every trailing " SF" taken off; the table's column names the unit.
std::string without_sf(std::string_view text);

// The totals for the plan: none without a group; else "Total", and with the job's carpet on
// (`carpet`), a room or flight that takes carpet and a carpet area above 0, "Carpet" and
// "No carpet" (0.00 when every room is carpeted).
std::vector<TotalRow> total_rows(const plan::Plan& plan, bool carpet);

// What the room's floor is, in a word: "No product yet" when the job's layout leaves it
// unfloored; a hard surface's product name ("Hard surface" when it can't be named); else
// "Carpet" or "No carpet".
std::string floor_word(const plan::Plan& plan, const job::Layout* layout, std::string_view room);

// The three columns of a rooms-table row from its left edge (points): the name's start, the
// floor word's start and the square feet's right edge.
struct Columns {
  float name = 12.0f;
  float floor = 100.0f;
  float sf = 0.0f;
};
// The columns for a table `width` points wide.
Columns columns_of(float width);

// One room's row at the cursor across the width left, 26 points high: the name, the floor word
// and the square feet (tabular digits, right-aligned), filled while `picked`; `label` is what
// it is known by ("Room {id}"). What the toolkit reports for it.
ui::Response table_row(const controls::Kit& kit, std::string_view name, std::string_view floor,
                       std::string_view sf, const Columns& columns, bool picked,
                       std::string_view label);

// The total rows at the cursor, 26 points each, their values kept `reserve` points clear of the
// right edge so that they stand under the table's square feet while the table has a scroll bar.
void rooms_total(const controls::Kit& kit, std::span<const TotalRow> rows, float reserve);

}  // namespace grimsell::chrome
