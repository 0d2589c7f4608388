// Entry of the grimsell executable: loads the look, opens the program's one window and paints it
// until it is closed. The window idles on events, so an untouched window costs no processor time.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_impl_glfw.h>
#include <imgui_impl_opengl3.h>

#include "app/crash.hpp"
#include "app/edition.hpp"
#include "app/folders.hpp"
#include "app/icon.hpp"
#include "app/look.hpp"
#include "app/start_env.hpp"
#include "app/start_plan.hpp"
#include "grimsell/gl_window.hpp"
#include "grimsell/glfw_window.hpp"
#include "grimsell/look.hpp"
#include "grimsell/text.hpp"
#include "grimsell/winplace.hpp"

namespace {

constexpr int window_width = 1500;
constexpr int window_height = 920;
constexpr int min_width = 760;
constexpr int min_height = 520;

void report_glfw_error(int code, const char* description) {
  std::fprintf(stderr, "grimsell: window system error %d: %s\n", code, description);
}

// A document that doesn't load stops the start: every fault on one line, exit code 2.
constexpr int tokens_fault_exit = 2;

void report_tokens(const std::vector<std::string>& errors) {
  std::string line = "docs/design/tokens.json: ";
  for (std::size_t i = 0; i < errors.size(); ++i) {
    if (i > 0) line += "; ";
    line += errors[i];
  }
  std::fprintf(stderr, "%s\n", line.c_str());
}

// Stand-in for the start-up sequence's placement step: a saved placement is applied only when
// its size is at least the window's least size and fits the screen it was saved on.
bool applies(const grimsell::winplace::Place& p) {
  return p.width >= min_width && p.height >= min_height && p.width <= p.screen_width &&
         p.height <= p.screen_height;
}

void draw_frame(const app::theme::Look& look, const grimsell::ui::Installed& installed) {
  const ImGuiViewport* viewport = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(viewport->WorkPos);
  ImGui::SetNextWindowSize(viewport->WorkSize);
  constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                     ImGuiWindowFlags_NoSavedSettings |
                                     ImGuiWindowFlags_NoBringToFrontOnFocus;
  ImGui::Begin("home", nullptr, flags);
  const app::theme::LayoutJob heading = app::theme::Font::job(
      look.type_ramp.job_title, std::string(app::edition::title()), look.light.ink);
  const ImVec2 size = grimsell::ui::paint(*ImGui::GetWindowDrawList(), installed.fonts,
                                          ImGui::GetCursorScreenPos(), heading, installed.zoom);
  ImGui::Dummy(size);
  ImGui::End();
  grimsell::ui::pointing_hand();
}

}  // namespace

int main() {
  // Before anything else can fail, so that every crash reaches the start log.
  app::start::install_panic_hook(app::start::log_file(), true);
  const std::expected<app::theme::Look, std::vector<std::string>> look = app::theme::Look::load();
  if (!look) {
    report_tokens(look.error());
    return tokens_fault_exit;
  }
  glfwSetErrorCallback(report_glfw_error);
  if (!glfwInit()) {
    std::fprintf(
        stderr,
        "grimsell: Vandrel Pro could not reach the display. Start it from a desktop session.\n");
    return EXIT_FAILURE;
  }
  const app::folders::Places places = app::folders::here();
  // Stand-in for the start-up sequence: the renderer plan from the environment and the saved
  // renderer only; this build paints with OpenGL alone, so there is nothing to relaunch with.
  const std::filesystem::path graphics = app::start::graphics_file(places.own / "jobs");
  const std::optional<app::start::Renderer> saved_renderer = app::start::load_saved(graphics);
  const app::start::Plan plan =
      app::start::plan_named(app::start::this_build(), std::nullopt,
                             app::start::env_text_named("VANDREL_RENDERER", "GRIMSELL_RENDERER"),
                             std::nullopt, saved_renderer);
  const grimsell::winplace::WindowFile placement_file =
      grimsell::winplace::window_file(grimsell::winplace::local_folder(), places.jobs);
  const std::optional<grimsell::winplace::Place> placed = grimsell::winplace::load(placement_file);
  const bool apply = placed && applies(*placed);
  const char* glsl_version = nullptr;
  GLFWwindow* window =
      grimsell::ui::open_window(apply ? static_cast<int>(placed->width) : window_width,
                                apply ? static_cast<int>(placed->height) : window_height,
                                std::string(app::edition::title()).c_str(), &glsl_version);
  if (window == nullptr) {
    std::fprintf(stderr,
                 "grimsell: Vandrel Pro could not open its window: the graphics driver offers no "
                 "OpenGL 3.\n");
    glfwTerminate();
    return EXIT_FAILURE;
  }
  glfwSetWindowSizeLimits(window, min_width, min_height, GLFW_DONT_CARE, GLFW_DONT_CARE);
  if (apply) {
    int left = 0, top = 0;
    glfwGetWindowFrameSize(window, &left, &top, nullptr, nullptr);
    glfwSetWindowPos(window, placed->x + left, placed->y + top);
    if (placed->maximized) glfwMaximizeWindow(window);
  }
  grimsell::ui::GlfwWindow shown(window);
  grimsell::winplace::Keeper keeper{{}, placement_file, placed, placed,
                                    {}, false,          false,  placed && !apply};
  // GLFW takes straight alpha, as the icon decodes; without an icon the window keeps the system's.
  if (auto icon = app::icon::window()) {
    const GLFWimage image{static_cast<int>(icon->width), static_cast<int>(icon->height),
                          icon->rgba.data()};
    glfwSetWindowIcon(window, 1, &image);
  }
  glfwMakeContextCurrent(window);
  glfwSwapInterval(1);
  const char* card = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  app::start::set_running(plan.first);
  app::start::Session session{
      plan.tried,
      app::start::log_file(),
      {card ? std::optional<std::string>(card) : std::nullopt, graphics, plan.first},
      plan.forced,
      false,
      saved_renderer};
  std::uint64_t completed = 0;

  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // Nothing is written beside the program.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  const grimsell::ui::Installed installed = grimsell::ui::install(*look, grimsell::ui::Zoom{});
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
    shown.begin_frame(installed.zoom);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplGlfw_NewFrame();
    ImGui::NewFrame();
    // Until a frame has been painted, frames follow one another.
    if (session.frame(completed)) frames_left = std::max(frames_left, 1);
    draw_frame(*look, installed);
    grimsell::winplace::paint_edge(shown, look->light);
    keeper.frame(shown);
    ImGui::Render();
    int width = 0, height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    glViewport(0, 0, width, height);
    const ImVec4 page = grimsell::ui::colour(look->light.page);
    glClearColor(page.x, page.y, page.z, page.w);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    glfwSwapBuffers(window);
    ++completed;
    // The frame of the close request has saved the window's place.
    if (shown.frame().close_requested) break;
  }

  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplGlfw_Shutdown();
  ImGui::DestroyContext();
  glfwDestroyWindow(window);
  glfwTerminate();
  return EXIT_SUCCESS;
}
