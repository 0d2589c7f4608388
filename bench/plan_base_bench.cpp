// The whole plan drawing of a 40-room plan, which the canvas builds again on every frame it
// paints (the frame budget is 16.7 ms), in both numbers views, and the zoom-to-fit search that
// builds it at several scales in a row. The plan is 8 by 5 rooms 12'0 by 10'0 with a notch in
// the top wall and a closet behind: 480 walls, 40 doors (30 of them exterior, with callouts), 40
// windows, one room in four laid with planks. Texts are measured by the tests' fake measurer, so
// the figures leave out the screen's font work.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "job/threshold.hpp"
#include "plan/draw/draw_test_util.hpp"
#include "plan/marks/draw_base.hpp"
#include "plan/plan.hpp"
#include "plan/shape.hpp"

namespace {

using plan::View;

plan::Plan forty_rooms() {
  plan::Plan plan;
  plan.wall = units::Length{64};
  plan.groups.emplace_back();
  plan.groups[0].name = "A";
  for (std::int64_t row = 0; row < 5; ++row)
    for (std::int64_t col = 0; col < 8; ++col) {
      const std::int64_t i = row * 8 + col;
      const std::int64_t x = col * (2304 + 64), y = row * (1920 + 64 + 384 + 64);
      plan::RoomShape room;
      room.id = "R" + std::to_string(i);
      room.name = "Bedroom " + std::to_string(i);
      room.area_text = "120.00 SF";
      room.label_at = {x + 1152, y + 960};
      room.outline = {{x, y},        {x + 768, y},  {x + 768, y + 192},   {x + 1536, y + 192},
                      {x + 1536, y}, {x + 2304, y}, {x + 2304, y + 1920}, {x, y + 1920}};
      room.closets.push_back(
          {{x + 192, y + 1984}, {x + 1344, y + 1984}, {x + 1344, y + 2368}, {x + 192, y + 2368}});
      room.walls = plan::walls(room.outline, plan::twice_area(room.outline) > 0);
      for (const auto& closet : room.closets)
        for (plan::Wall w : plan::walls(closet, plan::twice_area(closet) > 0))
          room.walls.push_back(std::move(w));
      for (plan::Wall& w : room.walls) w.text = "12'0";
      plan::OpeningShape door;
      door.wall_start = {x + 2304, y + 1920};
      door.wall_end = {x, y + 1920};
      door.ends = std::pair(View{x + 1152, y + 1920}, View{x + 576, y + 1920});
      door.width = units::Length{576};
      door.inward = {0, -1024};
      if (i < 30) door.exterior = job::Threshold{};
      room.openings.push_back(door);
      plan::windows::WindowShape window;
      window.wall = {{x + 2304, y}, {x + 2304, y + 1920}};
      window.ends = {{x + 2304, y + 576}, {x + 2304, y + 1152}};
      window.width = units::Length{576};
      window.inward = {-1024, 0};
      room.windows.push_back(window);
      if (i % 4 == 0) {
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
constexpr std::int64_t num = 5243, den = 65536;

void Canvas(benchmark::State& state, plan::draw::Mode mode) {
  const plan::Plan plan = forty_rooms();
  plan::testing::FakeMeasure fake;
  std::size_t items = 0;
  for (auto _ : state) {
    const plan::draw::Drawing d = plan::draw::base_in(
        plan, mode, fake, num, den, plan::draw::Setup::screen(), plan::draw::canvas_area);
    items = d.items.size();
    benchmark::DoNotOptimize(d.items.data());
  }
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK_CAPTURE(Canvas, running, plan::draw::Mode::Running)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Canvas, walls, plan::draw::Mode::Walls)->Unit(benchmark::kMillisecond);

// Zoom-to-fit measures the drawing's bounds at each scale it tries.
void ZoomToFit(benchmark::State& state) {
  const plan::Plan plan = forty_rooms();
  plan::testing::FakeMeasure fake;
  for (auto _ : state)
    for (const std::int64_t n : {2621, 3932, 5243, 6554, 7864}) {
      const plan::draw::Drawing d = plan::draw::base_in(
          plan, plan::draw::Mode::Running, fake, n, den, plan::draw::Setup::screen(), std::nullopt);
      benchmark::DoNotOptimize(d.bounds());
    }
}
BENCHMARK(ZoomToFit)->Unit(benchmark::kMillisecond);

}  // namespace
