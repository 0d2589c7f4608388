// A whole job-window frame with the library picker open over it, the shop's own list holding
// 1,000 products (half carpets, half hard surfaces): with no search (every carpet and Starter
// carpet a row) and with a search that finds a few. On the whole-house sample and on a grid of 60
// rooms. A frame has 16.7 ms at 60 frames a second.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/look.hpp"
#include "grid_job.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "samples.hpp"
#include "window_bench.hpp"

#include <fmt/core.h>

namespace {

std::vector<job::Product> picker_shop(std::size_t count) {
  std::vector<job::Product> shop;
  for (std::size_t i = 0; i < count; ++i) {
    job::Product p;
    p.name = fmt::format("Harbor {} {}", i % 2 == 0 ? "Twist" : "Plank", i);
    p.manufacturer = fmt::format("Quillon Mills {}", i % 37);
    p.style_number = fmt::format("QM-{}", 1000 + i);
    if (i % 2 == 0) {
      p.roll = "12'0";
    } else {
      p.kind = job::ProductKind::boxed;
      p.plank_width = "7 1/2\"";
      p.plank_length = "48\"";
      p.box_sf = "22.5";
    }
    shop.push_back(std::move(p));
  }
  return shop;
}

void JobWindowFrameWithPicker(benchmark::State& state) {
  job::Job job = state.range(0) == 0 ? bench_samples::sample_job("2026-06-22_whole-house")
                                     : bench::grid_job(state.range(0));
  const bool searched = state.range(1) != 0;
  state.SetLabel(
      std::string(state.range(0) == 0 ? "whole house" : bench::grid_job_label(state.range(0))) +
      (searched ? ", a search typed" : ", no search"));
  bench::WindowBench b;
  {
    std::unique_ptr<grimsell::Viewer> v = b.open(state, std::move(job));
    if (!v) return;
    v->products = picker_shop(1000);
    v->open_picker(job::ProductKind::roll);
    if (searched) v->picker_search = "quillon 12 twist 1";
    ImGui::GetIO().MousePos = {800, 500};
    for (int i = 0; i < 3; ++i) b.frame(*v);
    if (!ImGui::IsPopupOpen(nullptr, ImGuiPopupFlags_AnyPopupId))
      state.SkipWithError("the picker isn't open");
    for (auto _ : state) {
      b.frame(*v);
      benchmark::DoNotOptimize(ImGui::GetDrawData());
    }
  }
}
BENCHMARK(JobWindowFrameWithPicker)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"job", "searched"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
