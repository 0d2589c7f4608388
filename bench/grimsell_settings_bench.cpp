// One frame of the job window with the settings pane open on the left, on the whole-house sample
// and on a grid of 60 rooms with their closets: on this job's side and on the shop's (with every
// shop-wide group and the graphics line), each with a find text that leaves the four gap rows and
// one that leaves nearly every row. A frame has 16.7 ms at 60 frames a second.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "app/start_plan.hpp"
#include "grid_job.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/viewer.hpp"
#include "samples.hpp"
#include "window_bench.hpp"

namespace {

std::optional<job::Job> settings_job_of(int which) {
  if (which == 0) return bench_samples::sample_job("2026-06-22_whole-house");
  return bench::grid_job(which);
}

void SettingsPaneFrame(benchmark::State& state) {
  job::Job job = *settings_job_of(static_cast<int>(state.range(0)));
  const bool shop = state.range(1) != 0;
  const char* find = state.range(2) == 0 ? "gap" : "e";
  state.SetLabel(
      std::string(state.range(0) == 0 ? "whole house" : bench::grid_job_label(state.range(0))) +
      (shop ? ", shop defaults" : ", this job") + ", find \"" + find + "\"");
  bench::WindowBench b;
  std::unique_ptr<grimsell::Viewer> v = b.open(state, std::move(job));
  if (!v) return;
  v->toggle_settings();
  v->settings.shop = shop;
  v->settings.find = find;
  v->in_use = app::start::InUse{"Mesa Intel", std::nullopt,
                                app::start::Renderer{app::start::Renderer::glow}};
  // The first frame makes the plan's drawing, which later frames keep: timed are the frames
  // after it.
  for (int i = 0; i < 3; ++i) b.frame(*v);
  for (auto _ : state) {
    b.frame(*v);
    benchmark::DoNotOptimize(ImGui::GetDrawData());
  }
  if (!v->settings.open || !grimsell::ui::window_rect("settings"))
    state.SkipWithError("the pane isn't shown");
  state.counters["vertices"] = ImGui::GetDrawData()->TotalVtxCount;
}
// The second argument is the side: 0 this job, 1 the shop's defaults; the third the find text:
// 0 "gap", 1 "e".
BENCHMARK(SettingsPaneFrame)
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {0, 1}})
    ->ArgNames({"job", "shop", "find"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
