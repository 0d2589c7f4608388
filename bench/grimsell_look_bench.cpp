// Start-up: loading the look from the embedded tokens (73 colours, 13 text styles with their
// digit advances read from the font files) and baking the fonts into the toolkit's atlas at each
// zoom; the atlas is baked again whenever the text size changes.
#include <benchmark/benchmark.h>

#include "app/look.hpp"
#include "grimsell/ui/look.hpp"

namespace {

void LoadLook(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(app::theme::Look::load());
}
BENCHMARK(LoadLook)->Unit(benchmark::kMillisecond);

void LoadAndBakeAtlas(benchmark::State& state) {
  const float zoom = grimsell::ui::zoom_levels[state.range(0)];
  ImGuiContext* context = ImGui::CreateContext();
  for (auto _ : state) {
    const app::theme::Look look = app::theme::Look::load().value();
    benchmark::DoNotOptimize(grimsell::ui::install(look, grimsell::ui::Zoom{zoom}));
  }
  int w = 0, h = 0;
  unsigned char* pixels = nullptr;
  ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);
  state.counters["atlas_w"] = w;
  state.counters["atlas_h"] = h;
  ImGui::DestroyContext(context);
}
BENCHMARK(LoadAndBakeAtlas)->DenseRange(0, 2)->ArgNames({"zoom"})->Unit(benchmark::kMillisecond);

}  // namespace
