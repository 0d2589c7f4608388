/*
 * Carries a GLFW window over to the program's own window interface. GLFW's callbacks find their
 * object through the window's user pointer: dropped paths and key taps gather on the object until
 * `begin_frame` takes them, while keys, characters and scrolls go straight to the shared queues.
 * `begin_frame` also stores the zoom that the size and position commands convert with, so it runs
 * before them. Repaint requests merge into one deadline that `take_wait` hands out once, and
 * wakers reach GLFW only until `shut`.
 */
#include "grimsell/ui/glfw_window.hpp"
#include "grimsell/ui/key_taps.hpp"

#include "grimsell/ui/cursor.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/pointer.hpp"

#include <GLFW/glfw3.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace grimsell::ui {

namespace {

// The monitor under the window's centre; GLFW 3.3 has no call for the window's own monitor.
GLFWmonitor* monitor_of(GLFWwindow* window, int cx, int cy) {
  // Only a full-screen window has a monitor of its own; for others this is null and the centre
  // decides.
  if (GLFWmonitor* full = glfwGetWindowMonitor(window)) return full;
  int count = 0;
  GLFWmonitor** monitors = glfwGetMonitors(&count);
  for (int i = 0; i < count; ++i) {
    int mx = 0, my = 0;
    glfwGetMonitorPos(monitors[i], &mx, &my);
    const GLFWvidmode* mode = glfwGetVideoMode(monitors[i]);
    // The far edges are left out, so a centre on a shared border belongs to one monitor: with two
    // 1920 wide side by side from 0, x = 1920 is on the second.
    if (mode && cx >= mx && cx < mx + mode->width && cy >= my && cy < my + mode->height)
      return monitors[i];
  }
  // Reached when the centre is on no monitor; null when none is connected.
  return glfwGetPrimaryMonitor();
}

}  // namespace

// `keyed` casts GLFW's codes straight to `Key`, so a few keys across the range are checked at
// build time.
static_assert(static_cast<int>(Key::Escape) == GLFW_KEY_ESCAPE &&
                  static_cast<int>(Key::LeftBracket) == GLFW_KEY_LEFT_BRACKET &&
                  static_cast<int>(Key::Z) == GLFW_KEY_Z &&
                  static_cast<int>(Key::F12) == GLFW_KEY_F12 &&
                  static_cast<int>(Key::PadEqual) == GLFW_KEY_KP_EQUAL &&
                  static_cast<int>(Key::RightSuper) == GLFW_KEY_RIGHT_SUPER,
              "our keys are GLFW's key codes");

