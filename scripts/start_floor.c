/* The least a GLFW and OpenGL program does to show a painted window, timed as start_time.sh times
 * the real program (its steps on standard error as "start: {ms} {step}", since the moment
 * GRIMSELL_START_TIMES gives): GLFW reached, a window of the program's first size with an OpenGL
 * 3.3 core context (through EGL, else GLX, as the program makes it), one shader program and one
 * texture made, and one textured quad over the window painted and shown. What this costs on a display is what the window system and the
 * graphics driver cost any program there, the floor under the real program's start.
 *
 * start_time.sh builds it when one of the programs it is given is the word "floor". */
#define GLFW_INCLUDE_NONE
#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#include <GLFW/glfw3.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double origin_ms = -1.0;

static void step(const char* what) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  const double now = (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
  if (origin_ms < 0) {
    const char* given = getenv("GRIMSELL_START_TIMES");
    origin_ms = given && strlen(given) > 10 ? atof(given) / 1e6 : now;
  }
  fprintf(stderr, "start: %.1f %s\n", now - origin_ms, what);
}

static GLuint shader(GLenum kind, const char* source) {
  const GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, NULL);
  glCompileShader(s);
  return s;
}

int main(void) {
  step("main");
  if (!glfwInit()) return 1;
  step("window system reached");
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
  glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
  glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
  glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
  GLFWwindow* window = glfwCreateWindow(1500, 920, "floor", NULL, NULL);
  if (!window) {
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_NATIVE_CONTEXT_API);
    window = glfwCreateWindow(1500, 920, "floor", NULL, NULL);
  }
  if (!window) return 2;
  step("window made");
  glfwMakeContextCurrent(window);
  glfwSwapInterval(1);
  step("GL context current");

  const GLuint program = glCreateProgram();
  glAttachShader(program, shader(GL_VERTEX_SHADER,
                                 "#version 330 core\n"
                                 "layout(location = 0) in vec2 at;\n"
                                 "out vec2 uv;\n"
                                 "void main() { uv = at * 0.5 + 0.5; gl_Position = vec4(at, 0, 1); }\n"));
  glAttachShader(program, shader(GL_FRAGMENT_SHADER,
                                 "#version 330 core\n"
                                 "in vec2 uv;\n"
                                 "uniform sampler2D image;\n"
                                 "out vec4 colour;\n"
                                 "void main() { colour = vec4(0.92, 0.91, 0.89, 1) * texture(image, uv); }\n"));
  glLinkProgram(program);
  const unsigned char white[4] = {255, 255, 255, 255};
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  const float quad[] = {-1, -1, 1, -1, -1, 1, 1, 1};
  GLuint array = 0, buffer = 0;
  glGenVertexArrays(1, &array);
  glBindVertexArray(array);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, 0);
  step("shader and texture made");

  for (int frame = 1; !glfwWindowShouldClose(window); ++frame) {
    glfwPollEvents();
    int width = 0, height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    glViewport(0, 0, width, height);
    glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glfwSwapBuffers(window);
    if (frame <= 3) {
      char what[32];
      snprintf(what, sizeof what, "frame %d painted", frame);
      step(what);
    } else {
      glfwWaitEventsTimeout(1.0);
    }
  }
  glfwTerminate();
  return 0;
}
