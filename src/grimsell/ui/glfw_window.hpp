// The window interface over a GLFW window. GLFW speaks in screen coordinates; the interface in
// the toolkit's zoomed units, so every value is divided by the zoom on the way out and
// multiplied by it on the way in. Its key and character callbacks feed the frame's events
// (events.hpp), its scroll callback the frame's scrolls (pointer.hpp); the toolkit's own back end,
// installed after it, chains to them.
#pragma once

#include "grimsell/ui/key_taps.hpp"

#include "grimsell/ui/window.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

struct GLFWwindow;
struct GLFWcursor;

namespace grimsell::ui {

class GlfwWindow : public Window {
public:
  // Takes the files dropped on the window and the keys pressed from here on; the window must not
  // move.
  explicit GlfwWindow(GLFWwindow* window);
  // Shuts the wakers and lets go of the cursors made.
  ~GlfwWindow() override;
  GlfwWindow(const GlfwWindow&) = delete;
  GlfwWindow& operator=(const GlfwWindow&) = delete;

  // Reads the window's state for the frame about to be drawn.
  void begin_frame(Zoom zoom);
  // Shows the frame's pointer shape (`shown_cursor`, cursor.hpp). The toolkit's back end must
  // leave the cursor alone (ImGuiConfigFlags_NoMouseCursorChange): it maps the shapes GLFW 3.3
  // lacks to the arrow, and would undo the canvas's.
  void show_cursor();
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
  // Wakes the event loop while the window is open; once `shut` has run it does nothing, so a
  // worker that outlives the window (a recovery write, the update check) never touches GLFW.
  std::function<void()> waker() override;
  // Called before the window is destroyed and GLFW terminated: from here on the wakers do
  // nothing, and none is still waking when this returns.
  void shut();

private:
  // What the wakers share with the window; it outlives both.
  struct Wakers;

  GLFWwindow* window_;
  std::shared_ptr<Wakers> wakers_;
  Frame frame_;
  Zoom zoom_;
  std::optional<double> repaint_at_;
  std::vector<std::filesystem::path> drops_;  // dropped since the frame began
  KeyTaps taps_;
  std::vector<GLFWcursor*> cursors_;  // by shape, made when first shown
  int shown_ = -1;                    // the shape shown, -1 none yet

  static void dropped(GLFWwindow* window, int count, const char** paths);
  static void keyed(GLFWwindow* window, int key, int scancode, int action, int mods);
  static void typed(GLFWwindow* window, unsigned int character);
  static void scrolled(GLFWwindow* window, double x, double y);
};

}  // namespace grimsell::ui
