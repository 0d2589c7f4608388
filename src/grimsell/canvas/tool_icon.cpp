#include "grimsell/canvas/tool_icon.hpp"

namespace grimsell {

ui::Icon icon(Tool tool) {
  using ui::closed_stroke;
  using ui::line_stroke;
  using ui::open_stroke;
  switch (tool) {
  case Tool::Select:  // a pointer arrow
    return {closed_stroke(
        {{5, 2.5f}, {5, 16.5f}, {8.6f, 13}, {11.2f, 18}, {13.4f, 17}, {10.8f, 12}, {15.5f, 12}})};
  case Tool::Measure:  // a rule with four ticks down from its top edge
    return {closed_stroke({{2, 7}, {18, 7}, {18, 13.5f}, {2, 13.5f}}),
            line_stroke({5, 7}, {5, 10.5f}), line_stroke({8, 7}, {8, 9}),
            line_stroke({11, 7}, {11, 10.5f}), line_stroke({14, 7}, {14, 9})};
  case Tool::Box:  // a box with a plus
    return {closed_stroke({{3.5f, 5}, {16.5f, 5}, {16.5f, 15}, {3.5f, 15}}),
            line_stroke({10, 8}, {10, 12}), line_stroke({8, 10}, {12, 10})};
  case Tool::ByWall:  // an L-shaped room with its start
    return {closed_stroke(
                {{3.5f, 16.5f}, {3.5f, 3.5f}, {12, 3.5f}, {12, 9}, {16.5f, 9}, {16.5f, 16.5f}}),
            ui::ring({3.5f, 16.5f}, 1.8f, 24)};
  case Tool::Door: {  // a leaf with its swing, between two wall stubs
    ui::IconStroke swing{{}, false};
    for (int k = 0; k <= 12; ++k)
      swing.points.push_back(ui::on_circle({6, 16}, 8, -90.0 + 7.5 * k));
    return {line_stroke({2, 16}, {6, 16}), line_stroke({14, 16}, {18, 16}),
            line_stroke({6, 16}, {6, 8}), swing};
  }
  case Tool::Doorwall:  // two offset panels between two wall stubs
    return {line_stroke({1.5f, 10}, {3.5f, 10}), line_stroke({16.5f, 10}, {18.5f, 10}),
            closed_stroke({{3.5f, 7.5f}, {11, 7.5f}, {11, 10}, {3.5f, 10}}),
            closed_stroke({{9, 10}, {16.5f, 10}, {16.5f, 12.5f}, {9, 12.5f}})};
  case Tool::Window:  // three lines across, two slanted below
    return {line_stroke({1.5f, 5}, {18.5f, 5}), line_stroke({4, 7}, {16, 7}),
            line_stroke({1.5f, 9}, {18.5f, 9}), line_stroke({5, 11}, {2.5f, 17.5f}),
            line_stroke({15, 11}, {17.5f, 17.5f})};
  case Tool::Stairs:  // a stair profile
    return {open_stroke({{3, 17}, {3, 13}, {7.5f, 13}, {7.5f, 9}, {12, 9}, {12, 5}, {17, 5}})};
  case Tool::Furniture:  // a box with a band across its top and three uprights
    return {closed_stroke({{2.5f, 6}, {17.5f, 6}, {17.5f, 15.5f}, {2.5f, 15.5f}}),
            line_stroke({2.5f, 9}, {17.5f, 9}), line_stroke({5.5f, 9}, {5.5f, 15.5f}),
            line_stroke({14.5f, 9}, {14.5f, 15.5f}), line_stroke({10, 9}, {10, 15.5f})};
  case Tool::BoxSelect:  // Box select and Split are drawn by the ribbon itself
  case Tool::Split: break;
  }
  return {};
}

}  // namespace grimsell
