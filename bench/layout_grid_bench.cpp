// The carpet layout of the 60-room grid job (grid_job.hpp) after a seam shift on one room, the
// cache forgotten, at 1, 2, 4 and 8 posed processors: the search the job window's layout thread
// runs after an edit on a large job, and the one that branches most (60 free rooms climbed, each
// turn weighed on the runner, the refills' butt lists packed side by side). `cpu_ms` is the CPU
// time of the whole process per layout, every thread's added up, so that a loaded machine still
// shows how much work the threads added.
//
// Figures (Checked build, `nice -n -10 taskset -c 0-7`, 15-core machine at load 7-11, one run
// back to back), 1/2/4/8 processors: before, 422/405/428/509 ms and cpu_ms 422/666/1099/1467
// (406/396/395/359 ms, cpu_ms 406/653/857/1007 once this executable's allocation counter stopped
// being one shared by every thread); now 261/181/112/73 ms, cpu_ms 261/318/359/408. Speed-up at 8:
// 3.6, where BM_Spin, work that touches no memory, gets 5.6 in the same run. Instructions at one
// thread (callgrind, the set-up included): 3.22 billion before, 2.23 billion now.
#include <benchmark/benchmark.h>

#include <ctime>

#include "grid_job.hpp"
#include "layout/parallel.hpp"
#include "layout/samples_testing.hpp"

namespace {

layout::testing::Planned grid_edited() {
  layout::testing::Planned p = layout::testing::planned(bench::grid(10, 6)).value();
  if (!p.job.layout) p.job.layout.emplace();
  job::RoomLayout e = job::RoomLayout::make(p.plan.groups[0].rooms[0].id);
  e.shift = "0'3";
  p.job.layout->rooms.push_back(std::move(e));
  return p;
}

double grid_process_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Arg: posed processors.
void BM_LayOutGridEdited(benchmark::State& state) {
  static const layout::testing::Planned p = grid_edited();
  const layout::run::Pose pose(static_cast<std::size_t>(state.range(0)));
  const double before = grid_process_cpu_ms();
  for (auto _ : state) benchmark::DoNotOptimize(layout::testing::laid(p));
  state.counters["cpu_ms"] =
      (grid_process_cpu_ms() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LayOutGridEdited)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
