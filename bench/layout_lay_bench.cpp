// Laying rooms and drafting their fills: `lay_room` for 40 rooms (rectangles, L shapes, rooms
// with a hole and doorways), each laid x and laid y as the layout search asks, and each left to
// choose its own way (both ways drafted and packed alone); and `draft_fills` with leftovers on
// the 40 rooms laid their own ways, the roll memo emptied before every call (cold) or kept
// (warm: every packing a hit).
//
// Figures (shared 8-core machine, -O2): 80 asked lays 1.5 ms (19 us a room and way); 40 rooms
// choosing their own way 1.7 ms; draft_fills with leftovers 152 ms cold, 20 ms warm.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "layout/fills.hpp"
#include "layout/lay.hpp"
#include "layout/memo.hpp"

#include "layout_fixtures.hpp"

namespace {

using layout::Length;

// 40 rooms on a fixed seed: rectangles, L shapes and rectangles with a hole, each with a doorway
// on its top wall.
std::vector<plan::RoomShape> rooms() {
  bench::Picker pick(16102);
  std::vector<plan::RoomShape> out(40);
  for (std::size_t k = 0; k < out.size(); ++k) {
    plan::RoomShape& r = out[k];
    r.id = "R" + std::to_string(k);
    r.name = r.id;
    const std::int64_t w = pick(96, 360) * 16, h = pick(96, 360) * 16;
    switch (k % 3) {
    case 0: r.outline = {{0, 0}, {w, 0}, {w, h}, {0, h}}; break;
    case 1: r.outline = {{0, 0}, {w, 0}, {w, h / 2}, {w / 2, h / 2}, {w / 2, h}, {0, h}}; break;
    default:
      r.outline = {{0, 0}, {w, 0}, {w, h}, {0, h}};
      r.holes = {
          {{w / 3, h / 3}, {w / 3 + 320, h / 3}, {w / 3 + 320, h / 3 + 320}, {w / 3, h / 3 + 320}}};
      break;
    }
    plan::OpeningShape door;
    door.ends = std::pair{plan::View{w / 4, 0}, plan::View{w / 4 + 576, 0}};
    door.inward = {0, 1024};
    door.depth = Length{64};
    r.openings.push_back(door);
  }
  return out;
}

void lay_asked(benchmark::State& state) {
  const auto all = rooms();
  const layout::Settings s = bench::roll_12ft();
  for (auto _ : state) {
    for (std::size_t k = 0; k < all.size(); ++k) {
      for (const job::Axis way : {job::Axis::x, job::Axis::y}) {
        benchmark::DoNotOptimize(
            layout::lay_room(all[k], {0, k}, k + 1, s, {}, layout::GridStart{}, way, true));
      }
    }
  }
}
BENCHMARK(lay_asked)->Unit(benchmark::kMillisecond);

void lay_own_way(benchmark::State& state) {
  const auto all = rooms();
  const layout::Settings s = bench::roll_12ft();
  for (auto _ : state) {
    for (std::size_t k = 0; k < all.size(); ++k) {
      benchmark::DoNotOptimize(
          layout::lay_room(all[k], {0, k}, k + 1, s, {}, layout::GridStart{}, std::nullopt, false));
    }
  }
}
BENCHMARK(lay_own_way)->Unit(benchmark::kMillisecond);

std::vector<layout::RoomLay> laid() {
  const auto all = rooms();
  std::vector<layout::RoomLay> out;
  for (std::size_t k = 0; k < all.size(); ++k) {
    out.push_back(layout::lay_room(all[k], {0, k}, k + 1, bench::roll_12ft(), {},
                                   layout::GridStart{}, std::nullopt, false));
  }
  return out;
}

void draft_fills(benchmark::State& state) {
  const bool cold = state.range(0) == 1;
  const auto start = laid();
  const layout::Settings s = bench::roll_12ft();
  layout::forget_call();
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<layout::RoomLay> work = start;
    if (cold) layout::forget_call();
    state.ResumeTiming();
    layout::draft_fills(work, s, true, true, s.seam_pay, std::nullopt, true);
    benchmark::DoNotOptimize(work);
  }
  layout::forget_call();
}
BENCHMARK(draft_fills)->Arg(1)->Arg(0)->ArgName("cold")->Unit(benchmark::kMillisecond);

}  // namespace