namespace {

// The first character of a UTF-8 text, 0 for none or a broken one.
char32_t first_character(const char* text) {
  if (text == nullptr) return 0;
  const auto* b = reinterpret_cast<const unsigned char*>(text);
  if (b[0] < 0x80) return b[0];
  // The lead byte tells how many bytes follow; -1 marks a continuation byte with no lead.
  int more = b[0] >= 0xF0 ? 3 : b[0] >= 0xE0 ? 2 : b[0] >= 0xC0 ? 1 : -1;
  if (more < 0) return 0;
  // For the bytes C3 A9, one byte follows, the mask 0x1F leaves 3, and 3 << 6 | 0x29 makes 0xE9.
  char32_t c = b[0] & (0x3F >> more);
  for (int i = 1; i <= more; ++i) {
    // The terminating zero fails this test too, so a text cut short is never read past its end.
    if ((b[i] & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b[i] & 0x3F);
  }
  return c;
}

}  // namespace

// Posting an empty event after glfwTerminate is undefined, and a post under way while GLFW
// terminates is no better: each wake holds the lock over its post, and `shut` takes it to close.
// A post never waits on the window's thread, so the lock can't hold up a frame for long.
struct GlfwWindow::Wakers {
  std::mutex lock;
  bool open = true;
};

// The window keeps this object's address, so the object must not move while callbacks can come.
// The callbacks set here replace earlier ones without calling them.
GlfwWindow::GlfwWindow(GLFWwindow* window) : window_(window), wakers_(std::make_shared<Wakers>()) {
  glfwSetWindowUserPointer(window_, this);
  glfwSetDropCallback(window_, &GlfwWindow::dropped);
  glfwSetKeyCallback(window_, &GlfwWindow::keyed);
  glfwSetCharCallback(window_, &GlfwWindow::typed);
  glfwSetScrollCallback(window_, &GlfwWindow::scrolled);
}

// Must run before GLFW terminates, since it destroys cursors.
GlfwWindow::~GlfwWindow() {
  shut();
  for (GLFWcursor* c : cursors_)
    if (c) glfwDestroyCursor(c);
}

// Waits for a post under way; once it returns, later wakes post nothing and GLFW may be
// terminated. Calling it again changes nothing.
void GlfwWindow::shut() {
  const std::lock_guard hold(wakers_->lock);
  wakers_->open = false;
}

void GlfwWindow::dropped(GLFWwindow* window, int count, const char** paths) {
  auto* self = static_cast<GlfwWindow*>(glfwGetWindowUserPointer(window));
  if (!self) return;
  // GLFW hands the paths over as the system gave them: bytes, kept as they are.
  for (int i = 0; i < count; ++i)
    if (paths[i]) self->drops_.emplace_back(std::string(paths[i]));
}

void GlfwWindow::keyed(GLFWwindow* window, int key, int scancode, int action, int mods) {
  if (auto* self = static_cast<GlfwWindow*>(glfwGetWindowUserPointer(window))) {
    // Noted before the return below, because the taps need releases while the event queue gets
    // only presses and repeats.
    if (action == GLFW_PRESS) self->taps_.pressed(key);
    if (action == GLFW_RELEASE) self->taps_.released(key);
  }
  if (action == GLFW_RELEASE || ImGui::GetCurrentContext() == nullptr) return;
  // What the key types on the user's layout: a letter key's letter, lower case.
  const char32_t typed = first_character(glfwGetKeyName(key, scancode));
  const Mods held{(mods & GLFW_MOD_SHIFT) != 0, (mods & GLFW_MOD_CONTROL) != 0,
                  (mods & GLFW_MOD_ALT) != 0, (mods & GLFW_MOD_SUPER) != 0};
  // A key GLFW has no name for, such as Escape, comes with `typed` 0, and only its code identifies
  // it.
  events().feed(Event::press(static_cast<Key>(key), typed, held, action == GLFW_REPEAT));
}

void GlfwWindow::typed(GLFWwindow*, unsigned int character) {
  if (ImGui::GetCurrentContext() == nullptr) return;
  events().feed(Event::text(static_cast<char32_t>(character)));
}

void GlfwWindow::scrolled(GLFWwindow* window, double x, double y) {
  if (ImGui::GetCurrentContext() == nullptr) return;
  // GLFW's scroll callback carries no modifiers, so the keys are asked as the scroll arrives.
  const auto held = [window](int left, int right) {
    return glfwGetKey(window, left) == GLFW_PRESS || glfwGetKey(window, right) == GLFW_PRESS;
  };
  const Mods mods{held(GLFW_KEY_LEFT_SHIFT, GLFW_KEY_RIGHT_SHIFT),
                  held(GLFW_KEY_LEFT_CONTROL, GLFW_KEY_RIGHT_CONTROL),
                  held(GLFW_KEY_LEFT_ALT, GLFW_KEY_RIGHT_ALT),
                  held(GLFW_KEY_LEFT_SUPER, GLFW_KEY_RIGHT_SUPER)};
  scrolls().feed(scroll_of(x, y, mods));
}

void GlfwWindow::begin_frame(Zoom zoom) {
  zoom_ = zoom;
  // A factor of zero or less can't divide, so the snapshot counts it as 1, while `zoom_` keeps
  // what was given.
  const float z = zoom.factor > 0.0f ? zoom.factor : 1.0f;
  int x = 0, y = 0, w = 0, h = 0, left = 0, top = 0, right = 0, bottom = 0;
  glfwGetWindowPos(window_, &x, &y);
  glfwGetWindowSize(window_, &w, &h);
  glfwGetWindowFrameSize(window_, &left, &top, &right, &bottom);
  auto units = [z](int v) { return static_cast<float>(v) / z; };
  frame_.inner = Rect{{units(x), units(y)}, {units(w), units(h)}};
  // GLFW reports the content area, so the borders are added around it: content at (100, 130) with
  // 4 at the left and 30 on top puts the outer corner at (96, 100), before the zoom.
  frame_.outer =
      Rect{{units(x - left), units(y - top)}, {units(w + left + right), units(h + top + bottom)}};
  // Cleared first, so that a frame without a monitor reports no screen instead of the last one.
  frame_.screen.reset();
  if (GLFWmonitor* m = monitor_of(window_, x + w / 2, y + h / 2))
    if (const GLFWvidmode* mode = glfwGetVideoMode(m))
      frame_.screen = Vec{units(mode->width), units(mode->height)};
  frame_.maximized = glfwGetWindowAttrib(window_, GLFW_MAXIMIZED) == GLFW_TRUE;
  frame_.minimized = glfwGetWindowAttrib(window_, GLFW_ICONIFIED) == GLFW_TRUE;
  frame_.focused = glfwGetWindowAttrib(window_, GLFW_FOCUSED) == GLFW_TRUE;
  frame_.fullscreen = glfwGetWindowMonitor(window_) != nullptr;
  frame_.close_requested = glfwWindowShouldClose(window_) == GLFW_TRUE;
  frame_.time = glfwGetTime();
  float scale_x = 1.0f, scale_y = 1.0f;
  glfwGetWindowContentScale(window_, &scale_x, &scale_y);
  frame_.pixels_per_point = scale_x > 0.0f ? scale_x : 1.0f;
  // The exchange empties `drops_`, so each dropped path shows up in one frame only.
  frame_.dropped = std::exchange(drops_, {});
  if (ImGui::GetCurrentContext() != nullptr && taps_.begin_frame(ImGui::GetIO(), [this](int key) {
        return glfwGetKey(window_, key) == GLFW_PRESS;
      }))
    repaint_after(0.0);
}

namespace {

// A 16 by 16 pointer drawn in code, black strokes with a white rim, for the shapes GLFW 3.3 has
// no standard cursor for.
class Sketch {
public:
  // Thick strokes first in white, then thinner in black over them.
  void line(int x0, int y0, int x1, int y1) { strokes_.push_back({x0, y0, x1, y1, false}); }
  void ring(int cx, int cy, int r) { strokes_.push_back({cx, cy, r, 0, true}); }
  GLFWcursor* made(int hot_x, int hot_y) {
    // All rims go down before any black, so where strokes cross, a later rim can't cut an earlier
    // line.
    for (const bool rim : {true, false})
      for (const Stroke& s : strokes_) draw(s, rim);
    // GLFW copies the pixels, so the sketch may go afterwards; the caller owns the cursor, which
    // is null on failure.
    GLFWimage image{16, 16, pixels_};
    return glfwCreateCursor(&image, hot_x, hot_y);
  }

private:
  // A line runs from (a, b) to (c, d); a ring has its centre at (a, b) and radius c, with d
  // unused.
  struct Stroke {
    int a, b, c, d;
    bool ring;
  };
  std::vector<Stroke> strokes_;
  unsigned char pixels_[16 * 16 * 4] = {};

