// Solving a whole job: the whole-house sample, and a synthetic floor of 40 measured rooms in a
// grid, each with a door closet behind it, an untyped door and a typed door with a carpet edge.
#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <string>

#include "grid_job.hpp"
#include "job/job.hpp"
#include "samples.hpp"
#include "solve/solve.hpp"

namespace {

job::Job sample() { return bench_samples::sample_job("2026-06-22_whole-house"); }

void SolveWholeHouseSample(benchmark::State& state) {
  const job::Job job = sample();
  const auto values = job::settings::Values::builtin();
  if (!solve::solve_with(job, values)) state.SkipWithError("the sample doesn't solve");
  for (auto _ : state) benchmark::DoNotOptimize(solve::solve_with(job, values));
}
BENCHMARK(SolveWholeHouseSample);

void SolveFortyRooms(benchmark::State& state) {
  const job::Job job = bench::grid(8, 5);
  const auto values = job::settings::Values::builtin();
  const auto solved = solve::solve_with(job, values);
  if (!solved) {
    state.SkipWithError(solved.error().front().words().c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(solve::solve_with(job, values));
  state.counters["rooms"] = static_cast<double>(solved->rooms.size());
}
BENCHMARK(SolveFortyRooms);

}  // namespace
