// The window interface over a GLFW window. GLFW speaks in screen coordinates; the interface in
// the toolkit's zoomed units, so every value is divided by the zoom on the way out and
// multiplied by it on the way in.
#pragma once

#include "grimsell/window.hpp"

#include <optional>

struct GLFWwindow;

namespace grimsell::ui {

class GlfwWindow : public Window {
public:
  explicit GlfwWindow(GLFWwindow* window) : window_(window) {}

  // Reads the window's state for the frame about to be drawn.
  void begin_frame(Zoom zoom);
  // How long the loop may sleep before the earliest repaint asked for; none: until an event.
  // Clears the requests.
  std::optional<double> take_wait();

  const Frame& frame() const override { return frame_; }
  Zoom zoom() const override { return zoom_; }
  void set_title(std::string_view title) override;
  void set_inner_size(Vec size) override;
  void set_outer_position(Vec at) override;
  void focus() override;
  void close() override;
  void cancel_close() override;
  void repaint_after(double seconds) override;
  std::function<void()> waker() override;

private:
  GLFWwindow* window_;
  Frame frame_;
  Zoom zoom_;
  std::optional<double> repaint_at_;
};

}  // namespace grimsell::ui