  void dot(int x, int y, bool rim) {
    // A rim dot is 3 by 3 and a black one just its centre, which leaves one white pixel around
    // each stroke.
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if (!rim && (dx != 0 || dy != 0)) continue;
        const int px = x + dx, py = y + dy;
        // Without this, a rim over the side edge would spill into a neighbouring row.
        if (px < 0 || py < 0 || px > 15 || py > 15) continue;
        unsigned char* p = pixels_ + (py * 16 + px) * 4;
        const bool inked = p[3] == 255 && p[0] == 0;
        if (rim && inked) continue;
        const unsigned char v = rim ? 255 : 0;
        p[0] = p[1] = p[2] = v;
        p[3] = 255;
      }
  }
  void draw(const Stroke& s, bool rim) {
    if (s.ring) {
      // At the radius of 6 used below, 64 steps lie about 0.6 pixels apart, so the ring has no
      // gaps.
      for (int k = 0; k < 64; ++k) {
        const double t = k * 6.283185307179586 / 64;
        dot(static_cast<int>(std::lround(s.a + s.c * std::cos(t))),
            static_cast<int>(std::lround(s.b + s.c * std::sin(t))), rim);
      }
      return;
    }
    // One step per pixel of the longer axis leaves no gaps: (8, 1) to (6, 3) gives (8, 1), (7, 2),
    // (6, 3). Equal ends give a single dot, and the tests below avoid dividing by zero.
    const int steps = std::max(std::abs(s.c - s.a), std::abs(s.d - s.b));
    for (int k = 0; k <= steps; ++k) {
      const int x = steps == 0 ? s.a : s.a + (s.c - s.a) * k / steps;
      const int y = steps == 0 ? s.b : s.b + (s.d - s.b) * k / steps;
      dot(x, y, rim);
    }
  }
};

GLFWcursor* make_cursor(Cursor shape) {
  Sketch s;
  switch (shape) {
  case Cursor::Default: return glfwCreateStandardCursor(GLFW_ARROW_CURSOR);
  case Cursor::Text: return glfwCreateStandardCursor(GLFW_IBEAM_CURSOR);
  case Cursor::Crosshair: return glfwCreateStandardCursor(GLFW_CROSSHAIR_CURSOR);
  case Cursor::PointingHand: return glfwCreateStandardCursor(GLFW_HAND_CURSOR);
  case Cursor::ResizeHorizontal: return glfwCreateStandardCursor(GLFW_HRESIZE_CURSOR);
  case Cursor::ResizeVertical: return glfwCreateStandardCursor(GLFW_VRESIZE_CURSOR);
  // `show_cursor` hides the pointer by input mode and returns before it would ask for this shape.
  case Cursor::Hidden: return nullptr;
  case Cursor::Move:
    s.line(8, 1, 8, 14);
    s.line(1, 8, 14, 8);
    for (const int k : {-2, 2}) {
      s.line(8, 1, 8 + k, 3);
      s.line(8, 14, 8 + k, 12);
      s.line(1, 8, 3, 8 + k);
      s.line(14, 8, 12, 8 + k);
    }
    return s.made(8, 8);
  case Cursor::ResizeNeSw:
    s.line(3, 12, 12, 3);
    s.line(3, 12, 3, 9);
    s.line(3, 12, 6, 12);
    s.line(12, 3, 9, 3);
    s.line(12, 3, 12, 6);
    return s.made(8, 8);
  case Cursor::ResizeNwSe:
    s.line(3, 3, 12, 12);
    s.line(3, 3, 6, 3);
    s.line(3, 3, 3, 6);
    s.line(12, 12, 9, 12);
    s.line(12, 12, 12, 9);
    return s.made(8, 8);
  case Cursor::NotAllowed:
    s.ring(8, 8, 6);
    s.line(4, 4, 12, 12);
    return s.made(8, 8);
  case Cursor::Grab:  // four fingers up from an open palm
    for (const int x : {4, 7, 10}) s.line(x, 2, x, 9);
    s.line(13, 5, 13, 10);
    s.line(1, 7, 4, 11);
    s.line(4, 14, 12, 14);
    s.line(4, 9, 4, 14);
    s.line(13, 10, 12, 14);
    return s.made(8, 8);
  case Cursor::Grabbing:  // fingers folded over the palm
    s.line(4, 6, 12, 6);
    for (const int x : {4, 7, 10, 12}) s.line(x, 6, x, 8);
    s.line(4, 8, 4, 13);
    s.line(12, 8, 12, 13);
    s.line(4, 13, 12, 13);
    return s.made(8, 8);
  }
  return glfwCreateStandardCursor(GLFW_ARROW_CURSOR);
}

}  // namespace

