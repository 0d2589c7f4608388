#include "grimsell/ui/gl_window.hpp"

#include <GLFW/glfw3.h>

namespace grimsell::ui {

GLFWwindow* open_window(int width, int height, const char* title, const char** glsl_version,
                        void (*hints)()) {
  struct Attempt {
    int major, minor;
    bool core;
    const char* glsl;
    int api;
  };
  // Each version through EGL first: on Mesa's software renderer the window and its context come
  // in two thirds of GLX's time, which first matches the X server's framebuffer configurations
  // against the driver's. GLX where there is no EGL or it refuses the context; a refusal
  // through EGL is no window system error to report, GLX's are.
  constexpr Attempt attempts[] = {{3, 3, true, "#version 330 core", GLFW_EGL_CONTEXT_API},
                                  {3, 3, true, "#version 330 core", GLFW_NATIVE_CONTEXT_API},
                                  {3, 0, false, "#version 130", GLFW_EGL_CONTEXT_API},
                                  {3, 0, false, "#version 130", GLFW_NATIVE_CONTEXT_API}};
  for (const Attempt& a : attempts) {
    glfwDefaultWindowHints();
    if (hints) hints();
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, a.api);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, a.major);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, a.minor);
    if (a.core) {
      glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
      glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    }
    const bool quiet = a.api == GLFW_EGL_CONTEXT_API;
    const GLFWerrorfun told = quiet ? glfwSetErrorCallback(nullptr) : nullptr;
    GLFWwindow* w = glfwCreateWindow(width, height, title, nullptr, nullptr);
    if (quiet) glfwSetErrorCallback(told);
    if (w) {
      *glsl_version = a.glsl;
      return w;
    }
  }
  return nullptr;
}

}  // namespace grimsell::ui
