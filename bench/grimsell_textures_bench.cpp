// Letting go of a large photo's textures: 192 tiles of 512 by 512 (a 108-MP photo's, at the
// measure-sheet pane's tile size) given up at once, as a swap to a new photo gives them up, then
// deleted after the frame on a real OpenGL context, all in one call as they went before, or 16 a
// frame, the newest first, as the program now lets them go. `longest_call_ms` is the longest one
// call and the flush after it (one frame's share) took; the time is the whole. Needs a display
// (skipped without one); under a bare Xvfb it is Mesa's software renderer, which frees each
// texture's storage as the frame is flushed.
//
// Figures (Checked build, Xvfb, `taskset -c 8-14`, load 3-5, three repetitions): all at once
// the one call took 21-27 ms. 16 a frame oldest first: 12 calls, the longest 5.9-7.3 ms, nearly
// all of it in the last: once the C library keeps such blocks in its heap, freeing the last of
// them gave the whole heap top back to the system at once. 16 a frame newest first: the longest
// call 2.7-3.0 ms, the heap given back a little each call.
#include <benchmark/benchmark.h>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GLFW/glfw3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/image.hpp"
#include "grimsell/ui/gl_window.hpp"
#include "grimsell/ui/texture.hpp"

namespace {

void textures_hidden() { glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE); }

void textures_let_go(benchmark::State& state, std::size_t most) {
  if (std::getenv("DISPLAY") == nullptr || !glfwInit()) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  const char* glsl = nullptr;
  GLFWwindow* window = grimsell::ui::open_window(64, 64, "textures", &glsl, textures_hidden);
  if (window == nullptr) {
    state.SkipWithError("no OpenGL window");
    glfwTerminate();
    return;
  }
  glfwMakeContextCurrent(window);
  app::image::Image tile;
  tile.width = tile.height = 512;
  tile.rgba.assign(std::size_t{512} * 512 * 4, 7);
  double longest = 0.0;
  std::size_t calls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 192; ++i) {
      const auto made = grimsell::ui::gl_linear_texture("tile", tile);
      if (!made) {
        state.SkipWithError("a texture wasn't made");
        break;
      }
      grimsell::ui::give_up(*made);
    }
    glFinish();
    state.ResumeTiming();
    bool more = true;
    while (more) {
      const auto began = std::chrono::steady_clock::now();
      more = grimsell::ui::gl_delete_given_up(most);
      glFinish();
      longest = std::max(longest, std::chrono::duration<double, std::milli>(
                                      std::chrono::steady_clock::now() - began)
                                      .count());
      ++calls;
    }
  }
  state.counters["longest_call_ms"] = longest;
  state.counters["calls"] =
      benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
  glfwDestroyWindow(window);
  glfwTerminate();
}

void TexturesLetGoAtOnce(benchmark::State& state) { textures_let_go(state, 0); }
BENCHMARK(TexturesLetGoAtOnce)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void TexturesLetGoPaced(benchmark::State& state) { textures_let_go(state, 16); }
BENCHMARK(TexturesLetGoPaced)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
