/*
 * Builds a small shader program, draws one blended triangle into a 16 by 16 texture and waits for
 * it to finish, so that the driver's first-use work happens here. `Held` reads the context's state
 * when it is constructed and puts it back when it is destroyed, which lets the drawing between
 * change bindings freely. State that the warming newly touches has to be added to both ends of
 * `Held`.
 */
#include "grimsell/ui/gl_warm.hpp"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstddef>
#include <string>

namespace grimsell::ui {

namespace {

// The caller owns the shader and deletes it. OpenGL copies the text in glShaderSource, so `source`
// needn't outlast the call.
GLuint gl_warm_shader(GLenum kind, const std::string& text) {
  const GLuint shader = glCreateShader(kind);
  const char* source = text.c_str();
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

// The bindings and switches the warming changes, put back after it.
struct Held {
  GLint framebuffer = 0, program = 0, array = 0, buffer = 0, texture = 0, unit = 0, unpack = 4;
  GLint viewport[4] = {};
  GLint scissor[4] = {};
  GLint blend_rgb[2] = {}, blend_alpha[2] = {};
  GLboolean blend = GL_FALSE, scissoring = GL_FALSE;

  Held() {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &array);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    // A texture binding belongs to a unit, so the caller's active unit is saved first, and then
    // unit 0, the one the warming binds on, is asked for its texture.
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpack);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_SCISSOR_BOX, scissor);
    glGetIntegerv(GL_BLEND_SRC_RGB, &blend_rgb[0]);
    glGetIntegerv(GL_BLEND_DST_RGB, &blend_rgb[1]);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &blend_alpha[0]);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &blend_alpha[1]);
    blend = glIsEnabled(GL_BLEND);
    scissoring = glIsEnabled(GL_SCISSOR_TEST);
  }
  ~Held() {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glUseProgram(static_cast<GLuint>(program));
    glBindVertexArray(static_cast<GLuint>(array));
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(buffer));
    // Unit 0 is still active here, so its texture goes back before the caller's unit does; the
    // other way round it would land on the wrong unit.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    glActiveTexture(static_cast<GLenum>(unit));
    glPixelStorei(GL_UNPACK_ALIGNMENT, unpack);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
    glBlendFuncSeparate(static_cast<GLenum>(blend_rgb[0]), static_cast<GLenum>(blend_rgb[1]),
                        static_cast<GLenum>(blend_alpha[0]), static_cast<GLenum>(blend_alpha[1]));
    if (blend)
      glEnable(GL_BLEND);
    else
      glDisable(GL_BLEND);
    if (scissoring)
      glEnable(GL_SCISSOR_TEST);
    else
      glDisable(GL_SCISSOR_TEST);
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
};

}  // namespace

void sample_as_coverage() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // A stored 128 is sampled as (1, 1, 1, 0.5), so multiplying by the vertex colour keeps the tint
  // and scales only its alpha.
  const GLint white_coverage[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, white_coverage);
}

void warm_up_gl(const char* glsl_version) {
  const std::string version = std::string(glsl_version) + "\n";
  const GLuint vertex =
      gl_warm_shader(GL_VERTEX_SHADER, version +
                                           "in vec2 at;\nin vec2 st;\nin vec4 tint;\n"
                                           "out vec2 to_st;\nout vec4 to_tint;\n"
                                           "void main() {\n  to_st = st;\n  to_tint = tint;\n"
                                           "  gl_Position = vec4(at, 0.0, 1.0);\n}\n");
  const GLuint fragment =
      gl_warm_shader(GL_FRAGMENT_SHADER, version +
                                             "uniform sampler2D image;\nin vec2 to_st;\n"
                                             "in vec4 to_tint;\nout vec4 colour;\n"
                                             "void main() { colour = to_tint * texture(image, "
                                             "to_st); }\n");
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  // Locations take effect at the next link, so they are bound before it; 0, 1 and 2 are the
  // indices the attribute pointers use below.
  glBindAttribLocation(program, 0, "at");
  glBindAttribLocation(program, 1, "st");
  glBindAttribLocation(program, 2, "tint");
  glLinkProgram(program);

  // Declared before the first binding is changed, and destroyed after the deletions at the end, so
  // the caller's bindings come back last.
  const Held held;
  constexpr GLsizei side = 16;
  GLuint target = 0, framebuffer = 0, image = 0, array = 0, buffer = 0;
  glGenTextures(1, &target);
  glBindTexture(GL_TEXTURE_2D, target);
  // This texture is only drawn into, never sampled, so it needs no filters set.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);

  // A one-channel texture read as white with the channel as alpha, as the font texture is.
  const unsigned char coverage[4] = {255, 128, 0, 255};
  glGenTextures(1, &image);
  glBindTexture(GL_TEXTURE_2D, image);
  sample_as_coverage();
  // Each row is two bytes. With the usual alignment of 4, the second row would be read from byte
  // 4, past the end of `coverage`.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 2, 2, 0, GL_RED, GL_UNSIGNED_BYTE, coverage);

  struct Corner {
    float x, y, s, t;
    unsigned char rgba[4];
  };
  // The corners are already in clip space, and the last one's alpha of 128 gives the blending
  // something to mix.
  const Corner triangle[] = {{-1.0f, -1.0f, 0.0f, 0.0f, {200, 40, 40, 255}},
                             {1.0f, -1.0f, 1.0f, 0.0f, {40, 200, 40, 255}},
                             {0.0f, 1.0f, 0.5f, 1.0f, {40, 40, 200, 128}}};
  glGenVertexArrays(1, &array);
  glBindVertexArray(array);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof triangle, triangle, GL_STREAM_DRAW);
  for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Corner),
                        reinterpret_cast<void*>(offsetof(Corner, s)));
  // Normalised, so a byte of 200 reaches the shader as about 0.78.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner),
                        reinterpret_cast<void*>(offsetof(Corner, rgba)));

  glViewport(0, 0, side, side);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, side, side);
  // The `image` uniform keeps its initial 0, which is the unit `Held` made active and the
  // one-channel texture is bound on.
  glUseProgram(program);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  // Waits until the triangle is drawn, so that work the driver put off is done here and not in a
  // later frame.
  glFinish();

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteBuffers(1, &buffer);
  glDeleteVertexArrays(1, &array);
  glDeleteTextures(1, &image);
  glDeleteTextures(1, &target);
  // A program in use is only marked for deletion, so it is let go first. Deleting it detaches the
  // shaders, and their own deletes then free them.
  glUseProgram(0);
  glDeleteProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
}

}  // namespace grimsell::ui
