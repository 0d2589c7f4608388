// Every edit builds the plan again, stored merges included (each a union and a hole test), and the
// canvas looks for leftover walls under the pointer on every hover: both must fit well inside a
// 60 Hz frame (16.7 ms). The job is 60 drawn rooms, 12'0 by 10'0, wall to wall in a 10 by 6 grid,
// with 10 stored merges of two neighbours each and a 4" slot left in each merged pair's shared
// wall, so each merged room has one leftover wall.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "plan/build.hpp"
#include "plan/edit/leftover.hpp"
#include "solve/solve.hpp"

namespace {

std::string feet(int sixteenths) {
  return fmt::format("{}'{}", sixteenths / 192, sixteenths % 192 / 16);
}

job::DrawnRoom box(int column, int row, bool slot_left, bool slot_right) {
  const int x0 = column * 2304, x1 = x0 + 2304, y0 = row * 1920, y1 = y0 + 1920;
  job::DrawnRoom r;
  r.id = fmt::format("D{}", row * 10 + column + 1);
  r.name = fmt::format("Room {}", row * 10 + column + 1);
  // Half of a 4" slot, 3'0 deep, in from the lower side at the shared wall.
  r.corners = {{feet(slot_left ? x0 + 32 : x0), feet(y0)}};
  if (slot_right) {
    r.corners.push_back({feet(x1 - 32), feet(y0)});
    r.corners.push_back({feet(x1 - 32), feet(y0 + 576)});
    r.corners.push_back({feet(x1), feet(y0 + 576)});
  } else {
    r.corners.push_back({feet(x1), feet(y0)});
  }
  r.corners.push_back({feet(x1), feet(y1)});
  r.corners.push_back({feet(x0), feet(y1)});
  if (slot_left) {
    r.corners.push_back({feet(x0), feet(y0 + 576)});
    r.corners.push_back({feet(x0 + 32), feet(y0 + 576)});
  }
  return r;
}

struct MergeBuilt {
  job::Job job;
  job::settings::Values values;
  solve::Solved solved;
};

MergeBuilt merged_grid() {
  MergeBuilt b{{}, job::settings::Values::builtin(), {}};
  b.job.drawn.emplace();
  b.job.merges.emplace();
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 10; ++column) {
      // The first two rows pair columns 0-1, 2-3, ...: ten merges.
      const bool paired = row < 2;
      b.job.drawn->push_back(
          box(column, row, paired && column % 2 == 1, paired && column % 2 == 0));
      if (paired && column % 2 == 1) {
        const int n = row * 10 + column;
        b.job.merges->push_back({fmt::format("M{}", b.job.merges->size() + 1),
                                 "Merged",
                                 {fmt::format("D{}", n), fmt::format("D{}", n + 1)},
                                 std::nullopt});
      }
    }
  }
  b.solved = solve::solve_with(b.job, b.values).value();
  return b;
}

void PlanValuesWithMerges(benchmark::State& state) {
  const MergeBuilt b = merged_grid();
  for (auto _ : state) {
    benchmark::DoNotOptimize(plan::plan_values(b.job, b.solved, std::nullopt, b.values));
  }
}
BENCHMARK(PlanValuesWithMerges)->Unit(benchmark::kMillisecond);

void Leftovers(benchmark::State& state) {
  const MergeBuilt b = merged_grid();
  const plan::Plan plan = plan::plan_values(b.job, b.solved, std::nullopt, b.values);
  const std::string found = fmt::format("{} leftover walls, {} merge problems, {} drawn problems",
                                        plan::leftover::leftovers(plan).size(),
                                        plan.merge_problems.size(), plan.drawn_problems.size());
  if (plan::leftover::leftovers(plan).size() != 10) state.SkipWithError(found.c_str());
  for (auto _ : state) benchmark::DoNotOptimize(plan::leftover::leftovers(plan));
}
BENCHMARK(Leftovers)->Unit(benchmark::kMillisecond);

}  // namespace
