// A drawn room's group, and the running numbers of a start point, which the canvas works out
// again on every frame while the user drags the start. The room is a staircase outline of n
// corners (every wall at its own x or y, so each corner adds a running number) with one door on
// each of its first walls.
#include "plan/drawn.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

solve::SolvedDrawn staircase(std::int64_t steps) {
  solve::SolvedDrawn room;
  room.id = "R1";
  room.name = "Hall";
  for (std::int64_t i = 0; i < steps; ++i) {
    room.outline.push_back({i * 384, -i * 384});
    room.outline.push_back({(i + 1) * 384, -i * 384});
  }
  room.outline.push_back({steps * 384, -steps * 384});
  room.outline.push_back({0, -steps * 384});
  for (std::size_t w = 0; w < 8; ++w) {
    solve::SolvedDoor door;
    door.door = w;
    door.wall = w;
    door.from = units::Length{64};
    door.width = units::Length{192};
    room.doors.push_back(door);
  }
  room.area = units::area::Area{steps * 384 * 384 * steps / 2};
  room.perimeter = units::Length{4 * steps * 384};
  return room;
}

void DrawnGroup(benchmark::State& state) {
  const solve::SolvedDrawn room = staircase(state.range(0));
  const job::Job job;
  for (auto _ : state) benchmark::DoNotOptimize(plan::drawn_group(job, room, 0, 0));
}
BENCHMARK(DrawnGroup)->Arg(5)->Arg(30);

void MarksWhileDraggingAStart(benchmark::State& state) {
  const plan::Group group = plan::drawn_group(job::Job{}, staircase(state.range(0)), 0, 0);
  const plan::RoomShape& room = group.rooms.front();
  std::int64_t x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(plan::computed_marks_at(room, 0, 0, {x % 1000, 17}));
    ++x;
  }
}
BENCHMARK(MarksWhileDraggingAStart)->Arg(5)->Arg(30);

}  // namespace
