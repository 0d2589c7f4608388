// One frame of the job window on the Work order screen with no window system: the printed set
// kept from the frames before, the pages replayed or copied from what was kept of them, and the
// side column's cards; on the whole-house sample and on a grid of 60 rooms with their closets, at
// zoom step 0 (each page as wide as the view) and 5 (3.05 times that). A frame has 16.7 ms at 60
// frames a second. After a change the window only hands the job to the worker and draws the last
// pages faded; the worker's build of the set is timed apart.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "app/look.hpp"
#include "grid_job.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/views/work_order.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "samples.hpp"
#include "window_bench.hpp"

namespace {

std::optional<job::Job> work_order_job(int which) {
  if (which == 0) return bench_samples::sample_job("2026-06-22_whole-house");
  return bench::grid_job(which);
}

// The frames timed; `shop_changes` asks for the set again before every frame. The worker is
// held here: the frames time the window's share (the job handed over, the last pages drawn
// faded), and `on_worker` times the worker's build of each set instead.
void work_order_frames(benchmark::State& state, bool shop_changes, bool on_worker = false) {
  job::Job job = *work_order_job(static_cast<int>(state.range(0)));
  const int step = static_cast<int>(state.range(1));
  state.SetLabel(
      std::string(state.range(0) == 0 ? "whole house" : bench::grid_job_label(state.range(0))) +
      ", zoom " + std::to_string(step));
  bench::WindowBench b;
  {
    std::unique_ptr<grimsell::Viewer> v = b.open(state, std::move(job));
    if (!v) return;
    v->view.screen = grimsell::window::JobView::WorkOrder;
    v->work_order_ui.page_zoom = step;
    v->work_order_ui.making =
        std::make_unique<grimsell::Newest<grimsell::PrintSaid>>(grimsell::WorkRuns::Held);
    // The first frames build the set and lay the pages out: timed are the frames after them.
    for (int i = 0; i < 3; ++i) {
      b.frame(*v);
      v->work_order_ui.making->run_held();
    }
    int n = 0;
    for (auto _ : state) {
      if (shop_changes) v->shop.shop_name = std::to_string(++n);
      if (on_worker) {
        state.PauseTiming();
        b.frame(*v);
        state.ResumeTiming();
        v->work_order_ui.making->run_held();
        continue;
      }
      b.frame(*v);
      benchmark::DoNotOptimize(ImGui::GetDrawData());
    }
    if (!v->work_order_ui.preview || !v->work_order_ui.preview->pages)
      state.SkipWithError("no pages were previewed");
    state.counters["vertices"] = ImGui::GetDrawData()->TotalVtxCount;
    state.counters["pages"] = v->work_order_ui.preview && v->work_order_ui.preview->pages
                                  ? static_cast<double>(v->work_order_ui.preview->pages->size())
                                  : 0.0;
  }
}

void WorkOrderFrame(benchmark::State& state) { work_order_frames(state, false); }
BENCHMARK(WorkOrderFrame)
    ->ArgsProduct({{0, 1, 2}, {0, 5}})
    ->ArgNames({"job", "zoom"})
    ->Unit(benchmark::kMillisecond);

// Every frame after a change of the shop's heading: the set built again and its pages replayed
// afresh, as in the first frame after an edit.
void WorkOrderFrameRebuilt(benchmark::State& state) { work_order_frames(state, true); }
BENCHMARK(WorkOrderFrameRebuilt)
    ->ArgsProduct({{0, 1, 2}, {0}})
    ->ArgNames({"job", "zoom"})
    ->Unit(benchmark::kMillisecond);

// The worker's share after such a change: the printed set built (off the window's thread).
void WorkOrderSetBuilt(benchmark::State& state) { work_order_frames(state, true, true); }
BENCHMARK(WorkOrderSetBuilt)
    ->ArgsProduct({{0, 1, 2}, {0}})
    ->ArgNames({"job", "zoom"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
