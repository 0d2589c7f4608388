// Finding the best flow for the sheet's groups, which the plan builder does once per build and
// the sheet does again on every reflow. The groups' sizes vary from a closet to a great room, so
// the rows break at different places for each page width tried.
#include "plan/sheet.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<units::Length, units::Length>> sizes(std::int64_t n) {
  std::vector<std::pair<units::Length, units::Length>> out;
  out.reserve(static_cast<std::size_t>(n));
  for (std::int64_t i = 0; i < n; ++i) {
    // 4'0 to 31'0 across and 5'0 to 26'0 down, in a pattern that doesn't repeat soon.
    const std::int64_t w = (4 + (i * 7) % 28) * 192;
    const std::int64_t h = (5 + (i * 11) % 22) * 192;
    out.emplace_back(units::Length{w}, units::Length{h});
  }
  return out;
}

void BestFlow(benchmark::State& state) {
  const auto groups = sizes(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(plan::best_flow(groups, plan::View{0, 0}, 4, 3));
}
BENCHMARK(BestFlow)->Arg(20)->Arg(50)->Arg(200);

}  // namespace
