/*
 * Makes OpenGL textures from RGBA pictures and puts off their deletion. A texture no longer wanted
 * goes by its id into one list shared by the whole program, which takes no GL call and so no
 * current context. The ids stay there until a thread with a current context deletes them, all at
 * once or a few per call. Making, deleting and the size query give an empty result when no context
 * is current.
 */
#include "grimsell/ui/texture.hpp"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <GLFW/glfw3.h>

#include <algorithm>
#include <iterator>
#include <mutex>
#include <utility>

namespace grimsell::ui {
namespace {

struct GivenUp {
  std::mutex lock;
  std::vector<std::uintptr_t> ids;
};

GivenUp& given_up_textures() {
  static GivenUp given;
  return given;
}

}  // namespace

void give_up(const Texture& texture) {
  if (texture.id == 0) return;
  GivenUp& given = given_up_textures();
  const std::scoped_lock hold(given.lock);
  given.ids.push_back(texture.id);
}

// A copy taken under the lock; the ids stay in the list.
std::vector<std::uintptr_t> given_up() {
  GivenUp& given = given_up_textures();
  const std::scoped_lock hold(given.lock);
  return given.ids;
}

bool gl_delete_given_up(std::size_t most) {
  // False here doesn't mean the list is empty: ids may still wait for a call with a context.
  if (glfwGetCurrentContext() == nullptr) return false;
  std::vector<std::uintptr_t> ids;
  bool more = false;
  {
    GivenUp& given = given_up_textures();
    const std::scoped_lock hold(given.lock);
    // Takes from the end, newest first; 0 takes all. With 4, 7, 9 waiting and `most` 2, `ids`
    // becomes 9, 7, and 4 stays, so the result is true.
    const std::size_t n = most == 0 ? given.ids.size() : std::min(most, given.ids.size());
    const auto from = given.ids.end() - static_cast<std::ptrdiff_t>(n);
    ids.assign(std::make_reverse_iterator(given.ids.end()), std::make_reverse_iterator(from));
    given.ids.erase(from, given.ids.end());
    more = !given.ids.empty();
  }
  // Deleted after the lock is released, so `give_up` never waits on the driver.
  for (const std::uintptr_t id : ids) {
    const GLuint name = static_cast<GLuint>(id);
    glDeleteTextures(1, &name);
  }
  return more;
}

namespace {

std::optional<Texture> gl_made(std::string_view name, const app::image::Image& picture,
                               bool mipmapped) {
  // The upload reads width * height * 4 bytes from the pointer, 24 for a 3 by 2 picture, so any
  // other length is refused.
  if (glfwGetCurrentContext() == nullptr || picture.width == 0 || picture.height == 0 ||
      picture.rgba.size() != std::size_t{picture.width} * picture.height * 4)
    return std::nullopt;
  // The caller's 2D binding, put back after the upload.
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  GLuint id = 0;
  glGenTextures(1, &id);
  if (id == 0) return std::nullopt;
  glBindTexture(GL_TEXTURE_2D, id);
  // A mipmap filter needs the smaller levels generated below; without them the texture is
  // incomplete and doesn't sample its picture.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(picture.width),
               static_cast<GLsizei>(picture.height), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.rgba.data());
  if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  return Texture{std::string(name), static_cast<std::uintptr_t>(id), picture.width, picture.height};
}

}  // namespace

std::optional<Texture> gl_texture(std::string_view name, const app::image::Image& picture) {
  return gl_made(name, picture, true);
}

std::optional<Texture> gl_linear_texture(std::string_view name, const app::image::Image& picture) {
  return gl_made(name, picture, false);
}

std::uint32_t gl_largest_side() {
  if (glfwGetCurrentContext() == nullptr) return 0;
  GLint side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
  return side > 0 ? static_cast<std::uint32_t>(side) : 0;
}

}  // namespace grimsell::ui
