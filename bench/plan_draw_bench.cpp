// The walls and floors of a 40-room plan at a canvas scale, which the canvas builds again on
// every frame it paints (the frame budget is 16.7 ms). The plan is 8 by 5 rooms 12'0 by 10'0, 4"
// apart, each with a notch in its top wall, a closet behind it, a door and a window; one room in
// four is laid with planks. That is 40 outlines of 8 walls and 40 closets of 4: 480 walls.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plan/draw/draw_fills.hpp"
#include "plan/draw/draw_walls.hpp"
#include "plan/plan.hpp"

namespace {

using plan::View;

plan::Plan draw_forty_rooms() {
  plan::Plan plan;
  plan.wall = units::Length{64};
  plan.groups.emplace_back();
  for (std::int64_t row = 0; row < 5; ++row)
    for (std::int64_t col = 0; col < 8; ++col) {
      const std::int64_t x = col * (2304 + 64), y = row * (1920 + 64 + 384 + 64);
      plan::RoomShape room;
      room.id = "R" + std::to_string(row * 8 + col);
      room.outline = {{x, y},        {x + 768, y},  {x + 768, y + 192},   {x + 1536, y + 192},
                      {x + 1536, y}, {x + 2304, y}, {x + 2304, y + 1920}, {x, y + 1920}};
      room.closets.push_back(
          {{x + 192, y + 1984}, {x + 1344, y + 1984}, {x + 1344, y + 2368}, {x + 192, y + 2368}});
      plan::OpeningShape door;
      door.wall_start = {x + 2304, y + 1920};
      door.wall_end = {x, y + 1920};
      door.ends = std::pair(View{x + 1152, y + 1920}, View{x + 576, y + 1920});
      door.from_corner = units::Length{1152};
      door.inward = {0, -1024};
      room.openings.push_back(door);
      plan::windows::WindowShape window;
      window.wall = {{x + 2304, y}, {x + 2304, y + 1920}};
      window.ends = {{x + 2304, y + 576}, {x + 2304, y + 1152}};
      window.inward = {-1024, 0};
      room.windows.push_back(window);
      if ((row * 8 + col) % 4 == 0) {
        plan::HardRoom hard;
        hard.id = room.id;
        hard.lay = job::Axis::x;
        plan.hard.push_back(hard);
      }
      plan.groups[0].rooms.push_back(std::move(room));
    }
  return plan;
}

// About 0.08 screen points per sixteenth: the whole plan on a 1600-point canvas.
constexpr std::int64_t draw_num = 5243, draw_den = 65536;

void WallsOnTheCanvas(benchmark::State& state) {
  const plan::Plan plan = draw_forty_rooms();
  std::vector<plan::draw::Item> items;
  for (auto _ : state) {
    items.clear();
    plan::draw::walls(plan, draw_num, draw_den, false, std::nullopt, items);
    benchmark::DoNotOptimize(items.data());
  }
  state.counters["items"] = static_cast<double>(items.size());
}
BENCHMARK(WallsOnTheCanvas)->Unit(benchmark::kMillisecond);

void WallsOnASheet(benchmark::State& state) {
  const plan::Plan plan = draw_forty_rooms();
  std::vector<plan::draw::Item> items;
  for (auto _ : state) {
    items.clear();
    plan::draw::walls(plan, 1, 16, true, std::nullopt, items);
    benchmark::DoNotOptimize(items.data());
  }
  state.counters["items"] = static_cast<double>(items.size());
}
BENCHMARK(WallsOnASheet)->Unit(benchmark::kMillisecond);

void FillsAndPlanksOnTheCanvas(benchmark::State& state) {
  const plan::Plan plan = draw_forty_rooms();
  std::vector<plan::draw::Item> items;
  for (auto _ : state) {
    items.clear();
    for (const plan::RoomShape& room : plan.groups[0].rooms) {
      const plan::draw::Ink ink = plan::draw::room_ink(plan, room.id);
      for (auto& ring : plan::draw::fill_rings(room))
        items.push_back(plan::draw::Item::Fill{std::move(ring), ink});
      if (const plan::HardRoom* hard = plan.hard_of(room.id))
        plan::draw::planks(room, hard->lay, draw_num, draw_den, items);
    }
    benchmark::DoNotOptimize(items.data());
  }
  state.counters["items"] = static_cast<double>(items.size());
}
BENCHMARK(FillsAndPlanksOnTheCanvas)->Unit(benchmark::kMillisecond);

}  // namespace
