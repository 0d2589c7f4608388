// The program's whole road on the test display, in one process: the entry starts on a temporary
// HOME with a sample job named on the command line, the launch callback opens it, and its frames
// are painted in a real window and read back: the job's rooms are painted (the plan area is no
// flat colour), the job window's own leaving goes home, and a close request ends the loop. After
// GLFW has terminated, the window's waker and an update check that answers late wake nothing.
// Skips (77) without a display. With GRIMSELL_SHOT set, the job's frame is kept there as a PNG.
#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_impl_glfw.h>
#include <imgui_impl_opengl3.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/image.hpp"
#include "app/look.hpp"
#include "grimsell/shell/entry.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/shell/update_check.hpp"
#include "grimsell/ui/gl_window.hpp"
#include "grimsell/ui/glfw_window.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/window/viewer.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* sample = "2026-10-02_main-floor";

bool fail(const char* what) {
  std::printf("%s\n", what);
  return false;
}

// GLFW reports a call made after glfwTerminate as an error, from whichever thread made it.
std::atomic<int> glfw_errors = 0;
void count_glfw_error(int code, const char* description) {
  std::printf("window system error %d: %s\n", code, description ? description : "");
  ++glfw_errors;
}

struct Shot {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the bottom
  std::uint32_t at(int x, int y_from_top) const {
    const std::size_t i = 4 * (static_cast<std::size_t>(height - 1 - y_from_top) * width + x);
    return std::uint32_t{rgba[i]} << 16 | std::uint32_t{rgba[i + 1]} << 8 | rgba[i + 2];
  }
};

// One frame of the program's loop, without the wait for events.
Shot frame(GLFWwindow* window, grimsell::ui::GlfwWindow& shown, grimsell::shell::Shell& shell,
           const app::theme::Look& look) {
  glfwPollEvents();
  if (shell.settle_zoom()) {
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
  }
  shown.begin_frame(shell.installed.zoom);
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplGlfw_NewFrame();
  ImGui::NewFrame();
  shell.ui();
  ImGui::Render();
  Shot shot;
  glfwGetFramebufferSize(window, &shot.width, &shot.height);
  glViewport(0, 0, shot.width, shot.height);
  const ImVec4 page = grimsell::ui::colour(look.light.page);
  glClearColor(page.x, page.y, page.z, page.w);
  glClear(GL_COLOR_BUFFER_BIT);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  shot.rgba.resize(4 * static_cast<std::size_t>(shot.width) * shot.height);
  glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.rgba.data());
  glfwSwapBuffers(window);
  return shot;
}

// The plan area: the window's lower two thirds. Painted rooms give it fills, walls and their
// smoothed edges; an empty or unpainted area is one colour.
bool rooms_painted(const Shot& shot) {
  std::map<std::uint32_t, std::size_t> colours;
  for (int y = shot.height / 3; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) ++colours[shot.at(x, y)];
  std::size_t most = 0, all = 0;
  for (const auto& [colour, count] : colours) {
    most = std::max(most, count);
    all += count;
  }
  // More than a few colours, and a fair share of the area off the commonest one.
  std::printf("plan area: %zu colours, %.1f%% off the commonest\n", colours.size(),
              100.0 * static_cast<double>(all - most) / static_cast<double>(all));
  return colours.size() >= 4 && (all - most) * 50 >= all;
}

void keep(const Shot& shot, const char* path) {
  app::image::Image image{
      static_cast<std::uint32_t>(shot.width), static_cast<std::uint32_t>(shot.height), {}};
  image.rgba.reserve(shot.rgba.size());
  for (int y = shot.height - 1; y >= 0; --y) {
    const auto row = shot.rgba.begin() + 4 * static_cast<std::ptrdiff_t>(y) * shot.width;
    image.rgba.insert(image.rgba.end(), row, row + 4 * shot.width);
  }
  if (auto png = app::image::png(image)) {
    if (std::FILE* f = std::fopen(path, "wb")) {
      std::fwrite(png->data(), 1, png->size(), f);
      std::fclose(f);
    }
  }
}

