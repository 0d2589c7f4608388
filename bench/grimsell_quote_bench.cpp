// The Quote view and the job panel with no window system: one whole frame of the job window on
// the Quote view, and one on the plan with the job panel in the right column (nothing picked),
// once their caches are filled; the first quote checklist after an edit, which has the carpet
// laid out on a worker when no layout is held for the job as it now is (the window's share and
// the worker's timed apart); and the job's issues worked out
// again after an edit. On the whole-house sample and a grid of 60 rooms with their closets. A
// frame has 16.7 ms at 60 frames a second.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "app/quote.hpp"
#include "grid_job.hpp"
#include "grimsell/views/layout_current.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "samples.hpp"
#include "window_bench.hpp"

namespace {

std::optional<job::Job> quote_bench_job(benchmark::State& state) {
  const bool house = state.range(0) == 0;
  state.SetLabel(house ? "whole house" : bench::grid_job_label(state.range(0)));
  if (house) return bench_samples::sample_job("2026-06-22_whole-house");
  return bench::grid_job(state.range(0));
}

// The window on the job with its layouts laid on the window's own thread, so that the frames
// timed find the layout current and every cache filled by the frames before them.
std::unique_ptr<grimsell::Viewer> quote_bench_open(benchmark::State& state, bench::WindowBench& b) {
  std::optional<job::Job> job = quote_bench_job(state);
  if (!job) return nullptr;
  std::unique_ptr<grimsell::Viewer> v = b.open(state, std::move(*job));
  if (v) v->layout_threaded = false;
  return v;
}

void quote_bench_frames(benchmark::State& state, bool quote) {
  bench::WindowBench b;
  std::unique_ptr<grimsell::Viewer> v = quote_bench_open(state, b);
  if (!v) return;
  v->view.screen = quote ? grimsell::window::JobView::Quote : grimsell::window::JobView::Plan;
  for (int i = 0; i < 3; ++i) b.frame(*v);
  for (auto _ : state) {
    b.frame(*v);
    benchmark::DoNotOptimize(ImGui::GetDrawData());
  }
  state.counters["vertices"] = ImGui::GetDrawData()->TotalVtxCount;
}

void QuoteViewFrame(benchmark::State& state) { quote_bench_frames(state, true); }
BENCHMARK(QuoteViewFrame)->DenseRange(0, 2)->ArgName("job")->Unit(benchmark::kMillisecond);

void JobPanelFrame(benchmark::State& state) { quote_bench_frames(state, false); }
BENCHMARK(JobPanelFrame)->DenseRange(0, 2)->ArgName("job")->Unit(benchmark::kMillisecond);

// An edit before each timed call, outside the time: the quoted mark set and taken off in turn
// (undone and redone), each a new revision of the plan. The layout held from before it still
// describes the job (the mark moves no room); with `inline_layout` it is dropped, as when the
// edit moved a room, and the checklist lays the job out itself.
// The checklist's own layout goes to a worker held here: `inline_layout` times the window's
// share (the job handed over, the last rows kept on show), `on_worker` the worker's layout of it.
template <typename Call>
void quote_bench_after_edit(benchmark::State& state, Call&& call, bool inline_layout = false,
                            bool on_worker = false) {
  bench::WindowBench b;
  std::unique_ptr<grimsell::Viewer> v = quote_bench_open(state, b);
  if (!v) return;
  // A layout held from before the edits, as a window shows one: the issues check it.
  for (int i = 0; i < 3; ++i) b.frame(*v);
  v->quote_laying =
      std::make_unique<grimsell::Newest<app::quote::Summary>>(grimsell::WorkRuns::Held);
  plan::Editor& editor = *v->editor;
  editor.set_quoted(std::string("2026-12-01"));
  bool undone = false;
  for (auto _ : state) {
    state.PauseTiming();
    if (undone)
      editor.redo();
    else
      editor.undo();
    undone = !undone;
    if (inline_layout) v->laid_from.reset();
    if (on_worker) {
      call(*v);
      state.ResumeTiming();
      v->quote_laying->run_held();
      state.PauseTiming();
      call(*v);
      state.ResumeTiming();
      continue;
    }
    state.ResumeTiming();
    call(*v);
  }
  state.counters["revision"] = static_cast<double>(editor.revision);
  state.counters["layout held"] = v->laid_from ? 1.0 : 0.0;
}

// The checklist asked for, as the Quote view asks each frame.
auto quote_bench_rows(benchmark::State& state) {
  return [&state](grimsell::Viewer& v) {
    const auto rows = v.quote_rows();
    benchmark::DoNotOptimize(rows.get());
    state.counters["rows"] = rows ? static_cast<double>(rows->rows.size()) : 0.0;
  };
}

void QuoteRowsAfterEdit(benchmark::State& state) {
  quote_bench_after_edit(state, quote_bench_rows(state));
}
BENCHMARK(QuoteRowsAfterEdit)->DenseRange(0, 2)->ArgName("job")->Unit(benchmark::kMillisecond);

void QuoteRowsLaidOutInline(benchmark::State& state) {
  quote_bench_after_edit(state, quote_bench_rows(state), true);
}
BENCHMARK(QuoteRowsLaidOutInline)->DenseRange(0, 2)->ArgName("job")->Unit(benchmark::kMillisecond);

// The worker's share of it: the job laid out and summed up for the checklist.
void QuoteRowsLaidOnWorker(benchmark::State& state) {
  quote_bench_after_edit(state, quote_bench_rows(state), true, true);
}
BENCHMARK(QuoteRowsLaidOnWorker)->DenseRange(0, 2)->ArgName("job")->Unit(benchmark::kMillisecond);

void IssuesAfterEdit(benchmark::State& state) {
  quote_bench_after_edit(state, [&](grimsell::Viewer& v) {
    const auto issues = v.all_issues();
    benchmark::DoNotOptimize(issues.data());
    state.counters["issues"] = static_cast<double>(issues.size());
  });
}
BENCHMARK(IssuesAfterEdit)->DenseRange(0, 2)->ArgName("job")->Unit(benchmark::kMillisecond);

}  // namespace
