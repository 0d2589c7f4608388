// The layout search's work runner on packing tries: 24 tries, each packing its own 40 pieces in
// 12 rooms with nesting on (memos cold: every worker is a new thread), at 1, 2, 4 and 8 posed
// processors; and nested runs shaped like the held search (k outer items on k threads, each
// running 8 tries with the automatic count), reporting the peak of worker threads alive at once.
//
// The speed-up should be at least 0.8 x the processors up to 8 on an idle machine. Figures taken
// on the shared 8-core machine with no core idle (load 13) say nothing of that: tries 9.0 ms at
// P = 1, 11.6 at 2, 13.0 at 4, 19.9 at 8; even the memory-free spin went 31.6, 29.0, 24.2 and
// 36.6 ms. Peak threads: 8 with no held room, 23 with 3, 40 with 10 (the held search's cap-free
// fan-out). Measure again on a quiet machine before drawing conclusions.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "layout/memo.hpp"
#include "layout/pack.hpp"
#include "layout/parallel.hpp"

#include "layout_fixtures.hpp"

namespace {

using layout::Length;

std::vector<layout::RoomLay> runner_rooms(std::uint64_t seed) {
  bench::Picker pick(seed);
  std::vector<layout::RoomLay> out(12);
  for (std::size_t r = 0; r < out.size(); ++r)
    out[r].way = r % 2 == 0 ? job::Axis::x : job::Axis::y;
  const job::settings::Values values;
  for (int k = 0; k < 40; ++k) {
    layout::RoomLay& room = out[static_cast<std::size_t>(k) % out.size()];
    const std::int64_t w = pick(6, 141) * 16, h = pick(12, 240) * 16;
    layout::Piece p;
    p.shape = geom::Shape::simple({{0, 0}, {w, 0}, {w, h / 2}, {w / 2, h / 2}, {w / 2, h}, {0, h}});
    const bool along_x = room.way == job::Axis::x;
    p.length = Length{along_x ? w : h};
    p.width = Length{along_x ? h : w};
    p.cut = values.round_cut(p.length);
    room.pieces.push_back(std::move(p));
  }
  return out;
}

std::vector<std::vector<layout::RoomLay>> tries(std::size_t n) {
  std::vector<std::vector<layout::RoomLay>> out;
  for (std::size_t k = 0; k < n; ++k) out.push_back(runner_rooms(1000 + k));
  return out;
}

std::int64_t packed(const std::vector<layout::RoomLay>& laid) {
  return layout::roll_of(laid, bench::roll_12ft(), true, true).v;
}

void BM_Tries(benchmark::State& state) {
  const auto items = tries(24);
  layout::run::Pose machine(static_cast<std::size_t>(state.range(0)));
  layout::run::reset_peak();
  for (auto _ : state) {
    layout::forget_call();
    benchmark::DoNotOptimize(layout::in_parallel(items, 0, packed));
  }
  state.counters["peak_threads"] = static_cast<double>(layout::run::tally().peak + 1);
}
BENCHMARK(BM_Tries)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// Work that touches no memory: what the runner itself scales to, apart from the packing.
void BM_Spin(benchmark::State& state) {
  const std::vector<int> items(24);
  layout::run::Pose machine(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(layout::in_parallel(items, 0, [](int) {
      std::uint64_t v = 1;
      for (int k = 0; k < 1000000; ++k) v = v * 6364136223846793005u + 1;
      return v;
    }));
  }
}
BENCHMARK(BM_Spin)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Nested(benchmark::State& state) {
  const std::size_t held = static_cast<std::size_t>(state.range(0));
  const auto inner = tries(8);
  std::vector<int> outer(held + 1);
  layout::run::Pose machine(8);
  layout::run::reset_peak();
  for (auto _ : state) {
    layout::forget_call();
    benchmark::DoNotOptimize(layout::in_parallel(
        outer, outer.size(), [&](int) { return layout::in_parallel(inner, 0, packed); }));
  }
  state.counters["peak_threads"] = static_cast<double>(layout::run::tally().peak + 1);
}
BENCHMARK(BM_Nested)->Arg(0)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