bool run(const grimsell::entry::Launch& start) {
  glfwSetErrorCallback(count_glfw_error);
  if (!glfwInit()) return fail("the display didn't start");
  const char* glsl = nullptr;
  GLFWwindow* window =
      grimsell::ui::open_window(static_cast<int>(start.options.inner.x),
                                static_cast<int>(start.options.inner.y), "smoke", &glsl);
  if (window == nullptr) {
    glfwTerminate();
    return fail("no OpenGL 3 window");
  }
  glfwMakeContextCurrent(window);
  grimsell::ui::GlfwWindow shown(window);
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;
  std::unique_ptr<grimsell::shell::Shell> shell =
      grimsell::shell::launched(shown, start, std::nullopt);
  ImGui_ImplGlfw_InitForOpenGL(window, false);
  ImGui_ImplOpenGL3_Init(glsl);
  const app::theme::Look& look = start.start.look;

  bool ok = true;
  Shot shot;
  for (int i = 0; i < 4; ++i) shot = frame(window, shown, *shell, look);
  if (shell->screen != grimsell::shell::Screen::Job || !shell->viewer) {
    ok = fail("the job named on the command line isn't open");
    if (shell->message) std::printf("home says: %s\n", shell->message->c_str());
  } else if (!rooms_painted(shot)) {
    ok = fail("the job's rooms aren't painted");
  }
  if (const char* path = std::getenv("GRIMSELL_SHOT")) keep(shot, path);

  if (shell->viewer) {
    shell->viewer->leave(shown, grimsell::services::Go::home());
    for (int i = 0; i < 3; ++i) frame(window, shown, *shell, look);
    if (shell->screen != grimsell::shell::Screen::Home || shell->viewer)
      ok = fail("leaving the job didn't go home");
  }

  glfwSetWindowShouldClose(window, GLFW_TRUE);
  bool closed = false;
  for (int i = 0; i < 3 && !closed; ++i) {
    frame(window, shown, *shell, look);
    closed = shown.frame().close_requested && glfwWindowShouldClose(window);
  }
  if (!closed) ok = fail("the window's close didn't go through on the home screen");

  // An update check whose answer comes only after the program has closed its window.
  const std::function<void()> wake = shown.waker();
  std::promise<void> answer;
  const auto woken = std::make_shared<std::atomic<bool>>(false);
  const grimsell::shell::UpdateReceiver late = grimsell::shell::start_check(
      true, {}, true, "https://example.test/manifest.json",
      [due = answer.get_future().share()](const std::string&) -> std::optional<std::string> {
        due.wait();
        return std::nullopt;
      },
      [wake, woken] {
        wake();
        *woken = true;
      });
  if (!late) ok = fail("the update check didn't start");

  shown.shut();
  shell.reset();
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplGlfw_Shutdown();
  ImGui::DestroyContext();
  glfwDestroyWindow(window);
  glfwTerminate();

  glfw_errors = 0;
  wake();
  answer.set_value();
  // However long a busy machine takes to run the check's thread: a wake that never comes is the
  // test's time limit to catch.
  while (late && !*woken) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (glfw_errors != 0) ok = fail("a wake after the window closed reached GLFW");
  return ok;
}

}  // namespace

int main() {
  if (std::getenv("DISPLAY") == nullptr) {
    std::puts("no display: run under xvfb-run");
    return 77;
  }
  std::string made = (fs::temp_directory_path() / "grimsell-smoke-XXXXXX").string();
  if (::mkdtemp(made.data()) == nullptr) return EXIT_FAILURE;
  const fs::path home = made;
  // Everything the program finds comes from this HOME: its folders, its shop files, no choice.
  ::setenv("HOME", home.c_str(), 1);
  for (const char* name : {"XDG_STATE_HOME", "VANDREL_JOBS", "GRIMSELL_JOBS", "VANDREL_RENDERER",
                           "GRIMSELL_RENDERER", "VANDREL_TRIED", "GRIMSELL_TRIED"})
    ::unsetenv(name);
  const fs::path jobs = home / "Documents" / "Vandrel Pro" / "jobs";
  std::error_code ec;
  fs::create_directories(jobs, ec);
  const fs::path job = jobs / (std::string(sample) + ".json");
  fs::copy_file(fs::path("../solve/testdata/samples") / (std::string(sample) + ".json"), job, ec);
  if (ec) {
    std::printf("the sample job couldn't be copied (run from src/grimsell): %s\n",
                ec.message().c_str());
    fs::remove_all(home, ec);
    return EXIT_FAILURE;
  }

  bool ok = false;
  grimsell::entry::Calls calls;
  calls.install_hook = [](const fs::path&, bool) {};
  calls.probe_one = [](const std::string&) { return 1; };
  calls.probe = [](const fs::path&, const fs::path&) { return 1; };
  calls.launch = [&](grimsell::entry::Launch start) {
    if (start.start.jobs != jobs) {
      std::printf("the jobs folder is %s, not the one under HOME\n", start.start.jobs.c_str());
      return 1;
    }
    ok = run(start);
    return ok ? 0 : 1;
  };
  const int code = grimsell::entry::run({job.string()}, calls, stderr);
  fs::remove_all(home, ec);
  std::printf("%s\n", ok && code == 0 ? "smoke: passed" : "smoke: failed");
  return ok && code == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
