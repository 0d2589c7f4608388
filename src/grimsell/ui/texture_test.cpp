// Makes the About box's small icon a texture on the test display and reads it back: its pixels
// as they decoded (straight alpha), linear filtering with a full chain of mipmaps, or with one
// level when read linearly, and none made without a current OpenGL context; the longest side
// the context takes, 0 without one; a texture given up deleted when the frame is over, and with a
// limit that many a call. Skips (77) without a display.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GLFW/glfw3.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/icon.hpp"
#include "grimsell/ui/gl_window.hpp"
#include "grimsell/ui/texture.hpp"

int main() {
  if (std::getenv("DISPLAY") == nullptr) {
    std::puts("no display: run under xvfb-run");
    return 77;
  }
  const std::optional<app::image::Image> icon = app::icon::rgba(app::icon::small_png());
  if (!icon || !glfwInit()) {
    std::puts("the icon or the display didn't start");
    return EXIT_FAILURE;
  }
  bool ok = true;
  if (grimsell::ui::gl_texture("icon-small", *icon)) {
    std::puts("a texture was made with no OpenGL context");
    ok = false;
  }
  if (grimsell::ui::gl_largest_side() != 0) {
    std::puts("a largest texture side with no OpenGL context");
    ok = false;
  }
  const char* glsl = nullptr;
  GLFWwindow* window = grimsell::ui::open_window(64, 64, "texture", &glsl);
  if (window == nullptr) {
    std::puts("no OpenGL 3 window");
    glfwTerminate();
    return EXIT_FAILURE;
  }
  glfwMakeContextCurrent(window);
  const std::optional<grimsell::ui::Texture> made = grimsell::ui::gl_texture("icon-small", *icon);
  if (!made || made->id == 0 || made->name != "icon-small" || made->width != 64) {
    std::puts("no texture made of the icon");
    ok = false;
  } else {
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(made->id));
    GLint min_filter = 0, mag_filter = 0, last_width = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min_filter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag_filter);
    // 64 pixels halve down to 1 at level 6.
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 6, GL_TEXTURE_WIDTH, &last_width);
    if (min_filter != GL_LINEAR_MIPMAP_LINEAR || mag_filter != GL_LINEAR || last_width != 1) {
      std::printf("filters %d %d, smallest mipmap %d pixels wide\n", min_filter, mag_filter,
                  last_width);
      ok = false;
    }
    std::vector<std::uint8_t> back(icon->rgba.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, back.data());
    if (back != icon->rgba) {
      std::puts("the texture's pixels differ from the icon's");
      ok = false;
    }
  }
  if (const std::uint32_t side = grimsell::ui::gl_largest_side(); side < 64) {
    std::printf("largest texture side %u\n", side);
    ok = false;
  }
  const std::optional<grimsell::ui::Texture> flat =
      grimsell::ui::gl_linear_texture("icon-flat", *icon);
  if (!flat || flat->id == 0) {
    std::puts("no linear texture made of the icon");
    ok = false;
  } else {
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(flat->id));
    GLint min_filter = 0, wrap_s = 0, wrap_t = 0, second_width = -1;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min_filter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap_s);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrap_t);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &second_width);
    if (min_filter != GL_LINEAR || wrap_s != GL_CLAMP_TO_EDGE || wrap_t != GL_CLAMP_TO_EDGE ||
        second_width != 0) {
      std::printf("linear texture: filter %d, wraps %d %d, second level %d pixels wide\n",
                  min_filter, wrap_s, wrap_t, second_width);
      ok = false;
    }
  }
  if (flat) {
    // Given up, the texture waits for the frame that drew it, then goes.
    grimsell::ui::give_up(*flat);
    if (grimsell::ui::given_up() != std::vector<std::uintptr_t>{flat->id} ||
        glIsTexture(static_cast<GLuint>(flat->id)) != GL_TRUE) {
      std::puts("a texture given up went before the frame was over");
      ok = false;
    }
    grimsell::ui::gl_delete_given_up();
    if (!grimsell::ui::given_up().empty() ||
        glIsTexture(static_cast<GLuint>(flat->id)) != GL_FALSE) {
      std::puts("a texture given up was kept");
      ok = false;
    }
  }
  {
    // One at most: one goes a call, the newest first, until none is left.
    std::vector<std::uintptr_t> three;
    for (int i = 0; i < 3; ++i)
      if (const auto made = grimsell::ui::gl_linear_texture("given up", *icon)) {
        grimsell::ui::give_up(*made);
        three.push_back(made->id);
      }
    bool paced = three.size() == 3 && grimsell::ui::given_up() == three;
    for (std::size_t i = 0; paced && i < 3; ++i)
      paced = grimsell::ui::gl_delete_given_up(1) == (i < 2) &&
              grimsell::ui::given_up() ==
                  std::vector<std::uintptr_t>(three.begin(),
                                              three.end() - static_cast<std::ptrdiff_t>(i) - 1) &&
              glIsTexture(static_cast<GLuint>(three[2 - i])) == GL_FALSE;
    if (!paced) {
      std::puts("textures given up weren't deleted one a call, newest first, with one at most");
      ok = false;
    }
  }
  glfwDestroyWindow(window);
  glfwTerminate();
  std::puts(ok ? "texture made as decoded, with mipmaps" : "texture check failed");
  return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
