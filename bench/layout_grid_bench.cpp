// The carpet layout of the 60-room grid job (grid_job.hpp), and of the 240-room one, after a seam
// shift on one room, the cache forgotten, at 1, 2, 4 and 8 posed processors: the search the job
// window's layout thread runs after an edit on a large job, and the one that branches most (60 free
// rooms climbed, each turn weighed on the runner, the refills' butt lists packed side by side).
// `cpu_ms` is the CPU time of the whole process per layout, every thread's added up, so that a
// loaded machine still shows how much work the threads added.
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
// Where the 8-processor wall goes (a scratch build timing each stage on the search's thread and
// each item of the calls made outside any item; load 3-4, medians of 3; one processor's CPU in
// brackets): the set-up's 60 rooms 7.1 ms for 45 ms of CPU (30), its serial rest 0.3 ms; the
// set-up's tries 12.9 ms, CPU 84 (58), six items, the three nested finishes 12.7 ms each side by
// side (alone the first takes 37 and the others 5, reading what it remembered); the climb's first
// weighing 2.5 ms, CPU 14; the turns 13 ms, CPU 95 (97), 60 items alike (1.6-1.9 ms, the edited
// room's 3.8); the first refill 10.3 ms, CPU 74 (57-73), 61 items; the sweep 1.1 and the length
// with nothing nested 1.3; the end 3.5, of which 2-3 ms frees the shared roll memo (1,258 keys of
// about 14 KB made on every thread: 0.4 ms on one processor) and 0.4 joins the crew. Threads sit
// idle for at most a fifth of the run (8 x wall against CPU, spinning counted); the rest of the
// shortfall is each item's CPU growing on 8 threads: the 1,258 packings are the same on any number
// of threads but take 124 ms of CPU on one and 169-195 on eight, the spot memos (one a thread)
// miss 651 times instead of 136, 8 one-processor copies of this benchmark side by side run 11%
// slower each (one core 37%), and jemalloc preloaded gives 50.7 ms at 8 against 57.5 (cpu_ms 328
// against 354; one processor the same). Tried and dropped, gaining nothing by turns: the set-up's
// window try worked beside the climb (29 ms both ways), the roll memo freed side by side on the
// crew or held in blocks per shard (the end stays 3.5-4 ms: the time goes in handing some 18 MB
// back, not in the number of frees), glibc kept from trimming (14 times fewer page faults, the
// same time), and each list's first-pay finishes worked before its other tries so that those
// read the first's packings (the set-up's tries 14.5 ms against 13: the 10 fill drafts side by
// side of a layout weigh all 61 fills in one round, none moving, so a lone finish has no chain
// to wait on but spreads no wider either). Kept: the climb's first weighing drafts its two seam
// pays side by side, 2.50 to 2.32 ms. By turns (`nice -n -10 taskset -c 0-7`, load 2.5-3.3, three
// times each, medians), 1/8 processors: before 216/52.4 ms, cpu_ms 216/332, speed-up 4.1; now
// 227/55.0 ms, cpu_ms 227/335, 4.1; 8 processors six times by turns, 54.4 before and 55.0 now:
// the same within the noise, which reaches a tenth between runs of one build. Then the shared roll
// memo's keys written into blocks the next search reuses (its end freed them one by one: 3.3 ms on
// 8 processors, now 0.15) and the crew's workers started with the first call open, outside its
// lock: by turns (`nice -n -10 taskset -c 0-7`, load 1.2-4, five times each, medians, three
// sessions), 1/8 processors before 216.7/48.2, 222.8/46.9 and 223.7/47.8 ms, speed-up 4.5-4.75;
// now 206.4/38.0, 202.9/39.0 and 206.2/38.4 ms, speed-up 5.2-5.4. Eight one-processor copies side
// by side on cores 0-7 took 213-219 ms on five and 252-347 on three (226 alone): the host shares
// some of these cores, so together they do the work of about 7.2 undisturbed ones.
// On 240 rooms (by turns with fcdf6ea, cores 7-14, load 13-15), with the packings' nesting
// search resumed per size and the roll memo keyed by a number per room: 1/2/4/8 processors
// before 6,290/2,977/1,728/947 ms, now 3,314/1,719/901/521; the process's peak 295 MiB before
// and 47 now. `BM_LayOutGridShiftHeld` at 8: 1,058 ms before, 609 now (bench/README.md).
#include <benchmark/benchmark.h>

#include <atomic>
#include <barrier>
#include <cstdio>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "grid_job.hpp"
#include "layout/parallel.hpp"
#include "layout/rolls.hpp"
#include "layout/samples_testing.hpp"

