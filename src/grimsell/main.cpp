// Entry of the grimsell executable: the start-up sequence decides what this process is and hands
// the window to the launch below, which makes the application object and calls it every frame.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <GLFW/glfw3.h>
#include <fmt/core.h>
#include <imgui.h>
#include <imgui_impl_glfw.h>
#include <imgui_impl_opengl3.h>

#include "app/crash.hpp"
#include "app/edition.hpp"
#include "app/icon.hpp"
#include "app/look.hpp"
#include "app/start_plan.hpp"
#include "grimsell/services/winplace.hpp"
#include "grimsell/shell/entry.hpp"
#include "grimsell/shell/graphics.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/ui/gl_window.hpp"
#include "grimsell/ui/glfw_window.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/text.hpp"
#include "grimsell/ui/texture.hpp"
#include "grimsell/ui/widgets.hpp"

namespace {

void report_glfw_error(int code, const char* description) {
  std::fprintf(stderr, "grimsell: window system error %d: %s\n", code, description);
}

// The window's life from the first frame to the last. What it makes (the application object, the
// toolkit and its back ends, the pointer shapes) it ends before it returns, in the reverse order,
// while the window and GLFW are still there for them.
void run_window(GLFWwindow* window, const grimsell::entry::Launch& start,
                const char* glsl_version) {
  const app::theme::Look& look = start.start.look;
  grimsell::ui::GlfwWindow shown(window);
  // GLFW takes straight alpha, as the icon decodes; without an icon the window keeps the system's.
  if (auto icon = app::icon::window()) {
    const GLFWimage image{static_cast<int>(icon->width), static_cast<int>(icon->height),
                          icon->rgba.data()};
    glfwSetWindowIcon(window, 1, &image);
  }
  glfwMakeContextCurrent(window);
  glfwSwapInterval(1);
  const char* card = reinterpret_cast<const char*>(glGetString(GL_RENDERER));

  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // Nothing is written beside the program.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  // The window shows the pointer's shape itself (GlfwWindow::show_cursor): the back end would map
  // the shapes GLFW 3.3 lacks to the arrow and undo the plan canvas's.
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
  // Tick boxes, chips, buttons and copyable figures take the keyboard and show their ring.
  grimsell::ui::navigation_on();
  std::unique_ptr<grimsell::shell::Shell> shell = grimsell::shell::launched(
      shown, start, card ? std::optional<std::string>(card) : std::nullopt);
  ImGui_ImplGlfw_InitForOpenGL(window, true);
  ImGui_ImplOpenGL3_Init(glsl_version);
  // ImGui settles hover and layout over a couple of frames after an input, so a few frames are
  // painted after each event before the loop sleeps again, until an event or the earliest
  // repaint asked for.
  int frames_left = 3;
  for (;;) {
    const std::optional<double> wait = shown.take_wait();
    if (frames_left > 0) {
      glfwPollEvents();
      --frames_left;
    } else {
      if (wait) {
        glfwWaitEventsTimeout(*wait);
      } else {
        glfwWaitEvents();
      }
      frames_left = 2;
    }
    if (shell->settle_zoom()) {
      ImGui_ImplOpenGL3_DestroyFontsTexture();
      ImGui_ImplOpenGL3_CreateFontsTexture();
    }
    shown.begin_frame(shell->installed.zoom);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplGlfw_NewFrame();
    ImGui::NewFrame();
    shell->ui();
    // An input picked up by one of the polls gets its frames too, not only the rest of the run.
    if (grimsell::ui::took_input()) frames_left = 2;
    grimsell::ui::pointing_hand();
    shown.show_cursor();
    if (const std::optional<double> in = grimsell::ui::take_repaint()) shown.repaint_after(*in);
    ImGui::Render();
    int width = 0, height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    glViewport(0, 0, width, height);
    // What shows where nothing is painted follows the theme in use, as the panels do.
    const ImVec4 page =
        grimsell::ui::colour(grimsell::ui::shown_palette(look, shell->installed).page);
    glClearColor(page.x, page.y, page.z, page.w);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    glfwSwapBuffers(window);
    grimsell::ui::gl_delete_given_up();
    // The frame of a close that went through has saved the window's place.
    if (shown.frame().close_requested && glfwWindowShouldClose(window)) break;
  }

  // Workers still running (an update check, a recovery write, a file dialog's watcher) may wake
  // the window after this; their wakes must not reach GLFW once it is gone.
  shown.shut();
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplGlfw_Shutdown();
  // The application object goes while the toolkit it was made in is still there; the pointer
  // shapes go with `shown` at the end of this scope, before the caller ends GLFW.
  shell.reset();
  ImGui::DestroyContext();
}

grimsell::graphics::Ran open_and_run(const grimsell::entry::Launch& start) {
  glfwSetErrorCallback(report_glfw_error);
  if (!glfwInit()) {
    return std::unexpected(fmt::format(
        "{} could not reach the display. Start it from a desktop session.", app::edition::title()));
  }
  const grimsell::entry::WindowOptions& options = start.options;
  const char* glsl_version = nullptr;
  GLFWwindow* window = grimsell::ui::open_window(static_cast<int>(options.inner.x),
                                                 static_cast<int>(options.inner.y),
                                                 options.title.c_str(), &glsl_version);
  if (window == nullptr) {
    glfwTerminate();
    return std::unexpected(
        fmt::format("{} could not open its window: the graphics driver offers no OpenGL 3.",
                    app::edition::title()));
  }
  glfwSetWindowSizeLimits(window, static_cast<int>(options.min_inner.x),
                          static_cast<int>(options.min_inner.y), GLFW_DONT_CARE, GLFW_DONT_CARE);
  if (options.position) {
    int left = 0, top = 0;
    glfwGetWindowFrameSize(window, &left, &top, nullptr, nullptr);
    glfwSetWindowPos(window, static_cast<int>(options.position->x) + left,
                     static_cast<int>(options.position->y) + top);
  }
  if (options.maximized) glfwMaximizeWindow(window);
  run_window(window, start, glsl_version);
  glfwDestroyWindow(window);
  glfwTerminate();
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const grimsell::entry::Calls calls{
      app::start::install_panic_hook, grimsell::graphics::probe_one, grimsell::graphics::probe,
      [](grimsell::entry::Launch start) {
        grimsell::graphics::Launcher launcher;
        launcher.build = &grimsell::entry::linked_build();
        launcher.run = [](const grimsell::entry::Launch& l) {
          return grimsell::graphics::run(l.plan.first, [&] { return open_and_run(l); });
        };
        launcher.spawn = grimsell::graphics::spawn_self;
        launcher.environment = grimsell::graphics::own_environment;
        launcher.system = grimsell::graphics::system;
        launcher.cards = grimsell::graphics::kernel_cards;
        return grimsell::graphics::launch(std::move(start), launcher, stderr);
      },
      &grimsell::entry::linked_build()};
  const int code = grimsell::entry::run(args, calls, stderr);
  // Threads left detached (a recovery write past its wait) mustn't race the static destructors.
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(code);
}
