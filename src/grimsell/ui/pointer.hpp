// The pointer's scrolling of one frame, with its units. GLFW hands scroll offsets over without
// saying what made them: a fractional offset comes from a trackpad and counts in its pixels (the
// plan pans by it), a whole one from a mouse wheel and counts in lines (the plan zooms by it).
// X11 gives whole steps only, and no pinch: there Ctrl with the wheel zooms as the wheel does.
#pragma once

#include "grimsell/ui/events.hpp"
#include "grimsell/ui/window.hpp"

#include <span>
#include <vector>

namespace grimsell::ui {

// Points a wheel line scrolls. The plan zooms by exp(points / 200) a frame, so one wheel step
// zooms by exp(0.25), about 1.28.
inline constexpr float points_per_line = 50.0f;

struct Scroll {
  Vec delta;            // points: up and left positive, as the window system gives them
  bool pixels = false;  // from a trackpad, in its pixels; else wheel lines made points
  Mods mods;
  friend bool operator==(const Scroll&, const Scroll&) = default;
};

// A scroll from the window system's offsets and the modifiers held.
Scroll scroll_of(double x, double y, Mods mods);

// The scrolls of the frame being drawn, in the order they came.
class Scrolls {
public:
  std::span<const Scroll> all() const { return list_; }
  // Adds a scroll for the next frame (the window's callback, a test's script).
  void feed(const Scroll& scroll) { fed_.push_back(scroll); }
  // The scrolls fed since the last frame become this frame's; run as each toolkit frame begins.
  void begin_frame();

private:
  std::vector<Scroll> fed_;
  std::vector<Scroll> list_;
};

// The current toolkit context's scrolls.
Scrolls& scrolls();

}  // namespace grimsell::ui
