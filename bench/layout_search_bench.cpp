// Whole-job tries (`full_on`, main flag set) of the program's sample jobs at 1, 2 and 8 posed
// processors: every carpeted plan room laid its own way, the caller's memos emptied before each
// round as the search does. Stair flights are left out until the set-up lays them here.
//
// The speed-up should be at least 0.8 x the processors up to 8 on an idle machine; a figure taken
// while other work shares the cores says little of that. Figures on the shared 8-core machine at
// load 24 (no core idle), P = 1, 2, 8: whole-house (6 rooms, 6 tries) 3.1, 5.6, 7.6 ms; main floor
// (4 rooms) 0.57, 4.0, 4.5 ms: waiting for a core outweighs tries this short. Measure again on a
// quiet machine.
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>
#include <vector>

#include "layout/lay.hpp"
#include "layout/memo.hpp"
#include "layout/outlines.hpp"
#include "layout/parallel.hpp"
#include "layout/samples_testing.hpp"
#include "layout/tries.hpp"
#include "samples.hpp"

namespace {

constexpr std::array<std::string_view, 5> search_stems{
    "2026-06-22_whole-house", "2026-09-22_stairs-hall", "2026-10-02_main-floor", "2026-10-20_bsmt",
    "2026-10-23_mbr"};

struct Laid {
  std::vector<layout::RoomLay> rooms;
  layout::Settings settings;
};

// The sample's carpeted rooms, each laid the way it would choose alone; none when it won't solve.
std::optional<Laid> search_laid(std::string_view stem) {
  const auto sample = layout::testing::planned(bench_samples::sample_job(stem));
  if (!sample) return std::nullopt;
  const job::Job& kept = sample->job;
  const plan::Plan& plan = sample->plan;
  Laid out;
  out.settings = layout::Settings::for_job_with(kept.layout, false, sample->values);
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const layout::GridStart grid{layout::group_zero(plan, g).value_or(plan::View{}), true, true};
    for (std::size_t i = 0; i < plan.groups[g].rooms.size(); ++i) {
      const plan::RoomShape& room = plan.groups[g].rooms[i];
      if (room.flight || !job::room_carpet(kept.layout, room.id)) continue;
      out.rooms.push_back(layout::lay_room(room, {g, i}, out.rooms.size() + 1, out.settings,
                                           kept.layout, grid, std::nullopt, false));
    }
  }
  return out;
}

void BM_FullOn(benchmark::State& state) {
  const std::string_view stem = search_stems[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(std::string(stem));
  const std::optional<Laid> job = search_laid(stem);
  if (!job) {
    state.SkipWithError("the sample doesn't solve");
    return;
  }
  const layout::run::Pose machine(static_cast<std::size_t>(state.range(1)));
  std::size_t tries = 0;
  for (auto _ : state) {
    layout::forget_call();
    const layout::Tries t = layout::full_on(job->rooms, job->settings, 0, true);
    tries = t.main.size() + t.window.size();
    benchmark::DoNotOptimize(t);
  }
  state.counters["rooms"] = static_cast<double>(job->rooms.size());
  state.counters["tries"] = static_cast<double>(tries);
}
BENCHMARK(BM_FullOn)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1, 2, 8}})
    ->ArgNames({"job", "P"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