void GlfwWindow::show_cursor() {
  if (ImGui::GetCurrentContext() == nullptr) return;
  const Cursor shape = shown_cursor();
  const int index = static_cast<int>(shape);
  if (index == shown_) return;
  shown_ = index;
  if (shape == Cursor::Hidden) {
    glfwSetInputMode(window_, GLFW_CURSOR, GLFW_CURSOR_HIDDEN);
    return;
  }
  // Brings the pointer back after a hidden shape; setting a cursor alone wouldn't.
  glfwSetInputMode(window_, GLFW_CURSOR, GLFW_CURSOR_NORMAL);
  // Cursors are made at first use and kept by shape until the destructor. One that couldn't be
  // made stays null and is tried again when its shape next comes up.
  if (cursors_.size() <= static_cast<std::size_t>(index)) cursors_.resize(index + 1, nullptr);
  if (!cursors_[index]) cursors_[index] = make_cursor(shape);
  glfwSetCursor(window_, cursors_[index]);  // none made: the system's arrow
}

// Gives the seconds left, 0 when the time has passed, and forgets the deadline, so a caller that
// drops the answer loses the repaint.
std::optional<double> GlfwWindow::take_wait() {
  if (!repaint_at_) return std::nullopt;
  const double wait = std::max(*repaint_at_ - glfwGetTime(), 0.0);
  repaint_at_.reset();
  return wait;
}

