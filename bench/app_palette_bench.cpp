// Laying room fills: `carpet_fill` runs for every carpet-coloured room and swatch, every frame.
// A hundred product colours spread over the colour cube, in each theme, with the embedded tokens'
// inks; dark and saturated colours take the most steps down.
#include "app/palette.hpp"

#include <benchmark/benchmark.h>

#include <vector>

#include "design/tokens.hpp"

namespace {

using app::theme::Palette;
using app::theme::Rgba;
using app::theme::Theme;

Palette inks(Theme theme) {
  app::theme::Reader r{{}, app::theme::read_file(design::tokens_json()).value()};
  return r.palette(theme);
}

void CarpetFill100(benchmark::State& state) {
  const Palette p = inks(state.range(0) == 0 ? Theme::light : Theme::dark);
  std::vector<Rgba> colours;
  for (unsigned i = 0; i < 100; ++i) {
    colours.push_back(Rgba{static_cast<std::uint8_t>(i * 37 % 256),
                           static_cast<std::uint8_t>(i * 91 % 256),
                           static_cast<std::uint8_t>(i * 53 % 256), 255});
  }
  for (auto _ : state) {
    for (const Rgba c : colours) benchmark::DoNotOptimize(Palette::carpet_fill(p, c));
  }
}
BENCHMARK(CarpetFill100)->Arg(0)->Arg(1)->ArgNames({"dark"});

}  // namespace
