// Packing a layout's cuts onto the roll: `pack` with nesting on and off and `roll_of` cold (memo
// emptied before every call) and warm (every call a hit), on 60 and 100 pieces in 12 rooms of
// rectangles, L shapes and sloped cuts; the leftover spot finder on a drop holding 30 sloped
// shapes, cold and warm; and the memos' sizes after a search-like run of packings. A hit should
// allocate nothing: the `allocs` counter is the heap allocations per call.
//
// Figures (shared 8-core machine, -O2): pack 60 pieces 79 us with nesting off, 0.96 ms on (spot
// memo cold); 100 pieces 134 us and 2.6 ms. roll_of cold 0.99 ms (60) and 2.9 ms (100), warm
// 3.1 us and 5.5 us with 0 allocations. spot_known cold 12 us, warm 0.59 us, 0 allocations.
// After 36 way and gap changes: 72 roll entries; 2.5k spot entries (60 pieces), 8.1k (100).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "layout/memo.hpp"
#include "layout/pack.hpp"
#include "layout/spots.hpp"

#include "layout_fixtures.hpp"

namespace {

// Each thread counts its own: these benchmarks allocate on their own thread only, and one counter
// shared by every thread would make each allocation of the layout's workers, in the benchmarks
// that share this executable, fight over its cache line.
thread_local std::int64_t allocations = 0;

}  // namespace

// Counting replacements of the global allocation functions; malloc and free underneath.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using layout::Length;

// `count` pieces spread over 12 rooms, both ways, on a fixed seed.
std::vector<layout::RoomLay> pack_rooms(int count) {
  bench::Picker pick(60100);
  std::vector<layout::RoomLay> out(12);
  for (std::size_t r = 0; r < out.size(); ++r) {
    out[r].way = r % 2 == 0 ? job::Axis::x : job::Axis::y;
    out[r].why = r == 11 ? layout::Why::Stairs : layout::Why::Best;
  }
  const job::settings::Values values;
  for (int k = 0; k < count; ++k) {
    layout::RoomLay& room = out[static_cast<std::size_t>(k) % out.size()];
    const std::int64_t w = pick(6, 141) * 16, h = pick(12, 240) * 16;
    geom::Ring ring;
    switch (k % 3) {
    case 0: ring = {{0, 0}, {w, 0}, {w, h}, {0, h}}; break;
    case 1: ring = {{0, 0}, {w, 0}, {w, h / 2}, {w / 2, h / 2}, {w / 2, h}, {0, h}}; break;
    default: ring = {{0, 0}, {w, 0}, {w, h / 3}, {w / 3, h}, {0, h}}; break;
    }
    layout::Piece p;
    p.shape = geom::Shape::simple(ring);
    const bool along_x = room.way == job::Axis::x;
    p.length = Length{along_x ? w : h};
    p.width = Length{along_x ? h : w};
    p.cut = values.round_cut(p.length);
    room.pieces.push_back(std::move(p));
  }
  return out;
}

void BM_Pack(benchmark::State& state) {
  const auto laid = pack_rooms(static_cast<int>(state.range(0)));
  const layout::Settings s = bench::roll_12ft();
  const bool nest = state.range(1) != 0;
  for (auto _ : state) {
    layout::forget_call();
    benchmark::DoNotOptimize(layout::pack(laid, s, nest, true));
  }
  state.SetLabel(nest ? "nest on, spots cold" : "nest off");
}
BENCHMARK(BM_Pack)->ArgsProduct({{60, 100}, {0, 1}})->Unit(benchmark::kMicrosecond);

void BM_RollOf(benchmark::State& state) {
  const auto laid = pack_rooms(static_cast<int>(state.range(0)));
  const layout::Settings s = bench::roll_12ft();
  const bool warm = state.range(1) != 0;
  layout::forget_call();
  benchmark::DoNotOptimize(layout::roll_of(laid, s, true, true));
  const std::int64_t before = allocations;
  for (auto _ : state) {
    if (!warm) layout::forget_call();
    benchmark::DoNotOptimize(layout::roll_of(laid, s, true, true));
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations - before),
                                                benchmark::Counter::kAvgIterations);
  state.SetLabel(warm ? "warm: memo hit" : "cold");
}
BENCHMARK(BM_RollOf)->ArgsProduct({{60, 100}, {0, 1}})->Unit(benchmark::kMicrosecond);

// A drop 40 ft long holding 30 sloped shapes (wedges and diamonds) in six rows, asked for a cut
// 200 by 480 with 3 in gaps: every edge is sloped, so each examined row works them all out.
layout::nest::Bin sloped_bin() {
  layout::nest::Bin bin;
  bin.length = Length{40 * 192};
  for (std::size_t k = 0; k < 30; ++k) {
    const std::int64_t x = static_cast<std::int64_t>(k % 5) * 448;
    const std::int64_t y = static_cast<std::int64_t>(k / 5) * 1200;
    layout::nest::Cut cut{std::nullopt, Length{1100}, Length{440}, false};
    cut.outline = k % 2 == 0 ? geom::Shape::simple({{0, 0}, {440, 0}, {0, 1100}})
                             : geom::Shape::simple({{220, 0}, {440, 550}, {220, 1100}, {0, 550}});
    bin.put(k, cut, {Length{x}, Length{y}}, false);
  }
  return bin;
}

void BM_SpotKnown(benchmark::State& state) {
  const layout::nest::Bin bin = sloped_bin();
  const layout::nest::Cut cut{std::nullopt, Length{480}, Length{200}, false};
  const bool warm = state.range(0) != 0;
  layout::nest::forget();
  benchmark::DoNotOptimize(
      layout::nest::spot_known(bin, cut, Length{2256}, {Length{48}, Length{48}}, Length{0}));
  const std::int64_t before = allocations;
  for (auto _ : state) {
    if (!warm) layout::nest::forget();
    benchmark::DoNotOptimize(
        layout::nest::spot_known(bin, cut, Length{2256}, {Length{48}, Length{48}}, Length{0}));
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations - before),
                                                benchmark::Counter::kAvgIterations);
  state.SetLabel(warm ? "warm: memo hit" : "cold");
}
BENCHMARK(BM_SpotKnown)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The memos' sizes after what one search might ask on one thread: every room's way turned in
// turn and every gap size, each packed with nesting and measured without.
void BM_MemoPeak(benchmark::State& state) {
  auto laid = pack_rooms(static_cast<int>(state.range(0)));
  std::size_t rolls = 0, spots = 0;
  for (auto _ : state) {
    layout::forget_call();
    for (std::size_t r = 0; r < laid.size(); ++r) {
      for (const std::int64_t gap : {0, 16, 48}) {
        layout::Settings s = bench::roll_12ft();
        s.values.gap_size = Length{gap};
        laid[r].way = laid[r].way == job::Axis::x ? job::Axis::y : job::Axis::x;
        benchmark::DoNotOptimize(layout::roll_of(laid, s, true, true));
        benchmark::DoNotOptimize(layout::roll_of(laid, s, false, false));
      }
    }
    rolls = layout::ROLLS.size();
    spots = layout::nest::SPOTS.size();
  }
  state.counters["rolls"] = static_cast<double>(rolls);
  state.counters["spots"] = static_cast<double>(spots);
}
BENCHMARK(BM_MemoPeak)->Arg(60)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
