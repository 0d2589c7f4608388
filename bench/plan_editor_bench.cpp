// Every command copies the whole job, snapshots its user-owned part twice and compares them; a
// recorded step rebuilds the plan and keeps one full snapshot on the undo list, which has no
// length limit. The job is 100 drawn rooms, each with a door, as a drawn-only job grows; the
// figures to watch are a step's time, the bytes each kept step costs over 1,000 steps, and the
// saved-state test, which the window asks every frame.
#include <benchmark/benchmark.h>

#include <fmt/core.h>
#include <malloc.h>

#include <cstddef>
#include <string>

#include "grid_job.hpp"
#include "plan/edit/editor.hpp"
#include "solve/solve.hpp"

namespace {

// 10 by 10 drawn rooms, 10'0 square with 4" between them.
job::Job drawn_rooms() {
  job::Job j;
  j.case_ = "2026-01-01_drawn";
  j.drawn.emplace();
  for (int r = 0; r < 10; ++r) {
    for (int c = 0; c < 10; ++c) {
      const std::int64_t x = c * (1920 + 64), y = r * (1920 + 64);
      const auto at = [](std::int64_t v) { return units::Length{v}.fmt_sheet(); };
      job::DrawnRoom room;
      room.id = fmt::format("D{}", r * 10 + c + 1);
      room.name = fmt::format("Room {}", r * 10 + c + 1);
      room.corners = {{at(x), at(y)},
                      {at(x + 1920), at(y)},
                      {at(x + 1920), at(y + 1920)},
                      {at(x), at(y + 1920)}};
      room.doors = std::vector<job::DrawnDoor>{{0, "3'0", "2'8"}};
      j.drawn->push_back(std::move(room));
    }
  }
  return j;
}

plan::Editor editor() {
  job::Job j = drawn_rooms();
  solve::Solved solved = solve::solve_with(j, j.values({})).value();
  return plan::Editor::with_shop(std::move(j), std::move(solved), {});
}

// Moves room `i` one inch right or back: a change of one drawn room's corners.
void nudge(job::Job& j, std::size_t i, bool right) {
  for (auto& corner : (*j.drawn)[i % 100].corners) {
    const std::int64_t x = units::Length::parse(corner[0]).value().v;
    corner[0] = units::Length{x + (right ? 16 : -16)}.fmt_sheet();
  }
}

// One recorded step: copy, compare, record, rebuild.
void EditorChange(benchmark::State& state) {
  plan::Editor e = editor();
  std::size_t i = 0;
  for (auto _ : state) {
    const bool right = (i / 100) % 2 == 0;
    benchmark::DoNotOptimize(e.change([&](job::Job& j) { nudge(j, i, right); }));
    ++i;
  }
}
BENCHMARK(EditorChange)->Unit(benchmark::kMillisecond);

// An edit that changes nothing: copy and compare only.
void EditorNoChange(benchmark::State& state) {
  plan::Editor e = editor();
  for (auto _ : state) benchmark::DoNotOptimize(e.change([](job::Job&) {}));
}
BENCHMARK(EditorNoChange)->Unit(benchmark::kMicrosecond);

// The heap bytes that 1,000 kept steps hold, per step (glibc's count of bytes in use).
void EditorBytesPerStep(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    plan::Editor e = editor();
    const std::size_t before = mallinfo2().uordblks;
    state.ResumeTiming();
    for (std::size_t i = 0; i < 1000; ++i)
      e.change([&](job::Job& j) { nudge(j, i, (i / 100) % 2 == 0); });
    state.PauseTiming();
    const std::size_t after = mallinfo2().uordblks;
    state.counters["bytes_per_step"] =
        static_cast<double>(after - before) / static_cast<double>(e.undo_steps.size());
    state.counters["steps"] = static_cast<double>(e.undo_steps.size());
    state.ResumeTiming();
  }
}
BENCHMARK(EditorBytesPerStep)->Iterations(1)->Unit(benchmark::kMillisecond);

// The saved-state test after one step: it compares without copying the job.
void EditorDirty(benchmark::State& state) {
  plan::Editor e = editor();
  e.change([](job::Job& j) { nudge(j, 99, true); });
  for (auto _ : state) benchmark::DoNotOptimize(e.dirty());
}
BENCHMARK(EditorDirty)->Unit(benchmark::kMicrosecond);

// One step on the measured grid of 60 or 240 rooms, as the job window makes it on its own
// thread: the layout record alone (a seam shift, the plan's rooms as they were; arg `kind` 0),
// a room moved (1) or a door moved along its wall (2), each step taken back the next time.
void EditorStepGrid(benchmark::State& state) {
  job::Job j = bench::grid_rooms(state.range(0));
  solve::Solved solved = solve::solve_with(j, j.values({})).value();
  plan::Editor e = plan::Editor::with_shop(std::move(j), std::move(solved), {});
  const std::size_t group = e.plan.groups.size() / 2;
  const std::string room = e.plan.groups[group].rooms.front().id;
  const std::int64_t kind = state.range(1);
  bool back = false;
  for (auto _ : state) {
    const std::int64_t by = back ? -16 : 16;
    if (kind == 0) {
      e.shift_seams(room, units::Length{by}, std::nullopt, false, false);
    } else if (kind == 1) {
      benchmark::DoNotOptimize(e.move_groups({group}, by, 0));
    } else {
      benchmark::DoNotOptimize(e.place_door(group, 0, 0, back ? 160 : 176));
    }
    back = !back;
  }
  state.counters["plan_revision"] = static_cast<double>(e.plan_revision);
  state.counters["plans_made"] = static_cast<double>(e.plans_made);
  state.counters["steps"] = static_cast<double>(e.undo_steps.size());
}
BENCHMARK(EditorStepGrid)
    ->ArgsProduct({{60, 240}, {0, 1, 2}})
    ->ArgNames({"rooms", "kind"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
