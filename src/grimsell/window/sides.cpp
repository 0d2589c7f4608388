/*
 * Works out how the window's width and height are shared among its side parts, from the arguments
 * alone and with no state kept. `widths` gives the base shares that `left_width` and `inspector`
 * build on.
 */
#include "grimsell/window/sides.hpp"

#include <algorithm>

namespace grimsell::sides {

// The two together never pass half the window: at 800 the minimums 200 and 260 make 460, so both
// shrink by 400/460 to about 174 and 226.
Widths widths(float width) {
  Widths w{std::clamp(0.17f * width, 200.0f, 300.0f), std::clamp(0.21f * width, 260.0f, 360.0f)};
  const float half = width / 2.0f;
  if (w.contents + w.properties > half) {
    const float scale = half / (w.contents + w.properties);
    w.contents *= scale;
    w.properties *= scale;
  }
  return w;
}

float left_width(Left left, const Widths& w) {
  switch (left) {
  case Left::Settings: return 360.0f;
  case Left::Strip: return 30.0f;
  case Left::Contents: break;
  }
  return w.contents;
}

Range inspector(float width, Left left) {
  const Widths w = widths(width);
  // With the settings open at 800, 400 - 360 leaves 40, so `most` rises to the properties' 226 and
  // the least drops to match.
  const float most = std::max(width / 2.0f - left_width(left, w), w.properties);
  return {w.properties, std::min(240.0f, most), most};
}

Photo photo(float width, float tabs_w) {
  Photo p;
  p.room = std::min(width / 2.0f, width - tabs_w);
  p.fits = p.room >= 200.0f;
  p.least = 200.0f;
  p.most = p.room;
  // The inner max keeps the clamp's upper bound from falling below 200, which `std::clamp` doesn't
  // allow.
  p.fallback = std::min(std::clamp(0.4f * width, 200.0f, std::max(width / 2.0f, 200.0f)), p.room);
  return p;
}

float cuts_dock(float height) { return std::clamp(0.4f * height, 140.0f, 360.0f); }

float title_area(float bar, float wordmark, float menus, float title) {
  const float offer =
      std::max(bar - (wordmark + 24.0f + 14.0f + 8.0f) - menus - 72.0f - 40.0f, 60.0f);
  return std::min(offer, title + 2.0f);
}

}  // namespace grimsell::sides
