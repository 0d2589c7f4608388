// The plan's product legend: a row for each product of the job, with its colour, its short name
// and how many rooms are on it, in the plan pane's lower right corner. Pointing at a row lights
// its rooms on the next frame; clicking it picks them. When the rows would take too much of the
// pane the legend folds into one "{} products" head that opens the list above it.
//
// The types are `plan_legend`'s: `grimsell::legend` is the keyboard sheet's marks legend.
//
// Where it goes is worked out here from measured widths alone (`lay_out`, `reserve`), so that
// it can be checked without fonts; the job window measures, draws and handles it
// (Viewer::legend_laid and Viewer::legend_ui, legend.cpp).
#pragma once

#include "app/theme.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct ImDrawList;
struct ImVec2;

namespace app::theme {
struct Palette;
}
namespace job {
struct Product;
}
namespace plan {
class Editor;
}

namespace grimsell::plan_legend {

// One product of the job as the legend shows it.
struct Row {
  std::string name;                // the product's short name
  std::string words;               // "2 rooms, 1 flight"
  std::vector<std::string> rooms;  // the ids of the rooms and flights on it, in plan order
  app::theme::Rgba colour{};       // the fill the plan gives its rooms
  friend bool operator==(const Row&, const Row&) = default;
};

// A box in screen points: left, top, right, bottom.
struct Box {
  float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
  friend bool operator==(const Box&, const Box&) = default;
};

// The legend of one frame: its rows and where they and the head go.
struct Legend {
  std::vector<Row> rows;
  Box rows_box;
  Box head;
  float row_h = 0.0f;
  bool tight = false;  // the rows don't fit: the legend shows as the head, its list folded
  friend bool operator==(const Legend&, const Legend&) = default;
};

// Points between the rows box's left edge and a row's name (the swatch sits before it), and the
// least gap kept between the name and the count words.
inline constexpr float name_in = 22.0f;
inline constexpr float words_gap = 16.0f;

// Lays the rows out in the pane (points): `natural` is the widest row's name width + name_in +
// words_gap + its words' width, `head_w` the width of the head's words + 40, `row_h` a row's
// height. The legend keeps 12 points from the pane's right edge and 8 from its foot, and sits 8
// points above the tool row when the tool row lies in the pane and would reach under it.
Legend lay_out(std::vector<Row> rows, float natural, float head_w, float row_h, const Box& pane,
               const std::optional<Box>& tool_row);

// The name as a row shows it in `room` points, `wide` measuring a text: as it is when it fits,
// else cut at the start of a character and ended with "…", and the ellipsis alone when no
// character fits beside it.
std::string cut(std::string_view name, float room,
                const std::function<float(std::string_view)>& wide);

// The height the legend keeps free at the pane's foot for the plan's fit: from its top (the
// head's when tight, else the rows box's) to the pane's foot, plus 8, less 30; never below 0.
float reserve(const Legend& legend, const Box& pane);

}  // namespace grimsell::plan_legend

namespace grimsell::shared {
// A product's swatch: a dot of radius 7 points in its colour (`swatch_colour`), then an outline
// `stroke-control` wide in `field-border` inside its edge.
void paint_swatch_dot(ImDrawList& list, const app::theme::Palette& palette, ImVec2 centre,
                      app::theme::Rgba colour, float zoom);
}  // namespace grimsell::shared
