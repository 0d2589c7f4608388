// Reshaping a measured room while a corner is dragged: the canvas asks for the plan the reshape
// would give on every pointer event, so the whole of it (the overrides worked out, the job solved
// and the plan built again) must stay well inside a 60 Hz frame (16.7 ms). The whole-house sample
// is the figure to watch; a 40-room measured floor shows how it grows with the job.
#include <benchmark/benchmark.h>

#include <string>

#include "grid_job.hpp"
#include "plan/edit/al_edit.hpp"
#include "plan/edit/editor.hpp"
#include "samples.hpp"
#include "solve/solve.hpp"

namespace {

job::Job sample() { return bench_samples::sample_job("2026-06-22_whole-house"); }

plan::Editor open(job::Job j) {
  solve::Solved solved = solve::solve_with(j, j.values({})).value();
  return plan::Editor::with_shop(std::move(j), std::move(solved), {});
}

const plan::RoomShape* first_measured(const plan::Editor& e) {
  for (const plan::Group& g : e.plan.groups) {
    if (g.kind.tag == plan::GroupKind::Tag::Drawn || g.rooms.empty()) continue;
    return &g.rooms.front();
  }
  return nullptr;
}

// The first measured room's corner 1 dragged an inch, then two, right and back, as a drag runs.
void Preview(benchmark::State& state, const job::Job& j) {
  const plan::Editor e = open(j);
  const plan::RoomShape* room = first_measured(e);
  if (!room) {
    state.SkipWithError("no measured room");
    return;
  }
  const auto values = e.values();
  std::int64_t step = 0;
  for (auto _ : state) {
    std::vector<plan::View> corners = room->outline;
    corners[1].x += 16 * (1 + step++ % 2);
    auto preview = plan::al_edit::measured_reshaped(e.job, e.plan, room->id, corners, values);
    if (!preview) state.SkipWithError("the drag was refused");
    benchmark::DoNotOptimize(preview);
  }
}

void MeasuredReshapedWholeHouse(benchmark::State& state) { Preview(state, sample()); }
BENCHMARK(MeasuredReshapedWholeHouse)->Unit(benchmark::kMicrosecond);

void MeasuredReshapedFortyRooms(benchmark::State& state) { Preview(state, bench::grid(8, 5)); }
BENCHMARK(MeasuredReshapedFortyRooms)->Unit(benchmark::kMicrosecond);

// The drag let go: the overrides worked out, solved, recorded as a step and the plan rebuilt,
// then taken back so that every round starts from the same job.
void SetMeasuredCornersWholeHouse(benchmark::State& state) {
  plan::Editor e = open(sample());
  const plan::RoomShape room = *first_measured(e);
  std::vector<plan::View> corners = room.outline;
  corners[1].x += 16;
  for (auto _ : state) {
    if (e.set_measured_corners(room.id, corners)) state.SkipWithError("the drag was refused");
    e.undo();
  }
}
BENCHMARK(SetMeasuredCornersWholeHouse)->Unit(benchmark::kMicrosecond);

}  // namespace
