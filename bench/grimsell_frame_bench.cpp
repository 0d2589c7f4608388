// One frame of the job window with no window system: the record's frame in its order with the
// panels, the top texts, autosave's look and the plan pane's painting, on the whole-house sample
// and on a grid of 60 rooms with their closets. A frame has 16.7 ms at 60 frames a second.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "app/look.hpp"
#include "grid_job.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "samples.hpp"
#include "solve/solve.hpp"

namespace {

std::optional<job::Job> job_of(int which) {
  if (which == 0) return bench_samples::sample_job("2026-06-22_whole-house");
  return bench::grid(10, 6);
}

void JobWindowFrame(benchmark::State& state) {
  job::Job job = *job_of(static_cast<int>(state.range(0)));
  state.SetLabel(state.range(0) == 0 ? "whole house" : "grid 10 x 6");
  auto solved = solve::solve_with(job, job.values({}));
  if (!solved) {
    state.SkipWithError("the job doesn't solve");
    return;
  }
  ImGuiContext* context = ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;
  // As the program's OpenGL 3 renderer says: a large plan takes more than 65,536 vertices.
  ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  const app::theme::Look look = app::theme::Look::load().value();
  const grimsell::ui::Installed installed = grimsell::ui::install(look, grimsell::ui::Zoom{1.0f});
  grimsell::ui::FakeWindow window;
  {
    grimsell::Top top;
    top.path = "/jobs/bench.json";
    top.sync(job);
    std::unique_ptr<grimsell::Viewer> v = grimsell::Viewer::new_in(
        window, look, std::move(top),
        std::make_unique<plan::Editor>(plan::Editor::with_shop(std::move(job), *solved, {})),
        std::nullopt, job::Turn{});
    v->fonts = &installed.fonts;
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {1600, 1000};
    io.DeltaTime = 1.0f / 60.0f;
    // The first frame makes the plan's drawing, which later frames keep while the plan is as it
    // was: timed are the frames after it.
    ImGui::NewFrame();
    v->show(window);
    ImGui::Render();
    for (auto _ : state) {
      ImGui::NewFrame();
      v->show(window);
      ImGui::Render();
      benchmark::DoNotOptimize(ImGui::GetDrawData());
    }
    state.counters["vertices"] = ImGui::GetDrawData()->TotalVtxCount;
  }
  ImGui::DestroyContext(context);
}
BENCHMARK(JobWindowFrame)->DenseRange(0, 1)->ArgNames({"job"})->Unit(benchmark::kMillisecond);

}  // namespace
