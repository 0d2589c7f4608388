// Opens the toolkit's window on the test display and says how its OpenGL context was made: the
// test names the way it expects ("egl", or "glx" where EGL is kept from the program, as the
// test does by pointing the EGL loader at no driver), and the window must come that way with a
// current OpenGL 3 context that clears and reads back. Skips (77) without a display.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GLFW/glfw3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "grimsell/ui/gl_window.hpp"

int main(int argc, char** argv) {
  if (argc != 2 || (std::strcmp(argv[1], "egl") != 0 && std::strcmp(argv[1], "glx") != 0)) {
    std::puts("usage: grimsell_gl_window_test egl|glx");
    return EXIT_FAILURE;
  }
  if (std::getenv("DISPLAY") == nullptr) {
    std::puts("no display: run under xvfb-run");
    return 77;
  }
  if (!glfwInit()) {
    std::puts("the display didn't start");
    return EXIT_FAILURE;
  }
  const char* glsl = nullptr;
  GLFWwindow* window = grimsell::ui::open_window(32, 32, "OpenGL window", &glsl);
  if (window == nullptr) {
    std::puts("no OpenGL 3 window");
    glfwTerminate();
    return EXIT_FAILURE;
  }
  glfwMakeContextCurrent(window);
  const bool egl = glfwGetWindowAttrib(window, GLFW_CONTEXT_CREATION_API) == GLFW_EGL_CONTEXT_API;
  const int major = glfwGetWindowAttrib(window, GLFW_CONTEXT_VERSION_MAJOR);
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  unsigned char pixel[4] = {};
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  std::printf("made through %s: OpenGL %d (%s), %s, cleared to %u %u %u\n", egl ? "EGL" : "GLX",
              major, glsl, renderer ? renderer : "no renderer", pixel[0], pixel[1], pixel[2]);
  const bool ok = egl == (std::strcmp(argv[1], "egl") == 0) && major >= 3 && renderer &&
                  pixel[0] == 255 && pixel[1] == 0 && pixel[2] == 0;
  glfwDestroyWindow(window);
  glfwTerminate();
  return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