namespace {

layout::testing::Planned grid_edited(std::int64_t rooms = 60) {
  layout::testing::Planned p = layout::testing::planned(bench::grid_rooms(rooms)).value();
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

// Lays out the 60- or the 240-room job (state.range(1)) on state.range(0) posed processors, with
// the process's CPU per layout beside the clock.
void lay_out_grid(benchmark::State& state, const layout::testing::Planned& sixty,
                  const layout::testing::Planned& big) {
  const layout::testing::Planned& p = state.range(1) >= 240 ? big : sixty;
  const layout::run::Pose pose(static_cast<std::size_t>(state.range(0)));
  const double before = grid_process_cpu_ms();
  for (auto _ : state) benchmark::DoNotOptimize(layout::testing::laid(p));
  state.counters["cpu_ms"] =
      (grid_process_cpu_ms() - before) / static_cast<double>(state.iterations());
}

// Args: posed processors, and the grid's rooms (60 or 240).
void BM_LayOutGridEdited(benchmark::State& state) {
  static const layout::testing::Planned sixty = grid_edited(60);
  static const layout::testing::Planned big = grid_edited(240);
  lay_out_grid(state, sixty, big);
}
BENCHMARK(BM_LayOutGridEdited)
    ->ArgsProduct({{1, 2, 4, 8}, {60, 240}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The search after a seam shift in the job window: the shifted room's way is held too, so the held
// search runs twice, as held and with the room let go, side by side. Args: posed processors, and
// the grid's rooms (60 or 240).
void BM_LayOutGridShiftHeld(benchmark::State& state) {
  auto held = [](std::int64_t rooms) {
    layout::testing::Planned p = grid_edited(rooms);
    p.job.layout->rooms.back().lay = job::Axis::x;
    return p;
  };
  static const layout::testing::Planned sixty = held(60);
  static const layout::testing::Planned big = held(240);
  lay_out_grid(state, sixty, big);
}
BENCHMARK(BM_LayOutGridShiftHeld)
    ->ArgsProduct({{1, 8}, {60, 240}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The grid as above with eleven rooms held turned to y (every fifth room): the held search then
// makes twelve whole searches of the grid, the run as held and one run per held room let go,
// side by side with every call inside them, on 8 posed processors. `started` is the workers
// started per layout, `peak_threads` the most alive at once.
//
// Figures: the runs on the search's one crew of 7 workers and its caller, against a thread per
// run (as the runner is asked), each run's calls either starting workers of their own per call
// or working on a crew of their own per run (scratch builds of the tree that differ in the held
// search alone). Sixteen rounds by turns in three sessions (`taskset -c 0-7`, Checked build, the
// 15-core machine shared with other builds, load 6.7-31), wall ms per layout, medians (range),
// CPU ms: the one crew 870 (562-1,373), CPU 5,030, 7 started; a crew per run 1,080 (644-1,919),
// CPU 5,633, 102 started, 95 alive at once; workers per call 3,444 (1,777-5,084), CPU 10,962,
// 18,756 started, 597-693 alive at once. The one crew was the faster in 14 rounds of 16 and took
// the least CPU in all of them: the held search keeps it (held.cpp). bench/README.md has the
// rounds.
layout::testing::Planned grid_held() {
  layout::testing::Planned p = grid_edited();
  std::vector<std::string> ids;
  for (const plan::Group& g : p.plan.groups)
    for (const plan::RoomShape& r : g.rooms) ids.push_back(r.id);
  for (std::size_t i = 5; i < ids.size() && p.job.layout->rooms.size() < 12; i += 5) {
    job::RoomLayout e = job::RoomLayout::make(ids[i]);
    e.lay = job::Axis::y;
    p.job.layout->rooms.push_back(std::move(e));
  }
  return p;
}

void BM_LayOutGridHeld(benchmark::State& state) {
  static const layout::testing::Planned p = grid_held();
  const layout::run::Pose pose(8);
  const double before = grid_process_cpu_ms();
  const std::size_t started = layout::run::tally().started;
  layout::run::reset_peak();
  for (auto _ : state) benchmark::DoNotOptimize(layout::testing::laid(p));
  const auto n = static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = (grid_process_cpu_ms() - before) / n;
  state.counters["started"] = static_cast<double>(layout::run::tally().started - started) / n;
  state.counters["peak_threads"] = static_cast<double>(layout::run::tally().peak);
}
BENCHMARK(BM_LayOutGridHeld)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arg: searches side by side. Each is the one-thread search above on a thread of its own, the
// threads started once and kept, and a round ends when the last of them does: what the machine's
// cores give work with nothing shared but the process, its allocator and the caches. n times the
// round's wall at 1 over the round's wall at n is the most an even split of one search over n
// threads could gain here; `BM_LayOutGridEdited` at n set beside it tells what the search's own
// sharing and waiting lose. Each search forgets the cache of recent layouts as it starts and keeps
// its answer there only as it ends, hundreds of ms later, so none is handed another's.
void BM_LayOutGridSideBySide(benchmark::State& state) {
  static const layout::testing::Planned p = grid_edited();
  const layout::run::Pose pose(1);
  const auto n = static_cast<std::ptrdiff_t>(state.range(0));
  std::atomic<bool> done{false};
  std::barrier go(n + 1);
  std::barrier back(n + 1);
  std::vector<std::thread> searches;
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    searches.emplace_back([&] {
      for (;;) {
        go.arrive_and_wait();
        if (done.load()) return;
        benchmark::DoNotOptimize(layout::testing::laid(p));
        back.arrive_and_wait();
      }
    });
  }
  const double before = grid_process_cpu_ms();
  for (auto _ : state) {
    go.arrive_and_wait();
    back.arrive_and_wait();
  }
  state.counters["cpu_ms_each"] = (grid_process_cpu_ms() - before) /
                                  static_cast<double>(state.iterations()) / static_cast<double>(n);
  done.store(true);
  go.arrive_and_wait();
  for (std::thread& t : searches) t.join();
}
BENCHMARK(BM_LayOutGridSideBySide)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// The grid on two carpets, its upper half's rows on the first and its lower half's on a second,
// laid out on 8 posed processors: as the program lays them, side by side (order 0), or one after
// another (order 1), each carpet's search on the whole machine in turn, as `lay_out_rolls` did
// before. Both forget the cache of recent layouts first and give the same rolls
// (`LayOutRolls.SideBySideTheCarpetsLayAsOneAfterAnotherInEitherOrder`). Args: order, and the
// grid's rooms (60 or 240). Figures in bench/README.md ("Two carpets side by side").
layout::testing::Planned grid_two_carpets(std::int64_t rooms) {
  layout::testing::Planned p = grid_edited(rooms);
  job::Product first;
  first.name = "Saxony";
  job::Product second;
  second.name = "Berber";
  p.job.layout->products = {first, second};
  const int half = rooms >= 240 ? 6 : 3;
  for (const plan::Group& g : p.plan.groups)
    for (const plan::RoomShape& r : g.rooms) {
      // The grid names its rooms "R{row}-{column}".
      int row = 0;
      int column = 0;
      if (std::sscanf(r.id.c_str(), "R%d-%d", &row, &column) != 2 || row < half) continue;
      job::RoomLayout e = job::RoomLayout::make(r.id);
      e.product = second.name;
      p.job.layout->rooms.push_back(std::move(e));
    }
  return p;
}

layout::rolls::Rolls grid_one_after_another(const layout::testing::Planned& p) {
  using namespace layout::rolls;
  layout::testing::forget_known();
  const std::vector<std::string> names = keys(p.plan.groups, p.flights);
  Rolls out;
  std::size_t offset = 0;
  for (const std::size_t c : carpets_used(p.plan, p.flights, p.job.layout)) {
    layout::Layout laid =
        layout::lay_out_threads(p.plan, p.flights, view(*p.job.layout, names, c), p.values, 0);
    renumber(laid, offset);
    offset += laid.rooms.size();
    out.rolls.emplace_back(c, std::move(laid));
  }
  out.merged = merged(out.rolls);
  return out;
}

void BM_LayOutGridTwoCarpets(benchmark::State& state) {
  static const layout::testing::Planned sixty = grid_two_carpets(60);
  static const layout::testing::Planned big = grid_two_carpets(240);
  const layout::testing::Planned& p = state.range(1) >= 240 ? big : sixty;
  const bool in_turn = state.range(0) != 0;
  const layout::run::Pose pose(8);
  const double before = grid_process_cpu_ms();
  for (auto _ : state) {
    if (in_turn) {
      benchmark::DoNotOptimize(grid_one_after_another(p));
    } else {
      benchmark::DoNotOptimize(layout::testing::laid(p));
    }
  }
  state.counters["cpu_ms"] =
      (grid_process_cpu_ms() - before) / static_cast<double>(state.iterations());
  state.counters["rolls"] = static_cast<double>(layout::testing::laid(p).rolls.size());
}
BENCHMARK(BM_LayOutGridTwoCarpets)
    ->ArgsProduct({{0, 1}, {60, 240}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
