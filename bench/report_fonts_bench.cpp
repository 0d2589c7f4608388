// Measuring the labels of a printed set: 10^5 runs of the kind a room plan and cut plan fit and
// refit (room names, sizes with inch marks, tabular yardage), in the regular and bold faces.
// Every fit of a label measures it again, so measuring must stay far below a microsecond.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "report/fonts.hpp"

namespace {

using report::draw::Run;
using report::fonts::Face;

std::vector<Run> labels() {
  const char* names[] = {"Living room", "Hall", "Bedroom 2", "Closet", "Stairs 14", "Kitchen"};
  std::vector<Run> runs;
  runs.reserve(100000);
  for (int i = 0; i < 100000; ++i) {
    Run r;
    r.face = i % 3 == 0 ? Face::bold : Face::regular;
    r.size = 10.0f + static_cast<float>(i % 7);
    switch (i % 3) {
    case 0: r.text = names[i % 6]; break;
    case 1: r.text = std::to_string(i % 40) + "'" + std::to_string(i % 12) + "\" x 12'0\""; break;
    default:
      r.text = std::to_string(i % 900) + "." + std::to_string(10 + i % 90) + " SY";
      r.tabular = true;
    }
    runs.push_back(std::move(r));
  }
  return runs;
}

void BM_Measure100kLabels(benchmark::State& state) {
  auto fonts = report::draw::Fonts::load();
  if (!fonts) {
    state.SkipWithError(fonts.error().c_str());
    return;
  }
  std::vector<Run> runs = labels();
  for (auto _ : state) {
    float total = 0.0f;
    for (const Run& run : runs) total += fonts->measure(std::span(&run, 1)).width;
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(runs.size()));
}
BENCHMARK(BM_Measure100kLabels)->Unit(benchmark::kMillisecond);

// The same labels with a circled number each, so every one is respelled before it is measured.
void BM_Measure100kRespelledLabels(benchmark::State& state) {
  auto fonts = report::draw::Fonts::load();
  if (!fonts) {
    state.SkipWithError(fonts.error().c_str());
    return;
  }
  std::vector<Run> runs = labels();
  for (Run& run : runs) run.text = "\u2460 " + run.text;
  for (auto _ : state) {
    float total = 0.0f;
    for (const Run& run : runs) total += fonts->measure(std::span(&run, 1)).width;
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(runs.size()));
}
BENCHMARK(BM_Measure100kRespelledLabels)->Unit(benchmark::kMillisecond);

void BM_LoadFonts(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(report::draw::Fonts::load());
}
BENCHMARK(BM_LoadFonts)->Unit(benchmark::kMillisecond);

}  // namespace
