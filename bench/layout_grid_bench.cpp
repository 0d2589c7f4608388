// The carpet layout of the 60-room grid job (grid_job.hpp) after a seam shift on one room, the
// cache forgotten, at 1, 2, 4 and 8 posed processors: the search the job window's layout thread
// runs after an edit on a large job, and the one that branches most (60 free rooms climbed, each
// turn weighed on the runner, the refills' butt lists packed side by side). `cpu_ms` is the CPU
// time of the whole process per layout, every thread's added up, so that a loaded machine still
// shows how much work the threads added.
//
// Figures (Checked build, `nice -n -10 taskset -c 0-7`, 15-core machine shared with other
// builds, load 3.9-4.5; the build before and the build after run by turns in one session, three
// times each, medians), 1/2/4/8 processors: before, 296/215/131/83 ms wall, cpu_ms
// 296/371/417/456, speed-up at 8 3.6; now, with the runner's waiting threads working the calls
// open beneath and beside them and the climb's turns and the fills weighed in one call each,
// none started past the first known to change the layout, 294/175/103/64 ms, cpu_ms
// 294/341/382/412, speed-up 4.6 (8 processors: 63-68 ms now, 79-86 before; at load 4.5-9.9,
// 3.5 before and 3.9 after). BM_Spin, work that touches no memory, gets 7.2 in the same runs.
// The search does the same work on any number of threads (3,207 roll questions, 1,258
// packings, 60 turns weighed), yet 8 threads spend about half as much CPU again as one: the
// set-up's rooms, laid side by side with no lock between them, take 59 ms of CPU on 8 threads
// against 35 on one, and 8 single-thread copies of this benchmark run side by side slow each
// other by about a sixth. Of the 8-processor wall, about 9 ms is the set-up, 16 the first tries,
// 19 the climb and 14 the refill.
// Allocations (heaptrack, one layout at 8 processors): 2.44 million before, most of them copies
// the roll questions made of each cut's outline to read its box and bands (0.72 million) and to
// turn it onto the roll (0.35 million), and the drops' shapes wound by copy (0.25 million); now
// 0.98 million, the rest mostly the polygon clipper's own under the pieces' cuts. By turns
// (`nice -n -10 taskset -c 0-7`, load 5.0-6.5, three times each, medians), 1/8 processors:
// before 352/73.5 ms wall, cpu_ms 352/457, speed-up 4.8, with jemalloc preloaded 8 processors
// 66.0 ms, cpu_ms 423; now 295/64.9 ms, cpu_ms 295/402, speed-up 4.5 (1 processor 245-355 ms
// over the same minutes, before 346-410), and 55.6 ms, cpu_ms 355, with jemalloc. The glibc
// run now matches jemalloc's before; the 6.4 asked at 8 is not reached.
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
