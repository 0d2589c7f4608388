// The search set-up and the cache of recent layouts on the sample jobs: `starts` alone, then one
// carpet answered on a miss (key, look-up, set-up, direction search, choices, store) against a
// hit (key, look-up, set-up, rebuild). The search runs on the calling thread only, so the
// figures compare the work, not the cores.
//
// Figures (shared 8-core machine under load ~20, -O2, one thread): set-up 0.07-2.9 ms a job;
// miss 1.9 / 55 / 17 / 15 / 2.4 ms against hit 0.06 / 2.7 / 1.2 / 0.7 / 0.4 ms (stairs-hall,
// whole-house, main-floor, bsmt, mbr): a hit costs about the set-up, 5-30x less than a miss.
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "layout/known.hpp"
#include "layout/samples_testing.hpp"
#include "layout/search.hpp"
#include "layout/start.hpp"
#include "samples.hpp"

namespace {

using Inputs = layout::testing::Planned;

constexpr std::string_view stems[] = {"2026-06-22_whole-house", "2026-09-22_stairs-hall",
                                      "2026-10-02_main-floor", "2026-10-20_bsmt", "2026-10-23_mbr"};

Inputs inputs(std::size_t k) {
  return layout::testing::planned(bench_samples::sample_job(stems[k])).value();
}

layout::Layout answer(const Inputs& in) {
  namespace known = layout::known;
  const known::Key key = known::Key::of(in.plan, in.flights, in.job.layout, in.values);
  const layout::Starts s = layout::starts(in.plan, in.flights, in.job.layout, in.values);
  if (const std::optional<known::Choices> hit = known::find(key)) {
    if (std::optional<layout::Layout> again = known::rebuild(s.main, *hit, in.job.layout)) {
      return *std::move(again);
    }
  }
  layout::Layout found = layout::search(s.main, in.job.layout, 1, true).second;
  if (std::optional<known::Choices> c = known::choices(s.main, found, in.job.layout, true)) {
    known::keep(key, *std::move(c));
  }
  return found;
}

void set_up(benchmark::State& state) {
  const Inputs in = inputs(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(layout::starts(in.plan, in.flights, in.job.layout, in.values));
  }
  state.SetLabel(std::string(stems[state.range(0)]));
}

void miss(benchmark::State& state) {
  const Inputs in = inputs(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    layout::testing::forget_known();
    state.ResumeTiming();
    benchmark::DoNotOptimize(answer(in));
  }
  state.SetLabel(std::string(stems[state.range(0)]));
}

void hit(benchmark::State& state) {
  const Inputs in = inputs(static_cast<std::size_t>(state.range(0)));
  layout::testing::forget_known();
  answer(in);
  const bool kept = !layout::known::KNOWN.pairs.empty();
  for (auto _ : state) benchmark::DoNotOptimize(answer(in));
  state.SetLabel(std::string(stems[state.range(0)]) + (kept ? "" : " (not kept: searched)"));
}

BENCHMARK(set_up)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(miss)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(hit)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
