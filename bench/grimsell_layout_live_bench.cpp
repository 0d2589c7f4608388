// The carpet layout kept current while the user edits, in the Seams view of a job window whose
// layouts run on the "layout" thread: the time from a seam shift on the picked room to the new
// layout shown, frames drawn back to back meanwhile; the longest of those frames (a frame has
// 16.7 ms at 60 frames a second, and it must not grow with the job); and the repaints asked by
// idle frames once the layout shows (none is right). On the whole-house sample and the grids of
// 60 and 240 rooms.
//
// Figures (Checked build, `nice -n -10 taskset -c 0-7`, three repetitions back to back): at load
// 7.6-8.4 on the 15-core machine, the house 160-187 ms before and 136-202 ms now, the grid
// 526-624 ms before and 171-199 ms now; at load 2-3, the grid 510-530 ms before, 142-151 ms now.
// The window thread's CPU in the frame that stores the grid's new layout, with the piece labels
// placed on the layout thread instead of in that frame (`taskset -c 0-7`, three repetitions,
// each way back to back in one binary): at load 24-27, 5.4-9.9 ms before and 2.9-3.6 ms now;
// at load 1-4 it was 5.9-6.0 ms before. With the roll strip's rolls made there too, at load
// 30: 2.7-3.8 ms, the longest waiting frame 2.5-3.7 ms beside it.
// The window thread's CPU in the frame that switches from the plan view to the Seams view with
// the layout current and no piece labels held (`taskset -c 0-7`, three repetitions): at load
// 18-19, the grid 32.9-38.7 ms. With the wall-end blocks kept up to date from one group's wall
// lengths to the next instead of found again for each (each way back to back, load 2): the house
// 2.1-2.3 ms before and 1.7 ms now, the grid 33.9-36.2 ms before and 10.6-10.8 ms now, of which
// the fit's two drawings take about 4.9 ms, the frame's drawing 2.4 ms and the piece labels 2.8.
// With the Seams view's opening made on a worker while the plan view shows (c14b90e before and
// now by turns, `taskset -c 8-11`, load 10-13): the grid 39.6 ms before and 1.7 ms now, the house
// 2.6 and 0.6 ms; switched before the opening is made, 10.8 and 1.9 ms. The switch to the Cuts
// view on the grid (`taskset -c 8-14`, load 1.4): 1.3 ms with its opening made ahead, 12.5 ms
// without; the Seams view's at that load 1.9 and 10.8 ms. With a switch that comes while its
// opening is still being made waiting for it instead (`taskset -c 8-14`, load 1-6): switched a
// frame after the opening was asked, the longest frame until the view shows is 2.1 ms on the
// grid (Seams) and 1.7 ms (Cuts), the view showing 28-33 ms after the switch; made in the frame
// with no worker, 11.7 and 13.8 ms. The storing frame of a new layout in the Seams view, which
// now also asks for the Cuts view's opening: 4.8 ms on the grid.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "grid_job.hpp"
#include "grimsell/shared/acts.hpp"
#include "grimsell/views/seam_edits.hpp"
#include "grimsell/window/viewer.hpp"
#include "layout/records.hpp"
#include "plan/edit/editor.hpp"
#include "samples.hpp"
#include "window_bench.hpp"

