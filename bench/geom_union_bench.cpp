// Uniting a floor's worth of rooms: 200 rooms on a 20 by 10 grid, neighbours sharing walls, as
// the plan does when it merges rooms and finds the outline of a whole floor. And one ring of tens
// of thousands of vertices, where every pass over a result ring must stay near-linear.
//
// Figures (shared 8-core machine, RelWithDebInfo): with the clipper's strictly simple pass, which
// compares every point of a ring with every other, the band of 20,000 vertices took 930-1,250 ms
// and of 40,000 vertices 4,650-5,500 ms; with rings cut where they touch by our own pass, 11 ms
// and 23 ms. The grid and the staggered rooms stayed at 0.2-0.5 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "geom/booleans.hpp"

namespace {

std::vector<geom::Shape> rooms(bool staggered) {
  constexpr std::int64_t foot = 192;
  std::vector<geom::Shape> out;
  for (std::int64_t row = 0; row < 10; ++row) {
    // Staggered rows are shifted by half a room, so walls meet in T-junctions.
    const std::int64_t shift = staggered && row % 2 == 1 ? 6 * foot : 0;
    for (std::int64_t col = 0; col < 20; ++col) {
      const std::int64_t x0 = col * 12 * foot + shift, y0 = row * 10 * foot;
      out.push_back(geom::Shape::simple({{x0, y0},
                                         {x0 + 12 * foot, y0},
                                         {x0 + 12 * foot, y0 + 10 * foot},
                                         {x0, y0 + 10 * foot}}));
    }
  }
  return out;
}

void BM_UnionGrid(benchmark::State& state) {
  const std::vector<geom::Shape> input = rooms(false);
  for (auto _ : state) benchmark::DoNotOptimize(geom::union_(input).value());
}
BENCHMARK(BM_UnionGrid)->Unit(benchmark::kMicrosecond);

void BM_UnionStaggered(benchmark::State& state) {
  const std::vector<geom::Shape> input = rooms(true);
  for (auto _ : state) benchmark::DoNotOptimize(geom::union_(input).value());
}
BENCHMARK(BM_UnionStaggered)->Unit(benchmark::kMicrosecond);

// A staircase band one step wide running diagonally, given as one ring: `vertices` / 4 steps,
// each adding two corners on either side.
geom::Ring band(std::int64_t vertices) {
  constexpr std::int64_t step = 12;
  const std::int64_t steps = vertices / 4;
  geom::Ring ring;
  for (std::int64_t i = 0; i < steps; ++i) {
    ring.push_back({i * step + 2 * step, i * step});
    ring.push_back({i * step + 2 * step, (i + 1) * step});
  }
  for (std::int64_t i = steps - 1; i >= 0; --i) {
    ring.push_back({i * step, i * step + 2 * step});
    ring.push_back({i * step, i * step + step});
  }
  return ring;
}

void BM_UnionBand(benchmark::State& state) {
  const std::vector<geom::Shape> input{geom::Shape::simple(band(state.range(0)))};
  for (auto _ : state) benchmark::DoNotOptimize(geom::union_(input).value());
}
BENCHMARK(BM_UnionBand)->Arg(20'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

}  // namespace
