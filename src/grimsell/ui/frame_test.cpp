// Paints a frame with the installed look in each theme on the test display and reads it back:
// the window's empty area is the theme's panel colour, the text and the button are painted, and
// switching themes needs no second install. The frame painted again without what later fills
// cover (overdraw.hpp) comes out the same, pixel for pixel. Skips (77) without a display.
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
#include "grimsell/ui/overdraw.hpp"
#include "grimsell/ui/text.hpp"

namespace {

constexpr int width = 480;
constexpr int height = 300;

struct Frame {
  std::vector<std::uint8_t> pixels;  // RGBA rows, bottom row first
  grimsell::ui::Dropped dropped;     // left out under later fills, when asked
  std::uint32_t at(int x, int y_from_top) const {
    const std::size_t i = 4 * (static_cast<std::size_t>(height - 1 - y_from_top) * width +
                               static_cast<std::size_t>(x));
    return std::uint32_t{pixels[i]} << 16 | std::uint32_t{pixels[i + 1]} << 8 | pixels[i + 2];
  }
};

Frame paint(const app::theme::Look& look, const grimsell::ui::Installed& installed, bool light,
            bool drop_hidden = false) {
  grimsell::ui::use_theme(installed, light);
  const app::theme::Palette& p = light ? look.light : look.dark;
  Frame out;
  // The toolkit settles its layout over the first frame; the second is the one read.
  for (int frame = 0; frame < 2; ++frame) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplGlfw_NewFrame();
    ImGui::NewFrame();
    // The page under the window, and the window square-cornered as the program's panels are,
    // two rows short of the bottom: its background covers a band of the page's colour over
    // the page but not the page, whose last two rows show.
    ImDrawList& under = *ImGui::GetBackgroundDrawList();
    under.AddRectFilled(ImVec2(0, 0), ImVec2(width, height), grimsell::ui::colour_u32(p.page));
    under.AddRectFilled(ImVec2(0, 0), ImVec2(width, height - 2),
                        grimsell::ui::colour_u32(p.subtle));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(width, height - 2));
    ImGui::Begin("frame", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
    ImGui::PopStyleVar();
    const app::theme::LayoutJob heading =
        app::theme::Font::numbers(look.type_ramp.big, "1,204 sq ft", p.ink);
    const ImVec2 size = grimsell::ui::paint(*ImGui::GetWindowDrawList(), installed.fonts,
                                            ImGui::GetCursorScreenPos(), heading, installed.zoom);
    ImGui::Dummy(size);
    ImGui::Button("Open a job");
    // A framed panel in the window, its background over the window's.
    ImGui::BeginChild("panel", ImVec2(width / 2.0f, 60.0f), true);
    ImGui::TextUnformatted("Living room");
    ImGui::EndChild();
    ImGui::End();
    ImGui::Render();
    if (drop_hidden) {
      const ImGuiIO& io = ImGui::GetIO();
      out.dropped = grimsell::ui::drop_hidden(*ImGui::GetDrawData(), io.Fonts->TexID,
                                              io.Fonts->TexUvWhitePixel);
    }
    glViewport(0, 0, width, height);
    // Not the page's colour: a page left out where it shows would show.
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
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
  bool ok = light_ok && dark_ok;
  // Painted again leaving out what later fills cover: something is left out, nothing changes.
  for (const bool theme : {true, false}) {
    const Frame whole = paint(*look, installed, theme);
    const Frame culled = paint(*look, installed, theme, true);
    const char* name = theme ? "light" : "dark";
    if (culled.dropped.triangles == 0) {
      std::printf("%s: nothing was left out under later fills\n", name);
      ok = false;
    }
    if (culled.pixels != whole.pixels) {
      std::printf("%s: the frame without what later fills cover differs\n", name);
      ok = false;
    }
    std::printf("%s: %zu triangles left out (%lld pixels)\n", name, culled.dropped.triangles,
                culled.dropped.pixels);
  }

  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplGlfw_Shutdown();
  ImGui::DestroyContext();
  glfwDestroyWindow(window);
  glfwTerminate();
  return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
