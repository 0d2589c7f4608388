#include "grimsell/ui/gl_window.hpp"

#include <GLFW/glfw3.h>

namespace grimsell::ui {

GLFWwindow* open_window(int width, int height, const char* title, const char** glsl_version,
                        void (*hints)()) {
  struct Attempt {
    int major, minor;
    bool core;
    const char* glsl;
  };
  constexpr Attempt attempts[] = {{3, 3, true, "#version 330 core"}, {3, 0, false, "#version 130"}};
  for (const Attempt& a : attempts) {
    glfwDefaultWindowHints();
    if (hints) hints();
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, a.major);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, a.minor);
    if (a.core) {
      glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
      glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    }
    if (GLFWwindow* w = glfwCreateWindow(width, height, title, nullptr, nullptr)) {
      *glsl_version = a.glsl;
      return w;
    }
  }
  return nullptr;
}

}  // namespace grimsell::ui
