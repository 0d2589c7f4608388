// The sizes of the job window's side panels and of the measure-sheet photo beside the plan, worked
// out every frame from the room there is. Kept apart from the drawing so that the Properties
// panel's own limits and the tests can use the same numbers.
#pragma once

#include <cstdint>

namespace grimsell::sides {

// The Contents and Properties widths for a window `width` points wide (below the bars): 17% and
// 21% of it, held within 200-300 and 260-360, and shrunk together to half the width when they
// would take more.
struct Widths {
  float contents = 0.0f;
  float properties = 0.0f;
};
Widths widths(float width);

// What the left side shows: the settings pane, the Contents panel shut to its strip, or Contents.
enum class Left : std::uint8_t { Settings, Strip, Contents };
float left_width(Left left, const Widths& w);

// The Properties panel's default width and the range the user may drag it within; `most` is the
// limit its body lays out to.
struct Range {
  float fallback = 0.0f;
  float least = 0.0f;
  float most = 0.0f;
};
Range inspector(float width, Left left);

// The measure-sheet photo beside the plan in a central panel `width` points wide whose view tabs
// need `tabs_w`: whether there is room for it (200 points or more), and its default and range.
struct Photo {
  float room = 0.0f;
  bool fits = false;
  float fallback = 0.0f;
  float least = 0.0f;
  float most = 0.0f;
};
Photo photo(float width, float tabs_w);

// The cuts table's height under the plan for a plan area `height` points high: 40%, held within
// 140-360.
float cuts_dock(float height);

// The width of the top bar's title area: the title's width plus 2 points, but no more than what a
// bar `bar` points wide leaves beside the wordmark and the menus, and never under 60 points.
float title_area(float bar, float wordmark, float menus, float title);

}  // namespace grimsell::sides
