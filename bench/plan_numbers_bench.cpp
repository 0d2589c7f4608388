// Placing the numbers of a 40-room plan with the label placer: every wall length of the plan
// (160 walls), and the running numbers (two per room, one along each axis, crossing its walls)
// with the group's "0"s, over the plan's drawing at three scales, and the canvas's pass that
// moves the numbers off a picked room's grips. Then a room plan sheet of the same plan with 300
// running numbers, ranked and placed one at a time, at each scale the printed set tries.
// The plan is 8 by 5 rooms 12'0 by 10'0, 4" apart, each with a closet behind it. Last, the
// running numbers of the measured 60- and 240-room grids and of the two-floors sample as the
// canvas places them zoomed out and nearer in. Texts are measured by the tests' fake measurer,
// so the figures leave out the font work.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <utility>

#include "grid_job.hpp"
#include "plan/build.hpp"
#include "plan/draw/draw_test_util.hpp"
#include "plan/marks/draw_base.hpp"
#include "plan/marks/draw_sheet.hpp"
#include "plan/marks/place_clear.hpp"
#include "plan/marks/place_lengths.hpp"
#include "plan/marks/place_marks.hpp"
#include "plan/plan.hpp"
#include "plan/shape.hpp"
#include "samples.hpp"
#include "solve/solve.hpp"

