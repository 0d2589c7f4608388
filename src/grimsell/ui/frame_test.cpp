// Paints a frame with the installed look in each theme on the test display and reads it back:
// the window's empty area is the theme's panel colour, the text and the button are painted, and
// switching themes needs no second install. Skips (77) without a display.
#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_impl_glfw.h>
#include <imgui_impl_opengl3.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

#include "app/look.hpp"
#include "grimsell/ui/gl_window.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/text.hpp"

namespace {

constexpr int width = 480;
constexpr int height = 300;

struct Frame {
  std::vector<std::uint8_t> pixels;  // RGBA rows, bottom row first
  std::uint32_t at(int x, int y_from_top) const {
    const std::size_t i = 4 * (static_cast<std::size_t>(height - 1 - y_from_top) * width +
                               static_cast<std::size_t>(x));
    return std::uint32_t{pixels[i]} << 16 | std::uint32_t{pixels[i + 1]} << 8 | pixels[i + 2];
  }
};

Frame paint(const app::theme::Look& look, const grimsell::ui::Installed& installed, bool light) {
  grimsell::ui::use_theme(installed, light);
  const app::theme::Palette& p = light ? look.light : look.dark;
  Frame out;
  // The toolkit settles its layout over the first frame; the second is the one read.
  for (int frame = 0; frame < 2; ++frame) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplGlfw_NewFrame();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(width, height));
    ImGui::Begin("frame", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
    const app::theme::LayoutJob heading =
        app::theme::Font::numbers(look.type_ramp.big, "1,204 sq ft", p.ink);
    const ImVec2 size = grimsell::ui::paint(*ImGui::GetWindowDrawList(), installed.fonts,
                                            ImGui::GetCursorScreenPos(), heading, installed.zoom);
    ImGui::Dummy(size);
    ImGui::Button("Open a job");
    ImGui::End();
    ImGui::Render();
    glViewport(0, 0, width, height);
    const ImVec4 page = grimsell::ui::colour(p.page);
    glClearColor(page.x, page.y, page.z, page.w);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  }
  out.pixels.resize(4 * static_cast<std::size_t>(width) * height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
  return out;
}

std::uint32_t rgb(app::theme::Rgba c) {
  return std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
}

bool check(const char* theme, const Frame& frame, const app::theme::Palette& p) {
  bool ok = true;
  const std::uint32_t empty = frame.at(width / 2, height - 40);
  if (empty != rgb(p.panel)) {
    std::printf("%s: the empty area is #%06X, not the panel's #%06X\n", theme, empty, rgb(p.panel));
    ok = false;
  }
  std::set<std::uint32_t> colours;
  for (int y = 0; y < height / 2; ++y) {
    for (int x = 0; x < width; ++x) colours.insert(frame.at(x, y));
  }
  // Text is drawn with smoothed edges: many shades between ink and panel.
  if (colours.size() < 8) {
    std::printf("%s: only %zu colours in the upper half: nothing painted\n", theme, colours.size());
    ok = false;
  }
  if (!colours.contains(rgb(p.ink))) {
    std::printf("%s: no pixel in the ink #%06X\n", theme, rgb(p.ink));
    ok = false;
  }
  std::printf("%s: panel #%06X, %zu colours\n", theme, empty, colours.size());
  return ok;
}

}  // namespace

int main() {
  if (std::getenv("DISPLAY") == nullptr) {
    std::puts("no display: run under xvfb-run");
    return 77;
  }
  const std::expected<app::theme::Look, std::vector<std::string>> look = app::theme::Look::load();
  if (!look || !glfwInit()) {
    std::puts("the look or the display didn't start");
    return EXIT_FAILURE;
  }
  const char* glsl = nullptr;
  GLFWwindow* window = grimsell::ui::open_window(width, height, "look frames", &glsl);
  if (window == nullptr) {
    std::puts("no OpenGL 3 window");
    glfwTerminate();
    return EXIT_FAILURE;
  }
  glfwMakeContextCurrent(window);
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;
  const grimsell::ui::Installed installed = grimsell::ui::install(*look, grimsell::ui::Zoom{});
  ImGui_ImplGlfw_InitForOpenGL(window, false);
  ImGui_ImplOpenGL3_Init(glsl);

  const Frame light = paint(*look, installed, true);
  const Frame dark = paint(*look, installed, false);
  const bool light_ok = check("light", light, look->light);
  const bool dark_ok = check("dark", dark, look->dark);
  const bool ok = light_ok && dark_ok;

  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplGlfw_Shutdown();
  ImGui::DestroyContext();
  glfwDestroyWindow(window);
  glfwTerminate();
  return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
