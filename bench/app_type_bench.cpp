// Tabular numbers: every number on screen is laid out section by section every frame. A
// thousand lengths and areas of the kind the plan and the panels show, in the body style.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/look.hpp"

namespace {

void Numbers1000(benchmark::State& state) {
  const app::theme::Look look = app::theme::Look::load().value();
  std::vector<std::string> texts;
  for (int i = 0; i < 1000; ++i) {
    texts.push_back(std::to_string(i * 7 % 240) + "' " + std::to_string(i % 12) + "\" · " +
                    std::to_string(i * 13) + " sq ft");
  }
  const app::theme::Rgba ink = look.light.ink;
  for (auto _ : state) {
    for (const std::string& t : texts) {
      benchmark::DoNotOptimize(app::theme::Font::numbers(look.type_ramp.body, t, ink));
    }
  }
}
BENCHMARK(Numbers1000);

}  // namespace
