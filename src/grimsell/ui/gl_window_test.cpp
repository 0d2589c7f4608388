// Opens the toolkit's window on the test display and says how its OpenGL context was made: the
// test names the way it expects ("egl", or "glx" where EGL is kept from the program, as the
// test does by pointing the EGL loader at no driver), and the window must come that way with a
// current OpenGL 3 context that clears and reads back. Warming the driver up on it raises no
// error and leaves the bindings and switches as they were. Skips (77) without a display.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GLFW/glfw3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "grimsell/ui/gl_warm.hpp"
#include "grimsell/ui/gl_window.hpp"

namespace {

// What warming the driver up may change and must put back.
std::vector<GLint> state() {
  std::vector<GLint> out;
  for (const GLenum name :
       {GL_FRAMEBUFFER_BINDING, GL_CURRENT_PROGRAM, GL_VERTEX_ARRAY_BINDING,
        GL_ARRAY_BUFFER_BINDING, GL_TEXTURE_BINDING_2D, GL_ACTIVE_TEXTURE, GL_UNPACK_ALIGNMENT,
        GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA}) {
    GLint v = 0;
    glGetIntegerv(name, &v);
    out.push_back(v);
  }
  for (const GLenum box : {GL_VIEWPORT, GL_SCISSOR_BOX}) {
    GLint v[4] = {};
    glGetIntegerv(box, v);
    out.insert(out.end(), v, v + 4);
  }
  out.push_back(glIsEnabled(GL_BLEND));
  out.push_back(glIsEnabled(GL_SCISSOR_TEST));
  return out;
}

}  // namespace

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
  const std::vector<GLint> before = state();
  grimsell::ui::warm_up_gl(glsl);
  const GLenum error = glGetError();
  const bool kept = state() == before;
  if (error != GL_NO_ERROR || !kept)
    std::printf("warming up: OpenGL error %#x, %s\n", error,
                kept ? "the state kept" : "the state changed");
  glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  unsigned char pixel[4] = {};
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  std::printf("made through %s: OpenGL %d (%s), %s, cleared to %u %u %u\n", egl ? "EGL" : "GLX",
              major, glsl, renderer ? renderer : "no renderer", pixel[0], pixel[1], pixel[2]);
  const bool ok = egl == (std::strcmp(argv[1], "egl") == 0) && major >= 3 && renderer &&
                  error == GL_NO_ERROR && kept && pixel[0] == 255 && pixel[1] == 0 && pixel[2] == 0;
  glfwDestroyWindow(window);
  glfwTerminate();
  return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
