#include "grimsell/ui/glfw_window.hpp"

#include "grimsell/ui/events.hpp"
#include "grimsell/ui/pointer.hpp"

#include <GLFW/glfw3.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <utility>

namespace grimsell::ui {

namespace {

// The monitor under the window's centre; GLFW 3.3 has no call for the window's own monitor.
GLFWmonitor* monitor_of(GLFWwindow* window, int cx, int cy) {
  if (GLFWmonitor* full = glfwGetWindowMonitor(window)) return full;
  int count = 0;
  GLFWmonitor** monitors = glfwGetMonitors(&count);
  for (int i = 0; i < count; ++i) {
    int mx = 0, my = 0;
    glfwGetMonitorPos(monitors[i], &mx, &my);
    const GLFWvidmode* mode = glfwGetVideoMode(monitors[i]);
    if (mode && cx >= mx && cx < mx + mode->width && cy >= my && cy < my + mode->height)
      return monitors[i];
  }
  return glfwGetPrimaryMonitor();
}

}  // namespace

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
  int more = b[0] >= 0xF0 ? 3 : b[0] >= 0xE0 ? 2 : b[0] >= 0xC0 ? 1 : -1;
  if (more < 0) return 0;
  char32_t c = b[0] & (0x3F >> more);
  for (int i = 1; i <= more; ++i) {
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

GlfwWindow::GlfwWindow(GLFWwindow* window) : window_(window), wakers_(std::make_shared<Wakers>()) {
  glfwSetWindowUserPointer(window_, this);
  glfwSetDropCallback(window_, &GlfwWindow::dropped);
  glfwSetKeyCallback(window_, &GlfwWindow::keyed);
  glfwSetCharCallback(window_, &GlfwWindow::typed);
  glfwSetScrollCallback(window_, &GlfwWindow::scrolled);
}

GlfwWindow::~GlfwWindow() { shut(); }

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

void GlfwWindow::keyed(GLFWwindow*, int key, int scancode, int action, int mods) {
  if (action == GLFW_RELEASE || ImGui::GetCurrentContext() == nullptr) return;
  // What the key types on the user's layout: a letter key's letter, lower case.
  const char32_t typed = first_character(glfwGetKeyName(key, scancode));
  const Mods held{(mods & GLFW_MOD_SHIFT) != 0, (mods & GLFW_MOD_CONTROL) != 0,
                  (mods & GLFW_MOD_ALT) != 0, (mods & GLFW_MOD_SUPER) != 0};
  events().feed(Event::press(static_cast<Key>(key), typed, held, action == GLFW_REPEAT));
}

void GlfwWindow::typed(GLFWwindow*, unsigned int character) {
  if (ImGui::GetCurrentContext() == nullptr) return;
  events().feed(Event::text(static_cast<char32_t>(character)));
}

void GlfwWindow::scrolled(GLFWwindow* window, double x, double y) {
  if (ImGui::GetCurrentContext() == nullptr) return;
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
  const float z = zoom.factor > 0.0f ? zoom.factor : 1.0f;
  int x = 0, y = 0, w = 0, h = 0, left = 0, top = 0, right = 0, bottom = 0;
  glfwGetWindowPos(window_, &x, &y);
  glfwGetWindowSize(window_, &w, &h);
  glfwGetWindowFrameSize(window_, &left, &top, &right, &bottom);
  auto units = [z](int v) { return static_cast<float>(v) / z; };
  frame_.inner = Rect{{units(x), units(y)}, {units(w), units(h)}};
  frame_.outer =
      Rect{{units(x - left), units(y - top)}, {units(w + left + right), units(h + top + bottom)}};
  frame_.screen.reset();
  if (GLFWmonitor* m = monitor_of(window_, x + w / 2, y + h / 2))
    if (const GLFWvidmode* mode = glfwGetVideoMode(m))
      frame_.screen = Vec{units(mode->width), units(mode->height)};
  frame_.maximized = glfwGetWindowAttrib(window_, GLFW_MAXIMIZED) == GLFW_TRUE;
  frame_.minimized = glfwGetWindowAttrib(window_, GLFW_ICONIFIED) == GLFW_TRUE;
  frame_.fullscreen = glfwGetWindowMonitor(window_) != nullptr;
  frame_.close_requested = glfwWindowShouldClose(window_) == GLFW_TRUE;
  frame_.time = glfwGetTime();
  float scale_x = 1.0f, scale_y = 1.0f;
  glfwGetWindowContentScale(window_, &scale_x, &scale_y);
  frame_.pixels_per_point = scale_x > 0.0f ? scale_x : 1.0f;
  frame_.dropped = std::exchange(drops_, {});
}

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
void GlfwWindow::close() { glfwSetWindowShouldClose(window_, GLFW_TRUE); }
void GlfwWindow::cancel_close() { glfwSetWindowShouldClose(window_, GLFW_FALSE); }

void GlfwWindow::repaint_after(double seconds) {
  const double at = glfwGetTime() + std::max(seconds, 0.0);
  repaint_at_ = repaint_at_ ? std::min(*repaint_at_, at) : at;
}

std::function<void()> GlfwWindow::waker() {
  return [wakers = wakers_] {
    const std::lock_guard hold(wakers->lock);
    if (wakers->open) glfwPostEmptyEvent();
  };
}

}  // namespace grimsell::ui
