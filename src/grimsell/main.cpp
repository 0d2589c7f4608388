// Entry of the grimsell executable: the start-up sequence decides what this process is and hands
// the window to the launch below, which makes the application object and calls it every frame.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
#include "app/recover.hpp"
#include "app/start_plan.hpp"
#include "app/start_times.hpp"
#include "grimsell/services/winplace.hpp"
#include "grimsell/shell/entry.hpp"
#include "grimsell/shell/graphics.hpp"
#include "grimsell/shell/opening.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/ui/gl_warm.hpp"
#include "grimsell/ui/gl_window.hpp"
#include "grimsell/ui/glfw_window.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/overdraw.hpp"
#include "grimsell/ui/text.hpp"
#include "grimsell/ui/texture.hpp"
#include "grimsell/ui/widgets.hpp"

namespace {

void report_glfw_error(int code, const char* description) {
  std::fprintf(stderr, "grimsell: window system error %d: %s\n", code, description);
}

// The font atlas on the graphics card. The toolkit's back end uploads it as RGBA: four times the
// bytes of its one channel of coverage (32 MiB at 100 %), which a software renderer spends a good
// part of the start on. On an OpenGL 3.3 context the atlas goes up as that one channel, which the
// sampler reads as white with the coverage as alpha: the same texels the back end's texture has.
// The back end is given a small atlas of its own to upload while it makes its other objects.
class FontTexture {
public:
  explicit FontTexture(bool one_channel) : one_channel_(one_channel) {}
  ~FontTexture() { forget(); }
  FontTexture(const FontTexture&) = delete;
  FontTexture& operator=(const FontTexture&) = delete;

  // The back end's objects, before its first frame.
  void make_back_end_objects() {
    if (!one_channel_) return;  // the back end makes them, and the texture, at its first frame
    ImGuiIO& io = ImGui::GetIO();
    ImFontAtlas small;
    small.AddFontDefault();
    small.Build();
    ImFontAtlas* const fonts = io.Fonts;
    io.Fonts = &small;
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    io.Fonts = fonts;
    upload();
  }
  // The atlas uploaded again after its fonts were baked again.
  void remake() {
    if (!one_channel_) {
      ImGui_ImplOpenGL3_DestroyFontsTexture();
      ImGui_ImplOpenGL3_CreateFontsTexture();
      return;
    }
    forget();
    upload();
  }

private:
  void upload() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
    GLint last = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &last);
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    grimsell::ui::sample_as_coverage();
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The rows the atlas uses go up, not the blank ones that fill it to its power-of-two height.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, grimsell::ui::atlas_rows_used(atlas), GL_RED,
                    GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(last));
    atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(id_)));
  }
  void forget() {
    if (id_ == 0) return;
    glDeleteTextures(1, &id_);
    id_ = 0;
  }

  bool one_channel_;
  GLuint id_ = 0;
};

// Frames laid out at the start before the first is painted (see the loop).
constexpr int settling_frames = 2;

