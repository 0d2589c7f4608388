// The window as the screens see it: what it reports each frame and the commands it takes, behind
// one interface so that the shell's window logic runs against a fake in tests and against GLFW in
// the program. Rectangles and sizes are in the toolkit's units, which the text size zooms: a
// value times the zoom factor is in the screen's points.
#pragma once

#include "grimsell/ui/ui.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell::ui {

struct Vec {
  float x = 0.0f;
  float y = 0.0f;
  friend bool operator==(const Vec&, const Vec&) = default;
};

struct Rect {
  Vec min;
  Vec size;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// What the window reports for one frame. A rectangle or size the window system doesn't report
// is none; a state it doesn't report counts as not set.
struct Frame {
  std::optional<Rect> outer;
  std::optional<Rect> inner;
  std::optional<Vec> screen;  // the monitor the window is on
  bool maximized = false;
  bool fullscreen = false;
  bool minimized = false;
  bool close_requested = false;
  double time = 0.0;  // the frame clock, in seconds
  // The window has the keyboard focus.
  bool focused = true;
  // The screen's pixels per point where the window is (its content scale): how thin a line can
  // be drawn. 1 where the window system doesn't say.
  float pixels_per_point = 1.0f;
  // Files dropped on the window since the last frame, in the order the window system gave them.
  std::vector<std::filesystem::path> dropped;
  // Files dragged over the window, none for one offered without a path. GLFW 3.3 reports no
  // drags, so the program's window leaves this empty.
  std::vector<std::optional<std::filesystem::path>> dragged;
};

class Window {
public:
  virtual ~Window() = default;
  virtual const Frame& frame() const = 0;
  virtual Zoom zoom() const = 0;

  virtual void set_title(std::string_view title) = 0;
  virtual void set_inner_size(Vec size) = 0;
  virtual void set_outer_position(Vec at) = 0;
  virtual void focus() = 0;
  virtual void close() = 0;
  virtual void cancel_close() = 0;
  // Paint again after this many seconds even if nothing happens.
  virtual void repaint_after(double seconds) = 0;
  // Wakes the window from any thread so that it paints a frame soon.
  virtual std::function<void()> waker() = 0;
};

// framed: neither maximized nor full screen.
inline bool framed(const Frame& f) { return !f.maximized && !f.fullscreen; }

}  // namespace grimsell::ui