void GlfwWindow::set_title(std::string_view title) {
  glfwSetWindowTitle(window_, std::string(title).c_str());
}

void GlfwWindow::set_inner_size(Vec size) {
  // Rounded to whole pixels and kept to at least 1 each way, even for a zero or negative size.
  glfwSetWindowSize(window_, static_cast<int>(std::lround(std::max(zoom_.px(size.x), 1.0f))),
                    static_cast<int>(std::lround(std::max(zoom_.px(size.y), 1.0f))));
}

void GlfwWindow::set_outer_position(Vec at) {
  int left = 0, top = 0;
  glfwGetWindowFrameSize(window_, &left, &top, nullptr, nullptr);
  // GLFW places the content area; the frame lies above and to the left of it.
  glfwSetWindowPos(window_, static_cast<int>(std::lround(zoom_.px(at.x))) + left,
                   static_cast<int>(std::lround(zoom_.px(at.y))) + top);
}

void GlfwWindow::focus() { glfwFocusWindow(window_); }
// Only raises the flag that `begin_frame` reports as `close_requested`; `cancel_close` lowers it
// again.
void GlfwWindow::close() { glfwSetWindowShouldClose(window_, GLFW_TRUE); }
void GlfwWindow::cancel_close() { glfwSetWindowShouldClose(window_, GLFW_FALSE); }

void GlfwWindow::repaint_after(double seconds) {
  const double at = glfwGetTime() + std::max(seconds, 0.0);
  // The soonest request wins: after asking for 0.5 seconds, asking for 2 doesn't put the repaint
  // off.
  repaint_at_ = repaint_at_ ? std::min(*repaint_at_, at) : at;
}

std::function<void()> GlfwWindow::waker() {
  // Holds the shared `Wakers` and not the window, so it may outlive the window and be called from
  // another thread.
  return [wakers = wakers_] {
    const std::lock_guard hold(wakers->lock);
    if (wakers->open) glfwPostEmptyEvent();
  };
}

}  // namespace grimsell::ui
