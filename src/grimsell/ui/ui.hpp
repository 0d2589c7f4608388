// The toolkit layer under every screen: the zoom factor the text size sets and the conversions
// between the look's points and the toolkit's pixels. The toolkit has no zoom of its own, so a
// zoom is baked into the fonts and the style (see look.hpp) and undone here for whatever the
// program stores or hands to the window system in points.
#pragma once

namespace grimsell::ui {

// The text sizes offered: 100, 115 and 130 %.
inline constexpr float zoom_levels[] = {1.0f, 1.15f, 1.3f};

struct Zoom {
  float factor = 1.0f;

  float px(float points) const { return points * factor; }
  // A zero or negative factor would lose every size: such a zoom converts as 1.
  float pt(float pixels) const { return factor > 0.0f ? pixels / factor : pixels; }
  friend bool operator==(const Zoom&, const Zoom&) = default;
};

}  // namespace grimsell::ui