namespace {

using live_bench_clock = std::chrono::steady_clock;

// The window thread's own CPU time so far (ms): on a loaded machine a frame's wall time takes in
// the time other threads held its core, this only what the frame itself did.
double live_bench_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The longest frames drawn while waiting for a layout, by the wall and by the window thread's CPU:
// those that stored the new layout, and the rest (ms).
struct LiveBenchFrames {
  double storing = 0;
  double waiting = 0;
  double storing_cpu = 0;
  double waiting_cpu = 0;
};

// Frames until the layout on show is the job's; false when it isn't within 30 seconds.
bool live_bench_until_current(bench::WindowBench& b, grimsell::Viewer& v,
                              LiveBenchFrames& longest) {
  const auto give_up = live_bench_clock::now() + std::chrono::seconds(30);
  while (!(v.layout_current() && v.layout)) {
    const auto start = live_bench_clock::now();
    const double cpu_start = live_bench_cpu_ms();
    b.frame(v);
    const double cpu = live_bench_cpu_ms() - cpu_start;
    const std::chrono::duration<double, std::milli> took = live_bench_clock::now() - start;
    const bool storing = v.layout_current();
    double& kind = storing ? longest.storing : longest.waiting;
    kind = std::max(kind, took.count());
    double& kind_cpu = storing ? longest.storing_cpu : longest.waiting_cpu;
    kind_cpu = std::max(kind_cpu, cpu);
    if (live_bench_clock::now() > give_up) return false;
  }
  return true;
}

// The job's window in the Seams view with its first layout shown; none (the benchmark skipped)
// when the job doesn't open or the layout never shows.
std::unique_ptr<grimsell::Viewer> live_bench_laid(bench::WindowBench& b, benchmark::State& state,
                                                  job::Job job, LiveBenchFrames& longest) {
  std::unique_ptr<grimsell::Viewer> v = b.open(state, std::move(job));
  if (!v) return nullptr;
  v->view.plan = window::PlanView::Seams;
  if (!live_bench_until_current(b, *v, longest)) {
    state.SkipWithError("the first layout never showed");
    return nullptr;
  }
  return v;
}

void live_bench_run(benchmark::State& state, job::Job job) {
  bench::WindowBench b;
  LiveBenchFrames longest;
  const std::unique_ptr<grimsell::Viewer> v = live_bench_laid(b, state, std::move(job), longest);
  if (!v) return;
  std::string room;
  for (const layout::RoomLay& r : v->layout->rooms)
    if (r.at && r.why != layout::Why::Stairs) {
      room = r.room;
      break;
    }
  if (room.empty()) {
    state.SkipWithError("no room to shift the seams of");
    return;
  }
  v->selection.set(std::vector<std::string>{room});
  // The layouts remember their answers for the whole process: each run starts its shifts past
  // those the runs before it laid, so that every timed layout is a new one.
  static std::int64_t laid_before = 0;
  if (laid_before > 0) {
    v->seams_act(grimsell::SeamsAsk{grimsell::SeamsAsk::Shift{16 * laid_before}});
    if (!live_bench_until_current(b, *v, longest)) {
      state.SkipWithError("the new layout never showed");
      return;
    }
  }
  longest = {};
  double edit_cpu = 0.0;
  for (auto _ : state) {
    const auto start = live_bench_clock::now();
    // An inch further each time: a shift the layout hasn't laid before.
    const double edit_start = live_bench_cpu_ms();
    v->seams_act(grimsell::SeamsAsk{grimsell::SeamsAsk::Shift{16}});
    edit_cpu = std::max(edit_cpu, live_bench_cpu_ms() - edit_start);
    if (!live_bench_until_current(b, *v, longest)) {
      state.SkipWithError("the new layout never showed");
      return;
    }
    const std::chrono::duration<double> took = live_bench_clock::now() - start;
    state.SetIterationTime(took.count());
  }
  laid_before += static_cast<std::int64_t>(state.iterations()) + 1;
  // The edit itself (its step recorded, the plan kept or made again), on the window thread.
  state.counters["longest_edit_cpu_ms"] = edit_cpu;
  state.counters["longest_storing_frame_ms"] = longest.storing;
  state.counters["longest_waiting_frame_ms"] = longest.waiting;
  state.counters["longest_storing_frame_cpu_ms"] = longest.storing_cpu;
  state.counters["longest_waiting_frame_cpu_ms"] = longest.waiting_cpu;
  for (int i = 0; i < 3; ++i) b.frame(*v);
  b.window.repaints.clear();
  for (int i = 0; i < 10; ++i) b.frame(*v);
  state.counters["idle_repaints"] = static_cast<double>(b.window.repaints.size());
}

void LayoutShownAfterEditHouse(benchmark::State& state) {
  live_bench_run(state, bench_samples::sample_job("2026-06-22_whole-house"));
}
BENCHMARK(LayoutShownAfterEditHouse)->Unit(benchmark::kMillisecond)->UseManualTime();

void LayoutShownAfterEditGrid(benchmark::State& state) {
  live_bench_run(state, bench::grid_rooms(state.range(0)));
}
BENCHMARK(LayoutShownAfterEditGrid)
    ->Arg(60)
    ->Arg(240)
    ->ArgName("rooms")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// The frame the user switches from the plan view to the Seams view in, the layout current and no
// piece labels held for it: the window thread's CPU time of that frame alone. Before each switch
// the plan view shows for a few frames, as it would while the user works in it. `Ahead`: then
// until the Seams view's opening is made on its worker. `JustAsked`: the switch comes in the
// frame after its opening was asked (as one a frame after an edit would), so it waits for the
// worker while the plan view goes on showing; the figure is the longest frame from the switch
// until the view shows, and `frames_waited` and `switch_ms` say how long it waited. `InFrame`:
// no worker at all, so the switch frame makes its own opening (as a worker that doesn't answer in
// time leaves it to).
enum class Opening : std::uint8_t { Ahead, JustAsked, InFrame };

void live_bench_switch(benchmark::State& state, job::Job job, Opening opening,
                       grimsell::shared::Tab tab = grimsell::shared::Tab::Seams) {
  bench::WindowBench b;
  LiveBenchFrames longest;
  const std::unique_ptr<grimsell::Viewer> v = live_bench_laid(b, state, std::move(job), longest);
  if (!v) return;
  if (opening == Opening::InFrame)
    for (grimsell::Viewer::OpeningSlot& slot : v->openings)
      slot.making = std::make_unique<grimsell::Newest<std::shared_ptr<grimsell::SeamsOpening>>>(
          grimsell::WorkRuns::Inline);
  grimsell::Viewer::OpeningSlot& seams = v->openings[tab == grimsell::shared::Tab::Cuts ? 1 : 0];
  double waited = 0.0;
  double switch_ms = 0.0;
  for (auto _ : state) {
    v->show_tab(grimsell::shared::Tab::Plan);
    v->canvas_caches.pieces.reset();
    v->canvas_caches.pieces_ahead.reset();
    v->canvas_caches.pieces_made.reset();
    for (int i = 0; i < 5; ++i) b.frame(*v);
    const auto give_up = live_bench_clock::now() + std::chrono::seconds(30);
    while (opening == Opening::Ahead &&
           !(seams.made && seams.asked && seams.made->key == *seams.asked)) {
      if (live_bench_clock::now() > give_up) {
        state.SkipWithError("the Seams view's opening was never made");
        return;
      }
      b.frame(*v);
    }
    if (opening == Opening::JustAsked) {
      // Asked again in this frame, as the plan's change would have it.
      for (grimsell::Viewer::OpeningSlot& slot : v->openings) {
        slot.asked.reset();
        slot.made.reset();
      }
      b.frame(*v);
    }
    const auto switched_at = live_bench_clock::now();
    v->show_tab(tab);
    double cpu = 0.0;
    int frames = 0;
    do {
      const double cpu_start = live_bench_cpu_ms();
      b.frame(*v);
      cpu = std::max(cpu, live_bench_cpu_ms() - cpu_start);
      ++frames;
    } while (!v->seams_view() && live_bench_clock::now() < give_up);
    waited += frames - 1;
    switch_ms +=
        std::chrono::duration<double, std::milli>(live_bench_clock::now() - switched_at).count();
    state.SetIterationTime(cpu / 1e3);
    if (!v->seams_view() || !v->canvas_caches.pieces) {
      state.SkipWithError("the Seams view placed no piece labels");
      return;
    }
  }
  const auto runs = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["frames_waited"] = waited / runs;
  state.counters["switch_ms"] = switch_ms / runs;
}

// The switches measured, by name: the job, how its opening is made, and the view switched to (the
// Cuts view's plan stands over the cuts table).
struct LiveSwitch {
  const char* name;
  bool house;  // the whole-house sample, else the grid, of 60 and of 240 rooms
  Opening opening;
  grimsell::shared::Tab tab;
};
constexpr LiveSwitch live_switches[] = {
    {"SeamsViewOpenedHouse", true, Opening::Ahead, grimsell::shared::Tab::Seams},
    {"SeamsViewOpenedGrid", false, Opening::Ahead, grimsell::shared::Tab::Seams},
    {"CutsViewOpenedGrid", false, Opening::Ahead, grimsell::shared::Tab::Cuts},
    {"CutsViewOpenedGridJustAsked", false, Opening::JustAsked, grimsell::shared::Tab::Cuts},
    {"CutsViewOpenedGridNotAhead", false, Opening::InFrame, grimsell::shared::Tab::Cuts},
    {"SeamsViewOpenedHouseJustAsked", true, Opening::JustAsked, grimsell::shared::Tab::Seams},
    {"SeamsViewOpenedGridJustAsked", false, Opening::JustAsked, grimsell::shared::Tab::Seams},
    {"SeamsViewOpenedHouseNotAhead", true, Opening::InFrame, grimsell::shared::Tab::Seams},
    {"SeamsViewOpenedGridNotAhead", false, Opening::InFrame, grimsell::shared::Tab::Seams},
};

const bool live_switches_registered = [] {
  for (const LiveSwitch& sw : live_switches) {
    benchmark::internal::Benchmark* registered =
        benchmark::RegisterBenchmark(sw.name, [sw](benchmark::State& state) {
          live_bench_switch(state,
                            sw.house ? bench_samples::sample_job("2026-06-22_whole-house")
                                     : bench::grid_rooms(state.range(0)),
                            sw.opening, sw.tab);
        });
    if (!sw.house) registered->Arg(60)->Arg(240)->ArgName("rooms");
    registered->Unit(benchmark::kMillisecond)->UseManualTime();
  }
  return true;
}();

}  // namespace
