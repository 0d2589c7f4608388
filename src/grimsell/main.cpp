// Entry of the grimsell executable: opens the program's one window and paints it until it is
// closed. The window idles on events, so an untouched window costs no processor time.
#include <cstdio>
#include <cstdlib>

#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_impl_glfw.h>
#include <imgui_impl_opengl3.h>

#include "app/icon.hpp"
#include "fonts/embedded.hpp"

namespace {

constexpr int window_width = 1500;
constexpr int window_height = 920;
constexpr int min_width = 760;
constexpr int min_height = 520;
constexpr const char* title = "Vandrel Pro";
constexpr float body_size = 17.0f;

void report_glfw_error(int code, const char* description) {
  std::fprintf(stderr, "grimsell: window system error %d: %s\n", code, description);
}

// Asks for OpenGL 3.3 core first and falls back to 3.0, which every current Mesa driver gives.
GLFWwindow* open_window(const char** glsl_version) {
  struct Attempt {
    int major, minor;
    bool core;
    const char* glsl;
  };
  constexpr Attempt attempts[] = {{3, 3, true, "#version 330 core"}, {3, 0, false, "#version 130"}};
  for (const Attempt& a : attempts) {
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, a.major);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, a.minor);
    if (a.core) {
      glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
      glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    }
    if (GLFWwindow* w = glfwCreateWindow(window_width, window_height, title, nullptr, nullptr)) {
      *glsl_version = a.glsl;
      return w;
    }
  }
  return nullptr;
}

void load_font(ImGuiIO& io) {
  ImFontConfig config;
  // The bytes live in the executable: the atlas must not try to free them.
  config.FontDataOwnedByAtlas = false;
  auto face = fonts::SourceSans3_Regular();
  io.Fonts->AddFontFromMemoryTTF(const_cast<unsigned char*>(face.data()),
                                 static_cast<int>(face.size()), body_size, &config);
}

void draw_frame() {
  const ImGuiViewport* viewport = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(viewport->WorkPos);
  ImGui::SetNextWindowSize(viewport->WorkSize);
  constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                     ImGuiWindowFlags_NoSavedSettings |
                                     ImGuiWindowFlags_NoBringToFrontOnFocus;
  ImGui::Begin("home", nullptr, flags);
  ImGui::TextUnformatted(title);
  ImGui::End();
}

}  // namespace

int main() {
  glfwSetErrorCallback(report_glfw_error);
  if (!glfwInit()) {
    std::fprintf(
        stderr,
        "grimsell: Vandrel Pro could not reach the display. Start it from a desktop session.\n");
    return EXIT_FAILURE;
  }
  const char* glsl_version = nullptr;
  GLFWwindow* window = open_window(&glsl_version);
  if (window == nullptr) {
    std::fprintf(stderr,
                 "grimsell: Vandrel Pro could not open its window: the graphics driver offers no "
                 "OpenGL 3.\n");
    glfwTerminate();
    return EXIT_FAILURE;
  }
  glfwSetWindowSizeLimits(window, min_width, min_height, GLFW_DONT_CARE, GLFW_DONT_CARE);
  // GLFW takes straight alpha, as the icon decodes; without an icon the window keeps the system's.
  if (auto icon = app::icon::window()) {
    const GLFWimage image{static_cast<int>(icon->width), static_cast<int>(icon->height),
                          icon->rgba.data()};
    glfwSetWindowIcon(window, 1, &image);
  }
  glfwMakeContextCurrent(window);
  glfwSwapInterval(1);

  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // Nothing is written beside the program.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  load_font(io);
  ImGui::StyleColorsLight();
  ImGui_ImplGlfw_InitForOpenGL(window, true);
  ImGui_ImplOpenGL3_Init(glsl_version);

  // ImGui settles hover and layout over a couple of frames after an input, so a few frames are
  // painted after each event before the loop sleeps again.
  int frames_left = 3;
  while (!glfwWindowShouldClose(window)) {
    if (frames_left > 0) {
      glfwPollEvents();
      --frames_left;
    } else {
      glfwWaitEvents();
      frames_left = 2;
    }
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplGlfw_NewFrame();
    ImGui::NewFrame();
    draw_frame();
    ImGui::Render();
    int width = 0, height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    glViewport(0, 0, width, height);
    glClearColor(0.96f, 0.96f, 0.95f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    glfwSwapBuffers(window);
  }

  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplGlfw_Shutdown();
  ImGui::DestroyContext();
  glfwDestroyWindow(window);
  glfwTerminate();
  return EXIT_SUCCESS;
}