// The window's life from the first frame to the last. What it makes (the application object, the
// toolkit and its back ends, the pointer shapes) it ends before it returns, in the reverse order,
// while the window and GLFW are still there for them.
void run_window(GLFWwindow* window, const grimsell::entry::Launch& start, const char* glsl_version,
                grimsell::ui::BakeAhead& fonts) {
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
  app::start::step("GL context current");
  // While the fonts bake, the driver's shader compiler and code generator are set up, which the
  // toolkit's renderer would otherwise wait for after them.
  if (!fonts.ready()) {
    grimsell::ui::warm_up_gl(glsl_version);
    app::start::step("graphics warmed up");
  }

  IMGUI_CHECKVERSION();
  ImFontAtlas* atlas = fonts.atlas();
  app::start::step("fonts baked ahead");
  ImGui::CreateContext(atlas);
  ImGuiIO& io = ImGui::GetIO();
  // Nothing is written beside the program.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  // The window shows the pointer's shape itself (GlfwWindow::show_cursor): the back end would map
  // the shapes GLFW 3.3 lacks to the arrow and undo the plan canvas's.
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
  // Tick boxes, chips, buttons and copyable figures take the keyboard and show their ring.
  grimsell::ui::navigation_on();
  app::start::step("toolkit context made");
  std::unique_ptr<grimsell::shell::Shell> shell = grimsell::shell::launched(
      shown, start, card ? std::optional<std::string>(card) : std::nullopt,
      app::jobs::ListingWorker::Run::Thread);
  ImGui_ImplGlfw_InitForOpenGL(window, true);
  ImGui_ImplOpenGL3_Init(glsl_version);
  // Texture swizzles came with OpenGL 3.3, the first context asked for.
  FontTexture font_texture(std::string_view(glsl_version) == "#version 330 core");
  font_texture.make_back_end_objects();
  app::start::step("toolkit back ends ready");
  int frames_timed = 0;
  // ImGui settles hover and layout over a couple of frames after an input, so a few frames are
  // painted after each event before the loop sleeps again, until an event or the earliest
  // repaint asked for.
  int frames_left = 3 + settling_frames;
  // The first frames are laid out and not painted: windows sized to their contents show from
  // their second frame, and the plan is fitted once its canvas was measured, so the first frame
  // painted is the window as it then stays, a software renderer's slow paints spent on it alone.
  int frames_laid = 0;
  shell->unpainted_frames = settling_frames;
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
    if (shell->settle_zoom()) font_texture.remake();
    shown.begin_frame(shell->installed.zoom);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplGlfw_NewFrame();
    ImGui::NewFrame();
    const bool timed = frames_timed < 5;
    if (timed) app::start::step(fmt::format("frame {} begun", frames_timed + 1));
    shell->ui();
    if (timed) app::start::step(fmt::format("frame {} drawn", frames_timed + 1));
    // An input picked up by one of the polls gets its frames too, not only the rest of the run.
    if (grimsell::ui::took_input()) frames_left = 2;
    grimsell::ui::pointing_hand();
    shown.show_cursor();
    if (const std::optional<double> in = grimsell::ui::take_repaint()) shown.repaint_after(*in);
    ImGui::Render();
    if (frames_laid < settling_frames) {
      ++frames_laid;
    } else {
      int width = 0, height = 0;
      glfwGetFramebufferSize(window, &width, &height);
      glViewport(0, 0, width, height);
      // What shows where nothing is painted follows the theme in use, as the panels do.
      const ImVec4 page =
          grimsell::ui::colour(grimsell::ui::shown_palette(look, shell->installed).page);
      glClearColor(page.x, page.y, page.z, page.w);
      glClear(GL_COLOR_BUFFER_BIT);
      // What later panels paint over whole isn't shaded: the same pixels, less of a software
      // renderer's frame.
      grimsell::ui::drop_hidden(*ImGui::GetDrawData(), io.Fonts->TexID, io.Fonts->TexUvWhitePixel);
      ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
      glfwSwapBuffers(window);
    }
    if (timed) {
      ++frames_timed;
      app::start::step(fmt::format(
          "frame {} {}{}", frames_timed, frames_laid < frames_timed ? "painted" : "laid out",
          shell->screen == grimsell::shell::Screen::Job ? " (job window)" : ""));
    }
    // The textures given up go 16 a frame (a photo's tiles are 1 MiB each); frames follow until
    // they are all gone.
    if (grimsell::ui::gl_delete_given_up(16)) frames_left = std::max(frames_left, 1);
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
  // While the window system and the graphics are set up, the command line's job is laid out and
  // the fonts are baked at the saved text size; the job window and the toolkit's context, made
  // after, take them.
  const std::optional<grimsell::shell::ShopFile>& shop = start.start.shop;
  grimsell::ui::BakeAhead fonts(start.start.look,
                                shop ? grimsell::shell::text_zoom(*shop) : grimsell::ui::Zoom{});
  if (shop && start.start.job)
    grimsell::shell::lay_out_ahead(start.start.job->first, shop->settings);
  // A first start writes this desk's id and waits for the disk to keep it: done now, the launch
  // after the fonts only reads it.
  (void)app::recover::desk_id();
  app::start::step("window system starting");
  if (!glfwInit()) {
    return std::unexpected(fmt::format(
        "{} could not reach the display. Start it from a desktop session.", app::edition::title()));
  }
  const grimsell::entry::WindowOptions& options = start.options;
  app::start::step("window system reached");
  const char* glsl_version = nullptr;
  GLFWwindow* window = grimsell::ui::open_window(static_cast<int>(options.inner.x),
                                                 static_cast<int>(options.inner.y),
                                                 options.title.c_str(), &glsl_version);
  app::start::step("window made");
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
  run_window(window, start, glsl_version, fonts);
  glfwDestroyWindow(window);
  glfwTerminate();
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  app::start::step("main");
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
