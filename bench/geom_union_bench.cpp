// Uniting a floor's worth of rooms: 200 rooms on a 20 by 10 grid, neighbours sharing walls, as
// the plan does when it merges rooms and finds the outline of a whole floor.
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
            out.push_back(geom::Shape::simple(
                {{x0, y0}, {x0 + 12 * foot, y0}, {x0 + 12 * foot, y0 + 10 * foot}, {x0, y0 + 10 * foot}}));
        }
    }
    return out;
}

void BM_UnionGrid(benchmark::State& state) {
    const std::vector<geom::Shape> input = rooms(false);
    for (auto _ : state) benchmark::DoNotOptimize(geom::union_(input));
}
BENCHMARK(BM_UnionGrid)->Unit(benchmark::kMicrosecond);

void BM_UnionStaggered(benchmark::State& state) {
    const std::vector<geom::Shape> input = rooms(true);
    for (auto _ : state) benchmark::DoNotOptimize(geom::union_(input));
}
BENCHMARK(BM_UnionStaggered)->Unit(benchmark::kMicrosecond);

}  // namespace
