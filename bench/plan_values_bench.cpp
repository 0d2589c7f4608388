// The plan is built again after every edit, and while a room or a door is dragged the same plan
// is moved and snapped every frame: both must fit well inside a 60 Hz frame (16.7 ms). The job is
// a grid of measured rooms, each with a closet, an opening and a door into its neighbour.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "grid_job.hpp"
#include "plan/build.hpp"
#include "plan/door_drag.hpp"
#include "plan/geometry.hpp"
#include "plan/move.hpp"
#include "plan/snap.hpp"
#include "solve/solve.hpp"

namespace {

struct ValuesBuilt {
  job::Job job;
  job::settings::Values values;
  solve::Solved solved;
};

ValuesBuilt solved_grid(int columns, int rows, bool placed) {
  ValuesBuilt b{bench::grid(columns, rows), job::settings::Values::builtin(), {}};
  if (placed) b.job.placement.emplace();
  b.solved = solve::solve_with(b.job, b.values).value();
  return b;
}

// 40 rooms laid out on the sheet (arg 0) or under the stored-placement rules (arg 1), where every
// room of the frame's group stands alone.
void PlanValues(benchmark::State& state) {
  const ValuesBuilt b = solved_grid(8, 5, state.range(0) == 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(plan::plan_values(b.job, b.solved, std::nullopt, b.values));
  }
}
BENCHMARK(PlanValues)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// With overrides, a stored placement keeps the origin of the job without them. Trying another
// override value finds that origin remembered (arg 0); a change to the sheet itself works it out
// again, with a second solve (arg 1).
void PlanValuesWithOverrides(benchmark::State& state) {
  ValuesBuilt b = solved_grid(8, 5, true);
  b.job.overrides = std::vector<job::Override>{{"A", "y1", "10'1"}};
  job::Job other = b.job;
  other.sections[0].marks.back().value = "1000'0";
  const bool miss = state.range(0) == 1;
  bool flip = false;
  for (auto _ : state) {
    const job::Job& j = miss && flip ? other : b.job;
    flip = !flip;
    benchmark::DoNotOptimize(plan::plan_values(j, b.solved, std::nullopt, b.values));
  }
}
BENCHMARK(PlanValuesWithOverrides)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One frame of dragging a room among 60 or 240: move it, then snap the move to the others.
void DragRoomFrame(benchmark::State& state) {
  const bool big = state.range(0) >= 240;
  const ValuesBuilt b = solved_grid(big ? 20 : 10, big ? 12 : 6, true);
  plan::Plan plan = plan::plan_values(b.job, b.solved, std::nullopt, b.values);
  const std::size_t group = plan.groups.size() / 2;
  const plan::GroupFilter all = [](std::size_t, const plan::Group&) { return true; };
  std::int64_t dx = 37;
  for (auto _ : state) {
    plan::shift_group(plan, group, dx, 21);
    benchmark::DoNotOptimize(
        plan::snap_group_to(plan, group, dx, 21, plan::snap_reach({1, 4}), all, {}));
    dx = -dx;
  }
  state.counters["groups"] = static_cast<double>(plan.groups.size());
}
BENCHMARK(DragRoomFrame)->Arg(60)->Arg(240)->ArgName("rooms")->Unit(benchmark::kMicrosecond);

// One frame of dragging a door along its wall: find the spot, then write it into the plan.
void DragDoorFrame(benchmark::State& state) {
  const bool big = state.range(0) >= 240;
  const ValuesBuilt b = solved_grid(big ? 20 : 10, big ? 12 : 6, true);
  plan::Plan plan = plan::plan_values(b.job, b.solved, std::nullopt, b.values);
  const plan::RoomRef room{plan.groups.size() / 2, 0};
  std::int64_t pointer = 200;
  for (auto _ : state) {
    const auto drag = plan::drag_door(plan, room, 0, pointer, 0, 64);
    if (drag) plan::set_door(plan, room, 0, drag->offset);
    pointer = pointer == 200 ? 900 : 200;
  }
}
BENCHMARK(DragDoorFrame)->Arg(60)->Arg(240)->ArgName("rooms")->Unit(benchmark::kMicrosecond);

}  // namespace
