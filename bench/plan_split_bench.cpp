// The split tool asks where the pointer lands on every frame it paints (the frame budget is
// 16.7 ms). The room is a 40'0 by 30'0 floor whose top wall is a saw of 100 teeth, with a hearth
// and four closets: 223 walls, every one tried for corners, crossings and wall points.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "plan/plan.hpp"
#include "plan/split_line.hpp"

namespace {

using plan::View;

plan::Plan saw_room() {
  plan::RoomShape room;
  room.id = "Hall";
  const std::int64_t w = 7680, h = 5760;
  for (std::int64_t i = 0; i < 100; ++i) {
    room.outline.push_back({i * 76, 0});
    room.outline.push_back({i * 76 + 38, 32});
  }
  room.outline.push_back({w, 0});
  room.outline.push_back({w, h});
  room.outline.push_back({0, h});
  room.holes.push_back({{3000, 2000}, {3400, 2000}, {3400, 2300}, {3000, 2300}});
  for (std::int64_t i = 0; i < 4; ++i) {
    const std::int64_t x = 400 + i * 1800;
    room.closets.push_back({{x, h}, {x + 1200, h}, {x + 1200, h + 384}, {x, h + 384}});
  }
  plan::Plan plan;
  plan.groups.emplace_back();
  plan.groups[0].rooms.push_back(room);
  return plan;
}

void SnapSplitWhileDrawing(benchmark::State& state) {
  const plan::Plan plan = saw_room();
  std::int64_t step = 0;
  for (auto _ : state) {
    // The pointer sweeps across the room, near the saw and the hearth in turn.
    const std::int64_t x = (step * 37) % 7680, y = (step * 53) % 5760;
    ++step;
    const auto snap = plan::merge::snap_split(plan, {0, 0}, x, y, View{10, 2100}, 48, false);
    benchmark::DoNotOptimize(snap.at);
  }
}
BENCHMARK(SnapSplitWhileDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace
