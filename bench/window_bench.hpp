// The job window the window's benchmarks time: a job solved and opened as the shell opens one
// from the jobs folder, in a toolkit context with the program's look and fonts.
#pragma once

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <memory>
#include <utility>

#include "app/look.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "solve/solve.hpp"

namespace bench {

// The window on the job, with the installed fonts; none, with the benchmark skipped and told
// why, when the job doesn't solve.
inline std::unique_ptr<grimsell::Viewer> window_on(benchmark::State& state,
                                                   grimsell::ui::Window& window,
                                                   const app::theme::Look& look,
                                                   const grimsell::ui::Installed& installed,
                                                   job::Job job) {
  auto solved = solve::solve_with(job, job.values({}));
  if (!solved) {
    state.SkipWithError("the job doesn't solve");
    return nullptr;
  }
  grimsell::Top top;
  top.path = "/jobs/bench.json";
  top.sync(job);
  std::unique_ptr<grimsell::Viewer> v = grimsell::Viewer::new_in(
      window, look, std::move(top),
      std::make_unique<plan::Editor>(plan::Editor::with_shop(std::move(job), *solved, {})),
      std::nullopt, job::Turn{});
  v->installed = &installed;
  return v;
}

// Times `frame`, once an iteration, from a frame with no repaint pending; then counts whether
// one more (idle) frame asks a repaint, and the undo steps the editor holds after all of it.
template <class Frame>
void time_frames(benchmark::State& state, Frame&& frame, const plan::Editor& ed) {
  (void)grimsell::ui::take_repaint();
  for (auto _ : state) {
    frame();
    benchmark::DoNotOptimize(ImGui::GetDrawData());
  }
  frame();
  state.counters["repaint asked"] = grimsell::ui::take_repaint() ? 1 : 0;
  state.counters["undo steps"] = static_cast<double>(ed.undo_steps.size());
}

// A toolkit context with the program's look and fonts, drawn as a 1600 x 1000 window at 60
// frames a second, and the window a job window draws into. Declare the job window after it, so
// that the window goes before the context does.
struct WindowBench {
  ImGuiContext* context = make_context();
  app::theme::Look look = app::theme::Look::load().value();
  grimsell::ui::Installed installed = grimsell::ui::install(look, grimsell::ui::Zoom{1.0f});
  grimsell::ui::FakeWindow window;

  WindowBench() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {1600, 1000};
    io.DeltaTime = 1.0f / 60.0f;
  }
  ~WindowBench() { ImGui::DestroyContext(context); }
  WindowBench(const WindowBench&) = delete;
  WindowBench& operator=(const WindowBench&) = delete;

  // `window_on` in this context.
  std::unique_ptr<grimsell::Viewer> open(benchmark::State& state, job::Job job) {
    return window_on(state, window, look, installed, std::move(job));
  }
  // One whole frame of the job window.
  void frame(grimsell::Viewer& v) {
    ImGui::NewFrame();
    v.show(window);
    ImGui::Render();
  }

private:
  static ImGuiContext* make_context() {
    ImGuiContext* made = ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    // As the program's OpenGL 3 renderer says: a large plan takes more than 65,536 vertices.
    ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    return made;
  }
};

}  // namespace bench
