// The whole job's carpet layout: `lay_out_rolls` on synthetic jobs of 0, 4, 5, 10 and 20 free
// rooms (below 5 every assignment is tried, from 5 on the search climbs), plain and patterned, and
// on the sample jobs (one of them with a stair flight, one of two carpets), at 1, 2 and 8 posed
// processors; a cache hit against a miss; and the held search with 0, 3 and 10 held rooms, with
// the most worker threads alive at once. Every run forgets the cache first unless it measures a
// hit.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "layout/held.hpp"
#include "layout/parallel.hpp"
#include "layout/rolls.hpp"
#include "layout/samples_testing.hpp"
#include "layout_fixtures.hpp"
#include "samples.hpp"

namespace {

using layout::testing::forget_known;

// `n` rooms of 6 to 16 ft a side, spaced apart; with `marked`, each has a direction mark, so none
// is free.
plan::Plan rooms_job(int n, bool marked) {
  bench::Picker pick(27);
  plan::Plan p;
  plan::Group& g = p.groups.emplace_back();
  for (int i = 0; i < n; ++i) {
    const std::int64_t w = pick(6, 16) * 192;
    const std::int64_t h = pick(6, 16) * 192;
    const std::int64_t x0 = 4000 * i;
    plan::RoomShape r;
    r.id = "Room " + std::to_string(i + 1);
    r.name = r.id;
    r.outline = {{x0, 0}, {x0 + w, 0}, {x0 + w, h}, {x0, h}};
    if (marked) r.noses.emplace_back(plan::View{x0, h / 2}, plan::View{x0 + w, h / 2});
    g.rooms.push_back(std::move(r));
  }
  return p;
}

std::optional<job::Layout> carpet(bool patterned) {
  if (!patterned) return std::nullopt;
  job::Layout l;
  job::Product p;
  p.name = "Berber";
  p.length_repeat = "18";
  l.products.push_back(p);
  return l;
}

// Args: free rooms (0 stands for 6 marked rooms), patterned, posed processors.
void BM_LayOutRolls(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const plan::Plan plan = rooms_job(n == 0 ? 6 : n, n == 0);
  const std::optional<job::Layout> layout = carpet(state.range(1) != 0);
  const job::settings::Values values;
  const layout::run::Pose pose(static_cast<std::size_t>(state.range(2)));
  for (auto _ : state) {
    forget_known();
    benchmark::DoNotOptimize(layout::rolls::lay_out_rolls(plan, {}, layout, values));
  }
}
BENCHMARK(BM_LayOutRolls)
    ->ArgsProduct({{0, 4, 5, 10, 20}, {0, 1}, {1, 2, 8}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

constexpr std::string_view rolls_stems[] = {"2026-09-22_stairs-hall", "2026-06-22_whole-house",
                                            "2026-11-09_two-floors"};

// Args: sample (0 with a stair flight, 1 without, 2 of two carpets), posed processors.
void BM_LayOutRollsSample(benchmark::State& state) {
  const layout::testing::Planned sample =
      layout::testing::planned(bench_samples::sample_job(rolls_stems[state.range(0)])).value();
  const layout::run::Pose pose(static_cast<std::size_t>(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(layout::testing::laid(sample));
}
BENCHMARK(BM_LayOutRollsSample)
    ->ArgsProduct({{0, 1, 2}, {1, 2, 8}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Arg: 1 for a hit (the answer remembered before the loop), 0 for a miss.
void BM_LayOutThreadsCache(benchmark::State& state) {
  const plan::Plan plan = rooms_job(10, false);
  const job::settings::Values values;
  const layout::run::Pose pose(8);
  const bool hit = state.range(0) != 0;
  forget_known();
  layout::lay_out_threads(plan, {}, std::nullopt, values, 0);
  for (auto _ : state) {
    if (!hit) forget_known();
    benchmark::DoNotOptimize(layout::lay_out_threads(plan, {}, std::nullopt, values, 0));
  }
}
BENCHMARK(BM_LayOutThreadsCache)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arg: held rooms of a 10-room job, each held the other way from how it lays alone.
void BM_HeldSearch(benchmark::State& state) {
  const plan::Plan plan = rooms_job(10, false);
  const job::settings::Values values;
  job::Layout held;
  for (int i = 0; i < state.range(0); ++i) {
    job::RoomLayout e = job::RoomLayout::make(plan.groups[0].rooms[i].id);
    e.lay = i % 2 == 0 ? job::Axis::y : job::Axis::x;
    held.rooms.push_back(std::move(e));
  }
  const layout::run::Pose pose(8);
  std::size_t peak = 0;
  for (auto _ : state) {
    layout::run::reset_peak();
    benchmark::DoNotOptimize(layout::held_search(plan, {}, held, values, 0, false));
    peak = std::max(peak, layout::run::tally().peak);
  }
  state.counters["peak_threads"] = static_cast<double>(peak);
}
BENCHMARK(BM_HeldSearch)->Arg(0)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