namespace {

plan::Plan numbers_forty_rooms() {
  plan::Plan plan;
  plan.wall = units::Length{64};
  plan.groups.emplace_back();
  plan::Group& group = plan.groups[0];
  for (std::int64_t row = 0; row < 5; ++row)
    for (std::int64_t col = 0; col < 8; ++col) {
      const std::int64_t i = row * 8 + col;
      const std::int64_t x = col * (2304 + 64), y = row * (1920 + 64 + 384 + 64);
      plan::RoomShape room;
      room.id = "R" + std::to_string(i);
      room.outline = {{x, y}, {x + 2304, y}, {x + 2304, y + 1920}, {x, y + 1920}};
      room.closets.push_back(
          {{x + 192, y + 1984}, {x + 1344, y + 1984}, {x + 1344, y + 2368}, {x + 192, y + 2368}});
      room.walls = plan::walls(room.outline, plan::twice_area(room.outline) > 0);
      for (plan::Wall& w : room.walls) w.text = "12'0";
      for (std::size_t axis = 0; axis < 2; ++axis) {
        plan::RunMark m;
        m.label = std::to_string(i) + "'6";
        m.plan_axis = axis == 0 ? job::Axis::x : job::Axis::y;
        m.value.v = axis == 0 ? x + 1152 : y + 960;
        m.pin.room = static_cast<std::size_t>(i);
        m.pin.a = plan::View{x, y};
        m.pin.b = axis == 0 ? plan::View{x + 2304, y} : plan::View{x, y + 1920};
        m.pin.spot = axis == 0 ? plan::View{x + 1152, y} : plan::View{x, y + 960};
        m.pin.toward = axis == 0 ? std::pair<std::int64_t, std::int64_t>{0, 1}
                                 : std::pair<std::int64_t, std::int64_t>{1, 0};
        m.pin.kind = plan::PinKind::Crossing;
        group.marks.push_back(std::move(m));
      }
      group.rooms.push_back(std::move(room));
    }
  return plan;
}

constexpr std::int64_t numbers_den = 65536;

void Lengths(benchmark::State& state) {
  const plan::Plan plan = numbers_forty_rooms();
  plan::testing::FakeMeasure fake;
  const plan::draw::Drawing d =
      plan::draw::base_in(plan, plan::draw::Mode::Running, fake, 5243, numbers_den,
                          plan::draw::Setup::screen(), std::nullopt);
  for (auto _ : state) {
    const auto placed = plan::marks::wall_lengths_placed(plan, d, fake);
    benchmark::DoNotOptimize(placed.spots.data());
  }
}
BENCHMARK(Lengths)->Unit(benchmark::kMillisecond);

// Times the running numbers placed on the drawing, counting those that found no spot.
void time_marks(benchmark::State& state, const plan::Plan& plan, const plan::draw::Drawing& d,
                plan::testing::FakeMeasure& fake) {
  std::size_t crowded = 0;
  for (auto _ : state) {
    const plan::marks::Marks marks = plan::marks::place_marks(plan, d, fake);
    crowded = 0;
    for (const auto& m : marks.marks) crowded += m.crowded;
    benchmark::DoNotOptimize(marks.marks.data());
  }
  state.counters["crowded"] = static_cast<double>(crowded);
}

void Numbers(benchmark::State& state) {
  const plan::Plan plan = numbers_forty_rooms();
  plan::testing::FakeMeasure fake;
  const std::int64_t num = state.range(0);
  const plan::draw::Drawing d =
      plan::draw::base_in(plan, plan::draw::Mode::Running, fake, num, numbers_den,
                          plan::draw::Setup::screen(), std::nullopt);
  time_marks(state, plan, d, fake);
}
BENCHMARK(Numbers)->Arg(2621)->Arg(5243)->Arg(7864)->Unit(benchmark::kMillisecond);

// The running numbers of the measured grids (60 and 240 rooms, `rooms`) or of the two-floors
// sample (`rooms` 0) drawn as the canvas draws them at 1/den: 1/52 is about the 240-room grid's
// zoom to fit and 1/67 a wheel step out from it, where nearly every number finds no spot and
// tries every spot of its rings; 1/16 is nearer in, about the sample's zoom to fit.
void NumbersGrid(benchmark::State& state) {
  const job::Job job = state.range(0) == 0 ? bench_samples::sample_job("2026-11-09_two-floors")
                                           : bench::grid_rooms(state.range(0));
  const job::settings::Values values = job.values(job::settings::Settings{});
  const auto solved = solve::solve_with(job, values);
  if (!solved) {
    state.SkipWithError("the job doesn't solve");
    return;
  }
  const plan::Plan plan = plan::plan_values(job, *solved, std::nullopt, values);
  plan::testing::FakeMeasure fake;
  const plan::draw::Drawing d =
      plan::draw::base_in(plan, plan::draw::Mode::Running, fake, 1, state.range(1),
                          plan::draw::Setup::screen(), plan::draw::canvas_area);
  time_marks(state, plan, d, fake);
  state.SetLabel(state.range(0) == 0 ? "two floors" : bench::grid_rooms_label(state.range(0)));
}
BENCHMARK(NumbersGrid)
    ->ArgsProduct({{0, 60, 240}, {16, 52, 67}})
    ->ArgNames({"rooms", "den"})
    ->Unit(benchmark::kMillisecond);

// The canvas's pass when a room is picked: every number placed, then those under the picked
// room's grips moved clear.
void PickedRoom(benchmark::State& state) {
  const plan::Plan plan = numbers_forty_rooms();
  plan::testing::FakeMeasure fake;
  const plan::draw::Drawing d =
      plan::draw::base_in(plan, plan::draw::Mode::Running, fake, 5243, numbers_den,
                          plan::draw::Setup::screen(), std::nullopt);
  const std::pair<std::size_t, std::size_t> picked[] = {{0, 11}};
  for (auto _ : state) {
    const plan::marks::Marks marks = plan::marks::place_marks(plan, d, fake);
    const plan::marks::Marks clear = plan::marks::marks_clear_of(plan, d, marks, picked);
    benchmark::DoNotOptimize(clear.marks.data());
  }
}
BENCHMARK(PickedRoom)->Unit(benchmark::kMillisecond);

// The same rooms with 300 running numbers: along x across each room's top wall four (at 1'0,
// 3'6, 7'0 and 11'6 from its corner), along y across its left wall four in every other room and
// three in the rest (at 1'0, 4'0, 7'6 and 9'0).
plan::Plan three_hundred() {
  plan::Plan plan = numbers_forty_rooms();
  plan::Group& group = plan.groups[0];
  group.marks.clear();
  const std::int64_t along_x[] = {192, 672, 1344, 2208};
  const std::int64_t along_y[] = {192, 768, 1440, 1728};
  for (std::size_t i = 0; i < group.rooms.size(); ++i) {
    const plan::View corner = group.rooms[i].outline[0];
    const auto add = [&](job::Axis axis, std::int64_t d) {
      plan::RunMark m;
      m.plan_axis = axis;
      const bool x = axis == job::Axis::x;
      m.value.v = (x ? corner.x : corner.y) + d;
      m.label = std::to_string(m.value.v / 192) + "'" + std::to_string(m.value.v % 192 / 16);
      m.pin.room = i;
      m.pin.a = corner;
      m.pin.b = x ? plan::View{corner.x + 2304, corner.y} : plan::View{corner.x, corner.y + 1920};
      m.pin.spot = x ? plan::View{corner.x + d, corner.y} : plan::View{corner.x, corner.y + d};
      m.pin.toward = x ? std::pair<std::int64_t, std::int64_t>{0, 1}
                       : std::pair<std::int64_t, std::int64_t>{1, 0};
      m.pin.kind = plan::PinKind::Crossing;
      group.marks.push_back(std::move(m));
    };
    for (const std::int64_t d : along_x) add(job::Axis::x, d);
    for (std::size_t k = 0; k < (i % 2 == 0 ? 4u : 3u); ++k) add(job::Axis::y, along_y[k]);
  }
  return plan;
}

plan::draw::Setup room_sheet() { return plan::draw::Setup::room_sheet(); }

// One room plan sheet at each of the first n scales the printed set tries (1/16 to 1/64 of a
// page unit per sixteenth), as the report does before it picks one.
void SheetScales(benchmark::State& state) {
  const plan::Plan plan = three_hundred();
  plan::testing::FakeMeasure fake;
  constexpr std::int64_t dens[] = {16, 24, 32, 48, 64};
  const auto n = static_cast<std::size_t>(state.range(0));
  std::uint64_t shown = 0, dropped = 0;
  for (auto _ : state) {
    shown = dropped = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const plan::draw::Drawing d =
          plan::draw::numbers_at(plan, plan::draw::Mode::Running, fake, 1, dens[i], room_sheet());
      for (const auto& r : d.runs) shown += r.shown;
      dropped += d.dropped[0] + d.dropped[1] + d.dropped[2];
      benchmark::DoNotOptimize(d.items.data());
    }
  }
  state.counters["numbers"] = static_cast<double>(plan.groups[0].marks.size());
  state.counters["shown"] = static_cast<double>(shown);
  state.counters["dropped"] = static_cast<double>(dropped);
}
BENCHMARK(SheetScales)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
