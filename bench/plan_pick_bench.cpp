// The canvas asks what lies under the pointer on every pointer move: `grab_at` and then
// `cursor_for`. Both must cost far less than a frame (16.7 ms) on a large job. The job is a grid of
// 150 measured rooms, each with a closet, an opening and a door into its neighbour, one room
// picked. The worst case is a point that falls through every step to the room under it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "grid_job.hpp"
#include "plan/build.hpp"
#include "plan/edit/pick.hpp"
#include "solve/solve.hpp"

namespace {

struct Scene {
  plan::Plan plan;
  plan::pick::Selection picked;
  std::vector<const plan::RoomShape*> rooms;  // every room, in plan order
};

plan::View middle(const plan::RoomShape& room) {
  const plan::View a = room.outline[0];
  const plan::View c = room.outline[2];
  return {(a.x + c.x) / 2, (a.y + c.y) / 2};
}

Scene grid_scene() {
  const job::Job job = bench::grid(15, 10);
  const auto values = job::settings::Values::builtin();
  const solve::Solved solved = solve::solve_with(job, values).value();
  Scene s{plan::plan_values(job, solved, std::nullopt, values), {}, {}};
  for (const auto& group : s.plan.groups)
    for (const auto& room : group.rooms) s.rooms.push_back(&room);
  s.picked.add(s.rooms[s.rooms.size() / 2]->id);
  return s;
}

// Arg 0: the picked room's corner (the first step hits). Arg 1: the middle of each room in turn
// (every door, window and piece tried before the room under it). Arg 2: far outside every room.
void GrabAt(benchmark::State& state) {
  const Scene s = grid_scene();
  std::vector<plan::View> points;
  if (state.range(0) == 0) {
    points.push_back(s.rooms[s.rooms.size() / 2]->outline.front());
  } else if (state.range(0) == 1) {
    for (const plan::RoomShape* room : s.rooms) points.push_back(middle(*room));
  } else {
    points.push_back({-1'000'000, -1'000'000});
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const plan::pick::Grab g = plan::pick::grab_at(s.plan, s.picked, points[i], 144, 128);
    benchmark::DoNotOptimize(plan::pick::cursor_for(s.plan, g));
    i = (i + 1) % points.size();
  }
  state.counters["rooms"] = static_cast<double>(s.rooms.size());
}
BENCHMARK(GrabAt)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A click in the middle of each room in turn: the stack of rooms under it, then the pick.
void Click(benchmark::State& state) {
  Scene s = grid_scene();
  std::size_t i = 0;
  for (auto _ : state) {
    s.picked.click(s.plan, static_cast<std::int64_t>(4 * i), 0, middle(*s.rooms[i]));
    i = (i + 1) % s.rooms.size();
  }
}
BENCHMARK(Click)->Unit(benchmark::kMicrosecond);

}  // namespace
