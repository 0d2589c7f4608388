// The job window's menus: the seven menus built from the window's state (every entry's
// availability, tick and words, the availability records worked out once), on the whole-house
// sample and on a grid of 60 rooms with every room picked; and a whole frame of the job window
// with a menu open over it. A frame has 16.7 ms at 60 frames a second.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "app/look.hpp"
#include "grid_job.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "samples.hpp"
#include "solve/solve.hpp"
#include "window_bench.hpp"

namespace {

std::optional<job::Job> menus_job(int which) {
  if (which == 0) return bench_samples::sample_job("2026-06-22_whole-house");
  return bench::grid_job(which);
}

void menus_run(benchmark::State& state, bool frame_with_menu) {
  job::Job job = *menus_job(static_cast<int>(state.range(0)));
  state.SetLabel(state.range(0) == 0 ? "whole house" : bench::grid_job_label(state.range(0)));
  bench::WindowBench b;
  {
    std::unique_ptr<grimsell::Viewer> v = b.open(state, std::move(job));
    if (!v) return;
    v->selection.all(v->editor->plan);
    ImGuiIO& io = ImGui::GetIO();
    // A press on the Edit menu's title opens it; the pointer stays there, so it stays open.
    io.MousePos = {140, 16};
    for (int i = 0; i < 4; ++i) {
      io.MouseDown[0] = frame_with_menu && i == 1;
      b.frame(*v);
    }
    if (!frame_with_menu) {
      for (auto _ : state) benchmark::DoNotOptimize(v->job_menus());
    } else {
      for (auto _ : state) {
        b.frame(*v);
        benchmark::DoNotOptimize(ImGui::GetDrawData());
      }
      if (!ImGui::IsPopupOpen(nullptr, ImGuiPopupFlags_AnyPopupId))
        state.SkipWithError("no menu was open");
    }
  }
}

void JobMenusBuilt(benchmark::State& state) { menus_run(state, false); }
BENCHMARK(JobMenusBuilt)->DenseRange(0, 2)->ArgName("job")->Unit(benchmark::kMicrosecond);

void JobWindowFrameWithMenus(benchmark::State& state) { menus_run(state, true); }
BENCHMARK(JobWindowFrameWithMenus)->DenseRange(0, 2)->ArgName("job")->Unit(benchmark::kMillisecond);

}  // namespace
