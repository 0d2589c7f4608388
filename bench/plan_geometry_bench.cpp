// The spot for a room's label: `inside_point_holed` on a round room of 200 corners at 101
// different heights, so each of the ~100 scan lines is tested against every side of the ring and
// of its holes. Holes are 1 ft squares on a grid near the middle; 0 holes is the bare ring.
//
// Figures (shared 8-core machine, -O2): 55 us bare, 68 us with 9 holes, 102 us with 36.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "plan/geometry.hpp"

namespace {

constexpr std::int64_t foot = 192;

// A 200-gon of radius 20 ft around (0, 0), corners rounded to whole sixteenths.
std::vector<plan::View> round_room() {
  constexpr int corners = 200;
  constexpr double radius = 20.0 * foot;
  std::vector<plan::View> ring;
  for (int i = 0; i < corners; ++i) {
    const double t = 2.0 * M_PI * i / corners;
    ring.push_back({std::llround(radius * std::cos(t)), std::llround(radius * std::sin(t))});
  }
  return ring;
}

// `side` by `side` square holes of 1 ft, 2 ft apart, centred on (0, 0).
std::vector<std::vector<plan::View>> holes(std::int64_t side) {
  std::vector<std::vector<plan::View>> out;
  const std::int64_t first = -(side - 1) * foot;
  for (std::int64_t row = 0; row < side; ++row) {
    for (std::int64_t col = 0; col < side; ++col) {
      const std::int64_t x = first + col * 2 * foot, y = first + row * 2 * foot;
      out.push_back({{x, y}, {x + foot, y}, {x + foot, y + foot}, {x, y + foot}});
    }
  }
  return out;
}

void BM_InsidePointHoled(benchmark::State& state) {
  const auto ring = round_room();
  const auto cut = holes(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(plan::inside_point_holed(ring, cut));
  state.SetLabel(std::to_string(cut.size()) + " holes");
}
BENCHMARK(BM_InsidePointHoled)->Arg(0)->Arg(3)->Arg(6)->Unit(benchmark::kMicrosecond);

}  // namespace
